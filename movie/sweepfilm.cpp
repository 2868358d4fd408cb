// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/sweepfilm.h"

#include "runtime/imagesurface.h"

#include <algorithm>
#include <cmath>

// Turns a sweep of one plot number into a film of whole plots. The constructor settles what the
// drawing reads: the values that pass the checks, one a frame, and a single scale for them all.
// Each drawer then traces frames by index on a surface of its own, keeping a reference to the
// film, which must outlive it. Only the list of stopped frames changes after construction;
// report() fills it and stopped() reads it, both under the mutex, as drawers may work on several
// threads.
class SweepDrawer : public FrameDrawer
{
public:
    explicit SweepDrawer(const SweepFilm &film) : m_film(film)
    {
        m_surface.setBackColor(film.m_options.background(film.m_background));
        m_surface.setForeColor(film.m_options.base());
    }

    QImage draw(int index) override
    {
        // Each frame on a cleared picture, as after "Cancella e riprendi".
        m_surface.resize(m_film.m_size, 1.0);
        m_surface.Cls();
        // The film's common scale is passed, not the value's own. A trace that stops early is only
        // noted by report(): its picture still becomes the frame.
        m_film.report(index,
                      traceCurve(m_film.parametersOf(index), m_film.m_incr, m_film.m_scale, m_film.m_colourIndex,
                                 m_surface, m_film.m_options.lineWidth));
        QImage frame = m_surface.takeAreaPicture();
        // MovieEncoder::prepare() takes Format_RGB32 frames; one already in that format is
        // returned without converting.
        return frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    }

private:
    const SweepFilm &m_film;
    ImageSurface m_surface;
};

SweepFilm::SweepFilm(const CurveParameters &base, PlotNumber number, double from, double to, int values, double incr,
                     int colourIndex, QSize size, VbColor background, const ViewOptions &options)
    : m_base(base), m_number(number), m_incr(incr), m_colourIndex(colourIndex), m_size(size), m_background(background),
      m_options(options)
{
    // A count of zero or less becomes one. The single value is then `from`, chosen before the
    // division by values - 1, which would be zero.
    values = std::max(values, 1);
    // From 1 to 2 in 5 values gives 1, 1.25, 1.5, 1.75 and 2. If 1.25 is refused, frame 1 shows
    // 1.5: frames are numbered by their place in m_drawn, not by k.
    for (int k = 0; k < values; ++k) {
        // Both ends exactly as given, the values between evenly spaced.
        const double value = k == 0 ? from : k == values - 1 ? to : from + (to - from) * (double(k) / (values - 1));
        if (const PlotOutcome outcome = checkPlot(withNumber(base, number, value), incr);
            outcome != PlotOutcome::Completed)
            m_refused.emplace_back(value, outcome);
        else
            m_drawn.push_back(value);
    }
    // The widest of the values' scales, which holds every value's plot: for the numbers that
    // grow the plot, the largest value's. The major semi-axes are what sets a scale.
    for (const double value : m_drawn) {
        const PlotScale scale = plotScale(withNumber(base, number, value), incr);
        // Widths are compared by magnitude, so their sign does not matter; of equal ones the first
        // stays.
        if (std::abs(scale.width) > std::abs(m_scale.width))
            m_scale = scale;
    }
}

std::unique_ptr<FrameDrawer> SweepFilm::drawer() const
{
    return std::make_unique<SweepDrawer>(*this);
}

CurveParameters SweepFilm::parametersOf(int index) const
{
    // The index is not checked: it must lie from 0 to frameCount() - 1.
    return withNumber(m_base, m_number, m_drawn[std::size_t(index)]);
}

std::vector<double> SweepFilm::stopped() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<int> indices = m_stopped;
    // Indices come in the order the threads report them, and a frame drawn twice may be there
    // twice: 7, 3, 7 becomes 3, 7. Sorting comes first because std::unique drops only neighbouring
    // duplicates.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::vector<double> values;
    for (const int index : indices)
        values.push_back(m_drawn[std::size_t(index)]);
    return values;
}

void SweepFilm::report(int index, const PlotReport &report) const
{
    // Completed frames leave before the lock, so they never wait for one another.
    if (report.outcome == PlotOutcome::Completed)
        return;
    const std::lock_guard lock(m_mutex);
    m_stopped.push_back(index);
}

std::vector<SweepFilm::Refusal> SweepFilm::refusals() const
{
    std::vector<Refusal> told;
    for (const auto &[value, outcome] : m_refused) {
        auto reason = std::find_if(told.begin(), told.end(),
                                   [outcome = outcome](const Refusal &refusal) { return refusal.outcome == outcome; });
        if (reason == told.end()) {
            // Starts at zero frames because the shared lines below count this value too. Refusals
            // of 1 and 1.5 for one reason end as 2 frames, least 1, greatest 1.5.
            told.push_back({ outcome, 0, value, value });
            reason = told.end() - 1;
        }
        ++reason->frames;
        reason->least = std::min(reason->least, value);
        reason->greatest = std::max(reason->greatest, value);
    }
    return told;
}
