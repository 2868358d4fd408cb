// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <optional>

class ImageSurface;

/// The explore window's drawing area: shows the picture in the part of the area that keeps the
/// calibrated shape, on the background, with a small ring on the curve point the readout names;
/// and turns the mouse into requests in the picture's own pixels: a drag pans, Ctrl+wheel zooms
/// around the cursor, a move asks for the readout.
class ExploreView : public QWidget
{
    Q_OBJECT

public:
    explicit ExploreView(QWidget *parent = nullptr);

    /// Shows `surface` in `area` (this widget's pixels); a null surface shows the background only.
    void setPicture(const ImageSurface *surface, QRect area);
    [[nodiscard]] QRect pictureArea() const { return m_area; }
    /// The ring on the point at `pixel` of the picture, or none.
    void setMark(std::optional<QPointF> pixel);

signals:
    /// The picture is to move by `pixels`.
    void panRequested(QPointF pixels);
    /// The picture is to be magnified `factor` times around `pixel` of the picture.
    void zoomRequested(double factor, QPointF pixel);
    /// The cursor is over `pixel` of the picture, or has left it.
    void hovered(std::optional<QPointF> pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    [[nodiscard]] QPointF inPicture(QPointF widgetPoint) const { return widgetPoint - QPointF(m_area.topLeft()); }

    const ImageSurface *m_surface = nullptr;
    QRect m_area;
    std::optional<QPointF> m_mark;
    std::optional<QPointF> m_dragFrom;
};
