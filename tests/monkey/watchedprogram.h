// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

/// The orvanta program as the monkey runs it: confined to a scratch folder of its own (by
/// tests/confinement/confine.sh, which the monkey checks before it starts), started with its
/// error output captured, so that every line it writes there (a sanitizer report, a Qt
/// warning) is seen, and watched for how it ends.
class WatchedProgram
{
public:
    /// The program `executable`, run through the confining script `confine`.
    WatchedProgram(QString confine, QString executable);
    ~WatchedProgram();

    WatchedProgram(const WatchedProgram &) = delete;
    WatchedProgram &operator=(const WatchedProgram &) = delete;

    /// Starts the program under `locale`; false, with why(), when it cannot start.
    [[nodiscard]] bool start(const QString &locale);
    /// Kills the program if it still runs.
    void stop();

    [[nodiscard]] qint64 pid() const { return m_pid; }
    [[nodiscard]] bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    /// Waits up to `milliseconds` for the program to end, running the caller's event loop.
    [[nodiscard]] bool waitForEnd(int milliseconds);

    /// The program ended by itself, with status 0 and no signal.
    [[nodiscard]] bool endedCleanly() const;
    /// How the program ended, in words.
    [[nodiscard]] QString howItEnded() const;

    /// The lines of error output written since the last call; once the program has ended,
    /// its last line too, even without a newline.
    [[nodiscard]] QStringList takeErrorLines();
    /// Everything the program wrote to its error output since it started.
    [[nodiscard]] QString allErrorOutput() const { return QString::fromLocal8Bit(m_allErrors); }

    [[nodiscard]] QString why() const { return m_why; }

private:
    QString m_confine;
    QString m_executable;
    QTemporaryDir m_scratch; // one for the whole run: what one start saves, the next finds
    QProcess m_process;
    qint64 m_pid = 0;
    QByteArray m_pendingErrors;
    QByteArray m_allErrors;
    QString m_why;
};
