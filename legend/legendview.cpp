// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendview.h"

#include "runtime/twips.h"

#include <QPainter>

// Holds one painter for the legend and, at each paint event, whitens the widget and draws the page
// at the screen's resolution times the scale.
LegendView::LegendView(QWidget *parent) : QWidget(parent), m_legend(legendDocument())
{
    setFocusPolicy(Qt::TabFocus);
    // Qt then skips clearing the background, so paintEvent must fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Legenda"));
    setAccessibleDescription(legendDocument().plainText());
}

void LegendView::setScale(qreal factor)
{
    m_scale = factor;
    update();
}

qreal LegendView::dpi() const
{
    return m_scale == 1.0 ? Twips::screenDpi() : Twips::screenDpi() * m_scale;
}

void LegendView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal dpi = this->dpi();
    // Pixels to twips for the clip: at 96 dpi, 960 pixels give 14400.
    const QSizeF area(width() * Twips::perInch / dpi, height() * Twips::perInch / dpi);
    m_legend.paint(painter, dpi, area);
}
