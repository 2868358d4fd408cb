// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendfigure.h"

#include "runtime/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace LegendFigure {

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// Angle of the segment from `from` to `to` against the x direction, counter-clockwise on
// screen, in degrees.
double angleOf(QPoint from, QPoint to)
{
    return std::atan2(double(from.y() - to.y()), double(to.x() - from.x())) * degreesPerRadian;
}

void drawArc(QPainter &painter, QPoint centre, int radius, double degrees)
{
    painter.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
                    int(std::lround(degrees * 16.0)));
}

void drawDot(QPainter &painter, QPoint at)
{
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, 2, 2);
    painter.setBrush(Qt::NoBrush);
}

void drawLabel(QPainter &painter, QPoint baselineLeft, const QString &text)
{
    painter.drawText(baselineLeft, text);
}

} // namespace

void draw(QPainter &painter, QSizeF area, qreal lineWidth)
{
    painter.save();
    painter.scale(area.width() / size.width(), area.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPen line(Qt::black, lineWidth);
    painter.setPen(line);

    // Axes, each with an arrowhead at its far end.
    painter.drawLine(0, origin.y(), xAxisEnd, origin.y());
    painter.drawLine(origin.x(), 0, origin.x(), yAxisEnd);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({ QPoint(xAxisEnd, origin.y()), QPoint(xAxisEnd - 11, origin.y() - 4),
                                   QPoint(xAxisEnd - 11, origin.y() + 4) }));
    painter.drawPolygon(QPolygon({ QPoint(origin.x(), 0), QPoint(origin.x() - 4, 11), QPoint(origin.x() + 4, 11) }));
    painter.setBrush(Qt::NoBrush);

    // The first ellipse, cut where it runs past the left edge; C on it, joined to O.
    painter.drawEllipse(QPointF(origin), firstSemiAxes.width(), firstSemiAxes.height());
    painter.drawLine(origin, centre);
    drawDot(painter, centre);
    drawArc(painter, origin, 30, angleOf(origin, centre));

    // The second ellipse about C, its vertical radius, P on it, joined to C.
    painter.drawEllipse(QPointF(centre), secondSemiAxes.width(), secondSemiAxes.height());
    const int radiusTop = centre.y() - int(secondSemiAxes.height());
    painter.drawLine(centre.x(), centre.y(), centre.x(), radiusTop);
    painter.drawLine(centre, point);
    drawDot(painter, point);
    drawArc(painter, centre, 16, angleOf(centre, point));

    // The horizontal through C that β' is measured from.
    QPen dashes(Qt::black, lineWidth > 0.0 ? lineWidth : 1.0, Qt::DashLine);
    dashes.setCosmetic(lineWidth <= 0.0);
    painter.setPen(dashes);
    painter.drawLine(centre.x(), centre.y(), dashEnd, centre.y());
    painter.setPen(line);

    QFont letters = Fonts::font(QStringLiteral("Times New Roman"), 10);
    letters.setPixelSize(16);
    letters.setItalic(true);
    letters.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(letters);
    drawLabel(painter, QPoint(origin.x() - 17, origin.y() + 17), QStringLiteral("O"));
    drawLabel(painter, QPoint(origin.x() + 34, origin.y() - 7), QStringLiteral("\u03B2"));
    drawLabel(painter, QPoint(centre.x() - 13, (centre.y() + radiusTop) / 2 + 6), QStringLiteral("r"));
    drawLabel(painter, QPoint(centre.x() - 5, centre.y() + 18), QStringLiteral("C"));
    drawLabel(painter, QPoint(point.x() + 5, point.y() - 5), QStringLiteral("P"));
    drawLabel(painter, QPoint(centre.x() + 40, centre.y() - 3), QStringLiteral("\u03B2'"));
    painter.restore();
}

QImage image(QSize pixels)
{
    QImage canvas(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        draw(painter, QSizeF(pixels));
    }
    QImage figure = canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // Index 0 white and 1 black, whatever order the conversion chose.
    if (figure.color(0) != qRgb(255, 255, 255)) {
        figure.invertPixels();
        figure.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    }
    return figure;
}

} // namespace LegendFigure
