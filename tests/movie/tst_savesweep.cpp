// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"
#include "explore/exploreview.h"
#include "explore/explorewindow.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "tests/movie/filmreaders.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

// "Salva variazione…" of the explore window, driven by its keys and its dialogs as the user
// does, the GIF read back by Pillow and its frames set against orvanta-render's pictures.
class SaveSweepTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isOfferedInThePicturesContextMenu();
    void theFocusedNumberRunsAcrossItsRange_data();
    void theFocusedNumberRunsAcrossItsRange();
    void valuesThePlotRefusesAreLeftOutAndTold();
    void cancellingKeepsTheFileThatWasThere();

private:
    /// Presses Ctrl+Shift+V, or with `throughTheMenu` chooses the action in the picture's
    /// context menu, and answers the save dialog with `name` in `folder`, agreeing to replace a
    /// file; `whileWriting`, if given, is called once with the progress dialog.
    void saveAs(const QString &name, const QString &folder,
                const std::function<void(QProgressDialog &)> &whileWriting = {}, bool throughTheMenu = false);
    void chooseInTheMenu();
    void type(const QString &field, const QString &text);
    [[nodiscard]] QSize pictureArea() const
    {
        return m_window->findChild<ExploreView *>(QStringLiteral("picture"))->pictureArea().size();
    }

    ExploreWindow *m_window = nullptr;
    PictureExport m_saving;
};

void SaveSweepTest::init()
{
    m_window = new ExploreWindow;
    m_window->saveThrough(m_saving);
    // A small picture keeps the films short: 640 × 360 in the calibrated shape.
    m_window->findChild<ExploreView *>(QStringLiteral("picture"))->setFixedSize(640, 360);
    m_window->explore(sampleParameters, 0.5625, QSize(960, 540));
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_COMPARE(pictureArea(), QSize(640, 360));
}

void SaveSweepTest::cleanup()
{
    delete m_window;
}

void SaveSweepTest::saveAs(const QString &name, const QString &folder,
                           const std::function<void(QProgressDialog &)> &whileWriting, bool throughTheMenu)
{
    bool answered = false, watched = !whileWriting;
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible() && !answered) {
            answered = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Salva variazione"));
            dialog->setDirectory(folder);
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, name);
            // Later, so that this poll goes on while the dialog asks whether to replace a file.
            QTimer::singleShot(0, field, [field] { QTest::keyClick(field, Qt::Key_Return); });
        } else if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->button(QMessageBox::Yes)) {
            box->button(QMessageBox::Yes)->click();
        } else if (auto *progress = qobject_cast<QProgressDialog *>(modal); progress && !watched) {
            watched = true;
            whileWriting(*progress);
        }
    });
    poll->start(5);
    if (throughTheMenu)
        chooseInTheMenu();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    poll->deleteLater();
    QVERIFY2(answered, "no save dialog opened");
    QVERIFY2(watched, "no progress shown");
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// A right click on the picture, then "Salva variazione…" chosen with the keys.
void SaveSweepTest::chooseInTheMenu()
{
    auto *picture = m_window->findChild<ExploreView *>(QStringLiteral("picture"));
    // The context menu event a right click brings, which QTest's clicks do not make.
    const QPoint at = picture->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no context menu opened");
    const QList<QAction *> actions = menu->actions();
    const auto save = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text() == QStringLiteral("Salva variazione…");
    });
    QVERIFY(save != actions.end());
    menu->setActiveAction(*save);
    QTest::keyClick(menu, Qt::Key_Return);
}

// A text typed into the field `field` afresh, then Return.
void SaveSweepTest::type(const QString &field, const QString &text)
{
    auto *edit = m_window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void SaveSweepTest::isOfferedInThePicturesContextMenu()
{
    QStringList offered;
    for (const QAction *action : m_window->pictureMenu().menu()->actions())
        offered << action->text() + u' ' + action->shortcut().toString();
    QVERIFY2(offered.contains(QStringLiteral("Salva variazione… Ctrl+Shift+V")), qPrintable(offered.join(u'|')));
}

void SaveSweepTest::theFocusedNumberRunsAcrossItsRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("throughTheMenu");
    // Neither the period nor a minor semi-axis changes the scale: every frame is at the plot's
    // own scale, where the renderer draws each value alone.
    QTest::newRow("the period, by its key") << int(Parameter::PR) << false;
    QTest::newRow("the second minor semi-axis, from the menu") << int(Parameter::AsseMin2) << true;
}

void SaveSweepTest::theFocusedNumberRunsAcrossItsRange()
{
    QFETCH(int, row);
    QFETCH(bool, throughTheMenu);
    const auto parameter = Parameter(row);
    m_window->findChild<QSlider *>(QStringLiteral("slider%1").arg(row))->setFocus();
    QCOMPARE(m_window->focusedParameter(), parameter);
    const SliderRange range = m_window->exploration().range(parameter);
    QTemporaryDir folder;
    saveAs(QStringLiteral("variazione"), folder.path(), {}, throughTheMenu);

    const QString file = folder.filePath(QStringLiteral("variazione.gif"));
    const PillowFilm film = readWithPillow(file, folder.path());
    QCOMPARE(film.frames, 100);
    QCOMPARE(film.size, QSize(640, 360));
    const QStringList size { QStringLiteral("--size"), QStringLiteral("640x360"), QStringLiteral("--incr"),
                             QStringLiteral("0.5625") };
    for (const auto &[end, frame] : { std::pair { range.low, film.first }, std::pair { range.high, film.last } }) {
        CurveParameters p = sampleParameters;
        setValueOf(p, parameter, end);
        const QString plot = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(p.AsseMag1, 0, 'g', 17)
                                 .arg(p.AsseMin1, 0, 'g', 17)
                                 .arg(p.AsseMag2, 0, 'g', 17)
                                 .arg(p.AsseMin2, 0, 'g', 17)
                                 .arg(p.PR, 0, 'g', 17);
        const QString still = folder.filePath(QStringLiteral("still.png"));
        QCOMPARE(render(QStringList { "--plot", plot, "-o", still } + size).exitCode, 0);
        QCOMPARE(frame, QImage(still).convertToFormat(QImage::Format_RGB32));
    }
}

void SaveSweepTest::valuesThePlotRefusesAreLeftOutAndTold()
{
    // A period of 0 draws nothing; the rest of the range does.
    type(QStringLiteral("low4"), QStringLiteral("0"));
    type(QStringLiteral("high4"), QStringLiteral("10"));
    m_window->findChild<QSlider *>(QStringLiteral("slider4"))->setFocus();
    QStringList told;
    const MessageBoxInterceptor boxes([&told](const QString &text) { told << text; });
    QTemporaryDir folder;
    saveAs(QStringLiteral("pr.gif"), folder.path());
    QCOMPARE(readWithPillow(folder.filePath(QStringLiteral("pr.gif")), folder.path()).frames, 99);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].endsWith(QStringLiteral(": 0")), qPrintable(told[0]));
}

void SaveSweepTest::cancellingKeepsTheFileThatWasThere()
{
    // Large frames make a film long enough for its progress to show.
    m_window->findChild<ExploreView *>(QStringLiteral("picture"))->setFixedSize(1920, 1080);
    QTRY_COMPARE(pictureArea(), QSize(1920, 1080));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pr.gif"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the film before");
    }
    saveAs(QStringLiteral("pr.gif"), folder.path(),
           [](QProgressDialog &progress) { QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton); });
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { QStringLiteral("pr.gif") });
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the film before"));
}

ORVANTA_TEST_MAIN(SaveSweepTest)

#include "tst_savesweep.moc"
