// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/qtsettingsnowhere.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Points Qt's native per-user settings at an unusable folder for an object's lifetime, then at the
// generic configuration folder; the path is process-wide and affects only QSettings objects
// created afterwards.
void setUserFolder(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

} // namespace

QtSettingsNowhere::QtSettingsNowhere()
{
    setUserFolder(QStringLiteral("/dev/null"));
}

QtSettingsNowhere::~QtSettingsNowhere()
{
    setUserFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
