// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/plothistory.h"

PlotHistory::PlotHistory(PlotSession &session, QObject *parent)
    : QObject(parent), m_session(session), m_current(session.snapshot())
{
    connect(&m_session, &PlotSession::plotsChanged, this, &PlotHistory::follow);
}

void PlotHistory::follow(PlotSession::PlotChange change)
{
    if (m_puttingBack)
        return;
    if (!m_undone.empty() && &m_undone.back().plots() == &m_session.plots()
        && m_undone.back().awaitsDrawing() == m_session.awaitsDrawing()) {
        // The state before the last step put back (an opening cancelled): that step is gone.
        m_undone.pop_back();
    } else if (change != PlotSession::PlotChange::OpenedDrawn) {
        // An open is one step: the set opened, which its drawing at the plot window's
        // activation only completes.
        m_undone.push_back(m_current);
        if (m_undone.size() > std::size_t(depth))
            m_undone.pop_front();
        m_redone.clear();
    }
    m_current = m_session.snapshot();
    emit availabilityChanged();
}

void PlotHistory::undo()
{
    if (m_undone.empty())
        return;
    m_redone.push_back(m_current);
    const PlotSnapshot state = m_undone.back();
    m_undone.pop_back();
    putBack(state);
}

void PlotHistory::redo()
{
    if (m_redone.empty())
        return;
    m_undone.push_back(m_current);
    const PlotSnapshot state = m_redone.back();
    m_redone.pop_back();
    putBack(state);
}

void PlotHistory::putBack(const PlotSnapshot &state)
{
    m_current = state;
    m_puttingBack = true;
    m_session.restorePicture(state);
    m_puttingBack = false;
    emit availabilityChanged();
}
