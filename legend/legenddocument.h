// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/mathformula.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

/// One stretch of a paragraph in one form.
struct Run
{
    enum class Kind {
        Plain,
        Bold,
        /// Greek letters within the text.
        Greek,
        /// A subscript in the text font, as the R of P_R.
        Subscript,
        /// An inline formula, LegendDocument::formulas[formula].
        Formula,
    };

    Kind kind = Kind::Plain;
    QString text;
    int formula = -1;
};

struct Paragraph
{
    enum class Style {
        Body,
        /// Centred, in capitals, with space after it.
        Title,
    };

    Style style = Style::Body;
    std::vector<Run> runs;
    /// The first line begins this far right of the others, in twips.
    double firstLineIndent = 0.0;
};

/// An inline formula: the picture box it takes in the line, and how far that box reaches
/// below the text's baseline, both in twips. The formula's own baseline is the text's.
struct Formula
{
    QString name;
    Math::Node content;
    QSizeF box;
    double lowered = 0.0;
};

/// Where the floating figure sits: from the left edge of the text column and from the top of
/// its anchor paragraph, in twips; text wraps on its right, this far from it.
struct FigurePlacement
{
    int paragraph = 0;
    QPointF offset;
    QSizeF size;
    double wrapDistance = 0.0;
};

/// The legend: a one-page document of paragraphs with inline formulas and one floating figure.
struct LegendDocument
{
    /// The text column's width and the page's height, in twips.
    double columnWidth = 0.0;
    double pageHeight = 0.0;
    std::vector<Paragraph> paragraphs;
    std::vector<Formula> formulas;
    FigurePlacement figure;

    /// A paragraph's text as a reader takes it: formulas in their linear form, subscripts as
    /// "P_R", the title as it is shown, in capitals.
    [[nodiscard]] QString paragraphText(int paragraph) const;
    /// The whole legend, one paragraph a line.
    [[nodiscard]] QString plainText() const;
};

/// The legend of the compound curve, in the program's language (Italian as written): the
/// theory, eight formulas and the figure.
[[nodiscard]] const LegendDocument &legendDocument();
