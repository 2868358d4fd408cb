// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "runtime/colors.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "tests/support/activation.h"
#include "tests/support/pixelcount.h"
#include "tests/support/programsteps.h"
#include "tests/support/startedprogram.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The whole program: which window leads to which, and the values they share on the way.
class WindowFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnTheLegendAlone();
    void goesFromLegendToPlotAndBack();
    void switchingToThePlotReplotsWithTheLastReadValues();
    void switchingToThePlotAfterClearingDrawsInColourEleven();
    void legendAndCalibrationComeBackAsTheyWere();
    void everyExitButtonEndsTheProgram_data();
    void everyExitButtonEndsTheProgram();
    void closingThePlotWindowKeepsItsPicture();

private:
    void switchTo(QWidget &window);
    [[nodiscard]] int plotPixels(VbColor colour) const;

    [[nodiscard]] Program &program() const { return m_started->program(); }
    [[nodiscard]] QStringList &messages() const { return m_started->messages(); }

    std::unique_ptr<StartedProgram> m_started;
};

void WindowFlowTest::init()
{
    m_started = std::make_unique<StartedProgram>();
}

void WindowFlowTest::cleanup()
{
    m_started.reset();
}

void WindowFlowTest::switchTo(QWidget &window)
{
    // Activations that the last Show asked for come first, as they would on a desktop.
    QCoreApplication::processEvents();
    window.activateWindow();
    QTRY_COMPARE(static_cast<QWidget *>(program().forms().activeForm()), &window);
}

int WindowFlowTest::plotPixels(VbColor colour) const
{
    return countPixels(program().form4().drawingSurface()->surface().image(), toQRgb(colour));
}

void WindowFlowTest::startsOnTheLegendAlone()
{
    QVERIFY(program().form1().isVisible());
    QVERIFY(!program().form1().isMaximized());
    QVERIFY(!program().form2().isVisible());
    QVERIFY(!program().form3().isVisible());
    QVERIFY(!program().form4().isVisible());
    QCOMPARE(program().forms().activeForm(), &program().form1());
    QVERIFY(!program().form2().Incr().has_value());
}

void WindowFlowTest::goesFromLegendToPlotAndBack()
{
    pressButton(program(), program().form1(), "Command1"); // "AVANTI"
    QCOMPARE(program().forms().activeForm(), &program().form2());
    QVERIFY(program().form2().isMaximized());
    QVERIFY(program().form1().isVisible());
    QCOMPARE(program().form2().Incr(), 0.51);

    pressButton(program(), program().form2(), "Command1"); // "OK - continua", not yet calibrated
    QCOMPARE(messages(), QStringList({ QStringLiteral("Impostare la risoluzione SCHERMO") }));
    QVERIFY(!program().form3().isVisible());

    program().form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
    pressButton(program(), program().form2(), "Command1");
    QCOMPARE(program().forms().activeForm(), &program().form3());
    QVERIFY(program().form3().isMaximized());

    typeParameters(program(), { "200", "100", "50", "25", "5" });
    pressButton(program(), program().form3(), "Command1"); // "CONTINUA"
    QCOMPARE(program().forms().activeForm(), &program().form4());
    QVERIFY(program().form4().isMaximized());
    QCOMPARE(program().form3().MioColor(), qint16(12));
    QVERIFY(plotPixels(QBColor(12)) > 1000);

    pressButton(program(), program().form4(), "Command1"); // "RIPRENDI"
    QCOMPARE(program().forms().activeForm(), &program().form3());
    QVERIFY(program().form4().isVisible());

    // A second plot over the first, in the next colour.
    typeParameters(program(), { "100", "100", "10", "10", "36" });
    pressButton(program(), program().form3(), "Command1");
    QCOMPARE(program().form3().MioColor(), qint16(13));
    QVERIFY(plotPixels(QBColor(13)) > 1000);
    QVERIFY(plotPixels(QBColor(12)) > 1000);
    QCOMPARE(messages().size(), 1);
}

void WindowFlowTest::switchingToThePlotReplotsWithTheLastReadValues()
{
    goToParameters(program());
    typeParameters(program(), { "200", "100", "50", "25", "5" });
    pressButton(program(), program().form3(), "Command1");
    pressButton(program(), program().form4(), "Command1"); // "RIPRENDI"
    ImageSurface &picture = program().form4().drawingSurface()->surface();
    picture.Cls(); // so that only the plot to come shows

    // New texts, not read: read, 2e9 would be refused as out of range. The plot window plots
    // what "CONTINUA" last read, in the colour it left.
    typeParameters(program(), { "2e9", "1", "1", "1", "1" });
    switchTo(program().form4());
    QVERIFY(messages().isEmpty());
    QCOMPARE(program().form3().AsseMag1().toDouble(), 200.0);
    QCOMPARE(program().form3().MioColor(), qint16(12));

    // The top of the second base ellipse, at (700, 250) of a 1000 × 550 scale.
    const QImage shown = picture.image();
    const QPoint top(700 * shown.width() / 1000, 250 * shown.height() / 550);
    int found = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            found += shown.pixel(top + QPoint(dx, dy)) == toQRgb(QBColor(12));
    QVERIFY(found > 0);
}

void WindowFlowTest::switchingToThePlotAfterClearingDrawsInColourEleven()
{
    goToParameters(program());
    typeParameters(program(), { "200", "100", "50", "25", "5" });
    pressButton(program(), program().form3(), "Command1");
    pressButton(program(), program().form4(), "Command2"); // "Cancella e riprendi"
    QCOMPARE(program().forms().activeForm(), &program().form3());
    QCOMPARE(program().form3().MioColor(), qint16(11));
    QCOMPARE(plotPixels(QBColor(12)), 0);

    switchTo(program().form4());
    QVERIFY(plotPixels(QBColor(11)) > 1000);

    // The next "CONTINUA" starts the cycle again at 12.
    switchTo(program().form3());
    pressButton(program(), program().form3(), "Command1");
    QCOMPARE(program().form3().MioColor(), qint16(12));
}

void WindowFlowTest::legendAndCalibrationComeBackAsTheyWere()
{
    goToParameters(program());
    const QRect legendPlace = program().form1().geometry();
    pressButton(program(), program().form3(), "Command3"); // "LEGENDA"
    QCOMPARE(program().forms().activeForm(), &program().form1());
    QCOMPARE(program().form1().geometry(), legendPlace);
    QVERIFY(!program().form1().isMaximized());
    QVERIFY(program().form3().isVisible());

    // Back to the calibration: the factor is 0.51 again whatever the bar shows.
    pressButton(program(), program().form1(), "Command1");
    QCOMPARE(program().forms().activeForm(), &program().form2());
    QCOMPARE(program().form2().Incr(), 0.51);
    pressButton(program(), program().form2(), "Command1");
    QCOMPARE(messages(), QStringList({ QStringLiteral("Impostare la risoluzione SCHERMO") }));
    QCOMPARE(program().forms().activeForm(), &program().form2());
    const auto topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(topLevels.cbegin(), topLevels.cend(),
                           [](QWidget *w) { return w->windowTitle() == u"Form2"; }),
             1);
}

void WindowFlowTest::everyExitButtonEndsTheProgram_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("ESCI of the calibration") << 2 << "Command3";
    QTest::newRow("CHIUDI of the parameters") << 3 << "Command2";
    QTest::newRow("ESCI of the plot") << 4 << "Command3";
}

void WindowFlowTest::everyExitButtonEndsTheProgram()
{
    QFETCH(int, window);
    QFETCH(QString, button);
    QSignalSpy ended(&program().forms(), &Forms::ended);

    pressButton(program(), program().form1(), "Command1");
    if (window >= 3) {
        program().form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
        pressButton(program(), program().form2(), "Command1");
    }
    if (window == 4) {
        typeParameters(program(), { "200", "100", "50", "25", "5" });
        pressButton(program(), program().form3(), "Command1");
    }
    QWidget *forms[] = { nullptr, nullptr, &program().form2(), &program().form3(), &program().form4() };
    pressButton(program(), *forms[window], qPrintable(button));
    QCOMPARE(ended.size(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void WindowFlowTest::closingThePlotWindowKeepsItsPicture()
{
    goToParameters(program());
    typeParameters(program(), { "200", "100", "50", "25", "5" });
    pressButton(program(), program().form3(), "Command1");
    program().form4().close();
    QVERIFY(!program().form4().isVisible());

    switchTo(program().form3());
    typeParameters(program(), { "100", "100", "10", "10", "36" });
    pressButton(program(), program().form3(), "Command1");
    QVERIFY(program().form4().isVisible());
    QVERIFY(plotPixels(QBColor(12)) > 1000);
    QVERIFY(plotPixels(QBColor(13)) > 1000);
}

ORVANTA_TEST_MAIN(WindowFlowTest)

#include "tst_windowflow.moc"
