// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/motion.h"

#include <QWidget>

#include <functional>

class MotionPicture;
class MotionView;
class PictureExport;
class QAction;
class QLabel;
class QSpinBox;
class QTimer;

/// The window that shows the compound motion behind a plot: C running on the first ellipse, P
/// running PR times as fast on the second ellipse that C carries, and the trace that P leaves,
/// which is the plot's curve, point by point.
///
/// An ordinary resizable window laid out by Qt, not one of the program's forms: it is never
/// activated as they are. Under the drawing, a row of controls: play or pause (Space), one step
/// (Right), back to the start (Home), to the end (End), the speed in degrees of α a second, and
/// close (Esc); under them the readout of the point where P stands. "Salva animazione…" (Ctrl+S,
/// and the drawing's context menu) writes one run of the motion as a film. F11 shows the window
/// on the whole screen and back; in full screen Esc leaves it first. The keys act wherever the
/// focus is, except in the speed field, where they edit the number; the buttons take no focus,
/// since their keys do what they do.
///
/// Frames come from a timer, about 60 a second, while the motion plays; how far it has gone
/// comes from the clock, so that a slow machine shows the same motion in fewer frames. Hiding
/// the window, by closing or minimising it, pauses the motion and stops the timer.
class AnimationWindow : public QWidget
{
    Q_OBJECT

public:
    /// Milliseconds of a steady clock: the system's, or one a test sets by hand.
    using Clock = std::function<qint64()>;
    [[nodiscard]] static Clock steadyClock();

    /// The timer's interval between frames, in milliseconds.
    static constexpr int frameInterval = 16;

    explicit AnimationWindow(Clock clock = steadyClock(), QWidget *parent = nullptr);
    ~AnimationWindow() override;

    /// Shows the motion of `record`'s plot from its start, playing, at the speed the control
    /// holds: opens the window, or brings it to the front with the new motion in place of the
    /// one it showed.
    void animate(const PlotRecord &record);

    [[nodiscard]] const Motion &motion() const { return m_motion; }

    /// Puts `degreesPerSecond` in the speed control, within Motion's speeds, as if typed there.
    void useSpeed(int degreesPerSecond);

    /// "Salva animazione…" saves through `saving`, the program's: its folder, its progress.
    /// Until then the window offers no save.
    void saveThrough(PictureExport &saving) { m_saving = &saving; }

    [[nodiscard]] const MotionPicture &picture() const;

signals:
    /// The speed control was changed, by the user or by useSpeed.
    void speedChanged(int degreesPerSecond);
    /// F1: the guide is to be shown.
    void guideRequested();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QAction *addKey(const QString &text, const QString &toolTip, Qt::Key key, const std::function<void()> &handler);
    void togglePlay();
    void step();
    void rewind();
    void finish();
    void setSpeed(int degreesPerSecond);
    /// "Salva animazione…": one run of the motion shown, at the speed set, as a file.
    void saveFilm();
    void nextFrame();
    void toggleFullScreen();
    /// The picture, the readout and the controls brought up to the motion.
    void showMotion();
    /// The readout told to a screen reader, as the picture's description.
    void describeView();

    Clock m_clock;
    Motion m_motion;
    QTimer *const m_frames;
    MotionView *const m_view;
    QSpinBox *const m_speed;
    QAction *m_play = nullptr;
    QLabel *m_alpha = nullptr;
    QLabel *m_secondAngle = nullptr;
    QLabel *m_turns = nullptr;
    QLabel *m_point = nullptr;
    PictureExport *m_saving = nullptr;
};
