// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

/// The guide to what a window offers, read from the actions it really has, so that it cannot
/// fall behind them: each action with its keys, in the user's language, and where it is found
/// (the context menu, a button, or the keyboard alone).
class ActionGuide
{
    Q_DECLARE_TR_FUNCTIONS(ActionGuide)

public:
    /// One action of a window.
    struct Entry
    {
        /// What the action says, without the "&" of a mnemonic.
        QString text;
        /// Its keys as the user's desktop writes them, the first the one its menu shows.
        QStringList keys;
        /// Where it is found.
        QString where;

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    /// One window's part of the guide.
    struct Section
    {
        QString title;
        QList<Entry> entries;
    };

    ActionGuide() = delete;

    /// The actions of `window` now: those of its context menus in their order (a submenu as
    /// one entry), then those of its buttons and its keys.
    [[nodiscard]] static QList<Entry> entriesOf(const QWidget &window);

    /// The guide as a rich text document: a table a section, and `about` after them.
    [[nodiscard]] static QString document(const QList<Section> &sections, const QString &about);
};
