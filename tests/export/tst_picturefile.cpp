// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/failurereason.h"
#include "export/filewriter.h"
#include "export/picturefile.h"
#include "runtime/indexedsurface.h"
#include "tests/support/indexedpixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

// Exercises the picture writers and the file writer behind them from the outside: pictures are
// encoded in memory and decoded again, and files are written to fresh temporary folders and
// inspected afterwards. Qt Test runs a slot once for each row that its _data partner lists, so the
// partners hold the cases and the slots hold the procedure. The writing tests share one pattern:
// put known contents in place, attempt a write under some obstacle, then check the reported
// reason, the contents and, where leftovers matter, the folder's listing. Nothing passes from one
// test to the next.
Q_DECLARE_METATYPE(PictureFile::Format)
Q_DECLARE_METATYPE(VbColor)

// Picture files: their formats, PNG's pixels, SVG and PDF that read back, and writes that
// never leave half a file.
class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table first, then the
    // other runs once per row and reads its columns with QFETCH. Renaming one without the other
    // breaks the pairing.
    void tellsTheFormatFromTheName_data();
    void tellsTheFormatFromTheName();
    void pngKeepsEveryPixel_data();
    void pngKeepsEveryPixel();
    void pngSaysItsResolution();
    void indexedPngKeepsEveryPixel_data();
    void indexedPngKeepsEveryPixel();
    void svgAndPdfReadBack();
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void aFailedWriteKeepsTheFileThatWasThere_data();
    void aFailedWriteKeepsTheFileThatWasThere();
    void commonReasonsAreTheProgramsOwnWords_data();
    void commonReasonsAreTheProgramsOwnWords();
    void aWriteCutShortKeepsTheFileThatWasThere();
    void devicesAreWrittenIntoOnlyWhenAllowed_data();
    void devicesAreWrittenIntoOnlyWhenAllowed();
    void aKilledWriteLeavesNothingBehind();
    void aReplacedFileKeepsItsPermissions_data();
    void aReplacedFileKeepsItsPermissions();
};

void PictureFileTest::tellsTheFormatFromTheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("png") << "curva.png" << int(PictureFile::Format::Png);
    QTest::newRow("upper case") << "CURVA.PNG" << int(PictureFile::Format::Png);
    QTest::newRow("svg") << "/tmp/a.b/curva.svg" << int(PictureFile::Format::Svg);
    QTest::newRow("pdf") << "curva.pdf" << int(PictureFile::Format::Pdf);
    QTest::newRow("none") << "curva" << -1;
    QTest::newRow("another") << "curva.jpg" << -1;
    // The only dot stands before the last slash, so a search for the last dot in the whole path
    // would take "png/curva" for the extension.
    QTest::newRow("a folder's dot") << "/tmp/x.png/curva" << -1;
}

void PictureFileTest::tellsTheFormatFromTheName()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    // The result may hold no format, which the table writes as -1, a value that no row uses for a
    // real format.
    const auto found = PictureFile::formatOf(name);
    QCOMPARE(found ? int(*found) : -1, format);
    // The reverse direction: the extension given for a format, put after "x.", must lead back to
    // that format. This also fixes that extensionOf leaves out the dot, since "x." already brings
    // it.
    if (found)
        QCOMPARE(PictureFile::formatOf(QStringLiteral("x.") + PictureFile::extensionOf(*found)), found);
}

void PictureFileTest::pngKeepsEveryPixel_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("a plot's handful of colours") << 5;
    // A PNG palette holds at most 256 entries, so this row cannot be stored through one without
    // losing colours, while the row of 5 can.
    QTest::newRow("more than a colour table holds") << 1000;
}

void PictureFileTest::pngKeepsEveryPixel()
{
    QFETCH(int, colours);
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(qRgb(240, 240, 240));
    // The steps 37 and 53 share no factor with 640 and 360, so the points repeat only after 5760
    // turns, the least common multiple of the two sides; later turns paint over earlier ones. Red
    // and green both follow from i % colours: 5 gives five colours beside the grey, 1000 gives far
    // more than 256. qRgb keeps the low eight bits of each part, so a red of 999 is stored as 231.
    for (int i = 0; i < 20000; ++i)
        picture.setPixel((i * 37) % 640, (i * 53) % 360, qRgb(i % colours, (i * 7) % colours % 256, 200));
    const QImage back = QImage::fromData(PictureFile::png(picture), "png");
    // QImage's comparison also requires equal formats, and the decoder may choose another one,
    // such as an indexed one, so the picture read back is converted first.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
}

void PictureFileTest::pngSaysItsResolution()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDevicePixelRatio(2);
    const QImage back = QImage::fromData(PictureFile::png(picture), "png");
    // A ratio of 2 stands for 2 × 96 = 192 dots per inch. PNG stores whole pixels per metre, here
    // 7559, and 7559 × 0.0254 is about 191.9986, hence the rounding.
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 192);
}

void PictureFileTest::indexedPngKeepsEveryPixel_data()
{
    QTest::addColumn<int>("scale");
    // A column's type must be known to Qt's metatype system, which is what the declaration of
    // VbColor at the top provides.
    QTest::addColumn<VbColor>("background");
    QTest::newRow("1×") << 1 << RGB(239, 239, 239);
    QTest::newRow("2×, on black") << 2 << RGB(0, 0, 0);
    QTest::newRow("4×") << 4 << RGB(255, 255, 255);
}

// A picture of palette indices, grown after it was drawn, as a PNG file that pngcheck passes
// without a remark and that reads back to its pixels, at its resolution.
void PictureFileTest::indexedPngKeepsEveryPixel()
{
    QFETCH(int, scale);
    QFETCH(VbColor, background);
    IndexedSurface surface(QSize(300, 200) * scale, scale);
    surface.setBackColor(background);
    surface.Cls();
    // The coordinates stay within 300 by 200 at every scale, while the surface itself is made
    // scale times as large in pixels. i % 16 goes through all sixteen QBColor numbers.
    for (int i = 0; i < 3000; ++i)
        surface.PSet(float(i * 37 % 300), float(i * 53 % 200), QBColor(i % 16));
    surface.setForeColor(QBColor(12));
    // Both ends lie outside the 300 units of width, so the line must also be clipped at the left
    // and right edges.
    surface.Line(-10.0f, 5.0f, 400.0f, 190.0f);
    // Growing from 300 × 200 to 320 × 210 adds a strip at the right and one at the bottom that no
    // drawing call has touched.
    surface.resize(QSize(320, 210) * scale, scale);
    const IndexedImage picture = surface.takeAreaPicture();
    const QByteArray file = PictureFile::png(picture);

    QImage back = QImage::fromData(file, "png");
    back.setDevicePixelRatio(scale);
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), pixelsOf(picture));
    // The bottom right corner lies in the added area, so it must show the background colour set
    // before the resize.
    QCOMPARE(back.pixel(back.width() - 1, back.height() - 1), toQRgb(background));
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 96 * scale);

    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QCOMPARE(FileWriter::write(name, file).failure(), QString());
    QProcess pngcheck;
    pngcheck.start(QStringLiteral("pngcheck"), { name });
    // waitForFinished also returns false when the program could not be started, which is the case
    // the message explains.
    QVERIFY2(pngcheck.waitForFinished(), "pngcheck is missing: scripts/setup.sh --tests installs it");
    QVERIFY2(pngcheck.exitCode() == 0, pngcheck.readAllStandardOutput().constData());
}

void PictureFileTest::svgAndPdfReadBack()
{
    // The same painting function serves both formats, so the SVG and the PDF are made from
    // identical drawing calls.
    const auto paint = [](QPainter &painter) {
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(10, 10, 190, 90);
        painter.drawText(QPointF(20, 80), QStringLiteral("la posizione di P"));
    };
    const QByteArray svg = PictureFile::svg(QSize(200, 100), QStringLiteral("Orvanta"), paint);
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 200, 100));
    // The words must be in the file as text: glyphs turned into outlines would look the same but
    // could not be found here.
    QVERIFY(svg.contains("la posizione di P"));

    const QByteArray pdf = PictureFile::pdf(QSize(200, 100), QStringLiteral("Orvanta"), paint);
    QVERIFY(pdf.startsWith("%PDF-"));
    // Counts page objects by the character after the name, so that the page tree's "/Type /Pages"
    // is not counted. The sum of the three spellings must be one: a single page.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

void PictureFileTest::writesTheWholeFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("a short name") << "curva.png";
    // As long as a name may be: a hidden name beside it, made from it, could not be.
    QTest::newRow("a name of 255 bytes") << QString(251, u'c') + QStringLiteral(".png");
}

void PictureFileTest::writesTheWholeFile()
{
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    const QString name = folder.filePath(fileName);
    QCOMPARE(FileWriter::write(name, "prima").failure(), QString());
    // The second write meets an existing file, so this covers replacement as well as creation.
    QCOMPARE(FileWriter::write(name, "seconda versione").failure(), QString());
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("seconda versione"));
}

void PictureFileTest::aFailedWriteKeepsTheFileThatWasThere_data()
{
    QTest::addColumn<QString>("where"); // in the temporary folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in place of the file") << "cartella"
                                                   << "è una cartella, non un file";
    QTest::newRow("a folder that does not exist") << "manca/curva.png"
                                                  << "la cartella non esiste";
    QTest::newRow("a folder that cannot be written") << "chiusa/curva.png"
                                                     << "manca il permesso di scrivere lì";
    QTest::newRow("a file in place of a folder") << "piano/curva.png"
                                                 << "una parte del percorso non è una cartella";
}

void PictureFileTest::aFailedWriteKeepsTheFileThatWasThere()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. It then stands where the path "piano/curva.png" needs a folder.
    QVERIFY(QFile(folder.filePath(QStringLiteral("piano"))).open(QIODevice::WriteOnly));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cartella")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chiusa")));
    const QString locked = folder.filePath(QStringLiteral("chiusa"));
    // This file is made before its folder is locked, since afterwards it could not be created.
    // Only the "chiusa" row aims at it; for the other rows it is a bystander that must stay as it
    // was.
    const QString kept = folder.filePath(QStringLiteral("chiusa/curva.png"));
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("com'era");
    }
    // Read and execute without write: the folder can still be entered and its file read, but no
    // entry can be added, renamed or removed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (where.startsWith(u"chiusa") && QFileInfo(locked).isWritable())
        QSKIP("running as root, every folder can be written");

    const QString why = FileWriter::write(folder.filePath(where), "nuovo").failure();
    QVERIFY(!why.isEmpty());
    QVERIFY2(why.startsWith(u"Impossibile salvare"), qPrintable(why));
    // The reason must close the message, right after the quoted path, so nothing may follow it.
    QVERIFY2(why.endsWith(QStringLiteral("»: ") + reason), qPrintable(why));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("com'era"));
    // Without write permission on the folder, the temporary folder's cleanup could not remove the
    // file inside it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void PictureFileTest::commonReasonsAreTheProgramsOwnWords_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("words"); // empty: the system's own
    QTest::newRow("no space left") << ENOSPC << "non c'è più spazio sul disco";
    QTest::newRow("over the quota") << EDQUOT << "non c'è più spazio sul disco";
    QTest::newRow("a read-only file system") << EROFS << "il disco si può solo leggere";
    QTest::newRow("a folder, opened as a file") << EISDIR << "al suo posto c'è una cartella";
    QTest::newRow("not permitted") << EPERM << "manca il permesso di scrivere lì";
    QTest::newRow("an input/output error") << EIO << "";
    QTest::newRow("a name too long") << ENAMETOOLONG << "";
}

void PictureFileTest::commonReasonsAreTheProgramsOwnWords()
{
    QFETCH(int, code);
    QFETCH(QString, words);
    // inWords receives the system's text for the error, not its number. Text it has no words for
    // must come back unchanged, which an empty cell in the table stands for.
    const QString system = qt_error_string(code);
    QCOMPARE(FailureReason::inWords(system), words.isEmpty() ? system : words);
}

// The system takes the first kilobyte of the new file and refuses the rest, as a full disk
// does: the file that was there stays, not a part of the new one.
void PictureFileTest::aWriteCutShortKeepsTheFileThatWasThere()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QVERIFY(FileWriter::write(name, "com'era").ok());

    // Ignored, the signal that the limit raises lets the write fail instead of ending the test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered. The hard one keeps its value, because an ordinary process
    // could not raise it again and the limit could not be put back.
    const rlimit limit { 1024, previous.rlim_max };
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString why = FileWriter::write(name, QByteArray(8192, 'x')).failure();
    // Limit and signal handler belong to the whole process, so both are restored before the checks
    // below, which leave the function at the first failure.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    // The system's own reason, not an unknown error.
    QCOMPARE(why,
             QStringLiteral("Impossibile salvare «%1»: %2").arg(name, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("com'era"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "curva.png" });
}

void PictureFileTest::devicesAreWrittenIntoOnlyWhenAllowed_data()
{
    QTest::addColumn<int>("minor"); // of a memory device's node: 3 the null device, 7 the full one
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("intoStreams");
    QTest::addColumn<QString>("says"); // empty: written
    const QString refused = QStringLiteral("è un dispositivo, non un file");
    QTest::newRow("null, refused") << 3 << false << false << refused;
    QTest::newRow("null, written into") << 3 << false << true << "";
    QTest::newRow("full, refused") << 7 << false << false << refused;
    QTest::newRow("full, out of space") << 7 << false << true << "non c'è più spazio sul disco";
    QTest::newRow("a link to null, refused") << 3 << true << false << refused;
    QTest::newRow("a link to null, written into") << 3 << true << true << "";
    QTest::newRow("a link to full, out of space") << 7 << true << true << "non c'è più spazio sul disco";
}

// A device node made in the scratch folder with a memory device's numbers, named as it is or
// through a link: refused, or written into when allowed, and never replaced: the link still
// leads to the node, the node is still a device. Only the superuser may make the node.
void PictureFileTest::devicesAreWrittenIntoOnlyWhenAllowed()
{
    QFETCH(int, minor);
    QFETCH(bool, throughLink);
    QFETCH(bool, intoStreams);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString node = folder.filePath(QStringLiteral("nodo"));
    // Major number 1 is Linux's group of memory devices. The null device accepts and drops what is
    // written, while the full one answers every write with "no space left", which gives a real
    // write error without filling a disk.
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, unsigned(minor))) != 0)
        QSKIP("only the superuser may make device nodes, even in a scratch folder: this row needs root");
    const QString name = throughLink ? folder.filePath(QStringLiteral("curva.png")) : node;
    // The link's target is relative and so is resolved from the link's own folder, where the node
    // lies.
    if (throughLink)
        QVERIFY(QFile::link(QStringLiteral("nodo"), name));
    QCOMPARE(fileTargetOf(name), FileTarget::CharacterDevice);
    // Taken before the write and compared after it, so that any added or missing entry shows.
    // QDir::System is needed because device nodes are left out of a listing without it.
    const QStringList entries = QDir(folder.path())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QString why = FileWriter::write(name, "nuovo", { .intoStreams = intoStreams }).failure();
    // The message names the path the caller gave, so for a link it is the link and not the node
    // behind it.
    QCOMPARE(why, says.isEmpty() ? QString() : QStringLiteral("Impossibile salvare «%1»: %2").arg(name, says));
    QCOMPARE(QFileInfo(name).isSymLink(), throughLink);
    QCOMPARE(fileTargetOf(node), FileTarget::CharacterDevice);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             entries);
}

// The process killed in the middle of a write, after its first megabyte: the file that was
// there is whole and nothing else is left in the folder, no hidden temporary file either.
void PictureFileTest::aKilledWriteLeavesNothingBehind()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QVERIFY(FileWriter::write(name, "com'era").ok());

    // The child gets its own copy of the folder object and must not run its destructor, which
    // would delete the folder under the parent. SIGKILL ends it at once, with no destructor or
    // exit handler run, so the writer cannot tidy up after itself either.
    const pid_t child = ::fork();
    if (child == 0) {
        Result<std::unique_ptr<FileWriter>> opened = FileWriter::open(name);
        if (opened.ok())
            (void)(*opened)->stream().write(QByteArray(1 << 20, 'x'));
        ::raise(SIGKILL);
        ::_exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Confirms that the child died from the signal and did not end normally, which would have
    // given the writer a chance to clean up.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("com'era"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList { "curva.png" });
}

void PictureFileTest::aReplacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("replaceReadOnly");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("0640") << 0640u << false << true;
    QTest::newRow("0444, refused") << 0444u << false << false;
    QTest::newRow("0444, replaced as the user said") << 0444u << true << true;
}

// A file is replaced by one with its permissions, and a read-only one only when the user said
// so: not silently by the superuser either.
void PictureFileTest::aReplacedFileKeepsItsPermissions()
{
    QFETCH(uint, mode);
    QFETCH(bool, replaceReadOnly);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QVERIFY(FileWriter::write(name, "com'era").ok());
    // chmod sets the mode exactly, whereas the mode a file is created with is also cut down by the
    // umask.
    QCOMPARE(::chmod(QFile::encodeName(name).constData(), mode_t(mode)), 0);

    // The folder stays writable, and replacing an entry by renaming depends on the folder's
    // permissions, not the file's. The system would therefore not stop the replacement of a 0444
    // file: the refusal has to come from the writer.
    const QString why = FileWriter::write(name, "nuovo", { .replaceReadOnly = replaceReadOnly }).failure();
    QCOMPARE(why.isEmpty(), replaced);
    if (!replaced)
        QCOMPARE(
            why,
            QStringLiteral("Impossibile salvare «%1»: il file è in sola lettura e non viene sostituito").arg(name));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(replaced ? "nuovo" : "com'era"));
    struct stat status
    { };
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &status), 0);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640. The mode is
    // compared in the refused row too, where the old file must keep its own.
    QCOMPARE(uint(status.st_mode & 07777), mode);
}

// Text needs the font database, which a GUI application brings.
QTEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
