// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

// Minimised windows in the real program, under a real window manager: a Show brings them back
// as they were, in front and active, and the user restoring one activates it.
class MinimisedEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void continuaBringsBackTheMinimisedPlotWindowAndPlots();
    void riprendiBringsBackTheMinimisedParameterWindow();
    void legendaBringsBackTheMinimisedLegendAsItWas();
    void restoringThePlotWindowByHandPlotsAgain();

private:
    [[nodiscard]] bool plotOnce();

    E2eProgram *m_program = nullptr;
    QScopedPointer<E2eProgram> m_owner;
};

namespace {

const QString form1 = QStringLiteral("Form1");
const QString form3 = QStringLiteral("Form3");
const QString form4 = QStringLiteral("Form4");
const QRgb colour11 = qRgb(0, 255, 255), colour12 = qRgb(255, 0, 0), colour13 = qRgb(255, 0, 255);

} // namespace

void MinimisedEndToEnd::init()
{
    m_owner.reset(new E2eProgram);
    m_program = m_owner.get();
}

// Legend, calibration, parameters typed by keyboard, and a first plot in colour 12.
bool MinimisedEndToEnd::plotOnce()
{
    E2eProgram &p = *m_program;
    return p.reachParameters() && p.type(QStringLiteral("200\t100\t50\t25\t5\t")) && p.key(QStringLiteral("space"))
        && p.waitForActive(form4);
}

void MinimisedEndToEnd::continuaBringsBackTheMinimisedPlotWindowAndPlots()
{
    E2eProgram &p = *m_program;
    QVERIFY2(plotOnce(), p.why());
    QVERIFY(countPixels(p.grab(form4), colour12) > 500);
    QVERIFY2(p.minimise(form4), p.why());

    QVERIFY2(p.click(form3, Form3Controls::Command1), p.why()); // "CONTINUA"
    QVERIFY2(p.waitForActive(form4), p.why());
    QVERIFY(p.isMaximised(form4));
    const QImage shot = p.grab(form4);
    QVERIFY2(countPixels(shot, colour13) > 500, "the second plot, in colour 13, is not on screen");
}

void MinimisedEndToEnd::riprendiBringsBackTheMinimisedParameterWindow()
{
    E2eProgram &p = *m_program;
    QVERIFY2(plotOnce(), p.why());
    QVERIFY2(p.click(form4, Form4Controls::Command1), p.why()); // "RIPRENDI"
    QVERIFY2(p.waitForActive(form3), p.why());
    QVERIFY2(p.minimise(form3), p.why());
    QVERIFY2(p.activateByWindowManager(form4), p.why());
    QVERIFY2(p.waitForActive(form4), p.why());

    QVERIFY2(p.click(form4, Form4Controls::Command1), p.why()); // "RIPRENDI"
    QVERIFY2(p.waitForActive(form3), p.why());
    QVERIFY(p.isMaximised(form3));
    // The window takes keys again: "CONTINUA", which kept the focus, plots by keyboard.
    QVERIFY2(p.key(QStringLiteral("space")), p.why());
    QVERIFY2(p.waitForActive(form4), p.why());
    QVERIFY(countPixels(p.grab(form4), colour13) > 500);
}

void MinimisedEndToEnd::legendaBringsBackTheMinimisedLegendAsItWas()
{
    E2eProgram &p = *m_program;
    QVERIFY2(p.start(), p.why());
    const QRect place = p.clientArea(form1);
    // The document area, at 15 twips to the pixel: the button's focus may have moved.
    const QRect document(Form1Controls::OLE1.topLeft() / 15, Form1Controls::OLE1.size() / 15);
    const QImage legend = p.grab(form1).copy(document);
    QVERIFY2(p.click(form1, Form1Controls::Command1), p.why()); // "AVANTI"
    QVERIFY2(p.waitForActive(QStringLiteral("Form2")), p.why());
    QVERIFY2(p.clickTwips(QStringLiteral("Form2"), Form2Controls::rightArrow), p.why());
    QVERIFY2(p.click(QStringLiteral("Form2"), Form2Controls::Command1), p.why());
    QVERIFY2(p.waitForActive(form3), p.why());
    QVERIFY2(p.minimise(form1), p.why());

    QVERIFY2(p.click(form3, Form3Controls::Command3), p.why()); // "LEGENDA"
    QVERIFY2(p.waitForActive(form1), p.why());
    QVERIFY(!p.isMaximised(form1));
    QCOMPARE(p.clientArea(form1), place);
    QCOMPARE(p.grab(form1).copy(document), legend);
}

void MinimisedEndToEnd::restoringThePlotWindowByHandPlotsAgain()
{
    E2eProgram &p = *m_program;
    QVERIFY2(plotOnce(), p.why());
    QVERIFY2(p.click(form4, Form4Controls::Command2), p.why()); // "Cancella e riprendi"
    QVERIFY2(p.waitForActive(form3), p.why());
    QVERIFY2(p.activateByWindowManager(form4), p.why());
    QVERIFY2(p.waitForActive(form4), p.why());
    QVERIFY2(p.minimise(form4), p.why());
    QCOMPARE(countPixels(p.grab(form3), colour11), 0);

    // Back from the task bar: the plot window is active again, so it plots, in colour 11.
    QVERIFY2(p.activateByWindowManager(form4), p.why());
    QVERIFY2(p.waitForActive(form4), p.why());
    QVERIFY(p.isMaximised(form4));
    QVERIFY2(countPixels(p.grab(form4), colour11) > 500, "restoring the window did not plot");
}

QTEST_MAIN(MinimisedEndToEnd)
#include "e2e_minimised.moc"
