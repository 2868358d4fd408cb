// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sight/sightpicture.h"

#include <QWidget>

class PictureMenu;
class QLabel;
class QPlainTextEdit;
class SightStripView;

/// "Orvanta - vista da O": what an observer at O sees along a plot, the strip of P's direction
/// (SightPicture) with the synodic period and the list of the backward stretches, stationary
/// points and greatest elongations under it. Its picture's context menu copies, saves and
/// prints the strip as the other pictures are, and "Salva i dati…" writes its numbers as CSV.
class SightWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SightWindow(QWidget *parent = nullptr);
    ~SightWindow() override;

    /// Shows what O sees along the plot of `p` at the aspect factor `incr`; a turn of the first
    /// ellipse lasts `firstPeriodDays` (0 for unknown), and with `sunAtCentre` the elongation
    /// goes with the direction.
    void look(const CurveParameters &p, double incr, double firstPeriodDays, bool sunAtCentre);

    /// The strip as it is shown, at the size of its area.
    [[nodiscard]] SightPicture picture() const;
    [[nodiscard]] PictureMenu &pictureMenu() const { return *m_pictureMenu; }

private:
    void saveData();

    SightStripView *const m_strip;
    QLabel *const m_period;
    QPlainTextEdit *const m_list;
    PictureMenu *const m_pictureMenu;
    CurveParameters m_parameters;
    SightLines m_lines;
    double m_firstPeriodDays = 0.0;
};
