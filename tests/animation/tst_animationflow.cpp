// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "tests/support/activation.h"
#include "tests/support/programsteps.h"
#include "tests/support/startedprogram.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The animation window in the program: opened from the plot window for its last plot, and
// never taken for one of the program's forms.
class AnimationFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f5OpensTheMotionOfTheLastPlotWithoutReplotting();
    void animatingAgainAfterAnotherPlotShowsTheNewValues_data();
    void animatingAgainAfterAnotherPlotShowsTheNewValues();
    void aPlotStoppedByTheSecondRangeCheckMovesUpToWhereItStopped();
    void endingTheProgramStopsTheAnimation();

private:
    void plot(const QStringList &texts);
    void pressF5();
    /// Waits until `window` is the active window, and any activation that starts has run.
    [[nodiscard]] bool becomesActive(QWidget &window);
    [[nodiscard]] AnimationWindow &animation() { return m_program->animationWindow(); }
    [[nodiscard]] qsizetype plots() const { return qsizetype(m_program->form4().records().size()); }

    std::unique_ptr<StartedProgram> m_started;
    Program *m_program = nullptr;
    QStringList m_messages;
};

void AnimationFlowTest::init()
{
    m_messages.clear();
    m_started = std::make_unique<StartedProgram>(m_messages);
    m_program = &m_started->program();
    goToParameters(*m_program);
}

void AnimationFlowTest::cleanup()
{
    m_started.reset();
}

// The five fields of the parameter window, then "CONTINUA".
void AnimationFlowTest::plot(const QStringList &texts)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
}

void AnimationFlowTest::pressF5()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == &m_program->form4());
    QTest::keyClick(focus, Qt::Key_F5);
    QVERIFY(becomesActive(animation()));
}

bool AnimationFlowTest::becomesActive(QWidget &window)
{
    if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
        return false;
    // Whatever the focus moving started has run.
    QTest::qWait(2 * Forms::activationDeadline);
    return !m_program->forms().activationPending();
}

void AnimationFlowTest::f5OpensTheMotionOfTheLastPlotWithoutReplotting()
{
    plot({ "200", "100", "50", "25", "5" });
    QCOMPARE(plots(), 1);
    pressF5();
    QVERIFY(animation().isVisible());
    QVERIFY(animation().motion().playing());
    QCOMPARE(animation().motion().record().parameters.AsseMag1, 200.0);
    QCOMPARE(animation().motion().record().colourIndex, 12);

    // Going back and forth between the plot and the animation is no activation of the plot:
    // the animation window is not one of the forms, so the plot window stays the active form.
    for (int i = 0; i < 2; ++i) {
        m_program->form4().activateWindow();
        QVERIFY(becomesActive(m_program->form4()));
        animation().activateWindow();
        QVERIFY(becomesActive(animation()));
    }
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());

    // Closed at its end, it leaves the plot window in front, which the window manager makes active: the
    // plot window does not plot again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QVERIFY(animation().motion().complete());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!animation().isVisible());
    m_program->form4().activateWindow();
    QVERIFY(becomesActive(m_program->form4()));
    QCOMPARE(plots(), 1);
    QVERIFY(m_messages.isEmpty());

    // F5 again: the same window, from the start.
    pressF5();
    QVERIFY(animation().motion().playing());
    QVERIFY(!animation().motion().complete());
    const auto topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(topLevels.cbegin(), topLevels.cend(),
                           [](QWidget *w) { return w->windowTitle() == u"Orvanta - moto composto"; }),
             1);
    QCOMPARE(plots(), 1);
}

void AnimationFlowTest::animatingAgainAfterAnotherPlotShowsTheNewValues_data()
{
    QTest::addColumn<bool>("closedBetween");
    QTest::newRow("closed in between") << true;
    QTest::newRow("left open in between") << false;
}

void AnimationFlowTest::animatingAgainAfterAnotherPlotShowsTheNewValues()
{
    QFETCH(bool, closedBetween);
    plot({ "200", "100", "50", "25", "5" });
    pressF5();
    if (closedBetween)
        animation().close();
    m_program->form4().activateWindow();
    QVERIFY(becomesActive(m_program->form4()));
    pressButton(*m_program, m_program->form4(), "Command1"); // "RIPRENDI"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form3());

    plot({ "300", "150", "40", "20", "8" });
    QCOMPARE(plots(), 2);
    pressF5();
    const PlotRecord &shown = animation().motion().record();
    QCOMPARE(shown.parameters.AsseMag1, 300.0);
    QCOMPARE(shown.parameters.AsseMin2, 20.0);
    QCOMPARE(shown.parameters.PR, 8.0);
    QCOMPARE(shown.colourIndex, 13);
    QVERIFY(animation().motion().playing());
}

void AnimationFlowTest::aPlotStoppedByTheSecondRangeCheckMovesUpToWhereItStopped()
{
    // The major semi-axes nearly cancel: the scale is small, and from about 22 degrees on the
    // point lies more than 5e10 to the right of the centre.
    plot({ "1E11", "1", "-99999999999", "1", "3" });
    QCOMPARE(m_messages, QStringList({ QStringLiteral("Valori fuori CAMPO2-Diminuire gli ASSI Maggiori") }));
    const PlotReport report = m_program->form4().records().back().report;
    QCOMPARE(report.outcome, PlotOutcome::CurveTooFarRight);
    QVERIFY(report.curvePoints > 0);

    pressF5();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    const Motion &motion = animation().motion();
    QVERIFY(motion.complete());
    QCOMPARE(qint64(motion.revealed()), report.curvePoints);
    QVERIFY(motion.current()->A1 < 30.0);
}

void AnimationFlowTest::endingTheProgramStopsTheAnimation()
{
    plot({ "200", "100", "50", "25", "5" });
    pressF5();
    QVERIFY(animation().motion().playing());
    m_program->forms().End();
    QVERIFY(!animation().isVisible());
    QVERIFY(!animation().motion().playing());
}

ORVANTA_TEST_MAIN(AnimationFlowTest)
#include "tst_animationflow.moc"
