// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/mathformula.h"

#include <QFont>

/// The legend's fonts, sized in twips: the legend is laid out in twips and painted through a
/// scaled painter, so every size here is a pixel size of 1/1440 inch and no metric depends on
/// the screen.
namespace LegendFonts {

/// 10 pt: every run of the text.
inline constexpr int textSize = 200;
/// 12 pt and 7 pt: the equation editor's standard full and subscript sizes.
inline constexpr int formulaSize = 240;
inline constexpr int formulaSubscriptSize = 140;

/// The text font, Courier New's stand-in, regular or bold, at `size` twips.
[[nodiscard]] QFont text(bool bold = false, int size = textSize);

/// The font of Greek letters in the running text, whose own font is Symbol: Times New Roman's
/// stand-in carries the Greek glyphs.
[[nodiscard]] QFont textGreek();

/// The font of a formula atom of `face` at `size` twips.
[[nodiscard]] QFont formula(Math::Face face, int size);

} // namespace LegendFonts
