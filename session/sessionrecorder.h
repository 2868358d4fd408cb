// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/plotsession.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

/// Keeps a session's plots in a file while the program runs: after every change of them (a plot,
/// a clear, an open, an undo) the plots are written as a file of plots, whole, through the one
/// writer of the program's files, on a thread of its own, so that the windows never wait for the
/// disk. The window's thread only hands over a snapshot, which shares the plots; changes that
/// come while a file is being written are written together once it is done, the latest state
/// only.
///
/// A write that fails (no space left, a folder taken away) is passed over without a word: the
/// session file is a safety net, and the next change tries again.
class SessionRecorder : public QObject
{
    Q_OBJECT

public:
    /// Follows `session`, which must outlive the recorder, into `fileName`.
    SessionRecorder(PlotSession &session, QString fileName, QObject *parent = nullptr);
    /// Writes what is still to be written, then ends the thread.
    ~SessionRecorder() override;

    /// Waits until the last change is in the file.
    void flush();

private:
    void follow(PlotSession::PlotChange change);
    void writeWhatComes();

    PlotSession &m_session;
    const QString m_fileName;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_written;
    std::optional<PlotSnapshot> m_pending;
    bool m_writing = false;
    bool m_ending = false;
    std::thread m_thread;
};
