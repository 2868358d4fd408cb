// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/drawingsurface.h"
#include "plot/form4.h"
#include "runtime/colors.h"
#include "tests/support/pixelcount.h"
#include "tests/support/stagedplotwindow.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QTest>

#include <cmath>

namespace {

// WCAG 2's relative luminance of a colour of the sRGB screen, and the contrast of two.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the picture have: its background.
QRgb mostCommon(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int largest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > largest) {
            largest = it.value();
            most = it.key();
        }
    return most;
}

// Where the picture is not its background.
QImage inkOf(const QImage &image)
{
    const QRgb background = mostCommon(image);
    QImage ink(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink.setPixel(x, y, image.pixel(x, y) != background);
    return ink;
}

bool inkAt(const QImage &ink, int x, int y)
{
    return ink.rect().contains(x, y) && ink.pixelIndex(x, y) == 1;
}

// The four colours of the cycle, each a plot of its own.
constexpr qint16 cycle[] = { 12, 13, 14, 15 };
const CurveParameters plots[] = {
    { 200.0, 100.0, 50.0, 25.0, 5.0 },
    { 200.0, 100.0, 80.0, 40.0, 3.0 },
    { 200.0, 100.0, 30.0, 60.0, 7.0 },
    { 200.0, 100.0, 90.0, 90.0, 2.0 },
};

} // namespace

// "Vista per proiettore" and "Spessore" in the plot window's menu: the same plots on black, the
// cycle's colours all legible there, and their dots where they were or grown around them.
class ProjectorViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyColourOfTheCycleStandsOutOnTheView_data();
    void everyColourOfTheCycleStandsOutOnTheView();
    void theDotsLieWhereTheyLieInTheWindowsView();
    void widerDotsGrowAroundTheirPixel_data();
    void widerDotsGrowAroundTheirPixel();
    void whatLeavesTheWindowIsTheViewShown();

private:
    [[nodiscard]] QImage shown() const { return m_window->form4().drawingSurface()->grab().toImage(); }
    [[nodiscard]] QAction *action(const char *name) const
    {
        auto *found = m_window->form4().findChild<QAction *>(QLatin1StringView(name));
        if (!found)
            qFatal("No action %s", name);
        return found;
    }

    FakePlotInputs *m_inputs = nullptr;
    StagedPlotWindow *m_window = nullptr;
};

void ProjectorViewTest::init()
{
    m_inputs = new FakePlotInputs;
    m_window = new StagedPlotWindow(*m_inputs);
    for (std::size_t i = 0; i < std::size(cycle); ++i)
        m_window->plot(plots[i], cycle[i]);
    QCOMPARE(m_window->form4().records().size(), std::size(cycle));
}

void ProjectorViewTest::cleanup()
{
    delete m_window;
    delete m_inputs;
}

void ProjectorViewTest::everyColourOfTheCycleStandsOutOnTheView_data()
{
    QTest::addColumn<bool>("projector");
    QTest::addColumn<QList<int>>("illegible");

    // The window's own view is the fault: on its light grey, magenta is at 2.7:1, yellow and
    // white all but vanish; red passes at 3.5:1.
    QTest::newRow("the window's view") << false << QList<int> { 13, 14, 15 };
    QTest::newRow("the projector view") << true << QList<int> {};
}

void ProjectorViewTest::everyColourOfTheCycleStandsOutOnTheView()
{
    QFETCH(bool, projector);
    QFETCH(QList<int>, illegible);

    if (projector)
        action("projectorView")->trigger();
    QCOMPARE(m_window->form4().viewOptions().projector, projector);
    const QImage picture = shown();
    const QRgb background = mostCommon(picture);
    QList<int> below;
    for (const qint16 index : cycle) {
        const QRgb colour = toQColor(QBColor(index)).rgb();
        QVERIFY2(countPixels(picture, colour) > 100, qPrintable(QString::number(index)));
        if (contrast(colour, background) < 3.0)
            below << index;
    }
    QCOMPARE(below, illegible);
    if (projector) {
        QCOMPARE(background, qRgb(0, 0, 0));
        // The axes and the first ellipses in light grey, legible too.
        QVERIFY(countPixels(picture, qRgb(192, 192, 192)) > 100);
        QVERIFY(contrast(qRgb(192, 192, 192), background) >= 3.0);
    }
}

// The same pixels, other colours.
void ProjectorViewTest::theDotsLieWhereTheyLieInTheWindowsView()
{
    const QImage window = inkOf(shown());
    action("projectorView")->trigger();
    const QImage projector = inkOf(shown());
    QVERIFY(countPixels(window.convertToFormat(QImage::Format_RGB32), qRgb(255, 255, 255)) > 1000);
    QCOMPARE(projector, window);
    action("projectorView")->trigger();
    QCOMPARE(inkOf(shown()), window);
}

void ProjectorViewTest::widerDotsGrowAroundTheirPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// A dot of width 3 is the 3 × 3 square around the dot's own pixel; one of width 2 is the dot's
// pixel with the neighbours on the side its point lies nearer to: never beyond the 3 × 3 square.
void ProjectorViewTest::widerDotsGrowAroundTheirPixel()
{
    QFETCH(int, width);

    const QImage one = inkOf(shown());
    action(qPrintable(QStringLiteral("lineWidth%1").arg(width)))->trigger();
    QCOMPARE(m_window->form4().viewOptions().lineWidth, width);
    const QImage wide = inkOf(shown());
    int missing = 0, beyond = 0, unfilled = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            bool near = false, around = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    near = near || inkAt(one, x + dx, y + dy);
                    around = around && (!wide.rect().contains(x + dx, y + dy) || inkAt(wide, x + dx, y + dy));
                }
            missing += inkAt(one, x, y) && !inkAt(wide, x, y);
            beyond += inkAt(wide, x, y) && !near;
            unfilled += width == 3 && inkAt(one, x, y) && !around;
        }
    QCOMPARE(missing, 0);
    QCOMPARE(beyond, 0);
    QCOMPARE(unfilled, 0);
    QVERIFY(countPixels(wide.convertToFormat(QImage::Format_RGB32), qRgb(255, 255, 255))
            > 1.5 * countPixels(one.convertToFormat(QImage::Format_RGB32), qRgb(255, 255, 255)));
}

// Copy, save and print draw the picture again from its plots: in the view shown.
void ProjectorViewTest::whatLeavesTheWindowIsTheViewShown()
{
    action("projectorView")->trigger();
    action("lineWidth2")->trigger();
    const PlotPicture picture = m_window->form4().picture();
    QCOMPARE(picture.image(1).convertToFormat(QImage::Format_RGB32), shown().convertToFormat(QImage::Format_RGB32));
}

ORVANTA_TEST_MAIN(ProjectorViewTest)
#include "tst_projectorview.moc"
