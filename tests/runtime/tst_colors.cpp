// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/colors.h"
#include "runtime/countedloop.h"

#include <QTest>

// The palette the curves are drawn in, and the loop that every drawing procedure counts with.
class ColorsAndLoopsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs its partner once for each
    // row, so the two names must keep matching.
    void qbColorGivesTheWindowsPalette_data();
    void qbColorGivesTheWindowsPalette();
    void rgbPutsRedInTheLowByte();
    void countedLoopAccumulatesItsCounter_data();
    void countedLoopAccumulatesItsCounter();
};

void ColorsAndLoopsTest::qbColorGivesTheWindowsPalette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRgb>("rgb");
    QTest::newRow("4, the calibration circle") << 4 << qRgb(128, 0, 0);
    QTest::newRow("11, after clearing") << 11 << qRgb(0, 255, 255);
    QTest::newRow("12") << 12 << qRgb(255, 0, 0);
    QTest::newRow("13") << 13 << qRgb(255, 0, 255);
    QTest::newRow("14") << 14 << qRgb(255, 255, 0);
    QTest::newRow("15") << 15 << qRgb(255, 255, 255);
    QTest::newRow("0") << 0 << qRgb(0, 0, 0);
    QTest::newRow("7") << 7 << qRgb(192, 192, 192);
    // 16 and -1 lie just outside the indices 0 to 15. Black is expected for both, so a bad index
    // still gives a colour.
    QTest::newRow("out of the palette") << 16 << qRgb(0, 0, 0);
    QTest::newRow("negative") << -1 << qRgb(0, 0, 0);
}

void ColorsAndLoopsTest::qbColorGivesTheWindowsPalette()
{
    QFETCH(int, index);
    QFETCH(QRgb, rgb);
    QCOMPARE(toQRgb(QBColor(index)), rgb);
}

void ColorsAndLoopsTest::rgbPutsRedInTheLowByte()
{
    QCOMPARE(RGB(255, 0, 0), 0x0000FFu);
    QCOMPARE(RGB(255, 255, 255), 0xFFFFFFu);
    // 255, 192 and 128 are 0xFF, 0xC0 and 0x80; with red lowest they read 0x80C0FF. The three
    // differ, so swapped channels would show.
    QCOMPARE(RGB(255, 192, 128), 0x80C0FFu);
    // qRgb(1, 2, 3) is 0xFF010203, so the conversion has to drop the alpha byte and reverse the
    // other three to reach 0x030201.
    QCOMPARE(fromQRgb(qRgb(1, 2, 3)), RGB(1, 2, 3));
}

void ColorsAndLoopsTest::countedLoopAccumulatesItsCounter_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("last");
    // 0.1 and 0.01 are not exact in binary: the accumulated counter passes 360 by a hair.
    QTest::newRow("0.1 to 360") << 0.1 << 3600 << 359.90000000001334;
    // A negative last value tells the test to leave the final counter unchecked. All 36001 passes
    // run here because the sum ends just under 360, while steps of 0.1 lose their 3601st.
    QTest::newRow("0.01 to 360") << 0.01 << 36001 << -1.0;
    QTest::newRow("0.5 to 360, exact") << 0.5 << 721 << 360.0;
}

void ColorsAndLoopsTest::countedLoopAccumulatesItsCounter()
{
    QFETCH(double, step);
    QFETCH(int, passes);
    QFETCH(double, last);
    int n = 0;
    double seen = 0.0;
    countedLoop(0.0, 360.0, step, [&](double counter) {
        ++n;
        seen = counter;
        return true;
    });
    QCOMPARE(n, passes);
    QVERIFY(seen < 360.0 || step == 0.5);
    if (last >= 0.0)
        QCOMPARE(seen, last);

    n = 0;
    // Returning false ends the loop at once: the third pass is the one that refuses, and it is
    // still counted.
    countedLoop(0.0, 360.0, step, [&](double) { return ++n < 3; });
    QCOMPARE(n, 3);
}

QTEST_GUILESS_MAIN(ColorsAndLoopsTest)
#include "tst_colors.moc"
