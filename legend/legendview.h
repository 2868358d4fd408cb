// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/legendpainter.h"

#include <QWidget>

/// The document area of the legend window: the legend page painted at its natural size from
/// the area's top-left corner and cut at its edges, on a white page.
///
/// It takes the keyboard focus in its turn, shown by a ring around it that leaves the page as
/// it is, and gives a screen reader the whole legend as its description. The document cannot be opened or changed.
class LegendView : public QWidget
{
    Q_OBJECT

public:
    explicit LegendView(QWidget *parent = nullptr);

    [[nodiscard]] const LegendPainter &legend() const { return m_legend; }

    /// The page is painted at `factor` times its natural size, with the window's layout.
    void setScale(qreal factor);
    /// The pixels per inch the page is painted at: the screen's, times the scale.
    [[nodiscard]] qreal dpi() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LegendPainter m_legend;
    qreal m_scale = 1.0;
};
