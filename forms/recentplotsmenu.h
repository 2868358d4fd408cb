// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QStringList>

/// "Grafici recenti": "Grafici della sessione precedente" first, while the previous run left plots
/// to take back, then the files of plots opened or saved last, the newest first. Greyed when it
/// offers nothing.
class RecentPlotsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit RecentPlotsMenu(QWidget *parent = nullptr);

    /// The files offered, the newest first.
    void setFiles(const QStringList &files);
    /// Whether the previous session is offered.
    void setPreviousSession(bool offered);

signals:
    void fileRequested(const QString &fileName);
    void previousSessionRequested();

private:
    void fill();

    QStringList m_files;
    bool m_previousSession = false;
};
