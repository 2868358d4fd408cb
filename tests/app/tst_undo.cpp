// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "tests/support/activation.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QList<QStringList> plots {
    { "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" },
    { "200", "100", "50", "25", "5" },
    { "100", "30", "40", "40", "0.5" },
};
const QStringList nextPlot { "300", "300", "20", "20", "8" };

} // namespace

// Undo and redo of the plot window's picture in the whole program, through its keys and its
// menu: what an undo leaves is what a program that made only the remaining plots shows.
class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anUndoLeavesThePictureOfAProgramThatMadeOnlyTheRest_data();
    void anUndoLeavesThePictureOfAProgramThatMadeOnlyTheRest();
    void theMenuGreysWhatCannotBeDoneAndEveryKeyRedoes();
    void theParameterFieldsKeepTheirOwnUndo();

private:
    /// A new run, at the parameter window.
    Program &newProgram();
    /// From the parameter window: `texts` typed, "CONTINUA", and "RIPRENDI" back unless `stay`.
    void plot(const QStringList &texts, bool stay = false);
    /// Presses `keys` in the plot window, which must be the active one.
    void press(QKeyCombination keys);
    [[nodiscard]] QImage picture() const;
    [[nodiscard]] QAction *menuAction(const QString &text) const;

    QTemporaryDir m_folder;
    std::unique_ptr<MessageBoxInterceptor> m_answer;
    std::unique_ptr<Program> m_program;
    QStringList m_messages;
};

void UndoTest::init()
{
    m_messages.clear();
    m_answer = std::make_unique<MessageBoxInterceptor>([this](const QString &text) { m_messages << text; });
}

void UndoTest::cleanup()
{
    m_program.reset();
    m_answer.reset();
}

Program &UndoTest::newProgram()
{
    m_program.reset();
    m_program = std::make_unique<Program>(m_folder.filePath(QStringLiteral("orvanta.conf")));
    m_program->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    return *m_program;
}

void UndoTest::plot(const QStringList &texts, bool stay)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    if (!stay)
        pressButton(*m_program, m_program->form4(), "Command1");
}

void UndoTest::press(QKeyCombination keys)
{
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QTest::keyClick(&m_program->form4(), keys.key(), keys.keyboardModifiers());
}

QImage UndoTest::picture() const
{
    const ImageSurface &surface = m_program->form4().drawingSurface()->surface();
    return surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
}

QAction *UndoTest::menuAction(const QString &text) const
{
    for (QAction *action : m_program->form4().pictureMenu().menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void UndoTest::anUndoLeavesThePictureOfAProgramThatMadeOnlyTheRest_data()
{
    QTest::addColumn<int>("undos");

    QTest::newRow("the last plot") << 1;
    QTest::newRow("two plots") << 2;
}

void UndoTest::anUndoLeavesThePictureOfAProgramThatMadeOnlyTheRest()
{
    QFETCH(int, undos);
    const qsizetype kept = plots.size() - undos;

    // The run that made only the plots an undo leaves, and then one more.
    newProgram();
    for (qsizetype i = 0; i < kept; ++i)
        plot(plots[i], i == kept - 1);
    const QImage made = picture();
    const qint16 colour = m_program->form3().MioColor();
    pressButton(*m_program, m_program->form4(), "Command1");
    plot(nextPlot, true);
    const QImage madeThenNext = picture();

    newProgram();
    for (qsizetype i = 0; i < plots.size(); ++i)
        plot(plots[i], i == plots.size() - 1);
    const QImage whole = picture();
    for (int i = 0; i < undos; ++i)
        press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(picture(), made);
    QCOMPARE(m_program->form3().MioColor(), colour);
    // The values stay those the last "CONTINUA" read.
    QCOMPARE(m_program->form3().PR().toDouble(), 0.5);
    QCOMPARE(m_program->form4().records().size(), std::size_t(kept));

    // Redone, the picture is whole again; undone again, the next plot goes on from there.
    for (int i = 0; i < undos; ++i)
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QCOMPARE(picture(), whole);
    for (int i = 0; i < undos; ++i)
        press(Qt::CTRL | Qt::Key_Z);
    pressButton(*m_program, m_program->form4(), "Command1");
    plot(nextPlot, true);
    QCOMPARE(picture(), madeThenNext);
    QCOMPARE(m_messages, QStringList());
}

void UndoTest::theMenuGreysWhatCannotBeDoneAndEveryKeyRedoes()
{
    newProgram();
    plot(plots[1], true);
    QAction *undo = menuAction(QStringLiteral("Annulla"));
    QAction *redo = menuAction(QStringLiteral("Ripeti"));
    QVERIFY(undo);
    QVERIFY(redo);
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    const QImage one = picture();

    press(Qt::CTRL | Qt::Key_Z);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QVERIFY(m_program->form4().records().empty());
    // Nothing left to undo: the key does nothing.
    press(Qt::CTRL | Qt::Key_Z);
    QVERIFY(m_program->form4().records().empty());

    press(Qt::CTRL | Qt::Key_Y);
    QCOMPARE(picture(), one);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // "Cancella e riprendi" is a change like a plot; the menu's entry undoes it.
    pressButton(*m_program, m_program->form4(), "Command2");
    QVERIFY(m_program->form4().records().empty());
    QCOMPARE(m_program->form3().MioColor(), qint16(11));
    undo->trigger();
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    QCOMPARE(m_program->form3().MioColor(), qint16(12));
    redo->trigger();
    QVERIFY(m_program->form4().records().empty());
    QCOMPARE(m_program->form3().MioColor(), qint16(11));
}

void UndoTest::theParameterFieldsKeepTheirOwnUndo()
{
    newProgram();
    plot(plots[1]);
    auto *field = m_program->form3().findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("7"));
    QCOMPARE(field->text(), QStringLiteral("2007"));
    // The field's own undo takes the typing back; the plot stays.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(field->text() != QStringLiteral("2007"));
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    QVERIFY(m_program->history().canUndo());
}

ORVANTA_TEST_MAIN(UndoTest)

#include "tst_undo.moc"
