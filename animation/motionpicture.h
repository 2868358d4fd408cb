// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/colors.h"
#include "runtime/imagesurface.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

class Motion;
class QPainter;
struct PlotScale;

/// The animation's picture of a motion, at the plot's scale: what stays, kept in an image, and
/// what moves, painted over it at every frame.
///
/// The image holds the plot's axes and first ellipse in black and the trace of P in the plot's
/// colour: the plot's own dots, drawn on the same kind of surface at the same scale, so that at
/// the same size they fall on the plot's very pixels. A frame draws only the trace's new points
/// into it. Over it go the moving parts, antialiased: the second ellipse around C where C is now
/// (light grey), the arms O–C and C–P (dark grey), and the points C and P with the letters O, C
/// and P as the legend's figure names them; P is a disc of the plot's colour.
///
/// The scale is the plot's, and so is the picture's shape: the picture has the shape of the
/// plot window's area when the plot was drawn, the shape its calibration was made for, as large
/// as fits in the area and centred there, the rest of the area background. The plot's user
/// width spans the picture's width and its user height, Incr times the width, the picture's
/// height, so that a circle stays round at any size of the window.
///
/// A frame repaints only what has changed: the kept image is as large as the area, and copying
/// all of it at every frame would cost more than everything else a frame does.
class MotionPicture
{
public:
    /// `letters` is the font of O, C and P.
    explicit MotionPicture(VbColor background = RGB(255, 255, 255), const QFont &letters = QFont());

    static constexpr VbColor axesColour = RGB(0, 0, 0);
    /// QBColor 7 and 8, the palette's two greys.
    static constexpr VbColor secondEllipseColour = RGB(192, 192, 192);
    static constexpr VbColor armColour = RGB(128, 128, 128);
    static constexpr VbColor centreColour = RGB(0, 0, 0);

    /// Gives the area its size in logical pixels at `devicePixelRatio`, and draws the image
    /// again from the points at that size.
    void resize(QSize area, qreal devicePixelRatio, const Motion &motion);
    /// Draws the image again, for a motion that is new.
    void redraw(const Motion &motion);
    /// Brings the image up to the motion's trace, drawing only the points that are new since
    /// the last call; a trace that has gone back is drawn again. Returns the part of the area,
    /// in logical pixels, whose picture has changed since the last call: where the moving parts
    /// were and are now and where the new points are, or all of it when the image was drawn again.
    QRegion catchUp(const Motion &motion);

    /// Paints the part `dirty` of the area (logical pixels) from the painter's origin: the
    /// image, then the moving parts.
    void paint(QPainter &painter, const QRegion &dirty, const Motion &motion) const;

    /// The image, in device pixels: axes, first ellipse and trace, without the moving parts,
    /// from the picture's top-left corner.
    [[nodiscard]] QImage image() const { return m_surface.image(); }
    [[nodiscard]] QSize area() const { return m_area; }
    /// Where the picture lies in the area, in logical pixels.
    [[nodiscard]] QRect pictureRect() const { return m_picture; }
    [[nodiscard]] qreal devicePixelRatio() const { return m_ratio; }

private:
    struct MovingParts;

    /// A point in user units as a point of the area, in logical pixels, through the middle of
    /// the device pixel that a dot there covers.
    [[nodiscard]] QPointF toArea(double x, double y) const;
    /// Where the moving parts are drawn for the motion as it stands.
    [[nodiscard]] MovingParts movingParts(const Motion &motion) const;
    /// A region that covers what paint() draws of `parts`, and little more.
    [[nodiscard]] QRegion regionOf(const MovingParts &parts) const;
    [[nodiscard]] QRect wholeArea() const { return QRect(QPoint(0, 0), m_area); }

    ImageSurface m_surface;
    QFont m_letters;
    QSize m_area;
    QRect m_picture;
    qreal m_ratio = 1.0;
    qsizetype m_drawn = 0;
    /// Where the moving parts were when catchUp() last looked.
    QRegion m_moving;
    /// Whether the image was drawn again since catchUp() last looked.
    bool m_redrawn = true;
};
