// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legenddocument.h"
#include "plot/curvetracer.h"
#include "runtime/surface.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// Every dot a plot sets, in user units.
class DotSurface : public Surface
{
public:
    // Later checks take the centre from scaleWidth() and scaleHeight() rather than from this size.
    DotSurface() : Surface(QSize(1000, 600)) { }

    // Keeps dots in the order they are set, duplicates included. Declaring PSet here hides any
    // other overloads of the base class, which the using-declaration brings back.
    void PSet(float x, float y, VbColor colour) override { dots.push_back({ x, y, colour }); }
    using Surface::PSet;
    void Line(float, float, float, float) override { }
    // Leaves the recorded dots alone, so a clear during a trace does not lose what was set before
    // it.
    void Cls() override { }

    struct Dot
    {
        float x, y;
        VbColor colour;
    };
    std::vector<Dot> dots;
};

QStringList boldRuns(const Paragraph &paragraph)
{
    QStringList bold;
    for (const Run &run : paragraph.runs)
        if (run.kind == Run::Kind::Bold)
            bold << run.text;
    return bold;
}

// Returns names in reading order. Run::formula is read just for formula runs, where it is an index
// into document.formulas.
QStringList formulaNames(const Paragraph &paragraph, const LegendDocument &document)
{
    QStringList names;
    for (const Run &run : paragraph.runs)
        if (run.kind == Run::Kind::Formula)
            names << document.formulas.at(std::size_t(run.formula)).name;
    return names;
}

// Walks the tree depth first, a node before its children, so atoms come out in the order they are
// stored. The pointers lead into the caller's tree and hold just as long as it lives unchanged.
void collectAtoms(const Math::Node &node, std::vector<const Math::Node *> &atoms)
{
    if (node.kind == Math::Node::Kind::Text)
        atoms.push_back(&node);
    for (const Math::Node &child : node.children)
        collectAtoms(child, atoms);
}

// The value of one side of a row of F8 as the legend writes it: terms joined by " + ", each a
// semi-axis times "cos" or "sen" of an angle, the angle α or P_R α, in degrees.
double evaluate(const QString &side, const QHash<QString, double> &values, double alphaDegrees)
{
    // Captures the semi-axis, the function and the argument; the parentheses are optional. Both "q
    // cos α" and "q' cos(P_R α)" match, the second giving "q'", "cos" and "P_R α".
    static const QRegularExpression term(QStringLiteral("^(\\S+) (cos|sen) ?\\(?([^)]*)\\)?$"));
    double sum = 0.0;
    for (const QString &t : side.split(QStringLiteral(" + "))) {
        const QRegularExpressionMatch match = term.match(t.trimmed());
        // The key is checked first because QHash::value() gives 0 for an unknown one, which would
        // drop the term silently. NaN makes every later tolerance comparison false, so an
        // unreadable row fails the test.
        if (!match.hasMatch() || !values.contains(match.captured(1)))
            return std::nan("");
        double angle = alphaDegrees;
        const QString argument = match.captured(3).trimmed();
        // P_R multiplies the angle, not the sum: with P_R = 5 and α = 90 the angle becomes 450
        // degrees.
        if (argument == u"P_R \u03B1")
            angle *= values.value(QStringLiteral("P_R"));
        else if (argument != u"\u03B1")
            return std::nan("");
        const double radians = angle * 3.14159265358979323846 / 180.0;
        // For the second row of F8 at 90 degrees the terms are 1 · sin 90° = 1 and 0.25 · sin 450°
        // = 0.25, which add up to 1.25.
        sum += values.value(match.captured(1)) * (match.captured(2) == u"cos" ? std::cos(radians) : std::sin(radians));
    }
    return sum;
}

} // namespace

// The legend document's content: its paragraphs, their marks and its eight formulas.
class LegendDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheParagraphsInOrder_data();
    void holdsTheParagraphsInOrder();
    void titleIsTheProgramNameInCapitals();
    void indentsOnlyTheFirstLeadIn();
    void writesEachFormulaAsItsContent_data();
    void writesEachFormulaAsItsContent();
    void setsLettersUprightOnlyInTheCompoundPoints();
    void keepsTheFormulaBoxesAndLowerings();
    void pointOfF8IsThePlottedPoint();
    void givesTheWholeTextAsPlainText();

private:
    // Shared by all the tests, which just read it, so they can run in any order or alone.
    const LegendDocument &m_document = legendDocument();
};

void LegendDocumentTest::holdsTheParagraphsInOrder_data()
{
    // A zero-based index, whereas the row names count from 1: "5 case [1]" is index 4. Index 0 has
    // no row because the test expects the Body style, and the title has its own test.
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QStringList>("bold");
    QTest::addColumn<QStringList>("formulas");

    const QStringList none;
    QTest::newRow("2 citation") << 1 << "capitolo" << none << none;
    QTest::newRow("3 empty") << 2 << "" << none << none;
    QTest::newRow("4 two ellipses") << 3 << "il periodo P_R, che lega solo gli angoli e non gli archi" << none << none;
    QTest::newRow("5 case [1]") << 4 << "angoli al centro" << QStringList { "[1]" } << QStringList { "F1" };
    // An empty phrase beside a formula leaves the paragraph's text unchecked; here the formula
    // list carries the test.
    QTest::newRow("6") << 5 << "" << none << QStringList { "F2" };
    QTest::newRow("7") << 6 << "e  " << none << QStringList { "F3" };
    QTest::newRow("8 lead-in") << 7 << "    la posizione di P" << none << QStringList { "F4" };
    QTest::newRow("9 case [2]") << 8 << "angoli parametrici" << QStringList { "[2]" } << QStringList { "F5" };
    QTest::newRow("10") << 9 << "" << none << QStringList { "F6", "F7" };
    QTest::newRow("11 lead-in") << 10 << "         la posizione di P" << none << QStringList { "F8" };
    QTest::newRow("12 empty") << 11 << "" << none << none;
    QTest::newRow("13 remark") << 12 << "non considerato qui" << QStringList { "[1]", "[2]" } << none;
    QTest::newRow("14 circles") << 13 << "circonferenze" << none << none;
    QTest::newRow("15 empty") << 14 << "" << none << none;
    QTest::newRow("16 empty") << 15 << "" << none << none;
}

void LegendDocumentTest::holdsTheParagraphsInOrder()
{
    QFETCH(int, paragraph);
    QFETCH(QString, phrase);
    QFETCH(QStringList, bold);
    QFETCH(QStringList, formulas);

    // Checked before the lookup, so that a changed paragraph count shows as such and not as a bad
    // index.
    QCOMPARE(int(m_document.paragraphs.size()), 16);
    const Paragraph &p = m_document.paragraphs.at(std::size_t(paragraph));
    const QString text = m_document.paragraphText(paragraph);
    // Every string contains the empty one, so the phrase check below would pass for any text. A
    // row with neither phrase nor formulas therefore demands a paragraph without runs.
    if (phrase.isEmpty() && formulas.isEmpty())
        QVERIFY(p.runs.empty());
    QVERIFY2(text.contains(phrase), qPrintable(text));
    QCOMPARE(boldRuns(p), bold);
    QCOMPARE(formulaNames(p, m_document), formulas);
    QCOMPARE(p.style, Paragraph::Style::Body);
}

void LegendDocumentTest::titleIsTheProgramNameInCapitals()
{
    QCOMPARE(m_document.paragraphs.front().style, Paragraph::Style::Title);
    QCOMPARE(m_document.paragraphText(0), QStringLiteral("ORVANTA"));
    QVERIFY(m_document.paragraphText(12).startsWith(u"Osservazione:"));
    QVERIFY(m_document.paragraphText(4).contains(u"e il periodo"));
    QVERIFY(m_document.paragraphText(8).contains(u"e il periodo"));
}

void LegendDocumentTest::indentsOnlyTheFirstLeadIn()
{
    // Index 7 is the lead-in to F4. The lead-in to F8, index 10, must have no indent of its own;
    // its offset comes from the spaces that begin its text.
    for (int i = 0; i < int(m_document.paragraphs.size()); ++i)
        QCOMPARE(m_document.paragraphs.at(std::size_t(i)).firstLineIndent, i == 7 ? 708.0 : 0.0);
}

void LegendDocumentTest::writesEachFormulaAsItsContent_data()
{
    QTest::addColumn<int>("formula");
    QTest::addColumn<QString>("content");
    QTest::newRow("F1") << 0 << QStringLiteral("P_R β = β'");
    // F2 holds two equations in a row with just a space between them: the first ends at "P_R β",
    // and the next "α" opens the second.
    QTest::newRow("F2") << 1 << QStringLiteral("α' = arc tan (q'/m') tan P_R β α = arc tan (q/m) tan β");
    // Systems come out in braces with " ; " between rows; F3 and F7 are two systems side by side.
    QTest::newRow("F3") << 2
                        << QStringLiteral("{ OC cos β = q cos α ; OC sen β = m sen α } "
                                          "{ CP cos P_R β = q' cos α' ; CP sen P_R β = m' sen α' }");
    QTest::newRow("F4") << 3 << QStringLiteral("{ OP cos φ = q cos α + q' cos α' ; OP sen φ = m sen α + m' sen α' }");
    QTest::newRow("F5") << 4 << QStringLiteral("P_R α = α'");
    QTest::newRow("F6") << 5 << QStringLiteral("β = arc tan (m/q) tan α β' = arc tan (m'/q') tan P_R α");
    QTest::newRow("F7") << 6
                        << QStringLiteral("{ OC cos β = q cos α ; OC sen β = m sen α } "
                                          "{ CP cos β' = q' cos P_R α ; CP sen β' = m' sen P_R α }");
    QTest::newRow("F8") << 7
                        << QStringLiteral(
                               "{ OP cos φ = q cos α + q' cos(P_R α) ; OP sen φ = m sen α + m' sen(P_R α) }");
}

void LegendDocumentTest::writesEachFormulaAsItsContent()
{
    QFETCH(int, formula);
    QFETCH(QString, content);
    const Formula &f = m_document.formulas.at(std::size_t(formula));
    // Ties position to name, which lets other tests reach F8 as index 7.
    QCOMPARE(f.name, QStringLiteral("F%1").arg(formula + 1));
    QCOMPARE(Math::linearText(f.content), content);
}

// Latin letters, "arc" and "sen" are italic but in F4 and F8; "cos", "tan", primes and
// parentheses upright everywhere; Greek letters always Greek.
void LegendDocumentTest::setsLettersUprightOnlyInTheCompoundPoints()
{
    static const QRegularExpression latin(QStringLiteral("^[A-Za-z]+$"));
    for (const Formula &f : m_document.formulas) {
        const bool upright = f.name == u"F4" || f.name == u"F8";
        std::vector<const Math::Node *> atoms;
        collectAtoms(f.content, atoms);
        for (const Math::Node *atom : atoms) {
            const QString &t = atom->text;
            // Stands for whatever no branch below claims: primes, parentheses, "cos" and "tan",
            // and any atom mixing letters with other characters.
            Math::Face expected = Math::Face::Upright;
            if (t == u"=" || t == u"+")
                expected = Math::Face::Symbol;
            else if (t.size() == 1 && t.at(0).script() == QChar::Script_Greek)
                expected = Math::Face::Greek;
            else if (latin.match(t).hasMatch() && t != u"cos" && t != u"tan")
                expected = upright ? Math::Face::Upright : Math::Face::Italic;
            QVERIFY2(atom->face == expected, qPrintable(f.name + u' ' + t));
        }
    }
}

void LegendDocumentTest::keepsTheFormulaBoxesAndLowerings()
{
    // Each entry is width, height and lowering, in the order F1 to F8: F1 is 920 by 340, lowered
    // by 100.
    const double boxes[8][3] = { { 920, 340, 100 }, { 5160, 615, 240 }, { 4665, 840, 360 }, { 2894, 840, 360 },
                                 { 900, 340, 100 }, { 4484, 675, 300 }, { 4635, 840, 360 }, { 3360, 840, 360 } };
    QCOMPARE(int(m_document.formulas.size()), 8);
    for (int i = 0; i < 8; ++i) {
        const Formula &f = m_document.formulas.at(std::size_t(i));
        QCOMPARE(f.box, QSizeF(boxes[i][0], boxes[i][1]));
        QCOMPARE(f.lowered, boxes[i][2]);
    }
}

// F8 read as written, with q = 2, m = 1, q' = 0.5, m' = 0.25, P_R = 5 at α = 90°, gives the
// point (0, 1.25); the plot computes the same point for the same parameters.
void LegendDocumentTest::pointOfF8IsThePlottedPoint()
{
    const Math::Node &f8 = m_document.formulas.at(7).content;
    QCOMPARE(f8.kind, Math::Node::Kind::System);
    QCOMPARE(int(f8.children.size()), 2);
    const QHash<QString, double> values { { QStringLiteral("q"), 2.0 },
                                          { QStringLiteral("m"), 1.0 },
                                          { QStringLiteral("q'"), 0.5 },
                                          { QStringLiteral("m'"), 0.25 },
                                          { QStringLiteral("P_R"), 5.0 } };
    const QString xRow = Math::linearText(f8.children.at(0));
    const QString yRow = Math::linearText(f8.children.at(1));
    QVERIFY(xRow.startsWith(u"OP cos φ = "));
    QVERIFY(yRow.startsWith(u"OP sen φ = "));
    // Takes everything after the first " = ", leaving the bare sum that evaluate() can split.
    const double x = evaluate(xRow.section(QStringLiteral(" = "), 1), values, 90.0);
    const double y = evaluate(yRow.section(QStringLiteral(" = "), 1), values, 90.0);
    // A tolerance is needed because 90 degrees in radians is rounded, so its cosine is tiny but
    // not exactly zero.
    QVERIFY(std::abs(x) < 1e-12);
    QVERIFY(std::abs(y - 1.25) < 1e-12);

    DotSurface surface;
    // 90, the angle at which F8 was evaluated, is exactly 150 times this increment.
    const double incr = 0.6;
    // The braces repeat the values of the hash above in the same order, q, m, q', m', P_R; change
    // both together.
    const PlotReport report = traceCurve({ 2.0, 1.0, 0.5, 0.25, 5.0 }, incr, 12, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    const float xc = surface.scaleWidth() / 2.0f;
    const float yc = surface.scaleHeight() / 2.0f;
    // Dots are measured from the surface's centre and matched by colour as well as place. The
    // tolerance is wider than above because dots are stored as float.
    const auto plotted = std::find_if(surface.dots.cbegin(), surface.dots.cend(), [&](const DotSurface::Dot &d) {
        return d.colour == QBColor(12) && std::abs(double(d.x - xc) - x) < 1e-5
            && std::abs(double(d.y - yc) - y) < 1e-5;
    });
    QVERIFY(plotted != surface.dots.cend());
}

void LegendDocumentTest::givesTheWholeTextAsPlainText()
{
    const QStringList lines = m_document.plainText().split(u'\n');
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.front(), QStringLiteral("ORVANTA"));
    QVERIFY(lines.back().startsWith(u"Per q = m"));
    QVERIFY(lines.at(10).endsWith(u"sen(P_R α) }"));
}

// Runs on a QCoreApplication, so these content tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LegendDocumentTest)
#include "tst_legenddocument.moc"
