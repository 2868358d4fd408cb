// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/commandbutton.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The windows' command buttons: pressed by the keys a keyboard user expects, and showing the
// focus however it came.
class CommandButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void showsTheFocusHoweverItCame_data();
    void showsTheFocusHoweverItCame();
    void wrapsACaptionTooWideForIt();

private:
    QWidget *m_window = nullptr;
    CommandButton *m_first = nullptr;
    CommandButton *m_second = nullptr;
};

// Qt Test calls this before every test function, and before every row of one that has data, so no
// focus or press carries over. The two buttons share their caption and size, so whatever differs
// between their pictures comes from their state.
void CommandButtonTest::init()
{
    m_window = new QWidget;
    m_first = new CommandButton(QStringLiteral("CONTINUA"), m_window);
    m_second = new CommandButton(QStringLiteral("CONTINUA"), m_window);
    m_first->setGeometry(10, 10, 105, 33);
    m_second->setGeometry(10, 60, 105, 33);
    m_window->resize(200, 120);
    m_window->show();
    // A widget holds the keyboard focus only while its window is active; without this wait
    // hasFocus() could still be false when a test asks.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void CommandButtonTest::cleanup()
{
    // The buttons are children of the window and go with it; the next init() sets all three
    // pointers again.
    delete m_window;
}

void CommandButtonTest::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("presses");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    // Qt gives the keypad's Enter a key code of its own, so a button that handles Return alone
    // would fail this row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void CommandButtonTest::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(bool, presses);
    // The second button is watched too: a key must press the button it was sent to and no other.
    QSignalSpy first(m_first, &QPushButton::clicked), second(m_second, &QPushButton::clicked);
    m_first->setFocus();
    QTest::keyClick(m_first, Qt::Key(key));
    QCOMPARE(first.size(), presses ? 1 : 0);
    QCOMPARE(second.size(), 0);
}

void CommandButtonTest::showsTheFocusHoweverItCame_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("given by the window") << int(Qt::OtherFocusReason);
    QTest::newRow("by a click") << int(Qt::MouseFocusReason);
    QTest::newRow("by Tab") << int(Qt::TabFocusReason);
}

void CommandButtonTest::showsTheFocusHoweverItCame()
{
    QFETCH(int, reason);
    m_second->setFocus(Qt::FocusReason(reason));
    QVERIFY(m_second->hasFocus());
    // The two pictures come from different buttons, which works because init() made them alike:
    // only the focus can tell them apart.
    const QImage focused = m_second->grab().toImage();
    const QImage unfocused = m_first->grab().toImage();
    QVERIFY(focused != unfocused);

    // The focus changes places, and each button must now look exactly as the other did. That shows
    // the look follows the focus and leaves nothing behind on the button that lost it.
    m_first->setFocus(Qt::FocusReason(reason));
    QCOMPARE(m_first->grab().toImage(), focused);
    QCOMPARE(m_second->grab().toImage(), unfocused);
}

void CommandButtonTest::wrapsACaptionTooWideForIt()
{
    // On one line the caption would be cut at both edges; it takes two lines instead.
    CommandButton wide(QStringLiteral("Per prova trascrivi  i dati Terra-Luna"), m_window);
    wide.setGeometry(10, 10, 120, 60);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    wide.show();
    const QImage picture = wide.grab().toImage();
    // Both start outside the picture, so that one without ink fails: with 60 rows, bottom - top
    // stays at -1 - 60 = -61.
    int top = picture.height(), bottom = -1;
    // The margins leave out the button's edge, whose dark pixels would otherwise count as caption
    // and stretch the measured height.
    for (int y = 4; y < picture.height() - 4; ++y) {
        for (int x = 8; x < picture.width() - 8; ++x) {
            if (qGray(picture.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The ink of one line stays within about one font height, so more than one and a half needs a
    // second line: for a height of 16 the ink must span more than 24 rows.
    QVERIFY(bottom - top > wide.fontMetrics().height() * 3 / 2);
}

ORVANTA_TEST_MAIN(CommandButtonTest)

#include "tst_commandbutton.moc"
