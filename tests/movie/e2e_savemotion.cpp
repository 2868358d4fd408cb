// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The motion leaves the real program as a user takes it: Ctrl+S in the animation window, a name
// typed in the save dialog, and a GIF that Pillow reads.
class SaveMotionEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void ctrlSInTheAnimationWritesAGif();
};

void SaveMotionEndToEnd::ctrlSInTheAnimationWritesAGif()
{
    const QString form3 = QStringLiteral("Form3"), form4 = QStringLiteral("Form4");
    const QString animation = QStringLiteral("Orvanta - moto composto");
    QTemporaryDir home;
    E2eProgram program;
    // A home of its own, where the save dialog opens: no pictures folder, no desktop settings.
    program.setEnvironment(QStringLiteral("HOME"), home.path());
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command4), program.why()); // the Earth-Moon data
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why()); // "CONTINUA"
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(program.key(QStringLiteral("F5")), program.why());
    QVERIFY2(program.waitForActive(animation), program.why());
    const QRect area = program.clientArea(animation);

    QVERIFY2(program.key(QStringLiteral("ctrl+s")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Salva animazione")), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+a")) && program.type(QStringLiteral("moto"))
                 && program.key(QStringLiteral("Return")),
             program.why());
    const QString file = home.filePath(QStringLiteral("moto.gif"));
    for (QDeadlineTimer deadline(120000); !deadline.hasExpired() && !QFile::exists(file); QThread::msleep(100)) { }
    QVERIFY2(QFile::exists(file), "the motion was not saved");
    QVERIFY2(program.waitForActive(animation), program.why());

    QProcess pillow;
    pillow.start(QStringLiteral(SYSTEM_PYTHON), { QStringLiteral(FILM_FRAMES), file, home.path() });
    QVERIFY(pillow.waitForFinished(60000));
    const QJsonObject info = QJsonDocument::fromJson(pillow.readAllStandardOutput()).object();
    QCOMPARE(info[u"format"].toString(), QStringLiteral("GIF"));
    QVERIFY(info[u"frames"].toInt() > 100);
    QCOMPARE(info[u"loop"].toInt(-1), 0);
    // The drawing area at 1×: within the window's margins, above its controls.
    const QSize size(info[u"width"].toInt(), info[u"height"].toInt());
    QVERIFY2(size.width() > area.width() * 9 / 10 && size.width() < area.width(),
             qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() > area.height() / 2 && size.height() < area.height(),
             qPrintable(QString::number(size.height())));

    QVERIFY2(program.key(QStringLiteral("Escape")), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(program.click(form4, Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

QTEST_MAIN(SaveMotionEndToEnd)
#include "e2e_savemotion.moc"
