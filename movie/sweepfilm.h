// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/film.h"
#include "movie/plotnumber.h"
#include "plot/curve.h"
#include "plot/curvetracer.h"
#include "plot/viewoptions.h"
#include "runtime/colors.h"

#include <QString>

#include <mutex>
#include <vector>

/// How a plot changes while one of its numbers runs from one value to another: each frame the
/// whole plot for one value, as the plot window draws it on a cleared picture, and all of them
/// in one view, the widest of their scales (the largest value's, for the numbers that grow the
/// plot), so that the picture does not jump.
/// Values that the plot's checks refuse are left out of the film.
class SweepFilm : public Film
{
public:
    /// `values` frames from `from` to `to`, both included, of the plot `base` with `number` set
    /// to each in turn, in the palette colour `colourIndex`, in the view `options` ask for.
    SweepFilm(const CurveParameters &base, PlotNumber number, double from, double to, int values, double incr,
              int colourIndex, QSize size, VbColor background, const ViewOptions &options = {});

    [[nodiscard]] int frameCount() const override { return int(m_drawn.size()); }
    [[nodiscard]] QSize size() const override { return m_size; }
    [[nodiscard]] std::unique_ptr<FrameDrawer> drawer() const override;

    /// The value of each frame, in order.
    [[nodiscard]] const std::vector<double> &values() const { return m_drawn; }
    /// The values whose plots the checks refused, in order, with why.
    [[nodiscard]] const std::vector<std::pair<double, PlotOutcome>> &refused() const { return m_refused; }
    /// The refused values told once for each reason, in the order the reasons first come: a
    /// sweep of thousands of values that one check refuses is one line, not thousands.
    struct Refusal
    {
        PlotOutcome outcome = PlotOutcome::Completed;
        int frames = 0;
        double least = 0.0;
        double greatest = 0.0;
    };
    [[nodiscard]] std::vector<Refusal> refusals() const;
    /// The values of the frames drawn so far whose plot the second range check stopped.
    [[nodiscard]] std::vector<double> stopped() const;
    /// The one scale of every frame.
    [[nodiscard]] const PlotScale &scale() const { return m_scale; }
    /// The plot of frame `index`.
    [[nodiscard]] CurveParameters parametersOf(int index) const;

private:
    friend class SweepDrawer;
    void report(int index, const PlotReport &report) const;

    CurveParameters m_base;
    PlotNumber m_number;
    double m_incr;
    int m_colourIndex;
    QSize m_size;
    VbColor m_background;
    ViewOptions m_options;
    PlotScale m_scale;
    std::vector<double> m_drawn;
    std::vector<std::pair<double, PlotOutcome>> m_refused;
    mutable std::mutex m_mutex;
    mutable std::vector<int> m_stopped;
};
