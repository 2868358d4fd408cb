// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "params/parametervalue.h"
#include "plot/plotpicture.h"

#include <QObject>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Surface;

/// The five values of a plot as the parameter window holds them, in the order its fields are
/// read: AsseMag1, AsseMin1, AsseMag2, AsseMin2, PR.
using ParameterValues = std::array<ParameterValue, 5>;

/// What the last "CONTINUA" left for the plots to come: the five values it read (an integer zero
/// where a field did not read), the texts it read them from (empty where a field did not read)
/// and `MioColor`, the QBColor index of the next plot's curve; and the turns the plots cover,
/// one after a "CONTINUA", the explore window's after its "Traccia nel grafico".
struct ParameterEntry
{
    ParameterValues values {};
    ParameterTexts texts {};
    qint16 colour = 0;
    int turns = minimumTurns;

    /// The values as the numbers a plot takes.
    [[nodiscard]] CurveParameters parameters() const;

    friend bool operator==(const ParameterEntry &, const ParameterEntry &) = default;
};

/// The whole state of a PlotSession as a value, to be put back exactly (PlotSession::restore).
/// Copying one shares its plots with the session and with the other copies until one of them
/// changes (copy-on-write), so that a stack of snapshots costs little even with many plots.
class PlotSnapshot
{
public:
    PlotSnapshot();

    /// This state with `entry` in place of its own, its plots shared with it.
    [[nodiscard]] PlotSnapshot withEntry(const ParameterEntry &entry) const;

    /// The plots of the picture since it was last cleared, in the order they were drawn.
    [[nodiscard]] const std::vector<PlotRecord> &plots() const { return *m_plots; }
    [[nodiscard]] const ParameterEntry &entry() const { return m_entry; }
    /// Whether the plots are a set just opened, waiting to be drawn at the next plot.
    [[nodiscard]] bool awaitsDrawing() const { return m_awaitsDrawing; }

    friend bool operator==(const PlotSnapshot &a, const PlotSnapshot &b)
    {
        return (a.m_plots == b.m_plots || *a.m_plots == *b.m_plots) && a.m_entry == b.m_entry
            && a.m_awaitsDrawing == b.m_awaitsDrawing;
    }

private:
    friend class PlotSession;

    std::shared_ptr<std::vector<PlotRecord>> m_plots;
    ParameterEntry m_entry;
    bool m_awaitsDrawing = false;
};

/// The plots of the picture and the values the next one takes: the one model of the plots, which
/// the parameter window and the plot window show and change through its operations.
///
/// Each operation is what a user's action does to the plots, wherever it comes from: "CONTINUA"
/// (read), the explore window's "Traccia nel grafico" and the examples (enter), the plot window's
/// activation (plot), "Cancella e riprendi" (clear), opening a file (replaceAll), and putting an
/// earlier state back (restore, and restorePicture for an undo). The session draws only on the
/// surface that plot() is given; the watchers hear every change by its signals.
class PlotSession : public QObject
{
    Q_OBJECT

public:
    /// What changed in the picture's plots, for plotsChanged.
    enum class PlotChange {
        /// plot() drew one plot of the current values over the picture and added it.
        Added,
        /// plot() drew a set just opened on the cleared surface: the plots are all that set.
        OpenedDrawn,
        /// replaceAll(): the plots are a set opened, to be drawn at the next plot().
        Opened,
        /// clear() or restore(): the plots are others, which the views draw again themselves.
        Replaced,
    };
    Q_ENUM(PlotChange)

    explicit PlotSession(QObject *parent = nullptr);

    [[nodiscard]] const std::vector<PlotRecord> &plots() const { return m_state.plots(); }
    [[nodiscard]] const ParameterEntry &entry() const { return m_state.entry(); }
    [[nodiscard]] bool awaitsDrawing() const { return m_state.awaitsDrawing(); }

    /// The state now, cheap to take: its plots are shared until either side changes.
    [[nodiscard]] PlotSnapshot snapshot() const { return m_state; }
    /// Puts `snapshot` back, exactly: the plots, the values, the texts read and the colour. The
    /// plots change (plotsChanged) only when the snapshot's are not the ones shared with now.
    void restore(const PlotSnapshot &snapshot);
    /// Puts back the picture of `snapshot`, its plots and `MioColor`, and keeps the values and
    /// the texts read since, which change only at "CONTINUA" or an open: an undo, or its redo.
    /// The fields are not told anything, so that a text being typed stays as it is.
    void restorePicture(const PlotSnapshot &snapshot);

    /// What an activation of the plot window does, on `surface`, whose drawing area is `area`
    /// logical pixels, at the aspect factor `incr`. After replaceAll, the set opened is drawn on
    /// the cleared surface, each plot at this area and factor, and nothing is returned: a set is
    /// drawn without a message for a plot refused or stopped. Otherwise one plot of the current
    /// values in `MioColor` is drawn over the picture and added; returns how it ended.
    /// The plots are drawn in the view `options` ask for.
    std::optional<PlotReport> plot(Surface &surface, QSize area, double incr, const ViewOptions &options = {});

    /// After replaceAll: the set opened, each plot at `area` and `incr`, as plot() would draw
    /// it, to be drawn elsewhere (a long set, on a thread of its own, into a picture of its own).
    [[nodiscard]] std::vector<PlotRecord> openedToDraw(QSize area, double incr) const;
    /// After replaceAll: the set opened, drawn elsewhere, each with its report: what plot() does
    /// for it, but for the drawing.
    void openedDrawn(std::vector<PlotRecord> drawn);

    /// What "CONTINUA" does with the five values it read from `texts`: keeps them all, even
    /// when one is zero, and whether none is is returned; only then the colour moves on
    /// (ColourCycle::next), before the plot window is shown, since showing it plots. The plots
    /// to come cover one turn, as the parameter window has no field for more.
    bool read(const ParameterValues &values, const ParameterTexts &texts);
    /// The same for values given with their texts, as if these had been typed and "CONTINUA"
    /// pressed (the explore window, the examples): the fields are told to show the texts first
    /// (textsEntered), and the plots to come cover the values' turns. The caller then shows the plot window, whose
    /// activation plots them.
    bool enter(const CurveParameters &values, const ParameterTexts &texts);
    /// What loading the parameter window leaves: all five values the integer 0, no texts read.
    /// The colour is kept.
    void clearValues();

    /// "Cancella e riprendi": no plots, and the next one starts the colour cycle again.
    void clear();
    /// Opening a set of plots: they are the picture's from now on, drawn at the next plot();
    /// the values, texts and colour are the last plot's, as its "CONTINUA" left them (the fields
    /// are told to show its texts), and the next plot goes on with the colour after it. Without
    /// plots, the colour cycle starts again and the values and texts stay.
    void replaceAll(std::vector<PlotRecord> plots);

signals:
    void plotsChanged(PlotSession::PlotChange change);
    /// The values, the texts read or the colour changed.
    void entryChanged();
    /// The parameter window's fields are to show `texts`: set by enter, replaceAll and restore,
    /// never by read, so that no change overwrites a text being typed.
    void textsEntered(const ParameterTexts &texts);

private:
    /// What read and enter share: keeps the values, texts and turns, moves the colour on.
    bool keep(const ParameterValues &values, const ParameterTexts &texts, int turns);
    /// The plots, to be changed: copied first while a snapshot shares them.
    std::vector<PlotRecord> &changedPlots();

    PlotSnapshot m_state;
};
