// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/legenddocument.h"

#include <QPointF>
#include <QRectF>

#include <vector>

/// The legend set on its page: every line with its baseline, every piece of text and every
/// formula at its place, and the figure. In twips from the top-left corner of the page's text
/// column, y growing downward.
struct PageLayout
{
    struct Line
    {
        int paragraph = 0;
        double top = 0.0;
        double baseline = 0.0;
        double bottom = 0.0;
        /// Where the line may begin, past the figure when it runs beside it.
        double left = 0.0;
        /// Where the line's last word or formula ends.
        double right = 0.0;
        /// Whether anything is set in the line: an empty paragraph's line holds nothing.
        bool empty = true;
    };

    struct Text
    {
        /// The left end of the piece's baseline.
        QPointF origin;
        QString text;
        Run::Kind kind = Run::Kind::Plain;
    };

    struct PlacedFormula
    {
        int formula = 0;
        /// The formula's picture box; the formula's baseline lies on its line's baseline.
        QRectF box;
        double baseline = 0.0;
    };

    QSizeF page;
    QRectF figure;
    std::vector<Line> lines;
    std::vector<Text> texts;
    std::vector<PlacedFormula> formulas;

    /// The baseline of a paragraph's first line.
    [[nodiscard]] double firstBaseline(int paragraph) const;
    [[nodiscard]] int lineCount(int paragraph) const;
};

/// Sets the document on its page as a word processor does: each line as high as the text
/// font's ascent and descent, or more where a formula box or a subscript reaches further; a
/// paragraph's lines broken at blanks to the column; lines that run beside the figure begin
/// to its right.
[[nodiscard]] PageLayout layOutPage(const LegendDocument &document);

/// The drop of a subscript of the text below the baseline, in twips.
inline constexpr double textSubscriptDrop = 30.0;
/// The space after the title, in twips.
inline constexpr double titleSpaceAfter = 360.0;
