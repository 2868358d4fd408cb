// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "app/settings.h"
#include "plotfiles/plotfile.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What is kept between runs: kept when it changes, given back to the next run, and nonsense in
// the file passed over.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once for
    // each row that one adds.
    void nonsenseIsPassedOver_data();
    void nonsenseIsPassedOver();
    void whatIsNoFileIsNeitherReadNorWritten();
    void theRecentFilesAreTheLastFive();
    void theNextRunStartsWhereThisOneLeft();
    void theViewChosenInAWindowIsTheNextRuns();

private:
    [[nodiscard]] QString settingsFile() const { return m_folder.filePath(QStringLiteral("orvanta.conf")); }

    // One folder for the whole test object: what one test leaves in it the next one finds, so each
    // test on the shared settings file first truncates or removes it.
    QTemporaryDir m_folder;
};

void SettingsTest::nonsenseIsPassedOver_data()
{
    QTest::addColumn<QByteArray>("contents");

    // The length is given because the contents begin with a zero byte, where a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x89PNG", 12);
    // A word where a number belongs, a relative path, a folder that does not exist and an empty
    // one: each has to read as not set.
    QTest::newRow("values of the wrong kind") << QByteArray("[animation]\nspeed=fast\n[pictures]\nkind=@Variant(\\0)\n"
                                                            "[plots]\nrecent=relative/file.orvanta\n"
                                                            "[folders]\nplots=/no/such/folder\npictures=\n");
    // The values do parse as numbers here; only the range checks can refuse them, as 100000
    // against the 1 to 180 asked for below.
    QTest::newRow("values out of range") << QByteArray("[animation]\nspeed=100000\n[pictures]\nkind=-1\n"
                                                       "[view]\nprojector=2\nlineWidth=4\nticks=-1\n");
    QTest::newRow("a half line") << QByteArray("[animation");
}

void SettingsTest::nonsenseIsPassedOver()
{
    QFETCH(QByteArray, contents);

    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    // Closed before anything reads it, so that the buffered bytes are on disk.
    file.close();

    const Settings settings(settingsFile());
    // An empty optional, not a default: the caller can tell "nothing usable kept" from a real
    // value.
    QCOMPARE(settings.folder(QStringLiteral("plots")), std::nullopt);
    QCOMPARE(settings.folder(QStringLiteral("pictures")), std::nullopt);
    QCOMPARE(settings.animationSpeed(1, 180), std::nullopt);
    QCOMPARE(settings.pictureKind(5), std::nullopt);
    QCOMPARE(settings.recentPlotFiles(), QStringList());
    QCOMPARE(settings.viewOptions(), ViewOptions {});

    // A program started on it starts as if there were none.
    Program program(settingsFile());
    QCOMPARE(program.animationWindow().findChild<QSpinBox *>(QStringLiteral("speed"))->value(), Motion::defaultSpeed);
    QCOMPARE(program.pictureExport().kind(), 0);
}

// A FIFO in the settings' place would hold the start in open() until something wrote to it.
void SettingsTest::whatIsNoFileIsNeitherReadNorWritten()
{
    const QString fifo = m_folder.filePath(QStringLiteral("fifo.conf"));
    // mkfifo() returns 0 on success; without a real FIFO the checks below would prove nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        Settings settings(fifo);
        QCOMPARE(settings.whyNotRead(),
                 QStringLiteral("orvanta: le impostazioni in «%1» non si leggono e non si scrivono: non è un file\n")
                     .arg(fifo));
        QCOMPARE(settings.animationSpeed(1, 180), std::nullopt);
        QCOMPARE(settings.recentPlotFiles(), QStringList());
        // 40 lies within the range asked for, so the empty answer below shows that the setter
        // stored nothing, not that the value was refused.
        settings.setAnimationSpeed(40);
        settings.addRecentPlotFile(m_folder.filePath(QStringLiteral("a.orvanta")));
        QCOMPARE(settings.animationSpeed(1, 180), std::nullopt);
    }
    // Left as it was, a FIFO, with nothing beside it.
    QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());
    // QDir::System is needed for a FIFO to be listed at all; the trailing * would also catch a
    // lock or temporary file named after it.
    QCOMPARE(QDir(m_folder.path()).entryList({ QStringLiteral("fifo.conf*") }, QDir::AllEntries | QDir::System),
             QStringList { QStringLiteral("fifo.conf") });

    Program program(fifo);
    QCOMPARE(program.animationWindow().findChild<QSpinBox *>(QStringLiteral("speed"))->value(), Motion::defaultSpeed);
    // A folder is refused with the same reason as a FIFO.
    QVERIFY(Settings(m_folder.path()).whyNotRead().contains(QStringLiteral("non è un file")));
}

void SettingsTest::theRecentFilesAreTheLastFive()
{
    QFile::remove(settingsFile());
    {
        Settings settings(settingsFile());
        // After "f" the last five are f e d c b, "a" having dropped out. The second "c" moves to
        // the front instead of being added twice, which leaves c f e d b. None of these files
        // exists, and they are listed all the same.
        for (const char *name : { "a", "b", "c", "d", "e", "f", "c" })
            settings.addRecentPlotFile(m_folder.filePath(QLatin1StringView(name) + QStringLiteral(".orvanta")));
    }
    QStringList expected;
    for (const char *name : { "c", "f", "e", "d", "b" })
        expected << m_folder.filePath(QLatin1StringView(name) + QStringLiteral(".orvanta"));
    // A new object, so the list comes from the file and not from the memory of the one that wrote
    // it.
    QCOMPARE(Settings(settingsFile()).recentPlotFiles(), expected);
}

void SettingsTest::theNextRunStartsWhereThisOneLeft()
{
    QFile::remove(settingsFile());
    const QString plots = m_folder.filePath(QStringLiteral("kept.orvanta"));
    const QString films = m_folder.filePath(QStringLiteral("filmati"));
    // The folder has to exist: a missing one reads back as not set.
    QVERIFY(QDir().mkpath(films));
    {
        Program program(settingsFile());
        program.animationWindow().useSpeed(40);
        QVERIFY(program.savePlots(plots));
        // A film saved in a folder of its own: the films' dialog keeps it by the pictures' rule.
        program.pictureExport().remember(PictureExport::Dialog::Films, films + QStringLiteral("/moto.gif"));
        // A second writer on the same file while the program still lives: the speed of 40 and the
        // kind of 3 must both survive, whichever object goes last.
        Settings settings(settingsFile());
        settings.setFolder(QStringLiteral("pictures"), m_folder.path());
        settings.setPictureKind(3);
    }

    Program program(settingsFile());
    QCOMPARE(program.animationWindow().findChild<QSpinBox *>(QStringLiteral("speed"))->value(), 40);
    QCOMPARE(program.pictureExport().kind(), 3);
    QCOMPARE(program.pictureExport().folder(PictureExport::Dialog::Pictures), m_folder.path());
    QCOMPARE(program.pictureExport().folder(PictureExport::Dialog::Films), films);
    auto *recent = program.form4().findChild<QMenu *>(QStringLiteral("recentPlots"));
    QVERIFY(recent);
    // Only the saved plots count as a recent file; the film remembered above does not.
    QCOMPARE(recent->actions().size(), 1);
    QCOMPARE(recent->actions().front()->text(), plots);
    QVERIFY(recent->isEnabled());
}

// "Vista per proiettore" and "Spessore" chosen in the plot window's menu: kept, and the next run's
// plot and explore windows start in them.
void SettingsTest::theViewChosenInAWindowIsTheNextRuns()
{
    QFile::remove(settingsFile());
    {
        Program program(settingsFile());
        program.form4().findChild<QAction *>(QStringLiteral("projectorView"))->trigger();
        program.exploreWindow().findChild<QAction *>(QStringLiteral("lineWidth3"))->trigger();
        // Line width 3 was chosen in the explore window, yet the plot window has it too: the
        // windows share one set of options. The extra parentheses keep the macro from splitting
        // its arguments at the comma in the braces.
        QCOMPARE(program.form4().viewOptions(), (ViewOptions { true, 3 }));
    }
    QCOMPARE(Settings(settingsFile()).viewOptions(), (ViewOptions { true, 3 }));
    Program next(settingsFile());
    QCOMPARE(next.form4().viewOptions(), (ViewOptions { true, 3 }));
    QVERIFY(next.exploreWindow().findChild<QAction *>(QStringLiteral("projectorView"))->isChecked());
}

// The class is declared in a source file, so the moc output has to be included after it for its
// slots to be found.
ORVANTA_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
