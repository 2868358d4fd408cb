// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/colors.h"

#include <QSize>

#include <optional>
#include <span>

/// A drawing area with a user scale: what the program's drawing procedures draw on.
///
/// Setting the scale width (height) makes that many user units span the area's width
/// (height); a negative extent reverses that axis. The origin (0, 0) is the top-left corner,
/// x grows to the right and y downward. Coordinates are single precision, as the program
/// hands them over; points and lines off the area, however far off, are clipped.
class Surface
{
public:
    /// A dot for PSetAll(): where, in user units, and in which colour.
    struct Dot
    {
        float x = 0.0f;
        float y = 0.0f;
        VbColor colour = 0;
    };

    virtual ~Surface() = default;

    /// The size of the area in device pixels.
    [[nodiscard]] QSize pixelSize() const { return m_pixelSize; }

    /// Sets the user scale's extent; returns false and keeps the scale as it was when `extent`
    /// is zero or not finite, since such an extent defines no scale.
    bool setScaleWidth(float extent);
    bool setScaleHeight(float extent);
    /// The extent as set; until one is set, the area's size in pixels.
    [[nodiscard]] float scaleWidth() const;
    [[nodiscard]] float scaleHeight() const;

    /// Pen width in pixels, at least 1; 1 by default.
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    [[nodiscard]] int drawWidth() const { return m_drawWidth; }

    void setForeColor(VbColor colour) { m_foreColor = colour; }
    [[nodiscard]] VbColor foreColor() const { return m_foreColor; }
    void setBackColor(VbColor colour) { m_backColor = colour; }
    [[nodiscard]] VbColor backColor() const { return m_backColor; }

    /// One dot, drawWidth() pixels wide, in `colour` or, without one, in foreColor().
    void PSet(float x, float y) { PSet(x, y, m_foreColor); }
    virtual void PSet(float x, float y, VbColor colour) = 0;
    /// PSet of each dot in turn, DrawWidth as it is: one call for a whole run of dots, which a
    /// surface may set faster than one by one, with the same picture.
    virtual void PSetAll(std::span<const Dot> dots);

    /// A straight segment in foreColor(), drawWidth() pixels wide.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    /// Clears the area to backColor().
    virtual void Cls() = 0;

    /// A user coordinate as a position in device pixels along x (y), from the area's left (top)
    /// edge: the pixel that contains a point is the whole part of its position. The one
    /// mapping of every surface, and of whatever draws over a surface's picture.
    [[nodiscard]] double toPixelX(double x) const { return x * m_pixelWidth / m_extentX; }
    [[nodiscard]] double toPixelY(double y) const { return y * m_pixelHeight / m_extentY; }

protected:
    explicit Surface(QSize pixels = {}) { setPixelSize(pixels); }

    void setPixelSize(QSize pixels);

private:
    // Kept up to date with the scale and the size, since every point is mapped with them.
    void updateMapping();

    QSize m_pixelSize;
    // The mapping multiplies before it divides. A single-precision coordinate times a size
    // below 2^29 is exact in double, so a point whose true position is a whole pixel lands on
    // that pixel, and the one rounding of the quotient cannot carry a position that falls
    // short of a whole pixel up to it: such a position lies further below it than half a unit
    // in the last place. Multiplying by the ratio, rounded first, moved whole pixels down.
    double m_pixelWidth = 0.0;
    double m_pixelHeight = 0.0;
    double m_extentX = 1.0;
    double m_extentY = 1.0;
    std::optional<float> m_scaleWidth;
    std::optional<float> m_scaleHeight;
    int m_drawWidth = 1;
    VbColor m_foreColor = RGB(0, 0, 0);
    VbColor m_backColor = RGB(255, 255, 255);
};
