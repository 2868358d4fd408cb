// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/actionlog.h"

namespace {
constexpr int kept = 100;
}

ActionLog::ActionLog(const QString &path) : m_file(path)
{
    m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    m_clock.start();
}

int ActionLog::action(const QString &what)
{
    ++m_actions;
    write(QStringLiteral("#%1 %2s %3").arg(m_actions).arg(seconds(), 0, 'f', 2).arg(what));
    return m_actions;
}

void ActionLog::note(const QString &what)
{
    write(QStringLiteral("   %1s %2").arg(seconds(), 0, 'f', 2).arg(what));
}

void ActionLog::write(const QString &line)
{
    // Flushed at once: a run that is killed keeps its log to the last action.
    if (m_file.isOpen()) {
        m_file.write(line.toUtf8() + '\n');
        m_file.flush();
    }
    m_recent << line;
    if (m_recent.size() > kept)
        m_recent.removeFirst();
}

QStringList ActionLog::last(int count) const
{
    return m_recent.mid(std::max<qsizetype>(0, m_recent.size() - count));
}
