// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/recentplotsmenu.h"

RecentPlotsMenu::RecentPlotsMenu(QWidget *parent) : QMenu(tr("Grafici recenti"), parent)
{
    setObjectName(QStringLiteral("recentPlots"));
    fill();
}

void RecentPlotsMenu::setFiles(const QStringList &files)
{
    // The list is replaced whole, and the menu is rebuilt from it.
    m_files = files;
    fill();
}

void RecentPlotsMenu::setPreviousSession(bool offered)
{
    m_previousSession = offered;
    fill();
}

void RecentPlotsMenu::fill()
{
    // Every fill starts from nothing, since the entries and their connections depend on both
    // fields.
    clear();
    if (m_previousSession) {
        QAction *previous = addAction(tr("Grafici della sessione precedente"));
        previous->setObjectName(QStringLiteral("previousSession"));
        connect(previous, &QAction::triggered, this, &RecentPlotsMenu::previousSessionRequested);
        if (!m_files.isEmpty())
            addSeparator();
    }
    // The lambda keeps its own copy of the name, because setFiles may replace the list while the
    // action exists.
    for (const QString &file : m_files)
        connect(addAction(file), &QAction::triggered, this, [this, file] { emit fileRequested(file); });
    // Either source alone is enough to enable the menu.
    setEnabled(m_previousSession || !m_files.isEmpty());
}
