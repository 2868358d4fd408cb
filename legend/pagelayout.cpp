// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/pagelayout.h"

#include "legend/legendfonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// In twips, twenty to the point. Line heights are rounded up to a multiple of this.
constexpr double halfPoint = 10.0;

// A piece of a paragraph that is set whole: a word, a run of blanks (where a line may break),
// or a formula.
struct Piece
{
    Run::Kind kind = Run::Kind::Plain;
    QString text;
    // An index into the document's formulas, or -1 for a piece of text.
    int formula = -1;
    bool blank = false;
    double width = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
};

// Holds the metrics of the text fonts for the whole run, and derives from the plain font the
// height that a line of text has at least.
class Measures
{
public:
    Measures()
        : m_plain(LegendFonts::text()), m_bold(LegendFonts::text(true)), m_greek(LegendFonts::textGreek()),
          m_subscript(LegendFonts::text(false, LegendFonts::formulaSubscriptSize))
    {
    }

    [[nodiscard]] const QFontMetricsF &of(Run::Kind kind) const
    {
        switch (kind) {
        case Run::Kind::Bold:
            return m_bold;
        case Run::Kind::Greek:
            return m_greek;
        case Run::Kind::Subscript:
            return m_subscript;
        case Run::Kind::Plain:
        // Formulas are measured by their boxes in piecesOf(), so the plain font here is just a
        // fallback.
        case Run::Kind::Formula:
            break;
        }
        return m_plain;
    }

    // Scaled by the same factor as the descent, so the two add up to whole half points. A line
    // that a formula or subscript makes higher is not rounded again.
    [[nodiscard]] double textAscent() const { return m_plain.ascent() * m_lineStretch; }
    [[nodiscard]] double textDescent() const { return m_plain.descent() * m_lineStretch; }

    [[nodiscard]] Piece text(Run::Kind kind, const QString &text, bool blank) const
    {
        Piece piece { kind, text, -1, blank, of(kind).horizontalAdvance(text), textAscent(), textDescent() };
        // A subscript drops below the line and may make it deeper. Greek letters keep the
        // text font's height: the line is as high as its own font makes it.
        if (kind == Run::Kind::Subscript) {
            // The drop takes away from the reach above the baseline and adds to the reach below
            // it.
            piece.ascent = std::max(textAscent(), m_subscript.ascent() - textSubscriptDrop);
            piece.descent = std::max(textDescent(), m_subscript.descent() + textSubscriptDrop);
        }
        return piece;
    }

private:
    // Must stay declared before m_lineStretch, whose initialiser reads it.
    QFontMetricsF m_plain;
    QFontMetricsF m_bold;
    QFontMetricsF m_greek;
    QFontMetricsF m_subscript;
    // Lines of text are spaced at whole half points, the font's height rounded up (11.33 pt
    // of Courier New 10 pt make 11.5 pt), as the printed legend shows; ascent and descent keep
    // their proportion.
    double m_lineStretch = std::ceil((m_plain.ascent() + m_plain.descent()) / halfPoint) * halfPoint
        / (m_plain.ascent() + m_plain.descent());
};

// Cuts each run into alternating words and blanks. A word that goes on in another run, or touches
// a formula, becomes several pieces with no blank between them, which setParagraph() keeps on one
// line.
std::vector<Piece> piecesOf(const Paragraph &paragraph, const LegendDocument &document, const Measures &measures)
{
    std::vector<Piece> pieces;
    for (const Run &run : paragraph.runs) {
        if (run.kind == Run::Kind::Formula) {
            // `lowered` is how far the box reaches below the baseline: a box 300 high and lowered
            // by 100 has an ascent of 200 and a descent of 100.
            const Formula &f = document.formulas.at(std::size_t(run.formula));
            pieces.push_back(
                { run.kind, {}, run.formula, false, f.box.width(), f.box.height() - f.lowered, f.lowered });
            continue;
        }
        // Capitals are made before measuring, so that the widths belong to the text that is
        // placed.
        const QString text = paragraph.style == Paragraph::Style::Title ? run.text.toUpper() : run.text;
        qsizetype start = 0;
        while (start < text.size()) {
            // A plain space alone counts as blank; a tab or a no-break space stays within its
            // word.
            const bool blank = text.at(start) == u' ';
            qsizetype end = start;
            while (end < text.size() && (text.at(end) == u' ') == blank)
                ++end;
            pieces.push_back(measures.text(run.kind, text.mid(start, end - start), blank));
            start = end;
        }
    }
    return pieces;
}

// Goes down the column once: setParagraph() chooses where lines break, setLine() places their
// pieces and moves m_top to the next line. The results pile up in m_layout, so an object serves
// for a single run, and it keeps a reference to the document, which must outlive it.
class PageSetter
{
public:
    explicit PageSetter(const LegendDocument &document) : m_document(document)
    {
        m_layout.page = QSizeF(document.columnWidth, document.pageHeight);
    }

    PageLayout run()
    {
        // Paragraphs go in document order, because each starts where the last one ended and the
        // figure is known from its own paragraph on.
        for (int i = 0; i < int(m_document.paragraphs.size()); ++i)
            setParagraph(i);
        return m_layout;
    }

private:
    void setParagraph(int index);
    void setLine(int paragraph, const std::vector<Piece> &pieces, std::size_t from, std::size_t to, double indent,
                 double left, bool centred);
    [[nodiscard]] double lineLeft(double top) const;

    const LegendDocument &m_document;
    const Measures m_measures;
    PageLayout m_layout;
    double m_top = 0.0;
};

// A line runs beside the figure when a line of text there would reach into its height.
double PageSetter::lineLeft(double top) const
{
    const QRectF &figure = m_layout.figure;
    // The plain text height stands in for the line's real one, which is not known until the line
    // is broken, and breaking needs the left edge first. A line that just touches the figure's top
    // or bottom keeps the full width.
    const double height = m_measures.textAscent() + m_measures.textDescent();
    if (figure.isEmpty() || top >= figure.bottom() || top + height <= figure.top())
        return 0.0;
    return figure.right() + m_document.figure.wrapDistance;
}

void PageSetter::setParagraph(int index)
{
    const Paragraph &paragraph = m_document.paragraphs.at(std::size_t(index));
    // The figure is placed before the paragraph's first line, while m_top is still the paragraph's
    // top, so these lines can already run beside it. Lines set earlier are not moved.
    if (index == m_document.figure.paragraph)
        m_layout.figure = QRectF(QPointF(m_document.figure.offset.x(), m_top + m_document.figure.offset.y()),
                                 m_document.figure.size);

    const bool centred = paragraph.style == Paragraph::Style::Title;
    const std::vector<Piece> pieces = piecesOf(paragraph, m_document, m_measures);
    // An empty paragraph still takes the height of one line.
    if (pieces.empty())
        setLine(index, pieces, 0, 0, 0.0, lineLeft(m_top), centred);

    // Blanks at the start of the paragraph are kept; after a break, the blanks where the line
    // broke are dropped.
    std::size_t from = 0;
    bool firstLine = true;
    while (from < pieces.size()) {
        const double indent = firstLine ? paragraph.firstLineIndent : 0.0;
        // Asked again for each line, since m_top has moved and the figure may have begun or ended.
        const double left = lineLeft(m_top);
        const double room = m_document.columnWidth - left - indent;
        std::size_t to = from;
        double width = 0.0;
        while (to < pieces.size()) {
            // The next word with the blanks before it must fit; blanks at the end may hang.
            std::size_t wordEnd = to;
            double wordWidth = 0.0;
            while (wordEnd < pieces.size() && pieces[wordEnd].blank)
                wordWidth += pieces[wordEnd++].width;
            const double blanksWidth = wordWidth;
            while (wordEnd < pieces.size() && !pieces[wordEnd].blank)
                wordWidth += pieces[wordEnd++].width;
            // False when just blanks are left at the paragraph's end; they join the line whatever
            // their width.
            const bool hasWord = wordWidth > blanksWidth;
            // The first word is taken even if it is wider than the room, or the loop would never
            // get on. Otherwise, in a room of 100, a word of 60 followed by a blank of 10 and a
            // word of 40 breaks, as 60 + 50 is too much.
            if (to > from && hasWord && width + wordWidth > room)
                break;
            width += wordWidth;
            to = wordEnd;
        }
        setLine(index, pieces, from, to, indent, left, centred);
        firstLine = false;
        // `to` stands at the blanks before the word that did not fit, so the next line starts past
        // them.
        from = to;
        while (from < pieces.size() && pieces[from].blank)
            ++from;
    }
    if (centred)
        m_top += titleSpaceAfter;
}

// Works in two passes: the first finds the line's height and the width of its ink, which fix the
// baseline and the starting x; the second places the pieces from there.
void PageSetter::setLine(int paragraph, const std::vector<Piece> &pieces, std::size_t from, std::size_t to,
                         double indent, double left, bool centred)
{
    double ascent = m_measures.textAscent();
    double descent = m_measures.textDescent();
    double width = 0.0;
    // One past the last piece that is not blank. Trailing blanks are thus left out of the centring
    // and of the line's right end.
    std::size_t inkEnd = from;
    for (std::size_t i = from; i < to; ++i) {
        ascent = std::max(ascent, pieces[i].ascent);
        descent = std::max(descent, pieces[i].descent);
        width += pieces[i].width;
        if (!pieces[i].blank)
            inkEnd = i + 1;
    }
    double inkWidth = 0.0;
    for (std::size_t i = from; i < inkEnd; ++i)
        inkWidth += pieces[i].width;

    PageLayout::Line line;
    line.paragraph = paragraph;
    line.top = m_top;
    line.baseline = m_top + ascent;
    line.bottom = line.baseline + descent;
    line.left = left;
    const double room = m_document.columnWidth - left - indent;
    // A centred line wider than its room starts at the left instead of sticking out there. In a
    // room of 1000, ink of 400 is moved in by 300.
    double x = left + indent + (centred ? std::max(0.0, (room - inkWidth) / 2.0) : 0.0);
    line.right = x + inkWidth;
    line.empty = inkEnd == from;
    m_layout.lines.push_back(line);

    for (std::size_t i = from; i < inkEnd; ++i) {
        const Piece &piece = pieces[i];
        if (piece.kind == Run::Kind::Formula) {
            const Formula &f = m_document.formulas.at(std::size_t(piece.formula));
            // The box's bottom lies `lowered` below the baseline: with a baseline at 1000, a
            // height of 300 and a lowering of 100, it spans 800 to 1100.
            m_layout.formulas.push_back(
                { piece.formula, QRectF(x, line.baseline + f.lowered - f.box.height(), f.box.width(), f.box.height()),
                  line.baseline });
        } else if (!piece.blank) {
            const double drop = piece.kind == Run::Kind::Subscript ? textSubscriptDrop : 0.0;
            m_layout.texts.push_back({ QPointF(x, line.baseline + drop), piece.text, piece.kind });
        }
        // Blanks are not stored as texts, but their width still moves the next piece along.
        x += piece.width;
    }
    m_top = line.bottom;
}

} // namespace

// Lines are stored from the top down, so the first match is the paragraph's first line. A
// paragraph that is not on the page gives 0.
double PageLayout::firstBaseline(int paragraph) const
{
    const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                   [paragraph](const Line &l) { return l.paragraph == paragraph; });
    return line == lines.cend() ? 0.0 : line->baseline;
}

// At least 1 for a paragraph of the document, even an empty one, and 0 for an index outside it.
int PageLayout::lineCount(int paragraph) const
{
    return int(std::count_if(lines.cbegin(), lines.cend(),
                             [paragraph](const Line &l) { return l.paragraph == paragraph; }));
}

PageLayout layOutPage(const LegendDocument &document)
{
    return PageSetter(document).run();
}
