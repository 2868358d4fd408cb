// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legendview.h"

#include "twips.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LegendView::LegendView(QWidget *parent)
    : QWidget(parent), m_legend(legendDocument())
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Legenda"));
    setAccessibleDescription(legendDocument().plainText());
}

void LegendView::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal dpi = Twips::screenDpi();
    const QSizeF area(width() * Twips::perInch / dpi, height() * Twips::perInch / dpi);
    m_legend.paint(painter, dpi, area);
    if (m_showFocus && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = Qt::white;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void LegendView::focusInEvent(QFocusEvent *event)
{
    m_showFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void LegendView::focusOutEvent(QFocusEvent *event)
{
    m_showFocus = false;
    update();
    QWidget::focusOutEvent(event);
}
