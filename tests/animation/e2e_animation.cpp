// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

#include <cmath>

// The animation in the real program: F5 in the plot window shows the motion behind its plot.
class AnimationEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void f5ShowsTheMotionAndEndShowsTheWholeCurve();
};

void AnimationEndToEnd::f5ShowsTheMotionAndEndShowsTheWholeCurve()
{
    const QString form3 = QStringLiteral("Form3"), form4 = QStringLiteral("Form4");
    const QString animation = QStringLiteral("Orvanta - moto composto");
    // The first plot of a run is drawn in palette colour 12.
    const QRgb lightRed = qRgb(255, 0, 0);

    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command4), program.why()); // the Earth-Moon data
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(form4), program.why());
    const QRect inPlot = boxOf(program.grab(form4), lightRed);

    QVERIFY2(program.key(QStringLiteral("F5")), program.why());
    QVERIFY2(program.waitForActive(animation), program.why());
    // It plays: what it shows changes from one moment to the next.
    const QImage before = program.grab(animation);
    QTest::qWait(500);
    const QImage after = program.grab(animation);
    QVERIFY(!before.isNull());
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after != before, "nothing moved in half a second");
    const int early = countPixels(after, lightRed);

    QVERIFY2(program.key(QStringLiteral("End")), program.why());
    QTest::qWait(300);
    const QImage whole = program.grab(animation);
    const int curve = countPixels(whole, lightRed);
    QVERIFY2(curve > 500 && curve > 5 * early, qPrintable(QStringLiteral("%1 pixels of the curve").arg(curve)));
    // The curve keeps the shape it has in the plot window, within the few pixels of P's disc
    // at its end; spread over the animation window's own shape, it was an eighth flatter.
    const QRect inAnimation = boxOf(whole, lightRed);
    const double proportion = double(inPlot.height()) / inPlot.width();
    QVERIFY2(std::abs(inAnimation.height() - inAnimation.width() * proportion) <= 8.0,
             qPrintable(QStringLiteral("%1 × %2 in the animation, %3 × %4 in the plot window")
                            .arg(inAnimation.width())
                            .arg(inAnimation.height())
                            .arg(inPlot.width())
                            .arg(inPlot.height())));
    // Stopped at the end, it draws the same from then on: the upper part of the window is the
    // drawing, where no tooltip of a control under the pointer can fall.
    QTest::qWait(300);
    const QRect drawing(0, 0, whole.width(), whole.height() * 3 / 4);
    QCOMPARE(program.grab(animation).copy(drawing), whole.copy(drawing));

    // Esc closes it and leaves the plot window in front.
    QVERIFY2(program.key(QStringLiteral("Escape")), program.why());
    QVERIFY2(program.waitForNoWindow(animation), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(program.click(form4, Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

QTEST_MAIN(AnimationEndToEnd)
#include "e2e_animation.moc"
