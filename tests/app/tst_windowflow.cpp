// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "runtime/colors.h"
#include "forms/drawingsurface.h"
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
    // Qt Test calls init before and cleanup after each test function, and once per data row, so no
    // test sees windows, colours or messages left by another.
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

    // Owns the running program; m_program only borrows from it and is valid from init to cleanup.
    std::unique_ptr<StartedProgram> m_started;
    Program *m_program = nullptr;
    // The messages the program gave, in order. StartedProgram fills the list while a test runs, so
    // the list has to outlive it.
    QStringList m_messages;
};

void WindowFlowTest::init()
{
    // The same test object serves all the tests, so the list still holds the last test's messages.
    // It is emptied before the start so that anything said while starting is kept.
    m_messages.clear();
    m_started = std::make_unique<StartedProgram>(m_messages);
    m_program = &m_started->program();
}

void WindowFlowTest::cleanup()
{
    // Ends the program while m_messages still exists, and before the next init builds another, so
    // two programs never overlap. m_program keeps its old address until then and must not be used
    // in between.
    m_started.reset();
}

// Brings a window forward as a user would, without pressing a button, so whatever follows comes
// from the activation alone.
void WindowFlowTest::switchTo(QWidget &window)
{
    // Activations that the last Show asked for come first, as they would on a desktop.
    QCoreApplication::processEvents();
    window.activateWindow();
    // Activation arrives through the event loop, so this polls until it has happened. The cast
    // gives both sides the one type that the comparison needs. A failure returns from this helper
    // only: the calling test runs on, though marked as failed.
    QTRY_COMPARE(static_cast<QWidget *>(m_program->forms().activeForm()), &window);
}

// Counts exact matches in the form's kept picture, not on the screen, so the result doesn't depend
// on what covers the window.
int WindowFlowTest::plotPixels(VbColor colour) const
{
    return countPixels(m_program->form4().drawingSurface()->surface().image(), toQRgb(colour));
}

void WindowFlowTest::startsOnTheLegendAlone()
{
    QVERIFY(m_program->form1().isVisible());
    QVERIFY(!m_program->form1().isMaximized());
    QVERIFY(!m_program->form2().isVisible());
    QVERIFY(!m_program->form3().isVisible());
    QVERIFY(!m_program->form4().isVisible());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form1());
    // There is no factor until the calibration has been opened; the next test finds 0.51 right
    // after that.
    QVERIFY(!m_program->form2().Incr().has_value());
}

void WindowFlowTest::goesFromLegendToPlotAndBack()
{
    pressButton(*m_program, m_program->form1(), "Command1"); // "AVANTI"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
    QVERIFY(m_program->form2().isMaximized());
    QVERIFY(m_program->form1().isVisible());
    QCOMPARE(m_program->form2().Incr(), 0.51);

    // The 0.51 set on opening doesn't count as a calibration: the press gives a message and leads
    // nowhere until the bar has been moved.
    pressButton(*m_program, m_program->form2(), "Command1"); // "OK - continua", not yet calibrated
    QCOMPARE(m_messages, QStringList({ QStringLiteral("Impostare la risoluzione SCHERMO") }));
    QVERIFY(!m_program->form3().isVisible());

    m_program->form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
    pressButton(*m_program, m_program->form2(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form3());
    QVERIFY(m_program->form3().isMaximized());

    typeParameters(*m_program, { "200", "100", "50", "25", "5" });
    pressButton(*m_program, m_program->form3(), "Command1"); // "CONTINUA"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QVERIFY(m_program->form4().isMaximized());
    QCOMPARE(m_program->form3().MioColor(), qint16(12));
    // A loose lower bound: far more than stray dots, without tying the test to a window size.
    QVERIFY(plotPixels(QBColor(12)) > 1000);

    pressButton(*m_program, m_program->form4(), "Command1"); // "RIPRENDI"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form3());
    QVERIFY(m_program->form4().isVisible());

    // A second plot over the first, in the next colour.
    typeParameters(*m_program, { "100", "100", "10", "10", "36" });
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->form3().MioColor(), qint16(13));
    QVERIFY(plotPixels(QBColor(13)) > 1000);
    // The first plot's colour is still there, so the second was drawn over it and not on a cleared
    // picture.
    QVERIFY(plotPixels(QBColor(12)) > 1000);
    // Still only the message from the uncalibrated press.
    QCOMPARE(m_messages.size(), 1);
}

void WindowFlowTest::switchingToThePlotReplotsWithTheLastReadValues()
{
    goToParameters(*m_program);
    typeParameters(*m_program, { "200", "100", "50", "25", "5" });
    pressButton(*m_program, m_program->form3(), "Command1");
    pressButton(*m_program, m_program->form4(), "Command1"); // "RIPRENDI"
    ImageSurface &picture = m_program->form4().drawingSurface()->surface();
    picture.Cls(); // so that only the plot to come shows

    // New texts, not read: read, 2e9 would be refused as out of range. The plot window plots
    // what "CONTINUA" last read, in the colour it left.
    typeParameters(*m_program, { "2e9", "1", "1", "1", "1" });
    // Activation alone must cause the replot, since no button is pressed after the picture was
    // cleared.
    switchTo(m_program->form4());
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_program->form3().AsseMag1().toDouble(), 200.0);
    // A replot doesn't move the colour on; "CONTINUA" does, from 12 to 13 in the test above.
    QCOMPARE(m_program->form3().MioColor(), qint16(12));

    // The top of the second base ellipse, at (700, 250) of a 1000 × 550 scale.
    const QImage shown = picture.image();
    // The scale is (200 + 50) * 4 = 1000 wide and 550 high, its centre at (500, 275). The second
    // ellipse lies 200 to the right with a half height of 25, so its top is at (700, 250). In a
    // 1920 × 1080 picture that gives pixel (1344, 490).
    const QPoint top(700 * shown.width() / 1000, 250 * shown.height() / 550);
    int found = 0;
    // The division above drops fractions, as in 490.9 to 490, so the neighbouring pixels are
    // searched too.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            found += shown.pixel(top + QPoint(dx, dy)) == toQRgb(QBColor(12));
    QVERIFY(found > 0);
}

void WindowFlowTest::switchingToThePlotAfterClearingDrawsInColourEleven()
{
    goToParameters(*m_program);
    typeParameters(*m_program, { "200", "100", "50", "25", "5" });
    pressButton(*m_program, m_program->form3(), "Command1");
    pressButton(*m_program, m_program->form4(), "Command2"); // "Cancella e riprendi"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form3());
    // One below 12, so that the next "CONTINUA" steps to 12.
    QCOMPARE(m_program->form3().MioColor(), qint16(11));
    // Clearing leads back to the parameters without replotting, so nothing is left of the first
    // curve.
    QCOMPARE(plotPixels(QBColor(12)), 0);

    switchTo(m_program->form4());
    QVERIFY(plotPixels(QBColor(11)) > 1000);

    // The next "CONTINUA" starts the cycle again at 12.
    switchTo(m_program->form3());
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->form3().MioColor(), qint16(12));
}

void WindowFlowTest::legendAndCalibrationComeBackAsTheyWere()
{
    goToParameters(*m_program);
    const QRect legendPlace = m_program->form1().geometry();
    pressButton(*m_program, m_program->form3(), "Command3"); // "LEGENDA"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form1());
    QCOMPARE(m_program->form1().geometry(), legendPlace);
    QVERIFY(!m_program->form1().isMaximized());
    QVERIFY(m_program->form3().isVisible());

    // Back to the calibration: the factor is 0.51 again whatever the bar shows.
    pressButton(*m_program, m_program->form1(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
    QCOMPARE(m_program->form2().Incr(), 0.51);
    // The bar's earlier move no longer counts: the calibration has to be done again.
    pressButton(*m_program, m_program->form2(), "Command1");
    QCOMPARE(m_messages, QStringList({ QStringLiteral("Impostare la risoluzione SCHERMO") }));
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
    // Coming back must show the existing calibration window again, not make a second one with the
    // same title.
    const auto topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(topLevels.cbegin(), topLevels.cend(),
                           [](QWidget *w) { return w->windowTitle() == u"Form2"; }),
             1);
}

void WindowFlowTest::everyExitButtonEndsTheProgram_data()
{
    // The number of the form whose button is pressed, used below as an index and to decide how far
    // to walk.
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
    // Made before the first press, so that an end signalled too early would be counted as well.
    QSignalSpy ended(&m_program->forms(), &Forms::ended);

    pressButton(*m_program, m_program->form1(), "Command1");
    // The steps add up: form 2 needs the first press only, form 3 the calibration too, and form 4
    // also a plot.
    if (window >= 3) {
        m_program->form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
        pressButton(*m_program, m_program->form2(), "Command1");
    }
    if (window == 4) {
        typeParameters(*m_program, { "200", "100", "50", "25", "5" });
        pressButton(*m_program, m_program->form3(), "Command1");
    }
    // The two nulls make the index equal the form's number; the rows use 2 to 4 only.
    QWidget *forms[] = { nullptr, nullptr, &m_program->form2(), &m_program->form3(), &m_program->form4() };
    pressButton(*m_program, *forms[window], qPrintable(button));
    // Exactly one signal: ending must not be announced again as the windows close.
    QCOMPARE(ended.size(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void WindowFlowTest::closingThePlotWindowKeepsItsPicture()
{
    goToParameters(*m_program);
    typeParameters(*m_program, { "200", "100", "50", "25", "5" });
    pressButton(*m_program, m_program->form3(), "Command1");
    m_program->form4().close();
    QVERIFY(!m_program->form4().isVisible());

    // The closed window was the active one, so the parameters are activated explicitly before
    // typing.
    switchTo(m_program->form3());
    typeParameters(*m_program, { "100", "100", "10", "10", "36" });
    pressButton(*m_program, m_program->form3(), "Command1");
    QVERIFY(m_program->form4().isVisible());
    // Colour 12 comes from the plot made before closing, 13 from the one after: closing hid the
    // window but kept its picture.
    QVERIFY(plotPixels(QBColor(12)) > 1000);
    QVERIFY(plotPixels(QBColor(13)) > 1000);
}

ORVANTA_TEST_MAIN(WindowFlowTest)

#include "tst_windowflow.moc"
