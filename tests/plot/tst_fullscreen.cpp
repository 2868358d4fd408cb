// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationwindow.h"
#include "forms/drawingsurface.h"
#include "forms/forms.h"
#include "forms/msgbox.h"
#include "plot/form4.h"
#include "tests/support/activation.h"
#include "tests/support/fakeplotinputs.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// F11 shows the plot and the animation on the whole screen, for a projector, and brings them
// back; Esc leaves full screen in the animation and keeps its meaning in the plot window.
class FullScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void thePlotWindowPlotsOverTheWholeScreen();
    void escLeavesFullScreenBeforeItClosesTheAnimation();
};

namespace {

void pressWhereTheFocusIs(QWidget &window, Qt::Key key)
{
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &window ? focus : &window, key);
}

} // namespace

void FullScreenTest::thePlotWindowPlotsOverTheWholeScreen()
{
    FakePlotInputs inputs;
    Forms forms;
    Form4 form4(inputs.session, inputs);
    FormWindow other(QStringLiteral("Form3"), QSize(3000, 3000), FormWindow::WindowState::Normal);
    showAndWait(forms, form4);
    QVERIFY(form4.isMaximized());

    pressWhereTheFocusIs(form4, Qt::Key_F11);
    QTRY_VERIFY(form4.isFullScreen());
    const QSize screen = form4.screen()->geometry().size();
    QTRY_COMPARE(form4.drawingSurface()->size(), screen);
    showAndWait(forms, other);
    showAndWait(forms, form4);
    QCOMPARE(form4.records().size(), std::size_t(2));
    QCOMPARE(form4.records().back().area, screen);

    // Esc keeps its meaning here: the plot window stays as it is.
    pressWhereTheFocusIs(form4, Qt::Key_Escape);
    QVERIFY(form4.isFullScreen());

    pressWhereTheFocusIs(form4, Qt::Key_F11);
    QTRY_VERIFY(!form4.isFullScreen());
    QVERIFY(form4.isMaximized());
}

void FullScreenTest::escLeavesFullScreenBeforeItClosesTheAnimation()
{
    AnimationWindow window(AnimationWindow::steadyClock());
    PlotRecord record { { 200.0, 100.0, 50.0, 25.0, 5.0 }, 0.55, 12, QSize(800, 600), {} };
    window.animate(record);
    pressWhereTheFocusIs(window, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    pressWhereTheFocusIs(window, Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
    QVERIFY(window.isVisible());
    pressWhereTheFocusIs(window, Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

ORVANTA_TEST_MAIN(FullScreenTest)
#include "tst_fullscreen.moc"
