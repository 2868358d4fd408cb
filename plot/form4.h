// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"
#include "forms/formwindow.h"

#include <vector>

class PictureMenu;
class PlotInputs;
class QAction;

/// The plot window: each activation plots the compound curve from the parameter window's
/// values over the window's persistent picture, which keeps every plot until it is cleared.
///
/// Beside the picture it keeps the record of every plot drawn since the picture was cleared,
/// so that the picture can be drawn again, the same, for a file, the clipboard or a printer.
/// A right click on the picture offers to copy, save and print it, and to animate the motion
/// behind the last plot, and to show the window on the whole screen (F11) and back; the
/// window's shortcuts do the same.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(PlotInputs &inputs, QWidget *parent = nullptr);

    /// The plots since the picture was last cleared, in the order they were drawn.
    [[nodiscard]] const std::vector<PlotRecord> &records() const { return m_records; }
    /// The picture as the window shows it now, to be drawn again at any resolution.
    [[nodiscard]] PlotPicture picture() const;

    [[nodiscard]] PictureMenu &pictureMenu() const { return *m_pictureMenu; }

signals:
    /// "RIPRENDI", and "Cancella e riprendi" once the picture is cleared.
    void form3Requested();
    /// "ESCI".
    void endRequested();
    /// "Anima il moto…", or F5: the motion behind the last plot is to be shown. Offered once a
    /// plot has drawn its curve, until the picture is cleared or a plot is refused.
    void animationRequested();

protected:
    void Form_Activate() override;

private:
    void Command2_Click();
    /// Tells a screen reader what the picture holds now.
    void describePicture();

    PlotInputs &m_inputs;
    std::vector<PlotRecord> m_records;
    PictureMenu *const m_pictureMenu;
    QAction *const m_animate;
};
