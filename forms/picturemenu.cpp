// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/picturemenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

// Builds a context menu for a picture and turns its three fixed entries into signals. Each entry,
// and each one added later, goes through the same helper, which puts the action both in the menu
// and on the window. The object and its menu are children of the window, so the window must
// outlive neither's use and deletes both.
PictureMenu::PictureMenu(QWidget &window, QWidget &picture)
    : QObject(&window), m_window(window), m_menu(new QMenu(&window))
{
    m_menu->setObjectName(QStringLiteral("PictureMenu"));
    connect(add(tr("Copia immagine"), QKeySequence::Copy), &QAction::triggered, this, &PictureMenu::copyRequested);
    connect(add(tr("Salva immagine…"), QKeySequence::Save), &QAction::triggered, this, &PictureMenu::saveRequested);
    connect(add(tr("Stampa…"), QKeySequence::Print), &QAction::triggered, this, &PictureMenu::printRequested);

    picture.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&picture, &QWidget::customContextMenuRequested, m_menu,
            [this, &picture](const QPoint &at) { m_menu->popup(picture.mapToGlobal(at)); });
}

QAction *PictureMenu::addAction(const QString &text, const QKeySequence &shortcut)
{
    // The separator goes in once, before the first added action, so a menu without additions does
    // not end in a line.
    if (!m_separated) {
        m_menu->addSeparator();
        m_separated = true;
    }
    return add(text, shortcut);
}

QAction *PictureMenu::add(const QString &text, const QKeySequence &shortcut)
{
    QAction *action = m_menu->addAction(text);
    action->setShortcut(shortcut);
    // The window's own shortcuts, there while it is the active one, and shown in the menu.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A popup menu that hangs from no menu bar does not make its shortcuts work; the action must
    // be on the window too.
    m_window.addAction(action);
    return action;
}
