// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibrationfigure.h"
#include "plot/curvetracer.h"
#include "runtime/colors.h"
#include "runtime/imagesurface.h"
#include "tests/support/exactcompare.h"
#include "tests/support/pixelcount.h"
#include "tests/support/recordingsurface.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks the plot by running traceCurve on two kinds of surface: one records its calls in user
// units, for counts and exact coordinates, the other paints an image, for the pixels they land on.
// Smaller tests pin the limits through checkPlot, the folding of angles through reduceToTurn and
// the user's texts through messageFor. A separate model, dotsOfThePlot, recomputes the whole list
// of dots, so that order and rounding can be compared dot by dot. Tests build their own surfaces
// and share nothing but constants, so they do not depend on the order they run in.
Q_DECLARE_METATYPE(PlotOutcome)
Q_DECLARE_METATYPE(CurveParameters)

// The plot: its scale, its axes, its two base ellipses and the compound curve, chunk by chunk.
class CurveTracerTest : public QObject
{
    Q_OBJECT

private slots:
    void degreeFactorIsSinglePrecision();
    void pointsAreComputedInThePlotsOwnPrecisions();
    void plotsTheSampleData();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name without
    // that ending once per row. Rename the two together, or QFETCH finds no columns.
    void severalTurnsGoOnFromOne_data();
    void severalTurnsGoOnFromOne();
    void turnsBeyondTheirRangeAreRefused_data();
    void turnsBeyondTheirRangeAreRefused();
    void chunksFollowTheAccumulatedBounds_data();
    void chunksFollowTheAccumulatedBounds();
    void tallFirstEllipseHidesTheSecondEllipsesPointsToo();
    void firstCheckRefusesOnlyAboveItsLimit_data();
    void firstCheckRefusesOnlyAboveItsLimit();
    void negativeSumReversesTheScale();
    void secondCheckKeepsWhatWasDrawn();
    void refusesPlotsThatCannotBeDrawnWhole_data();
    void refusesPlotsThatCannotBeDrawnWhole();
    void tinySumsPlotCentredOrAreRefused_data();
    void tinySumsPlotCentredOrAreRefused();
    void everyRefusalSaysWhy_data();
    void everyRefusalSaysWhy();
    void smallestAndLargestPeriodsStillPlot_data();
    void smallestAndLargestPeriodsStillPlot();
    void turnReductionEqualsRepeatedSubtraction_data();
    void turnReductionEqualsRepeatedSubtraction();
    void curveIsTheLegendsFormula();
    void curvePointsLandOnTheirPixels();
};

namespace {

using Call = RecordingSurface::Call;
const QSize plotArea(1920, 1080);

const CurveParameters sample = sampleParameters;
// The height of the scale as a fraction of its width: a width of 440 units gives a height of
// 224.4.
constexpr double incr = 0.51;
// No test sets a fore colour, so the axes and the first ellipse are expected in black. The second
// ellipse and the curve take the colour passed to traceCurve, which is how the counts below tell
// the dots apart.
const VbColor black = RGB(0, 0, 0);

// Circles of radius 100 and 10 make the scale 440 units wide and, at 0.51, 224.4 high. The half
// height of 112.2 exceeds 100, so no base ellipse point is dropped and each ellipse gives its full
// 36001 dots, whatever the period.
CurveParameters circlesWithPeriod(double pr)
{
    return { 100.0, 100.0, 10.0, 10.0, pr };
}

} // namespace

void CurveTracerTest::degreeFactorIsSinglePrecision()
{
    // Pi / 180 in double precision is 0.0174532925199..., which differs from the ninth significant
    // digit on. Widening KR to double keeps the single-precision value exactly, so a KR computed
    // in double would not match.
    QCOMPARE(double(KR), 0.01745329238474369);
}

namespace {

// The plot's dots as the plot computes them, written out here from the plot's rules, with a
// switch for each precision that a faulty tracer could get wrong, to show that each changes
// some dot.
struct Precisions
{
    // All three switches on describe the plot as it is expected to be; the tests turn one off at a
    // time and look for a difference.
    bool singleDegreeFactor = true;
    bool singleScale = true;
    bool reducedSecondAngle = true;
};

// A dot where the surface was asked to set it, in single precision as it was handed over.
struct Dot
{
    float x = 0.0f;
    float y = 0.0f;
    // The defaulted comparison is exact on both floats, with none of the tolerance QCOMPARE allows
    // for floating point, so a difference in the last bit counts.
    friend bool operator==(const Dot &, const Dot &) = default;
};

// Recomputes the dots in drawing order: the two base ellipses interleaved, then the curve chunk by
// chunk. The period must be positive and large enough to move the running bound, because the outer
// loop ends only when that bound reaches 360 times the turns.
QList<Dot> dotsOfThePlot(const CurveParameters &p, double incr, Precisions precisions)
{
    const double kr = precisions.singleDegreeFactor ? double(3.1415927f / 180.0f) : 3.14159265358979323846 / 180.0;
    // The sum is formed in double and rounded once to single; height and centre are then derived
    // from the rounded width. Rounding at another step can shift the last bit of every coordinate.
    const double width = precisions.singleScale ? double(float((p.AsseMag1 + p.AsseMag2) * 4.0))
                                                : (p.AsseMag1 + p.AsseMag2) * 4.0;
    const double height = precisions.singleScale ? double(float(width * incr)) : width * incr;
    const double xc = precisions.singleScale ? double(float(width) / 2.0f) : width / 2.0;
    const double yc = precisions.singleScale ? double(float(height) / 2.0f) : height / 2.0;

    QList<Dot> dots;
    const auto dot = [&dots](double x, double y) { dots.append(Dot { float(x), float(y) }); };
    // The angle is accumulated, not computed as i * 0.01, so its rounding drift is part of the
    // expected result. The steps from 0 to 360 give 36001 angles.
    for (double ab = 0.0; ab <= 360.0; ab += 0.01) {
        double xe = p.AsseMag1 * std::cos(ab * kr), ye = p.AsseMin1 * std::sin(ab * kr);
        // Leaving the round here also skips the second ellipse's point for this angle, even where
        // that point would fit. The same test further down drops the second point alone.
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            continue;
        dot(xc + xe, yc + ye);
        // The second ellipse is centred on the right-hand end of the first one's major axis, so
        // its bounds test includes AsseMag1 in the horizontal distance.
        xe = p.AsseMag1 + p.AsseMag2 * std::cos(ab * kr);
        ye = p.AsseMin2 * std::sin(ab * kr);
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            continue;
        dot(xc + xe, yc + ye);
    }
    // Each chunk restarts at its own lower bound instead of carrying on the 0.1 steps. With a
    // period of 13.421911 the first chunk stops at 13.4 and the second starts at 13.421911, not at
    // 13.5.
    for (double a0 = 0.0, af = p.PR;; a0 += p.PR, af += p.PR) {
        for (double a1 = a0; a1 <= af; a1 += 0.1) {
            double a2 = a1 * p.PR;
            // The reduction changes the result because kr is not exactly pi / 180: 360 * kr misses
            // a full turn by about 5e-8 radians, and the error grows with each turn left in the
            // angle. An angle of exactly 360 stays as it is.
            while (precisions.reducedSecondAngle && a2 > 360.0)
                a2 -= 360.0;
            dot(xc + p.AsseMag1 * std::cos(a1 * kr) + p.AsseMag2 * std::cos(a2 * kr),
                yc + p.AsseMin1 * std::sin(a1 * kr) + p.AsseMin2 * std::sin(a2 * kr));
        }
        // Tested after the chunk has been drawn, so a chunk that crosses the last full turn is
        // completed and the curve runs past it.
        if (af >= 360.0 * p.turns)
            return dots;
    }
}

// Drops everything but the dots and keeps their order, so the list can be set directly against
// dotsOfThePlot.
QList<Dot> dotsDrawn(const RecordingSurface &surface)
{
    QList<Dot> drawn;
    for (const auto &call : surface.callsOf(Call::Dot))
        drawn.append(Dot { call.x1, call.y1 });
    return drawn;
}

} // namespace

void CurveTracerTest::pointsAreComputedInThePlotsOwnPrecisions()
{
    // A width that single precision does not hold, a factor that rounds the height again, and
    // ellipses large enough for the last bits of every angle to move some dots.
    const CurveParameters p { 100.3, 60.7, 7.9, 5.3, 13.421911 };
    const double factor = Calibration::factorAt(4);
    RecordingSurface surface(plotArea);
    QCOMPARE(traceCurve(p, factor, 12, surface).outcome, PlotOutcome::Completed);

    const float width = float((p.AsseMag1 + p.AsseMag2) * 4.0);
    // The exact comparison matters here: QCOMPARE accepts floats that differ slightly, which would
    // hide the rounding under test.
    QCOMPARE_EXACT(surface.scaleWidth(), width);
    QCOMPARE_EXACT(surface.scaleHeight(), float(double(width) * factor));
    // Guards the choice of input: rounding the width before multiplying must give another height
    // than rounding once at the end. If new parameters made the two agree, the check above would
    // no longer tell them apart.
    QVERIFY(float(double(width) * factor) != float((p.AsseMag1 + p.AsseMag2) * 4.0 * factor));

    QList<Dot> drawn;
    for (const auto &call : surface.callsOf(Call::Dot))
        drawn.append(Dot { call.x1, call.y1 });
    const QList<Dot> expected = dotsOfThePlot(p, factor, {});
    // Comes before the loop because the loop indexes both lists with the same i.
    QCOMPARE(drawn.size(), expected.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        // Compared one by one, so a failure names the first dot that differs, with nine
        // significant digits, enough to tell any two floats apart.
        QVERIFY2(drawn[i] == expected[i],
                 qPrintable(QStringLiteral("dot %1: (%2, %3) instead of (%4, %5)")
                                .arg(i)
                                .arg(drawn[i].x, 0, 'g', 9)
                                .arg(drawn[i].y, 0, 'g', 9)
                                .arg(expected[i].x, 0, 'g', 9)
                                .arg(expected[i].y, 0, 'g', 9)));
    }
    // Each precision shows in the dots: a tracer that got one wrong would fail above.
    QVERIFY(dotsOfThePlot(p, factor, { .singleDegreeFactor = false }) != expected);
    // Without rounding, the width stays at the double nearest 432.8, which no float equals, and
    // the centre moves with it.
    QVERIFY(dotsOfThePlot(p, factor, { .singleScale = false }) != expected);
    QVERIFY(dotsOfThePlot(p, factor, { .reducedSecondAngle = false }) != expected);
}

void CurveTracerTest::plotsTheSampleData()
{
    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(sample, incr, 12, surface);

    QCOMPARE(report.outcome, PlotOutcome::Completed);
    QCOMPARE(double(surface.scaleWidth()), 613776000.0);
    QCOMPARE(surface.scaleHeight(), float(613776000.0 * incr));
    // Every point of both base ellipses lies within the bounds.
    QCOMPARE(surface.dotsIn(black), 36001);
    // The second ellipse and the curve share colour 12. The curve has 27 chunks of 135 points:
    // steps of 0.1 from 0 to 13.4 fit into a period of 13.421911, and 27 * 135 = 3645.
    QCOMPARE(surface.dotsIn(QBColor(12)), 36001 + 3645);
    QCOMPARE(report.curvePoints, 3645);
    // After 26 chunks the bound is about 348.97, still below 360, so a 27th runs and ends near
    // 362.39.
    QCOMPARE(report.chunks, 27);
    QVERIFY(std::abs(report.lastChunkEnd - 27 * 13.421911) < 1e-9);
    QVERIFY(std::abs(report.lastChunkEnd - 362.39) < 0.01);

    // The axes cross at the centre, the vertical one first, both in the fore colour.
    const auto lines = surface.callsOf(Call::Segment);
    const auto dots = surface.callsOf(Call::Dot);
    QCOMPARE(lines.size(), 2);
    const float xc = 306888000.0f, yc = surface.scaleHeight() / 2.0f;
    const auto &v = lines[0], &h = lines[1];
    QCOMPARE(QList<float>({ v.x1, v.y1, v.x2, v.y2 }), QList<float>({ xc, 0.0f, xc, surface.scaleHeight() }));
    QCOMPARE(QList<float>({ h.x1, h.y1, h.x2, h.y2 }), QList<float>({ 0.0f, yc, surface.scaleWidth(), yc }));
    QCOMPARE(v.colour, black);
    QVERIFY(std::all_of(dots.cbegin(), dots.cend(), [](const auto &d) { return d.drawWidth == 1; }));

    // The curve starts where the first ellipse meets the x axis, plus the second's semi-axis.
    const auto &first = dots[2 * 36001];
    QCOMPARE(first.x1, float(xc + (149.6e6 + 3.844e6)));
    QCOMPARE(first.y1, yc);
}

void CurveTracerTest::severalTurnsGoOnFromOne_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("lastChunkEnd");

    // The sample's 27 chunks end at about 362.39; two turns take 54, three 81.
    QTest::newRow("the sample, two turns")
        << CurveParameters { sample.AsseMag1, sample.AsseMin1, sample.AsseMag2, sample.AsseMin2, sample.PR, 2 }
        << 54 * 13.421911;
    QTest::newRow("the sample, three turns")
        << CurveParameters { sample.AsseMag1, sample.AsseMin1, sample.AsseMag2, sample.AsseMin2, sample.PR, 3 }
        << 81 * 13.421911;
    // 1080 / 7.2 is 150, and the accumulated bound is expected to reach 1080 on that chunk,
    // although for one turn it falls short after fifty and needs a 51st.
    QTest::newRow("period 7.2, three turns") << CurveParameters { 100.0, 100.0, 10.0, 10.0, 7.2, 3 } << 7.2 * 150;
    // Chunks are one period long, not one turn: the bounds are 500, 1000 and 1500, and the third
    // is the first to reach 1080.
    QTest::newRow("period 500, three turns") << CurveParameters { 100.0, 100.0, 10.0, 10.0, 500.0, 3 } << 1500.0;
    // 1080 / 0.5316836 is about 2031.3, so the 2032nd chunk is the one that crosses the end.
    QTest::newRow("period 0.5316836 (Mars), three turns")
        << CurveParameters { 149.596, 149.575, 227.923, 226.9245, 0.5316836, 3 } << 0.5316836 * 2032;
}

// An N-turn plot is the one-turn plot's chunks carried on until their bound reaches 360 × N:
// its dots are the ones computed here, and the first of them are one turn's, exactly.
void CurveTracerTest::severalTurnsGoOnFromOne()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, lastChunkEnd);

    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(p, incr, 12, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    // The tolerance leaves room for the rounding that thousands of additions to the bound collect,
    // yet is far smaller than any period in the rows, so one chunk too many or too few still
    // shows.
    QVERIFY2(std::abs(report.lastChunkEnd - lastChunkEnd) < 1e-6,
             qPrintable(QString::number(report.lastChunkEnd, 'g', 17)));
    const QList<Dot> drawn = dotsDrawn(surface);
    const QList<Dot> expected = dotsOfThePlot(p, incr, {});
    QCOMPARE(drawn.size(), expected.size());
    QVERIFY(drawn == expected);

    CurveParameters oneTurn = p;
    oneTurn.turns = 1;
    RecordingSurface one(plotArea);
    QCOMPARE(traceCurve(oneTurn, incr, 12, one).outcome, PlotOutcome::Completed);
    const QList<Dot> oneDrawn = dotsDrawn(one);
    QCOMPARE(oneDrawn, dotsOfThePlot(oneTurn, incr, {}));
    QVERIFY(oneDrawn.size() < drawn.size());
    // Comparing the prefix proves that more turns only append dots; the scale and the ellipses do
    // not depend on the number of turns.
    QVERIFY(drawn.first(oneDrawn.size()) == oneDrawn);
}

void CurveTracerTest::turnsBeyondTheirRangeAreRefused_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<PlotOutcome>("outcome");

    QTest::newRow("no turn") << CurveParameters { 5, 1, 5, 1, 36, 0 } << PlotOutcome::TooManyPoints;
    QTest::newRow("negative turns") << CurveParameters { 5, 1, 5, 1, 36, -3 } << PlotOutcome::TooManyPoints;
    QTest::newRow("a hundred turns") << CurveParameters { 5, 1, 5, 1, 36, 100 } << PlotOutcome::Completed;
    QTest::newRow("a hundred and one") << CurveParameters { 5, 1, 5, 1, 36, 101 } << PlotOutcome::TooManyPoints;
    // The point limit is the whole plot's: a period one turn takes, a hundred turns may not.
    QTest::newRow("one turn of a small period") << CurveParameters { 5, 1, 5, 1, 0.001, 1 } << PlotOutcome::Completed;
    // A period this short puts one point in each chunk: one turn needs about 360000 points, ten
    // turns about 3.6 million.
    QTest::newRow("ten turns of it") << CurveParameters { 5, 1, 5, 1, 0.001, 10 } << PlotOutcome::TooManyPoints;
}

void CurveTracerTest::turnsBeyondTheirRangeAreRefused()
{
    QFETCH(CurveParameters, p);
    QFETCH(PlotOutcome, outcome);

    // Asks the check alone, without drawing. Completed here means that nothing stands in the way
    // of the plot.
    QCOMPARE(checkPlot(p, incr), outcome);
}

void CurveTracerTest::chunksFollowTheAccumulatedBounds_data()
{
    QTest::addColumn<double>("pr");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<double>("lastChunkEnd");
    QTest::addColumn<qint64>("curvePoints"); // -1: not pinned down

    QTest::newRow("36: ten chunks reach 360 exactly") << 36.0 << 10 << 360.0 << qint64(-1);
    QTest::newRow("7.2: fifty chunks fall short, a 51st runs") << 7.2 << 51 << 7.2 * 51 << qint64(-1);
    // The accumulated steps of 0.1 land just above 360 after 3600 additions, so the point at 360
    // itself is left out: 3600 points, not 3601.
    QTest::newRow("360: one chunk, last point at 359.9") << 360.0 << 1 << 360.0 << qint64(3600);
    QTest::newRow("1000: one chunk of 10000 points") << 1000.0 << 1 << 1000.0 << qint64(10000);
    QTest::newRow("0.05: 7200 chunks of one point") << 0.05 << 7200 << 360.0 << qint64(7200);
}

void CurveTracerTest::chunksFollowTheAccumulatedBounds()
{
    QFETCH(double, pr);
    QFETCH(int, chunks);
    QFETCH(double, lastChunkEnd);
    QFETCH(qint64, curvePoints);

    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(circlesWithPeriod(pr), incr, 13, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    QCOMPARE(report.chunks, chunks);
    QVERIFY2(std::abs(report.lastChunkEnd - lastChunkEnd) < 1e-9,
             qPrintable(QString::number(report.lastChunkEnd, 'g', 17)));
    if (curvePoints >= 0)
        QCOMPARE(report.curvePoints, curvePoints);
    // The colour also covers the second ellipse, whose 36001 points all fit with these circles;
    // what remains must be the curve.
    QCOMPARE(qint64(surface.dotsIn(QBColor(13))) - 36001, report.curvePoints);
}

void CurveTracerTest::tallFirstEllipseHidesTheSecondEllipsesPointsToo()
{
    // Width 440 units, height 220: the centre is at (220, 110), and the first ellipse's 150
    // along y leaves the area near the top and the bottom.
    const CurveParameters tall { 100.0, 150.0, 10.0, 5.0, 36.0 };
    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(tall, 0.5, 12, surface);

    const int firstEllipse = surface.dotsIn(black);
    const int secondEllipse = surface.dotsIn(QBColor(12)) - int(report.curvePoints);
    // Points drop out where 150 * |sin| exceeds 110, that is beyond about 47° from the x axis.
    // Some 52% of the 36001 points stay, well inside the two limits.
    QVERIFY(firstEllipse < 36001 * 3 / 4);
    QVERIFY(firstEllipse > 36001 / 4);
    // The second ellipse, small and near the x axis, would fit; its points go with the first's.
    QCOMPARE(secondEllipse, firstEllipse);

    // The compound curve is drawn in full and left to the surface to clip.
    RecordingSurface flat(plotArea);
    const PlotReport flatReport = traceCurve({ 100.0, 50.0, 10.0, 5.0, 36.0 }, 0.5, 12, flat);
    QCOMPARE(report.curvePoints, flatReport.curvePoints);
}

void CurveTracerTest::firstCheckRefusesOnlyAboveItsLimit_data()
{
    QTest::addColumn<double>("asseMag1");
    QTest::addColumn<double>("asseMag2");
    QTest::addColumn<bool>("refused");
    QTest::newRow("exactly 5e9 passes") << 1.0e9 << 0.25e9 << false;
    // Four times the sum is 5000000004, which single precision would round back to 5e9. The row
    // passes only if the limit is tested on the double, before the width is rounded.
    QTest::newRow("just above") << 1.0e9 << 0.25e9 + 1.0 << true;
    QTest::newRow("huge") << 1e300 << 1e300 << true;
}

void CurveTracerTest::firstCheckRefusesOnlyAboveItsLimit()
{
    QFETCH(double, asseMag1);
    QFETCH(double, asseMag2);
    QFETCH(bool, refused);

    RecordingSurface surface(plotArea);
    // An arbitrary mark on the scale: a refused plot must leave it at 7, which shows that the
    // refusal comes before the scale is touched.
    QVERIFY(surface.setScaleWidth(7.0f));
    const PlotReport report = traceCurve({ asseMag1, 1.0, asseMag2, 1.0, 36.0 }, incr, 12, surface);
    QCOMPARE(report.outcome, refused ? PlotOutcome::AxesTooLarge : PlotOutcome::Completed);
    QCOMPARE(drawsCurve(report.outcome), !refused);
    if (refused) {
        QVERIFY(surface.calls.isEmpty());
        QCOMPARE(surface.scaleWidth(), 7.0f);
        QCOMPARE(messageFor(report.outcome), QStringLiteral("Valori fuori CAMPO1-Diminuire gli ASSI Maggiori"));
    }
}

void CurveTracerTest::negativeSumReversesTheScale()
{
    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve({ -100.0, 50.0, -10.0, 5.0, 36.0 }, incr, 14, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    QCOMPARE(surface.scaleWidth(), -440.0f);
    QVERIFY(surface.scaleHeight() < 0.0f);
    // No magnitude is below a negative centre: only the axes and the curve appear.
    QCOMPARE(surface.dotsIn(black), 0);
    QCOMPARE(qint64(surface.dotsIn(QBColor(14))), report.curvePoints);
    QVERIFY(report.curvePoints > 0);
    QCOMPARE(surface.callsOf(Call::Segment).size(), 2);

    // On pixels, the reversed scale still puts the centre in the middle of the area.
    ImageSurface image(QSize(400, 200));
    image.setBackColor(RGB(255, 255, 255));
    image.Cls();
    traceCurve({ -100.0, 50.0, -10.0, 5.0, 36.0 }, 0.5, 14, image);
    QCOMPARE(image.image().pixel(200, 10), qRgb(0, 0, 0));
    QCOMPARE(image.image().pixel(10, 100), qRgb(0, 0, 0));
}

void CurveTracerTest::secondCheckKeepsWhatWasDrawn()
{
    // The major semi-axes nearly cancel, so the scale is small, while from about 22° on the
    // point lies more than 5e10 to the right of the centre.
    RecordingSurface surface(plotArea);
    // The sum is 1, so the width is only 4 and the first check passes. The horizontal distance is
    // about 1e11 * (cos a - cos 3a), and at 22° that is 0.52e11, over the limit.
    const PlotReport report = traceCurve({ 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 }, incr, 12, surface);
    QCOMPARE(report.outcome, PlotOutcome::CurveTooFarRight);
    QVERIFY(drawsCurve(report.outcome));
    QCOMPARE(messageFor(report.outcome), QStringLiteral("Valori fuori CAMPO2-Diminuire gli ASSI Maggiori"));
    QVERIFY(report.curvePoints > 0);
    // Chunks are 3° long, so a bound under 30 shows that the curve stopped where it crossed the
    // limit instead of running on to 360.
    QVERIFY(report.lastChunkEnd < 30.0);
    QCOMPARE(surface.callsOf(Call::Segment).size(), 2);
}

void CurveTracerTest::refusesPlotsThatCannotBeDrawnWhole_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("factor");
    QTest::addColumn<PlotOutcome>("outcome");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("major semi-axes add up to zero")
        << CurveParameters { 5, 1, -5, 1, 36 } << incr << PlotOutcome::NoScale;
    // The double sum is not zero, but the width of 8e-50 becomes 0 in single precision. This has
    // its own outcome, since the user can cure it with larger semi-axes.
    QTest::newRow("sum too small for single precision")
        << CurveParameters { 1e-50, 1, 1e-50, 1, 36 } << incr << PlotOutcome::ScaleTooSmall;
    QTest::newRow("negative sum too small")
        << CurveParameters { -1e-50, 1, -1e-50, 1, 36 } << incr << PlotOutcome::ScaleTooSmall;
    QTest::newRow("never calibrated") << CurveParameters { 5, 1, 5, 1, 36 } << 0.0 << PlotOutcome::NotCalibrated;
    QTest::newRow("factor too small for the height")
        << CurveParameters { 5, 1, 5, 1, 36 } << 1e-300 << PlotOutcome::NotCalibrated;
    QTest::newRow("factor not a number") << CurveParameters { 5, 1, 5, 1, 36 } << nan << PlotOutcome::NotCalibrated;
    // The first check looks only upwards, so a huge negative sum passes it and has to be caught by
    // the range of single precision.
    QTest::newRow("huge negative sum") << CurveParameters { -1e300, 1, -1e300, 1, 36 } << incr
                                       << PlotOutcome::ScaleOutOfRange;
    QTest::newRow("beyond single precision")
        << CurveParameters { -1e38, 1, -1e38, 1, 36 } << incr << PlotOutcome::ScaleOutOfRange;
    QTest::newRow("not a number") << CurveParameters { nan, 1, 1, 1, 36 } << incr << PlotOutcome::ScaleOutOfRange;
    QTest::newRow("period zero") << CurveParameters { 5, 1, 5, 1, 0 } << incr << PlotOutcome::PeriodNotPositive;
    QTest::newRow("period negative") << CurveParameters { 5, 1, 5, 1, -13.4 } << incr << PlotOutcome::PeriodNotPositive;
    // Comparisons with NaN are false, so a plain test for a period of zero or less would let this
    // one through.
    QTest::newRow("period not a number") << CurveParameters { 5, 1, 5, 1, nan } << incr
                                         << PlotOutcome::PeriodNotPositive;
    QTest::newRow("period too small for the chunks")
        << CurveParameters { 5, 1, 5, 1, 1e-5 } << incr << PlotOutcome::TooManyPoints;
    // The bound would stop growing and the chunk loop would never end, so the refusal has to come
    // before any chunk is drawn.
    QTest::newRow("period so small that adding it changes nothing")
        << CurveParameters { 5, 1, 5, 1, 1e-300 } << incr << PlotOutcome::TooManyPoints;
    QTest::newRow("smallest double") << CurveParameters { 5, 1, 5, 1, 5e-324 } << incr << PlotOutcome::TooManyPoints;
    QTest::newRow("period too large for one chunk")
        << CurveParameters { 5, 1, 5, 1, 1e7 } << incr << PlotOutcome::TooManyPoints;
    QTest::newRow("largest double") << CurveParameters { 5, 1, 5, 1, 1.7e308 } << incr << PlotOutcome::TooManyPoints;
}

void CurveTracerTest::refusesPlotsThatCannotBeDrawnWhole()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, factor);
    QFETCH(PlotOutcome, outcome);

    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(p, factor, 12, surface);
    QCOMPARE(report.outcome, outcome);
    // No recorded call at all: these refusals leave no axes and no half-drawn plot behind.
    QVERIFY(surface.calls.isEmpty());
    QVERIFY(!drawsCurve(outcome));
    QVERIFY(!messageFor(outcome).isEmpty());
}

void CurveTracerTest::tinySumsPlotCentredOrAreRefused_data()
{
    QTest::addColumn<double>("semiAxis");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("plots");

    // Both major semi-axes are `semiAxis`: the width is eight times it. Single precision holds
    // a normal width down to about 1.2e-38; below, the width is subnormal or 0.
    const struct
    {
        // 1e-38 gives a width of 8e-38, still normal; 1e-40 gives 8e-40, which is subnormal;
        // 1e-320 gives 0. Being different from zero is therefore not enough for a width to be
        // accepted.
        double semiAxis;
        bool plots;
    } sums[] = { { 1e-30, true },  { 1e-38, true },  { 1e-40, false }, { 1e-44, false },
                 { 1e-45, false }, { 1e-46, false }, { 1e-320, false } };
    for (const auto &sum : sums) {
        for (const double sign : { 1.0, -1.0 }) {
            for (const double factor : { Calibration::factorAt(2), Calibration::factorAt(30) }) {
                QTest::addRow("%g at Incr %g", sign * sum.semiAxis, factor)
                    << sign * sum.semiAxis << factor << sum.plots;
            }
        }
    }
}

void CurveTracerTest::tinySumsPlotCentredOrAreRefused()
{
    QFETCH(double, semiAxis);
    QFETCH(double, factor);
    QFETCH(bool, plots);

    ImageSurface image(QSize(400, 200));
    image.setBackColor(RGB(255, 255, 255));
    image.Cls();
    const PlotReport report = traceCurve({ semiAxis, 80.0, semiAxis, 10.0, 13.421911 }, factor, 12, image);
    const QImage pixels = image.image();
    if (plots) {
        QCOMPARE(report.outcome, PlotOutcome::Completed);
        // The axes run through the middle of the area, whichever way the scale goes.
        QCOMPARE(pixels.pixel(200, 10), qRgb(0, 0, 0));
        QCOMPARE(pixels.pixel(10, 100), qRgb(0, 0, 0));
    } else {
        QCOMPARE(report.outcome, PlotOutcome::ScaleTooSmall);
        QCOMPARE(messageFor(report.outcome),
                 QStringLiteral("Valori fuori CAMPO-Aumentare gli ASSI Maggiori in valore assoluto"));
        // The whole 400 by 200 area is still background, so a refusal draws neither axes nor
        // curve.
        QCOMPARE(countPixels(pixels, qRgb(255, 255, 255)), 400 * 200);
    }
    // Nothing lands on the edges of the area, where an unmapped scale would put the axes.
    QCOMPARE(pixels.pixel(0, 0), qRgb(255, 255, 255));
}

void CurveTracerTest::everyRefusalSaysWhy_data()
{
    QTest::addColumn<PlotOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("first check") << PlotOutcome::AxesTooLarge << "Valori fuori CAMPO1-Diminuire gli ASSI Maggiori";
    QTest::newRow("second check") << PlotOutcome::CurveTooFarRight << "Valori fuori CAMPO2-Diminuire gli ASSI Maggiori";
    // Qt Test converts these literals from UTF-8, so the file must stay in that encoding for the
    // accented letter to match.
    QTest::newRow("zero sum") << PlotOutcome::NoScale
                              << "La somma degli ASSI Maggiori è zero: il grafico non ha una scala";
    QTest::newRow("too large") << PlotOutcome::ScaleOutOfRange
                               << "Valori fuori CAMPO-Ridurre gli ASSI Maggiori in valore assoluto";
    QTest::newRow("too small") << PlotOutcome::ScaleTooSmall
                               << "Valori fuori CAMPO-Aumentare gli ASSI Maggiori in valore assoluto";
    QTest::newRow("not calibrated") << PlotOutcome::NotCalibrated << "Impostare la risoluzione SCHERMO";
    QTest::newRow("period") << PlotOutcome::PeriodNotPositive
                            << "Il Periodo di Rivoluzione deve essere maggiore di zero";
    QTest::newRow("points") << PlotOutcome::TooManyPoints
                            << "Periodo di Rivoluzione fuori CAMPO: troppi punti da tracciare";
}

void CurveTracerTest::everyRefusalSaysWhy()
{
    QFETCH(PlotOutcome, outcome);
    QFETCH(QString, message);
    QCOMPARE(messageFor(outcome), message);
}

void CurveTracerTest::smallestAndLargestPeriodsStillPlot_data()
{
    QTest::addColumn<double>("pr");
    QTest::newRow("0.0002") << 0.0002;
    QTest::newRow("190000") << 190000.0;
}

void CurveTracerTest::smallestAndLargestPeriodsStillPlot()
{
    QFETCH(double, pr);
    RecordingSurface surface(plotArea);
    const PlotReport report = traceCurve(circlesWithPeriod(pr), incr, 12, surface);
    QCOMPARE(report.outcome, PlotOutcome::Completed);
    // The two periods reach the limit from opposite sides: 0.0002 gives about 1.8 million chunks
    // of one point, 190000 a single chunk of about 1.9 million points. The lower bound of 80%
    // keeps the rows close to the limit if maxCurvePoints changes.
    QVERIFY(report.curvePoints <= qint64(maxCurvePoints));
    QVERIFY(report.curvePoints > qint64(maxCurvePoints) * 8 / 10);
}

void CurveTracerTest::turnReductionEqualsRepeatedSubtraction_data()
{
    QTest::addColumn<double>("degrees");
    // Covers angles that must stay unchanged, such as -720 and 360, and exact multiples such as
    // 720, which reduce to 360 and not to 0. The last value takes about a hundred million
    // subtractions in the loop below.
    for (double d : { -720.0, 0.0, 359.9, 360.0, 360.0000000001, 720.0, 720.5, 1000.0, 4863.7, 13.421911 * 362.3,
                      1e6 + 0.1, 199999.9 * 200359.9, 3.6e10 })
        QTest::newRow(qPrintable(QString::number(d, 'g', 17))) << d;
    // The sample's whole curve, angle by angle.
    for (double a1 = 0.0; a1 <= 362.4; a1 += 7.3)
        QTest::newRow(qPrintable(QStringLiteral("sample at %1").arg(a1))) << a1 * 13.421911;
}

void CurveTracerTest::turnReductionEqualsRepeatedSubtraction()
{
    QFETCH(double, degrees);
    double expected = degrees;
    // The strict comparison is the rule under test: the result is at most 360, and negative angles
    // are not raised.
    while (expected > 360.0)
        expected -= 360.0;
    QCOMPARE(reduceToTurn(degrees), expected);
}

void CurveTracerTest::curveIsTheLegendsFormula()
{
    // x = q cos α + q' cos(P_R α), y = m sin α + m' sin(P_R α), at α = 90° with P_R = 5.
    RecordingSurface surface(plotArea);
    traceCurve({ 2.0, 1.0, 0.5, 0.25, 5.0 }, 1.0, 12, surface);
    const float xc = surface.scaleWidth() / 2.0f, yc = surface.scaleHeight() / 2.0f;
    const auto dots = surface.callsOf(Call::Dot);
    // The search starts after both ellipses, which fit the 10 by 10 scale in full. At 90° the
    // second angle is 450, reduced to 90, so both sines are 1 and y is 1 + 0.25 above the centre,
    // while both cosines are 0 and x is the centre.
    const auto it = std::find_if(dots.cbegin() + 2 * 36001, dots.cend(),
                                 [&](const auto &d) { return std::abs(d.y1 - (yc + 1.25f)) < 1e-5f; });
    QVERIFY(it != dots.cend());
    QVERIFY(std::abs(it->x1 - xc) < 1e-5f);
}

void CurveTracerTest::curvePointsLandOnTheirPixels()
{
    // 440 units across 440 pixels, centre (220, 110): the curve's first point is (330, 110).
    ImageSurface image(QSize(440, 220));
    image.setBackColor(RGB(255, 255, 255));
    image.Cls();
    traceCurve(circlesWithPeriod(36.0), 0.5, 12, image);
    const QImage &pixels = image.image();
    QCOMPARE(pixels.pixel(330, 110), toQRgb(QBColor(12)));
    QCOMPARE(pixels.pixel(220, 5), qRgb(0, 0, 0)); // the vertical axis
    QCOMPARE(pixels.pixel(5, 110), qRgb(0, 0, 0)); // the horizontal axis
    // 100 * cos 45° is about 70.7, so the point is at (290.7, 180.7) and falls in pixel (290,
    // 180).
    QCOMPARE(pixels.pixel(290, 180), qRgb(0, 0, 0)); // the first ellipse at 45°
    // The second circle is centred at 220 + 100 = 320 and has radius 10, so its top is at y = 100.
    QCOMPARE(pixels.pixel(320, 100), toQRgb(QBColor(12))); // the top of the second ellipse
}

// The images are painted in memory and no window is opened, so the core application object is
// enough and the test runs without a display.
QTEST_GUILESS_MAIN(CurveTracerTest)
#include "tst_curvetracer.moc"
