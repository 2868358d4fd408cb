// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

// The explore window in the real program: F6 in the plot window shows its plot, and dragging
// the picture moves what it shows.
class ExploreEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void f6ShowsThePlotAndADragMovesIt();
};

void ExploreEndToEnd::f6ShowsThePlotAndADragMovesIt()
{
    const QString form3 = QStringLiteral("Form3"), form4 = QStringLiteral("Form4");
    const QString explore = QStringLiteral("Orvanta - esplora");
    const QRgb lightRed = qRgb(255, 0, 0);

    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command4), program.why()); // the Earth-Moon data
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(form4), program.why());

    QVERIFY2(program.key(QStringLiteral("F6")), program.why());
    QVERIFY2(program.waitForActive(explore), program.why());
    // The picture is the upper part of the window, above the rows of the numbers.
    const QImage before = program.grab(explore);
    QVERIFY(!before.isNull());
    const QRect picture(0, 0, before.width(), before.height() / 3);
    QVERIFY2(countPixels(before.copy(picture), lightRed) > 100, "no curve in the picture");

    const QPoint from(before.width() / 2, before.height() / 6);
    QVERIFY2(program.dragPixels(explore, from, from + QPoint(150, 40)), program.why());
    QTest::qWait(300);
    const QImage after = program.grab(explore);
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after.copy(picture) != before.copy(picture), "the drag moved nothing");
    QVERIFY2(countPixels(after.copy(picture), lightRed) > 100, "the curve went away");

    QVERIFY2(program.activateByWindowManager(form4), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(program.click(form4, Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

QTEST_MAIN(ExploreEndToEnd)

#include "e2e_explore.moc"
