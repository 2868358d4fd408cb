// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/clipping.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Cuts segments and ellipses to one area of 640 by 360 and checks what is left. Segments are
// compared with the ends worked out in each row. Ellipses are checked by the number of arcs and
// then by geometry: each vertex is turned back into its angle, and the curve halfway between two
// vertices is compared with the chord that joins them. The rows include ordinary shapes, sizes up
// to 1e300, infinities and NaN.
const QRectF area(0.0, 0.0, 640.0, 360.0);
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Edges count as within, even with no slack. A NaN coordinate fails every comparison, so it is
// never within.
bool within(QPointF p, const QRectF &rect, double slack)
{
    return p.x() >= rect.left() - slack && p.x() <= rect.right() + slack && p.y() >= rect.top() - slack
        && p.y() <= rect.bottom() + slack;
}

// The ellipse's parameter at one of its points.
double angleOf(QPointF p, QPointF centre, double rx, double ry)
{
    // Dividing by the semi-axes gives the parameter t of (rx cos t, ry sin t), not the angle seen
    // from the centre. Neither semi-axis may be 0, and the result lies between -π and π.
    return std::atan2((p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx);
}

} // namespace

// Segments and ellipses cut to an area in double precision, wherever they lie.
class ClippingTest : public QObject
{
    Q_OBJECT

private slots:
    void segmentsKeepTheirPartWithinTheArea_data();
    void segmentsKeepTheirPartWithinTheArea();
    void ellipsesKeepTheirArcsWithinTheArea_data();
    void ellipsesKeepTheirArcsWithinTheArea();
    void anEllipseWithinTheAreaIsOneClosedCurve();
};

void ClippingTest::segmentsKeepTheirPartWithinTheArea_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QLineF>("expected");
    QTest::newRow("within") << QPointF(10, 20) << QPointF(300, 200) << true << QLineF(10, 20, 300, 200);
    // The end outside moves to x = 0 and the end inside stays as it is.
    QTest::newRow("across the left edge")
        << QPointF(-100, 100) << QPointF(100, 100) << true << QLineF(0, 100, 100, 100);
    // The line falls 0.5625 for each unit across, so it enters and leaves exactly at two corners.
    QTest::newRow("through the area") << QPointF(-320, -180) << QPointF(960, 540) << true << QLineF(0, 0, 640, 360);
    // The square of 1e300 overflows a double, so the cut has to be found without such a product.
    QTest::newRow("from far beyond") << QPointF(320, 180) << QPointF(320, -1e300) << true << QLineF(320, 180, 320, 0);
    QTest::newRow("both ends far beyond") << QPointF(-1e18, 50) << QPointF(1e18, 50) << true << QLineF(0, 50, 640, 50);
    QTest::newRow("beside the area") << QPointF(700, 0) << QPointF(900, 360) << false << QLineF();
    // The box around this segment overlaps the area, but the line does not: at x = 640 it is at y
    // = -60, and it reaches y = 0 only at x = 700.
    QTest::newRow("past a corner") << QPointF(600, -100) << QPointF(800, 100) << false << QLineF();
    // Refused as a whole, although the other end lies within the area.
    QTest::newRow("an end at infinity") << QPointF(320, 180) << QPointF(inf, 180) << false << QLineF();
    QTest::newRow("an end not a number") << QPointF(notANumber, 180) << QPointF(320, 180) << false << QLineF();
}

void ClippingTest::segmentsKeepTheirPartWithinTheArea()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, drawn);
    QFETCH(QLineF, expected);
    const std::optional<QLineF> line = Clipping::segment(a, b, area);
    QCOMPARE(line.has_value(), drawn);
    if (drawn) {
        // The ends are compared in order, so the part kept has to run from a to b.
        QCOMPARE(line->p1(), expected.p1());
        QCOMPARE(line->p2(), expected.p2());
    }
}

void ClippingTest::ellipsesKeepTheirArcsWithinTheArea_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("ry");
    QTest::addColumn<int>("arcs");
    QTest::newRow("within") << QPointF(320, 180) << 40.0 << 25.0 << 1;
    QTest::newRow("across the top edge") << QPointF(320, 0) << 40.0 << 25.0 << 1;
    QTest::newRow("its bottom within the area") << QPointF(320, -10) << 40.0 << 25.0 << 1;
    QTest::newRow("its top within the area") << QPointF(320, 370) << 40.0 << 25.0 << 1;
    // Angle 0 is the rightmost point, x = 670, which is cut off. The rest runs through x = 590 in
    // a single piece.
    QTest::newRow("across the right edge, through angle 0") << QPointF(630, 180) << 40.0 << 25.0 << 1;
    QTest::newRow("across a corner") << QPointF(640, 360) << 40.0 << 25.0 << 1;
    // The ellipse reaches 20 beyond each edge, yet the corners lie outside it, so one arc is left
    // near each corner.
    QTest::newRow("across all four edges") << QPointF(320, 180) << 340.0 << 200.0 << 4;
    // The corners are about 367 from the centre, so the whole area is inside the curve and none of
    // the curve is in it.
    QTest::newRow("around the whole area") << QPointF(320, 180) << 1000.0 << 1000.0 << 0;
    QTest::newRow("beside the area") << QPointF(800, 180) << 40.0 << 25.0 << 0;
    QTest::newRow("huge, its edge through the area") << QPointF(320, 1e12 + 180) << 1e12 << 1e12 << 1;
    // The rightmost point is at x = 320. The two sides leave it almost on top of each other and
    // still make one arc around the tip.
    QTest::newRow("huge and flat, its tip in the area") << QPointF(320 - 1e12, 180) << 1e12 << 50.0 << 1;
    // Within the area this is two nearly straight lines, at y = 80 and y = 280, whose tips are
    // 1e15 away.
    QTest::newRow("huge and flat, along the area") << QPointF(320, 180) << 1e15 << 100.0 << 2;
    QTest::newRow("a vertical line") << QPointF(320, 180) << 0.0 << 100.0 << 1;
    QTest::newRow("a semi-axis negative") << QPointF(320, 180) << -40.0 << 25.0 << 1;
    QTest::newRow("a semi-axis infinite") << QPointF(320, 180) << inf << 25.0 << 0;
    QTest::newRow("a centre not a number") << QPointF(notANumber, 180) << 40.0 << 25.0 << 0;
}

void ClippingTest::ellipsesKeepTheirArcsWithinTheArea()
{
    QFETCH(QPointF, centre);
    QFETCH(double, rx);
    QFETCH(double, ry);
    QFETCH(int, arcs);
    const double tolerance = 0.1;
    const std::vector<QPolygonF> drawn = Clipping::ellipse(centre, rx, ry, area, tolerance);
    QCOMPARE(int(drawn.size()), arcs);
    // Clipping::ellipse got the sign as the row has it. The checks below need the length.
    rx = std::abs(rx);
    for (const QPolygonF &arc : drawn) {
        QVERIFY(arc.size() >= 3 && arc.size() <= 4097);
        for (qsizetype i = 0; i < arc.size(); ++i) {
            const QPointF p = arc[i];
            // Every vertex is a point of the ellipse, within the area, to rounding.
            QVERIFY2(within(p, area, 1e-6 * std::max(1.0, std::max(rx, ry) / 1e6)), qPrintable(QString::number(i)));
            // With no width there is no angle to work out, as angleOf would divide by 0.
            if (rx == 0.0)
                continue;
            const double t = angleOf(p, centre, rx, ry);
            QVERIFY(std::abs(centre.x() + rx * std::cos(t) - p.x()) <= 1e-9 * std::max(1.0, rx));
            if (i == 0)
                continue;
            // And no chord strays from it by more than the tolerance.
            double from = angleOf(arc[i - 1], centre, rx, ry);
            // Angles jump from π to -π at the leftmost point. From 3.1 to -3.1 the plain middle is
            // 0, on the far side of the ellipse; with from brought down to about -3.18 it is about
            // -3.14.
            if (t - from > std::numbers::pi)
                from += 2 * std::numbers::pi;
            else if (from - t > std::numbers::pi)
                from -= 2 * std::numbers::pi;
            // Halfway in the parameter is where the curve strays furthest from its chord, so one
            // point is enough for each chord.
            const double middle = (from + t) / 2;
            const QPointF onEllipse(centre.x() + rx * std::cos(middle), centre.y() + ry * std::sin(middle));
            const QPointF chordMiddle = (arc[i - 1] + p) / 2;
            // An angle is good to about 1e-16, which for the largest ellipses is a pixel or so.
            const double rounding = 1e-15 * std::max(rx, ry);
            QVERIFY(QLineF(onEllipse, chordMiddle).length() <= tolerance + 1e-6 + rounding);
        }
    }
}

void ClippingTest::anEllipseWithinTheAreaIsOneClosedCurve()
{
    const std::vector<QPolygonF> drawn = Clipping::ellipse(QPointF(100, 100), 60, 30, area);
    QCOMPARE(drawn.size(), std::size_t(1));
    const QPolygonF &curve = drawn.front();
    // The curve is closed by its last vertex coming back to the first.
    QVERIFY(QLineF(curve.first(), curve.last()).length() < 1e-9);
    // It goes all the way round: as far left, right, up and down as the ellipse reaches.
    const QRectF reach = curve.boundingRect();
    // The reach is 100 ± 60 across and 100 ± 30 down, within the chords' small error.
    QVERIFY(std::abs(reach.left() - 40) < 0.1 && std::abs(reach.right() - 160) < 0.1);
    QVERIFY(std::abs(reach.top() - 70) < 0.1 && std::abs(reach.bottom() - 130) < 0.1);
}

QTEST_GUILESS_MAIN(ClippingTest)
#include "tst_clipping.moc"
