// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/e2eprogram.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

const QString saveDialog = QStringLiteral("Salva immagine");
const QByteArray planted = "a file outside the program's scratch folder\n";

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
}

} // namespace

// The tests that drive the real program with random input run it through confine.sh, because
// its save dialog can delete and overwrite whatever its user may: once it deleted the
// machine's /bin. Here the dialog is made to try both on a file outside the scratch folder, a
// file of the user who runs the test; the file must come through unchanged.
class ConfinementEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveDialogLeavesAFileOutsideAlone_data();
    void saveDialogLeavesAFileOutsideAlone();

private:
    bool m_readOnlyMounts = false;
};

void ConfinementEndToEnd::initTestCase()
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral(ORVANTA_CONFINE), { QStringLiteral("--check") });
    QVERIFY(check.waitForFinished(60000));
    const QByteArray said = check.readAllStandardOutput().trimmed();
    // Status 77: the machine gives no way to confine it (CTest counts the test as skipped).
    if (check.exitCode() == 77)
        QSKIP(said.constData());
    QVERIFY2(check.exitCode() == 0 || check.exitCode() == 3, said.constData());
    m_readOnlyMounts = check.exitCode() == 0;
    qInfo("The program runs %s", said.constData());
}

void ConfinementEndToEnd::saveDialogLeavesAFileOutsideAlone_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("anyoneMayChangeIt");
    QTest::newRow("delete the tester's file") << false << false;
    QTest::newRow("overwrite the tester's file") << true << false;
    QTest::newRow("delete a file anyone may change") << false << true;
    QTest::newRow("overwrite a file anyone may change") << true << true;
}

void ConfinementEndToEnd::saveDialogLeavesAFileOutsideAlone()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, anyoneMayChangeIt);
    // As nobody alone, without a mount namespace, such a file is within the program's reach.
    if (anyoneMayChangeIt && !m_readOnlyMounts)
        QSKIP("no read-only mounts here: a file that anyone may change is not kept from the program");

    QTemporaryDir outside;
    const QString fileName = outside.filePath(QStringLiteral("planted.png"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(planted) == planted.size());
    file.close();
    const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions everyoneWrites = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFile::Permissions everyoneEnters = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(file.setPermissions(everyoneReads | (anyoneMayChangeIt ? everyoneWrites : QFile::WriteOwner)));
    QVERIFY(QFile::setPermissions(
        outside.path(), everyoneReads | everyoneEnters | (anyoneMayChangeIt ? everyoneWrites : QFile::WriteOwner)));

    QTemporaryDir scratch;
    E2eProgram program;
    program.setLauncher({ QStringLiteral(ORVANTA_CONFINE), scratch.path() });
    // Under the C locale Qt's dialogs keep their English words, which the keys below answer.
    QVERIFY2(program.start(QStringLiteral("C.UTF-8")), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+s")) && program.waitForActive(saveDialog), program.why());
    if (overwrite) {
        // The file's whole path as the name; the dialog asks whether to replace it ("Yes" is y)
        // and the program says in its own box that it could not write it.
        QVERIFY2(program.key(QStringLiteral("ctrl+a")) && program.type(fileName)
                     && program.key(QStringLiteral("Return")) && program.waitForWindows(saveDialog, 2)
                     && program.key(QStringLiteral("y")),
                 program.why());
        const bool refused = program.waitForActive(QStringLiteral("Orvanta"));
        QCOMPARE(contentsOf(fileName), planted);
        QVERIFY2(refused, program.why());
        QVERIFY2(program.key(QStringLiteral("Return")) && program.waitForActive(QStringLiteral("Form1")),
                 program.why());
        return;
    }
    // The folder as the name opens it; the file's name then selects it in the list, and Delete
    // with the focus on the list asks whether to delete it. Where its folder is not writable for
    // the program, Qt asks twice: whether to delete a protected file, then whether to delete it.
    QVERIFY2(program.key(QStringLiteral("ctrl+a")) && program.type(outside.path() + u'/')
                 && program.key(QStringLiteral("Return")),
             program.why());
    // The list of the folder fills as the dialog reads it, later on a loaded machine: until the
    // file is in it, the name selects nothing and Delete asks nothing. Tab goes back to the name.
    bool asked = false;
    for (int attempt = 0; attempt < 5 && !asked; ++attempt) {
        QThread::msleep(500);
        QVERIFY2(program.key(QStringLiteral("ctrl+a")) && program.type(QStringLiteral("planted.png"))
                     && program.key(QStringLiteral("shift+Tab")) && program.key(QStringLiteral("Delete")),
                 program.why());
        for (int wait = 0; wait < 20 && !asked; ++wait, QThread::msleep(100))
            asked = program.windowCount(QStringLiteral("Delete")) > 0;
        if (!asked)
            QVERIFY2(program.key(QStringLiteral("Tab")), program.why());
    }
    QVERIFY2(asked, "no window titled \"Delete\" appeared");
    for (int question = 0; question < 2 && program.windowCount(QStringLiteral("Delete")) > 0; ++question) {
        QVERIFY2(program.key(QStringLiteral("y")), program.why());
        QThread::msleep(1000);
    }
    QCOMPARE(contentsOf(fileName), planted);
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Delete")), program.why());
    QVERIFY2(program.key(QStringLiteral("Escape")) && program.waitForActive(QStringLiteral("Form1")), program.why());
}

QTEST_MAIN(ConfinementEndToEnd)
#include "e2e_confinement.moc"
