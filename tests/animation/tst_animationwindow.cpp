// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationwindow.h"
#include "animation/motionpicture.h"
#include "plot/curvetracer.h"
#include "forms/formwindow.h"
#include "tests/animation/motionpoints.h"
#include "tests/support/pixelcount.h"
#include "tests/support/plotrecords.h"
#include "tests/support/recordingsurface.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

// Short axes and a period of 5, quick to check by hand; the long lengths of the sample are used
// only for the readout.
const CurveParameters small { 200.0, 100.0, 50.0, 25.0, 5.0 };
constexpr double incr = 0.55;

// The tests differ in parameters and colour alone: step and picture size are the same for all the
// records made here.
PlotRecord recordOf(const CurveParameters &p, int colourIndex = 12)
{
    return tracedRecord(p, incr, colourIndex, QSize(800, 600));
}

} // namespace

// The animation window, driven by its keys and its controls, on a clock that the test sets.
class AnimationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isAnOrdinaryResizableWindowWithItalianControls();
    void opensPlayingFromTheStart();
    void keysDoWhatTheySayAtAnyMoment_data();
    void keysDoWhatTheySayAtAnyMoment();
    void theSpeedFieldKeepsItsKeysAndSetsTheSpeedFromThen();
    void closingWhilePlayingStopsTheTimer_data();
    void closingWhilePlayingStopsTheTimer();
    void theReadoutShowsWherePStands();
    void theTraceIsDrawnInThePlotsColour();
    void resizingDrawsTheTraceAgainAtTheNewSize();
    void anotherPlotReplacesTheMotionShown();

private:
    void animate(const PlotRecord &record);
    void press(Qt::Key key);
    [[nodiscard]] QTimer *frames() const { return m_window->findChild<QTimer *>(QStringLiteral("frameTimer")); }
    [[nodiscard]] QString readout(const char *name) const
    {
        return m_window->findChild<QLabel *>(QLatin1StringView(name))->text();
    }

    // The window's clock, in milliseconds. Moving it draws nothing by itself: the motion catches
    // up when a frame or a key next reads it, which is why many checks below wait with
    // QTRY_COMPARE.
    qint64 m_now = 0;
    AnimationWindow *m_window = nullptr;
};

void AnimationWindowTest::init()
{
    // Not zero, so that only differences can give the right angle: a motion that took the reading
    // itself as time elapsed would be 100 seconds, or 1800 degrees, along as soon as it opened.
    m_now = 100000;
    // Without a parent the window belongs to the test, and cleanup deletes it. The clock is read
    // through `this` at each call, so later changes to m_now reach the window.
    m_window = new AnimationWindow([this] { return m_now; });
}

void AnimationWindowTest::cleanup()
{
    delete m_window;
    // Qt Test runs cleanup after a failed test too, so the Italian locale set for the readout does
    // not leak into the tests that follow.
    QLocale::setDefault(QLocale::c());
}

void AnimationWindowTest::animate(const PlotRecord &record)
{
    m_window->animate(record);
    // The keys are sent to the focus widget, which exists only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// A real key press where the focus is, as the user's keyboard sends it.
void AnimationWindowTest::press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    // The key goes wherever the focus is, as it would for a user: the same Home moves the motion
    // from the drawing, but the cursor from the speed field.
    QVERIFY(focus && focus->window() == m_window);
    QTest::keyClick(focus, key);
}

void AnimationWindowTest::isAnOrdinaryResizableWindowWithItalianControls()
{
    animate(recordOf(small));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Orvanta - moto composto"));
    QVERIFY(m_window->isWindow());
    QVERIFY(!qobject_cast<FormWindow *>(m_window));
    QVERIFY(m_window->layout());
    m_window->resize(1100, 800);
    // The window system may grant a size later than it is asked for, so the size is waited for.
    // One size is large and one small, to show that neither is fixed.
    QTRY_COMPARE(m_window->size(), QSize(1100, 800));
    m_window->resize(640, 480);
    QTRY_COMPARE(m_window->size(), QSize(640, 480));

    const struct
    {
        const char *name;
        const char *caption;
    } buttons[] = { { "playButton", "Pausa" },
                    { "stepButton", "Un passo" },
                    { "startButton", "Inizio" },
                    { "endButton", "Fine" },
                    { "closeButton", "Chiudi" } };
    for (const auto &b : buttons) {
        auto *button = m_window->findChild<QToolButton *>(QLatin1StringView(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->text(), QString::fromUtf8(b.caption));
        // A click on a button must not take the focus from the drawing: otherwise the next Space
        // would press that button again instead of pausing the motion.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    auto *speed = m_window->findChild<QSpinBox *>(QStringLiteral("speed"));
    QVERIFY(speed);
    QCOMPARE(speed->minimum(), 1);
    QCOMPARE(speed->maximum(), 180);
    // The sample's first angle runs to 27 × 13.421911, about 362.4 degrees: about 20 seconds.
    QCOMPARE(speed->value(), 18);
    // 362.4 / 18 is 20.13 seconds, inside the margin; 17 would give 21.3 and 19 would give 19.1,
    // so no other whole speed passes.
    QVERIFY(std::abs(27 * 13.421911 / speed->value() - 20.0) < 0.2);
    QCOMPARE(speed->suffix(), QStringLiteral(" °/s"));
}

void AnimationWindowTest::opensPlayingFromTheStart()
{
    QVERIFY(!m_window->isVisible());
    animate(recordOf(small));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->motion().playing());
    QVERIFY(frames()->isActive());
    // About 60 frames a second, with a millisecond either way.
    QVERIFY(frames()->interval() >= 15 && frames()->interval() <= 17);
    // The clock has not moved since the window opened, so only the point at angle 0 is shown.
    QCOMPARE(m_window->motion().revealed(), 1);
    // The drawing has the focus from the start, so the keys work without a click first.
    QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>(QStringLiteral("motionView")));
    m_now += 1000;
    // One second at 18 degrees a second.
    QTRY_COMPARE(m_window->motion().revealed(), pointsUpTo(m_window->motion(), 18.0));
}

void AnimationWindowTest::keysDoWhatTheySayAtAnyMoment_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("playing");
    // The angle whose points the trace shows, plus steps; not a number for the whole curve.
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("steps");
    // NaN cannot be mistaken for an angle, and spares the rows from knowing how many points the
    // curve has.
    const double all = std::numeric_limits<double>::quiet_NaN();
    const auto row = [](const char *name, const QString &actions, bool playing, double angle, int steps = 0) {
        // The actions are separated by spaces and done in order, so an action cannot contain a
        // space itself.
        QTest::newRow(name) << actions.split(u' ', Qt::SkipEmptyParts) << playing << angle << steps;
    };
    row("it plays on with the clock", "wait:1000", true, 18.0);
    row("Space pauses where the clock has got to", "wait:500 Space wait:2000", false, 9.0);
    // The two seconds spent paused must not count: 9 degrees before and 9 after make 18, where
    // counting them would give 54.
    row("Space again plays on from there", "wait:500 Space wait:2000 Space wait:500", true, 18.0);
    // Right first brings the motion up to the clock, at 9 degrees, then adds a point; the second
    // after it changes nothing, because the motion is paused.
    row("Right pauses and shows one point more", "wait:500 Right wait:1000", false, 9.0, 1);
    row("Right while paused steps on", "Space Right Right Right", false, 0.0, 3);
    // The step leaves P a point beyond 9 degrees, near 9.05, and a second of playing adds 18 to
    // that: playing resumes from the point shown, not from where the clock had stopped.
    row("Space after steps plays on from the last", "wait:500 Right Space wait:1000", true, 27.05);
    row("Home while playing starts over, playing", "wait:3000 Home wait:500", true, 9.0);
    row("Home while paused goes back, paused", "wait:3000 Space Home wait:500", false, 0.0);
    row("Home after steps", "Right Right Home", false, 0.0);
    row("End shows the whole curve and stops", "wait:200 End wait:500", false, all);
    row("End while paused", "Space End", false, all);
    row("Right at the end stays there", "End Right", false, all);
    // At the end there is nothing left to play, so Space starts over: half a second later the
    // trace is at 9 degrees.
    row("Space at the end plays from the start", "End Space wait:500", true, 9.0);
    row("Home at the end goes back to the start", "End Home", false, 0.0);
    row("Home and Space after the end", "End Home Space wait:1000", true, 18.0);
    // 30 seconds make 540 degrees, beyond the end of this curve, so no key is needed to stop it.
    row("the motion stops by itself at the end", "wait:30000", false, all);
    row("Space once it has run out starts over", "wait:30000 Space wait:1000", true, 18.0);
    // 18 degrees in the first second and 36 in the next. Were the new speed applied to the time
    // already gone, it would be 72.
    row("the speed counts from when it is set", "wait:1000 speed:36 wait:1000", true, 54.0);
}

void AnimationWindowTest::keysDoWhatTheySayAtAnyMoment()
{
    QFETCH(QStringList, actions);
    QFETCH(bool, playing);
    QFETCH(double, angle);
    QFETCH(int, steps);
    animate(recordOf(small));
    // A wait only moves the clock and lets no frame run. The key or speed change after it is then
    // the first to see the new time, and has to bring the motion up to date before it acts.
    for (const QString &action : actions) {
        if (action.startsWith(u"wait:"))
            m_now += action.mid(5).toLongLong();
        else if (action.startsWith(u"speed:"))
            m_window->findChild<QSpinBox *>(QStringLiteral("speed"))->setValue(action.mid(6).toInt());
        else if (action == u"Space")
            press(Qt::Key_Space);
        else if (action == u"Right")
            press(Qt::Key_Right);
        else if (action == u"Home")
            press(Qt::Key_Home);
        else if (action == u"End")
            press(Qt::Key_End);
        else
            QFAIL(qPrintable(action));
    }
    const Motion &motion = m_window->motion();
    // NaN differs even from itself, so isnan is the only way to recognise it. An angle of 0 still
    // expects one point, the first, since the count includes the angle given.
    const qsizetype expected = std::isnan(angle) ? qsizetype(motion.points().size())
                                                 : pointsUpTo(motion, angle) + steps;
    // A motion that plays gets there at its next frame.
    QTRY_COMPARE(motion.revealed(), expected);
    QTRY_COMPARE(motion.playing(), playing);
    // The timer runs exactly while the motion plays; a paused window causes no frames.
    QCOMPARE(frames()->isActive(), playing);
    // The caption names what the next press does, not the present state.
    QCOMPARE(m_window->findChild<QToolButton *>(QStringLiteral("playButton"))->text(),
             playing ? QStringLiteral("Pausa") : QStringLiteral("Avvia"));
}

void AnimationWindowTest::theSpeedFieldKeepsItsKeysAndSetsTheSpeedFromThen()
{
    animate(recordOf(small));
    // No frame runs before the speed changes below, so this second must still be counted at 18.
    m_now += 1000;
    auto *speed = m_window->findChild<QSpinBox *>(QStringLiteral("speed"));
    QTest::mouseClick(speed, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->window(), m_window);
    QVERIFY(speed->hasFocus());
    // Selecting the old value makes the digits replace it. The clock stands still meanwhile, so a
    // passing speed of 3 on the way to 36 would add no angle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("36"));
    QCOMPARE(speed->value(), 36);
    // In the field the arrows and Home and End move the cursor; the motion plays on.
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    QVERIFY(m_window->motion().playing());
    m_now += 1000;
    // A second at each speed. Had Home or Right reached the motion, it would have started over or
    // paused, and 54 would not come.
    QTRY_COMPARE(m_window->motion().revealed(), pointsUpTo(m_window->motion(), 18.0 + 36.0));

    // Tab leaves the field for the drawing, and the keys are the motion's again.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->findChild<QWidget *>(QStringLiteral("motionView")));
    press(Qt::Key_Space);
    QVERIFY(!m_window->motion().playing());
}

void AnimationWindowTest::closingWhilePlayingStopsTheTimer_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Chiudi") << "Chiudi";
    QTest::newRow("the window's frame") << "frame";
}

void AnimationWindowTest::closingWhilePlayingStopsTheTimer()
{
    QFETCH(QString, how);
    animate(recordOf(small));
    m_now += 1000;
    // Waits until the motion has really moved, so that what stops below is a running timer and not
    // one yet to begin.
    QTRY_VERIFY(m_window->motion().revealed() > 1);
    QVERIFY(frames()->isActive());
    if (how == u"Esc")
        press(Qt::Key_Escape);
    else if (how == u"Chiudi")
        QTest::mouseClick(m_window->findChild<QToolButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    else
        m_window->close();
    QVERIFY(!m_window->isVisible());
    QVERIFY(!frames()->isActive());
    QVERIFY(!m_window->motion().playing());
    const qsizetype revealed = m_window->motion().revealed();
    m_now += 5000;
    // The clock is 90 degrees further on, so a single stray frame would show more points. Three
    // intervals of real time give one the chance to run, which a check made at once would not.
    QTest::qWait(3 * AnimationWindow::frameInterval);
    QCOMPARE(m_window->motion().revealed(), revealed);
}

void AnimationWindowTest::theReadoutShowsWherePStands()
{
    // Set before animate fills the readout. The window was built in init under another default, so
    // the commas expected below also show that the locale is taken when the values are written.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The legend's example of its last formula: at α = 90° with PR 5, P is at (0; 1,25).
    animate(recordOf({ 2.0, 1.0, 0.5, 0.25, 5.0 }));
    QCOMPARE(readout("alphaValue"), QStringLiteral("0,00°"));
    // Paused, the motion moves one point a key, and the loop ends on the first point at 90 degrees
    // or more.
    press(Qt::Key_Space);
    while (m_window->motion().current()->A1 < 90.0)
        press(Qt::Key_Right);
    QCOMPARE(readout("alphaValue"), QStringLiteral("90,00°"));
    // The second angle is 5 × 90 = 450 degrees, shown as one full turn and the 90 left over. The
    // height is 1 + 0.25, since both sines are 1 there.
    QCOMPARE(readout("secondAngleValue"), QStringLiteral("90,00°"));
    QCOMPARE(readout("turnsValue"), QStringLiteral("1"));
    // x is 0 but for the rounding of the angle in single precision.
    QCOMPARE(readout("pointValue"), QStringLiteral("(3,041991E-08; 1,25)"));

    // The sample's lengths in full, with the thousands grouped.
    animate(recordOf(sampleParameters));
    QCOMPARE(readout("pointValue"), QStringLiteral("(153.444.000; 0)"));
    QCOMPARE(readout("alphaValue"), QStringLiteral("0,00°"));
    press(Qt::Key_End);
    QCOMPARE(readout("alphaValue"), QStringLiteral("362,37°"));
    // 362.37 × 13.421911 is about 4864 degrees, thirteen and a half turns, of which the whole ones
    // are shown.
    QCOMPARE(readout("turnsValue"), QStringLiteral("13"));
}

void AnimationWindowTest::theTraceIsDrawnInThePlotsColour()
{
    // Another colour than recordOf's default, so the trace can only have it from the record.
    animate(recordOf(small, 13));
    auto *view = m_window->findChild<QWidget *>(QStringLiteral("motionView"));
    const QImage first = view->grab().toImage();
    m_now += 2000;
    QTRY_VERIFY(view->grab().toImage() != first);

    press(Qt::Key_End);
    const QRgb colour = toQRgb(QBColor(13));
    // The picture holds the trace alone, while the grabbed view has the moving parts drawn over
    // it; the two counts are compared for that reason.
    const int kept = countPixels(m_window->picture().image(), colour);
    QVERIFY(kept > 1000);
    const int shown = countPixels(view->grab().toImage().convertToFormat(QImage::Format_RGB32), colour);
    // All of the trace but where the moving parts lie over it.
    QVERIFY2(shown > kept * 9 / 10 && shown < kept + 100, qPrintable(QStringLiteral("%1 of %2").arg(shown).arg(kept)));
}

void AnimationWindowTest::resizingDrawsTheTraceAgainAtTheNewSize()
{
    const PlotRecord record = recordOf(small);
    animate(record);
    press(Qt::Key_End);
    auto *view = m_window->findChild<QWidget *>(QStringLiteral("motionView"));
    // One size above and one below, so the trace has to be drawn again both larger and smaller.
    for (const QSize size : { QSize(1200, 900), QSize(500, 400) }) {
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QCOMPARE(m_window->picture().area(), view->size());
        // The reference is the same record, finished and drawn straight at the new size. Equal
        // pixels show that the trace was drawn again from its points: a stretched image would have
        // blurred or uneven lines.
        Motion whole(record);
        whole.finish();
        // The background has to be the view's own, or the images would differ everywhere but on
        // the curve.
        MotionPicture fresh(fromQRgb(view->palette().color(QPalette::Window).rgb()));
        fresh.resize(view->size(), view->devicePixelRatioF(), whole);
        // The picture's rectangle is in logical pixels and the image in device pixels: at a ratio
        // of 2, a side of 400 is 800 in the image. Only that part of the window's image is
        // compared.
        const QSize pixels = m_window->picture().pictureRect().size() * view->devicePixelRatioF();
        QCOMPARE(m_window->picture().image().copy(QRect(QPoint(0, 0), pixels)), fresh.image());
    }
}

void AnimationWindowTest::anotherPlotReplacesTheMotionShown()
{
    animate(recordOf(small, 12));
    m_now += 3000;
    QTRY_VERIFY(m_window->motion().revealed() > 100);
    // Paused here, so that finding the motion playing further down shows that animate starts it
    // again by itself.
    press(Qt::Key_Space);

    const CurveParameters other { 300.0, 300.0, 100.0, 50.0, 7.2 };
    animate(recordOf(other, 13));
    const Motion &motion = m_window->motion();
    QCOMPARE(motion.record().parameters.AsseMag1, 300.0);
    QCOMPARE(motion.record().parameters.PR, 7.2);
    QCOMPARE(motion.record().colourIndex, 13);
    QCOMPARE(motion.revealed(), 1);
    QVERIFY(motion.playing());
    press(Qt::Key_End);
    QVERIFY(countPixels(m_window->picture().image(), toQRgb(QBColor(13))) > 1000);
    // The count of 0 shows that the first trace was wiped, not drawn over: parts of it outside the
    // new curve would remain.
    QCOMPARE(countPixels(m_window->picture().image(), toQRgb(QBColor(12))), 0);
}

ORVANTA_TEST_MAIN(AnimationWindowTest)
#include "tst_animationwindow.moc"
