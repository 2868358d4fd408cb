// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/windowkeys.h"

#include <QHash>

// Turns Qt key combinations into the names xdotool takes, and carries the windows' keys between
// processes as lines of text. A name is the modifiers' prefixes followed by the key's own name, so
// a key that cannot be named yields nothing whatever its modifiers. The writer and the parser
// share one line format: a word, a space and the rest, where a window line opens an entry that the
// key and menu lines after it fill. The parser refuses a listing as a whole at the first line it
// cannot place.
std::optional<QString> xdotoolKeys(QKeyCombination combination)
{
    static const QHash<Qt::Key, QString> named = {
        { Qt::Key_Return, QStringLiteral("Return") },
        { Qt::Key_Enter, QStringLiteral("KP_Enter") },
        { Qt::Key_Space, QStringLiteral("space") },
        { Qt::Key_Tab, QStringLiteral("Tab") },
        { Qt::Key_Escape, QStringLiteral("Escape") },
        { Qt::Key_Backspace, QStringLiteral("BackSpace") },
        { Qt::Key_Delete, QStringLiteral("Delete") },
        { Qt::Key_Insert, QStringLiteral("Insert") },
        { Qt::Key_Home, QStringLiteral("Home") },
        { Qt::Key_End, QStringLiteral("End") },
        { Qt::Key_PageUp, QStringLiteral("Prior") },
        { Qt::Key_PageDown, QStringLiteral("Next") },
        { Qt::Key_Left, QStringLiteral("Left") },
        { Qt::Key_Right, QStringLiteral("Right") },
        { Qt::Key_Up, QStringLiteral("Up") },
        { Qt::Key_Down, QStringLiteral("Down") },
        { Qt::Key_Plus, QStringLiteral("plus") },
        { Qt::Key_Minus, QStringLiteral("minus") },
        { Qt::Key_Equal, QStringLiteral("equal") },
        { Qt::Key_Comma, QStringLiteral("comma") },
        { Qt::Key_Period, QStringLiteral("period") },
        { Qt::Key_Slash, QStringLiteral("slash") },
        { Qt::Key_Asterisk, QStringLiteral("asterisk") },
        { Qt::Key_Menu, QStringLiteral("Menu") },
    };
    const Qt::Key key = combination.key();
    QString name;
    // Letters, digits and function keys have consecutive codes in Qt, so their names are computed:
    // Key_S lies 18 after Key_A and gives "s", Key_F11 lies 10 after Key_F1 and gives "F11".
    // Letters are lower case, as Shift is named separately.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = QChar(u'a' + (key - Qt::Key_A));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        name = QChar(u'0' + (key - Qt::Key_0));
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        name = QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    else if (const auto known = named.find(key); known != named.end())
        name = *known;
    else
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString keys;
    // The order of the prefixes is fixed, since names are compared as strings: Ctrl with Shift and
    // S is "ctrl+shift+s", never "shift+ctrl+s". Other modifiers, such as the keypad's, are
    // dropped.
    for (const auto &[modifier, word] :
         { std::pair(Qt::ControlModifier, "ctrl+"), std::pair(Qt::AltModifier, "alt+"),
           std::pair(Qt::ShiftModifier, "shift+"), std::pair(Qt::MetaModifier, "super+") })
        if (modifiers & modifier)
            keys += QLatin1StringView(word);
    return keys + name;
}

QString formatWindowKeys(const QList<WindowKeys> &windows)
{
    QString listing;
    for (const WindowKeys &window : windows) {
        listing += QStringLiteral("window ") + window.title + u'\n';
        for (const QString &key : window.keys)
            listing += QStringLiteral("key ") + key + u'\n';
        listing += QStringLiteral("menu %1\n").arg(window.menuEntries);
    }
    return listing;
}

std::optional<QList<WindowKeys>> parseWindowKeys(const QString &listing)
{
    QList<WindowKeys> windows;
    for (const QString &line : listing.split(u'\n', Qt::SkipEmptyParts)) {
        // The rest starts after the first space and keeps its own spaces, so "window Orvanta -
        // esplora" gives the title "Orvanta - esplora".
        const QString word = line.section(u' ', 0, 0), rest = line.section(u' ', 1);
        if (word == u"window") {
            windows.append({ rest, {}, 0 });
            continue;
        }
        // Key and menu lines fill the last window, so there must be one already, and they must
        // carry a value.
        if (windows.isEmpty() || rest.isEmpty())
            return std::nullopt;
        if (word == u"key") {
            windows.last().keys << rest;
        } else if (word == u"menu") {
            bool number = false;
            // toInt() returns 0 for text that is no number; the flag tells that from a real 0.
            windows.last().menuEntries = rest.toInt(&number);
            if (!number || windows.last().menuEntries < 0)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // A listing without lines gives an empty list, which is not the same as nothing.
    return windows;
}
