// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"

#include <QProcess>
#include <QTest>

// A screen reader's view of the real program, over AT-SPI on the session bus: after two plots
// the plot window's picture tells both, with their values as the Italian locale writes them.
class AccessibilityEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aScreenReaderReadsBothPlots();
};

void AccessibilityEndToEnd::aScreenReaderReadsBothPlots()
{
    E2eProgram program;
    // Set before the program is started, since Qt reads it in that process: without it, Qt on
    // Linux may leave its AT-SPI bridge off until the desktop announces an assistive tool.
    program.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QVERIFY2(program.reachParameters(), program.why());
    // Each tab moves on to the next field. The last one leaves the fifth, so the space that
    // follows presses what comes after the fields, and the first plot appears.
    QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command1), program.why()); // "RIPRENDI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Text6), program.why());
    // Only the fifth value changes for the second plot. Selecting the old text first makes "7,2"
    // replace the 5 instead of joining it.
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    QVERIFY2(program.type(QStringLiteral("7,2")), program.why());
    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());

    QProcess reader;
    reader.start(QStringLiteral(READ_DESCRIPTION), { QStringLiteral("orvanta"), QStringLiteral("Grafico") });
    // False too when the reader could not be started, so the output below comes from a process
    // that ran and ended.
    QVERIFY(reader.waitForFinished(60000));
    const QString said = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QString each = QStringLiteral(
        "prima ellisse di assi 200 e 100, seconda ellisse di assi 50 e 25, periodo PR %1; "
        "tracciato per intero.");
    // The second value is passed as text because arg() would write the number 7.2 with a point,
    // where the description has a comma; a 5 reads the same either way.
    QVERIFY2(said.contains(QStringLiteral("Grafico 1: ") + each.arg(5)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Grafico 2: ") + each.arg(QStringLiteral("7,2"))), qPrintable(said));

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

QTEST_MAIN(AccessibilityEndToEnd)
#include "e2e_accessibility.moc"
