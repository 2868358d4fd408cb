// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/application.h"

#include "runtime/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// Qt's file dialogs and print dialog take any name the user types or pastes, and Qt's file
// functions, asked about one that holds a NUL character, print this warning before they
// refuse it; the dialog then refuses the name in its own words. It says nothing the user does
// not see, so it is left out; every other message goes where Qt would send it.
void leaveOutBrokenNames(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text == QLatin1StringView("Broken filename passed to function"))
        return;
    qtsOwnHandler(type, context, text);
}

} // namespace

void setUpApplication(QApplication &app)
{
    if (!qtsOwnHandler)
        qtsOwnHandler = qInstallMessageHandler(leaveOutBrokenNames);
    QApplication::setApplicationName(QStringLiteral("orvanta"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(Fonts::windowDefault());

    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/orvanta-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}
