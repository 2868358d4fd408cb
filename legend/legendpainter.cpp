// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendpainter.h"

#include "legend/legendfigure.h"
#include "legend/legendfonts.h"
#include "runtime/twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

LegendPainter::LegendPainter(const LegendDocument &document) : m_layout(layOutPage(document))
{
    for (const Formula &f : document.formulas)
        m_formulas.push_back(layOutFormula(f.content));
}

void LegendPainter::paint(QPainter &painter, qreal dpi, QSizeF clip) const
{
    painter.save();
    const qreal scale = dpi / Twips::perInch;
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0.0, 0.0), clip), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    const QFont plain = LegendFonts::text();
    const QFont bold = LegendFonts::text(true);
    const QFont greek = LegendFonts::textGreek();
    const QFont subscript = LegendFonts::text(false, LegendFonts::formulaSubscriptSize);
    for (const PageLayout::Text &text : m_layout.texts) {
        switch (text.kind) {
        case Run::Kind::Bold:
            painter.setFont(bold);
            break;
        case Run::Kind::Greek:
            painter.setFont(greek);
            break;
        case Run::Kind::Subscript:
            painter.setFont(subscript);
            break;
        case Run::Kind::Plain:
        case Run::Kind::Formula:
            painter.setFont(plain);
            break;
        }
        painter.drawText(text.origin, text.text);
    }

    // A formula is set centred in its picture box, on the text's baseline.
    for (const PageLayout::PlacedFormula &placed : m_layout.formulas) {
        const MathLayout &f = formula(placed.formula);
        paintFormula(painter, f, QPointF(placed.box.left() + (placed.box.width() - f.width) / 2.0, placed.baseline));
    }

    paintFigure(painter);
    painter.restore();
}

namespace {

// Whether the device is made of pixels, as the screen and images are, rather than keeping what
// is drawn as lines and text, as files of vectors and printers do.
bool keepsPixels(const QPaintDevice &device)
{
    switch (device.devType()) {
    case QInternal::Widget:
    case QInternal::Pixmap:
    case QInternal::Image:
    case QInternal::OpenGL:
    case QInternal::FramebufferObject:
    case QInternal::CustomRaster:
        return true;
    default:
        return false;
    }
}

} // namespace

// On pixels the figure is drawn at the device's own, so that its one-pixel lines and its dashes
// stay whole and sharp at any size; elsewhere it is drawn as the lines it is made of.
void LegendPainter::paintFigure(QPainter &painter) const
{
    if (!keepsPixels(*painter.device())) {
        painter.save();
        painter.translate(m_layout.figure.topLeft());
        LegendFigure::draw(painter, m_layout.figure.size(), LegendFigure::vectorLineWidth);
        painter.restore();
        return;
    }
    const QRectF place = painter.worldTransform().mapRect(m_layout.figure);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize pixels(int(std::lround(place.width() * ratio)), int(std::lround(place.height() * ratio)));
    if (m_figure.size() != pixels) {
        m_figure = LegendFigure::image(pixels);
        // Only the ink is painted: white stays the page's own background.
        m_figure.setColorTable({ qRgba(255, 255, 255, 0), qRgb(0, 0, 0) });
        m_figure.setDevicePixelRatio(ratio);
    }
    const QPoint topLeft(int(std::lround(place.left())), int(std::lround(place.top())));
    painter.save();
    painter.resetTransform();
    painter.drawImage(topLeft, m_figure);
    painter.restore();
}

void LegendPainter::paintFormula(QPainter &painter, const MathLayout &formula, QPointF origin)
{
    painter.save();
    painter.translate(origin);
    for (const MathLayout::Glyphs &glyphs : formula.glyphs) {
        painter.setFont(LegendFonts::formula(glyphs.face, glyphs.size));
        painter.drawText(glyphs.origin, glyphs.text);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF &rule : formula.rules)
        painter.drawRect(rule);

    // A brace: its centre line, from the top right along the spine to the point at the left
    // and back down to the bottom right, stroked with round ends.
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &box : formula.braces) {
        const qreal pen = box.width() * 0.16;
        const QRectF r = box.adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
        const qreal w = r.width();
        const qreal spine = r.left() + w * 0.5;
        const qreal middle = r.center().y();
        const qreal bend = std::min(w * 0.6, r.height() / 4.0);
        QPainterPath path;
        path.moveTo(r.right(), r.top());
        path.quadTo(spine, r.top(), spine, r.top() + bend);
        path.lineTo(spine, middle - bend);
        path.quadTo(spine, middle, r.left(), middle);
        path.quadTo(spine, middle, spine, middle + bend);
        path.lineTo(spine, r.bottom() - bend);
        path.quadTo(spine, r.bottom(), r.right(), r.bottom());
        painter.strokePath(path, QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.restore();
}
