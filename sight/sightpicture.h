// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sight/sightlines.h"

#include <QImage>
#include <QSize>

class QPainter;

/// The strip of what O sees, as a picture for the screen, a file or a printer: the direction λ
/// of P against the first angle α (in days beneath, where they are known), with round values
/// along both axes, the backward stretches shaded and their stationary points ringed, a gap
/// where P passed through O, and the elongation in a second colour on its own scale, 0 to 180,
/// at the right, where it was asked for.
struct SightPicture
{
    QSize size { 960, 400 };
    SightLines lines;
    double firstPeriodDays = 0.0;

    /// The colours: λ dark blue, the elongation orange, the stretches light grey.
    static constexpr QRgb directionColour = 0xff1a3a8a;
    static constexpr QRgb elongationColour = 0xffd2691e;
    static constexpr QRgb backwardShade = 0xffdcdcdc;

    /// Where the strip's plotting area lies within the picture, in logical pixels.
    [[nodiscard]] QRectF plotArea() const;
    /// The picture drawn with `painter` from its origin, in logical pixels.
    void paint(QPainter &painter) const;
    /// The picture at `scale` device pixels a logical pixel.
    [[nodiscard]] QImage image(int scale = 1) const;
};
