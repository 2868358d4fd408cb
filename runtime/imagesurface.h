#pragma once

#include "surface.h"

#include <QImage>
#include <QRect>
#include <functional>

/// A Surface that draws straight into the pixels of an image.
///
/// The image can be larger than the drawing area: when the area shrinks, what was drawn
/// beyond it is kept, so that it shows again if the area grows back, as a picture on paper
/// would. Every drawing call adds the pixels it touched to a changed rectangle, which the
/// owner takes with takeChanged() to repaint only that part.
class ImageSurface : public Surface
{
public:
    explicit ImageSurface(QSize pixels = {}, qreal devicePixelRatio = 1.0);

    [[nodiscard]] QSize pixelSize() const override { return m_area; }

    /// Resizes the drawing area; the image grows to hold it, keeping what it holds, and new
    /// pixels take the background colour.
    void resize(QSize pixels, qreal devicePixelRatio = 1.0);

    void PSet(float x, float y, VbColor colour) override;
    using Surface::PSet;
    void Line(float x1, float y1, float x2, float y2) override;
    void Cls() override;

    /// Erases `pixels` (device pixels of the area) to the background colour.
    void erase(const QRect &pixels);

    /// The picture, device pixels, with the image's device pixel ratio set.
    [[nodiscard]] const QImage &image() const { return m_image; }

    /// The device-pixel rectangle changed since the last call, and starts a new one.
    [[nodiscard]] QRect takeChanged();

    /// Called when the first pixel changes after takeChanged(), so the owner can schedule one
    /// repaint for a whole run of drawing calls.
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

private:
    void dot(int px, int py, QRgb rgb);
    void markChanged(const QRect &r);

    QImage m_image;
    QSize m_area;
    QRect m_changed;
    std::function<void()> m_changeListener;
};
