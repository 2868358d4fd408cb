// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

/// A push button whose caption breaks onto further lines, at its spaces, when it is wider
/// than the button. The windows' buttons have fixed sizes chosen for captions that wrap,
/// where the style would keep a caption on one line and cut it at the edges.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
