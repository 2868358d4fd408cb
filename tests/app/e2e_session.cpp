// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotfile.h"
#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The plots of a run killed in the middle of a lesson, taken back by the next start.
class SessionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aKilledRunsPlotsComeBackAtTheNextStart();

private:
    /// The program with a home of the test's own, its state and settings in it.
    void giveAHome(E2eProgram &program);
    /// How many plots the session file the running program writes holds; nothing while there is
    /// none that reads.
    [[nodiscard]] std::optional<std::size_t> plotsKept() const;

    QTemporaryDir m_home;
};

void SessionEndToEnd::giveAHome(E2eProgram &program)
{
    program.setEnvironment(QStringLiteral("HOME"), m_home.path());
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
    program.setEnvironment(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral(".local/state")));
}

std::optional<std::size_t> SessionEndToEnd::plotsKept() const
{
    const QDir folder(m_home.filePath(QStringLiteral(".local/state/orvanta")));
    const QStringList files = folder.entryList({ QStringLiteral("run-*.orvanta") }, QDir::Files);
    if (files.size() != 1)
        return std::nullopt;
    const Result<PlotSet> set = PlotFile::load(folder.filePath(files.front()));
    if (!set.ok())
        return std::nullopt;
    return set->plots.size();
}

void SessionEndToEnd::aKilledRunsPlotsComeBackAtTheNextStart()
{
    const auto picture = [](E2eProgram &program) {
        // The picture under the buttons, whichever of them has the focus.
        const QImage shot = program.grab(QStringLiteral("Form4"));
        return shot.copy(0, shot.height() / 4, shot.width(), shot.height() - shot.height() / 4);
    };
    QImage before;
    {
        E2eProgram program;
        giveAHome(program);
        QVERIFY2(program.reachParameters(), program.why());
        QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
        QVERIFY2(program.key(QStringLiteral("space")), program.why());
        QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
        for (const QString &first : { QStringLiteral("300"), QStringLiteral("120") }) {
            QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why()); // "RIPRENDI"
            QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
            QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Text1), program.why());
            QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
            QVERIFY2(program.type(first), program.why());
            QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
            QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
        }
        before = picture(program);
        // The file follows the plots as they are made, without a word from the program.
        QTRY_COMPARE(plotsKept(), std::optional<std::size_t>(3));
        program.kill();
    }

    E2eProgram program;
    giveAHome(program);
    QVERIFY2(program.reachParameters(), program.why());
    // Before any plot, in the parameter window's menu: "Grafici recenti", its first entry.
    QVERIFY2(program.clickPixels(QStringLiteral("Form3"), QPoint(20, 20), 3), program.why());
    QTest::qWait(500);
    for (const char *key : { "Down", "Down", "Right", "Return" })
        QVERIFY2(program.key(QLatin1StringView(key)), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    QTRY_COMPARE(picture(program), before);
    QCOMPARE(program.windowCount(QStringLiteral("Orvanta")), 0);
}

QTEST_MAIN(SessionEndToEnd)
#include "e2e_session.moc"
