// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/drawingsurface.h"
#include "plot/form4.h"
#include "plot/scaleticks.h"
#include "runtime/indexedsurface.h"
#include "tests/support/pixelcount.h"
#include "tests/support/stagedplotwindow.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <set>

namespace {

// The round steps, 1, 2 or 5 times a power of ten, from the smallest up, as the rule has them:
// the smallest from which no more than four steps fit in `reach`, so that the ticks at -n to n
// steps, 0 among them, are 5, 7 or 9.
double expectedStep(double reach)
{
    for (int exponent = -12; exponent <= 40; ++exponent)
        for (const double mantissa : { 1.0, 2.0, 5.0 }) {
            const double step = mantissa * std::pow(10.0, exponent);
            if (std::floor(reach / step) <= 4)
                return step;
        }
    return 0.0;
}

// The pixels along one axis that the rule's values fall on, by the surface's own mapping.
std::set<int> expectedPixels(const PlotRecord &last, Qt::Orientation axis)
{
    const PlotScale scale = plotScale(last.parameters, last.incr);
    IndexedSurface surface;
    surface.resize(last.area);
    surface.setScaleWidth(scale.width);
    surface.setScaleHeight(scale.height);
    const double reach = axis == Qt::Horizontal ? scale.XC : scale.YC;
    const double step = expectedStep(reach);
    std::set<int> pixels;
    for (int k = -int(std::floor(reach / step)); k <= int(std::floor(reach / step)); ++k) {
        const double at = axis == Qt::Horizontal ? surface.toPixelX(double(scale.XC) + k * step)
                                                 : surface.toPixelY(double(scale.YC) + k * step);
        pixels.insert(int(std::floor(at)));
    }
    return pixels;
}

} // namespace

// "Scala" in the plot window's menu: round values along both axes, at the last plot's scale,
// drawn over the picture and never into it.
class ScaleTicksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsAreRoundAndLeaveFiveToNineTicks_data();
    void stepsAreRoundAndLeaveFiveToNineTicks();
    void ticksLieWhereThePlotsMappingPutsTheirValues();
    void labelsKeepClearOfEachOtherAndOfTheButtons();
    void numbersAreInTheLocalesFormat();
    void theCaptionNamesEachPlotByItsColourAndNumbers();
    void theCaptionSaysHowManyDoNotFit();

private:
    [[nodiscard]] Form4 &form4() const { return m_window->form4(); }
    [[nodiscard]] QImage shown() const
    {
        return form4().drawingSurface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void showScale() const { form4().findChild<QAction *>(QStringLiteral("ticks"))->trigger(); }

    FakePlotInputs *m_inputs = nullptr;
    StagedPlotWindow *m_window = nullptr;
};

void ScaleTicksTest::init()
{
    m_inputs = new FakePlotInputs;
    m_window = new StagedPlotWindow(*m_inputs);
}

void ScaleTicksTest::cleanup()
{
    delete m_window;
    delete m_inputs;
    QLocale::setDefault(QLocale::c());
}

void ScaleTicksTest::stepsAreRoundAndLeaveFiveToNineTicks_data()
{
    QTest::addColumn<double>("reach");
    QTest::newRow("one") << 1.0;
    QTest::newRow("just under five") << 4.9;
    QTest::newRow("five") << 5.0;
    QTest::newRow("twelve and a half") << 12.5;
    QTest::newRow("the sample's half width") << 1.2e9;
    QTest::newRow("a small plot") << 0.03;
    QTest::newRow("a prime") << 997.0;
}

void ScaleTicksTest::stepsAreRoundAndLeaveFiveToNineTicks()
{
    QFETCH(double, reach);

    const double step = ScaleTicks::step(reach);
    QCOMPARE(step, expectedStep(reach));
    const std::vector<double> values = ScaleTicks::values(reach);
    QVERIFY(values.size() == 5 || values.size() == 7 || values.size() == 9);
    for (std::size_t i = 0; i < values.size(); ++i) {
        QVERIFY(std::abs(values[i]) <= reach);
        QCOMPARE(values[i], (int(i) - int(values.size() / 2)) * step);
    }
    QVERIFY(ScaleTicks::values(0.0).empty());
    QVERIFY(ScaleTicks::values(std::nan("")).empty());
}

void ScaleTicksTest::ticksLieWhereThePlotsMappingPutsTheirValues()
{
    // The last plot's scale: its axes reach 2 × (210 + 45) = 510 either side, ticks every 200,
    // clear of the black ellipses, which would hide a tick of the same black.
    m_window->plot({ 300.0, 150.0, 80.0, 40.0, 6.0 }, 13);
    m_window->plot({ 210.0, 130.0, 45.0, 25.0, 5.0 }, 12);
    const QImage plain = shown();
    const QImage kept = form4().drawingSurface()->surface().image();
    showScale();
    QVERIFY(form4().viewOptions().ticks);
    const QImage withScale = shown();
    // Over the picture, not in it.
    QCOMPARE(form4().drawingSurface()->surface().image(), kept);

    const PlotRecord &last = form4().records().back();
    const PlotScale scale = plotScale(last.parameters, last.incr);
    IndexedSurface surface;
    surface.resize(last.area);
    surface.setScaleWidth(scale.width);
    surface.setScaleHeight(scale.height);
    const int axisX = int(std::floor(surface.toPixelX(scale.XC))), axisY = int(std::floor(surface.toPixelY(scale.YC)));
    // Just off the axes, on the side away from the labels, only the ticks change the picture.
    std::set<int> columns, rows;
    for (int x = 0; x < plain.width(); ++x)
        if (plain.pixel(x, axisY - 3) != withScale.pixel(x, axisY - 3)
            || plain.pixel(x, axisY - 2) != withScale.pixel(x, axisY - 2))
            columns.insert(x);
    for (int y = 0; y < plain.height(); ++y)
        if (plain.pixel(axisX + 3, y) != withScale.pixel(axisX + 3, y)
            || plain.pixel(axisX + 2, y) != withScale.pixel(axisX + 2, y))
            rows.insert(y);
    std::set<int> expectedColumns = expectedPixels(last, Qt::Horizontal);
    std::set<int> expectedRows = expectedPixels(last, Qt::Vertical);
    // The vertical axis's own tick at 0 is the axis itself, drawn already.
    expectedRows.erase(axisY);
    expectedColumns.erase(axisX);
    rows.erase(axisY);
    columns.erase(axisX);
    const auto listed = [](const std::set<int> &pixels) {
        QStringList list;
        for (const int pixel : pixels)
            list << QString::number(pixel);
        return list.join(u' ');
    };
    QCOMPARE(listed(columns), listed(expectedColumns));
    QCOMPARE(listed(rows), listed(expectedRows));

    // What leaves the window has the scale too; turning it off gives the picture back.
    QCOMPARE(form4().picture().image(1).convertToFormat(QImage::Format_RGB32), withScale);
    showScale();
    QCOMPARE(shown(), plain);
}

void ScaleTicksTest::labelsKeepClearOfEachOtherAndOfTheButtons()
{
    m_window->plot({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 12);
    showScale();
    const PlotPicture picture = form4().picture();
    const std::vector<PlotPicture::ScaleLabel> labels = picture.scaleLabels();
    int across = 0, down = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRect &rectangle = labels[i].rectangle;
        if (rectangle.isNull())
            continue;
        (labels[i].axis == Qt::Horizontal ? across : down) += 1;
        QVERIFY(QRect(QPoint(), picture.area).contains(rectangle));
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!rectangle.intersects(labels[j].rectangle), qPrintable(labels[i].text + u' ' + labels[j].text));
        for (const char *name : { "Command1", "Command2", "Command3", "Label1" })
            QVERIFY2(!rectangle.intersects(form4().findChild<QWidget *>(QLatin1StringView(name))->geometry()),
                     qPrintable(labels[i].text + u' ' + QLatin1StringView(name)));
    }
    // The 0 at the crossing counts on both axes.
    QVERIFY2(across >= 5 && across <= 10, qPrintable(QString::number(across)));
    QVERIFY2(down + 1 >= 5 && down + 1 <= 10, qPrintable(QString::number(down)));
}

void ScaleTicksTest::numbersAreInTheLocalesFormat()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The axes reach 2 × (0.2 + 0.05) = 0.5 either side: steps of 0.2.
    m_window->plot({ 0.2, 0.1, 0.05, 0.025, 5.0 }, 12);
    showScale();
    QStringList texts;
    for (const PlotPicture::ScaleLabel &label : form4().picture().scaleLabels())
        if (label.axis == Qt::Horizontal)
            texts << label.text;
    QCOMPARE(texts,
             (QStringList { QStringLiteral("-0,4"), QStringLiteral("-0,2"), QStringLiteral("0"), QStringLiteral("0,2"),
                            QStringLiteral("0,4") }));
}

// "Didascalia dei grafici": a row a plot, its colour's square and its five numbers as typed.
void ScaleTicksTest::theCaptionNamesEachPlotByItsColourAndNumbers()
{
    const ParameterTexts typed[] = {
        { QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("25"),
          QStringLiteral("5") },
        { QStringLiteral("3E2"), QStringLiteral("150"), QStringLiteral("80"), QStringLiteral("40"),
          QStringLiteral("6,5") },
    };
    m_inputs->set({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 12, typed[0]);
    showAndWait(m_window->forms(), form4());
    showAndWait(m_window->forms(), m_window->other());
    m_inputs->set({ 300.0, 150.0, 80.0, 40.0, 6.5 }, 13, typed[1]);
    showAndWait(m_window->forms(), form4());
    const QImage plain = shown();
    form4().findChild<QAction *>(QStringLiteral("caption"))->trigger();
    QVERIFY(form4().viewOptions().caption);
    const PlotPicture::Caption caption = form4().picture().caption();
    QCOMPARE(caption.rows,
             (std::vector<QString> { QStringLiteral("200; 100; 50; 25; 5"), QStringLiteral("3E2; 150; 80; 40; 6,5") }));
    const QImage withCaption = shown();
    const auto inBox = [&](const QImage &image, QRgb colour) { return countPixels(image.copy(caption.box), colour); };
    // Top right, clear of the buttons, each colour's square in it.
    QVERIFY(caption.box.right() < withCaption.width() && caption.box.top() >= 0);
    QVERIFY(caption.box.left() > form4().findChild<QWidget *>(QStringLiteral("Label1"))->geometry().right());
    QVERIFY(inBox(withCaption, qRgb(255, 0, 0)) >= 100);
    QVERIFY(inBox(withCaption, qRgb(255, 0, 255)) >= 100);
    QCOMPARE(form4().picture().image(1).convertToFormat(QImage::Format_RGB32), withCaption);
    form4().findChild<QAction *>(QStringLiteral("caption"))->trigger();
    QCOMPARE(shown(), plain);
}

void ScaleTicksTest::theCaptionSaysHowManyDoNotFit()
{
    constexpr int plots = 80;
    for (int i = 0; i < plots; ++i)
        m_window->plot({ 200.0 - i, 100.0, 50.0, 25.0, 5.0 }, qint16(12 + i % 4));
    form4().findChild<QAction *>(QStringLiteral("caption"))->trigger();
    const PlotPicture::Caption caption = form4().picture().caption();
    QVERIFY(caption.rows.size() > 2 && caption.rows.size() < std::size_t(plots));
    QVERIFY(QRect(QPoint(), form4().drawingSurface()->size()).contains(caption.box));
    const int left = plots - int(caption.rows.size() - 1);
    QCOMPARE(caption.rows.back(), QStringLiteral("… e altri %1").arg(left));
    QCOMPARE(caption.colours.back(), std::nullopt);
}

ORVANTA_TEST_MAIN(ScaleTicksTest)
#include "tst_scaleticks.moc"
