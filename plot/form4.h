// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/exportprogress.h"
#include "plot/plotpicture.h"
#include "forms/formwindow.h"
#include "session/plotsession.h"

#include <QStringList>

#include <vector>

class PictureMenu;
class ViewMenu;
class PlotInputs;
class QAction;
class QMenu;
class QPushButton;

/// The plot window, a view of the PlotSession: each activation plots the compound curve from the
/// session's values over the window's persistent picture, which keeps every plot until it is
/// cleared (PlotSession::plot), and the picture follows the session's plots when they change
/// otherwise.
///
/// The session keeps the record of every plot drawn since the picture was cleared, so that the
/// picture can be drawn again, the same, for a file, the clipboard or a printer.
/// A right click on the picture offers to copy, save and print it, to undo and redo the changes
/// of the picture, to animate the motion
/// behind the last plot, to save the plots as a file and open a file of plots, offers the
/// examples, and shows the window on the whole screen (F11) and back; the window's shortcuts do
/// the same. A set opened of more points than a moment's drawing is drawn away from the window
/// (drawOpenedAside).
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    /// `session` and `inputs` must outlive the window.
    Form4(PlotSession &session, PlotInputs &inputs, QWidget *parent = nullptr);

    /// The plots since the picture was last cleared, in the order they were drawn.
    [[nodiscard]] const std::vector<PlotRecord> &records() const { return m_session.plots(); }
    /// The picture as the window shows it now, to be drawn again at any resolution.
    [[nodiscard]] PlotPicture picture() const;

    [[nodiscard]] PictureMenu &pictureMenu() const { return *m_pictureMenu; }

    /// The view the plots are drawn in; changing it draws them all again in the new one.
    [[nodiscard]] const ViewOptions &viewOptions() const { return m_options; }
    void setViewOptions(const ViewOptions &options);

    /// The titles of the "Esempi" menu, in order; choosing one emits exampleRequested.
    void setExamples(const QStringList &titles);
    /// The files of the "Grafici recenti" menu, the newest first.
    void setRecentFiles(const QStringList &files);
    /// Whether "Annulla" and "Ripeti" have a change to take back or to make again; greyed when not.
    void setUndoAvailable(bool undo, bool redo);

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
    /// F7: what an observer at O sees along the last plot.
    void sightRequested();
    /// "Annulla" (Ctrl+Z): the last change of the picture is to be taken back.
    void undoRequested();
    /// "Ripeti" (Ctrl+Shift+Z, Ctrl+Y): the change the last undo took back is to be made again.
    void redoRequested();
    /// The user chose another view in the picture's menu, which the window shows.
    void viewOptionsChosen(const ViewOptions &options);
    /// The drawing of a set just opened was cancelled with "Annulla": the picture is as it was,
    /// and the session is still the set's, to be put back by whoever opened it.
    void openingCancelled();

protected:
    void Form_Activate() override;

private:
    void Command2_Click();
    void showChange(PlotSession::PlotChange change);
    /// Clears the picture and draws every plot again, each at the area it had.
    void drawAgain();
    /// A set opened too long to draw at once: drawn into a picture of its own on a thread,
    /// under a progress dialog with "Annulla", and shown only once every plot is drawn.
    void drawOpenedAside();
    /// Tells a screen reader what the picture holds now, and offers the motion when there is one.
    void describePicture();

    PlotSession &m_session;
    PlotInputs &m_inputs;
    /// "RIPRENDI", where the focus goes whenever the window is shown.
    QPushButton *m_resume = nullptr;
    ExportProgress m_progress;
    PictureMenu *const m_pictureMenu;
    QAction *const m_undo;
    QAction *const m_redo;
    QAction *const m_animate;
    QAction *const m_explore;
    QMenu *const m_examples;
    QMenu *const m_recent;
    ViewMenu *m_viewMenu = nullptr;
    ViewOptions m_options;
    /// The drawing area's own background, which the projector view puts black over.
    VbColor m_windowBackground = 0;
};
