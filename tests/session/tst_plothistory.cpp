// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/plothistory.h"

#include "tests/support/recordingsurface.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>

namespace {

const QSize area(400, 300);

ParameterValues valuesOf(const CurveParameters &p)
{
    return { ParameterValue(p.AsseMag1), ParameterValue(p.AsseMin1), ParameterValue(p.AsseMag2),
             ParameterValue(p.AsseMin2), ParameterValue(p.PR) };
}

ParameterTexts textsOf(const CurveParameters &p)
{
    const auto text = [](double value) { return QString::number(value); };
    return { text(p.AsseMag1), text(p.AsseMin1), text(p.AsseMag2), text(p.AsseMin2), text(p.PR) };
}

// The parameters of the n-th plot of a test, each different.
CurveParameters nth(int n)
{
    return { 200.0 + n, 100.0, 50.0, 25.0, 5.0 + n };
}

// A session with the user's actions on it, as the windows do them.
struct Session
{
    PlotSession session;
    PlotHistory history { session };
    RecordingSurface surface { area };

    // "CONTINUA" of `values`, and the plot window's activation.
    void plot(const CurveParameters &values)
    {
        QVERIFY(session.read(valuesOf(values), textsOf(values)));
        activate();
    }
    // The plot window's activation alone: switching back to it.
    void activate() { (void)session.plot(surface, area, 0.55); }

    [[nodiscard]] std::vector<CurveParameters> plotted() const
    {
        std::vector<CurveParameters> values;
        for (const PlotRecord &record : session.plots())
            values.push_back(record.parameters);
        return values;
    }
    [[nodiscard]] std::vector<int> colours() const
    {
        std::vector<int> colours;
        for (const PlotRecord &record : session.plots())
            colours.push_back(record.colourIndex);
        return colours;
    }
};

using Change = std::function<void(Session &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// Undo and redo over the session's plots: each change a step, the values left as they are.
class PlotHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingToUndoOrRedoAtFirst();
    void anUndoGivesBackThePlotsAndTheColourBeforeTheChange_data();
    void anUndoGivesBackThePlotsAndTheColourBeforeTheChange();
    void aRedoMakesTheChangeAgainAndANewChangeForgetsIt();
    void anOpenDrawnIsOneStep();
    void anOpeningCancelledLeavesNoStep();
    void theOldestStepsGoBeyondTheDepth();
};

void PlotHistoryTest::nothingToUndoOrRedoAtFirst()
{
    Session s;
    QVERIFY(!s.history.canUndo());
    QVERIFY(!s.history.canRedo());
    QSignalSpy changes(&s.session, &PlotSession::plotsChanged);
    s.history.undo();
    s.history.redo();
    QCOMPARE(changes.size(), 0);
    // A "CONTINUA" alone changes no plot: still nothing to undo.
    QVERIFY(s.session.read(valuesOf(nth(1)), textsOf(nth(1))));
    QVERIFY(!s.history.canUndo());
}

void PlotHistoryTest::anUndoGivesBackThePlotsAndTheColourBeforeTheChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("plotsAfter");

    QTest::newRow("a plot of CONTINUA") << Change([](Session &s) { s.plot(nth(3)); }) << 3;
    QTest::newRow("a plot of switching back") << Change([](Session &s) { s.activate(); }) << 3;
    QTest::newRow("Cancella e riprendi") << Change([](Session &s) { s.session.clear(); }) << 0;
    QTest::newRow("an open") << Change([](Session &s) {
        s.session.replaceAll({ { nth(7), 0.9, 15, area, {}, textsOf(nth(7)) } });
        s.activate();
    }) << 1;
    QTest::newRow("an example") << Change([](Session &s) {
        QVERIFY(s.session.enter(nth(8), textsOf(nth(8))));
        s.activate();
    }) << 3;
}

void PlotHistoryTest::anUndoGivesBackThePlotsAndTheColourBeforeTheChange()
{
    QFETCH(Change, change);
    QFETCH(int, plotsAfter);
    Session s;
    s.plot(nth(1));
    s.plot(nth(2));
    const std::vector<CurveParameters> before = s.plotted();
    const std::vector<int> coloursBefore = s.colours();
    QCOMPARE(s.session.entry().colour, qint16(13));

    change(s);
    QCOMPARE(int(s.session.plots().size()), plotsAfter);
    const ParameterEntry entryAfter = s.session.entry();
    QVERIFY(s.history.canUndo());

    QSignalSpy shown(&s.session, &PlotSession::textsEntered);
    QSignalSpy changes(&s.session, &PlotSession::plotsChanged);
    s.history.undo();
    QVERIFY(s.plotted() == before);
    QVERIFY(s.colours() == coloursBefore);
    // MioColor as the second plot left it, so that the next CONTINUA takes 14, as it would
    // have without the change; the values and texts stay what the last CONTINUA read.
    QCOMPARE(s.session.entry().colour, qint16(13));
    QVERIFY(s.session.entry().values == entryAfter.values);
    QVERIFY(s.session.entry().texts == entryAfter.texts);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::Replaced);
    QVERIFY(s.history.canRedo());

    // Switching back to the plot window plots the values in the colour given back.
    s.activate();
    QCOMPARE(s.session.plots().back().parameters, entryAfter.parameters());
    QCOMPARE(s.session.plots().back().colourIndex, 13);
}

void PlotHistoryTest::aRedoMakesTheChangeAgainAndANewChangeForgetsIt()
{
    Session s;
    for (int i = 1; i <= 3; ++i)
        s.plot(nth(i));
    s.session.clear();
    QSignalSpy availability(&s.history, &PlotHistory::availabilityChanged);
    s.history.undo();
    s.history.undo();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1), nth(2) }));
    QVERIFY(availability.size() >= 2);

    s.history.redo();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1), nth(2), nth(3) }));
    QCOMPARE(s.session.entry().colour, qint16(14));
    s.history.redo();
    QVERIFY(s.plotted().empty());
    QCOMPARE(s.session.entry().colour, qint16(11));
    QVERIFY(!s.history.canRedo());

    // Back to two plots, and a new one: the clear and the third plot can no longer be redone.
    s.history.undo();
    s.history.undo();
    s.plot(nth(4));
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1), nth(2), nth(4) }));
    QCOMPARE(s.colours(), std::vector<int>({ 12, 13, 14 }));
    QVERIFY(!s.history.canRedo());
    s.history.undo();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1), nth(2) }));
}

void PlotHistoryTest::anOpenDrawnIsOneStep()
{
    Session s;
    s.plot(nth(1));
    s.session.replaceAll({ { nth(5), 0.9, 14, area, {}, textsOf(nth(5)) },
                           { nth(6), 0.9, 15, area, {}, textsOf(nth(6)) } });
    s.activate();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(5), nth(6) }));
    s.history.undo();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1) }));
    QVERIFY(!s.session.awaitsDrawing());
    s.history.redo();
    // The set as it was drawn, at this area and factor: nothing left to draw at the next plot.
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(5), nth(6) }));
    QVERIFY(!s.session.awaitsDrawing());
    QCOMPARE(s.session.plots().front().incr, 0.55);
    QCOMPARE(s.session.entry().colour, qint16(15));
}

void PlotHistoryTest::anOpeningCancelledLeavesNoStep()
{
    Session s;
    s.plot(nth(1));
    s.plot(nth(2));
    // As the program cancels a long opening: the session before it put back.
    const PlotSnapshot before = s.session.snapshot();
    s.session.replaceAll({ { nth(5), 0.9, 14, area, {}, textsOf(nth(5)) } });
    s.session.restore(before);
    QVERIFY(!s.history.canRedo());
    s.history.undo();
    QCOMPARE(s.plotted(), std::vector<CurveParameters>({ nth(1) }));
    QVERIFY(!s.session.awaitsDrawing());
    s.history.undo();
    QVERIFY(!s.history.canUndo());
}

void PlotHistoryTest::theOldestStepsGoBeyondTheDepth()
{
    Session s;
    const int changes = PlotHistory::depth + 50;
    QVERIFY(PlotHistory::depth >= 100);
    QVERIFY(s.session.read(valuesOf(nth(0)), textsOf(nth(0))));
    for (int i = 0; i < changes; ++i)
        s.activate();
    // What the menu hears is what holds once the step is done.
    std::pair<bool, bool> heard;
    connect(&s.history, &PlotHistory::availabilityChanged, this, [&] {
        heard = { s.history.canUndo(), s.history.canRedo() };
    });
    int undone = 0;
    while (s.history.canUndo()) {
        s.history.undo();
        ++undone;
    }
    QCOMPARE(undone, PlotHistory::depth);
    QCOMPARE(heard, std::pair(false, true));
    QCOMPARE(int(s.session.plots().size()), changes - PlotHistory::depth);
    while (s.history.canRedo())
        s.history.redo();
    QCOMPARE(int(s.session.plots().size()), changes);
    QCOMPARE(heard, std::pair(true, false));
}

QTEST_GUILESS_MAIN(PlotHistoryTest)

#include "tst_plothistory.moc"
