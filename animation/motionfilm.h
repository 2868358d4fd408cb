// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/film.h"
#include "plot/plotpicture.h"
#include "runtime/colors.h"

#include <QFont>

/// One run of the animation window's motion as a film: from α = 0 until the trace is whole, at
/// a steady speed, then the last frame held for holdSeconds. Frame k shows the motion as the
/// window does k / framesPerSecond seconds after it started playing, in the window's picture
/// (MotionPicture) at the film's size.
class MotionFilm : public Film
{
public:
    static constexpr int holdSeconds = 2;

    /// `letters` is the font of O, C and P; `background` the window's.
    MotionFilm(const PlotRecord &record, QSize size, int framesPerSecond, int degreesPerSecond, VbColor background,
               const QFont &letters);

    [[nodiscard]] int frameCount() const override { return m_frames; }
    [[nodiscard]] QSize size() const override { return m_size; }
    [[nodiscard]] std::unique_ptr<FrameDrawer> drawer() const override;

    /// The milliseconds of the motion's clock at frame `index`.
    [[nodiscard]] qint64 timeOf(int index) const;
    /// Whether the plot draws at all: a refused plot has a film of its empty area.
    [[nodiscard]] bool drawable() const { return m_drawable; }

private:
    PlotRecord m_record;
    QSize m_size;
    int m_framesPerSecond;
    int m_speed;
    VbColor m_background;
    QFont m_letters;
    int m_frames = 1;
    bool m_drawable = false;
};
