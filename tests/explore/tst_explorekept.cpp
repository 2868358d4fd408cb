// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "plotfiles/examples.h"
#include "plotfiles/plotfile.h"
#include "tests/support/activation.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// The explore window beside the plots: kept in their file while it is open and opened again with
// it, and its own menu of examples.
class ExploreKeptTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and again before each row of a test with data,
    // so every one begins with a new Program standing at the parameters.
    void init();
    void cleanup();

    void aZoomedAndPannedExplorationComesBackFromTheFile();
    void atThePlotsOwnScaleTheViewFollowsTheValuesAgain();
    void withoutTheExploreWindowTheFileHoldsNoExploration_data();
    void withoutTheExploreWindowTheFileHoldsNoExploration();
    void aViewThatDoesNotFitGivesThePlotsOwnScale_data();
    void aViewThatDoesNotFitGivesThePlotsOwnScale();
    void anExampleIsExploredWithoutAPlot();

private:
    // Ends the running Program, if there is one, and starts another on the same settings file:
    // called in the middle of a test, it stands for a second run.
    void startProgram();
    // Needs the program at its parameters, where startProgram() leaves it.
    void plot(const QStringList &texts);
    // Needs plot() first, since the key that opens the window is sent to the plot window's focused
    // widget.
    void openExplore();
    /// Types `text` in the value field of `parameter`'s row and confirms it.
    void typeValue(Parameter parameter, const QString &text);
    // Asked of the current Program at each call, so after startProgram() this is the new run's
    // window; keep no reference across that call.
    [[nodiscard]] ExploreWindow &explore() { return m_program->exploreWindow(); }
    // Saves the plots as `name` in the folder and reads the file back. The file stays there for
    // openPlots() to load in the next run.
    [[nodiscard]] QJsonObject savedJson(const QString &name);

    // One folder serves all the tests of this object, so settings and plot files outlast a single
    // test; rows of the same test write over the same file.
    QTemporaryDir m_folder;
    std::unique_ptr<Program> m_program;
    // The texts of the message boxes caught during the test; cleanup() wants none.
    QStringList m_messages;
    std::unique_ptr<MessageBoxInterceptor> m_answer;
};

void ExploreKeptTest::init()
{
    // The values are typed and read back with a decimal point, "12.5", whatever the machine's own
    // locale.
    QLocale::setDefault(QLocale::c());
    // In place before the program starts, so that a message box shown while starting is caught
    // too.
    m_answer = std::make_unique<MessageBoxInterceptor>([this](const QString &text) { m_messages << text; });
    startProgram();
}

void ExploreKeptTest::cleanup()
{
    // The program goes before the interceptor, so that a message box shown while closing is still
    // caught.
    m_program.reset();
    m_answer.reset();
    QCOMPARE(m_messages, QStringList());
    m_messages.clear();
}

void ExploreKeptTest::startProgram()
{
    // Without this the assignment below would build the new Program while the old one still lived,
    // both on one settings file.
    m_program.reset();
    m_program = std::make_unique<Program>(m_folder.filePath(QStringLiteral("orvanta.conf")));
    m_program->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
}

void ExploreKeptTest::plot(const QStringList &texts)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
}

void ExploreKeptTest::openExplore()
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == &m_program->form4());
    QTest::keyClick(focus, Qt::Key_F6);
    // The window system may activate the window only after the key has been handled, hence a check
    // that waits.
    QTRY_COMPARE(QApplication::activeWindow(), &explore());
}

void ExploreKeptTest::typeValue(Parameter parameter, const QString &text)
{
    // The rows' fields are named by the parameter's number: the period PR, the fifth, has
    // "value4".
    auto *field = explore().findChild<QLineEdit *>(QStringLiteral("value%1").arg(int(parameter)));
    QVERIFY(field);
    field->setFocus();
    // Selects the old text, so that the keys replace it instead of adding to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QJsonObject ExploreKeptTest::savedJson(const QString &name)
{
    const QString file = m_folder.filePath(name);
    // A failed save or read gives an empty object, as does text that is not JSON. A caller
    // checking that a key is absent must therefore first check that something expected is present.
    if (!m_program->savePlots(file))
        return {};
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(saved.readAll()).object();
}

void ExploreKeptTest::aZoomedAndPannedExplorationComesBackFromTheFile()
{
    plot({ "200", "100", "50", "25", "5" });
    openExplore();
    typeValue(Parameter::AsseMin2, QStringLiteral("12.5"));
    typeValue(Parameter::PR, QStringLiteral("3.25"));
    // Zoomed around the centre, then panned, by the window's own keys.
    QTest::keyClick(&explore(), Qt::Key_Plus, Qt::ControlModifier);
    // Each press doubles the magnification: 1, 2, then the 4 checked below.
    QTest::keyClick(&explore(), Qt::Key_Plus, Qt::ControlModifier);
    // Each arrow pans by a tenth of the picture, one press sideways and one upwards, so that both
    // coordinates of the centre leave 0.
    QTest::keyClick(&explore(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&explore(), Qt::Key_Up, Qt::ShiftModifier);
    explore().updateNow();
    QVERIFY(!explore().exploration().atPlotScale());
    // The values, view and shot are copied here, because startProgram() below ends the run they
    // come from.
    const CurveParameters values = explore().exploration().values();
    QVERIFY(values == (CurveParameters { 200, 100, 50, 12.5, 3.25 }));
    const PlotView view = *explore().exploration().view();
    QVERIFY(std::abs(*explore().exploration().magnification() - 4.0) < 1e-9);
    QVERIFY(view.centreX != 0.0 && view.centreY != 0.0);
    const ExploreShot shown = explore().shown();

    const QJsonObject saved = savedJson(QStringLiteral("explored.orvanta"));
    const QJsonObject kept = saved[QStringLiteral("explore")].toObject();
    QCOMPARE(kept[QStringLiteral("values")].toObject()[QStringLiteral("PR")].toDouble(), 3.25);
    QCOMPARE(kept[QStringLiteral("view")].toObject()[QStringLiteral("width")].toDouble(), view.width);
    // The view's left-top corner: half its extents from its centre.
    QCOMPARE(kept[QStringLiteral("view")].toObject()[QStringLiteral("x")].toDouble(), view.centreX - view.width / 2);
    QCOMPARE(kept[QStringLiteral("view")].toObject()[QStringLiteral("y")].toDouble(), view.centreY - view.height / 2);

    // Another run: the file opens the plot window and, in front of it, the explore window as it was.
    startProgram();
    // Closed after the start alone, so that the window seen below can only come from the file.
    QVERIFY(!explore().isVisible());
    QVERIFY(m_program->openPlots(m_folder.filePath(QStringLiteral("explored.orvanta"))));
    waitForActivation(m_program->forms());
    QVERIFY(explore().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &explore());
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    QVERIFY(explore().exploration().values() == values);
    const PlotView again = *explore().exploration().view();
    // The file keeps the corner, so the centre is worked out again from it and may differ by
    // rounding. The tolerance goes with the width, not with the centre, which may lie near 0: a
    // width of 800 allows 8e-10.
    const double unit = std::abs(view.width) * 1e-12;
    QVERIFY(std::abs(again.centreX - view.centreX) < unit && std::abs(again.centreY - view.centreY) < unit);
    QCOMPARE(again.width, view.width);
    QCOMPARE(again.height, view.height);
    // The rows must show the loaded values as well, not only the exploration hold them.
    for (const Parameter parameter : { Parameter::AsseMin2, Parameter::PR })
        QCOMPARE(explore().findChild<QLineEdit *>(QStringLiteral("value%1").arg(int(parameter)))->text(),
                 parameter == Parameter::PR ? QStringLiteral("3.25") : QStringLiteral("12.5"));
    // The same curve in the same part of the plane: drawn on an area of the first run's size (the
    // window's layout may give the picture a pixel more or less), the same pixels.
    explore().updateNow();
    ExploreShot restored = explore().shown();
    QVERIFY(restored.parameters == values);
    restored.area = shown.area;
    QCOMPARE(restored.picture().image(), shown.picture().image());
}

void ExploreKeptTest::atThePlotsOwnScaleTheViewFollowsTheValuesAgain()
{
    plot({ "200", "100", "50", "25", "5" });
    openExplore();
    const QJsonObject kept = savedJson(QStringLiteral("own.orvanta"))[QStringLiteral("explore")].toObject();
    // Shows that the exploration was saved at all; on an empty object the check for a missing view
    // would pass by itself.
    QVERIFY(kept.contains(QStringLiteral("values")));
    // At the plot's own scale only the values are written. The missing view is what lets the next
    // run work out the scale from them.
    QVERIFY(!kept.contains(QStringLiteral("view")));

    startProgram();
    QVERIFY(m_program->openPlots(m_folder.filePath(QStringLiteral("own.orvanta"))));
    waitForActivation(m_program->forms());
    QVERIFY(explore().isVisible());
    QVERIFY(explore().exploration().atPlotScale());
    QVERIFY(explore().exploration().values() == (CurveParameters { 200, 100, 50, 25, 5 }));
}

void ExploreKeptTest::withoutTheExploreWindowTheFileHoldsNoExploration_data()
{
    QTest::addColumn<bool>("openedAndClosed");
    QTest::newRow("never opened") << false;
    QTest::newRow("opened and closed") << true;
}

void ExploreKeptTest::withoutTheExploreWindowTheFileHoldsNoExploration()
{
    QFETCH(bool, openedAndClosed);
    plot({ "200", "100", "50", "25", "5" });
    if (openedAndClosed) {
        openExplore();
        QTest::keyClick(&explore(), Qt::Key_Escape);
        QTRY_VERIFY(!explore().isVisible());
    }
    const QJsonObject saved = savedJson(QStringLiteral("plain.orvanta"));
    // An empty object from a failed save would also lack "explore"; the one plot shows that the
    // file was really written.
    QCOMPARE(saved[QStringLiteral("plots")].toArray().size(), 1);
    QVERIFY(!saved.contains(QStringLiteral("explore")));

    // Opening it leaves the explore window closed.
    startProgram();
    QVERIFY(m_program->openPlots(m_folder.filePath(QStringLiteral("plain.orvanta"))));
    waitForActivation(m_program->forms());
    QVERIFY(!explore().isVisible());
}

void ExploreKeptTest::aViewThatDoesNotFitGivesThePlotsOwnScale_data()
{
    // `magnification` divides the extents of the plot's own view, and `reversed`, 1 or -1,
    // multiplies the height to set its sign.
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("reversed");
    QTest::newRow("beyond the most") << Exploration::mostMagnification * 10.0 << 1.0;
    QTest::newRow("below the least") << Exploration::leastMagnification / 10.0 << 1.0;
    // The magnification is one that fits, so that only the height's sign can be the reason for
    // turning the view down.
    QTest::newRow("upside down") << 2.0 << -1.0;
    QTest::newRow("within") << 2.0 << 1.0;
}

void ExploreKeptTest::aViewThatDoesNotFitGivesThePlotsOwnScale()
{
    QFETCH(double, magnification);
    QFETCH(double, reversed);
    plot({ "200", "100", "50", "25", "5" });
    openExplore();
    // Nothing has been zoomed yet, so this is the view at magnification 1 that the made one is
    // measured against.
    const PlotView own = *explore().exploration().view();
    PlotSet set = PlotSets::setOf(m_program->form4().records());
    const double width = own.width / magnification;
    const double height = reversed * own.height / magnification;
    // Written straight into the set, because the window's own keys stop at the greatest
    // magnification. The corner lies half the extents from 0, which centres the view there: a
    // width of 400 starts at -200.
    set.explore = ExploreState { { 200, 100, 50, 25, 5 }, QRectF(-width / 2, -height / 2, width, height) };
    const QString file = m_folder.filePath(QStringLiteral("made.orvanta"));
    // Saving must succeed for the views that do not fit too: they are turned down on opening, not
    // on writing.
    QCOMPARE(PlotFile::save(file, set).failure(), QString());

    startProgram();
    QVERIFY(m_program->openPlots(file));
    waitForActivation(m_program->forms());
    // A view that does not fit costs only the view: the window still opens.
    QVERIFY(explore().isVisible());
    // True for the row "within" alone; a new row that fits with other numbers needs this condition
    // changed.
    const bool fits = magnification == 2.0 && reversed == 1.0;
    QCOMPARE(explore().exploration().atPlotScale(), !fits);
    if (fits)
        QVERIFY(std::abs(*explore().exploration().magnification() - 2.0) < 1e-9);
}

void ExploreKeptTest::anExampleIsExploredWithoutAPlot()
{
    plot({ "200", "100", "50", "25", "5" });
    openExplore();
    auto *menu = explore().findChild<QMenu *>(QStringLiteral("examples"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Esempi"));
    QVERIFY(explore().pictureMenu().menu()->actions().contains(menu->menuAction()));
    const QList<QAction *> actions = menu->actions();
    // The loop below pairs action and example by index, so the menu must hold one action for each
    // example, in the same order.
    QCOMPARE(actions.size(), qsizetype(Examples::all().size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Examples::Example &example = Examples::all()[std::size_t(i)];
        QCOMPARE(actions[i]->text(), Examples::title(example));
        // Zoomed first: the example comes at the plot's own scale all the same.
        QTest::keyClick(&explore(), Qt::Key_Plus, Qt::ControlModifier);
        // Chooses the example without opening the menu on the screen.
        actions[i]->trigger();
        const CurveParameters values = explore().exploration().values();
        const CurveParameters expected = Examples::values(example);
        QVERIFY(values == expected);
        QVERIFY(explore().exploration().atPlotScale());
        // The sliders' ranges must have followed the example, or its values could lie beyond the
        // ends of those left from the plot; the first semi-axis and the period are the two
        // checked.
        for (const Parameter parameter : { Parameter::AsseMag1, Parameter::PR })
            QVERIFY(explore().exploration().range(parameter).contains(valueOf(expected, parameter)));
        // Nothing was plotted: the plot window holds its one plot.
        QCOMPARE(m_program->form4().records().size(), std::size_t(1));
        QVERIFY(explore().isVisible());
    }
}

ORVANTA_TEST_MAIN(ExploreKeptTest)
#include "tst_explorekept.moc"
