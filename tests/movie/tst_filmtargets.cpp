// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"
#include "forms/msgbox.h"
#include "movie/moviefile.h"
#include "movie/sweepfilm.h"
#include "plot/curve.h"
#include "runtime/colors.h"
#include "tests/movie/filmreaders.h"
#include "tests/support/fiforeader.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Where a film goes, for every kind of name and every film format, in orvanta-render and
// through the writer of the windows' "Salva animazione…" and "Salva variazione…": a film
// follows exactly the pictures' rules. Everything is made in a scratch folder; the device
// nodes, which only the superuser may make, carry the null device's numbers there.
class FilmTargetsTest : public QObject
{
    Q_OBJECT

private slots:
    void inTheRenderer_data() { targets(); }
    void inTheRenderer();
    void throughTheDialogsWriter_data() { targets(); }
    void throughTheDialogsWriter();

private:
    static void targets();
};

namespace {

constexpr int frames = 4;
const QSize frameSize(64, 36);

// What -o names, in the scratch folder, and what it leads to.
enum class Target {
    New,
    File,
    ReadOnly,
    Folder,
    Socket,
    BlockDevice,
    Fifo,
    CharacterDevice,
    LinkToFile,
    LinkToCharacterDevice,
};

const QString name = QStringLiteral("film");

bool needsTheSuperuser(Target target)
{
    return target == Target::BlockDevice || target == Target::CharacterDevice
        || target == Target::LinkToCharacterDevice;
}

// The folder's entries, hidden ones too.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    (void)::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The frames of the film in `file`, counted by readers that owe nothing to the program; 0 for
// a file they cannot read whole.
int framesIn(const QString &file, const QString &extension, const QString &folder)
{
    if (extension == u"gif" || extension == u"webp")
        return readWithPillow(file, folder).frames;
    const Run probe = run(QStringLiteral("ffprobe"),
                          { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames", "-of", "csv=p=0", file });
    return probe.exitCode == 0 && probe.error.isEmpty() ? probe.output.trimmed().toInt() : 0;
}

// Makes `target` as `name` in `folder`: false when the machine does not allow it here. A file
// that is there holds "com'era".
bool make(Target target, const QString &folder, const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    const auto plant = [](const QString &at, mode_t mode) {
        QFile old(at);
        if (!old.open(QIODevice::WriteOnly) || old.write("com'era") != 7)
            return false;
        old.close();
        return ::chmod(QFile::encodeName(at).constData(), mode) == 0;
    };
    const auto nullNode = [](const QByteArray &at, mode_t kind) {
        return ::mknod(at.constData(), kind | 0666, makedev(1, 3)) == 0;
    };
    switch (target) {
    case Target::New:
        return true;
    case Target::File:
        // Someone else's, for the superuser, who gives it back to them.
        return plant(file, 0640) && (::geteuid() != 0 || ::chown(path.constData(), 4242, 4343) == 0);
    case Target::ReadOnly:
        return plant(file, 0444);
    case Target::Folder:
        return QDir(folder).mkdir(QFileInfo(file).fileName());
    case Target::Socket: {
        const Run bound = run(QStringLiteral("python3"),
                              { "-c", "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])", file });
        return bound.exitCode == 0;
    }
    case Target::BlockDevice:
        return ::mknod(path.constData(), S_IFBLK | 0600, makedev(7, 0)) == 0;
    case Target::Fifo:
        return ::mkfifo(path.constData(), 0600) == 0;
    case Target::CharacterDevice:
        return nullNode(path, S_IFCHR);
    case Target::LinkToFile:
        return plant(folder + QStringLiteral("/kept"), 0640) && QFile::link(QStringLiteral("kept"), file);
    case Target::LinkToCharacterDevice:
        return nullNode(QFile::encodeName(folder + QStringLiteral("/node")), S_IFCHR)
            && QFile::link(QStringLiteral("node"), file);
    }
    return false;
}

// orvanta-render's film to `file`; what a reader of the FIFO `fifo` got, when there is one.
struct Rendered
{
    Run run;
    QByteArray read;
};

Rendered renderTo(const QString &file, const QString &fifo)
{
    const int reader = openFifoReader(fifo);
    QProcess process;
    process.start(QStringLiteral(ORVANTA_RENDER),
                  { "--sample", "--sweep", "PR=1:5", "--frames", QString::number(frames), "--size", "64x36", "-o",
                    file });
    Rendered result;
    result.read = readFifoUntilEnd(process, reader);
    result.run = { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   {},
                   QString::fromUtf8(process.readAllStandardError()) };
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Target)

void FilmTargetsTest::targets()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<Target>("target");
    // What the renderer and the dialog's writer say; empty: written.
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<QString>("dialog");
    const QString folder = QStringLiteral("è una cartella, non un file");
    const QString device = QStringLiteral("è un dispositivo, non un file");
    const QString fifo = QStringLiteral("è una FIFO (una pipe con nome), non un file");
    for (const char *format : { "gif", "webp", "mp4", "webm" }) {
        const QString extension = QString::fromLatin1(format);
        const auto row = [format](const char *what) -> QTestData & { return QTest::addRow("%s, %s", format, what); };
        row("a new file") << extension << Target::New << QString() << QString();
        row("a file of 0640") << extension << Target::File << QString() << QString();
        // The dialog asks, and the user says yes.
        row("a read-only file") << extension << Target::ReadOnly
                                << QStringLiteral("il file è in sola lettura e non viene sostituito") << QString();
        row("a folder") << extension << Target::Folder << folder << folder;
        row("a socket") << extension << Target::Socket << QStringLiteral("è un socket, non un file")
                        << QStringLiteral("è un socket, non un file");
        row("a block device") << extension << Target::BlockDevice << device << device;
        row("a FIFO with a reader") << extension << Target::Fifo << QString() << fifo;
        row("a character device") << extension << Target::CharacterDevice << QString() << device;
        row("a link to a file") << extension << Target::LinkToFile << QString() << QString();
        row("a link to a character device") << extension << Target::LinkToCharacterDevice << QString() << device;
    }
}

// A regular file is replaced whole, with its permissions and owner, a link followed and left a
// link; a read-only file, a folder, a socket and a block device are refused by name; a FIFO's
// reader gets the whole film, one that must seek too; a device is written into and stays one.
void FilmTargetsTest::inTheRenderer()
{
    QFETCH(QString, extension);
    QFETCH(Target, target);
    QFETCH(QString, renderer);
    if (needsTheSuperuser(target) && ::geteuid() != 0)
        QSKIP("only the superuser may make device nodes, even in a scratch folder: this row needs root");
    QTemporaryDir scratch;
    const QString file = scratch.filePath(name + u'.' + extension);
    if (!make(target, scratch.path(), file))
        QSKIP("this machine does not let the test make that kind of file here");
    const QStringList before = entriesOf(scratch.path());
    const struct stat was = statusOf(file);

    const Rendered made = renderTo(file, target == Target::Fifo ? file : QString());
    if (!renderer.isEmpty()) {
        QCOMPARE(made.run.exitCode, 4);
        QCOMPARE(made.run.error, QStringLiteral("orvanta-render: Impossibile salvare «%1»: %2\n").arg(file, renderer));
    } else {
        QVERIFY2(made.run.exitCode == 0, qPrintable(made.run.error));
    }
    const struct stat is = statusOf(file);
    const QStringList after = entriesOf(scratch.path());
    QCOMPARE(after, target == Target::New ? QStringList { name + u'.' + extension } : before);
    QCOMPARE(QFileInfo(file).isSymLink(), target == Target::LinkToFile || target == Target::LinkToCharacterDevice);
    switch (target) {
    case Target::New:
    case Target::File:
    case Target::LinkToFile:
        QCOMPARE(framesIn(file, extension, scratch.path()), frames);
        if (target != Target::New) {
            QCOMPARE(is.st_mode, was.st_mode);
            QCOMPARE(is.st_uid, was.st_uid);
            QCOMPARE(is.st_gid, was.st_gid);
        }
        break;
    case Target::Fifo: {
        QVERIFY(S_ISFIFO(is.st_mode));
        const QString copy = scratch.filePath(QStringLiteral("read.") + extension);
        QFile read(copy);
        QVERIFY(read.open(QIODevice::WriteOnly));
        read.write(made.read);
        read.close();
        QCOMPARE(framesIn(copy, extension, scratch.path()), frames);
        break;
    }
    default:
        // Refused or written into: the same thing in the same place.
        QCOMPARE(is.st_mode, was.st_mode);
        QCOMPARE(is.st_ino, was.st_ino);
        QCOMPARE(is.st_rdev, was.st_rdev);
        if (target == Target::ReadOnly) {
            QFile kept(file);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("com'era"));
        }
        break;
    }
}

// The windows' saves take the same writer with the dialog's rules: a read-only file is asked
// about and, the user saying yes, replaced keeping its permissions; a FIFO or a device, which
// the user of a window cannot have meant for a film, is refused by name, and nothing waits on
// a FIFO that nobody reads.
void FilmTargetsTest::throughTheDialogsWriter()
{
    QFETCH(QString, extension);
    QFETCH(Target, target);
    QFETCH(QString, dialog);
    if (needsTheSuperuser(target) && ::geteuid() != 0)
        QSKIP("only the superuser may make device nodes, even in a scratch folder: this row needs root");
    QTemporaryDir scratch;
    const QString file = scratch.filePath(name + u'.' + extension);
    if (!make(target, scratch.path(), file))
        QSKIP("this machine does not let the test make that kind of file here");
    const QStringList before = entriesOf(scratch.path());
    const struct stat was = statusOf(file);

    QStringList questions;
    const MessageBoxInterceptor answers([](const QString &) {},
                                        [&questions](const QString &question) {
                                            questions << question;
                                            return true;
                                        });
    const std::optional<WriteRules> rules = PictureExport::dialogRulesFor(file);
    QVERIFY(rules);
    QCOMPARE(questions,
             target == Target::ReadOnly
                 ? QStringList { QStringLiteral("«%1» è in sola lettura. Sostituirlo?").arg(file) }
                 : QStringList());
    const SweepFilm film(sampleParameters, PlotNumber::PR, 1.0, 5.0, frames, 0.5625, 12, frameSize, windowColour);
    const Result<Done> written = MovieFile::write(film, *MovieFile::formatOf(file), 30, 0, file, *rules, {}, 2);
    if (!dialog.isEmpty()) {
        QVERIFY(written.failed());
        QCOMPARE(written.failure(), QStringLiteral("Impossibile salvare «%1»: %2").arg(file, dialog));
    } else {
        QVERIFY2(written.ok(), qPrintable(written.failure()));
    }
    const struct stat is = statusOf(file);
    QCOMPARE(entriesOf(scratch.path()), target == Target::New ? QStringList { name + u'.' + extension } : before);
    QCOMPARE(QFileInfo(file).isSymLink(), target == Target::LinkToFile || target == Target::LinkToCharacterDevice);
    if (dialog.isEmpty()) {
        QCOMPARE(framesIn(file, extension, scratch.path()), frames);
        if (target != Target::New) {
            QCOMPARE(is.st_mode, was.st_mode);
            QCOMPARE(is.st_uid, was.st_uid);
        }
    } else {
        QCOMPARE(is.st_mode, was.st_mode);
        QCOMPARE(is.st_ino, was.st_ino);
        QCOMPARE(is.st_rdev, was.st_rdev);
    }
}

ORVANTA_TEST_MAIN(FilmTargetsTest)

#include "tst_filmtargets.moc"
