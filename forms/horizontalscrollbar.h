// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>

/// A horizontal scroll bar that behaves as the desktop's standard one: it takes the focus by
/// click and by Tab, reports a new position only once a dragged thumb is released, and its
/// keys move it the way they point: Left and Up one step towards the minimum, Right and Down
/// one step towards the maximum, Page Up and Page Down one page, Home and End to the ends. It
/// shows that it has the focus, which the style leaves unmarked on a scroll bar.
class HorizontalScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit HorizontalScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
