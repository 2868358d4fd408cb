// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

/// A frame as the windows were designed with: a thin border whose top edge runs through the
/// middle of the caption, rather than below it, so that the controls placed near the top of
/// the frame stay clear of both.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    Frame(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
