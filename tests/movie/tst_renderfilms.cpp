// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve.h"
#include "tests/movie/filmreaders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// Sweeps of one number from the command line, against orvanta-render's own pictures of each
// value, and how a film's run ends: refused, stopped, not writable.
class RenderFilmsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFrameOfASweepIsTheRenderersPictureOfItsValue_data();
    void eachFrameOfASweepIsTheRenderersPictureOfItsValue();
    void aSweepSaysWhichValuesItLeftOut_data();
    void aSweepSaysWhichValuesItLeftOut();
    void aFilmsExitStatusTellsHowItEnded_data();
    void aFilmsExitStatusTellsHowItEnded();
    void aFilmThatCannotBeWrittenLeavesTheOldFile_data();
    void aFilmThatCannotBeWrittenLeavesTheOldFile();
    void aFilmOnAFullDiskSaysSo_data();
    void aFilmOnAFullDiskSaysSo();
};

// Both formats keep pixels exactly, which is what lets the test ask for equality and not mere
// likeness.
void RenderFilmsTest::eachFrameOfASweepIsTheRenderersPictureOfItsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("numbered PNG frames") << "pr-%02d.png";
    QTest::newRow("lossless WebP") << "pr.webp";
}

// Makes one five-frame sweep, then asks the renderer for a still picture of each value by
// `--plot`, and compares the two pixel by pixel. Film and stills get the same `--size` arguments,
// without which the pictures could not be equal.
void RenderFilmsTest::eachFrameOfASweepIsTheRenderersPictureOfItsValue()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    const QStringList size { QStringLiteral("--size"), QStringLiteral("320x180") };
    const Run made = render(QStringList { "--sample", "--sweep", "PR=1:20", "--frames", "5", "-o", file } + size);
    QCOMPARE(made.exitCode, 0);

    std::vector<QImage> frames;
    if (name.endsWith(u".png")) {
        for (int k = 0; k < 5; ++k)
            frames.push_back(QImage(folder.filePath(QStringLiteral("pr-%1.png").arg(k, 2, 10, QChar(u'0')))));
        // Five frames are numbered 00 to 04; a file 05 would mean that the sweep ran one step too
        // far.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pr-05.png"))));
    } else {
        // With its last argument true, the reader also leaves each frame in the folder as
        // frame-0.png, frame-1.png and so on, which the loop below loads.
        QCOMPARE(readWithPillow(file, folder.path(), true).frames, 5);
        for (int k = 0; k < 5; ++k)
            frames.push_back(QImage(folder.filePath(QStringLiteral("frame-%1.png").arg(k))));
    }
    // PR changes neither axis: every value's plot has the same scale, the renderer's own.
    for (int k = 0; k < 5; ++k) {
        // Both ends of the range are drawn, so five frames make four steps: 1, 5.75, 10.5, 15.25
        // and 20. The sum must round as the program's own does, or the still would be of a
        // slightly different curve.
        const double pr = 1.0 + 19.0 * k / 4.0;
        CurveParameters p = sampleParameters;
        p.PR = pr;
        const QString still = folder.filePath(QStringLiteral("still-%1.png").arg(k));
        // Seventeen significant digits are enough for a double to survive the trip through text
        // unchanged, so the renderer reads back the very number computed here.
        const QString plot = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(p.AsseMag1, 0, 'g', 17)
                                 .arg(p.AsseMin1, 0, 'g', 17)
                                 .arg(p.AsseMag2, 0, 'g', 17)
                                 .arg(p.AsseMin2, 0, 'g', 17)
                                 .arg(p.PR, 0, 'g', 17);
        QCOMPARE(render(QStringList { "--plot", plot, "-o", still } + size).exitCode, 0);
        // Images in different formats do not compare equal even when they look the same, so both
        // are brought to RGB32 first.
        QCOMPARE(frames[std::size_t(k)].convertToFormat(QImage::Format_RGB32),
                 QImage(still).convertToFormat(QImage::Format_RGB32));
    }
}

// The values are spread evenly with both ends included: -1:3 in five frames is -1, 0, 1, 2, 3, of
// which the first two are refused and three are drawn. Status 3 goes with a film that lacks some
// values, 2 with no film at all. The %1 in each message is filled in by the test with the
// program's own words for the refusal.
void RenderFilmsTest::aSweepSaysWhichValuesItLeftOut_data()
{
    QTest::addColumn<QString>("sweep");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("drawn");
    // Said once for each reason, however many frames it refuses.
    QTest::newRow("some periods not positive")
        << "PR=-1:3" << 5 << 3 << "orvanta-render: 2 fotogrammi rifiutati, dei valori da -1 a 0: %1\n"
        << 3;
    // A single refusal has wording of its own, in the singular and with one value in place of a
    // range.
    QTest::newRow("one period not positive")
        << "PR=0:2" << 3 << 3 << "orvanta-render: 1 fotogramma rifiutato, del valore 0: %1\n"
        << 2;
    QTest::newRow("none positive") << "PR=-2:0" << 3 << 2
                                   << "orvanta-render: 3 fotogrammi rifiutati, dei valori da -2 a 0: %1\n"
                                      "orvanta-render: nessun valore si può disegnare: nessun file scritto\n"
                                   << 0;
    // When both ends are equal the range shrinks to one value, and the message must name it once
    // for all hundred frames.
    QTest::newRow("a hundred frames of one value")
        << "PR=0:0" << 100 << 2
        << "orvanta-render: 100 fotogrammi rifiutati, tutti del valore 0: %1\n"
           "orvanta-render: nessun valore si può disegnare: nessun file scritto\n"
        << 0;
}

void RenderFilmsTest::aSweepSaysWhichValuesItLeftOut()
{
    QFETCH(QString, sweep);
    QFETCH(int, values);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(int, drawn);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pr.gif"));
    const Run made = render({ "--sample", "--sweep", sweep, "--frames", QString::number(values), "--size", "160x90",
                              "-o", file });
    QCOMPARE(made.exitCode, exitCode);
    // When a film is written, the message need only come first in the error output, and what
    // follows it is not checked. When nothing is drawn, the message must be the whole output.
    if (drawn > 0)
        QVERIFY2(made.error.startsWith(message.arg(messageFor(PlotOutcome::PeriodNotPositive))),
                 qPrintable(made.error));
    else
        QCOMPARE(made.error, message.arg(messageFor(PlotOutcome::PeriodNotPositive)));
    // With no value to draw, not even an empty file may be left behind.
    QCOMPARE(QFile::exists(file), drawn > 0);
    if (drawn > 0)
        QCOMPARE(readWithPillow(file, folder.path()).frames, drawn);
}

// Status 2 means that nothing could be drawn, 3 that the film was written but something was
// refused, 4 that the file could not be written. FILE in a message stands for the full path, known
// only once the scratch folder exists.
void RenderFilmsTest::aFilmsExitStatusTellsHowItEnded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    const QString range1 = QStringLiteral("orvanta-render: grafico 1: Valori fuori CAMPO1-Diminuire gli ASSI Maggiori\n"
                                          "orvanta-render: nessun file scritto\n");
    QTest::newRow("the motion of a refused plot")
        << QStringList { "--plot", "3e9,1,1,1,5", "--animate" } << "m.gif" << 2 << range1 << false;
    // Unlike the row above, this plot is refused in part: the message appears, yet a film is
    // written, hence status 3 as for a sweep that lacks some values.
    QTest::newRow("the motion of a plot that the second check stops")
        << QStringList { "--plot", "1e11,1,-99999999999,1,3", "--animate", "--size", "64x36" } << "m.webp" << 3
        << "orvanta-render: grafico 1: Valori fuori CAMPO2-Diminuire gli ASSI Maggiori\n"
        << true;
    QTest::newRow("a film into a folder that is not there")
        << QStringList { "--sample", "--sweep", "PR=1:2", "--frames", "2" } << "no/such/m.mp4" << 4
        << "orvanta-render: Impossibile salvare «FILE»: la cartella non esiste\n"
        << false;
    // Told before a frame is drawn, with the largest height taken at that width: FFmpeg's limit
    // is on the area, and an odd height is taken as the even one above it.
    for (const char *file : { "m.mp4", "m.webm" })
        for (const char *size : { "16384x16130", "16384x16129", "16384x16384" })
            QTest::addRow("%s at %s", file, size)
                << QStringList { "--sample", "--animate", "--size", size } << file << 4
                << QStringLiteral("orvanta-render: Impossibile salvare «FILE»: %1 non prende fotogrammi di %2 pixel: a "
                                  "una larghezza di 16384 l'altezza più grande che prende è 16128\n")
                       .arg(QLatin1StringView(QByteArrayView(file).endsWith("mp4") ? "H.264" : "VP9"),
                            QString::fromLatin1(size).replace(u'x', QStringLiteral(" × ")))
                << false;
    // The width is one pixel over the limit while the height is far below it, so it is the width
    // alone that is refused.
    QTest::newRow("a WebP wider than WebP takes")
        << QStringList { "--sample", "--animate", "--size", "16384x100" } << "m.webp" << 4
        << "orvanta-render: Impossibile salvare «FILE»: WebP non prende fotogrammi di 16384 × 100 pixel: al più 16383 "
           "pixel per lato\n"
        << false;
    // The message names the first frame's file, not the pattern, so the path expected here ends in
    // f-0.png.
    QTest::newRow("frames into a folder that is not there")
        << QStringList { "--sample", "--sweep", "PR=1:2", "--frames", "2" } << "no/such/f-%d.png" << 4
        << "orvanta-render: Impossibile salvare «FILE»: la cartella non esiste\n"
        << false;
}

void RenderFilmsTest::aFilmsExitStatusTellsHowItEnded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString name = folder.filePath(file);
    const Run made = render(arguments + QStringList { "-o", name });
    QCOMPARE(made.exitCode, exitCode);
    // The first frame's name, for numbered frames.
    const QString first = QString(name).replace(QStringLiteral("%d"), QStringLiteral("0"));
    // Only the end of the error output is compared, so lines before the message do not fail the
    // test.
    QVERIFY2(made.error.endsWith(QString(message).replace(QStringLiteral("FILE"), first)), qPrintable(made.error));
    QCOMPARE(QFile::exists(first), written);
}

void RenderFilmsTest::aFilmThatCannotBeWrittenLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("GIF") << "old.gif";
    QTest::newRow("WebP") << "old.webp";
    QTest::newRow("MP4") << "old.mp4";
    QTest::newRow("WebM") << "old.webm";
}

// The system refuses to write past 4000 bytes: the write fails partway through the film, and
// the file that was there stays as it was, with nothing left beside it.
void RenderFilmsTest::aFilmThatCannotBeWrittenLeavesTheOldFile()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the film from before");
    old.close();

    QProcess process;
    // The modifier runs in the child between fork and exec. The limit and the ignored signal both
    // outlive exec, so they bind the renderer, while the test's own process can go on writing
    // files of any size.
    process.setChildProcessModifier([] {
        // Ignored, the signal that the limit raises lets the write fail instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are the same, so an ordinary user's process cannot raise its limit
        // again.
        const rlimit limit { 4000, 4000 };
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(ORVANTA_RENDER),
                  { "--sample", "--sweep", "PR=1:20", "--frames", "20", "--size", "320x180", "-o", file });
    // The wait is two minutes at most; a renderer that hangs on the failed write fails here and
    // does not block the whole run.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 4);
    QVERIFY(QString::fromUtf8(process.readAllStandardError())
                .startsWith(QStringLiteral("orvanta-render: Impossibile salvare «%1»: ").arg(file)));
    // The old film must be intact under its own name, which rules out a writer that empties the
    // file first and fills it afterwards.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the film from before"));
    // The old film must be the only file, hidden ones included: no half-written copy may stay in
    // the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
}

void RenderFilmsTest::aFilmOnAFullDiskSaysSo_data()
{
    // The rows are shared with the test above, so a format added there is tried on a full disk as
    // well.
    aFilmThatCannotBeWrittenLeavesTheOldFile_data();
}

// A film into a device that is always full, as a full disk is: the program's words for it, not
// "Unknown error". The node, with the full device's numbers and the film's name, is made in the
// scratch folder; only the superuser may make it.
void RenderFilmsTest::aFilmOnAFullDiskSaysSo()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    // An ordinary user's call fails and the row is skipped, not failed. The node goes away with
    // the scratch folder.
    if (::mknod(QFile::encodeName(file).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        QSKIP("only the superuser may make device nodes, even in a scratch folder");
    const Run made = render({ "--sample", "--sweep", "PR=1:4", "--frames", "4", "--size", "320x180", "-o", file });
    QCOMPARE(made.exitCode, 4);
    // The whole last line is compared, so the system's error must have been turned into the
    // program's own sentence, whichever format's writer met it.
    QVERIFY2(made.error.endsWith(
                 QStringLiteral("orvanta-render: Impossibile salvare «%1»: non c'è più spazio sul disco\n").arg(file)),
             qPrintable(made.error));
}

QTEST_GUILESS_MAIN(RenderFilmsTest)

#include "tst_renderfilms.moc"
