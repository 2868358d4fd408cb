// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionrecorder.h"

#include "plotfiles/plotfile.h"

#include <utility>

// The thread starts in the initialiser list. It is declared as the last member, so the mutex, the
// conditions and the flags it uses exist by then.
SessionRecorder::SessionRecorder(PlotSession &session, QString fileName, QObject *parent)
    : QObject(parent), m_session(session), m_fileName(std::move(fileName)),
      m_thread(&SessionRecorder::writeWhatComes, this)
{
    connect(&m_session, &PlotSession::plotsChanged, this, &SessionRecorder::follow);
}

SessionRecorder::~SessionRecorder()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        m_ending = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

void SessionRecorder::flush()
{
    std::unique_lock lock(m_mutex);
    // Both are tested, since the slot is already empty while its snapshot is being written.
    m_written.wait(lock, [this] { return !m_pending && !m_writing; });
}

void SessionRecorder::follow(PlotSession::PlotChange change)
{
    // A set just opened is written once it is drawn, with how each of its plots ended.
    if (change == PlotSession::PlotChange::Opened)
        return;
    {
        const std::lock_guard lock(m_mutex);
        // Overwrites a snapshot not yet taken: of three changes during one write, only the third
        // is written.
        m_pending = m_session.snapshot();
    }
    m_changed.notify_one();
}

void SessionRecorder::writeWhatComes()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_pending || m_ending; });
        // Tested instead of m_ending, so a snapshot left at the end is still written before the
        // thread returns.
        if (!m_pending)
            return;
        const PlotSnapshot state = *std::exchange(m_pending, std::nullopt);
        m_writing = true;
        // Released during the save, so that follow() can hand over a new snapshot without waiting
        // for the disk.
        lock.unlock();
        (void)PlotFile::save(m_fileName, PlotSets::setOf(state.plots()));
        lock.lock();
        m_writing = false;
        m_written.notify_all();
    }
}
