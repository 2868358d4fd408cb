// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motion.h"
#include "plot/curvetracer.h"
#include "tests/animation/motionpoints.h"
#include "tests/support/exactcompare.h"
#include "tests/support/plotrecords.h"
#include "tests/support/recordingsurface.h"

#include <QTest>

#include <cmath>

using Call = RecordingSurface::Call;

namespace {

const CurveParameters sample = sampleParameters;
// The area's own height over width, 1080 / 1920, which a double holds exactly.
constexpr double incr = 0.5625;
const QSize area(1920, 1080);

// The 12 and the area are the same as in tracerCurveDots(), so a record and a direct trace made
// with equal parameters and factor can be compared point by point.
PlotRecord recordOf(const CurveParameters &p, double factor = incr)
{
    return tracedRecord(p, factor, 12, area);
}

// The compound curve's dots as the tracer hands them to the surface: the last dots it sets.
QList<Call> tracerCurveDots(const CurveParameters &p, double factor)
{
    RecordingSurface surface(area);
    const PlotReport report = traceCurve(p, factor, 12, surface);
    const QList<Call> dots = surface.callsOf(Call::Dot);
    // Dots set before the curve are skipped by counting back from the end: with 1000 dots and 900
    // curve points, the list starts at index 100.
    return dots.mid(dots.size() - qsizetype(report.curvePoints));
}

} // namespace

// The motion behind a plot: the plot's own points, revealed as the first angle goes by.
class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void atTheEndTheTraceIsTheTracersCurve_data();
    void atTheEndTheTraceIsTheTracersCurve();
    void pointsAreRevealedUpToTheAngleReached_data();
    void pointsAreRevealedUpToTheAngleReached();
    void theMotionFollowsTheClockNotTheFrames();
    void theSpeedStaysInItsRangeAndCountsFromWhenItIsSet();
    void theReadoutIsThePointWherePStands();
    void aRefusedPlotHasNoMotion();
};

// Qt Test runs the test once for each row; the column names and types here must match its QFETCH
// lines.
void MotionTest::atTheEndTheTraceIsTheTracersCurve_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("sample") << sample << incr << false;
    QTest::newRow("PR 0.05") << sampleWithPeriod(0.05) << incr << false;
    QTest::newRow("PR 1000") << sampleWithPeriod(1000.0) << incr << false;
    // The major semi-axes nearly cancel; from about 22 degrees on the second range check fails.
    QTest::newRow("stopped by the second range check")
        << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 } << 0.55 << true;
}

void MotionTest::atTheEndTheTraceIsTheTracersCurve()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, factor);
    QFETCH(bool, stopped);
    const PlotRecord record = recordOf(p, factor);
    // Makes sure the row meant to stop early does so, and that the others do not.
    QCOMPARE(record.report.outcome == PlotOutcome::CurveTooFarRight, stopped);
    const QList<Call> expected = tracerCurveDots(p, factor);
    // Two empty traces would agree without proving anything.
    QVERIFY(!expected.isEmpty());

    // Whether it is sent to the end or plays its way there.
    for (const bool played : { false, true }) {
        Motion motion(record);
        if (played) {
            motion.play(0);
            // A whole day in one step, far past the curve's end, so the motion has to stop by
            // itself.
            motion.advance(24 * 3600 * 1000);
            QVERIFY(!motion.playing());
        } else {
            motion.finish();
        }
        QVERIFY(motion.complete());
        const auto trace = motion.trace();
        QCOMPARE(qsizetype(trace.size()), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Compared without tolerance: the motion has to hold the tracer's own coordinates, and
            // a close recalculation would fail.
            QCOMPARE_EXACT(trace[std::size_t(i)].dot.x, expected[i].x1);
            QCOMPARE_EXACT(trace[std::size_t(i)].dot.y, expected[i].y1);
        }
    }
}

void MotionTest::pointsAreRevealedUpToTheAngleReached_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<double>("angle");
    QTest::newRow("at the start, the first point") << 18 << qint64(0) << 0.0;
    QTest::newRow("a second at the default speed") << 18 << qint64(1000) << 18.0;
    // The angle is speed × milliseconds / 1000, here 18 × 750 / 1000 = 13.5 degrees.
    QTest::newRow("across the first chunk's end") << 18 << qint64(750) << 13.5;
    QTest::newRow("one step at the slowest speed") << 1 << qint64(100) << 0.1;
    QTest::newRow("half a second at the fastest") << 180 << qint64(500) << 90.0;
    // 180 × 2005 / 1000 = 360.9 degrees, past a full turn of the first angle but still short of
    // the curve's end, since the test expects the motion to be playing.
    QTest::newRow("the last chunk") << 180 << qint64(2005) << 360.9;
}

void MotionTest::pointsAreRevealedUpToTheAngleReached()
{
    QFETCH(int, speed);
    QFETCH(qint64, elapsed);
    QFETCH(double, angle);
    Motion motion(recordOf(sample), speed);
    QCOMPARE(motion.revealed(), 1);
    // A start other than zero shows that time is counted from play() and not from the clock's
    // origin.
    const qint64 start = 5000;
    motion.play(start);
    motion.advance(start + elapsed);
    QCOMPARE(motion.angle(), angle);
    // pointsUpTo() gives the expected count from the angle, apart from the motion's own
    // revealed().
    QCOMPARE(motion.revealed(), pointsUpTo(motion, angle));
    QVERIFY(motion.playing());
    const CurvePoint *current = motion.current();
    QVERIFY(current);
    // Addresses are compared: current() points into the motion's own list, at the last revealed
    // point, so it is one behind the count.
    QCOMPARE(current, &motion.points()[std::size_t(motion.revealed() - 1)]);
    QVERIFY(current->A1 <= angle);
}

void MotionTest::theMotionFollowsTheClockNotTheFrames()
{
    const PlotRecord record = recordOf(sample);
    Motion everyFrame(record), once(record);
    everyFrame.play(0);
    once.play(0);
    // Frames as a busy machine gives them, unevenly.
    for (qint64 t = 0; t <= 7000; t += 16 + t % 37)
        everyFrame.advance(t);
    // The uneven steps of 16 to 52 ms can pass over 7000, so both motions are brought to the same
    // instant before they are compared.
    everyFrame.advance(7000);
    once.advance(7000);
    QCOMPARE(everyFrame.revealed(), once.revealed());
    QCOMPARE(everyFrame.angle(), 7.0 * Motion::defaultSpeed);
}

void MotionTest::theSpeedStaysInItsRangeAndCountsFromWhenItIsSet()
{
    const PlotRecord record = recordOf(sample);
    QCOMPARE(Motion(record).speed(), 18);
    // Speeds outside 1 to 180 are brought to the nearer limit, not refused.
    QCOMPARE(Motion(record, 0).speed(), 1);
    QCOMPARE(Motion(record, -5).speed(), 1);
    QCOMPARE(Motion(record, 1000).speed(), 180);

    Motion motion(record);
    motion.play(0);
    motion.setSpeed(36, 1000);
    motion.advance(2000);
    // The first second counts at 18 and the next at 36, giving 54 degrees; applying the new speed
    // to the whole run would give 72.
    QCOMPARE(motion.angle(), 18.0 + 36.0);
    motion.setSpeed(500, 2000);
    QCOMPARE(motion.speed(), 180);
    motion.advance(2500);
    // The 500 asked for became 180, so half a second adds 90 degrees, to 144.
    QCOMPARE(motion.angle(), 54.0 + 90.0);
}

void MotionTest::theReadoutIsThePointWherePStands()
{
    // The legend's example of its last formula: at α = 90° with PR 5, P is at (0, 1.25).
    Motion motion(recordOf({ 2.0, 1.0, 0.5, 0.25, 5.0 }));
    // Steps point by point until the first angle reaches 90 degrees; the motion is not playing, so
    // the time passed is a plain 0.
    while (motion.current()->A1 < 90.0)
        motion.step(0);
    const std::optional<MotionReadout> at90 = motion.readout();
    QVERIFY(at90);
    QCOMPARE(at90->alpha, 90.0);
    QCOMPARE(at90->secondAngle, 90.0);
    // α × PR is 90 × 5 = 450 degrees, which reduces to 90 after taking off one turn.
    QCOMPARE(at90->turns, 1);
    // An absolute tolerance, because QCOMPARE's relative one is of no use around zero.
    QVERIFY(std::abs(at90->x) < 1e-6);
    QVERIFY(std::abs(at90->y - 1.25) < 1e-6);

    // The turns are what the reduction took off α × PR, to the bit.
    motion = Motion(recordOf(sample));
    motion.finish();
    // A reference into the motion's points, valid while this motion is neither replaced nor
    // destroyed.
    const CurvePoint &last = *motion.current();
    const MotionReadout end = *motion.readout();
    QCOMPARE(end.alpha, last.A1);
    QCOMPARE(end.secondAngle, last.A2);
    QCOMPARE(end.x, last.XP);
    QCOMPARE(end.y, last.YP);
    QCOMPARE(end.turns, 13);
    // The 13 turns put back 4680 degrees, and the sum has to equal the unreduced product exactly.
    QCOMPARE_EXACT(last.A2 + 360.0 * double(end.turns), last.A1 * sample.PR);
}

void MotionTest::aRefusedPlotHasNoMotion()
{
    // PR is zero in the first; the major semi-axes add up to 0 in the second and to 2000000001 in
    // the third.
    for (const CurveParameters &p : { CurveParameters { 5, 1, 5, 1, 0 }, CurveParameters { 5, 1, -5, 1, 36 },
                                      CurveParameters { 2e9, 1, 1, 1, 36 } }) {
        Motion motion(recordOf(p));
        QVERIFY(!motion.drawable());
        QVERIFY(motion.points().empty());
        QVERIFY(!motion.current());
        QVERIFY(!motion.readout());
        // With no points, these calls must leave the motion stopped and the count at 0, where a
        // drawable motion starts at 1.
        motion.play(0);
        QVERIFY(!motion.playing());
        motion.step(10);
        motion.finish();
        motion.rewind(20);
        QCOMPARE(motion.revealed(), 0);
    }
    QVERIFY(Motion().points().empty());
}

// Needs no display: the motion is tested without windows or painting, so a core application is
// enough.
QTEST_GUILESS_MAIN(MotionTest)
#include "tst_motion.moc"
