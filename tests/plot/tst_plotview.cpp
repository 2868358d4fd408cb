// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/plotview.h"
#include "plot/viewtracer.h"
#include "runtime/colors.h"
#include "runtime/imagesurface.h"

#include <QPoint>
#include <QSet>
#include <QTest>

#include <cmath>

// The view of a plot: zooming keeps the point under the cursor, panning moves by pixels, and a
// magnified view draws the true curve, pixel for pixel, however far in it looks.
class PlotViewTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomKeepsThePointUnderTheCursor_data();
    void zoomKeepsThePointUnderTheCursor();
    void panMovesWhatIsShownByThePixels();
    void aMagnifiedViewDrawsTheTrueCurve_data();
    void aMagnifiedViewDrawsTheTrueCurve();
};

namespace {

constexpr double incr = 0.5625;
const QSize area(1920, 1080);

// The curve's point at the first angle a1, in degrees, from the formulas of the lesson, with
// the plot's single-precision degree factor and the second angle brought within a turn first
// (the factor is not exactly a degree, so a turn of it is not exactly a turn): x to the right
// and y downward from the centre.
QPointF trueCurve(const CurveParameters &p, double a1)
{
    const double k = double(degreeToRadian);
    const double a2 = std::fmod(a1 * p.PR, 360.0);
    return { p.AsseMag1 * std::cos(a1 * k) + p.AsseMag2 * std::cos(a2 * k),
             p.AsseMin1 * std::sin(a1 * k) + p.AsseMin2 * std::sin(a2 * k) };
}

// The pixel of the area that a point at `at` pixels sets.
QPoint pixelOf(QPointF at)
{
    return { int(std::floor(at.x())), int(std::floor(at.y())) };
}

bool nearAny(QPoint pixel, const QSet<QPoint> &pixels)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pixels.contains(pixel + QPoint(dx, dy)))
                return true;
    return false;
}

} // namespace

void PlotViewTest::zoomKeepsThePointUnderTheCursor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPointF>("cursor");
    QTest::newRow("in, at a corner") << 8.0 << QPointF(10, 20);
    QTest::newRow("out, off centre") << 0.25 << QPointF(1500, 700);
    QTest::newRow("far in") << 1e6 << QPointF(333.5, 811.25);
}

void PlotViewTest::zoomKeepsThePointUnderTheCursor()
{
    QFETCH(double, factor);
    QFETCH(QPointF, cursor);
    // A reversed x, as a negative semi-axis gives.
    const PlotView view { 1.5e6, -2.0e5, -6.0e8, 3.4e8 };
    const QPointF under = view.toReal(cursor, area);
    const PlotView zoomed = view.zoomed(factor, cursor, area);
    QCOMPARE(zoomed.magnification(view), factor);
    const QPointF again = zoomed.toPixel(under.x(), under.y(), area);
    QVERIFY2(std::abs(again.x() - cursor.x()) < 1e-3 && std::abs(again.y() - cursor.y()) < 1e-3,
             qPrintable(QStringLiteral("%1, %2").arg(again.x()).arg(again.y())));
}

void PlotViewTest::panMovesWhatIsShownByThePixels()
{
    const PlotView view { 0.0, 0.0, -600.0, 300.0 };
    const QPointF before = view.toPixel(120.0, -45.0, area);
    const PlotView moved = view.panned(QPointF(-37, 12), area);
    const QPointF after = moved.toPixel(120.0, -45.0, area);
    QCOMPARE(after - before, QPointF(-37, 12));
    QCOMPARE(moved.width, view.width);
}

void PlotViewTest::aMagnifiedViewDrawsTheTrueCurve_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("magnification");
    QTest::newRow("the sample, 10^6 into a wave") << sampleParameters << 45.3 << 1e6;
    QTest::newRow("the sample, 10^4") << sampleParameters << 200.05 << 1e4;
    QTest::newRow("the sample, 10^7") << sampleParameters << 123.456 << 1e7;
    CurveParameters fast = sampleParameters;
    fast.PR = 1000.0;
    QTest::newRow("PR 1000, 10^1") << fast << 71.0 << 10.0;
}

void PlotViewTest::aMagnifiedViewDrawsTheTrueCurve()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, a1);
    QFETCH(double, magnification);
    QCOMPARE(checkPlot(p, incr), PlotOutcome::Completed);
    const PlotScale scale = plotScale(p, incr);
    const QPointF centre = trueCurve(p, a1);
    const PlotView view { centre.x(), centre.y(), scale.width / magnification, scale.height / magnification };
    QVERIFY(!isPlotScale(p, incr, view));

    ImageSurface surface(area);
    const PlotReport report = traceView(p, incr, 12, view, area, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    const QImage image = surface.takeAreaPicture();
    const QRgb red = toQRgb(QBColor(12));
    QSet<QPoint> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == red)
                drawn.insert(QPoint(x, y));

    // The true curve, a quarter of a pixel a step, over every angle that can reach the area: the
    // curve moves at least (AsseMag1 - PR * AsseMag2) a radian, and ends with the chunk of the
    // period that reaches a turn.
    const double pixelsPerUnit = area.width() / std::abs(view.width);
    const double k = double(degreeToRadian);
    const double slowest = (p.AsseMag1 - std::abs(p.PR) * p.AsseMag2) * k * pixelsPerUnit;
    const double fastest = (p.AsseMag1 + std::abs(p.PR) * p.AsseMag2) * k * pixelsPerUnit;
    const double end = p.PR * std::ceil(360.0 / p.PR);
    const double reach = slowest > 0.0 ? 2.0 * (area.width() + area.height()) / slowest : end;
    const double step = 0.25 / fastest;
    const double from = std::max(0.0, a1 - reach), to = std::min(end, a1 + reach);
    QVERIFY(to - from < 4e7 * step);
    QSet<QPoint> truth;
    for (double a = from; a <= to; a += step) {
        const QPointF at = trueCurve(p, a);
        const QPoint pixel = pixelOf(view.toPixel(at.x(), at.y(), area));
        if (QRect(QPoint(0, 0), area).contains(pixel))
            truth.insert(pixel);
    }
    QVERIFY2(truth.size() > area.width() / 2, "the curve crosses the view");

    const auto at = [](const char *what, QPoint pixel) {
        return QStringLiteral("%1 at %2, %3").arg(QLatin1StringView(what)).arg(pixel.x()).arg(pixel.y()).toUtf8();
    };
    for (const QPoint &pixel : std::as_const(drawn))
        QVERIFY2(nearAny(pixel, truth), at("drawn off the curve", pixel).constData());
    for (const QPoint &pixel : std::as_const(truth))
        QVERIFY2(nearAny(pixel, drawn), at("curve left out", pixel).constData());
}

QTEST_GUILESS_MAIN(PlotViewTest)

#include "tst_plotview.moc"
