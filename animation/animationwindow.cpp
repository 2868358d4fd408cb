// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationwindow.h"

#include "animation/motionview.h"
#include "animation/motionfilm.h"
#include "movie/movieexport.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// Runs the animation window: keys, buttons, the speed field and a frame timer act on one Motion,
// and showMotion then brings the drawing, the play label, the timer and the readout into line with
// it. A handler must therefore change the motion first and call showMotion after. The timer has no
// separate on/off logic, since showMotion starts or stops it from the motion's playing state.
// Saving leaves the shown motion alone and builds a separate film from a copy of its record.
QString degreesText(double degrees)
{
    return QLocale().toString(degrees, 'f', 2) + u'°';
}

// Seven significant digits, as many as the plot's single-precision dots hold: the lengths of
// orbits in full, with the thousands grouped, and an exponent only beyond them.
QString lengthText(double value)
{
    const QLocale locale;
    const double magnitude = std::abs(value);
    // From ten million up, 'g' with 7 digits would switch to an exponent, so 12345678.4 is written
    // in fixed form as 12345678 with the locale's grouping. From 1e15, and for non-zero magnitudes
    // below 0.0001, 'g' writes an exponent.
    if (magnitude >= 1e7 && magnitude < 1e15)
        return locale.toString(value, 'f', 0);
    return locale.toString(value, 'g', 7);
}

// One value of the readout with its caption, in the grid's `row` at `column` and the next.
QLabel *addReadout(QGridLayout &grid, int row, int column, const QString &caption, const QString &toolTip,
                   const char *name, const QString &widest)
{
    // Both labels start without a parent; the window adopts them when the grid joins its layout.
    auto *label = new QLabel(caption);
    auto *value = new QLabel;
    value->setObjectName(QLatin1StringView(name));
    label->setToolTip(toolTip);
    value->setToolTip(toolTip);
    // Wide enough for the values it takes, so that nothing shifts as they change.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(widest));
    grid.addWidget(label, row, column);
    grid.addWidget(value, row, column + 1);
    return value;
}

} // namespace

AnimationWindow::Clock AnimationWindow::steadyClock()
{
    QElapsedTimer timer;
    timer.start();
    // The lambda holds its own copy of the started timer, so it outlives this function. Its zero
    // is the moment of this call; Motion uses only differences between readings.
    return [timer] { return timer.elapsed(); };
}

// m_motion is declared before m_view, so it is already constructed when the view receives it.
AnimationWindow::AnimationWindow(Clock clock, QWidget *parent)
    : QWidget(parent, Qt::Window), m_clock(std::move(clock)), m_frames(new QTimer(this)),
      m_view(new MotionView(m_motion, this)), m_speed(new QSpinBox(this))
{
    setWindowTitle(tr("Orvanta - moto composto"));
    // The program ends with its last form; an animation left open does not keep it going.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_view->setObjectName(QStringLiteral("motionView"));
    m_view->setAccessibleName(tr("Moto composto"));
    m_frames->setObjectName(QStringLiteral("frameTimer"));
    m_frames->setInterval(frameInterval);
    m_frames->setTimerType(Qt::PreciseTimer);
    connect(m_frames, &QTimer::timeout, this, &AnimationWindow::nextFrame);

    auto *controls = new QHBoxLayout;
    const auto addButton = [controls](QAction *action, const char *name) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1StringView(name));
        // The button takes its text and tooltip from the action and follows later changes, which
        // is how showMotion relabels it through m_play.
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        controls->addWidget(button);
    };
    m_play = addKey(tr("Avvia"), tr("Avvia o ferma il moto (Spazio)"), Qt::Key_Space, [this] { togglePlay(); });
    addButton(m_play, "playButton");
    addButton(addKey(tr("Un passo"), tr("Il punto seguente della curva (freccia a destra)"), Qt::Key_Right,
                     [this] { step(); }),
              "stepButton");
    addButton(addKey(tr("Inizio"), tr("Torna all'inizio del moto (tasto Home)"), Qt::Key_Home, [this] { rewind(); }),
              "startButton");
    addButton(addKey(tr("Fine"), tr("Mostra subito tutta la curva (tasto Fine)"), Qt::Key_End, [this] { finish(); }),
              "endButton");
    controls->addSpacing(16);

    auto *speedLabel = new QLabel(tr("&Velocità:"));
    speedLabel->setBuddy(m_speed);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setRange(Motion::minimumSpeed, Motion::maximumSpeed);
    m_speed->setValue(Motion::defaultSpeed);
    m_speed->setSuffix(QStringLiteral(" °/s"));
    m_speed->setToolTip(tr("Gradi del primo angolo α al secondo"));
    // Connected only after the range and value are set: their change signals would otherwise reach
    // setSpeed and then showMotion, while the readout labels are still null.
    connect(m_speed, &QSpinBox::valueChanged, this, &AnimationWindow::setSpeed);
    controls->addWidget(speedLabel);
    controls->addWidget(m_speed);
    controls->addStretch();
    addButton(addKey(tr("Chiudi"), tr("Chiude la finestra (Esc)"), Qt::Key_Escape,
                     [this] { isFullScreen() ? toggleFullScreen() : void(close()); }),
              "closeButton");
    addKey(tr("Guida"), tr("La guida di Orvanta (F1)"), Qt::Key_F1, [this] { emit guideRequested(); });
    // For a projector; Esc leaves full screen before it closes the window.
    addKey(tr("Schermo intero"), tr("Mostra il moto su tutto lo schermo, o torna alla finestra (F11)"), Qt::Key_F11,
           [this] { toggleFullScreen(); });

    // The motion as a file, from the keyboard anywhere in the window and from the drawing's
    // context menu.
    auto *save = new QAction(tr("Salva animazione…"), this);
    save->setObjectName(QStringLiteral("saveMotion"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setShortcutContext(Qt::WindowShortcut);
    connect(save, &QAction::triggered, this, &AnimationWindow::saveFilm);
    addAction(save);
    // The view gets the same action, not a second one, so Ctrl+S stays unambiguous while the
    // context menu lists it.
    m_view->addAction(save);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *readout = new QGridLayout;
    m_alpha = addReadout(*readout, 0, 0, tr("Primo angolo α:"), tr("L'angolo di C sulla prima ellisse"), "alphaValue",
                         QStringLiteral("000000,00°"));
    m_secondAngle = addReadout(*readout, 1, 0, tr("Secondo angolo:"), tr("α × PR ridotto a un giro, come nel grafico"),
                               "secondAngleValue", QStringLiteral("000,00°"));
    m_turns = addReadout(*readout, 0, 2, tr("Giri di P:"), tr("I giri compiuti da P intorno a C"), "turnsValue",
                         QStringLiteral("000.000.000"));
    m_point = addReadout(*readout, 1, 2, tr("P (x; y):"),
                         tr("Le coordinate di P rispetto a O, nelle unità del grafico"), "pointValue",
                         QStringLiteral("(-0,000000E-00; -000.000.000)"));
    readout->setHorizontalSpacing(12);
    // Captions and values fill columns 0 to 3; the empty fifth column takes the spare width.
    readout->setColumnStretch(4, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(controls);
    layout->addLayout(readout);

    resize(900, 700);
    // Has to come after the controls and labels exist, because showMotion writes to them without
    // null checks.
    showMotion();
}

AnimationWindow::~AnimationWindow() = default;

const MotionPicture &AnimationWindow::picture() const
{
    return m_view->picture();
}

void AnimationWindow::toggleFullScreen()
{
    // Flips only the full-screen bit, so a maximised window is still maximised when it comes back.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

QAction *AnimationWindow::addKey(const QString &text, const QString &toolTip, Qt::Key key,
                                 const std::function<void()> &handler)
{
    auto *action = new QAction(text, this);
    action->setToolTip(toolTip);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    // A shortcut works only once its action belongs to a widget; this is what makes F1 and F11 act
    // although they have no button.
    addAction(action);
    return action;
}

void AnimationWindow::animate(const PlotRecord &record)
{
    // A fresh Motion is paused at its first point, so the explicit play below is needed. The clock
    // is read there, after the window is shown, so building and opening do not count as motion
    // time.
    m_motion = Motion(record, m_speed->value());
    m_view->restart();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_view->setFocus();
    m_motion.play(m_clock());
    showMotion();
}

void AnimationWindow::hideEvent(QHideEvent *event)
{
    // pause first advances to the present moment, then showMotion sees a paused motion and stops
    // the timer. Showing the window again does not resume it; play or animate must.
    m_motion.pause(m_clock());
    showMotion();
    QWidget::hideEvent(event);
}

void AnimationWindow::togglePlay()
{
    // A motion that has run out while no frame came is over, and plays again from the start.
    m_motion.advance(m_clock());
    if (m_motion.playing())
        m_motion.pause(m_clock());
    else
        m_motion.play(m_clock());
    showMotion();
}

void AnimationWindow::step()
{
    // Motion pauses itself before revealing the point, so stepping during play also stops the
    // timer. At the end of the curve it only pauses.
    m_motion.step(m_clock());
    showMotion();
}

void AnimationWindow::rewind()
{
    m_motion.rewind(m_clock());
    showMotion();
}

void AnimationWindow::finish()
{
    // No clock is needed: the motion ends up paused, and a later play sets a new time anchor.
    m_motion.finish();
    showMotion();
}

void AnimationWindow::useSpeed(int degreesPerSecond)
{
    // The spin box limits the value, so 200 becomes 180, and its signal runs setSpeed. Passing the
    // value it already holds emits nothing.
    m_speed->setValue(degreesPerSecond);
}

void AnimationWindow::setSpeed(int degreesPerSecond)
{
    // Motion first advances at the old speed, then anchors the new one there, so α does not jump.
    // After 10 s at 18 °/s α is 180; at 36 °/s it is 216 a second later, not 396.
    m_motion.setSpeed(degreesPerSecond, m_clock());
    showMotion();
    emit speedChanged(degreesPerSecond);
}

void AnimationWindow::saveFilm()
{
    if (!m_saving)
        return;
    // Copied by value, so the film does not depend on m_motion, which animate may replace. The
    // film starts at α = 0 wherever the window's motion stands.
    const PlotRecord record = m_motion.record();
    const int speed = m_speed->value();
    const VbColor background = fromQRgb(m_view->palette().color(QPalette::Window).rgb());
    const QFont letters = m_view->font();
    // The factory captures these locals by reference and is valid only until this function
    // returns; MotionFilm keeps its own copies.
    saveMotion(
        *this, *m_saving,
        [&](QSize frameSize, int framesPerSecond) {
            return std::make_unique<MotionFilm>(record, frameSize, framesPerSecond, speed, background, letters);
        },
        m_view->size());
}

void AnimationWindow::nextFrame()
{
    // If this reaches the last point, the motion pauses itself and showMotion stops the timer in
    // the same call.
    m_motion.advance(m_clock());
    showMotion();
}

void AnimationWindow::showMotion()
{
    m_view->refresh();
    m_play->setText(m_motion.playing() ? tr("Pausa") : tr("Avvia"));
    // An active timer is left alone, because start() would restart its interval and frequent calls
    // could keep putting off the next frame.
    if (!m_motion.playing())
        m_frames->stop();
    else if (!m_frames->isActive())
        m_frames->start();

    // Empty when the curve has no point, as for a refused plot; dashes then replace any values
    // left from an earlier motion.
    const std::optional<MotionReadout> readout = m_motion.readout();
    if (!readout) {
        for (QLabel *value : { m_alpha, m_secondAngle, m_turns, m_point })
            value->setText(QStringLiteral("—"));
        describeView();
        return;
    }
    m_alpha->setText(degreesText(readout->alpha));
    m_secondAngle->setText(degreesText(readout->secondAngle));
    m_turns->setText(QLocale().toString(readout->turns));
    m_point->setText(u'(' + lengthText(readout->x) + QStringLiteral("; ") + lengthText(readout->y) + u')');
    describeView();
}

void AnimationWindow::describeView()
{
    // Built from the labels' texts, so it must run after they are set; the spoken and visible
    // values then share the same rounding.
    m_view->setAccessibleDescription(tr("Primo angolo α %1, secondo angolo %2, giri di P %3, P in %4")
                                         .arg(m_alpha->text(), m_secondAngle->text(), m_turns->text(),
                                              m_point->text()));
}
