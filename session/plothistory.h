// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/plotsession.h"

#include <QObject>

#include <deque>
#include <vector>

/// Undo and redo of the picture's plots: every change of a session's plots (a plot, a clear, an
/// open, an example) is a step, kept as the whole state it left, a snapshot whose plots are
/// shared with the session and the other steps until one of them changes.
///
/// An undo puts back the picture and `MioColor` as the step before left them, so that the
/// session is the one a program that made only the remaining plots would have; the five values
/// and their texts stay as they are, since they change only at "CONTINUA" or an open. A redo
/// puts the undone step back. A new change after an undo forgets what could be redone.
class PlotHistory : public QObject
{
    Q_OBJECT

public:
    /// How many changes can be undone; the oldest are forgotten beyond it.
    static constexpr int depth = 200;

    /// Follows the changes of `session`, which must outlive the history, from its state now.
    explicit PlotHistory(PlotSession &session, QObject *parent = nullptr);

    [[nodiscard]] bool canUndo() const { return !m_undone.empty(); }
    [[nodiscard]] bool canRedo() const { return !m_redone.empty(); }

    /// Puts back the state before the last change; nothing when there is none.
    void undo();
    /// Puts back the change the last undo took away; nothing when there is none.
    void redo();

signals:
    /// canUndo() or canRedo() may have changed.
    void availabilityChanged();

private:
    void follow(PlotSession::PlotChange change);
    void putBack(const PlotSnapshot &state);

    PlotSession &m_session;
    /// The state the last change left, which an undo takes back to the one before it.
    PlotSnapshot m_current;
    /// The states before m_current, the latest last.
    std::deque<PlotSnapshot> m_undone;
    /// The states the undos went back from, the latest undone last.
    std::vector<PlotSnapshot> m_redone;
    bool m_puttingBack = false;
};
