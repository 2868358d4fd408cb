// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The keys of one of the program's windows as the monkey presses them, and how many entries
/// its context menu has. The program's windows say them themselves (orvanta_monkey_keys lists
/// them from their actions), so that a window's new shortcut reaches the monkey unasked.
struct WindowKeys
{
    /// The window's title, as the window manager shows it in the program's own language.
    QString title;
    /// xdotool's names for the window's shortcuts, as "ctrl+shift+s".
    QStringList keys;
    /// The entries of the window's context menu, its separators left out.
    int menuEntries = 0;

    friend bool operator==(const WindowKeys &, const WindowKeys &) = default;
};

/// xdotool's name for a key with its modifiers, or nothing for a key that has none here.
[[nodiscard]] std::optional<QString> xdotoolKeys(QKeyCombination combination);

/// The listing's text: for each window a line "window TITLE", then "key NAME" for each of its
/// keys and "menu COUNT".
[[nodiscard]] QString formatWindowKeys(const QList<WindowKeys> &windows);
/// The windows of a listing that formatWindowKeys wrote; nothing for any other text.
[[nodiscard]] std::optional<QList<WindowKeys>> parseWindowKeys(const QString &listing);
