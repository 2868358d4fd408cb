// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"

#include "runtime/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void setUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(Fonts::windowDefault());

    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/orvanta-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}
