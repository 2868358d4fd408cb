// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explore/exploration.h"
#include "plot/curvetracer.h"
#include "plot/plotpicture.h"
#include "plot/plotview.h"
#include "runtime/colors.h"
#include "runtime/imagesurface.h"

#include <QPointF>
#include <QSize>

#include <optional>

/// A plot as the explore window draws it: the values, the aspect factor and the view, on an area
/// of the picture's size in logical pixels.
struct ExploreShot
{
    /// The curve is light red, as the first plot of the plot window is.
    static constexpr int colourIndex = 12;

    CurveParameters parameters;
    double incr = 0.0;
    PlotView view;
    QSize area;
    /// The windows' background, which the plot window clears its picture to.
    VbColor background = RGB(255, 255, 255);
    /// The view it is drawn in.
    ViewOptions options {};

    /// The shot as a picture of one plot, drawn afresh for the screen, a file or a painter: the
    /// plot through the view on the shot's area, cleared to the background.
    [[nodiscard]] PlotPicture picture() const;
};

/// The curve's point nearest a pixel, for the readout.
struct NearPoint
{
    /// The first angle, in degrees, and the point from the axes' crossing, in user units.
    double A1 = 0.0;
    double x = 0.0;
    double y = 0.0;
    QPointF pixel;
};

/// Of the points `shot` draws its curve with, the one nearest `pixel`, if one lies within
/// `within` pixels of it.
[[nodiscard]] std::optional<NearPoint> nearestCurvePoint(const ExploreShot &shot, QPointF pixel, double within);

/// The explore window's picture, kept: each update draws the plot again on a cleared area, and
/// one that the checks refuse leaves the last picture that drew.
class ExplorePicture
{
public:
    /// Draws `exploration` on an area of `area` logical pixels at `devicePixelRatio`, cleared to
    /// `background` (or the view's, ViewOptions::background), in the view `options` ask for;
    /// returns how the plot ended. An area no image can hold (ImageSurface::resize)
    /// leaves the last picture as it was, and returns how that one ended.
    PlotOutcome update(const Exploration &exploration, QSize area, qreal devicePixelRatio = 1.0,
                       VbColor background = RGB(255, 255, 255), const ViewOptions &options = {});

    [[nodiscard]] const ImageSurface &surface() const { return m_surface; }
    /// The last shot that drew, if any, and how its plot ended.
    [[nodiscard]] const std::optional<ExploreShot> &shot() const { return m_shot; }
    [[nodiscard]] const PlotReport &report() const { return m_report; }

private:
    ImageSurface m_surface;
    std::optional<ExploreShot> m_shot;
    PlotReport m_report;
};
