// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendfigure.h"
#include "legend/legendpainter.h"
#include "legend/pagelayout.h"
#include "tests/support/pixelcount.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Ten twips a pixel: every place in twips falls on a known pixel.
constexpr qreal dpi = 144.0;
constexpr double twipsPerPixel = 1440.0 / dpi;
const QSizeF area(12855.0, 8175.0);

int px(double twips)
{
    return int(std::floor(twips / twipsPerPixel));
}

// The grey level below which a pixel of the page is ink.
constexpr int inkGrey = 160;

bool isInk(QRgb pixel)
{
    return qGray(pixel) < inkGrey;
}

int inkIn(const QImage &image, const QRect &rect)
{
    return countDarker(image, rect, inkGrey);
}

QImage render(const LegendPainter &legend, QSize pixels, QSizeF clip)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    legend.paint(painter, dpi, clip);
    return image;
}

} // namespace

// The legend page as laid out and as painted into an image at a fixed resolution.
class LegendPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void setsEachParagraphOnItsBaseline_data();
    void setsEachParagraphOnItsBaseline();
    void breaksEachParagraphIntoItsLines();
    void wrapsTheTextBesideTheFigureOnly();
    void keepsEveryLineInsideTheColumn();

    void setsEachFormulaInsideItsBox_data();
    void setsEachFormulaInsideItsBox();

    void drawsTheFigureFromItsGeometry();
    void keepsTheFigureALineDrawingAtAnySize_data();
    void keepsTheFigureALineDrawingAtAnySize();

    void paintsNothingOutsideTheArea();
    void leavesTheAreaRightOfTheColumnEmpty();
    void showsTheLastTextLineAndCutsTheEmptyParagraphs();
    void showsTheFigureAtItsPlace();
    void drawsTheFigureAsLinesWhereTheDeviceKeepsVectors();

private:
    const LegendDocument &m_document = legendDocument();
    std::unique_ptr<LegendPainter> m_legend;
    QImage m_area;
};

void LegendPageTest::initTestCase()
{
    m_legend = std::make_unique<LegendPainter>(m_document);
    m_area = render(*m_legend, QSize(px(area.width()) + 1, px(area.height()) + 1), area);
    const QString file = QStringLiteral(LEGEND_PICTURE_DIR "/legend.png");
    QVERIFY2(m_area.save(file), qPrintable(file));
}

void LegendPageTest::setsEachParagraphOnItsBaseline_data()
{
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<double>("baseline");
    const double baselines[] = { 177,  753,  974,  1218, 1683, 2458, 3188, 4030,
                                 4561, 5425, 6266, 6797, 7019, 7949, 8170, 8391 };
    for (int i = 0; i < 16; ++i)
        QTest::addRow("paragraph %d", i + 1) << i << baselines[i];
}

// The paragraphs' first baselines are those of the legend as it was printed, within about a
// point and a half: its picture places lines on a grid of 22 twips.
void LegendPageTest::setsEachParagraphOnItsBaseline()
{
    QFETCH(int, paragraph);
    QFETCH(double, baseline);
    const double actual = m_legend->layout().firstBaseline(paragraph);
    QVERIFY2(std::abs(actual - baseline) <= 30.0, qPrintable(QStringLiteral("baseline %1").arg(actual)));
}

// Paragraphs 4, 5 and 9 take two lines and the remark four; every other paragraph one.
void LegendPageTest::breaksEachParagraphIntoItsLines()
{
    const PageLayout &layout = m_legend->layout();
    for (int i = 0; i < 16; ++i) {
        const int expected = i == 12 ? 4 : (i == 3 || i == 4 || i == 8) ? 2 : 1;
        QVERIFY2(layout.lineCount(i) == expected,
                 qPrintable(QStringLiteral("paragraph %1: %2 lines").arg(i + 1).arg(layout.lineCount(i))));
    }
    // F1 and F5 end the second lines of their paragraphs.
    for (const PageLayout::PlacedFormula &f : layout.formulas)
        if (f.formula == 0 || f.formula == 4)
            QVERIFY(f.baseline > layout.firstBaseline(f.formula == 0 ? 4 : 8));
}

void LegendPageTest::wrapsTheTextBesideTheFigureOnly()
{
    const PageLayout &layout = m_legend->layout();
    const QRectF &figure = layout.figure;
    QCOMPARE(figure.size(), QSizeF(2983.0, 3420.0));
    QCOMPARE(figure.left(), 120.0);
    QVERIFY(figure.top() > layout.lines.at(2).bottom);

    int line = 0;
    for (const PageLayout::Line &l : layout.lines) {
        const bool besideFigure = (l.paragraph >= 3 && l.paragraph <= 7) || (l.paragraph == 8 && line == 0);
        QVERIFY2(besideFigure == (std::abs(l.left - 3283.0) < 1.0),
                 qPrintable(QStringLiteral("paragraph %1 begins at %2").arg(l.paragraph + 1).arg(l.left)));
        QVERIFY2(besideFigure || l.left == 0.0, qPrintable(QString::number(l.paragraph + 1)));
        line = l.paragraph == 8 ? line + 1 : 0;
    }
}

void LegendPageTest::keepsEveryLineInsideTheColumn()
{
    for (const PageLayout::Line &l : m_legend->layout().lines)
        QVERIFY2(l.right <= m_document.columnWidth,
                 qPrintable(QStringLiteral("paragraph %1 reaches %2").arg(l.paragraph + 1).arg(l.right)));
}

void LegendPageTest::setsEachFormulaInsideItsBox_data()
{
    QTest::addColumn<int>("formula");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("F%d", i + 1) << i;
}

// Painted alone, each formula leaves ink only inside its picture box, whose bottom lies its
// lowering below the baseline.
void LegendPageTest::setsEachFormulaInsideItsBox()
{
    QFETCH(int, formula);
    const Formula &f = m_document.formulas.at(std::size_t(formula));
    const MathLayout &set = m_legend->formula(formula);
    const double margin = 200.0;
    QImage image(QSize(px(f.box.width() + 2 * margin), px(f.box.height() + 2 * margin)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
        const double baseline = margin + f.box.height() - f.lowered;
        LegendPainter::paintFormula(painter, set, QPointF(margin + (f.box.width() - set.width) / 2.0, baseline));
    }
    const QRect box(px(margin), px(margin), px(f.box.width()), px(f.box.height()));
    const int inside = inkIn(image, box);
    const int all = inkIn(image, image.rect());
    QVERIFY2(inside > 100, "the formula is missing");
    QVERIFY2(all == inside,
             qPrintable(QStringLiteral("%1 pixels outside, ink %2 of %3 x %4, lowered %5")
                            .arg(all - inside)
                            .arg(set.inkBounds().width())
                            .arg(set.ascent + set.descent)
                            .arg(set.width)
                            .arg(set.descent)));
}

void LegendPageTest::drawsTheFigureFromItsGeometry()
{
    const QImage figure = LegendFigure::image();
    QCOMPARE(figure.size(), QSize(341, 393));
    QCOMPARE(figure.format(), QImage::Format_Mono);
    const auto black = [&figure](int x, int y) { return figure.pixelIndex(x, y) == 1; };

    // The x axis on row 257 from the left edge to its arrowhead, the y axis on column 25.
    for (int x = 0; x <= 325; x += 5)
        QVERIFY2(black(x, 257), qPrintable(QString::number(x)));
    QVERIFY(!black(330, 257));
    for (int y = 12; y <= 378; y += 5)
        QVERIFY2(black(25, y), qPrintable(QString::number(y)));
    QVERIFY(!black(25, 385));

    // The first ellipse passes by C, the second by P; the dashed line stops at column 277.
    int nearC = 0;
    for (int y = 179; y <= 189; ++y)
        for (int x = 112; x <= 122; ++x)
            nearC += black(x, y);
    QVERIFY(nearC > 10);
    int nearP = 0;
    for (int y = 143; y <= 151; ++y)
        for (int x = 140; x <= 148; ++x)
            nearP += black(x, y);
    QVERIFY(nearP > 5);
    int dashes = 0;
    for (int x = 160; x <= 277; ++x)
        dashes += black(x, 184);
    QVERIFY(dashes > 30 && dashes < 110);
    QVERIFY(!black(280, 184));
    // The ellipse is cut at the left edge: it leaves the figure on column 0 both ways.
    QVERIFY(black(0, 257 - 84 * std::sqrt(1.0 - 25.0 * 25.0 / 40000.0)) || black(0, 257 - 83) || black(0, 257 - 84));
}

void LegendPageTest::keepsTheFigureALineDrawingAtAnySize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("natural size at 96 DPI") << QSize(199, 228);
    QTest::newRow("at its own pixels") << LegendFigure::size;
    QTest::newRow("natural size at 192 DPI") << QSize(398, 456);
}

void LegendPageTest::keepsTheFigureALineDrawingAtAnySize()
{
    QFETCH(QSize, pixels);
    const QImage figure = LegendFigure::image(pixels);
    QCOMPARE(figure.size(), pixels);
    const auto black = [&figure](int x, int y) { return figure.pixelIndex(x, y) == 1; };
    const auto at = [&pixels](double figureX, double figureY) {
        return QPoint(int(figureX * pixels.width() / LegendFigure::size.width()),
                      int(figureY * pixels.height() / LegendFigure::size.height()));
    };

    // The x axis keeps every column up to its arrowhead, on one row or its neighbour.
    const int axis = at(0, LegendFigure::origin.y() + 0.5).y();
    const int axisEnd = at(LegendFigure::xAxisEnd - 12, 0).x();
    int columns = 0;
    for (int x = 0; x <= axisEnd; ++x)
        columns += black(x, axis) || black(x, axis - 1) || black(x, axis + 1);
    QCOMPARE(columns, axisEnd + 1);

    // The line from C to column 277 stays dashed: ink and gaps along the whole of its row.
    const QPoint c = at(LegendFigure::centre.x() + 50, LegendFigure::centre.y() + 0.5);
    const int end = at(LegendFigure::dashEnd, 0).x();
    int row = c.y(), best = 0;
    for (int y = c.y() - 1; y <= c.y() + 1; ++y) {
        int ink = 0;
        for (int x = c.x(); x <= end; ++x)
            ink += black(x, y);
        if (ink > best) {
            best = ink;
            row = y;
        }
    }
    int ink = 0, gaps = 0;
    for (int x = c.x(); x <= end; ++x) {
        ink += black(x, row);
        gaps += !black(x, row) && black(x - 1, row);
    }
    const int length = end - c.x() + 1;
    QVERIFY2(ink > length / 2 && ink < length * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(ink).arg(length)));
    QVERIFY(gaps >= length / 8);
}

void LegendPageTest::paintsNothingOutsideTheArea()
{
    // Painted into a larger image, the page stays inside the area's rectangle.
    const QImage large = render(*m_legend, QSize(px(14000), px(11000)), area);
    const QRect inside(0, 0, int(std::ceil(area.width() / twipsPerPixel)),
                       int(std::ceil(area.height() / twipsPerPixel)));
    QCOMPARE(inkIn(large, large.rect()), inkIn(large, inside));
    QVERIFY(inkIn(large, inside) > 10000);
}

void LegendPageTest::leavesTheAreaRightOfTheColumnEmpty()
{
    const QRect strip(int(std::ceil(12758.0 / twipsPerPixel)), 0, px(97) + 1, m_area.height());
    QCOMPARE(inkIn(m_area, strip), 0);
}

void LegendPageTest::showsTheLastTextLineAndCutsTheEmptyParagraphs()
{
    const PageLayout &layout = m_legend->layout();
    const auto last = std::find_if(layout.lines.cbegin(), layout.lines.cend(),
                                   [](const PageLayout::Line &l) { return l.paragraph == 13; });
    QVERIFY(last != layout.lines.cend());
    QVERIFY(last->bottom < area.height());
    const QRect text(0, px(last->top), px(last->right), px(last->bottom - last->top));
    QVERIFY(inkIn(m_area, text) > 300);

    for (const PageLayout::Line &l : layout.lines) {
        if (l.bottom > area.height())
            QVERIFY2(l.empty && l.paragraph >= 14, qPrintable(QString::number(l.paragraph + 1)));
    }
    QVERIFY(layout.lines.back().top > area.height());
}

void LegendPageTest::showsTheFigureAtItsPlace()
{
    const QRectF figure = m_legend->layout().figure;
    const double sx = figure.width() / 341.0;
    const double sy = figure.height() / 393.0;
    // The axes of the figure land on a row and a column of the area.
    const int axisRow = px(figure.top() + (257.0 + 0.5) * sy);
    const int axisColumn = px(figure.left() + (25.0 + 0.5) * sx);
    int row = 0;
    for (int x = px(figure.left() + 5 * sx); x < px(figure.left() + 300 * sx); ++x)
        row += isInk(m_area.pixel(x, axisRow)) || isInk(m_area.pixel(x, axisRow - 1))
            || isInk(m_area.pixel(x, axisRow + 1));
    QVERIFY(row > px(290 * sx) - 3);
    int column = 0;
    for (int y = px(figure.top() + 20 * sy); y < px(figure.top() + 370 * sy); ++y)
        column += isInk(m_area.pixel(axisColumn, y)) || isInk(m_area.pixel(axisColumn - 1, y))
            || isInk(m_area.pixel(axisColumn + 1, y));
    QVERIFY(column > px(350 * sy) - 3);
}

// In a file of vectors the figure is its lines, not a picture of them: read back at the
// resolution of the images above, its axes are where the screen shows them.
void LegendPageTest::drawsTheFigureAsLinesWhereTheDeviceKeepsVectors()
{
    QByteArray svg;
    QBuffer file(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    const QSize size(px(area.width()) + 1, px(area.height()) + 1);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(int(dpi));
    {
        QPainter painter(&generator);
        m_legend->paint(painter, dpi, area);
    }
    QVERIFY2(!svg.contains("<image"), "the figure is a bitmap");

    QImage readBack(size, QImage::Format_RGB32);
    readBack.fill(Qt::white);
    {
        QPainter painter(&readBack);
        QSvgRenderer(svg).render(&painter);
    }
    const QRectF figure = m_legend->layout().figure;
    const double sx = figure.width() / 341.0;
    const double sy = figure.height() / 393.0;
    const int axisRow = px(figure.top() + (257.0 + 0.5) * sy);
    int row = 0;
    for (int x = px(figure.left() + 5 * sx); x < px(figure.left() + 300 * sx); ++x)
        row += isInk(readBack.pixel(x, axisRow)) || isInk(readBack.pixel(x, axisRow - 1))
            || isInk(readBack.pixel(x, axisRow + 1));
    QVERIFY(row > px(290 * sx) - 3);
    const QRect figurePixels(px(figure.left()), px(figure.top()), px(figure.width()), px(figure.height()));
    QVERIFY(inkIn(readBack, figurePixels) > inkIn(m_area, figurePixels) / 2);
}

QTEST_MAIN(LegendPageTest)
#include "tst_legendpage.moc"
