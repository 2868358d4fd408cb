// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/watchedprogram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstring>

WatchedProgram::WatchedProgram(QString confine, QString executable)
    : m_confine(std::move(confine)), m_executable(std::move(executable))
{
}

WatchedProgram::~WatchedProgram()
{
    stop();
}

bool WatchedProgram::start(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_pendingErrors.clear();
    m_allErrors.clear();
    // The script gives the program its HOME and working folder in the scratch folder, and
    // execs it: the process id stays the program's, for its windows and its memory.
    m_process.start(m_confine, { m_scratch.path(), m_executable });
    if (!m_process.waitForStarted(10000)) {
        m_why = QStringLiteral("%1 did not start: %2").arg(m_executable, m_process.errorString());
        return false;
    }
    m_pid = m_process.processId();
    return true;
}

void WatchedProgram::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(10000);
}

bool WatchedProgram::waitForEnd(int milliseconds)
{
    for (QDeadlineTimer deadline(milliseconds); isRunning() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_process.waitForFinished(10);
    }
    return !isRunning();
}

bool WatchedProgram::endedCleanly() const
{
    return !isRunning() && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString WatchedProgram::howItEnded() const
{
    if (isRunning())
        return QStringLiteral("still running");
    // On Unix the exit code of a crashed process is the number of the signal that ended it.
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("killed by signal %1 (%2)")
            .arg(m_process.exitCode())
            .arg(QString::fromLocal8Bit(strsignal(m_process.exitCode())));
    return QStringLiteral("exit status %1").arg(m_process.exitCode());
}

QStringList WatchedProgram::takeErrorLines()
{
    const QByteArray fresh = m_process.readAllStandardError();
    m_pendingErrors += fresh;
    m_allErrors += fresh;
    QStringList lines;
    // An ended program's last line counts even without its newline.
    qsizetype end;
    while ((end = m_pendingErrors.indexOf('\n')) >= 0 || (!isRunning() && !m_pendingErrors.isEmpty())) {
        if (end < 0)
            end = m_pendingErrors.size();
        lines << QString::fromLocal8Bit(m_pendingErrors.left(end));
        m_pendingErrors.remove(0, end + 1);
    }
    return lines;
}
