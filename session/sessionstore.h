// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

/// The folder where each run keeps its plots as it goes, as a file of plots, so that a run that
/// ends in any way (its exit buttons, a crash, a kill, a power cut) leaves them to the next start.
///
/// Each run writes a file of its own, named for the run and held by a lock while it runs, so that
/// two copies of the program running at once never write the same file. At the start, the files
/// of the runs that have ended (their lock free, or left by a process that is gone) are taken:
/// the newest becomes this run's previous session, moved aside under a name of this run's before
/// any plot is made, and the others are removed. A normal end touches the run's file, so that it
/// counts as the one that ended last; a run that wrote none leaves the previous session it took
/// in its place, so that looking in and leaving loses nothing.
class SessionStore
{
public:
    /// Takes `folder` for this run, making it if need be.
    explicit SessionStore(const QString &folder);
    /// The normal end of the run: its file is left for the next start.
    ~SessionStore();

    SessionStore(const SessionStore &) = delete;
    SessionStore &operator=(const SessionStore &) = delete;

    /// orvanta/ in $XDG_STATE_HOME, or in ~/.local/state where it is unset or not absolute, as the
    /// XDG base directories say (QStandardPaths of Qt 6.4 has no location for it).
    [[nodiscard]] static QString defaultFolder();

    /// Where this run writes its plots; empty when the folder or the run's lock cannot be had,
    /// and then nothing is kept.
    [[nodiscard]] QString fileName() const;

    /// The previous session's file, when it holds plots that can be opened; nothing otherwise,
    /// a broken or missing file as much as one without plots.
    [[nodiscard]] std::optional<QString> previousSession() const { return m_previous; }

private:
    /// Takes the files of the runs that have ended: the newest to `previous`, the others away.
    void takeEndedRuns(const QString &previous);

    QString m_folder;
    QString m_run;
    std::unique_ptr<QLockFile> m_lock;
    std::optional<QString> m_previous;
};
