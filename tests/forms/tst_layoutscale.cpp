// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/layoutscale.h"

#include <QTest>

// The steps of the windows' layout scale, and the largest that fits a screen.
class LayoutScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void theLargestIsWhatFitsBothWays_data();
    void theLargestIsWhatFitsBothWays();
    void stepsGoByTensWithinTheirBounds_data();
    void stepsGoByTensWithinTheirBounds();
    void aWindowShowsNoMoreThanItsLargest_data();
    void aWindowShowsNoMoreThanItsLargest();
    void rectanglesGrowFromTheTwipsNotFromThePixels();
};

void LayoutScaleTest::theLargestIsWhatFitsBothWays_data()
{
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("largest");

    // The parameter window, 853 × 566 at 100 %, on a 1920 × 1080 screen less a panel: its
    // height bounds it, 1040 / 566 = 1.837…
    QTest::newRow("full HD") << QSize(853, 566) << QSize(1920, 1040) << 183;
    // 1024 / 853 = 1.2004 is less than 1200 / 566 = 2.12, and the fraction of a per cent is
    // dropped.
    QTest::newRow("width bounds") << QSize(853, 566) << QSize(1024, 1200) << 120;
    // Both ratios are exactly 2: a perfect fit must not lose a per cent to rounding.
    QTest::newRow("exactly twice") << QSize(400, 300) << QSize(800, 600) << 200;
    QTest::newRow("a small screen") << QSize(853, 566) << QSize(640, 480) << 75;
    // 200 / 853 would be 23 %, so the result stops at the smallest scale even though the window
    // does not fit.
    QTest::newRow("too small for any") << QSize(853, 566) << QSize(200, 100) << LayoutScale::smallest;
    QTest::newRow("no screen") << QSize(853, 566) << QSize(-10, -10) << LayoutScale::smallest;
}

void LayoutScaleTest::theLargestIsWhatFitsBothWays()
{
    QFETCH(QSize, design);
    QFETCH(QSize, available);
    QFETCH(int, largest);

    QCOMPARE(LayoutScale::largestFitting(design, available), largest);
    // At the smallest scale the window may be larger than the screen, so the check that it fits
    // holds only above it.
    if (largest > LayoutScale::smallest) {
        // What the rule gives fits; one per cent more does not.
        const auto at = [&](int percent) { return design * (percent / 100.0); };
        // QSize times a factor rounds to whole pixels: 853 at 120 % is 1023.6, so 1024, just the
        // width available, while 121 % needs 1032.
        QVERIFY(at(largest).width() <= available.width() && at(largest).height() <= available.height());
        QVERIFY(at(largest + 1).width() > available.width() || at(largest + 1).height() > available.height());
    }
}

void LayoutScaleTest::stepsGoByTensWithinTheirBounds_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");

    QTest::newRow("from 100") << 100 << 183 << 110 << 90;
    // The next ten would be 190, so the step up ends at the largest, 183, which need not be a
    // multiple of ten.
    QTest::newRow("near the top") << 180 << 183 << 183 << 170;
    // Going down from 183 returns to the tens, at 180, and does not subtract ten.
    QTest::newRow("at the top") << 183 << 183 << 183 << 180;
    QTest::newRow("at the bottom") << 50 << 183 << 60 << 50;
    QTest::newRow("off the steps") << 55 << 183 << 60 << 50;
    // A scale already above the largest stays put on the way up, where a plain cap would make
    // "larger" shrink it to 120.
    QTest::newRow("above a smaller screen's top") << 150 << 120 << 150 << 140;
}

void LayoutScaleTest::stepsGoByTensWithinTheirBounds()
{
    QFETCH(int, percent);
    QFETCH(int, largest);
    QFETCH(int, up);
    QFETCH(int, down);

    QCOMPARE(LayoutScale::larger(percent, largest), up);
    QCOMPARE(LayoutScale::smaller(percent), down);
}

void LayoutScaleTest::aWindowShowsNoMoreThanItsLargest_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("shown");

    QTest::newRow("fits") << 150 << 183 << 150;
    QTest::newRow("too large") << 190 << 183 << 183;
    // The cap never falls below 100 %: with a largest of 75 the design size is still shown, and
    // 150 comes down to 100, not to 75.
    QTest::newRow("the design on a small screen") << 100 << 75 << 100;
    QTest::newRow("above the design on a small screen") << 150 << 75 << 100;
    QTest::newRow("smaller on a small screen") << 60 << 75 << 60;
}

void LayoutScaleTest::aWindowShowsNoMoreThanItsLargest()
{
    QFETCH(int, percent);
    QFETCH(int, largest);
    QFETCH(int, shown);

    QCOMPARE(LayoutScale::shown(percent, largest), shown);
}

// Each edge of a control is rounded once, from its twips: 1.5 times the rounded pixels of the
// design would round twice.
void LayoutScaleTest::rectanglesGrowFromTheTwipsNotFromThePixels()
{
    const QRect twips(1080, 1080, 3255, 375);
    // At 96 DPI and 100 % a pixel is 1440 / 96 = 15 twips, so 1080 gives 72 and 375 gives 25.
    QCOMPARE(LayoutScale::toPixels(twips, 96, 100), QRect(72, 72, 217, 25));
    // 3255 twips are 217 pixels at 100 % and 325.5 → 326 at 150 %; 375 twips 37.5 → 38.
    QCOMPARE(LayoutScale::toPixels(twips, 96, 150), QRect(108, 108, 326, 38));
    // At 50 % a pixel is 30 twips: 3255 gives 108.5 and 375 gives 12.5, and both halves round up.
    QCOMPARE(LayoutScale::toPixels(twips, 96, 50), QRect(36, 36, 109, 13));
    // Font sizes keep their fraction, unlike the edges: 8.25 × 1.5 is 12.375.
    QCOMPARE(LayoutScale::points(8.25, 150), 12.375);
    QCOMPARE(LayoutScale::points(8.25, 100), 8.25);
}

// The tests are arithmetic on sizes and rectangles, so they run without an application object or a
// display.
QTEST_APPLESS_MAIN(LayoutScaleTest)
#include "tst_layoutscale.moc"
