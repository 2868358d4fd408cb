// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "plotfiles/plotfile.h"
#include "tests/support/activation.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The plots of one run offered by the next, in the whole program: "Grafici della sessione
// precedente" in both windows' "Grafici recenti", and nothing at all when there is nothing to
// take back.
class KeptSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anEndedRunsPlotsOpenBeforeAnyPlot();
    void aBrokenOrMissingFileGivesNoEntryAndNoMessage_data();
    void aBrokenOrMissingFileGivesNoEntryAndNoMessage();

private:
    /// A new run, at the parameter window.
    Program &newProgram();
    void plot(const QStringList &texts);
    [[nodiscard]] QImage picture() const;
    /// The entry of the previous session in `window`'s "Grafici recenti", if there is one.
    [[nodiscard]] static QAction *previousSessionIn(QWidget &window);

    // Shared by all the tests: the settings file stays the same from one to the next, while the
    // state folder inside it is chosen and emptied by init().
    QTemporaryDir m_folder;
    QString m_state;
    std::unique_ptr<MessageBoxInterceptor> m_answer;
    std::unique_ptr<Program> m_program;
    QStringList m_messages;
};

// QTest calls this before each test function and each data row. The interceptor turns message
// boxes into entries of `m_messages`, so a test can assert that none appeared.
void KeptSessionTest::init()
{
    m_messages.clear();
    m_answer = std::make_unique<MessageBoxInterceptor>([this](const QString &text) { m_messages << text; });
    m_state = m_folder.filePath(QStringLiteral("state-%1").arg(QTest::currentTestFunction()));
    // The folder is named after the function, which the rows of a table share; without the removal
    // a row would find the session left by the one before.
    QDir(m_state).removeRecursively();
}

// The program goes first, so that a message box shown while it ends still meets the interceptor.
void KeptSessionTest::cleanup()
{
    m_program.reset();
    m_answer.reset();
}

Program &KeptSessionTest::newProgram()
{
    // The old run has to end before the new one is built. Assignment alone would construct the new
    // Program first, and it would look for a previous session while that one was still alive.
    m_program.reset();
    m_program = std::make_unique<Program>(m_folder.filePath(QStringLiteral("orvanta.conf")), m_state);
    m_program->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    return *m_program;
}

// Needs the parameter window in front and goes back to it from the plot window, so calls can
// follow one another, each adding a plot.
void KeptSessionTest::plot(const QStringList &texts)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    pressButton(*m_program, m_program->form4(), "Command1");
}

QImage KeptSessionTest::picture() const
{
    const ImageSurface &surface = m_program->form4().drawingSurface()->surface();
    // Cut to the surface's pixel size, so that whatever the image may hold beyond it does not
    // count in a comparison.
    return surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
}

// Both searches go by object name, so renaming either object breaks them. Null stands for a
// missing entry and for a missing menu alike, so a test that expects null should have a
// counterpart that finds the entry.
QAction *KeptSessionTest::previousSessionIn(QWidget &window)
{
    auto *recent = window.findChild<QMenu *>(QStringLiteral("recentPlots"));
    return recent ? recent->findChild<QAction *>(QStringLiteral("previousSession")) : nullptr;
}

void KeptSessionTest::anEndedRunsPlotsOpenBeforeAnyPlot()
{
    newProgram();
    // The state folder is empty at this point, so the entry found further down can only come from
    // the run that follows.
    QVERIFY(!previousSessionIn(m_program->form3()));
    plot({ "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" });
    plot({ "200", "100", "50", "25", "5" });
    plot({ "100", "30", "40", "40", "0.5" });
    // Picture and colour are read after the third plot and before closing, as the next
    // newProgram() destroys the windows they come from.
    const QImage made = picture();
    const qint16 colour = m_program->form3().MioColor();
    pressButton(*m_program, m_program->form3(), "Command2"); // "CHIUDI"

    newProgram();
    QAction *previous = previousSessionIn(m_program->form3());
    QVERIFY(previous);
    QVERIFY(previous->isEnabled());
    QVERIFY(previousSessionIn(m_program->form4()));
    // No plot has been made in this run: reaching the plot window depends on the entry alone.
    previous->trigger();
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QCOMPARE(picture(), made);
    // The colour must come back along with the picture, so that the next plot goes on from where
    // the ended run stopped.
    QCOMPARE(m_program->form3().MioColor(), colour);
    QCOMPARE(m_messages, QStringList());
    // The run's own file is no file of the user's: "Grafici recenti" lists none.
    auto *recent = m_program->form4().findChild<QMenu *>(QStringLiteral("recentPlots"));
    QCOMPARE(recent->actions().size(), 1);
}

void KeptSessionTest::aBrokenOrMissingFileGivesNoEntryAndNoMessage_data()
{
    // Empty contents mean that no file is written at all, not an empty file.
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("no file") << QByteArray();
    // JSON cut off in the middle of a key, as an interrupted write could leave it.
    QTest::newRow("a broken file") << QByteArray("{\"format\": \"orvanta-plots\", \"version\": 1, \"plo");
    // A well-formed file that holds no plots: it reads without error and still gives nothing to
    // offer.
    QTest::newRow("no plots") << PlotFile::toJson(PlotSet {});
}

void KeptSessionTest::aBrokenOrMissingFileGivesNoEntryAndNoMessage()
{
    QFETCH(QByteArray, contents);
    if (!contents.isEmpty()) {
        // init() has removed the folder, and opening a file for writing does not create it.
        QVERIFY(QDir().mkpath(m_state));
        // Leaving this block closes the file, which puts its contents on disk before newProgram()
        // looks for them.
        QFile file(QDir(m_state).filePath(QStringLiteral("run-ended.orvanta")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    newProgram();
    QVERIFY(!previousSessionIn(m_program->form3()));
    plot({ "200", "100", "50", "25", "5" });
    // Asked again after a plot: what this run has drawn must not be offered as the session before
    // it.
    QVERIFY(!previousSessionIn(m_program->form4()));
    QCOMPARE(m_messages, QStringList());
}

ORVANTA_TEST_MAIN(KeptSessionTest)

#include "tst_keptsession.moc"
