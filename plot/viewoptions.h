// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/colors.h"

/// How the user has chosen to see the plots, for a room and a projector: all off by default,
/// and then every picture is the plot window's own.
///
/// The projector view draws the same plots on black, the axes and the first base ellipse in
/// light grey, the second base ellipse and the curve in each plot's own colour: the cycle's red,
/// magenta, yellow and white all stand out at 5:1 or more against black, where yellow and white
/// vanish on the window's light grey. `lineWidth` is the side, in logical pixels, of every dot
/// and the width of every line of the plots: a dot of width 1 is the pixel the plot sets; a
/// wider one is the square of that side centred on its point to within half a pixel, the rule
/// of every wide pen of the surfaces (PixelSurface), so that at width 3 the dot's own pixel is
/// the centre and at width 2 its neighbour on the side the point lies nearer to is added.
struct ViewOptions
{
    static constexpr int widest = 3;

    bool projector = false;
    int lineWidth = 1;
    /// Round values along both axes, at the last plot's scale, drawn over the picture.
    bool ticks = false;
    /// A box in the picture's top right corner, one row a plot, drawn over the picture.
    bool caption = false;

    /// Whether anything is laid over the plots.
    [[nodiscard]] constexpr bool overlays() const { return ticks || caption; }

    /// The background the plots are drawn on, for a window whose own is `window`.
    [[nodiscard]] constexpr VbColor background(VbColor window) const { return projector ? RGB(0, 0, 0) : window; }
    /// The colour of the axes and of the first base ellipse: QBColor 7 in the projector view,
    /// black otherwise.
    [[nodiscard]] constexpr VbColor base() const { return projector ? RGB(192, 192, 192) : RGB(0, 0, 0); }
    /// `width` held within 1 and widest.
    [[nodiscard]] static constexpr int lineWidthWithin(int width)
    {
        return width < 1 ? 1 : width > widest ? widest : width;
    }

    friend constexpr bool operator==(const ViewOptions &, const ViewOptions &) = default;
};
