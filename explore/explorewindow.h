// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explore/exploration.h"
#include "explore/explorepicture.h"
#include "explore/explorerows.h"

#include <QWidget>

#include <optional>

class ExploreView;
class PictureExport;
class PictureMenu;
class ViewMenu;
class QLabel;
class QMenu;
class QTimer;

/// The window "Orvanta - esplora": the five numbers of a plot on sliders, the plot redrawn as
/// they move, zoomed and panned at will, and the coordinates under the cursor.
///
/// An ordinary resizable window laid out by Qt, not one of the program's forms: it is never
/// activated as they are. Each row holds a number's slider with its range's two ends, editable,
/// on either side, and a field for the value itself; every text is read by the windows' own
/// number reader. The picture is one plot on a cleared area in the calibrated shape, drawn again
/// on the next pass of the event loop after a change, from the values of that moment, so that
/// a drag that moves faster than the drawing skips the values in between instead of queueing
/// them. A refused plot says why in red under the picture, which keeps the last plot that drew.
///
/// Keys: arrows and Page Up/Down on the focused slider, Tab through the rows; Ctrl+Plus and
/// Ctrl+Minus zoom around the centre, Ctrl+0 goes back to the plot's own scale, Shift+arrows
/// pan; Ctrl+Return traces the values in the plot window, F5 animates them, Ctrl+Shift+V ("Salva
/// variazione…") saves a film of the focused row's number running across its range, and Ctrl+C,
/// Ctrl+S, Ctrl+P copy, save and print the picture as shown; the picture's menu offers the
/// examples too; F11 shows the window on the whole screen,
/// Esc leaves full screen, and otherwise closes the window. For a screen reader, the picture's
/// description tells the plot it shows, the view's scale and the line under it.
class ExploreWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExploreWindow(QWidget *parent = nullptr);
    ~ExploreWindow() override;

    /// Starts from `values` at the plot's own scale, each slider on its default range, the
    /// picture in the shape `calibratedShape` (where `incr` was set); opens the window or brings
    /// it to the front.
    void explore(const CurveParameters &values, double incr, QSize calibratedShape = {});
    /// As explore(), showing `view` instead of the plot's own scale when Exploration takes it.
    void explore(const CurveParameters &values, double incr, QSize calibratedShape, const PlotView &view);
    /// The titles of the "Esempi" menu, in order; choosing one emits exampleRequested.
    void setExamples(const QStringList &titles);

    /// "Salva variazione…" saves through `saving`, the program's: its folder, its progress.
    /// Until then the window offers no save.
    void saveThrough(PictureExport &saving) { m_saving = &saving; }

    [[nodiscard]] const Exploration &exploration() const { return m_exploration; }
    [[nodiscard]] const ExplorePicture &picture() const { return m_picture; }
    [[nodiscard]] PictureMenu &pictureMenu() const { return *m_pictureMenu; }
    /// The picture as shown, for copying, saving and printing: the last shot that drew, or, when
    /// none did, the empty area.
    [[nodiscard]] ExploreShot shown() const;
    /// The number whose row holds the focus, if one does.
    [[nodiscard]] std::optional<Parameter> focusedParameter() const { return m_rows.focused(); }
    /// Sets the view shown, as zooming and panning would.
    void setView(const PlotView &view);
    /// Draws the plot in the view `options` ask for ("Vista per proiettore", "Spessore").
    void setViewOptions(const ViewOptions &options);

    /// Draws now whatever changed since the last picture; normally the event loop's next pass does.
    void updateNow();

signals:
    /// "Traccia nel grafico": the values are to become an ordinary plot of the plot window.
    void plotRequested(const CurveParameters &values);
    /// "Anima": the motion behind the values is to be shown, in the view shown here.
    void animationRequested(const CurveParameters &values, const PlotView &view);
    /// F7: what an observer at O sees along the values explored.
    void sightRequested(const CurveParameters &values);
    /// The values drew again, for a view that follows them.
    void valuesShown(const CurveParameters &values);
    /// The example at `index` of the titles given to setExamples is to be explored.
    void exampleRequested(int index);
    /// The user chose another view in the picture's menu, which the window shows.
    void viewOptionsChosen(const ViewOptions &options);
    /// F1: the guide is to be shown.
    void guideRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addKeys();
    void zoom(double factor, QPointF pixel);
    void zoomAroundCentre(double factor);
    void pan(QPointF pixels);
    void resetView();
    void toggleFullScreen();
    void saveVariation();
    void scheduleUpdate();
    [[nodiscard]] VbColor background() const;
    void hovered(std::optional<QPointF> pixel);
    void showReadout();
    void showMessage(const QString &text);

    Exploration m_exploration;
    ExplorePicture m_picture;
    ExploreView *const m_view;
    QLabel *const m_message;
    QLabel *const m_cursor;
    QLabel *const m_scale;
    QLabel *const m_point;
    /// The synodic period of the values explored, the model's and as measured along the curve.
    QLabel *const m_period;
    QTimer *const m_update;
    PictureMenu *const m_pictureMenu;
    QMenu *const m_examples;
    ViewMenu *m_viewMenu = nullptr;
    ViewOptions m_options;
    // Last of the members, so first to go: the fields it connects lose the focus as they go.
    ExploreRows m_rows;
    std::optional<QPointF> m_hover;
    PictureExport *m_saving = nullptr;
};
