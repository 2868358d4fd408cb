// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/plotsession.h"

#include "plot/curve.h"
#include "runtime/colors.h"
#include "tests/support/recordingsurface.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Drives a PlotSession without any window, a recording surface standing in for the picture, and
// checks its entry, its list of plots and its signals after each call. Values come in through
// read(), which leaves the input fields alone, or through enter(), which announces the texts
// first. plot() then either adds a record of the current entry or draws a set that replaceAll()
// left waiting. The colour ties the steps together: an accepted read moves it on through 12 to 15,
// while clear() and an empty replaceAll() put it at 11, so that the next read gives 12 again.
const ParameterTexts sampleTexts { QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"),
                                   QStringLiteral("25"), QStringLiteral("5") };
// The five numbers that sampleTexts spells, in the same order. The turns are not given and so keep
// their default of 1, which is why a record made after a read() compares equal to this.
const CurveParameters sample { 200.0, 100.0, 50.0, 25.0, 5.0 };
const QSize area(400, 300);

// Builds what a window hands to read(). The turns are dropped on the way, since ParameterValues
// has no place for them; a test that needs more than one turn goes through enter() instead.
ParameterValues valuesOf(const CurveParameters &p)
{
    // The order is positional and all five have the same type, so two swapped entries would still
    // compile and only show up as a wrong curve.
    return { ParameterValue(p.AsseMag1), ParameterValue(p.AsseMin1), ParameterValue(p.AsseMag2),
             ParameterValue(p.AsseMin2), ParameterValue(p.PR) };
}

} // namespace

// Qt Test calls the private slots one after another; a slot ending in _data only fills the rows
// for the slot of the same name. Every test builds its own PlotSession, so no colour or plot
// carries over from one to the next.
class PlotSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void readKeepsAllFiveAndMovesTheColourWhenTheyPass_data();
    void readKeepsAllFiveAndMovesTheColourWhenTheyPass();
    void readNeverWritesTheFields();
    void enteredValuesAreShownThenRead();
    void eachPlotAddsTheCurrentValuesOverThePicture();
    void anOpenedSetIsDrawnAtTheNextPlotOnACleanSurface();
    void openingNoPlotsRestartsTheColourAndKeepsTheValues();
    void clearingLeavesNoPlotsAndRestartsTheColour();
    void theTurnsAreTheLastEntrysAndContinuaMakesThemOne();
    void aSnapshotIsPutBackExactly();
    void snapshotsShareThePlotsUntilOneChanges();
};

// The colour column is what the entry holds after one read on a new session: 12 once the values
// pass, or still 0 when they are refused, because a refusal does not move the cycle.
void PlotSessionTest::readKeepsAllFiveAndMovesTheColourWhenTheyPass_data()
{
    QTest::addColumn<ParameterValues>("values");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("colour");

    QTest::newRow("five numbers") << valuesOf(sample) << true << 12;
    // An integer zero is a kind of value of its own, apart from the 0.0 of the next row; both must
    // be refused, so both have a row.
    QTest::newRow("an integer zero") << ParameterValues { ParameterValue(1.0), ParameterValue::integerZero(),
                                                          ParameterValue(1.0), ParameterValue(1.0),
                                                          ParameterValue(1.0) }
                                     << false << 0;
    QTest::newRow("a typed zero") << valuesOf({ 1.0, 1.0, 1.0, 1.0, 0.0 }) << false << 0;
    // Only zero is refused here: negative axes and a negative period pass and take a colour like
    // any others.
    QTest::newRow("negative numbers") << valuesOf({ -1.0, 1.0, 1.0, 1.0, -5.0 }) << true << 12;
}

// Values and texts are stored whether or not they pass; only the result and the colour depend on
// the check.
void PlotSessionTest::readKeepsAllFiveAndMovesTheColourWhenTheyPass()
{
    QFETCH(ParameterValues, values);
    QFETCH(bool, passes);
    QFETCH(int, colour);
    PlotSession session;
    QSignalSpy changed(&session, &PlotSession::entryChanged);
    QCOMPARE(session.read(values, sampleTexts), passes);
    QVERIFY(session.entry().values == values);
    QVERIFY(session.entry().texts == sampleTexts);
    QCOMPARE(session.entry().colour, qint16(colour));
    // One signal for a refused read too, since the stored values changed all the same.
    QCOMPARE(changed.size(), 1);
    // Reading alone draws nothing; a record appears only with plot().
    QVERIFY(session.plots().empty());

    // The cycle goes on from where it stands: 12, 13, 14, 15, 12.
    if (passes) {
        // The first read took 12, so four more cover the rest of the cycle and its wrap from 15
        // back to 12.
        for (const int next : { 13, 14, 15, 12 }) {
            QVERIFY(session.read(values, sampleTexts));
            QCOMPARE(session.entry().colour, qint16(next));
        }
    }
}

// The texts given to read() come from the fields already, so textsEntered must stay silent; it is
// the signal for texts that the fields do not show yet.
void PlotSessionTest::readNeverWritesTheFields()
{
    PlotSession session;
    QSignalSpy shown(&session, &PlotSession::textsEntered);
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    // Empties values and texts but not the colour: the 12 taken by the read stays, so the next
    // accepted read would go on with 13.
    session.clearValues();
    QCOMPARE(shown.size(), 0);
    QVERIFY(session.entry().values == ParameterValues {});
    QVERIFY(session.entry().texts == ParameterTexts {});
    QCOMPARE(session.entry().colour, qint16(12));
}

// enter() is the way in for values nobody typed: it tells the fields, then does what a read does,
// with the same check and the same step of the colour.
void PlotSessionTest::enteredValuesAreShownThenRead()
{
    PlotSession session;
    QStringList order;
    ParameterTexts textsWhenShown;
    // Both connections are direct, as everything lives in one thread, so the slots run inside
    // enter() and can look at the entry halfway through the call.
    connect(&session, &PlotSession::textsEntered, this, [&](const ParameterTexts &texts) {
        QVERIFY(texts == sampleTexts);
        // The fields show the texts before the values are taken, as typing precedes "CONTINUA".
        textsWhenShown = session.entry().texts;
        order << QStringLiteral("shown");
    });
    connect(&session, &PlotSession::entryChanged, this, [&] { order << QStringLiteral("read"); });
    QVERIFY(session.enter(sample, sampleTexts));
    QCOMPARE(order, QStringList({ "shown", "read" }));
    QVERIFY(textsWhenShown == ParameterTexts {});
    QCOMPARE(session.entry().parameters(), sample);
    QCOMPARE(session.entry().colour, qint16(12));

    // A zero axis is refused, yet it replaces the values; the colour stays at 12 instead of moving
    // to 13.
    QVERIFY(!session.enter({ 0.0, 1.0, 1.0, 1.0, 1.0 }, sampleTexts));
    QCOMPARE(session.entry().colour, qint16(12));
    QCOMPARE(session.entry().parameters().AsseMag1, 0.0);
}

// Each record must keep the circumstances of its own drawing, so the second plot uses another area
// and factor than the first.
void PlotSessionTest::eachPlotAddsTheCurrentValuesOverThePicture()
{
    PlotSession session;
    QSignalSpy changes(&session, &PlotSession::plotsChanged);
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    RecordingSurface surface(area);
    const std::optional<PlotReport> first = session.plot(surface, area, 0.55);
    QVERIFY(first);
    QCOMPARE(first->outcome, PlotOutcome::Completed);
    QVERIFY(first->curvePoints > 0);
    // Over what the surface holds: no clearing.
    QVERIFY(surface.callsOf(RecordingSurface::Call::Clear).isEmpty());
    // At least one dot in the entry's colour proves that the curve was really drawn and not just
    // recorded.
    QVERIFY(surface.dotsIn(QBColor(12)) > 0);

    // The same values again, with no "CONTINUA" between: the same colour.
    const std::optional<PlotReport> again = session.plot(surface, QSize(200, 100), 0.6);
    QVERIFY(again);
    QCOMPARE(session.plots().size(), std::size_t(2));
    const PlotRecord &record = session.plots().back();
    QCOMPARE(record.parameters, sample);
    QCOMPARE(record.incr, 0.6);
    QCOMPARE(record.colourIndex, 12);
    QCOMPARE(record.area, QSize(200, 100));
    QVERIFY(record.texts == sampleTexts);
    QVERIFY(record.report == *again);
    // One signal for each of the two plots; the read before them emitted none.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[1][0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::Added);

    // A refused plot is kept too, with its outcome.
    QVERIFY(session.read(valuesOf({ 3e9, 1.0, 1.0, 1.0, 5.0 }), sampleTexts));
    // An axis of 3e9 is not zero, so read() accepts it and moves the colour from 12 to 13; only
    // the drawing finds it too large.
    QCOMPARE(session.plot(surface, area, 0.55)->outcome, PlotOutcome::AxesTooLarge);
    QCOMPARE(session.plots().back().report.outcome, PlotOutcome::AxesTooLarge);
    QCOMPARE(session.plots().back().colourIndex, 13);
}

// Opening takes two steps: replaceAll() installs the records and the entry at once, and the
// following plot() draws them all in place of adding one.
void PlotSessionTest::anOpenedSetIsDrawnAtTheNextPlotOnACleanSurface()
{
    PlotSession session;
    QSignalSpy shown(&session, &PlotSession::textsEntered);
    QSignalSpy changes(&session, &PlotSession::plotsChanged);
    const ParameterTexts lastTexts { QStringLiteral("3e9"), QStringLiteral("1"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("5") };
    // The records come with a factor of 0.9 and an empty area, both different from what the
    // drawing below uses, so that the later checks can tell whether drawing replaced them. The
    // last one cannot be drawn, which shows that one refusal does not stop the set.
    session.replaceAll({ { { 300, 300, 20, 20, 8 }, 0.9, 14, {}, {}, sampleTexts },
                         { { 3e9, 1, 1, 1, 5 }, 0.9, 15, {}, {}, lastTexts } });
    QVERIFY(session.awaitsDrawing());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::Opened);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0][0].value<ParameterTexts>() == lastTexts);
    // As the last plot's "CONTINUA" left them: its values and texts, and its colour.
    QVERIFY(session.entry().values == valuesOf({ 3e9, 1, 1, 1, 5 }));
    QVERIFY(session.entry().texts == lastTexts);
    QCOMPARE(session.entry().colour, qint16(15));

    RecordingSurface surface(area);
    // No report comes back, because this call drew the waiting set and made no plot of the entry.
    // A caller must not take the empty result for a failure.
    QVERIFY(!session.plot(surface, area, 0.6));
    QVERIFY(!session.awaitsDrawing());
    // Unlike an added plot, an opened set must not lie over the old picture, so the clearing has
    // to come before any dot.
    QCOMPARE(surface.calls.first().kind, RecordingSurface::Call::Clear);
    QVERIFY(surface.dotsIn(QBColor(14)) > 0);
    // The second record is refused for its axes, so its colour never reaches the surface.
    QCOMPARE(surface.dotsIn(QBColor(15)), 0);
    QCOMPARE(session.plots().size(), std::size_t(2));
    // Drawing rewrites every record, the refused one included, with the factor and area in use
    // now.
    for (const PlotRecord &record : session.plots()) {
        QCOMPARE(record.incr, 0.6);
        QCOMPARE(record.area, area);
    }
    QCOMPARE(session.plots()[0].report.outcome, PlotOutcome::Completed);
    QCOMPARE(session.plots()[1].report.outcome, PlotOutcome::AxesTooLarge);
    QCOMPARE(changes.last()[0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::OpenedDrawn);

    // The next plot is of the current values again.
    QVERIFY(session.plot(surface, area, 0.6));
    // The set is no longer waiting, so this call adds to it: two opened plots and one new one.
    QCOMPARE(session.plots().size(), std::size_t(3));
}

// Without a last plot there is nothing to take values, texts or turns from, so the entry keeps its
// own and the fields hear nothing.
void PlotSessionTest::openingNoPlotsRestartsTheColourAndKeepsTheValues()
{
    PlotSession session;
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    // The second read brings the colour to 13, so the 11 below can only come from the restart.
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    QSignalSpy shown(&session, &PlotSession::textsEntered);
    session.replaceAll({});
    QCOMPARE(shown.size(), 0);
    QCOMPARE(session.entry().colour, qint16(11));
    QCOMPARE(session.entry().parameters(), sample);
}

// The values survive a clear, so they can be plotted again without being typed anew.
void PlotSessionTest::clearingLeavesNoPlotsAndRestartsTheColour()
{
    PlotSession session;
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    RecordingSurface surface(area);
    (void)session.plot(surface, area, 0.55);
    QSignalSpy changes(&session, &PlotSession::plotsChanged);
    session.clear();
    QVERIFY(session.plots().empty());
    QCOMPARE(session.entry().colour, qint16(11));
    QCOMPARE(session.entry().parameters(), sample);
    QCOMPARE(changes.size(), 1);
    // Replaced, the same kind of change that restore() reports when it puts other plots back.
    QCOMPARE(changes[0][0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::Replaced);
}

// "Traccia nel grafico" and an example plot with their turns, every activation after them
// too, until a "CONTINUA", whose window has no field for them, makes them one again; a file
// opened goes on with its last plot's.
void PlotSessionTest::theTurnsAreTheLastEntrysAndContinuaMakesThemOne()
{
    PlotSession session;
    // A copy of the sample that differs in its turns alone, so the comparison with the record
    // below fails if they get lost.
    CurveParameters threeTurns = sample;
    threeTurns.turns = 3;
    QVERIFY(session.enter(threeTurns, sampleTexts));
    QCOMPARE(session.entry().turns, 3);
    RecordingSurface surface(area);
    const std::optional<PlotReport> entered = session.plot(surface, area, 0.55);
    QVERIFY(entered);
    // Chunks of a period 5 reach three turns, 1080, in 216.
    QCOMPARE(entered->chunks, 216);
    QCOMPARE(session.plots().back().parameters, threeTurns);
    QVERIFY(session.plot(surface, area, 0.55));
    QCOMPARE(session.plots().back().parameters.turns, 3);

    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    QCOMPARE(session.entry().turns, 1);
    // One turn of 360 in chunks of a period 5 gives 360 / 5 = 72, a third of the 216 above.
    QCOMPARE(session.plot(surface, area, 0.55)->chunks, 72);
    QCOMPARE(session.plots().back().parameters, sample);

    // A copy, so changing its last record does not touch the session until replaceAll() hands it
    // over.
    std::vector<PlotRecord> opened = session.plots();
    opened.back().parameters.turns = 7;
    session.replaceAll(opened);
    QCOMPARE(session.entry().turns, 7);
    QCOMPARE(session.entry().parameters().turns, 7);
}

// A snapshot covers the entry as well as the plots, so one restore has to undo everything done to
// either since it was taken.
void PlotSessionTest::aSnapshotIsPutBackExactly()
{
    PlotSession session;
    RecordingSurface surface(area);
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    (void)session.plot(surface, area, 0.55);
    const PlotSnapshot before = session.snapshot();

    // A refused "CONTINUA", a plot and a clear: all of it undone by one restore.
    QVERIFY(!session.read({}, {}));
    QVERIFY(session.read(valuesOf({ 100.0, 100.0, 10.0, 10.0, 36.0 }), sampleTexts));
    (void)session.plot(surface, area, 0.55);
    session.clear();
    // Makes sure there is something to undo; without it, a restore that did nothing could pass.
    QVERIFY(!(session.snapshot() == before));

    QSignalSpy shown(&session, &PlotSession::textsEntered);
    QSignalSpy changes(&session, &PlotSession::plotsChanged);
    session.restore(before);
    QVERIFY(session.snapshot() == before);
    QCOMPARE(session.plots().size(), std::size_t(1));
    QCOMPARE(session.entry().colour, qint16(12));
    QVERIFY(session.entry().texts == sampleTexts);
    // The fields are told once, although the last accepted read left these very texts in the
    // entry.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<PlotSession::PlotChange>(), PlotSession::PlotChange::Replaced);

    // Only the entry differs: the plots are not told to change.
    session.restore(session.snapshot().withEntry({ {}, {}, 14 }));
    // Still the one signal from the first restore: the entry changed from 12 to 14, but the plots
    // are the same.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(session.entry().colour, qint16(14));
}

// Compares addresses, not contents: taking a snapshot must not copy the records, however many
// there are. It matters to an undo history, which keeps a snapshot for many steps.
void PlotSessionTest::snapshotsShareThePlotsUntilOneChanges()
{
    PlotSession session;
    RecordingSurface surface(area);
    QVERIFY(session.read(valuesOf(sample), sampleTexts));
    for (int i = 0; i < 3; ++i)
        (void)session.plot(surface, area, 0.55);
    const PlotSnapshot first = session.snapshot();
    const PlotSnapshot second = session.snapshot();
    QCOMPARE(&first.plots(), &session.plots());
    QCOMPARE(&second.plots(), &first.plots());

    // A change leaves the snapshots' plots as they were.
    (void)session.plot(surface, area, 0.55);
    // The session moved to a new list before adding, so the snapshots still hold three plots while
    // it has four. Adding in place would change every snapshot that shares the list.
    QVERIFY(&first.plots() != &session.plots());
    QCOMPARE(first.plots().size(), std::size_t(3));
    QCOMPARE(session.plots().size(), std::size_t(4));
    QCOMPARE(&second.plots(), &first.plots());
    session.restore(first);
    // Restoring takes over the snapshot's list itself, again without copying.
    QCOMPARE(&session.plots(), &first.plots());
}

// Starts a QCoreApplication, with no GUI, so no display is needed; nothing in these tests may
// create a widget.
QTEST_GUILESS_MAIN(PlotSessionTest)

#include "tst_plotsession.moc"
