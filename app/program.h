// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationwindow.h"
#include "app/guidewindow.h"
#include "app/settings.h"
#include "calibration/form2.h"
#include "explore/explorewindow.h"
#include "export/pictureexport.h"
#include "legend/form1.h"
#include "params/form3.h"
#include "plot/form4.h"
#include "plot/plotinputs.h"
#include "forms/forms.h"

#include <memory>
#include <optional>
#include "session/plothistory.h"
#include "plotfiles/plotset.h"
#include "session/plotsession.h"
#include "session/sessionrecorder.h"
#include "session/sessionstore.h"
#include "sight/sightwindow.h"

/// The plot window's view of the aspect factor the calibration window holds.
class WindowValues : public PlotInputs
{
public:
    explicit WindowValues(const Form2 &form2) : m_form2(form2) { }

    [[nodiscard]] double Incr() const override { return m_form2.Incr().value_or(0.0); }

private:
    const Form2 &m_form2;
};

/// The program: its four windows, the session of plots that the parameter and plot windows show,
/// and which window leads to which.
/// ARCHITECTURE.md draws the whole map: the windows, the runtime under them, and how the
/// values typed in the parameter window become the plot window's picture.
///
/// Closing a window through its frame hides it, as any Qt window: it keeps its values and its
/// picture and comes back as it was at its next Show, and the program ends when the last of
/// its windows is closed. A window becoming active that way (the one beneath) is activated as
/// if the user had switched to it.
class Program : public QObject
{
    Q_OBJECT

public:
    /// `settingsFile` is where the settings live between runs (Settings); the plots of the run
    /// are kept in `sessionFolder` as they change (SessionStore), and none are without it.
    explicit Program(const QString &settingsFile = Settings::defaultFileName(),
                     const std::optional<QString> &sessionFolder = std::nullopt);

    /// Shows the legend window, the first of the program. With `plotFile`, the calibration's
    /// "OK - continua" shows the plot window with that file's plots instead of the parameter
    /// window; a file that cannot be opened is told, and the parameter window follows as usual.
    void start(const QString &plotFile = {});

    /// Opens the set of plots in `fileName` into the plot window and shows it: no plot of the
    /// parameter window's values is added; the fields hold the last plot's texts and the
    /// colour cycle goes on after its colour, and a file saved with the explore window open opens
    /// it again with its values and view. A file that cannot be opened is told with MsgBox,
    /// and nothing changes. Returns whether it was opened.
    bool openPlots(const QString &fileName);
    /// Opens the plots the previous run left, as a file of plots is opened, when it left any.
    bool openPreviousSession();
    /// Where this run keeps its plots; nothing when it keeps none.
    [[nodiscard]] std::optional<QString> sessionFile() const;
    /// Waits until the plots of now are in the session file.
    void flushSession();
    /// Saves the plot window's plots to `fileName`, with the explore window's values and view
    /// while it is open; a failure is told with MsgBox.
    bool savePlots(const QString &fileName);
    /// The example at `index` of Examples::all(), as if its texts had been typed in the
    /// parameter window and "CONTINUA" pressed.
    void plotExample(int index);

    /// The plots of the picture and the values of the next one.
    [[nodiscard]] PlotSession &session() { return m_session; }
    /// The changes of the plots, to undo and redo in the plot window.
    [[nodiscard]] PlotHistory &history() { return m_history; }
    [[nodiscard]] Forms &forms() { return m_forms; }
    [[nodiscard]] Form1 &form1() { return m_form1; }
    [[nodiscard]] Form2 &form2() { return m_form2; }
    [[nodiscard]] Form3 &form3() { return m_form3; }
    [[nodiscard]] Form4 &form4() { return m_form4; }
    [[nodiscard]] PictureExport &pictureExport() { return m_pictureExport; }
    /// The window that animates the motion behind the last plot, made once and shown again for
    /// every request, with the plot of that moment.
    [[nodiscard]] AnimationWindow &animationWindow() { return m_animation; }
    /// The window that explores a plot's values on sliders, made once and shown again with the
    /// values of each request.
    [[nodiscard]] ExploreWindow &exploreWindow() { return m_explore; }
    [[nodiscard]] SightWindow &sightWindow() { return m_sight; }
    /// "Orvanta - guida", which F1 opens in every window.
    [[nodiscard]] GuideWindow &guideWindow() { return m_guide; }

private:
    /// Opens the explore window on `values`, showing `view` when given and fitting them, else
    /// the plot's own scale.
    void explore(const CurveParameters &values, const std::optional<PlotView> &view = std::nullopt);
    void traceExplored(const CurveParameters &values);
    /// `values`, read from `texts`, plotted as a "CONTINUA" of them would.
    void enterAndPlot(const CurveParameters &values, const ParameterTexts &texts);

    /// The windows' requests for files of plots and examples, and their menus.
    void connectPlotFiles();
    /// Opens the set of plots in `fileName`, as openPlots does; `recent` adds it to "Grafici
    /// recenti".
    bool openPlotFile(const QString &fileName, bool recent);
    /// F7 in the plot and the explore windows: the view from O of their plot.
    void connectSight();
    void askToSavePlots();
    void askToOpenPlots(QWidget &over);
    void showRecentFiles();
    /// F1 in every window opens the guide of all of them.
    void connectGuide();
    /// What the last run left: the pictures' folder and kind, the animation's speed; and their
    /// changes kept from now on.
    void restoreSettings();
    /// The view chosen in any window, shown by every window that shows plots.
    void showViewOptions(const ViewOptions &options);

    Settings m_settings;
    QString m_startFile;
    PlotSession m_session;
    PlotHistory m_history { m_session };
    /// While a file's plots are drawn: the session before it, put back if the drawing is
    /// cancelled, and the explore window it opens once they are shown.
    std::optional<PlotSnapshot> m_beforeOpening;
    std::optional<ExploreState> m_openedExplore;
    std::optional<SessionStore> m_sessionStore;
    std::unique_ptr<SessionRecorder> m_sessionRecorder;
    Forms m_forms;
    Form1 m_form1;
    Form2 m_form2;
    Form3 m_form3 { m_session };
    WindowValues m_values { m_form2 };
    Form4 m_form4 { m_session, m_values };
    PictureExport m_pictureExport;
    AnimationWindow m_animation;
    ExploreWindow m_explore;
    SightWindow m_sight;
    GuideWindow m_guide;
    /// Whether the view from O follows the explore window's values as they move.
    bool m_sightFollowsExplore = false;
};
