// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/mathlayout.h"

#include "legend/legendfonts.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// Proportions of an em of the formula's full size, near the equation editor's own.
constexpr double axisHeight = 0.25;
constexpr double ruleThickness = 0.05;
// A fraction of the full-size em, like its neighbours. It is multiplied by m_em and not by the
// size in hand, and being positive it moves the index down.
constexpr double subscriptDrop = 0.22;
constexpr double fractionGap = 0.09;
constexpr double fractionOverhang = 0.06;
constexpr double overbarGap = 0.07;
constexpr double rowPitch = 1.45;
constexpr double rowGap = 0.2;
constexpr double braceWidth = 0.32;
constexpr double braceGap = 0.12;
constexpr double braceMargin = 0.04;

// Copies the part's glyphs, rules and braces into `into`, moved by `offset`. The width, ascent and
// descent of `into` stay as they were, so the caller has to bring them up to date itself.
void append(MathLayout &into, const MathLayout &part, QPointF offset)
{
    for (MathLayout::Glyphs glyphs : part.glyphs) {
        glyphs.origin += offset;
        into.glyphs.push_back(glyphs);
    }
    for (const QRectF &rule : part.rules)
        into.rules.push_back(rule.translated(offset));
    for (const QRectF &brace : part.braces)
        into.braces.push_back(brace.translated(offset));
}

// The font's rectangle is measured from the start of the baseline, with ink above it at negative
// y. Moving it by the origin puts it in the coordinates of the whole layout.
QRectF glyphInk(const MathLayout::Glyphs &glyphs)
{
    const QFontMetricsF metrics(LegendFonts::formula(glyphs.face, glyphs.size));
    return metrics.tightBoundingRect(glyphs.text).translated(glyphs.origin);
}

// Sets a formula recursively: set() picks the builder for a node's kind, and the builder calls
// set() for the children and shifts the results into place with append(). Each layout returned has
// its own baseline's left end at (0, 0), so a parent needs no knowledge of what lies inside a
// child.
class Typesetter
{
public:
    MathLayout set(const Math::Node &node, int size) const;

private:
    MathLayout atom(const Math::Node &node, int size) const;
    MathLayout row(const Math::Node &node, int size) const;
    MathLayout subscript(const Math::Node &node, int size) const;
    MathLayout fraction(const Math::Node &node, int size) const;
    MathLayout overbar(const Math::Node &node, int size) const;
    MathLayout system(const Math::Node &node, int size) const;

    // Stays at the full size even while a subscript is being set, so a fraction in an index has a
    // bar and gaps as thick as one in the main line.
    const double m_em = LegendFonts::formulaSize;
};

MathLayout Typesetter::set(const Math::Node &node, int size) const
{
    switch (node.kind) {
    case Math::Node::Kind::Text:
        return atom(node, size);
    case Math::Node::Kind::Row:
        return row(node, size);
    case Math::Node::Kind::Subscript:
        return subscript(node, size);
    case Math::Node::Kind::Fraction:
        return fraction(node, size);
    case Math::Node::Kind::Overbar:
        return overbar(node, size);
    case Math::Node::Kind::System:
        return system(node, size);
    case Math::Node::Kind::Gap: {
        MathLayout gap;
        // A gap follows the size it is set at, unlike the proportions above, and has no height.
        gap.width = node.gapEm * size;
        return gap;
    }
    }
    return {};
}

// The width is the font's advance, which keeps the spacing to the next atom, while ascent and
// descent come from the actual ink.
MathLayout Typesetter::atom(const Math::Node &node, int size) const
{
    MathLayout layout;
    layout.glyphs.push_back({ QPointF(0.0, 0.0), node.text, node.face, size });
    const QFontMetricsF metrics(LegendFonts::formula(node.face, size));
    layout.width = metrics.horizontalAdvance(node.text);
    const QRectF ink = glyphInk(layout.glyphs.front());
    layout.ascent = std::max(0.0, -ink.top());
    // Ink that ends above the baseline, as a minus sign's does, has a negative bottom; it counts
    // as no descent.
    layout.descent = std::max(0.0, ink.bottom());
    return layout;
}

MathLayout Typesetter::row(const Math::Node &node, int size) const
{
    MathLayout layout;
    for (const Math::Node &child : node.children) {
        const MathLayout part = set(child, size);
        // The width so far is the pen position, so the part must be placed before its own width is
        // added.
        append(layout, part, QPointF(layout.width, 0.0));
        layout.width += part.width;
        layout.ascent = std::max(layout.ascent, part.ascent);
        layout.descent = std::max(layout.descent, part.descent);
    }
    return layout;
}

MathLayout Typesetter::subscript(const Math::Node &node, int size) const
{
    MathLayout layout = set(node.children.at(0), size);
    // The index gets the fixed subscript size whatever `size` is, so an index of an index does not
    // shrink again. A node with fewer than two children makes at() throw.
    const MathLayout index = set(node.children.at(1), LegendFonts::formulaSubscriptSize);
    const double drop = subscriptDrop * m_em;
    append(layout, index, QPointF(layout.width, drop));
    layout.width += index.width;
    // The index's extents are counted from its own lowered baseline. With a drop of 44, an index
    // of ascent 100 and descent 20 reaches 56 above the main baseline and 64 below it.
    layout.ascent = std::max(layout.ascent, index.ascent - drop);
    layout.descent = std::max(layout.descent, index.descent + drop);
    return layout;
}

MathLayout Typesetter::fraction(const Math::Node &node, int size) const
{
    const MathLayout numerator = set(node.children.at(0), size);
    const MathLayout denominator = set(node.children.at(1), size);
    const double axis = axisHeight * m_em;
    const double rule = ruleThickness * m_em;
    const double gap = fractionGap * m_em;
    const double overhang = fractionOverhang * m_em;

    MathLayout layout;
    layout.width = std::max(numerator.width, denominator.width) + 2.0 * overhang;
    // y grows downward, so the axis lies at a negative y and the bar straddles it. For an em of
    // 200 the axis is at -50 and the bar runs from -55 to -45.
    const double ruleTop = -axis - rule / 2.0;
    layout.rules.push_back(QRectF(0.0, ruleTop, layout.width, rule));

    // The parts are pushed away from the bar by their ink, so the gap stays the same for tall and
    // flat ones. With an em of 200, a numerator of descent 10 has its baseline at -55 - 18 - 10 =
    // -83, and a denominator of ascent 120 at -45 + 18 + 120 = 93.
    const double numeratorBaseline = ruleTop - gap - numerator.descent;
    const double denominatorBaseline = ruleTop + rule + gap + denominator.ascent;
    append(layout, numerator, QPointF((layout.width - numerator.width) / 2.0, numeratorBaseline));
    append(layout, denominator, QPointF((layout.width - denominator.width) / 2.0, denominatorBaseline));
    layout.ascent = numerator.ascent - numeratorBaseline;
    layout.descent = denominatorBaseline + denominator.descent;
    return layout;
}

MathLayout Typesetter::overbar(const Math::Node &node, int size) const
{
    MathLayout layout = set(node.children.at(0), size);
    const double rule = ruleThickness * m_em;
    // Stacked upward from the ink's top: for an em of 200 and an ascent of 120, the gap takes 14
    // and the bar 10, so the bar's top and the new ascent are at 144.
    const double top = -layout.ascent - overbarGap * m_em - rule;
    layout.rules.push_back(QRectF(0.0, top, layout.width, rule));
    layout.ascent = -top;
    return layout;
}

// The rows sit centred on the math axis, one under the other, at an even pitch that leaves
// room between the ink of neighbouring rows; the brace spans them all, centred on the axis too.
MathLayout Typesetter::system(const Math::Node &node, int size) const
{
    std::vector<MathLayout> rows;
    for (const Math::Node &child : node.children)
        rows.push_back(set(child, size));
    // Without rows there is nothing to brace, and rows.size() - 1 below would wrap around.
    if (rows.empty())
        return {};

    // The tightest pair of neighbours sets the pitch for all rows. With an em of 200 the least
    // pitch is 290, but a descent of 103 above an ascent of 203 needs 103 + 40 + 203 = 346.
    double pitch = rowPitch * m_em;
    for (std::size_t i = 1; i < rows.size(); ++i)
        pitch = std::max(pitch, rows[i - 1].descent + rowGap * m_em + rows[i].ascent);

    const double axis = -axisHeight * m_em;
    // The baselines are spread evenly about the axis: with the axis at -50 and a pitch of 290,
    // three rows stand at -340, -50 and 240.
    const double firstBaseline = axis - pitch * double(rows.size() - 1) / 2.0;
    const double rowsLeft = (braceWidth + braceGap) * m_em;

    MathLayout layout;
    double inkTop = 0.0;
    double inkBottom = 0.0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double baseline = firstBaseline + pitch * double(i);
        append(layout, rows[i], QPointF(rowsLeft, baseline));
        layout.width = std::max(layout.width, rowsLeft + rows[i].width);
        // The first row sets the extents outright, so that the initial zeros do not count as ink.
        inkTop = i == 0 ? baseline - rows[i].ascent : std::min(inkTop, baseline - rows[i].ascent);
        inkBottom = i == 0 ? baseline + rows[i].descent : std::max(inkBottom, baseline + rows[i].descent);
    }
    // The farther of the two reaches is used on both sides, which keeps the brace centred when the
    // ink is not. As `axis` is negative, a half of 300 about -50 gives an ascent of 350 and a
    // descent of 250.
    const double half = std::max(axis - inkTop, inkBottom - axis) + braceMargin * m_em;
    layout.braces.push_back(QRectF(0.0, axis - half, braceWidth * m_em, 2.0 * half));
    layout.ascent = half - axis;
    layout.descent = half + axis;
    return layout;
}

} // namespace

// Measures the glyphs anew at each call. The null rectangle it starts from adds nothing to a
// union, so the baseline's origin is not drawn in by itself.
QRectF MathLayout::inkBounds() const
{
    QRectF bounds;
    for (const Glyphs &g : glyphs)
        bounds |= glyphInk(g);
    for (const QRectF &rule : rules)
        bounds |= rule;
    for (const QRectF &brace : braces)
        bounds |= brace;
    return bounds;
}

MathLayout layOutFormula(const Math::Node &formula)
{
    return Typesetter().set(formula, LegendFonts::formulaSize);
}
