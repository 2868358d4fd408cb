// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/drawingsurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <new>
#include <utility>

DrawingSurface::DrawingSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.setBackColor(fromQRgb(palette().color(QPalette::Window).rgb()));
    m_surface.resize(size() * devicePixelRatioF(), devicePixelRatioF());
    m_surface.Cls();
    (void)m_surface.takeChanged();
    listenForChanges();
}

void DrawingSurface::listenForChanges()
{
    // One repaint for a whole run of drawing calls, once the handler that draws has returned.
    m_surface.setChangeListener([this] { QTimer::singleShot(0, this, &DrawingSurface::repaintChanged); });
}

ImageSurface DrawingSurface::blankPicture() const
{
    ImageSurface picture(size() * devicePixelRatioF(), devicePixelRatioF());
    picture.setBackColor(m_surface.backColor());
    picture.Cls();
    return picture;
}

void DrawingSurface::showPicture(ImageSurface &&picture)
{
    m_surface = std::move(picture);
    listenForChanges();
    // The area may have changed while the picture was drawn: it grows as resizeEvent() has it.
    try {
        m_surface.resize(size() * devicePixelRatioF(), devicePixelRatioF());
    } catch (const std::bad_alloc &) {
    }
    (void)m_surface.takeChanged();
    update();
}

void DrawingSurface::forgetCovered(const QRect &area)
{
    if (m_autoRedraw)
        return;
    const qreal ratio = devicePixelRatioF();
    const QRect device(QPoint(int(std::floor(area.left() * ratio)), int(std::floor(area.top() * ratio))),
                       QPoint(int(std::ceil((area.right() + 1) * ratio)) - 1,
                              int(std::ceil((area.bottom() + 1) * ratio)) - 1));
    m_surface.erase(device);
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const qreal ratio = devicePixelRatioF();
    const QRectF source(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio);
    m_surface.paint(painter, QRectF(dirty), source);
    if (m_overlay) {
        painter.setClipRect(dirty);
        m_overlay(painter);
    }
}

void DrawingSurface::setOverlay(std::function<void(QPainter &)> overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void DrawingSurface::resizeEvent(QResizeEvent *event)
{
    // A window grown past what an image can hold, beyond maximumImageSide a side or the memory
    // at hand, keeps drawing on the area it had: its picture stays whole where the window's
    // new part shows only the background, and a file made of it is refused with the reason.
    try {
        m_surface.resize(size() * devicePixelRatioF(), devicePixelRatioF());
    } catch (const std::bad_alloc &) {
    }
    QWidget::resizeEvent(event);
}

void DrawingSurface::repaintChanged()
{
    if (m_surface.takeChanged())
        update();
}
