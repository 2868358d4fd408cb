// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/addressspace.h"
#include "tests/support/fiforeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What orvanta-render does at the edges: names that lead to something other than a regular
// file, read-only files, names too long to be names, and pictures too large for the memory.
class RenderTargetsTest : public QObject
{
    Q_OBJECT

private slots:
    void streamsAreWrittenIntoAsTheyAre_data();
    void streamsAreWrittenIntoAsTheyAre();
    void whatCannotBeReplacedIsRefused_data();
    void whatCannotBeReplacedIsRefused();
    void aNameTooLongIsRefusedAsSuch();
    void aReplacedFileIsOnTheDiskBeforeItTakesTheName();
    void aPictureTooLargeForTheMemoryIsNotWritten_data();
    void aPictureTooLargeForTheMemoryIsNotWritten();
    void aFilmTooLargeForTheMemoryIsNotWritten_data();
    void aFilmTooLargeForTheMemoryIsNotWritten();
    void anEncoderShortOfMemoryIsTold_data();
    void anEncoderShortOfMemoryIsTold();

private:
    [[nodiscard]] QString file(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

namespace {

const QStringList small { "--size", "64x32", "--sample" };

struct Run
{
    int exitCode = -1;
    QString error;
    // What a reader of the FIFO got, when there is one.
    QByteArray read;
};

// orvanta-render with `arguments`; with `fifo`, what it writes there is read as it comes.
Run run(const QStringList &arguments, const QString &fifo = {}, std::function<void()> prepare = {})
{
    const int reader = openFifoReader(fifo);
    QProcess process;
    if (prepare)
        process.setChildProcessModifier(prepare);
    process.start(QStringLiteral(ORVANTA_RENDER), arguments);
    Run result;
    result.read = readFifoUntilEnd(process, reader);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.error = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QByteArray contentsOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void RenderTargetsTest::streamsAreWrittenIntoAsTheyAre_data()
{
    QTest::addColumn<QString>("name"); // what -o names, in the folder
    QTest::addColumn<bool>("throughLink"); // a symbolic link that leads to the FIFO
    QTest::newRow("a FIFO") << "vista" << false;
    QTest::newRow("a FIFO with an extension") << "vista.png" << false;
    QTest::newRow("a link to a FIFO") << "collegamento" << true;
}

// A FIFO named by -o is where the user wants the picture: its reader gets the very file that
// -o would write, and the FIFO is still a FIFO afterwards.
void RenderTargetsTest::streamsAreWrittenIntoAsTheyAre()
{
    QFETCH(QString, name);
    QFETCH(bool, throughLink);
    const QString fifo = file(throughLink ? QStringLiteral("fifo") : name);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (throughLink)
        QVERIFY(QFile::link(fifo, file(name)));

    const Run expected = run(small + QStringList { "-o", file("atteso.png") });
    QCOMPARE(expected.exitCode, 0);
    const Run cli = run(small + QStringList { "-o", file(name) }, fifo);
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
    QCOMPARE(cli.read, contentsOf(file("atteso.png")));
    struct stat status
    { };
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QFileInfo(file(name)).isSymLink(), throughLink);
    QFile::remove(file(name));
    QFile::remove(fifo);
}

void RenderTargetsTest::whatCannotBeReplacedIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("a folder") << "folder"
                              << "è una cartella, non un file";
    QTest::newRow("a read-only file") << "read-only"
                                      << "il file è in sola lettura e non viene sostituito";
    QTest::newRow("a socket") << "socket"
                              << "è un socket, non un file";
}

// A name that leads to a folder, a socket or a read-only file is refused with exit status 4,
// saying what it is, and what is there stays as it was, its permissions too.
void RenderTargetsTest::whatCannotBeReplacedIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    if (kind == u"folder") {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("curva.png")));
    } else if (kind == u"read-only") {
        QFile before(name);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("com'era");
        before.close();
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        QProcess listener; // a socket made by a program that binds one
        listener.start(QStringLiteral("python3"),
                       { "-c", "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])", name });
        if (!listener.waitForFinished(30000) || listener.exitCode() != 0)
            QSKIP("no program at hand to make a socket");
    }
    struct stat before
    { };
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &before), 0);

    const Run cli = run(small + QStringList { "-o", name });
    QCOMPARE(cli.exitCode, 4);
    QCOMPARE(cli.error, QStringLiteral("orvanta-render: Impossibile salvare «%1»: %2\n").arg(name, says));
    struct stat after
    { };
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (kind == u"read-only")
        QCOMPARE(contentsOf(name), QByteArray("com'era"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList { "curva.png" });
}

// A name of 70,000 characters is refused as too long, before anything else is said of it, and
// the message quotes none of it.
void RenderTargetsTest::aNameTooLongIsRefusedAsSuch()
{
    const QString name = QString(70000, u'a') + QStringLiteral(".png");
    const Run cli = run(small + QStringList { "-o", name });
    QCOMPARE(cli.exitCode, 1);
    QVERIFY2(cli.error.contains(u"il nome del file è troppo lungo: 70004 caratteri, al più 64000"),
             qPrintable(cli.error.left(300)));
    QVERIFY(cli.error.size() < 1000);
}

// Traced by strace: a file that replaces another is synced before the rename that gives it
// the other's name, so that a crash leaves the old picture or the new one, never an empty
// file; a new file, which replaces nothing, is not synced. Nothing is renamed over the name
// but the one file, and only once.
void RenderTargetsTest::aReplacedFileIsOnTheDiskBeforeItTakesTheName()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    const QString log = folder.filePath(QStringLiteral("strace.log"));
    for (const bool replacing : { false, true }) {
        QProcess strace;
        strace.start(QStringLiteral("strace"),
                     QStringList { "-f", "-qq", "-o", log, "-e",
                                   "trace=fsync,fdatasync,sync_file_range,rename,renameat,"
                                   "renameat2",
                                   ORVANTA_RENDER }
                         + small + QStringList { "-o", name });
        QVERIFY2(strace.waitForFinished(60000), "strace is missing: scripts/setup.sh --tests installs it");
        if (strace.exitCode() != 0 && strace.readAllStandardError().contains("ptrace"))
            QSKIP("this machine does not let strace trace the renderer");
        QCOMPARE(strace.exitCode(), 0);
        QFile traced(log);
        QVERIFY(traced.open(QIODevice::ReadOnly));
        const QList<QByteArray> calls = traced.readAll().split('\n');
        qsizetype synced = -1, renamed = -1, renames = 0;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            if (calls[i].contains("sync") && synced < 0)
                synced = i;
            if (calls[i].contains("rename") && calls[i].contains(QFile::encodeName(name) + '"')) {
                renamed = i;
                ++renames;
            }
        }
        QVERIFY2(renames == 1, traced.fileName().toUtf8().constData());
        QCOMPARE(synced >= 0, replacing);
        if (replacing)
            QVERIFY(synced < renamed);
        QVERIFY(QFile::remove(log));
    }
    QVERIFY(contentsOf(name).startsWith("\x89PNG"));
}

void RenderTargetsTest::aPictureTooLargeForTheMemoryIsNotWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pixels");
    QTest::addColumn<int>("megabytes"); // of address space
    // A PNG's picture takes a byte a pixel: 14000 a side is nearly 190 MB, which 128 MB of
    // address space cannot hold, though it holds the renderer and a picture of the screen's size.
    QTest::newRow("16384 a side") << QStringList { "--size", "16384x16384", "-o", "curva.png" } << "16384 × 16384"
                                  << 128;
    QTest::newRow("14000 a side") << QStringList { "--size", "14000x14000", "-o", "curva.png" } << "14000 × 14000"
                                  << 128;
    QTest::newRow("8192 a side at 2×") << QStringList { "--size", "8192x8192", "--scale", "2", "-o", "curva.png" }
                                       << "16384 × 16384" << 128;
    // The file is made in memory as a whole: sixty long curves are more than 200 MB hold.
    QStringList plots { "--size", "8000x8000", "-o", "curva.svg" };
    for (int i = 0; i < 60; ++i)
        plots << "--plot" << QStringLiteral("200,%1,50,25,%2").arg(100 + i).arg(3 + i % 7);
    QTest::newRow("an SVG of sixty plots at 8000 a side") << plots << "8000 × 8000" << 200;
    // A hundred plots run out of memory while their dots are being joined into paths, where
    // the drawing surface's end used to draw again, and abort, as the first failure unwound.
    QStringList hundred { "--size", "16384x16384" };
    for (int i = 0; i < 100; ++i)
        hundred << "--plot" << QStringLiteral("200,%1,50,25,%2").arg(100 + i).arg(3 + i % 7);
    QTest::newRow("an SVG of a hundred plots at 16384 a side") << (QStringList(hundred) << "-o"
                                                                                        << "y.svg")
                                                               << "16384 × 16384" << 146;
    QTest::newRow("a PDF of a hundred plots at 16384 a side") << (QStringList(hundred) << "-o"
                                                                                       << "y.pdf")
                                                              << "16384 × 16384" << 146;
}

// Under a limit of address space the picture's pixels, or the SVG file, cannot be
// had: the renderer says so, with the picture's size, exits with 4 and writes nothing, where
// it used to crash or abort.
void RenderTargetsTest::aPictureTooLargeForTheMemoryIsNotWritten()
{
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    QFETCH(QStringList, arguments);
    QFETCH(QString, pixels);
    QFETCH(int, megabytes);
    QTemporaryDir folder;
    const qsizetype output = arguments.indexOf(u"-o") + 1;
    arguments[output] = folder.filePath(arguments[output]);

    const Run cli = run(arguments << "--sample", {}, [megabytes] { limitAddressSpace(rlim_t(megabytes) << 20); });
    QCOMPARE(cli.exitCode, 4);
    QCOMPARE(cli.error,
             QStringLiteral("orvanta-render: Impossibile disegnare l'immagine di %1 pixel: la memoria non "
                            "basta; nessun file scritto\n")
                 .arg(pixels));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void RenderTargetsTest::aFilmTooLargeForTheMemoryIsNotWritten_data()
{
    QTest::addColumn<QStringList>("film");
    QTest::newRow("the motion as a GIF") << QStringList { "--animate", "-o", "moto.gif" };
    QTest::newRow("a sweep as numbered frames")
        << QStringList { "--sweep", "PR=3:4", "--frames", "3", "-o", "fotogramma-%04d.png" };
}

// Frames drawn on threads of their own, each too large for 400 MB of address space: the
// renderer says so, with the frame's size, exits with 4 and writes nothing, where a thread
// used to end the process.
void RenderTargetsTest::aFilmTooLargeForTheMemoryIsNotWritten()
{
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    QFETCH(QStringList, film);
    QTemporaryDir folder;
    film.last() = folder.filePath(film.last());
    const Run cli = run(film << "--size"
                             << "16000x9000"
                             << "--sample",
                        {}, [] { limitAddressSpace(rlim_t(400) << 20); });
    QCOMPARE(cli.exitCode, 4);
    QVERIFY2(cli.error.endsWith(QStringLiteral(
                 "orvanta-render: Impossibile disegnare l'immagine di 16000 × 9000 pixel: la memoria non basta\n")),
             qPrintable(cli.error));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void RenderTargetsTest::anEncoderShortOfMemoryIsTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("megabytes");
    for (const char *file : { "moto.mp4", "moto.webm", "moto.webp", "moto.gif" })
        QTest::addRow("%s in 300 MB", file) << QString::fromLatin1(file) << 300;
    // Where the drawing threads' stacks no longer fit: a thread that did not start used to end
    // the program.
    QTest::newRow("moto.gif in 400 MB") << "moto.gif" << 400;
    QTest::newRow("moto.gif in 800 MB") << "moto.gif" << 800;
}

// Frames that can be drawn, but an encoder that cannot have the memory it asks for: the
// program's words, never "Invalid argument" or an encoder that "does not start", and nothing
// written.
void RenderTargetsTest::anEncoderShortOfMemoryIsTold()
{
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    QFETCH(QString, file);
    QFETCH(int, megabytes);
    QTemporaryDir folder;
    const Run cli = run({ "--animate", "--fps", "1", "--size", "4000x4000", "--sample", "-o", folder.filePath(file) },
                        {}, [megabytes] { limitAddressSpace(rlim_t(megabytes) << 20); });
    QCOMPARE(cli.exitCode, 4);
    QVERIFY2(cli.error.endsWith(QStringLiteral("la memoria non basta\n")), qPrintable(cli.error));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

QTEST_GUILESS_MAIN(RenderTargetsTest)
#include "tst_rendertargets.moc"
