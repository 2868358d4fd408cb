// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/imagesurface.h"

#include <QWidget>

#include <functional>

class QPainter;

/// The drawing area of a window: a widget that shows an ImageSurface.
///
/// With autoRedraw on, the picture is persistent: it repaints the window whenever needed and
/// lasts until Cls. With it off, drawing reaches the screen only: whatever another window
/// covers is lost, which forgetCovered() models by erasing that part.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    [[nodiscard]] ImageSurface &surface() { return m_surface; }
    [[nodiscard]] const ImageSurface &surface() const { return m_surface; }

    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    /// A cleared picture of the size, the pixel ratio and the background of the one shown, to
    /// be drawn away from the window's thread and shown whole with showPicture(). Throws
    /// std::bad_alloc when it cannot be had.
    [[nodiscard]] ImageSurface blankPicture() const;
    /// Shows `picture` in place of the picture shown, which is dropped.
    void showPicture(ImageSurface &&picture);

    /// Another window now lies over `area` (this widget's coordinates).
    void forgetCovered(const QRect &area);

    /// What is painted over the picture at every repaint, in logical pixels, without ever
    /// touching the picture itself; none by default.
    void setOverlay(std::function<void(QPainter &)> overlay);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void listenForChanges();
    void repaintChanged();

    ImageSurface m_surface;
    bool m_autoRedraw = false;
    std::function<void(QPainter &)> m_overlay;
};
