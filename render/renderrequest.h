// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformat.h"
#include "plot/curve.h"
#include "plot/viewoptions.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

/// A film that orvanta-render is asked for instead of a still picture.
struct FilmRequest
{
    enum class Kind {
        /// The animation window's motion of the last plot.
        Motion,
        /// The last plot with one of its numbers running from `from` to `to`.
        Sweep,
    };
    Kind kind = Kind::Motion;
    int framesPerSecond = 30;
    /// Degrees of the first angle a second, for the motion.
    int speed = 18;
    /// How many times a GIF or WebP plays: 0 for ever.
    int plays = 0;
    /// The swept number, by its index among the five (AsseMag1, AsseMin1, AsseMag2, AsseMin2, PR).
    int number = 4;
    double from = 0.0;
    double to = 0.0;
    /// Frames of a sweep, its two ends among them.
    int frames = 100;
};

/// The direction of P seen from O along the last plot, as numbers for a CSV file instead of a
/// picture: one row a point of the curve, the stretches and stationary points told on
/// standard output.
struct DirectionRequest
{
    /// Whether C is the Sun, so that the elongation goes with the direction.
    bool elongation = false;
    /// How long a turn of the first ellipse lasts, in days; 0 for unknown.
    double firstPeriodDays = 0.0;
};

/// A picture that orvanta-render is asked for: its plots, the picture's size and aspect
/// factor, and the file to write.
struct RenderRequest
{
    /// The picture in logical pixels.
    QSize size { 1920, 1080 };
    /// Device pixels a logical pixel, for a PNG file: 1, 2 or 4.
    int scale = 1;
    /// The plot window's aspect factor Incr, the same for every plot.
    double incr = 1080.0 / 1920.0;
    /// A file of plots, drawn first, each in its own colour; empty for none.
    QString plotFile;
    /// The plots, in the order they are drawn over one another, after the file's.
    std::vector<CurveParameters> plots;
    /// The file to write, or "-" for standard output.
    QString output;
    PictureFile::Format format = PictureFile::Format::Png;
    /// The view the plots are drawn in: --projector, --line-width.
    ViewOptions view;
    /// A film instead of a picture: `output` is then a film's file or a pattern of numbered
    /// PNG frames.
    std::optional<FilmRequest> film;
    /// The direction seen from O instead of a picture: `output` is then a CSV file.
    std::optional<DirectionRequest> direction;
};
