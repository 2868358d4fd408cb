// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/drawingsurface.h"
#include "forms/forms.h"
#include "forms/msgbox.h"
#include "plot/form4.h"
#include "plot/plotdescription.h"
#include "tests/support/activation.h"
#include "tests/support/fakeplotinputs.h"
#include "tests/support/testmain.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

// What a screen reader is told about the plot window's picture: every plot since the last
// clear, with its five values as the user's locale writes them, and how it ended.
class PlotDescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tellsEachPlotSinceTheLastClear();
    void tellsWhereAStoppedPlotStopped();
};

void PlotDescriptionTest::initTestCase()
{
    // Runs once before the other tests, so the window's description writes 50.5 as "50,5" whatever
    // the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void PlotDescriptionTest::tellsEachPlotSinceTheLastClear()
{
    FakePlotInputs inputs;
    Forms forms;
    Form4 form4(inputs.session, inputs);
    FormWindow other(QStringLiteral("Form3"), QSize(3000, 3000), FormWindow::WindowState::Normal);
    QStringList messages;
    // Collects the text of each message box for as long as `seen` lives, so it has to stay a named
    // local until the test ends.
    const MessageBoxInterceptor seen([&messages](const QString &text) { messages << text; });
    // Asks the accessibility interface afresh at each call. With no interface the result is an
    // empty string, which fails the comparison instead of dereferencing null.
    const auto description = [&form4] {
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(form4.drawingSurface());
        return picture ? picture->text(QAccessible::Name) + u'|' + picture->text(QAccessible::Description) : QString();
    };
    QCOMPARE(description(), QStringLiteral("Grafico|Nessun grafico."));

    inputs.set({ 200.0, 100.0, 50.5, 25.0, 7.2 }, 12);
    showAndWait(forms, form4);
    // Bringing another window forward first lets the next showing of form4 activate it again, and
    // that makes the second plot. The inputs must be set before it.
    showAndWait(forms, other);
    // A period of -1 is refused with a message, yet the plot still counts: it becomes Grafico 2,
    // with the reason at its end.
    inputs.set({ 200.0, 100.0, 50.5, 25.0, -1.0 }, 12);
    showAndWait(forms, form4);
    QCOMPARE(messages, QStringList { "Il Periodo di Rivoluzione deve essere maggiore di zero" });
    QCOMPARE(description(),
             QStringLiteral("Grafico|"
                            "Grafico 1: prima ellisse di assi 200 e 100, seconda ellisse di assi 50,5 e 25, "
                            "periodo PR 7,2; tracciato per intero.\n"
                            "Grafico 2: prima ellisse di assi 200 e 100, seconda ellisse di assi 50,5 e 25, "
                            "periodo PR -1; rifiutato: Il Periodo di Rivoluzione deve essere maggiore di zero."));

    form4.findChild<QPushButton *>(QStringLiteral("Command2"))->click(); // Cancella e riprendi
    QCOMPARE(description(), QStringLiteral("Grafico|Nessun grafico."));
}

void PlotDescriptionTest::tellsWhereAStoppedPlotStopped()
{
    // Sizes far apart check that numbers are written in full: 1.5e6 gives 1500000, with no
    // exponent or group separators, and 13.421911 keeps its eight digits.
    PlotRecord stopped { { 1.5e6, 1e6, 2.5e-3, 1e-3, 13.421911 }, 0.55, 12, QSize(800, 600), {} };
    stopped.report.outcome = PlotOutcome::CurveTooFarRight;
    stopped.report.curvePoints = 1234;
    // The locale passed in overrides the Italian default for the numbers only: 2.5e-3 gets a
    // decimal point while the words stay Italian.
    QCOMPARE(
        describePlots({ stopped }, QLocale(QLocale::English)),
        QStringLiteral("Grafico 1: prima ellisse di assi 1500000 e 1000000, seconda ellisse di assi 0.0025 e 0.001, "
                       "periodo PR 13.421911; fermato dopo 1234 punti della curva: "
                       "Valori fuori CAMPO2-Diminuire gli ASSI Maggiori."));
}

ORVANTA_TEST_MAIN(PlotDescriptionTest)
#include "tst_plotdescription.moc"
