// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

/// A ring in the highlight colour around a control, shown while the control has the focus.
/// For a control whose own area must show nothing but its content, as the legend's document
/// area: the ring lies just outside it, beneath the window's other controls.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *target);

    static constexpr int width = 2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    QWidget *const m_target;
};
