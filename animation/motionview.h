// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/motionpicture.h"

#include <QWidget>

class Motion;

/// The animation's drawing area: shows the picture of a motion that its window owns, drawn
/// again from the points whenever the area changes size, so that the trace stays the plot's
/// dots at any size rather than pixels scaled. It takes the focus, so that the window's keys
/// reach the window from it, and shows when it has it.
class MotionView : public QWidget
{
    Q_OBJECT

public:
    explicit MotionView(const Motion &motion, QWidget *parent = nullptr);

    /// The motion is a new one: its picture is drawn from the start.
    void restart();
    /// The motion has moved on: the picture draws what is new, and the area repaints what has
    /// changed.
    void refresh();

    [[nodiscard]] const MotionPicture &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const Motion &m_motion;
    MotionPicture m_picture;
};
