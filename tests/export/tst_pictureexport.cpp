// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"
#include "app/program.h"
#include "export/filewriter.h"
#include "legend/legendview.h"
#include "forms/drawingsurface.h"
#include "forms/picturemenu.h"
#include "tests/support/activation.h"
#include "tests/support/filesunder.h"
#include "tests/support/programsteps.h"
#include "tests/support/startedprogram.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The pixels alone, whatever the format and the device pixel ratio.
QImage rgb(const QImage &image)
{
    // QImage's == is false for two images of different formats even when their pixels agree, so
    // both sides of a comparison pass through RGB32 here. The ratio is set to 1 so that the size
    // is read in plain pixels.
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// The SVG read back at its own size on white.
QImage rendered(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    // The image takes the size of the SVG's view box, one pixel for each unit, so a caller can
    // compare its size with the picture's area.
    QImage image(renderer.viewBox().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// A pixel read from an RGB32 image has an alpha of 255, so the background passed in must be opaque
// too, or every pixel would count as different.
int pixelsOtherThan(const QImage &image, QRgb background)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != background;
    return n;
}

// A file that cannot be opened gives the same empty result as an empty file; callers compare the
// contents, so a missing file fails their check.
QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the page objects by their dictionary entry. The character after "/Page" matters: without
// it "/Type /Pages", the node that lists the pages, would count too, and a PDF of one page would
// give 2. It sees only entries written uncompressed with this spacing.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

} // namespace

// Copy, save and print from the plot window and the legend window of the real program, with
// the real file dialog answered as a user would.
class PictureExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesWhatTheNameAndTheKindSay_data();
    void savesWhatTheNameAndTheKindSay();
    void savesTheLegendPage_data();
    void savesTheLegendPage();
    void suggestsANameInThePicturesFolderThenTheLastFolder();
    void asksBeforeReplacingAFile();
    void cancelWritesNothing();
    void writesNoFileButThePicture();
    void aFailedWriteKeepsTheFileAndSaysWhy_data();
    void aFailedWriteKeepsTheFileAndSaysWhy();
    void copiesTheImageAndTheSvg_data();
    void copiesTheImageAndTheSvg();
    void anEmptyPictureLeavesAsTheEmptyPicture();

private:
    using Answer = std::function<void(QFileDialog &dialog)>;

    // A QVERIFY or QCOMPARE that fails in one of these helpers returns from the helper alone: the
    // failure is recorded, but the calling test goes on.
    void plotTheSample();
    void plot(const QStringList &texts);
    /// Presses `key` with Ctrl in `window`, and answers the file dialog it opens with `answer`.
    void pressAndAnswer(QWidget &window, Qt::Key key, const Answer &answer);
    /// A user's answer: the kind of file at `filterIndex`, then in `folder`, `name` typed, then
    /// Return.
    [[nodiscard]] static Answer choose(int filterIndex, const QString &folder, const QString &name);
    [[nodiscard]] QWidget &window(const QString &name);

    // One home for all the cases, so what a case leaves in it is there for the next one unless
    // that case, init() or cleanup() removes it.
    QTemporaryDir m_home;
    [[nodiscard]] QString settingsFile() const { return m_home.filePath(QStringLiteral("orvanta.conf")); }

    std::unique_ptr<StartedProgram> m_started;
    // Points into m_started, so it has to be set again each time the program is started anew.
    Program *m_program = nullptr;
    QStringList m_messages;
    // Tells pressAndAnswer() whether its timer ever met a file dialog during the last key press.
    bool m_answered = false;
};

void PictureExportTest::initTestCase()
{
    // A home of the test's own, with no pictures folder and no desktop settings.
    qputenv("HOME", m_home.path().toLocal8Bit());
    // Set before init() builds the first program, so that no program of this test looks into the
    // real user's folders.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
}

void PictureExportTest::init()
{
    m_messages.clear();
    // Each case is a first run: no settings from the one before.
    QFile::remove(settingsFile());
    // The program's messages land in m_messages, which the tests read, and its settings go to a
    // file that a test can keep for a second run.
    m_started = std::make_unique<StartedProgram>(m_messages, settingsFile());
    m_program = &m_started->program();
}

void PictureExportTest::cleanup()
{
    m_started.reset();
    // Only some cases make this folder. Left behind, it would change the folder suggested in later
    // cases, which count on a home without it; when it is not there, nothing happens.
    QDir(m_home.filePath(QStringLiteral("Pictures"))).removeRecursively();
}

void PictureExportTest::plotTheSample()
{
    // The same path as plot(), except that Command4 is pressed where plot() types its texts.
    // Command1 comes last in both and brings up Form4.
    goToParameters(*m_program);
    QTest::mouseClick(m_program->form3().findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    QTest::mouseClick(m_program->form3().findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QVERIFY(QTest::qWaitForWindowActive(&m_program->form4()));
}

// Form4 is expected to become active even when the values are refused:
// anEmptyPictureLeavesAsTheEmptyPicture() relies on that.
void PictureExportTest::plot(const QStringList &texts)
{
    goToParameters(*m_program);
    typeParameters(*m_program, texts);
    QTest::mouseClick(m_program->form3().findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    waitForActivation(m_program->forms());
    QVERIFY(QTest::qWaitForWindowActive(&m_program->form4()));
}

void PictureExportTest::pressAndAnswer(QWidget &window, Qt::Key key, const Answer &answer)
{
    m_answered = false;
    // The dialog runs its own event loop inside the key press: it is answered from there.
    auto *poll = new QTimer(this);
    // The timer keeps a copy of the answer and looks again at each tick until a file dialog is the
    // active modal widget and visible; any other modal widget, or none, is passed over.
    connect(poll, &QTimer::timeout, this, [this, poll, answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->deleteLater();
        // Stopped before the answer runs: the answer runs the event loop itself, and another tick
        // in there would answer the same dialog twice.
        poll->stop();
        // Set before the checks that follow, so that a dialog that opened but did not become
        // active is not reported as one that never opened.
        m_answered = true;
        // As on a desktop, the dialog is the active window, its name field has the focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        answer(*dialog);
    });
    // Has to run before the key is pressed, because the key press does not return until the dialog
    // is closed.
    poll->start(10);
    // Offscreen, no window manager hands the focus back once a dialog has closed.
    if (!window.isActiveWindow())
        window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key, Qt::ControlModifier);
    // The dialog has come and gone inside the key press, so the flag is final here and needs no
    // waiting.
    QVERIFY2(m_answered, "no file dialog opened");
    // A modal widget that is still up would keep the next key or click from reaching the window.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// Returns the answer instead of giving it: pressAndAnswer() calls it once the dialog is up. Its
// three values are captured by copy, as it runs after choose() has returned.
PictureExportTest::Answer PictureExportTest::choose(int filterIndex, const QString &folder, const QString &name)
{
    return [filterIndex, folder, name](QFileDialog &dialog) {
        // Comes before the typing, since the bare name typed below is taken relative to the
        // dialog's folder.
        dialog.setDirectory(folder);
        auto *kinds = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(kinds);
        kinds->setFocus();
        // Each Down moves one entry on from the one selected when the dialog opens, so filterIndex
        // is right only if that is the first: 3 means three presses, from PNG at 1× to SVG.
        for (int i = 0; i < filterIndex; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setFocus();
        // Selects the suggested name, so that the typing replaces it instead of adding to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        // When the name belongs to an existing file, this key press opens the question about
        // replacing it and returns only after the question is answered. Whoever answers must be
        // queued beforehand.
        QTest::keyClick(field, Qt::Key_Return);
    };
}

QWidget &PictureExportTest::window(const QString &name)
{
    // Every name but Form1 gives Form4. The cast gives the two branches a common type, which the
    // conditional operator needs.
    return name == u"Form1" ? static_cast<QWidget &>(m_program->form1()) : m_program->form4();
}

void PictureExportTest::savesWhatTheNameAndTheKindSay_data()
{
    // The filter is the position in the dialog's list of kinds: 0, 1 and 2 are PNG at 1×, 2× and
    // 4×, 3 is SVG and 4 is PDF. The format travels as an int and is cast back in the test.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scale");
    const int png = int(PictureFile::Format::Png), svg = int(PictureFile::Format::Svg),
              pdf = int(PictureFile::Format::Pdf);
    QTest::newRow("PNG at 1×") << 0 << "curva.png"
                               << "curva.png" << png << 1;
    QTest::newRow("PNG at 2×") << 1 << "curva.png"
                               << "curva.png" << png << 2;
    QTest::newRow("PNG at 4×, no extension") << 2 << "curva"
                                             << "curva.png" << png << 4;
    QTest::newRow("SVG, no extension") << 3 << "curva"
                                       << "curva.svg" << svg << 1;
    // An extension that names no known format is kept as part of the name, and the kind chosen
    // decides: "curva.v2" is written as a PDF, not as "curva.v2.pdf".
    QTest::newRow("PDF, the user's own extension") << 4 << "curva.v2"
                                                   << "curva.v2" << pdf << 1;
    QTest::newRow("the extension over the kind") << 0 << "curva.pdf"
                                                 << "curva.pdf" << pdf << 1;
    // The extension counts in capitals too and is kept as typed. The SVG kind carries no PNG
    // scale, so the picture is expected at 1×.
    QTest::newRow("PNG typed, SVG chosen") << 3 << "curva.PNG"
                                           << "curva.PNG" << png << 1;
}

void PictureExportTest::savesWhatTheNameAndTheKindSay()
{
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, format);
    QFETCH(int, scale);
    plotTheSample();
    const std::size_t plots = m_program->form4().records().size();
    QTemporaryDir folder;
    pressAndAnswer(m_program->form4(), Qt::Key_S, choose(filter, folder.path(), typed));
    QVERIFY(m_messages.isEmpty());
    // The whole list is compared, so a second file beside the picture fails as well as a wrong
    // name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({ written }));
    // The dialog took the focus and gave it back: no plot again.
    QCOMPARE(m_program->form4().records().size(), plots);

    const QByteArray file = contentsOf(folder.filePath(written));
    const PlotPicture picture = m_program->form4().picture();
    switch (PictureFile::Format(format)) {
    case PictureFile::Format::Png: {
        const QImage saved = QImage::fromData(file, "png");
        QCOMPARE(saved.size(), picture.area * scale);
        // At 1× the file is held against the pixels of the window itself. The window shows nothing
        // at 2× or 4×, so there the reference is the picture drawn at that scale.
        if (scale == 1) {
            const ImageSurface &window = m_program->form4().drawingSurface()->surface();
            QCOMPARE(rgb(saved), rgb(window.image().copy(QRect(QPoint(0, 0), window.pixelSize()))));
        } else {
            QCOMPARE(rgb(saved), rgb(picture.image(scale)));
        }
        break;
    }
    case PictureFile::Format::Svg: {
        QVERIFY(QSvgRenderer(file).isValid());
        const QImage back = rendered(file);
        QCOMPARE(back.size(), picture.area);
        // Shows that a curve's worth of pixels was drawn, not that they match the window: the SVG
        // goes through another renderer, whose edges may differ.
        QVERIFY(pixelsOtherThan(back, toQRgb(picture.background)) > 3000);
        break;
    }
    case PictureFile::Format::Pdf:
        QVERIFY(file.startsWith("%PDF-"));
        QCOMPARE(pdfPages(file), 1);
        break;
    }
}

void PictureExportTest::savesTheLegendPage_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("scale");
    QTest::newRow("PNG at 1×") << 0 << 1;
    QTest::newRow("PNG at 2×") << 1 << 2;
    QTest::newRow("PNG at 4×") << 2 << 4;
    // Scale 0 stands for SVG, which has no pixels to scale; the test takes its own branch for it.
    QTest::newRow("SVG") << 3 << 0;
}

// The legend's page leaves as the document area shows it: the same pixels at 1×, finer at 2×
// and 4×, and in SVG its text as text.
void PictureExportTest::savesTheLegendPage()
{
    QFETCH(int, filter);
    QFETCH(int, scale);
    Form1 &form1 = m_program->form1();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    auto *area = form1.findChild<LegendView *>(QStringLiteral("OLE1"));
    QTemporaryDir folder;
    pressAndAnswer(form1, Qt::Key_S, choose(filter, folder.path(), QStringLiteral("legenda")));
    QVERIFY(m_messages.isEmpty());
    if (scale == 0) {
        const QByteArray svg = contentsOf(folder.filePath(QStringLiteral("legenda.svg")));
        QVERIFY(QSvgRenderer(svg).isValid());
        QCOMPARE(QSvgRenderer(svg).viewBox().size(), area->size());
        // The word can be found only if the letters are written as text; as outlines they would
        // leave no such string in the file.
        QVERIFY(svg.contains("posizione"));
        QVERIFY2(!svg.contains("<image"), "the figure is a bitmap");
        return;
    }
    const QImage saved(folder.filePath(QStringLiteral("legenda.png")));
    QCOMPARE(saved.size(), area->size() * scale);
    const QImage shown = area->grab().toImage();
    if (scale == 1) {
        QCOMPARE(rgb(saved), rgb(shown));
        return;
    }
    // Every dark pixel of the area has dark pixels in its block of the larger picture.
    int dark = 0, covered = 0;
    // The search takes in the neighbouring pixels, since finer drawing can shift an edge. At 4×,
    // pixel (10, 20) is looked for in columns 36 to 47 and rows 76 to 87, the blocks of 3 × 3
    // pixels. At the borders the range leaves the picture, so contains() is asked before pixel().
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Dark is below 96 on screen, but below 160 is enough in the larger picture, where a
            // thin stroke may come out lighter.
            if (qGray(shown.pixel(x, y)) >= 96)
                continue;
            ++dark;
            bool found = false;
            for (int sy = (y - 1) * scale; sy < (y + 2) * scale && !found; ++sy)
                for (int sx = (x - 1) * scale; sx < (x + 2) * scale && !found; ++sx)
                    found = saved.rect().contains(sx, sy) && qGray(saved.pixel(sx, sy)) < 160;
            covered += found;
        }
    }
    // Without this an empty page would pass, as 0 of 0 pixels are covered.
    QVERIFY(dark > 10000);
    // One dark pixel in a hundred may be missed: of 20000, at least 19800 must be covered.
    QVERIFY2(covered >= dark * 99 / 100, qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(dark)));
}

void PictureExportTest::suggestsANameInThePicturesFolderThenTheLastFolder()
{
    Form1 &form1 = m_program->form1();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QString folder, name, kind;
    // Notes what the dialog proposes and leaves with Escape, so that looking saves nothing. The
    // three strings are overwritten at each call.
    const auto look = [&](QFileDialog &dialog) {
        folder = dialog.directory().absolutePath();
        name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        kind = dialog.selectedNameFilter();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    // No pictures folder: the home folder.
    pressAndAnswer(form1, Qt::Key_S, look);
    QCOMPARE(folder, QDir(m_home.path()).absolutePath());
    // The digits depend on when the test runs, so only their pattern is checked: a date, then six
    // digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^orvanta-20\\d\\d-\\d\\d-\\d\\d-\\d{6}\\.png$")).match(name).hasMatch(),
             qPrintable(name));
    QCOMPARE(kind, SaveFormats::filters().constFirst());

    // Made while the program is running: the next dialog has to find it, so the folder must be
    // looked up for each dialog and not once at the start.
    QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Pictures")));
    pressAndAnswer(form1, Qt::Key_S, look);
    QCOMPARE(folder, QDir(m_home.filePath(QStringLiteral("Pictures"))).absolutePath());

    // Once saved somewhere, the next dialog of any window opens there.
    QTemporaryDir elsewhere;
    pressAndAnswer(form1, Qt::Key_S, choose(0, elsewhere.path(), QStringLiteral("legenda.png")));
    QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("legenda.png"))));
    plotTheSample();
    pressAndAnswer(m_program->form4(), Qt::Key_S, look);
    QCOMPARE(folder, QDir(elsewhere.path()).absolutePath());

    // And so does the first dialog of the next run.
    m_started.reset();
    // Unlike in init(), the settings file is kept between the two programs, as it is what carries
    // the last folder over.
    m_started = std::make_unique<StartedProgram>(m_messages, settingsFile());
    m_program = &m_started->program();
    pressAndAnswer(m_program->form1(), Qt::Key_S, look);
    // The Pictures folder still exists here, so this also shows that the last folder used goes
    // before it.
    QCOMPARE(folder, QDir(elsewhere.path()).absolutePath());
}

// The dialog asks before replacing a file, also when the name typed gets its extension only
// from the kind chosen; "No" leaves the file, "Yes" replaces it.
void PictureExportTest::asksBeforeReplacingAFile()
{
    plotTheSample();
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("curva.png"));
    // These bytes are no PNG, so a plain comparison tells whether the file was replaced.
    QVERIFY(FileWriter::write(kept, "com'era").ok());

    // "No" goes first: it must leave the file in place for the second pass to be asked about it
    // again.
    for (const bool replace : { false, true }) {
        QString question;
        pressAndAnswer(m_program->form4(), Qt::Key_S, [&](QFileDialog &dialog) {
            // Queued before the name is typed, because the question runs its own event loop inside
            // the Return of choose(), and only something already waiting can answer it.
            QTimer::singleShot(0, &dialog, [&] {
                QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                question = box->text();
                QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
                if (replace)
                    return;
                // After "No" the file dialog is back and still open. Without the Escape the Ctrl+S
                // key press would never return.
                QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            choose(0, folder.path(), QStringLiteral("curva"))(dialog);
        });
        QVERIFY2(question.contains(QStringLiteral("curva.png")), qPrintable(question));
        const QByteArray now = contentsOf(kept);
        QCOMPARE(now == "com'era", !replace);
        if (replace)
            QCOMPARE(QImage::fromData(now, "png").size(), m_program->form4().picture().area);
    }
    QVERIFY(m_messages.isEmpty());
}

void PictureExportTest::cancelWritesNothing()
{
    plotTheSample();
    QTemporaryDir folder;
    pressAndAnswer(m_program->form4(), Qt::Key_S, [&folder](QFileDialog &dialog) {
        dialog.setDirectory(folder.path());
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // A full name is typed first, so that a dialog that saved on Escape would leave a file to
        // be found.
        QTest::keyClicks(field, QStringLiteral("curva.png"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(m_messages.isEmpty());
}

// Nothing behind the user's back: after a save and a cancelled one, the test's home holds the
// picture saved there and, beside it, only the program's own settings: not even the file
// dialog's history (Qt's QtProject.conf).
void PictureExportTest::writesNoFileButThePicture()
{
    plotTheSample();
    // Saved in the home itself, the one place where the program might also leave files of its own,
    // so that a single listing covers both.
    pressAndAnswer(m_program->form4(), Qt::Key_S, choose(0, m_home.path(), QStringLiteral("curva.png")));
    pressAndAnswer(m_program->form4(), Qt::Key_S,
                   [](QFileDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QVERIFY(m_messages.isEmpty());

    QStringList files = filesUnder(m_home.path());
    // The settings file is taken out by its path relative to the home, the form in which the
    // listing names its files.
    files.removeOne(QDir(m_home.path()).relativeFilePath(settingsFile()));
    QVERIFY2(files == QStringList { QStringLiteral("curva.png") }, qPrintable(files.join(QStringLiteral(", "))));
    // The home is shared with the cases that follow, so the picture does not stay in it.
    QFile::remove(m_home.filePath(QStringLiteral("curva.png")));
}

void PictureExportTest::aFailedWriteKeepsTheFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("where"); // in the temporary folder, beside "chiusa/curva.png"
    QTest::addColumn<bool>("throughTheDialog");
    // Goes straight to saveAs(): a file dialog given the name of a folder opens that folder
    // instead of accepting it.
    QTest::newRow("a folder in place of the file") << "cartella.png" << false;
    QTest::newRow("the file in a folder that cannot be written") << "chiusa/curva.png" << true;
}

void PictureExportTest::aFailedWriteKeepsTheFileAndSaysWhy()
{
    QFETCH(QString, where);
    QFETCH(bool, throughTheDialog);
    plotTheSample();
    QTemporaryDir folder;
    // The folder in the file's place has a folder inside, whose survival is checked at the end.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("cartella.png/dentro")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chiusa")));
    const QString kept = folder.filePath(QStringLiteral("chiusa/curva.png"));
    QVERIFY(FileWriter::write(kept, "com'era").ok());
    const QString locked = folder.filePath(QStringLiteral("chiusa"));
    // Without the write permission no file can be created, renamed or removed in the folder. Read
    // and execute stay, so that the test can still list it and read the file in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Declared after the temporary folder, so it runs before that one is deleted, also when a
    // check or the skip returns early; a locked folder could not be emptied.
    const auto unlock = qScopeGuard([&locked] {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Root passes over the permissions, so the write would succeed and there would be no failure
    // to look at.
    if (throughTheDialog && QFileInfo(locked).isWritable())
        QSKIP("running as root, every folder can be written");

    const QString target = folder.filePath(where);
    if (throughTheDialog) {
        // The file is there: the dialog asks, and the user says to replace it.
        pressAndAnswer(m_program->form4(), Qt::Key_S, [&](QFileDialog &dialog) {
            QTimer::singleShot(0, &dialog, [] {
                QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
            choose(0, QFileInfo(target).absolutePath(), QFileInfo(target).fileName())(dialog);
        });
    } else {
        const ExportPicture picture = ExportedPictures::plot(m_program->form4().picture());
        QVERIFY(!m_program->pictureExport().saveAs(m_program->form4(), picture,
                                                   { target, PictureFile::Format::Png, 1 }));
    }
    QCOMPARE(m_messages.size(), 1);
    // Only the beginning is compared, with the full path of the target; the reason that follows
    // differs between the two rows.
    QVERIFY2(m_messages.constFirst().startsWith(QStringLiteral("Impossibile salvare «%1»").arg(target)),
             qPrintable(m_messages.constFirst()));
    QCOMPARE(contentsOf(kept), QByteArray("com'era"));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("cartella.png/dentro"))).isDir());
    // Hidden files are listed too, so that a temporary file left by the failed write would show
    // up.
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList({ QStringLiteral("curva.png") }));
}

void PictureExportTest::copiesTheImageAndTheSvg_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the plot") << "Form4";
    QTest::newRow("the legend") << "Form1";
}

void PictureExportTest::copiesTheImageAndTheSvg()
{
    QFETCH(QString, window);
    QImage shown;
    if (window == u"Form4") {
        plotTheSample();
        const ImageSurface &surface = m_program->form4().drawingSurface()->surface();
        // Cut to the surface's pixelSize(), the part that the copied picture is compared with.
        shown = surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
    } else {
        QVERIFY(QTest::qWaitForWindowActive(&m_program->form1()));
        shown = m_program->form1().findChild<LegendView *>(QStringLiteral("OLE1"))->grab().toImage();
    }
    // Whatever an earlier case copied must go, or it could pass for the result of this key press.
    QGuiApplication::clipboard()->clear();
    // Here window is also the name of the fetched column, a string that hides the member function;
    // hence this->.
    QTest::keyClick(&this->window(window), Qt::Key_C, Qt::ControlModifier);

    const QMimeData *offer = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offer);
    QVERIFY(offer->hasImage());
    QCOMPARE(rgb(qvariant_cast<QImage>(offer->imageData())), rgb(shown));
    QVERIFY(offer->hasFormat(QStringLiteral("image/svg+xml")));
    // Asking for the data is what has the SVG made, so the program must still be running at this
    // point.
    const QByteArray svg = offer->data(QStringLiteral("image/svg+xml"));
    QVERIFY(QSvgRenderer(svg).isValid());
    // The SVG is measured in the window's units and the grabbed image in device pixels: at a ratio
    // of 2, an image 800 wide stands for an SVG 400 wide.
    QCOMPARE(rendered(svg).size(), shown.size() / shown.devicePixelRatio());
}

// A plot refused before it drew anything leaves the picture empty, and so does "Cancella e
// riprendi": the files and the clipboard then hold the empty area.
void PictureExportTest::anEmptyPictureLeavesAsTheEmptyPicture()
{
    plot({ QStringLiteral("3000000000"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
           QStringLiteral("5") });
    QCOMPARE(m_messages.size(), 1);
    // The refusal is expected and dropped here, so that the check at the end sees only messages
    // from saving and copying.
    m_messages.clear();
    Form4 &form4 = m_program->form4();
    const QSize area = form4.picture().area;
    // The expected picture is built by hand in RGB32, the format that rgb() and rendered() return,
    // so it can be compared with both directly.
    QImage empty(area, QImage::Format_RGB32);
    empty.fill(toQRgb(form4.picture().background));

    QTemporaryDir folder;
    pressAndAnswer(form4, Qt::Key_S, choose(0, folder.path(), QStringLiteral("vuota.png")));
    QCOMPARE(rgb(QImage(folder.filePath(QStringLiteral("vuota.png")))), empty);
    pressAndAnswer(form4, Qt::Key_S, choose(3, folder.path(), QStringLiteral("vuota.svg")));
    QCOMPARE(rendered(contentsOf(folder.filePath(QStringLiteral("vuota.svg")))), empty);

    // Cleared, the window hidden behind the parameter window: its menu still answers.
    QTest::mouseClick(form4.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    waitForActivation(m_program->forms());
    QVERIFY(form4.records().empty());
    // The action is taken by its position; the check of its text fails if the menu's order
    // changes, before a wrong action is triggered.
    QAction *copy = form4.pictureMenu().menu()->actions().constFirst();
    QCOMPARE(copy->text(), QStringLiteral("Copia immagine"));
    copy->trigger();
    QCOMPARE(rgb(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())), empty);
    QVERIFY(m_messages.isEmpty());
}

ORVANTA_TEST_MAIN(PictureExportTest)
#include "tst_pictureexport.moc"
