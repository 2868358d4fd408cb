// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/e2eprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The settings of the real program, in a configuration folder of the test's own.
class SettingsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aFifoAsTheSettingsLetsTheProgramStart();
};

// Read as a file, a FIFO would keep the program in open(), before any window, until something
// wrote to it.
void SettingsEndToEnd::aFifoAsTheSettingsLetsTheProgramStart()
{
    QTemporaryDir configuration;
    QVERIFY(QDir(configuration.path()).mkpath(QStringLiteral("orvanta")));
    const QString fifo = configuration.filePath(QStringLiteral("orvanta/orvanta.conf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    E2eProgram program;
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    QVERIFY2(program.start(), program.why());
    QVERIFY(program.isRunning());
}

QTEST_MAIN(SettingsEndToEnd)
#include "e2e_settings.moc"
