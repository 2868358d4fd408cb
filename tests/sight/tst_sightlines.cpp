// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/examples.h"
#include "sight/sightlines.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

// Compares the computed sight lines with results found another way: closed formulas for two
// circles, the points of the plot itself, and figures known from the sky. Each test takes a
// curve's parameters, gets its points from sightedPoints() and hands both to sightLines(), whose
// result holds the directions, the stationary points, the backward stretches and the greatest
// elongations. The expected values are worked out here and not taken from the code under test. The
// curves are data rows, which is why their type is declared to Qt's meta-type system.
Q_DECLARE_METATYPE(CurveParameters)

// What O sees of P, against what the geometry of the two motions says in closed form.
class SightLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void circlesStandStillWhereTheClosedFormSays_data();
    void circlesStandStillWhereTheClosedFormSays();
    void theDirectionIsThePointsOwn_data();
    void theDirectionIsThePointsOwn();
    void planetsGoBackAsOftenAsTheSkyShows_data();
    void planetsGoBackAsOftenAsTheSkyShows();
    void venusNeverStraysFurtherFromTheSunThanItsOrbitAllows();
    void synodicPeriodsAreTheAlmanacs_data();
    void synodicPeriodsAreTheAlmanacs();
};

namespace {

// One step for all the tests, so their results differ by the curve alone.
constexpr double incr = 0.5625;
constexpr double pi = std::numbers::pi;

// Equal axes make each of the two motions a circle, the only case for which the closed form below
// holds.
CurveParameters circles(double a, double b, double pr, int turns)
{
    return { a, a, b, b, pr, turns };
}

// The name has to be one of the examples. Their own number of turns is replaced, so that a test
// can look at a longer or shorter stretch of the same motion.
CurveParameters exampleOver(const char *name, int turns)
{
    const Examples::Example *example = Examples::named(QLatin1StringView(name));
    Q_ASSERT(example);
    CurveParameters p = Examples::values(*example);
    p.turns = turns;
    return p;
}

} // namespace

void SightLinesTest::circlesStandStillWhereTheClosedFormSays_data()
{
    QTest::addColumn<CurveParameters>("p");

    // Here the cosine is −28000 / 36000 = −0.778 and the phase 141.06°, so with a speed of 4 the
    // first two stationary points lie at 35.26° and 54.74°.
    QTest::newRow("a quick small circle") << circles(100.0, 60.0, 5.0, 1);
    QTest::newRow("the sample's proportions, three turns") << circles(100.0, 10.0, 13.421911, 3);
    // With a period below 1 the difference of the two speeds is negative; the cosine is even, so
    // only its size of 0.7 counts.
    QTest::newRow("an outer circle that is slow") << circles(100.0, 180.0, 0.3, 4);
    // The pattern repeats every 360 / 999, about 0.36°, and P goes back for only some 0.12° of it.
    // Looking at the plotted points alone would miss most of these turns.
    QTest::newRow("a period of 1000, between the plot's points") << circles(100.0, 50.0, 1000.0, 2);
    // −(A² + PR·B²) / (A·B·(1 + PR)) below −1: P never turns back.
    QTest::newRow("too slow to turn back") << circles(100.0, 10.0, 2.0, 2);
    // Also without any turning back: −10450 / 4500 is about −2.32.
    QTest::newRow("a small slow outer circle") << circles(100.0, 30.0, 0.5, 3);
}

// With circles of radii A and B, x·y′ − y·x′ is A² + PR·B² + A·B·(1 + PR)·cos((PR − 1)·α): P
// stands still where the cosine is −(A² + PR·B²) / (A·B·(1 + PR)), twice a synodic period.
void SightLinesTest::circlesStandStillWhereTheClosedFormSays()
{
    QFETCH(CurveParameters, p);

    const std::vector<CurvePoint> points = sightedPoints(p, incr);
    QVERIFY(!points.empty());
    const SightLines lines = sightLines(p, points, false);

    const double a = p.AsseMag1, b = p.AsseMag2, pr = p.PR;
    // The cosine at which x·y′ − y·x′ is zero. It is negative for positive radii and periods, so
    // the forward motion at the start is never mistaken for a standstill.
    const double cosine = -(a * a + pr * b * b) / (a * b * (1.0 + pr));
    std::vector<double> expected;
    // Below −1 no angle has this cosine, so the expected list stays empty and no stationary point
    // may be reported.
    if (cosine >= -1.0) {
        const double phase = std::acos(cosine) * 180.0 / pi;
        // How many degrees the angle between the two motions gains for each degree of α; dividing
        // by it turns phases back into α.
        const double speed = std::abs(pr - 1.0);
        const double last = points.back().A1;
        // Each n gives a standstill on either side of a full turn of that angle. For n = 0 the one
        // before it is negative and is dropped, so the list starts with a single point.
        for (int n = 0; 360.0 * n - phase <= last * speed; ++n)
            for (const double at : { 360.0 * n - phase, 360.0 * n + phase })
                if (at > 0.0 && at / speed < last)
                    expected.push_back(at / speed);
        std::sort(expected.begin(), expected.end());
    }
    // Checked before the loop, which indexes both lists with the same i; a difference ends the
    // test here.
    QCOMPARE(lines.stationary.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The tolerance of 0.01° is well below the distance between neighbours, even in the row
        // with a period of 1000, so a point cannot pass for the next one.
        QVERIFY2(std::abs(lines.stationary[i].alpha - expected[i]) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(i)
                                .arg(lines.stationary[i].alpha, 0, 'f', 6)
                                .arg(expected[i], 0, 'f', 6)));
        // Forward, then back, then forward again.
        QCOMPARE(lines.stationary[i].turnsBack, i % 2 == 0);
    }
    // Each backward stretch lies between two of them, the first may begin with the plot.
    for (const BackwardStretch &stretch : lines.backward) {
        QVERIFY(stretch.length() > 0.0);
        // A stretch has to lose ground in direction, not only last for some time.
        QVERIFY(stretch.retreat() > 0.0);
    }
}

void SightLinesTest::theDirectionIsThePointsOwn_data()
{
    QTest::addColumn<CurveParameters>("p");

    QTest::newRow("the sample") << sampleParameters;
    QTest::newRow("Mars over three years") << exampleOver("marte", 3);
    QTest::newRow("Mercury over five") << exampleOver("mercurio", 5);
    QTest::newRow("a period of 1000 over ten turns") << circles(100.0, 50.0, 1000.0, 10);
    QTest::newRow("ellipses crossing O") << CurveParameters { 100.0, 40.0, 100.0, 70.0, 3.0, 2 };
}

// λ is atan2(YP, XP) of every point of the plot, whole turns apart at most, and it grows where
// x·y′ − y·x′ of the curve, written out here, says P goes forward.
void SightLinesTest::theDirectionIsThePointsOwn()
{
    QFETCH(CurveParameters, p);

    const std::vector<CurvePoint> points = sightedPoints(p, incr);
    const SightLines lines = sightLines(p, points, true);
    QCOMPARE(lines.points.size(), points.size());
    int checked = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(lines.points[i].alpha, points[i].A1);
        // A point without a direction has NaN; it is left out here and counted through checked.
        if (std::isnan(lines.points[i].lambda))
            continue;
        const double radians = lines.points[i].lambda * pi / 180.0;
        const double own = std::atan2(points[i].YP, points[i].XP);
        // λ runs on over whole turns while atan2 stays within half a turn of zero: 370° and 10°
        // are the same direction and give 0 here.
        const double apart = std::remainder(radians - own, 2.0 * pi);
        QVERIFY2(std::abs(apart) < 1e-9, qPrintable(QStringLiteral("point %1: %2").arg(i).arg(apart)));
        ++checked;
    }
    // At most two points may lack a direction; otherwise a result full of NaN would pass without a
    // single comparison.
    QVERIFY(checked > int(points.size()) - 3);

    // Between stationary points λ moves one way only, as the rate's sign says.
    const double kr = double(KR);
    // The sign of this product is the sign of λ's change, since dividing by the squared distance
    // from O would not alter it. The derivatives are taken by the first angle, which is why the
    // second motion's terms carry the period as a factor.
    const auto rate = [&](double alpha) {
        const double u = alpha * kr, v = reduceToTurn(alpha * p.PR) * kr;
        const double x = p.AsseMag1 * std::cos(u) + p.AsseMag2 * std::cos(v);
        const double y = p.AsseMin1 * std::sin(u) + p.AsseMin2 * std::sin(v);
        const double dx = -p.AsseMag1 * std::sin(u) - p.PR * p.AsseMag2 * std::sin(v);
        const double dy = p.AsseMin1 * std::cos(u) + p.PR * p.AsseMin2 * std::cos(v);
        return x * dy - y * dx;
    };
    for (std::size_t i = 1; i < lines.points.size(); ++i) {
        const SightPoint &before = lines.points[i - 1], &here = lines.points[i];
        // Without two directions, or across a gap, the difference of the two says nothing about
        // the way P moved.
        if (std::isnan(before.lambda) || std::isnan(here.lambda) || here.gapBefore)
            continue;
        // Between these two points P may have gone both ways, so their difference need not follow
        // the sign in the middle.
        const bool stoodStill = std::any_of(lines.stationary.begin(), lines.stationary.end(), [&](const auto &s) {
            return s.alpha >= before.alpha && s.alpha <= here.alpha;
        });
        // Two points at the same α have no interval between them to judge.
        if (stoodStill || here.alpha == before.alpha)
            continue;
        // With no standstill in between the sign is the same all along, so one sample in the
        // middle is enough.
        const double middle = rate((before.alpha + here.alpha) / 2.0);
        // This close to zero, measured against the rate at the start, rounding could decide the
        // sign.
        if (std::abs(middle) < 1e-9 * std::abs(rate(0.0)))
            continue;
        QVERIFY2((here.lambda > before.lambda) == (middle > 0.0),
                 qPrintable(QStringLiteral("point %1, α %2").arg(i).arg(here.alpha)));
    }
}

void SightLinesTest::planetsGoBackAsOftenAsTheSkyShows_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<int>("stretches");
    QTest::addColumn<bool>("lastCut");

    // Two synodic periods do not fit into three years, as one of Mars takes about 2.14 years, so a
    // single loop is expected.
    QTest::newRow("Mars over three years") << exampleOver("marte-tre-anni", 3) << 1 << false;
    QTest::newRow("Mercury in a year") << exampleOver("mercurio", 1) << 3 << false;
    QTest::newRow("Venus in a year") << exampleOver("venere", 1) << 1 << false;
    // Its loop only begins as the year ends: the plot stops inside it.
    QTest::newRow("Mars in one year") << exampleOver("marte", 1) << 1 << true;
}

// Besides their number, the stretches must say whether the plot cut them: none at the beginning,
// and only the last one at the end, where the row says so.
void SightLinesTest::planetsGoBackAsOftenAsTheSkyShows()
{
    QFETCH(CurveParameters, p);
    QFETCH(int, stretches);
    QFETCH(bool, lastCut);

    const SightLines lines = sightLines(p, sightedPoints(p, incr), true);
    QCOMPARE(int(lines.backward.size()), stretches);
    for (const BackwardStretch &stretch : lines.backward) {
        QVERIFY(!stretch.cutAtBegin);
        // Comparing addresses picks out the last stretch, as the loop refers to the elements
        // themselves.
        QCOMPARE(stretch.cutAtEnd, lastCut && &stretch == &lines.backward.back());
        QVERIFY(stretch.retreat() > 0.0);
    }
    // Each whole stretch has a standstill at both ends; one cut by the end of the plot lacks the
    // second. Mercury gives 6, Mars in one year 1.
    QCOMPARE(int(lines.stationary.size()), 2 * stretches - (lastCut ? 1 : 0));
}

// Seen from the Earth, Venus's orbit inside the Earth's keeps it within asin(a♀ / a⊕) of the
// Sun: 46.33°.
void SightLinesTest::venusNeverStraysFurtherFromTheSunThanItsOrbitAllows()
{
    const CurveParameters p = exampleOver("venere", 1);
    const SightLines lines = sightLines(p, sightedPoints(p, incr), true);
    QVERIFY(!lines.greatestElongations.empty());
    // The line of sight touches the smaller orbit at the greatest angle, where the ratio of the
    // radii is its sine.
    const double greatest = std::asin(p.AsseMag2 / p.AsseMag1) * 180.0 / pi;
    // Checks the example's own axes first, so that wrong data is not taken for a wrong sight line.
    QVERIFY(std::abs(greatest - 46.33) < 0.01);
    for (const ElongationPeak &peak : lines.greatestElongations)
        QVERIFY2(std::abs(peak.elongation - 46.33) < 0.1, qPrintable(QString::number(peak.elongation)));
    // Looks through all the points as well: the list of peaks alone would not show a wider
    // elongation that it had missed.
    const auto widest = std::max_element(lines.points.begin(), lines.points.end(),
                                         [](const auto &a, const auto &b) { return a.elongation < b.elongation; });
    QVERIFY(std::abs(widest->elongation - 46.33) < 0.1);
}

// The turns are years to plot, enough for several synodic periods each: Mars's 12 years hold 12 ·
// 365.256 / 779.93, about 5.6 of them.
void SightLinesTest::synodicPeriodsAreTheAlmanacs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("days");
    QTest::addColumn<int>("turns");

    QTest::newRow("Mercury") << "mercurio" << 115.88 << 20;
    QTest::newRow("Venus") << "venere" << 583.92 << 10;
    QTest::newRow("Mars") << "marte" << 779.93 << 12;
    QTest::newRow("Jupiter") << "giove" << 398.88 << 6;
    QTest::newRow("Saturn") << "saturno" << 378.09 << 6;
}

// The model's period within 0.05 % of the almanac's synodic period, and the one measured
// between the middles of the backward stretches within 1 %.
void SightLinesTest::synodicPeriodsAreTheAlmanacs()
{
    QFETCH(QString, name);
    QFETCH(double, days);
    QFETCH(int, turns);

    const Examples::Example *example = Examples::named(name);
    QVERIFY(example);
    // One turn of the first motion has to be a year of this many days, as both checks below turn
    // their results into days with it.
    QCOMPARE(example->firstPeriodDays, 365.256);
    CurveParameters p = Examples::values(*example);
    const std::optional<double> model = modelSynodicTurns(p.PR);
    QVERIFY(model);
    // For Mars the model should give about 2.135 turns, which times 365.256 is near 779.93 days;
    // 0.05 % of that is some 0.4 days.
    QVERIFY2(std::abs(*model * example->firstPeriodDays / days - 1.0) < 0.0005,
             qPrintable(QString::number(*model * example->firstPeriodDays)));

    // Set only now, since the model's period needs nothing but the ratio of the two motions, while
    // the measured one needs several stretches.
    p.turns = turns;
    const SightLines lines = sightLines(p, sightedPoints(p, incr), true);
    const std::optional<double> measured = measuredSynodicTurns(lines.backward);
    QVERIFY(measured);
    // Individual loops vary along the orbits, so the measured value gets the wider margin: for
    // Mars 1 % is about 7.8 days.
    QVERIFY2(std::abs(*measured * example->firstPeriodDays / days - 1.0) < 0.01,
             qPrintable(QString::number(*measured * example->firstPeriodDays)));
}

QTEST_GUILESS_MAIN(SightLinesTest)
#include "tst_sightlines.moc"
