// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motionview.h"

#include "animation/motion.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// On the plot window's background, so that the plot's colours look as they do there.
MotionView::MotionView(const Motion &motion, QWidget *parent)
    : QWidget(parent), m_motion(motion), m_picture(fromQRgb(palette().color(QPalette::Window).rgb()), font())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 160);
}

void MotionView::restart()
{
    m_picture.redraw(m_motion);
    update();
}

void MotionView::refresh()
{
    update(m_picture.catchUp(m_motion));
}

void MotionView::paintEvent(QPaintEvent *event)
{
    // A window moved to a screen of another ratio keeps its size, and learns of it here.
    if (m_picture.devicePixelRatio() != devicePixelRatioF())
        m_picture.resize(size(), devicePixelRatioF(), m_motion);
    QStylePainter painter(this);
    m_picture.paint(painter, event->region(), m_motion);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void MotionView::resizeEvent(QResizeEvent *event)
{
    m_picture.resize(size(), devicePixelRatioF(), m_motion);
    QWidget::resizeEvent(event);
}

void MotionView::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void MotionView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}
