// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/frame.h"

#include <QPainter>

// Paints a group box by hand in three layers: the border, a background patch that breaks its top
// edge, and the caption on that patch.
Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) { }

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(palette().color(QPalette::Mid));
    // With a font height of 16 the top edge lies at y = 8; the -1s keep the right and bottom lines
    // inside the widget.
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
    const QRect caption(4, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
