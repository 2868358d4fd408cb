// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "legend/legendpicture.h"
#include "forms/formwindow.h"

class LegendView;
class PictureMenu;

/// The legend window, shown at start: the legend document and the "AVANTI" button. It holds
/// no values; showing it again brings back the same window, as it was.
class Form1 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    /// The menu of the legend's page: copy, save, print.
    [[nodiscard]] PictureMenu &pictureMenu() const { return *m_pictureMenu; }
    /// The legend's page as the document area shows it now, to be drawn again for a file, the
    /// clipboard or a printer.
    [[nodiscard]] LegendPicture picture() const;

signals:
    /// "AVANTI": the calibration window is to be shown.
    void form2Requested();

protected:
    void layoutScaled(qreal factor) override;

private:
    void Command1_Click();

    PictureMenu *m_pictureMenu = nullptr;
    LegendView *m_ole1 = nullptr;
};
