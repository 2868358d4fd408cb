// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/mathformula.h"

#include <QPointF>
#include <QRectF>

#include <vector>

/// A formula set in type. Everything is in twips, from the left end of the formula's baseline,
/// with y growing downward; ascent and descent are the extent of the ink above and below the
/// baseline.
struct MathLayout
{
    struct Glyphs
    {
        /// The left end of the atom's baseline.
        QPointF origin;
        QString text;
        Math::Face face = Math::Face::Upright;
        /// The atom's size in twips: the full size or the subscript size.
        int size = 0;
    };

    double width = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
    std::vector<Glyphs> glyphs;
    /// Fraction bars and overbars, each a filled rectangle.
    std::vector<QRectF> rules;
    /// Left braces, each drawn to fill its rectangle.
    std::vector<QRectF> braces;

    /// Everything the layout draws, ink of the glyphs included.
    [[nodiscard]] QRectF inkBounds() const;
};

/// Sets `formula` at the formula size, with its subscripts at the subscript size
/// (LegendFonts). A fraction's bar and a system's brace sit on the math axis, a quarter of an
/// em above the baseline, as the equation editor sets them.
[[nodiscard]] MathLayout layOutFormula(const Math::Node &formula);
