// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

// The whole road to a plot in the real program: legend, calibration, parameters, plot.
class PlotEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void plotsTheCurveOverTheAxes();
    void tinySemiAxesPlotCentredOrAreRefused();
    void aKeyPressedAgainAfterThePlotKeepsTheProgram_data();
    void aKeyPressedAgainAfterThePlotKeepsTheProgram();
    void ctrlZTakesBackAPlotAndCtrlYMakesItAgain();
};

void PlotEndToEnd::plotsTheCurveOverTheAxes()
{
    E2eProgram program;
    // Legend, calibration by one step of the scroll bar, parameters.
    QVERIFY2(program.reachParameters(), program.why());

    // The fields take the focus in the order they are read; "CONTINUA" follows them.
    QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());

    const QImage shot = program.grab(QStringLiteral("Form4"));
    const QRgb black = qRgb(0, 0, 0), light_red = qRgb(255, 0, 0);
    // The vertical axis runs through the middle of the window, from top to bottom.
    const int middle = shot.width() / 2;
    int axisRows = 0;
    for (int y = shot.height() / 2; y < shot.height(); ++y)
        axisRows += shot.pixel(middle, y) == black || shot.pixel(middle - 1, y) == black;
    QVERIFY2(axisRows > shot.height() / 2 - 10, "the vertical axis is missing");
    // The first plot of a run is drawn in palette colour 12.
    QVERIFY2(countPixels(shot, light_red) > 500, "the curve in light red is missing");

    // Too large a major semi-axis: the plot is refused, and closing its box hands the focus
    // back to the plot window without plotting again.
    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why()); // "RIPRENDI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Text1), program.why()); // Text1
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    QVERIFY2(program.type(QStringLiteral("2000000000")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(QStringLiteral("Orvanta")), program.why());
    QVERIFY2(program.key(QStringLiteral("Return")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    QTest::qWait(1000);
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Orvanta")), "closing the box started the plot again");
    QCOMPARE(countPixels(program.grab(QStringLiteral("Form4")), light_red), countPixels(shot, light_red));

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

// Major semi-axes too small for the scale are refused with a box and draw nothing, not even
// axes along the edges; a little larger, they plot centred.
void PlotEndToEnd::tinySemiAxesPlotCentredOrAreRefused()
{
    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());

    QVERIFY2(program.type(QStringLiteral("1E-46\t80\t1E-46\t10\t13,421911\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Orvanta")), program.why());
    // An axis, wherever it were drawn, would cross an edge of the area: the edges are empty.
    const QImage refused = program.grab(QStringLiteral("Form4"));
    const int right = refused.width() - 1, bottom = refused.height() - 1;
    const QImage edges[] = { refused.copy(0, 0, right + 1, 1), refused.copy(0, bottom, right + 1, 1),
                             refused.copy(0, 0, 1, bottom + 1), refused.copy(right, 0, 1, bottom + 1) };
    for (const QImage &edge : edges)
        QCOMPARE(countPixels(edge, qRgb(0, 0, 0)), 0);
    QCOMPARE(countPixels(refused, qRgb(255, 0, 0)), 0);
    QVERIFY2(program.key(QStringLiteral("Return")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why()); // "RIPRENDI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Text1), program.why()); // Text1
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    // Tab selects the whole text of the field it enters, so typing replaces it.
    QVERIFY2(program.type(QStringLiteral("1E-30\t1E-30\t2E-31\t2E-31\t")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    const QImage shot = program.grab(QStringLiteral("Form4"));
    int axisRows = 0;
    for (int y = shot.height() / 2; y < shot.height(); ++y)
        axisRows += shot.pixel(shot.width() / 2, y) == qRgb(0, 0, 0)
            || shot.pixel(shot.width() / 2 - 1, y) == qRgb(0, 0, 0);
    QVERIFY2(axisRows > shot.height() / 2 - 10, "the vertical axis is not in the middle");
    QVERIFY(countPixels(shot, qRgb(255, 0, 255)) > 500);
}

void PlotEndToEnd::aKeyPressedAgainAfterThePlotKeepsTheProgram_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("Space") << QStringLiteral("space");
    QTest::newRow("Enter") << QStringLiteral("Return");
}

// The fields, Tab, Space for "CONTINUA", and the same key once more, as a hurried user types:
// the plot window hands that key to "RIPRENDI", never to "ESCI".
void PlotEndToEnd::aKeyPressedAgainAfterThePlotKeepsTheProgram()
{
    QFETCH(QString, key);
    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    QVERIFY(countPixels(program.grab(QStringLiteral("Form4")), qRgb(255, 0, 0)) > 500);

    QVERIFY2(program.key(key), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QTest::qWait(500);
    QVERIFY(program.isRunning());
    // The plot window stays behind the parameters with its plot, as after a click on "RIPRENDI".
    QCOMPARE(program.windowCount(QStringLiteral("Form4")), 1);
}

void PlotEndToEnd::ctrlZTakesBackAPlotAndCtrlYMakesItAgain()
{
    E2eProgram program;
    // The picture under the buttons, whichever of them has the focus.
    const auto picture = [&program] {
        const QImage shot = program.grab(QStringLiteral("Form4"));
        return shot.copy(0, shot.height() / 4, shot.width(), shot.height() - shot.height() / 4);
    };
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    const QImage first = picture();

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why()); // "RIPRENDI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Text1), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    QVERIFY2(program.type(QStringLiteral("300")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    const QImage second = picture();
    QVERIFY(second != first);

    QVERIFY2(program.key(QStringLiteral("ctrl+z")), program.why());
    QTRY_COMPARE(picture(), first);
    QVERIFY2(program.key(QStringLiteral("ctrl+y")), program.why());
    QTRY_COMPARE(picture(), second);
    QVERIFY2(program.key(QStringLiteral("ctrl+z")), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+shift+z")), program.why());
    QTRY_COMPARE(picture(), second);
}

QTEST_MAIN(PlotEndToEnd)
#include "e2e_plot.moc"
