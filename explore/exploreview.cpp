// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/exploreview.h"

#include "runtime/imagesurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// One notch of the wheel (120 eighths of a degree) magnifies or shrinks the view this much.
constexpr double notchFactor = 1.25;

} // namespace

ExploreView::ExploreView(QWidget *parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and hovered() would stay silent
    // otherwise.
    setMouseTracking(true);
    // Qt then skips erasing the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
}

void ExploreView::setPicture(const ImageSurface *surface, QRect area)
{
    // The pointer is kept, not the pixels, so the surface has to live as long as it is shown.
    m_surface = surface;
    m_area = area;
    update();
}

void ExploreView::setMark(std::optional<QPointF> pixel)
{
    // Hovering sets the mark on every mouse move; an unchanged one costs no repaint.
    if (pixel == m_mark)
        return;
    m_mark = pixel;
    update();
}

void ExploreView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_surface)
        return;
    m_surface->paint(painter, QRectF(m_area), QRectF(QPointF(0, 0), QSizeF(m_surface->pixelSize())));
    if (m_mark) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The mark counts from the picture's corner: (10, 20) in an area starting at (0, 40) is
        // drawn around (10, 60).
        painter.drawEllipse(*m_mark + QPointF(m_area.topLeft()), 4.0, 4.0);
    }
}

void ExploreView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void ExploreView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom && event->buttons().testFlag(Qt::LeftButton)) {
        const QPointF moved = event->position() - *m_dragFrom;
        // The anchor follows the cursor, so each request carries only the latest step: from 0,
        // moves to 3 and 5 pan by 3 and then 2.
        m_dragFrom = event->position();
        if (!moved.isNull())
            emit panRequested(moved);
    }
    const QPointF at = inPicture(event->position());
    emit hovered(QRectF(QPointF(0, 0), QSizeF(m_area.size())).contains(at) ? std::optional(at) : std::nullopt);
}

void ExploreView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragFrom.reset();
        unsetCursor();
    }
    QWidget::mouseReleaseEvent(event);
}

void ExploreView::wheelEvent(QWheelEvent *event)
{
    // An ignored event passes on to the parent widget.
    if (!event->modifiers().testFlag(Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // The exponent makes partial notches add up: 120 gives 1.25, -120 gives 0.8, and two steps of
    // 60 together give 1.25.
    emit zoomRequested(std::pow(notchFactor, event->angleDelta().y() / 120.0), inPicture(event->position()));
}

void ExploreView::leaveEvent(QEvent *event)
{
    // No moves arrive once the cursor is outside, so the readout would otherwise keep the last
    // point.
    emit hovered(std::nullopt);
    QWidget::leaveEvent(event);
}
