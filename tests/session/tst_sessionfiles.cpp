// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/sessionrecorder.h"
#include "session/sessionstore.h"

#include "plotfiles/plotfile.h"
#include "tests/support/recordingsurface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Checks how plots survive from one run to the next, working on real files in temporary folders. A
// SessionStore, while it lives, holds a file name and a lock of its own in the folder, and offers
// the plots of the ended run written last; a SessionRecorder writes a session's plots to a given
// file as they change. The lock decides whether another run's file may be taken, so the tests play
// the end of a run by destroying the store, and a killed one by leaving a lock behind.
const QSize area(400, 300);

// The last parameter is the mark by which a test recognises a file after loading it; the rest is
// the same in every set.
PlotSet setOfOne(double PR)
{
    PlotSet set;
    set.plots.push_back({ { "200", "100", "50", "25", QString::number(PR) }, { 200, 100, 50, 25, PR }, 0.55, 12 });
    return set;
}

// A file of plots as a run left it, its last write at `written`.
void leave(const QString &fileName, const QByteArray &contents, const QDateTime &written)
{
    QFile file(fileName);
    // A failed check leaves only this helper: the test is marked as failed but goes on in its
    // caller.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    // Written out first, or the close would write it later and date it then.
    QVERIFY(file.flush());
    // QFile sets a time only on an open file, so this has to come before the destructor closes it.
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
}

// 0.0 means that nothing could be loaded; the tests mark their sets with other numbers, so it
// cannot be mistaken for one of them.
double previousPR(const SessionStore &store)
{
    const Result<PlotSet> set = PlotFile::load(store.previousSession().value_or(QString()));
    return set.ok() ? set->plots.front().values.PR : 0.0;
}

} // namespace

// The session's file: which run's plots the next start offers, and the file that follows the
// session's changes.
class SessionFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void theNextStartTakesTheRunThatEndedLast();
    void aRunningCopysFileIsLeftAlone();
    void aBrokenOrMissingFileGivesNoPreviousSession_data();
    void aBrokenOrMissingFileGivesNoPreviousSession();
    void aRunThatChangedNothingPassesThePreviousSessionOn();
    void aKilledRunsLockGoesWithItsFiles();
    void theFileFollowsEveryChangeOfThePlots();
    void noFolderKeepsNothing();
};

// Three files with different ages: 60, 10 and 3600 seconds. The one of 10 seconds, marked 5, has
// to win, whatever the order of the names.
void SessionFilesTest::theNextStartTakesTheRunThatEndedLast()
{
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    leave(folder.filePath("run-a.orvanta"), PlotFile::toJson(setOfOne(3)), now.addSecs(-60));
    leave(folder.filePath("run-b.orvanta"), PlotFile::toJson(setOfOne(5)), now.addSecs(-10));
    leave(folder.filePath("run-c.previous.orvanta"), PlotFile::toJson(setOfOne(7)), now.addSecs(-3600));
    {
        // The block is the run: leaving it destroys the store, which gives up its lock.
        SessionStore store(folder.path());
        QVERIFY(!store.fileName().isEmpty());
        QCOMPARE(previousPR(store), 5.0);
        // What was taken is this run's: the other ended runs' files are gone.
        const QStringList left = QDir(folder.path()).entryList({ "run-*.orvanta" }, QDir::Files);
        // The single file left is the one on offer. The store's own file is not among them, as
        // nothing has been saved under its name yet.
        QCOMPARE(left, QStringList { QFileInfo(*store.previousSession()).fileName() });
        QVERIFY(QFile::exists(folder.filePath(QFileInfo(store.fileName()).completeBaseName() + ".lock")));
        QVERIFY(PlotFile::save(store.fileName(), setOfOne(9)).ok());
    }
    // The run ended: its file, the newest, is the next one's, and no lock is left.
    SessionStore next(folder.path());
    QCOMPARE(previousPR(next), 9.0);
    // The one lock belongs to the store that is still alive.
    QCOMPARE(QDir(folder.path()).entryList({ "*.lock" }, QDir::Files).size(), 1);
}

// Two stores alive at once in one folder, as when the program is started twice.
void SessionFilesTest::aRunningCopysFileIsLeftAlone()
{
    QTemporaryDir folder;
    leave(folder.filePath("run-a.orvanta"), PlotFile::toJson(setOfOne(3)), QDateTime::currentDateTimeUtc());
    SessionStore first(folder.path());
    QVERIFY(PlotFile::save(first.fileName(), setOfOne(4)).ok());

    // A second copy, while the first runs: its own file, and not the first one's plots.
    SessionStore second(folder.path());
    QVERIFY(!second.fileName().isEmpty());
    QVERIFY(second.fileName() != first.fileName());
    // The first copy already took the only ended run, and its own file is locked, so nothing is
    // left to offer.
    QVERIFY(!second.previousSession());
    QVERIFY(QFile::exists(first.fileName()));
    // The second start must not remove what the first one took either: it can still load it.
    QCOMPARE(previousPR(first), 3.0);
}

void SessionFilesTest::aBrokenOrMissingFileGivesNoPreviousSession_data()
{
    QTest::addColumn<QByteArray>("contents");

    // Empty contents stand for no file at all: the test then writes nothing.
    QTest::newRow("none") << QByteArray();
    QTest::newRow("not a file of plots") << QByteArray("{\"format\": \"orvanta-plo");
    // A well-formed file, but there would be nothing to bring back.
    QTest::newRow("no plots") << PlotFile::toJson(PlotSet {});
}

// A bad file must not keep the store from working: it still gets a name for its own plots.
void SessionFilesTest::aBrokenOrMissingFileGivesNoPreviousSession()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    if (!contents.isEmpty())
        leave(folder.filePath("run-a.orvanta"), contents, QDateTime::currentDateTimeUtc());
    SessionStore store(folder.path());
    QVERIFY(!store.fileName().isEmpty());
    QVERIFY(!store.previousSession());
}

void SessionFilesTest::aRunThatChangedNothingPassesThePreviousSessionOn()
{
    QTemporaryDir folder;
    leave(folder.filePath("run-a.orvanta"), PlotFile::toJson(setOfOne(3)), QDateTime::currentDateTimeUtc());
    // Creates a store and destroys it at once: a run that started and ended without saving
    // anything.
    std::make_unique<SessionStore>(folder.path()).reset();
    SessionStore next(folder.path());
    // The plots marked 3 outlive the empty run between; otherwise opening and closing the program
    // would lose them.
    QCOMPARE(previousPR(next), 3.0);
}

void SessionFilesTest::aKilledRunsLockGoesWithItsFiles()
{
    QTemporaryDir folder;
    // As QLockFile writes it, of a process that no longer runs on this machine.
    const QByteArray dead = "999999999\norvanta\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    leave(folder.filePath("run-killed.lock"), dead, QDateTime::currentDateTimeUtc());
    leave(folder.filePath("run-killed.orvanta"), PlotFile::toJson(setOfOne(3)), QDateTime::currentDateTimeUtc());
    // A lock with no plots beside it, as of a run that died before its first save. It has no file
    // to be found by, so it must be cleared away by itself.
    leave(folder.filePath("run-early.lock"), dead, QDateTime::currentDateTimeUtc());
    SessionStore store(folder.path());
    QCOMPARE(previousPR(store), 3.0);
    const QString own = QFileInfo(store.fileName()).completeBaseName() + ".lock";
    // Both dead locks are gone and only the living store's remains, so they do not pile up.
    QCOMPARE(QDir(folder.path()).entryList({ "*.lock" }, QDir::Files), QStringList { own });
}

void SessionFilesTest::theFileFollowsEveryChangeOfThePlots()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("session.orvanta");
    PlotSession session;
    // Watches the session from here on, so it has to exist before the first change.
    SessionRecorder recorder(session, file);
    RecordingSurface surface(area);
    // Writes out what is still pending before loading, so the checks need not wait. A file that
    // fails to load gives a set that equals none of the expected ones.
    const auto kept = [&] {
        recorder.flush();
        const Result<PlotSet> set = PlotFile::load(file);
        return set.ok() ? *set : PlotSet { "?" };
    };

    QVERIFY(session.enter({ 200, 100, 50, 25, 5 }, { "200", "100", "50", "25", "5" }));
    (void)session.plot(surface, area, 0.55);
    (void)session.plot(surface, area, 0.55);
    QCOMPARE(kept(), PlotSets::setOf(session.plots()));
    QCOMPARE(kept().plots.size(), std::size_t(2));

    // An open is written once it is drawn, with how its plots ended.
    session.replaceAll(PlotSets::recordsOf(setOfOne(7), 0.55, area));
    (void)session.plot(surface, area, 0.55);
    QCOMPARE(kept(), PlotSets::setOf(session.plots()));
    // The opened set took the place of the two earlier plots in the file as well.
    QCOMPARE(kept().plots.front().values.PR, 7.0);

    session.clear();
    // Clearing is a change like any other: the file stays, holding no plots, and the old ones do
    // not come back at the next start.
    QVERIFY(kept().plots.empty());
    // Hidden files are listed too, so a temporary file left over from saving would show.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden) == QStringList { "session.orvanta" });
}

// A plain file blocks the path, so the folder cannot be created. The store then has an empty name
// and offers nothing, without failing.
void SessionFilesTest::noFolderKeepsNothing()
{
    QTemporaryDir folder;
    leave(folder.filePath("file"), "a file where the folder should be", QDateTime::currentDateTimeUtc());
    SessionStore store(folder.filePath("file/orvanta"));
    QVERIFY(store.fileName().isEmpty());
    QVERIFY(!store.previousSession());
}

QTEST_GUILESS_MAIN(SessionFilesTest)

#include "tst_sessionfiles.moc"
