// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/exportprogress.h"
#include "plot/plotpicture.h"
#include "forms/formwindow.h"

#include <QStringList>

#include <optional>
#include <vector>

class PictureMenu;
class PlotInputs;
class QAction;
class QMenu;
class QPushButton;

/// The plot window: each activation plots the compound curve from the parameter window's
/// values over the window's persistent picture, which keeps every plot until it is cleared.
///
/// Beside the picture it keeps the record of every plot drawn since the picture was cleared,
/// so that the picture can be drawn again, the same, for a file, the clipboard or a printer.
/// A right click on the picture offers to copy, save and print it, and to animate the motion
/// behind the last plot, to save the plots as a file and open a file of plots, offers the
/// examples, and shows the window on the whole screen (F11) and back; the window's shortcuts do
/// the same.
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

    /// Makes the next activation draw `plots` on a cleared picture instead of a plot of the
    /// parameter window's values: each in its own colour, at the area and the aspect factor of
    /// that moment, without a message for a plot that is refused or stopped. The records kept
    /// are then exactly these plots, so the picture is theirs alone.
    /// They are drawn into a picture of their own, away from the window's thread, under a
    /// progress dialog with "Annulla" when that lasts, and shown only once all are drawn
    /// (openedPlotsShown); cancelled, or short of memory, the window keeps its picture and
    /// its plots as they were.
    void openPlots(std::vector<PlotRecord> plots);

    /// The titles of the "Esempi" menu, in order; choosing one emits exampleRequested.
    void setExamples(const QStringList &titles);
    /// The files of the "Grafici recenti" menu, the newest first.
    void setRecentFiles(const QStringList &files);

signals:
    /// "RIPRENDI", and "Cancella e riprendi" once the picture is cleared.
    void form3Requested();
    /// "ESCI".
    void endRequested();
    /// "Anima il moto…", or F5: the motion behind the last plot is to be shown. Offered once a
    /// plot has drawn its curve, until the picture is cleared or a plot is refused.
    void animationRequested();
    /// "Salva i grafici…" (Ctrl+Shift+S).
    void plotsSaveRequested();
    /// "Apri grafici…" (Ctrl+O).
    void plotsOpenRequested();
    /// A file of the "Grafici recenti" menu.
    void recentPlotsRequested(const QString &fileName);
    /// The example at `index` of the titles given to setExamples.
    void exampleRequested(int index);
    /// "Esplora i parametri…", or F6: the last plot's values are to be explored on sliders.
    void exploreRequested();
    /// The plots given to openPlots are drawn and shown, in place of those before.
    void openedPlotsShown();

protected:
    void Form_Activate() override;

private:
    void Command2_Click();
    void drawOpenedPlots();
    /// Tells a screen reader what the picture holds now.
    void describePicture();

    PlotInputs &m_inputs;
    std::vector<PlotRecord> m_records;
    /// "RIPRENDI", where the focus goes whenever the window is shown.
    QPushButton *m_resume = nullptr;
    PictureMenu *const m_pictureMenu;
    QAction *const m_animate;
    QAction *const m_explore;
    QMenu *const m_examples;
    QMenu *const m_recent;
    std::optional<std::vector<PlotRecord>> m_opening;
    ExportProgress m_progress;
};
