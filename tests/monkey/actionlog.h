// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

/// Every action of a run, written to a file as it happens and the last few kept at hand, so
/// that a failure can show what led to it.
class ActionLog
{
public:
    /// Writes to `path`, replacing what an earlier run left there.
    explicit ActionLog(const QString &path);

    [[nodiscard]] bool isOpen() const { return m_file.isOpen(); }
    [[nodiscard]] QString path() const { return m_file.fileName(); }

    /// Records an action and returns its number.
    int action(const QString &what);
    /// Records something that is not an action: a start of the program, a failure.
    void note(const QString &what);

    /// The last `count` lines, oldest first.
    [[nodiscard]] QStringList last(int count) const;
    [[nodiscard]] int actions() const { return m_actions; }
    /// Seconds since the log was opened.
    [[nodiscard]] double seconds() const { return m_clock.elapsed() / 1000.0; }

private:
    void write(const QString &line);

    QFile m_file;
    QElapsedTimer m_clock;
    QStringList m_recent;
    int m_actions = 0;
};
