// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibrationfigure.h"
#include "runtime/colors.h"
#include "tests/support/exactcompare.h"
#include "tests/support/recordingsurface.h"

#include <QTest>
#include <cmath>

using namespace Calibration;

namespace {
constexpr QSize anyArea(1024, 768);
} // namespace

// The scroll bar's factor, the scale and the figure, in user units.
class CalibrationFigureTest : public QObject
{
    Q_OBJECT

private slots:
    void factorFollowsThePosition_data();
    void factorFollowsThePosition();
    void setsTheScaleAndTheCentre_data();
    void setsTheScaleAndTheCentre();
    void drawsBothAxesThroughTheCentreBeforeTheCircle();
    void tracesTheCircleInThreeThousandSixHundredPoints();
    void circlePointsUseTheSinglePrecisionDegreeFactor();
};

void CalibrationFigureTest::factorFollowsThePosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("calibrated");

    QTest::newRow("position 1 gives the threshold itself") << 1 << 0.53 << false;
    QTest::newRow("position 2") << 2 << 0.55 << true;
    QTest::newRow("position 3") << 3 << 0.5700000000000001 << true;
    QTest::newRow("position 10") << 10 << 0.71 << true;
    QTest::newRow("position 11") << 11 << 0.73 << true;
    QTest::newRow("position 30") << 30 << 1.1099999999999999 << true;
}

void CalibrationFigureTest::factorFollowsThePosition()
{
    QFETCH(int, position);
    QFETCH(double, factor);
    QFETCH(bool, calibrated);

    QCOMPARE_EXACT(factorAt(qint16(position)), factor);
    QCOMPARE(isCalibrated(factorAt(qint16(position))), calibrated);
    QVERIFY(!isCalibrated(activationFactor));
}

void CalibrationFigureTest::setsTheScaleAndTheCentre_data()
{
    QTest::addColumn<double>("incr");
    QTest::addColumn<float>("scaleHeight");
    QTest::addColumn<float>("cy");

    QTest::newRow("activation") << activationFactor << 74647.3515625f << 37323.67578125f;
    QTest::newRow("position 1") << factorAt(1) << 77574.703125f << 38787.3515625f;
    QTest::newRow("position 30") << factorAt(30) << 162467.765625f << 81233.8828125f;
}

void CalibrationFigureTest::setsTheScaleAndTheCentre()
{
    QFETCH(double, incr);
    QFETCH(float, scaleHeight);
    QFETCH(float, cy);

    RecordingSurface surface(anyArea);
    CalibrationFigure figure;
    figure.COORDINATE(incr, surface);

    QCOMPARE_EXACT(surface.scaleWidth(), 146367.359375);
    QCOMPARE_EXACT(surface.scaleHeight(), scaleHeight);
    QCOMPARE_EXACT(figure.CX(), 93183.6796875);
    QCOMPARE_EXACT(figure.CY(), cy);
}

void CalibrationFigureTest::drawsBothAxesThroughTheCentreBeforeTheCircle()
{
    RecordingSurface surface(anyArea);
    CalibrationFigure figure;
    figure.COORDINATE(activationFactor, surface);

    QCOMPARE(surface.calls.size(), 2 + 3600);
    const auto vertical = surface.calls[0], horizontal = surface.calls[1];
    QCOMPARE(vertical.kind, RecordingSurface::Call::Segment);
    QCOMPARE(horizontal.kind, RecordingSurface::Call::Segment);
    QCOMPARE_EXACT(vertical.x1, figure.CX());
    QCOMPARE_EXACT(vertical.y1, 0.0);
    QCOMPARE_EXACT(vertical.x2, figure.CX());
    QCOMPARE_EXACT(vertical.y2, surface.scaleHeight());
    QCOMPARE_EXACT(horizontal.x1, 0.0);
    QCOMPARE_EXACT(horizontal.y1, figure.CY());
    QCOMPARE_EXACT(horizontal.x2, surface.scaleWidth());
    QCOMPARE_EXACT(horizontal.y2, figure.CY());
    QCOMPARE(vertical.colour, RGB(0, 0, 0));
    QCOMPARE(vertical.drawWidth, 1);

    // The centre lies at half the height and about 63.7 % across.
    QVERIFY(std::abs(figure.CX() / surface.scaleWidth() - 0.6366) < 0.0005);
    // Nothing is cleared: the figure goes over whatever was there.
    QVERIFY(surface.callsOf(RecordingSurface::Call::Clear).isEmpty());
}

void CalibrationFigureTest::tracesTheCircleInThreeThousandSixHundredPoints()
{
    RecordingSurface surface(anyArea);
    surface.setDrawWidth(3);
    CalibrationFigure figure;
    figure.COORDINATE(factorAt(30), surface);
    const auto points = surface.callsOf(RecordingSurface::Call::Dot);
    QCOMPARE(points.size(), 3600);

    // The angle factor is pi over 180 in single precision, not in double.
    QCOMPARE_EXACT(P1, 0.01745329238474369);
    const double cx = figure.CX(), cy = figure.CY();
    // The first point is the rightmost one, at 0 degrees.
    QCOMPARE_EXACT(points.first().x1, float(cx + 36367.36328125));
    QCOMPARE_EXACT(points.first().y1, cy);
    // y grows downward, so the next points go down the right side: clockwise on screen.
    QVERIFY(points[1].y1 > cy);
    QVERIFY(points[900].y1 > cy + 36367.0);

    double previousAngle = 0.0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const auto &p = points[i];
        QCOMPARE(p.colour, QBColor(4));
        QCOMPARE(p.drawWidth, 1);
        const double dx = p.x1 - cx, dy = p.y1 - cy;
        // Each coordinate is rounded to single precision, a step of 1/128 unit here.
        QVERIFY2(std::abs(std::hypot(dx, dy) - 36367.36328125) < 0.02, qPrintable(QString::number(i)));
        double angle = std::atan2(dy, dx) * 180.0 / M_PI;
        if (angle < 0)
            angle += 360.0;
        if (i > 0)
            QVERIFY2(std::abs(angle - previousAngle - 0.1) < 0.0002, qPrintable(QString::number(i)));
        previousAngle = angle;
    }
    // The last point is a tenth of a degree short of the first: 360 is not plotted again.
    QVERIFY(std::abs(previousAngle - 359.9) < 0.0001);
}

namespace {

struct Dot
{
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Dot &, const Dot &) = default;
};

// The circle's points written out here from the figure's rules, with the degree factor given.
QList<Dot> circleAround(float cx, float cy, double degreeFactor)
{
    QList<Dot> dots;
    for (double a = 0.0; a <= 360.0; a += 0.1)
        dots.append(Dot { float(cx + std::cos(a * degreeFactor) * 36367.36328125),
                          float(cy + std::sin(a * degreeFactor) * 36367.36328125) });
    return dots;
}

} // namespace

void CalibrationFigureTest::circlePointsUseTheSinglePrecisionDegreeFactor()
{
    RecordingSurface surface(anyArea);
    CalibrationFigure figure;
    figure.COORDINATE(factorAt(7), surface);
    QList<Dot> drawn;
    for (const auto &call : surface.callsOf(RecordingSurface::Call::Dot))
        drawn.append(Dot { call.x1, call.y1 });

    const QList<Dot> expected = circleAround(figure.CX(), figure.CY(), double(3.1415927f / 180.0f));
    QCOMPARE(drawn.size(), expected.size());
    for (qsizetype i = 0; i < drawn.size(); ++i)
        QVERIFY2(drawn[i] == expected[i], qPrintable(QString::number(i)));
    // Pi over 180 in double precision moves some of the points.
    QVERIFY(circleAround(figure.CX(), figure.CY(), M_PI / 180.0) != expected);
}

QTEST_GUILESS_MAIN(CalibrationFigureTest)
#include "tst_calibrationfigure.moc"
