// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"
#include "animation/animationwindow.h"
#include "forms/msgbox.h"
#include "tests/support/plotrecords.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

// "Salva animazione…" of the animation window, driven by its keys and its dialogs as the user
// does, the files read back by Pillow and ffprobe.
namespace {

const CurveParameters small { 200.0, 100.0, 50.0, 25.0, 5.0 };

// Returns standard output only. A tool that cannot start, fails or exceeds two minutes is not
// reported here: its output is then empty or incomplete, and the caller's comparison fails on it.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What to set in the save dialog. `rate` and `size` are positions in its combo boxes, not values:
// rate 1 is 30 frames a second, size 0 the drawing's own size and size 1 is 1280×720. A test that
// gives only a name gets the defaults below.
struct Choice
{
    QString name;
    int rate = 1;
    int size = 0;
    bool loop = true;
};

} // namespace

class SaveMotionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isOfferedInTheDrawingsContextMenu();
    void writesTheMotionAsChosen_data();
    void writesTheMotionAsChosen();
    void cancellingLeavesNoFile();
    void aNameThatIsNotAFileIsAskedAboutOrRefused_data();
    void aNameThatIsNotAFileIsAskedAboutOrRefused();

private:
    /// Presses Ctrl+S and answers the save dialog with `choice` in `folder`; `whileWriting`, if
    /// given, is called once with the progress dialog.
    void saveAs(const Choice &choice, const QString &folder,
                const std::function<void(QProgressDialog &)> &whileWriting = {});

    AnimationWindow *m_window = nullptr;
    // One object serves every test, while the windows that save through it come and go. As a
    // member of the test object, it outlives each of them.
    PictureExport m_saving;
};

// Runs before each test and each data row, so every save starts from a new window that is active
// and has the keyboard focus on its drawing. `saveAs` sends Ctrl+S to whatever widget has the
// focus, and the save action belongs to the drawing.
void SaveMotionTest::init()
{
    m_window = new AnimationWindow;
    m_window->saveThrough(m_saving);
    m_window->animate(tracedRecord(small, 0.55, 12, QSize(800, 600)));
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // A quick motion keeps the films short.
    auto *speed = m_window->findChild<QSpinBox *>(QStringLiteral("speed"));
    speed->setValue(180);
    m_window->findChild<QWidget *>(QStringLiteral("motionView"))->setFocus();
}

void SaveMotionTest::cleanup()
{
    delete m_window;
}

void SaveMotionTest::saveAs(const Choice &choice, const QString &folder,
                            const std::function<void(QProgressDialog &)> &whileWriting)
{
    // Without `whileWriting`, `watched` starts out true: the progress dialog is then ignored, and
    // a film too short to show one does not fail the check at the end.
    bool answered = false, watched = !whileWriting;
    auto *poll = new QTimer(this);
    // The dialogs are modal and hold up the key click that opens them, so they have to be answered
    // from a timer. Each tick looks at the modal widget of the moment: first the file dialog,
    // later the progress dialog.
    connect(poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible() && !answered) {
            // Set before anything is typed, so that the dialog is filled in only once, even if a
            // later tick still finds it open.
            answered = true;
            dialog->setDirectory(folder);
            dialog->findChild<QComboBox *>(QStringLiteral("frameRate"))->setCurrentIndex(choice.rate);
            dialog->findChild<QComboBox *>(QStringLiteral("frameSize"))->setCurrentIndex(choice.size);
            auto *loop = dialog->findChild<QCheckBox *>(QStringLiteral("loopForever"));
            // Clicked only if it differs from the choice, since a click toggles it. The point is
            // near the left edge, on the box itself: the widget may be wider than its label, and
            // QCheckBox ignores clicks beyond that.
            if (loop->isChecked() != choice.loop)
                QTest::mouseClick(loop, Qt::LeftButton, {}, QPoint(4, loop->height() / 2));
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            field->setFocus();
            // Selects the name that the dialog suggests, so that the typed one replaces it and is
            // not added to it.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, choice.name);
            QTest::keyClick(field, Qt::Key_Return);
        } else if (auto *progress = qobject_cast<QProgressDialog *>(modal); progress && !watched) {
            // Set before the call, because the callback may run events, and a tick among them must
            // not call it a second time.
            watched = true;
            whileWriting(*progress);
        }
    });
    poll->start(5);
    // The file dialog's own question, whether to replace a name that is there, comes while the
    // poll's Return is still being handled: another timer answers it.
    auto *replace = new QTimer(this);
    connect(replace, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible())
            box->button(QMessageBox::Yes)->click();
    });
    replace->start(5);
    // Comes back only after the dialogs have closed, so both flags can be checked straight after
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    poll->deleteLater();
    replace->deleteLater();
    QVERIFY2(answered, "no save dialog opened");
    QVERIFY2(watched, "no progress shown");
    // Waits until no modal dialog is left, so that the caller does not look at the folder while
    // one is still up.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void SaveMotionTest::isOfferedInTheDrawingsContextMenu()
{
    auto *view = m_window->findChild<QWidget *>(QStringLiteral("motionView"));
    // Under this policy Qt builds the context menu from the widget's own actions, so checking the
    // list is enough and no menu has to be opened.
    QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList offered;
    for (const QAction *action : view->actions())
        offered << action->text() + u' ' + action->shortcut().toString();
    QCOMPARE(offered, QStringList { QStringLiteral("Salva animazione… Ctrl+S") });
}

void SaveMotionTest::writesTheMotionAsChosen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("written");
    // The name has no extension, and the dialog must add .gif. Size 0 is the drawing's own size,
    // which the test reads from the view.
    QTest::newRow("a GIF played once, its extension given by the dialog") << "moto" << 0 << 0 << false << "moto.gif";
    QTest::newRow("an MP4 at 1280×720 by its extension") << "moto.mp4" << 1 << 1 << true << "moto.mp4";
}

void SaveMotionTest::writesTheMotionAsChosen()
{
    QFETCH(QString, typed);
    QFETCH(int, rate);
    QFETCH(int, size);
    QFETCH(bool, loop);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QSize area = m_window->findChild<QWidget *>(QStringLiteral("motionView"))->size();
    saveAs({ typed, rate, size, loop }, folder.path());
    const QString file = folder.filePath(written);
    QVERIFY(QFile::exists(file));

    if (written.endsWith(u".gif")) {
        const QJsonObject info = QJsonDocument::fromJson(runTool(QStringLiteral(SYSTEM_PYTHON),
                                                                 { QStringLiteral(FILM_FRAMES), file, folder.path() })
                                                             .toUtf8())
                                     .object();
        QCOMPARE(QSize(info[u"width"].toInt(), info[u"height"].toInt()), area);
        // A null loop means that the file carries no loop count and plays once. A missing key
        // would be undefined, not null, so a reader that printed nothing does not pass for one.
        QVERIFY(info[u"loop"].isNull());
        QVERIFY(info[u"frames"].toInt() > 1);
    } else {
        const QString probe = runTool(QStringLiteral("ffprobe"),
                                      { "-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height,r_frame_rate", "-of",
                                        "default=noprint_wrappers=1", file });
        // The whole output is compared, line by line and in order. Rate 1 and size 1 in the row
        // thus have to come out as 30 frames a second at 1280×720.
        QCOMPARE(probe.split(u'\n', Qt::SkipEmptyParts),
                 QStringList({ "codec_name=h264", "width=1280", "height=720", "r_frame_rate=30/1" }));
    }
}

void SaveMotionTest::cancellingLeavesNoFile()
{
    // A slow motion is a film long enough for its progress to show.
    m_window->findChild<QSpinBox *>(QStringLiteral("speed"))->setValue(1);
    QTemporaryDir folder;
    // The click on the dialog's button comes from inside the poll, while the film is being
    // written. `saveAs` fails if no progress dialog ever appeared, so an empty folder cannot
    // simply mean that the film was never begun.
    saveAs({ QStringLiteral("moto.webp") }, folder.path(),
           [](QProgressDialog &progress) { QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton); });
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void SaveMotionTest::aNameThatIsNotAFileIsAskedAboutOrRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("yes"); // the answer to the program's question, where it asks one
    QTest::addColumn<QString>("told"); // the message box's text; empty: none
    QTest::newRow("a FIFO") << "fifo" << false << "è una FIFO (una pipe con nome), non un file";
    QTest::newRow("a read-only file, the user saying no") << "read-only" << false << "";
    QTest::newRow("a read-only file, the user saying yes") << "read-only" << true << "";
}

// Chosen in the window's dialog, a read-only file is asked about and replaced, keeping its
// permissions, only when the user says yes; a FIFO is refused by name, and stays a FIFO with
// nobody waiting on it: the window's user meant a file.
void SaveMotionTest::aNameThatIsNotAFileIsAskedAboutOrRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, yes);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("moto.gif"));
    const QByteArray path = QFile::encodeName(file);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("com'era");
        old.close();
        // Write permission is taken away only after the old text is in. The same mode is expected
        // at the end, whether or not the file was replaced.
        QCOMPARE(::chmod(path.constData(), 0444), 0);
    }
    QStringList messages, questions;
    // Stands in for the program's message boxes: messages are noted, and questions are noted and
    // answered with the row's `yes`. The file dialog's own question about replacing is a separate
    // one, which `saveAs` answers with Yes.
    const MessageBoxInterceptor boxes([&messages](const QString &text) { messages << text; },
                                      [&questions, yes](const QString &text) {
                                          questions << text;
                                          return yes;
                                      });
    saveAs({ QStringLiteral("moto.gif") }, folder.path());

    QCOMPARE(messages,
             told.isEmpty() ? QStringList()
                            : QStringList { QStringLiteral("Impossibile salvare «%1»: %2").arg(file, told) });
    // The read-only question must be asked exactly once in both rows, whatever the answer; for a
    // FIFO there is nothing to ask.
    QCOMPARE(questions,
             kind == u"fifo" ? QStringList()
                             : QStringList { QStringLiteral("«%1» è in sola lettura. Sostituirlo?").arg(file) });
    struct stat status = {};
    QCOMPARE(::stat(path.constData(), &status), 0);
    if (kind == u"fifo") {
        QVERIFY(S_ISFIFO(status.st_mode));
        // The test stops here for a FIFO, because opening one for reading would block until
        // somebody opened it for writing.
        return;
    }
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
    QFile now(file);
    QVERIFY(now.open(QIODevice::ReadOnly));
    // The old text does not begin with GIF89a, so the header tells whether the file was replaced:
    // it must be there after a yes and absent after a no.
    QCOMPARE(now.readAll().startsWith("GIF89a"), yes);
}

ORVANTA_TEST_MAIN(SaveMotionTest)

#include "tst_savemotion.moc"
