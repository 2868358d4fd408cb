// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Qt's file dialog keeps its history and its view in Qt's own file of the user's settings,
/// QtProject.conf, which it reads when it opens and writes when it goes: a file the user never
/// asked for (the program keeps what it remembers in a file of its own, named outright). While
/// one of these lives, the user's settings in Qt's own format go to a folder that cannot be
/// made, under a file, so that they are read as empty and written nowhere; then they are back
/// where Qt keeps them. A file dialog lives within one.
class QtSettingsNowhere
{
public:
    QtSettingsNowhere();
    ~QtSettingsNowhere();
    QtSettingsNowhere(const QtSettingsNowhere &) = delete;
    QtSettingsNowhere &operator=(const QtSettingsNowhere &) = delete;
};
