// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

/// A command button of the program's windows.
///
/// Its caption breaks onto further lines, at its spaces, when it is wider than the button: the
/// buttons have fixed sizes chosen for captions that wrap, where the style would keep a caption
/// on one line and cut it at the edges. It shows that it has the focus whenever it has it, not
/// only after the keyboard moved it, and Return and Enter press it as Space does.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
