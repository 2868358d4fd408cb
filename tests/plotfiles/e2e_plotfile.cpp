// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotfile.h"
#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTemporaryDir>
#include <QTest>

// "orvanta FILE.orvanta", as a double click on the file starts it: the legend and the
// calibration as always, then the plot window with the file's plots.
class PlotFileEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void showsTheFilesPlotsAfterTheCalibration();
    void opensAFileOfHundredsOfPlotsThatItSaved();
};

void PlotFileEndToEnd::showsTheFilesPlotsAfterTheCalibration()
{
    QTemporaryDir folder;
    PlotSet set;
    set.decimalSeparator = QStringLiteral(",");
    set.plots.push_back({ { "200", "100", "50", "25", "5" }, { 200, 100, 50, 25, 5 }, 0.7, 13, {}, 0 });
    set.plots.push_back({ { "100", "100", "10", "10", "36" }, { 100, 100, 10, 10, 36 }, 0.7, 14, {}, 0 });
    const QString file = folder.filePath(QStringLiteral("due grafici.orvanta"));
    QCOMPARE(PlotFile::save(file, set).failure(), QString());

    E2eProgram program;
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    program.setArguments({ file });
    QVERIFY2(program.start(), program.why());
    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form2")), program.why());
    QVERIFY2(program.clickTwips(QStringLiteral("Form2"), Form2Controls::rightArrow), program.why());
    QVERIFY2(program.click(QStringLiteral("Form2"), Form2Controls::Command1), program.why()); // "OK - continua"
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Form3")), "the parameter window was shown");
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Orvanta")), "a message box was shown");

    // The window is active before its picture reaches the screen: wait for the plots to show.
    QImage shot;
    const auto grabWithPlots = [&] {
        shot = program.grab(QStringLiteral("Form4"));
        return countPixels(shot, qRgb(255, 0, 255)) > 500 && countPixels(shot, qRgb(255, 255, 0)) > 500;
    };
    (void)QTest::qWaitFor(grabWithPlots, 10000);
    QVERIFY2(countPixels(shot, qRgb(255, 0, 255)) > 500, "the first plot, in colour 13, is missing");
    QVERIFY2(countPixels(shot, qRgb(255, 255, 0)) > 500, "the second plot, in colour 14, is missing");
    QCOMPARE(countPixels(shot, qRgb(255, 0, 0)), 0); // no plot of the parameter window's values

    // "RIPRENDI": the parameter window holds the last plot's texts.
    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    const QRgb white = qRgb(255, 255, 255);
    const int whiteBefore = countPixels(shot, white);
    QTRY_VERIFY2_WITH_TIMEOUT(countPixels(program.grab(QStringLiteral("Form4")), white) > whiteBefore + 500,
                              "the next plot, in colour 15, is missing", 10000);
    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

// Four hundred plots, more than the hundred a file once held, which the window draws and saves:
// the file opens whole, drawn under its progress dialog, with no message.
void PlotFileEndToEnd::opensAFileOfHundredsOfPlotsThatItSaved()
{
    QTemporaryDir folder;
    PlotSet set;
    for (int i = 0; i < 400; ++i)
        set.plots.push_back({ { "200", "100", QString::number(10 + i % 40), "25", "13" },
                              { 200, 100, 10.0 + i % 40, 25, 13 },
                              0.7,
                              12 + i % 4,
                              {},
                              0 });
    const QString file = folder.filePath(QStringLiteral("quattrocento.orvanta"));
    QCOMPARE(PlotFile::save(file, set).failure(), QString());

    E2eProgram program;
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    program.setArguments({ file });
    QVERIFY2(program.start(), program.why());
    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form2")), program.why());
    QVERIFY2(program.clickTwips(QStringLiteral("Form2"), Form2Controls::rightArrow), program.why());
    QVERIFY2(program.click(QStringLiteral("Form2"), Form2Controls::Command1), program.why()); // "OK - continua"
    QVERIFY2(program.waitForWindow(QStringLiteral("Form4")), program.why());
    // The progress dialog, if the drawing lasts, and no message after it.
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Orvanta")), "a message box or the progress dialog stayed");
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Orvanta")), "a message box was shown");
    // The picture is shown once it is whole, as soon as the window draws again.
    const auto allColours = [&program] {
        const QImage shot = program.grab(QStringLiteral("Form4"));
        for (const QRgb colour : { qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255) })
            if (countPixels(shot, colour) <= 200)
                return false;
        return true;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(allColours(), "a colour of the file's plots is missing", 10000);
    QVERIFY(program.isRunning());
}

QTEST_MAIN(PlotFileEndToEnd)
#include "e2e_plotfile.moc"
