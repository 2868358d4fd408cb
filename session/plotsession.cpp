// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/plotsession.h"

#include "params/colourcycle.h"
#include "runtime/surface.h"

#include <algorithm>

namespace {

ParameterValues valuesOf(const CurveParameters &p)
{
    // The order must match the indices parameters() reads back: AsseMag1 goes to place 0 here and
    // comes from values[0] there, and so on to PR at place 4.
    return { ParameterValue(p.AsseMag1), ParameterValue(p.AsseMin1), ParameterValue(p.AsseMag2),
             ParameterValue(p.AsseMin2), ParameterValue(p.PR) };
}

} // namespace

CurveParameters ParameterEntry::parameters() const
{
    return { values[0].toDouble(), values[1].toDouble(), values[2].toDouble(),
             values[3].toDouble(), values[4].toDouble(), turns };
}

// Starts with an empty vector, not a null pointer, since plots() dereferences it without a check.
PlotSnapshot::PlotSnapshot() : m_plots(std::make_shared<std::vector<PlotRecord>>()) { }

PlotSnapshot PlotSnapshot::withEntry(const ParameterEntry &entry) const
{
    // Copies the pointer to the plots, not the plots.
    PlotSnapshot changed = *this;
    changed.m_entry = entry;
    return changed;
}

PlotSession::PlotSession(QObject *parent) : QObject(parent) { }

// With a use count of 1 the session is the sole owner and the vector is changed in place. One
// snapshot held makes it 2: the session then moves to a copy, and the snapshot keeps the old
// vector.
std::vector<PlotRecord> &PlotSession::changedPlots()
{
    if (m_state.m_plots.use_count() > 1)
        m_state.m_plots = std::make_shared<std::vector<PlotRecord>>(*m_state.m_plots);
    return *m_state.m_plots;
}

void PlotSession::restore(const PlotSnapshot &snapshot)
{
    // Compares pointers, not contents: equal plots in another vector count as a change.
    const bool samePlots = m_state.m_plots == snapshot.m_plots && m_state.m_awaitsDrawing == snapshot.m_awaitsDrawing;
    m_state = snapshot;
    emit textsEntered(m_state.m_entry.texts);
    emit entryChanged();
    if (!samePlots)
        emit plotsChanged(m_state.m_awaitsDrawing ? PlotChange::Opened : PlotChange::Replaced);
}

void PlotSession::restorePicture(const PlotSnapshot &snapshot)
{
    const bool samePlots = m_state.m_plots == snapshot.m_plots && m_state.m_awaitsDrawing == snapshot.m_awaitsDrawing;
    const bool sameColour = m_state.m_entry.colour == snapshot.m_entry.colour;
    // Taken over one by one, because assigning the whole snapshot would also replace the values,
    // texts and turns.
    m_state.m_plots = snapshot.m_plots;
    m_state.m_awaitsDrawing = snapshot.m_awaitsDrawing;
    m_state.m_entry.colour = snapshot.m_entry.colour;
    if (!sameColour)
        emit entryChanged();
    if (!samePlots)
        emit plotsChanged(m_state.m_awaitsDrawing ? PlotChange::Opened : PlotChange::Replaced);
}

std::optional<PlotReport> PlotSession::plot(Surface &surface, QSize area, double incr, const ViewOptions &options)
{
    // With three opened plots, all three get this area and factor, are drawn and receive their
    // reports. The entry is left alone, so the next call draws its values as a fourth plot.
    if (m_state.m_awaitsDrawing) {
        m_state.m_awaitsDrawing = false;
        std::vector<PlotRecord> &plots = changedPlots();
        for (PlotRecord &record : plots) {
            record.incr = incr;
            record.area = area;
        }
        std::vector<PlotReport> reports;
        surface.Cls();
        replay(
            plots, surface, options, [](QSize) {}, &reports);
        // Relies on replay having appended one report for each plot, in the same order.
        for (std::size_t i = 0; i < plots.size(); ++i)
            plots[i].report = reports[i];
        // Sent once the reports are in: a snapshot taken by a watcher shares this vector, and a
        // later write through `plots` would alter it too.
        emit plotsChanged(PlotChange::OpenedDrawn);
        return std::nullopt;
    }
    const ParameterEntry &entry = m_state.m_entry;
    PlotRecord record { entry.parameters(), incr, entry.colour, area, {}, entry.texts };
    record.report = replay(record, surface, options);
    // Added whatever the report says, so a plot that was refused or stopped is also part of the
    // set.
    changedPlots().push_back(record);
    emit plotsChanged(PlotChange::Added);
    return record.report;
}

std::vector<PlotRecord> PlotSession::openedToDraw(QSize area, double incr) const
{
    // A copy, so the session's own plots stay undrawn until openedDrawn() replaces them.
    std::vector<PlotRecord> plots = m_state.plots();
    for (PlotRecord &record : plots) {
        record.incr = incr;
        record.area = area;
    }
    return plots;
}

void PlotSession::openedDrawn(std::vector<PlotRecord> drawn)
{
    m_state.m_awaitsDrawing = false;
    // A new vector, so that snapshots of the set before its drawing keep theirs.
    m_state.m_plots = std::make_shared<std::vector<PlotRecord>>(std::move(drawn));
    emit plotsChanged(PlotChange::OpenedDrawn);
}

bool PlotSession::read(const ParameterValues &values, const ParameterTexts &texts)
{
    return keep(values, texts, minimumTurns);
}

bool PlotSession::keep(const ParameterValues &values, const ParameterTexts &texts, int turns)
{
    ParameterEntry &entry = m_state.m_entry;
    entry.values = values;
    entry.texts = texts;
    entry.turns = turns;
    // A zero PR alone makes this false: the entry is stored all the same, but the colour stays
    // where it was.
    const bool complete = std::ranges::none_of(values, &ParameterValue::isZero);
    if (complete)
        entry.colour = ColourCycle::next(entry.colour);
    emit entryChanged();
    return complete;
}

bool PlotSession::enter(const CurveParameters &values, const ParameterTexts &texts)
{
    // Watchers of this signal still find the old entry in the session; keep() replaces it next and
    // sends entryChanged.
    emit textsEntered(texts);
    return keep(valuesOf(values), texts, values.turns);
}

void PlotSession::clearValues()
{
    m_state.m_entry.values = {};
    m_state.m_entry.texts = {};
    emit entryChanged();
}

void PlotSession::clear()
{
    changedPlots().clear();
    m_state.m_awaitsDrawing = false;
    m_state.m_entry.colour = ColourCycle::restart;
    emit entryChanged();
    emit plotsChanged(PlotChange::Replaced);
}

void PlotSession::replaceAll(std::vector<PlotRecord> plots)
{
    if (!plots.empty()) {
        // Refers into `plots`, so it must be used before the vector is moved from below.
        const PlotRecord &last = plots.back();
        m_state.m_entry = { valuesOf(last.parameters), last.texts, qint16(last.colourIndex), last.parameters.turns };
        emit textsEntered(last.texts);
    } else {
        m_state.m_entry.colour = ColourCycle::restart;
    }
    m_state.m_plots = std::make_shared<std::vector<PlotRecord>>(std::move(plots));
    // Set for an empty set too: the next plot() then only clears the surface and adds nothing.
    m_state.m_awaitsDrawing = true;
    emit entryChanged();
    emit plotsChanged(PlotChange::Opened);
}
