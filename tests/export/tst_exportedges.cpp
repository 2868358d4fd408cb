// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"
#include "app/program.h"
#include "export/filewriter.h"
#include "export/pictureexport.h"
#include "forms/msgbox.h"
#include "tests/support/activation.h"
#include "tests/support/addressspace.h"
#include "tests/support/testmain.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A window's picture at the edges: a clipboard that draws the SVG only when asked, files that
// are read-only, FIFOs or devices, and pictures too large to be drawn.
class ExportEdgesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theClipboardDrawsTheSvgOnlyWhenAsked();
    void theLegendOnTheClipboardOutlivesItsWindow();
    void aPictureTooLargeIsToldAndLosesNothing_data();
    void aPictureTooLargeIsToldAndLosesNothing();
    void aPictureTooLargeForTheMemoryIsToldAndLosesNothing();
    void aReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo_data();
    void aReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo();
    void streamsAreRefusedSayingWhatTheyAre_data();
    void streamsAreRefusedSayingWhatTheyAre();
    void longWorkShowsProgressAndCanBeCancelled();

private:
    QStringList m_messages;
    QStringList m_questions;
    bool m_reply = false;
    std::unique_ptr<MessageBoxInterceptor> m_answer;
    QWidget m_window;
};

namespace {

// A picture of `size` that counts how often it is drawn as vectors.
ExportPicture countedPicture(QSize size, int &drawn)
{
    return { QStringLiteral("Orvanta"),
             size,
             [size](int scale) {
                 QImage image(size * scale, QImage::Format_RGB32);
                 image.fill(Qt::white);
                 image.setDevicePixelRatio(scale);
                 return image;
             },
             [size](int scale) {
                 QImage image(size * scale, QImage::Format_RGB32);
                 image.fill(Qt::white);
                 image.setDevicePixelRatio(scale);
                 return PictureFile::png(image);
             },
             [&drawn, size](QPainter &painter) {
                 ++drawn;
                 painter.fillRect(QRect(QPoint(0, 0), size), Qt::red);
             },
             std::nullopt,
             std::nullopt };
}

ExportPicture plotPicture(QSize area)
{
    return ExportedPictures::plot(PlotPicture { area, RGB(255, 255, 255), {} });
}

QByteArray contentsOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &name)
{
    struct stat status
    { };
    return ::stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

void ExportEdgesTest::init()
{
    m_messages.clear();
    m_questions.clear();
    m_answer = std::make_unique<MessageBoxInterceptor>([this](const QString &text) { m_messages << text; },
                                                       [this](const QString &text) {
                                                           m_questions << text;
                                                           return m_reply;
                                                       });
}

void ExportEdgesTest::cleanup()
{
    m_answer.reset();
}

// Copying offers the image and the SVG, and draws the SVG only when it is pasted, each time.
void ExportEdgesTest::theClipboardDrawsTheSvgOnlyWhenAsked()
{
    int drawn = 0;
    PictureExport exporter;
    exporter.copy(countedPicture(QSize(40, 20), drawn), 1.0);
    const QMimeData *offer = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offer);
    QVERIFY(offer->hasImage());
    QVERIFY(offer->formats().contains(u"image/svg+xml"));
    QCOMPARE(drawn, 0);
    const QByteArray svg = offer->data(QStringLiteral("image/svg+xml"));
    QCOMPARE(drawn, 1);
    QVERIFY2(svg.contains("<svg") && svg.contains("#ff0000"), svg.left(300).constData());
    QCOMPARE(qvariant_cast<QImage>(offer->imageData()).size(), QSize(40, 20));
    QCOMPARE(m_messages, QStringList());
}

// The legend page copied, then the program's windows gone, as when the program ends and the
// clipboard is handed over: the SVG asked for then is still the page, text and all.
void ExportEdgesTest::theLegendOnTheClipboardOutlivesItsWindow()
{
    auto program = std::make_unique<Program>();
    program->start();
    waitForActivation(program->forms());
    program->pictureExport().copy(ExportedPictures::legend(program->form1().picture()), 1.0);
    program.reset();
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("<text") || svg.contains("<path"));
}

void ExportEdgesTest::aPictureTooLargeIsToldAndLosesNothing_data()
{
    QTest::addColumn<int>("kind"); // 0: copied, 1 to 3: saved as PNG at that scale
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QString>("says");
    const QString beyond = QStringLiteral("un lato può avere al più 16384 pixel");
    QTest::newRow("8000 × 8000 as PNG 4×") << 4 << QSize(8000, 8000) << "32000 × 32000 pixel: " + beyond;
    QTest::newRow("9000 × 100 as PNG 2×") << 2 << QSize(9000, 100) << "18000 × 200 pixel: " + beyond;
    QTest::newRow("copied at 1×, 20000 wide") << 0 << QSize(20000, 10) << "20000 × 10 pixel: " + beyond;
}

// The plot window's picture beyond the largest image: the user is told its size and why, a
// file that was there stays as it was, and so does what the clipboard held.
void ExportEdgesTest::aPictureTooLargeIsToldAndLosesNothing()
{
    QFETCH(int, kind);
    QFETCH(QSize, area);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QVERIFY(FileWriter::write(name, "com'era").ok());
    auto *before = new QMimeData;
    before->setText(QStringLiteral("di prima"));
    QGuiApplication::clipboard()->setMimeData(before);

    PictureExport exporter;
    if (kind == 0)
        exporter.copy(plotPicture(area), 1.0);
    else
        QVERIFY(!exporter.saveAs(m_window, plotPicture(area), { name, PictureFile::Format::Png, kind }));
    QCOMPARE(m_messages, QStringList { "Impossibile disegnare l'immagine di " + says });
    QCOMPARE(contentsOf(name), QByteArray("com'era"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("di prima"));
}

// Within the largest side, under 512 MB of address space: the same message, that the memory
// does not suffice, where a 0 × 0 PNG used to replace the file.
void ExportEdgesTest::aPictureTooLargeForTheMemoryIsToldAndLosesNothing()
{
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    QVERIFY(FileWriter::write(name, "com'era").ok());
    // In a child process, so that the memory runs short there and not on the machine.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        limitAddressSpace(rlim_t(512) << 20);
        PictureExport exporter;
        const bool saved = exporter.saveAs(m_window, plotPicture(QSize(8000, 8000)),
                                           { name, PictureFile::Format::Png, 2 });
        const QStringList expected { "Impossibile disegnare l'immagine di 16000 × 16000 pixel: la memoria non basta" };
        _exit(!saved && m_messages == expected ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the child died instead of refusing the picture");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contentsOf(name), QByteArray("com'era"));
}

void ExportEdgesTest::aReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo_data()
{
    QTest::addColumn<bool>("reply");
    QTest::newRow("Sì") << true;
    QTest::newRow("No") << false;
}

// A read-only file is asked about: Sì replaces it, still read-only; No leaves it as it was.
void ExportEdgesTest::aReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo()
{
    QFETCH(bool, reply);
    m_reply = reply;
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.svg"));
    QVERIFY(FileWriter::write(name, "com'era").ok());
    QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0444), 0);

    int drawn = 0;
    PictureExport exporter;
    QCOMPARE(exporter.saveAs(m_window, countedPicture(QSize(40, 20), drawn), { name, PictureFile::Format::Svg, 1 }),
             reply);
    QCOMPARE(m_questions, QStringList { QStringLiteral("«%1» è in sola lettura. Sostituirlo?").arg(name) });
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(contentsOf(name).startsWith("com'era"), !reply);
    QCOMPARE(modeOf(name) & 07777, mode_t(0444));
}

void ExportEdgesTest::streamsAreRefusedSayingWhatTheyAre_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("a FIFO") << "fifo"
                            << "è una FIFO (una pipe con nome), non un file";
    QTest::newRow("a link to a device") << "device"
                                        << "è un dispositivo, non un file";
}

// A FIFO or a device chosen in the save dialog is no file to keep a picture in: refused, and
// left as it is.
void ExportEdgesTest::streamsAreRefusedSayingWhatTheyAre()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.png"));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), name));
    const mode_t before = modeOf(name);

    int drawn = 0;
    PictureExport exporter;
    QVERIFY(!exporter.saveAs(m_window, countedPicture(QSize(40, 20), drawn), { name, PictureFile::Format::Png, 1 }));
    QCOMPARE(m_messages, QStringList { QStringLiteral("Impossibile salvare «%1»: %2").arg(name, says) });
    QCOMPARE(modeOf(name), before);
}

// A picture that takes long to draw: the window's thread goes on meanwhile, the dialog shows
// with Annulla, and Annulla writes nothing, though the drawing ends only afterwards.
void ExportEdgesTest::longWorkShowsProgressAndCanBeCancelled()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("curva.svg"));
    QVERIFY(FileWriter::write(name, "com'era").ok());
    QSemaphore drawing;
    QSemaphore release;
    const QSize size(40, 20);
    const ExportPicture slow { QStringLiteral("Orvanta"),
                               size,
                               {},
                               {},
                               [&](QPainter &painter) {
                                   drawing.release();
                                   release.acquire();
                                   painter.fillRect(QRect(QPoint(0, 0), size), Qt::red);
                               },
                               std::nullopt,
                               std::nullopt };
    m_window.show();
    bool cancelled = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(drawing.available() == 1);
        auto *dialog = m_window.findChild<QProgressDialog *>(QStringLiteral("ExportProgress"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->labelText(), QStringLiteral("Salvataggio di «curva.svg»…"));
        auto *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Annulla"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
    });
    {
        PictureExport exporter;
        QVERIFY(!exporter.saveAs(m_window, slow, { name, PictureFile::Format::Svg, 1 }));
        QVERIFY(cancelled);
        QCOMPARE(contentsOf(name), QByteArray("com'era"));
        // The drawing goes on after Annulla; the exporter waits for it before it goes.
        release.release();
    }
    QCOMPARE(contentsOf(name), QByteArray("com'era"));
    QCOMPARE(m_messages, QStringList());
    m_window.hide();
}

ORVANTA_TEST_MAIN(ExportEdgesTest)
#include "tst_exportedges.moc"
