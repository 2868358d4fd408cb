// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionstore.h"

#include "plotfiles/plotfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A run's files: run-ID.lock while it runs, run-ID.orvanta its plots, run-ID.previous.orvanta the
// previous session it took at its start.
const QString lockSuffix = QStringLiteral(".lock");
const QString previousSuffix = QStringLiteral(".previous.orvanta");
const QString plotsSuffix = QStringLiteral(".orvanta");

QString runOf(const QString &fileName)
{
    static const QRegularExpression name(QStringLiteral(R"(^(run-[0-9A-Za-z-]+)(\.previous)?\.orvanta$)"));
    const QRegularExpressionMatch match = name.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

SessionStore::SessionStore(const QString &folder) : m_folder(folder)
{
    if (!QDir().mkpath(m_folder))
        return;
    // The time first, so that a run's name says when it started; the process and a counter
    // make it unique among the copies that start in the same millisecond.
    m_run = QStringLiteral("run-%1-%2")
                .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'hhmmsszzz")))
                .arg(QCoreApplication::applicationPid());
    for (int n = 1; QFile::exists(QDir(m_folder).filePath(m_run + lockSuffix)); ++n)
        m_run = m_run.section(u'-', 0, 2) + QStringLiteral("-%1").arg(n);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(m_run + lockSuffix));
    // Never stale by age: a run may last a whole lesson. A lock whose process is gone, or from
    // before the machine started, is stale all the same.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        m_run.clear();
        return;
    }
    const QString previous = QDir(m_folder).filePath(m_run + previousSuffix);
    takeEndedRuns(previous);
    if (const Result<PlotSet> set = PlotFile::load(previous); set.ok() && !set->plots.empty())
        m_previous = previous;
}

SessionStore::~SessionStore()
{
    if (m_run.isEmpty())
        return;
    const QString own = fileName();
    const QString previous = QDir(m_folder).filePath(m_run + previousSuffix);
    if (QFile file(own); file.exists()) {
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
        QFile::remove(previous);
    } else {
        QFile::rename(previous, own);
    }
}

QString SessionStore::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("orvanta"));
}

QString SessionStore::fileName() const
{
    return m_run.isEmpty() ? QString() : QDir(m_folder).filePath(m_run + plotsSuffix);
}

void SessionStore::takeEndedRuns(const QString &previous)
{
    const QDir folder(m_folder);
    std::map<QString, std::vector<QFileInfo>> runs;
    for (const QFileInfo &file : folder.entryInfoList({ QStringLiteral("run-*.orvanta") }, QDir::Files))
        if (const QString run = runOf(file.fileName()); !run.isEmpty() && run != m_run)
            runs[run].push_back(file);
    // A run killed before it wrote anything left its lock alone, which goes as the others do.
    for (const QFileInfo &lock : folder.entryInfoList({ QStringLiteral("run-*.lock") }, QDir::Files))
        if (const QString run = lock.completeBaseName(); run != m_run)
            runs.try_emplace(run);

    std::vector<QFileInfo> ended;
    std::vector<std::unique_ptr<QLockFile>> taken;
    for (auto &[run, files] : runs) {
        // Held, the run is still going; free, it has ended, and it is this run's to take: of two
        // copies starting at once, only one gets its lock.
        auto lock = std::make_unique<QLockFile>(folder.filePath(run + lockSuffix));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        ended.insert(ended.end(), files.begin(), files.end());
        taken.push_back(std::move(lock));
    }
    std::sort(ended.begin(), ended.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    for (std::size_t i = 0; i < ended.size(); ++i) {
        if (i == 0)
            QFile::rename(ended[i].filePath(), previous);
        else
            QFile::remove(ended[i].filePath());
    }
    // The locks taken go with their runs' files.
}
