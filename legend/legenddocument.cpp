// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legenddocument.h"

#include "translations/translators.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>

namespace {

using Math::Face;
using Math::Node;

// The equation editor's spaces, in ems: thin after a function name, medium around "+",
// thick around "=".
constexpr double thinSpace = 0.11;
constexpr double mediumSpace = 0.17;
constexpr double thickSpace = 0.22;
// The small space that keeps a subscripted P_R apart from the angle it multiplies.
constexpr double hairSpace = 0.08;

constexpr char16_t alpha = u'\u03B1';
constexpr char16_t beta = u'\u03B2';
constexpr char16_t phi = u'\u03C6';

// The letters of a formula and the words "arc" and "sen" are italic in some formulas and
// upright in others; the function names, primes, parentheses and operators never change.
class FormulaWriter
{
public:
    // The face chosen here reaches only what goes through letter(). The static members do not
    // depend on it, so they give the same node for every writer.
    explicit FormulaWriter(Face letters) : m_letters(letters) { }

    [[nodiscard]] Node letter(const QString &name) const { return Math::text(name, m_letters); }
    // Only the name follows the writer's face. The prime is a separate upright node, so an italic
    // q' has an italic q and an upright mark.
    [[nodiscard]] Node primed(const QString &name) const
    {
        return Math::row({ letter(name), Math::text(QString(QChar(Math::prime)), Face::Upright) });
    }
    [[nodiscard]] static Node greek(char16_t name) { return Math::text(QString(QChar(name)), Face::Greek); }
    // Needs no writer, as neither the Greek letter nor the prime depends on the face of the
    // letters.
    [[nodiscard]] static Node greekPrimed(char16_t name)
    {
        return Math::row({ greek(name), Math::text(QString(QChar(Math::prime)), Face::Upright) });
    }
    [[nodiscard]] Node period() const
    {
        return Math::subscript(letter(QStringLiteral("P")), letter(QStringLiteral("R")));
    }
    /// P_R times an angle.
    [[nodiscard]] Node periodTimes(Node angle) const
    {
        // The hair space goes after the whole subscripted period, so the angle does not run into
        // the R. The node passed in is consumed.
        return Math::row({ period(), Math::gap(hairSpace), std::move(angle) });
    }
    [[nodiscard]] Node segment(const QString &ends) const { return Math::overbar(letter(ends)); }

    [[nodiscard]] static Node cos() { return function(Math::text(QStringLiteral("cos"), Face::Upright)); }
    [[nodiscard]] static Node tan() { return function(Math::text(QStringLiteral("tan"), Face::Upright)); }
    // The word is translated when the node is made, so the finished formula stays in the language
    // that was installed at that moment.
    [[nodiscard]] Node sen() const { return function(letter(QCoreApplication::translate("LegendDocument", "sen"))); }
    // "arc" follows the writer's face while "tan" stays upright. Each brings its own thin space,
    // so a formula adds none after arcTan().
    [[nodiscard]] Node arcTan() const { return Math::row({ function(letter(QStringLiteral("arc"))), tan() }); }
    /// "cos(" argument ")", with no space before the parenthesis.
    [[nodiscard]] static Node cosOf(Node argument)
    {
        return Math::row({ Math::text(QStringLiteral("cos("), Face::Upright), std::move(argument),
                           Math::text(QStringLiteral(")"), Face::Upright) });
    }
    // Builds the name directly rather than through sen(), whose trailing thin space would part it
    // from the parenthesis. The name follows the writer's face, but the parentheses stay upright.
    [[nodiscard]] Node senOf(Node argument) const
    {
        return Math::row({ letter(QCoreApplication::translate("LegendDocument", "sen")),
                           Math::text(QStringLiteral("("), Face::Upright), std::move(argument),
                           Math::text(QStringLiteral(")"), Face::Upright) });
    }

    [[nodiscard]] static Node equals() { return spaced(QStringLiteral("="), thickSpace); }
    [[nodiscard]] static Node plus() { return spaced(QStringLiteral("+"), mediumSpace); }

private:
    // Puts the thin space after the name, so that an angle can follow cos(), sen() or tan()
    // directly in a row.
    static Node function(Node name) { return Math::row({ std::move(name), Math::gap(thinSpace) }); }
    // The sign carries equal space on both sides, so rows place equals() and plus() without gaps
    // of their own.
    static Node spaced(const QString &sign, double space)
    {
        return Math::row({ Math::gap(space), Math::text(sign, Face::Symbol), Math::gap(space) });
    }

    Face m_letters;
};

using F = FormulaWriter;

// Width and height are passed on as given, whereas the lowering comes in points and is stored in
// twentieths of a point: 5 becomes 100 and 18 becomes 360.
Formula formula(const QString &name, Node content, double width, double height, double loweredPoints)
{
    return { name, std::move(content), QSizeF(width, height), loweredPoints * 20.0 };
}

// x and y of the first ellipse's point, as the two rows of a system: OC cos β = q cos α,
// OC sen β = m sen α.
Node firstEllipse(const F &w)
{
    // Shared by F3 and F7, because the first ellipse is described the same way in both cases. Only
    // the second ellipse's system differs between them.
    return Math::system({
        Math::row({ w.segment(QStringLiteral("OC")), Math::gap(thinSpace), F::cos(), F::greek(beta), F::equals(),
                    w.letter(QStringLiteral("q")), Math::gap(thinSpace), F::cos(), F::greek(alpha) }),
        Math::row({ w.segment(QStringLiteral("OC")), Math::gap(thinSpace), w.sen(), F::greek(beta), F::equals(),
                    w.letter(QStringLiteral("m")), Math::gap(thinSpace), w.sen(), F::greek(alpha) }),
    });
}

std::vector<Formula> formulas()
{
    // F1 to F3 and F5 to F7 are written with the italic writer, F4 and F8 with the upright one.
    // Mixing writers within a formula would mix the faces of its letters.
    const F italic(Face::Italic);
    const F upright(Face::Upright);
    const F &w = italic;
    // These helpers take the writer as an argument, so the same four serve the italic and the
    // upright formulas.
    const auto q = [](const F &f) { return f.letter(QStringLiteral("q")); };
    const auto m = [](const F &f) { return f.letter(QStringLiteral("m")); };
    const auto q1 = [](const F &f) { return f.primed(QStringLiteral("q")); };
    const auto m1 = [](const F &f) { return f.primed(QStringLiteral("m")); };
    const Node thin = Math::gap(thinSpace);

    // Case [1]: the period couples the angles at the centres.
    Formula f1 = formula(QStringLiteral("F1"),
                         Math::row({ w.periodTimes(F::greek(beta)), F::equals(), F::greekPrimed(beta) }), 920, 340, 5);
    // Gives the parametric angles from the angles at the centres, hence the fractions q'/m' and
    // q/m. F1 lets P_R β stand for β' in the first equation. The gap of 2 ems separates two
    // independent equations set on one line.
    Formula f2 = formula(QStringLiteral("F2"),
                         Math::row({ F::greekPrimed(alpha), F::equals(), w.arcTan(), Math::fraction(q1(w), m1(w)), thin,
                                     F::tan(), w.periodTimes(F::greek(beta)), Math::gap(2.0), F::greek(alpha),
                                     F::equals(), w.arcTan(), Math::fraction(q(w), m(w)), thin, F::tan(),
                                     F::greek(beta) }),
                         5160, 615, 12);
    // The first ellipse's system, then the second's, 1 em apart. The angle at the second centre is
    // written P_R β in place of β', as F1 allows, while the right-hand sides use the α' that F2
    // gives.
    Formula f3 = formula(
        QStringLiteral("F3"),
        Math::row({ firstEllipse(w), Math::gap(1.0),
                    Math::system({
                        Math::row({ w.segment(QStringLiteral("CP")), thin, F::cos(), w.periodTimes(F::greek(beta)),
                                    F::equals(), q1(w), thin, F::cos(), F::greekPrimed(alpha) }),
                        Math::row({ w.segment(QStringLiteral("CP")), thin, w.sen(), w.periodTimes(F::greek(beta)),
                                    F::equals(), m1(w), thin, w.sen(), F::greekPrimed(alpha) }),
                    }) }),
        4665, 840, 18);
    const F &u = upright;
    // The sum of the two systems in F3, row by row: OP is OC followed by CP, so the right-hand
    // sides for q, m and q', m' are added. A change to the right-hand sides of F3 must be repeated
    // here.
    Formula f4 = formula(
        QStringLiteral("F4"),
        Math::system({
            Math::row({ u.segment(QStringLiteral("OP")), thin, F::cos(), F::greek(phi), F::equals(), q(u), thin,
                        F::cos(), F::greek(alpha), F::plus(), q1(u), thin, F::cos(), F::greekPrimed(alpha) }),
            Math::row({ u.segment(QStringLiteral("OP")), thin, u.sen(), F::greek(phi), F::equals(), m(u), thin, u.sen(),
                        F::greek(alpha), F::plus(), m1(u), thin, u.sen(), F::greekPrimed(alpha) }),
        }),
        2894, 840, 18);

    // Case [2]: the period couples the parametric angles; the plot draws this one.
    Formula f5 = formula(QStringLiteral("F5"),
                         Math::row({ w.periodTimes(F::greek(alpha)), F::equals(), F::greekPrimed(alpha) }), 900, 340,
                         5);
    // The inverse of the relation in F2, so the fractions are turned over to m/q and m'/q'. With q
    // = 2, m = 1 and α = 45°, tan β is 0.5 and β is about 26.6°. By F5, P_R α stands for α' in the
    // second equation.
    Formula f6 = formula(QStringLiteral("F6"),
                         Math::row({ F::greek(beta), F::equals(), w.arcTan(), Math::fraction(m(w), q(w)), thin,
                                     F::tan(), F::greek(alpha), Math::gap(1.5), F::greekPrimed(beta), F::equals(),
                                     w.arcTan(), Math::fraction(m1(w), q1(w)), thin, F::tan(),
                                     w.periodTimes(F::greek(alpha)) }),
                         4484, 675, 15);
    // Compared with F3, the second system has β' on the left and P_R α on the right, because here
    // the period multiplies the parametric angle.
    Formula f7 = formula(
        QStringLiteral("F7"),
        Math::row({ firstEllipse(w), Math::gap(1.0),
                    Math::system({
                        Math::row({ w.segment(QStringLiteral("CP")), thin, F::cos(), F::greekPrimed(beta), F::equals(),
                                    q1(w), thin, F::cos(), w.periodTimes(F::greek(alpha)) }),
                        Math::row({ w.segment(QStringLiteral("CP")), thin, w.sen(), F::greekPrimed(beta), F::equals(),
                                    m1(w), thin, w.sen(), w.periodTimes(F::greek(alpha)) }),
                    }) }),
        4635, 840, 18);
    // The sum of the systems in F7, as F4 is of those in F3. The product P_R α is put in
    // parentheses through cosOf() and senOf(), which add no space after the function name.
    Formula f8 = formula(
        QStringLiteral("F8"),
        Math::system({
            Math::row({ u.segment(QStringLiteral("OP")), thin, F::cos(), F::greek(phi), F::equals(), q(u), thin,
                        F::cos(), F::greek(alpha), F::plus(), q1(u), thin, F::cosOf(u.periodTimes(F::greek(alpha))) }),
            Math::row({ u.segment(QStringLiteral("OP")), thin, u.sen(), F::greek(phi), F::equals(), m(u), thin, u.sen(),
                        F::greek(alpha), F::plus(), m1(u), thin, u.senOf(u.periodTimes(F::greek(alpha))) }),
        }),
        3360, 840, 18);

    // The order is part of the contract with formulaRun(): formula n must stand at index n - 1.
    // Inserting or moving one shifts the formulas the paragraphs show.
    return { f1, f2, f3, f4, f5, f6, f7, f8 };
}

Run plain(const QString &text)
{
    // The -1 marks a run that refers to no formula; only formulaRun() sets a real index.
    return { Run::Kind::Plain, text, -1 };
}

Run bold(const QString &text)
{
    return { Run::Kind::Bold, text, -1 };
}

Run greek(char16_t letter)
{
    return { Run::Kind::Greek, QString(QChar(letter)), -1 };
}

Run subscript(const QString &text)
{
    return { Run::Kind::Subscript, text, -1 };
}

// Takes the number in the formula's name, counted from 1, and stores the index counted from 0: 1
// refers to F1 at index 0, and 8 to F8 at index 7. The run has no text of its own.
Run formulaRun(int number)
{
    return { Run::Kind::Formula, {}, number - 1 };
}

Paragraph body(std::vector<Run> runs, double firstLineIndent = 0.0)
{
    return { Paragraph::Style::Body, std::move(runs), firstLineIndent };
}

std::vector<Paragraph> paragraphs()
{
    // Translated once and used before both F4 and F8; each paragraph puts its own run of spaces in
    // front, which is therefore not part of the translated text.
    const QString leadIn = QCoreApplication::translate("LegendDocument", "la posizione di P è data da: ");
    // A sentence is cut into several runs wherever the style changes or a formula stands in it, so
    // each piece is translated separately and must keep its own spaces at the joints. A body
    // without runs is a blank line.
    return {
        { Paragraph::Style::Title, { plain(QStringLiteral("Orvanta")) }, 0.0 },
        body({ plain(QCoreApplication::translate(
            "LegendDocument", "Tratto da un testo di meccanica celeste, capitolo \"Moti composti su due ellissi\"")) }),
        body({}),
        body({ plain(QCoreApplication::translate(
                   "LegendDocument",
                   "Date due ellissi, una con centro nell'origine e l'altra sul perimetro della "
                   "prima, e il periodo P")),
               subscript(QStringLiteral("R")),
               plain(QCoreApplication::translate("LegendDocument", ", che lega solo gli angoli e non gli archi:")) }),
        body({ bold(QStringLiteral("[1]")),
               plain(QCoreApplication::translate(
                   "LegendDocument", " se il periodo lega gli angoli al centro delle ellissi di semiassi q, m, ")),
               greek(beta), plain(QCoreApplication::translate("LegendDocument", " e q', m', ")), greek(beta),
               plain(QCoreApplication::translate("LegendDocument", "', e il periodo: ")), formulaRun(1) }),
        body({ formulaRun(2) }),
        body({ plain(QCoreApplication::translate("LegendDocument", "e  ")), formulaRun(3) }),
        body({ plain(QStringLiteral("    ") + leadIn), formulaRun(4) }, 708.0),
        body({ bold(QStringLiteral("[2]")),
               plain(QCoreApplication::translate(
                   "LegendDocument",
                   " se il periodo lega gli angoli parametrici delle circonferenze appartenenti alle "
                   "ellissi, e il periodo: ")),
               formulaRun(5) }),
        body({ formulaRun(6), plain(QStringLiteral("  ")), formulaRun(7) }),
        body({ plain(QStringLiteral("         ") + leadIn), formulaRun(8) }),
        body({}),
        body({ plain(QCoreApplication::translate("LegendDocument", "Osservazione: nel caso ")),
               bold(QStringLiteral("[1]")),
               plain(QCoreApplication::translate(
                   "LegendDocument",
                   " (non considerato qui) la curva risultante è irregolare, perché ad angoli "
                   "proporzionali delle ellissi non corrispondono, in generale, archi proporzionali "
                   "delle ellissi stesse; nel caso ")),
               bold(QStringLiteral("[2]")),
               plain(QCoreApplication::translate(
                   "LegendDocument",
                   " la curva risultante è invece proporzionale, perché ad angoli proporzionali "
                   "delle circonferenze corrispondono archi proporzionali delle ellissi.")) }),
        body({ plain(QCoreApplication::translate(
            "LegendDocument", "Per q = m, oppure q' = m', o per entrambe, le ellissi diventano circonferenze.")) }),
        body({}),
        body({}),
    };
}

// Every translated string is looked up during this call, so the document is fixed in the language
// installed at the time. A later change of language needs another document, which legendDocument()
// makes.
LegendDocument build()
{
    LegendDocument document;
    // An A4 page less its 1134-twip side margins; the picture is 10650 twips high.
    document.columnWidth = 12758.0;
    document.pageHeight = 10650.0;
    // Paragraphs hold only indices into the formulas set on the next line, so the two lists must
    // be changed together.
    document.paragraphs = paragraphs();
    document.formulas = formulas();
    document.figure = { 3, QPointF(120.0, 87.0), QSizeF(2983.0, 3420.0), 180.0 };
    return document;
}

} // namespace

// The paragraph's runs joined into one line of text. An index out of range, negative ones
// included, throws std::out_of_range through at().
QString LegendDocument::paragraphText(int paragraph) const
{
    const Paragraph &p = paragraphs.at(std::size_t(paragraph));
    QString text;
    for (const Run &run : p.runs) {
        switch (run.kind) {
        case Run::Kind::Plain:
        case Run::Kind::Bold:
        case Run::Kind::Greek:
            text += run.text;
            break;
        case Run::Kind::Subscript:
            // The underscore keeps the subscript recognisable in plain text: "P" followed by the
            // subscript "R" reads "P_R".
            text += u'_' + run.text;
            break;
        case Run::Kind::Formula:
            // The run's own text is empty here, so the formula is looked up by index and written
            // out in linear form.
            text += Math::linearText(formulas.at(std::size_t(run.formula)).content);
            break;
        }
    }
    // The title is stored in mixed case and raised only here: "Orvanta" becomes "ORVANTA".
    return p.style == Paragraph::Style::Title ? text.toUpper() : text;
}

QString LegendDocument::plainText() const
{
    QStringList lines;
    for (int i = 0; i < int(paragraphs.size()); ++i)
        lines << paragraphText(i);
    // Blank paragraphs at the end are dropped, while those between others stay as empty lines. Of
    // the 16 paragraphs built here the last two are blank, so 14 lines remain. The test for an
    // empty list ends the loop when every line is blank.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

const LegendDocument &legendDocument()
{
    // Made once for each language it is asked for in, and kept: a view holds on to the one it
    // was made with.
    static std::map<QString, LegendDocument> documents;
    // The language is read on each call, so a call after a change of language returns a different
    // document, while references handed out earlier still refer to theirs.
    const QString language = installedLanguage();
    auto document = documents.find(language);
    // The document is built only when the language has no entry yet. Adding one to a std::map does
    // not move the others, and none is erased, so the returned references stay valid.
    if (document == documents.end())
        document = documents.emplace(language, build()).first;
    return document->second;
}
