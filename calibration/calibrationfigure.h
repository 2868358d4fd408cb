// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/degrees.h"

#include <QtGlobal>

class Surface;

/// The numbers of the screen calibration: the aspect factor that the scroll bar sets, and the
/// figure whose roundness the user judges.
namespace Calibration {

/// The factor that every activation starts from; it is below the threshold on purpose, so
/// that the user has to move the scroll bar before going on.
inline constexpr double activationFactor = 0.51;
inline constexpr double factorPerStep = 0.02;
inline constexpr double factorBase = 0.51;
/// "OK - continua" goes on only for a factor strictly above this.
inline constexpr double threshold = 0.53;

/// The scroll bar's range.
inline constexpr int firstPosition = 1;
inline constexpr int lastPosition = 30;

/// The calibration's degree-to-radian factor, set at every activation.
inline constexpr float P1 = degreeToRadian;
/// The drawing area's width in user units, as a single-precision number: 146367.359375.
inline constexpr float scaleWidth = 146367.36f;
/// How far right of the middle the figure's centre lies, in user units.
inline constexpr double centreOffset = 20000.0;
/// The circle's radius in user units, the single-precision 36367.36328125 used as a double.
inline constexpr double radius = double(36367.363f);
/// The circle's colour, as a QBColor index.
inline constexpr int circleColour = 4;

/// The factor at scroll bar `position`: position × 0.02 + 0.51 in double precision.
[[nodiscard]] constexpr double factorAt(qint16 position)
{
    return double(position) * factorPerStep + factorBase;
}

/// True when `incr` is strictly above the threshold. Position 1 gives exactly the threshold's
/// double and so is refused, as is the activation factor.
[[nodiscard]] constexpr bool isCalibrated(double incr)
{
    return incr > threshold;
}

} // namespace Calibration

/// The calibration figure: a vertical and a horizontal axis crossing right of the middle, and
/// a circle of fixed radius in user units around their crossing. The area's width in user
/// units is fixed and its height is `Incr` times that width, so the circle comes out round on
/// screen exactly when `Incr` is the area's height over its width in pixels.
class CalibrationFigure
{
public:
    /// Sets the user scale of `surface` for the factor `incr`, puts the centre, draws the two
    /// axes across the whole area in the surface's fore colour, then the circle (Traccia).
    /// Draws over whatever the surface holds.
    void COORDINATE(double incr, Surface &surface);

    /// The circle around the current centre: 3600 points, one every tenth of a degree from 0
    /// up to 359.9, clockwise on screen from the rightmost one, each one pixel wide in
    /// QBColor 4.
    void Traccia(Surface &surface) const;

    /// The centre in user units, where the last COORDINATE put it; 0 before.
    [[nodiscard]] float CX() const { return m_CX; }
    [[nodiscard]] float CY() const { return m_CY; }

private:
    float m_CX = 0.0f;
    float m_CY = 0.0f;
};
