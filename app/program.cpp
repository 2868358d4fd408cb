// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/exportedpictures.h"
#include "app/plotfiledialog.h"
#include "forms/drawingsurface.h"
#include "forms/layoutscale.h"
#include "forms/msgbox.h"
#include "plotfiles/examples.h"
#include "plotfiles/plotfile.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

const QString plotsFolder = QStringLiteral("plots");
const QString picturesFolder = QStringLiteral("pictures");
const QString filmsFolder = QStringLiteral("films");

// A file keeps a view as the rectangle it shows, its left-top corner and extents.
QRectF rectangleOf(const PlotView &view)
{
    return { view.centreX - view.width / 2.0, view.centreY - view.height / 2.0, view.width, view.height };
}

PlotView viewOf(const QRectF &rectangle)
{
    return { rectangle.center().x(), rectangle.center().y(), rectangle.width(), rectangle.height() };
}

} // namespace

Program::Program(const QString &settingsFile, const std::optional<QString> &sessionFolder) : m_settings(settingsFile)
{
    if (!m_settings.whyNotRead().isEmpty())
        std::fputs(m_settings.whyNotRead().toLocal8Bit().constData(), stderr);
    if (sessionFolder) {
        m_sessionStore.emplace(*sessionFolder);
        if (const QString file = m_sessionStore->fileName(); !file.isEmpty())
            m_sessionRecorder = std::make_unique<SessionRecorder>(m_session, file);
    }
    const auto show = [this](FormWindow &form) { return [this, &form] { m_forms.Show(form); }; };
    const auto end = [this] { m_forms.End(); };

    connect(&m_form1, &Form1::form2Requested, this, show(m_form2));
    connect(&m_form2, &Form2::form3Requested, this, [this] {
        if (const QString file = std::exchange(m_startFile, {}); !file.isEmpty() && openPlots(file))
            return;
        m_forms.Show(m_form3);
    });
    connect(&m_form2, &Form2::endRequested, this, end);
    // "CONTINUA", an opened file of plots, an example and "Traccia nel grafico" show the plot
    // window, and each stands for a new plot: even when the plot window is in front (a file
    // opened from its menu, the explore window's button), its plot is its activation all the same.
    connect(&m_form3, &Form3::form4Requested, this, [this] { m_forms.Show(m_form4, Forms::Activation::Always); });
    connect(&m_form3, &Form3::form1Requested, this, show(m_form1));
    connect(&m_form3, &Form3::endRequested, this, end);
    connect(&m_form4, &Form4::form3Requested, this, show(m_form3));
    connect(&m_form4, &Form4::endRequested, this, end);
    connectPlotFiles();
    connect(&m_form4, &Form4::undoRequested, &m_history, &PlotHistory::undo);
    connect(&m_form4, &Form4::redoRequested, &m_history, &PlotHistory::redo);
    connect(&m_history, &PlotHistory::availabilityChanged, this,
            [this] { m_form4.setUndoAvailable(m_history.canUndo(), m_history.canRedo()); });
    restoreSettings();
    connectGuide();
    m_pictureExport.serve(m_form1.pictureMenu(), m_form1,
                          [this] { return ExportedPictures::legend(m_form1.picture()); });
    m_pictureExport.serve(m_form4.pictureMenu(), m_form4, [this] { return ExportedPictures::plot(m_form4.picture()); });
    connect(&m_form4, &Form4::animationRequested, this, [this] {
        if (!m_form4.records().empty())
            m_animation.animate(m_form4.records().back());
    });

    connect(&m_form4, &Form4::exploreRequested, this,
            [this] { explore(m_form4.records().empty() ? sampleParameters : m_form4.records().back().parameters); });
    // The fields as they read now, when all five are numbers; otherwise the sample.
    connect(&m_form3, &Form3::exploreRequested, this,
            [this] { explore(m_form3.fieldValues().value_or(sampleParameters)); });
    connect(&m_explore, &ExploreWindow::plotRequested, this, &Program::traceExplored);
    connect(&m_explore, &ExploreWindow::animationRequested, this,
            [this](const CurveParameters &values, const PlotView &) {
                // The animation shows the motion at the plot's own scale, in its own window, in
                // the shape of the picture shown here, which is the calibrated one.
                m_animation.animate({ values, m_values.Incr(), ExploreShot::colourIndex, m_explore.shown().area, {} });
            });
    m_pictureExport.serve(m_explore.pictureMenu(), m_explore,
                          [this] { return ExportedPictures::explore(m_explore.shown()); });
    m_explore.saveThrough(m_pictureExport);
    m_animation.saveThrough(m_pictureExport);
    connectSight();
}

void Program::connectSight()
{
    // An example's first ellipse tells its angles in days, and its Sun the elongation.
    const auto look = [this](const CurveParameters &values) {
        const Examples::Example *example = Examples::of(values);
        m_sight.look(values, m_values.Incr(), example ? example->firstPeriodDays : 0.0,
                     example && example->sunAtCentre);
        m_sight.show();
        m_sight.raise();
        m_sight.activateWindow();
    };
    connect(&m_form4, &Form4::sightRequested, this, [this, look] {
        m_sightFollowsExplore = false;
        look(m_form4.records().empty() ? sampleParameters : m_form4.records().back().parameters);
    });
    connect(&m_explore, &ExploreWindow::sightRequested, this, [this, look](const CurveParameters &values) {
        m_sightFollowsExplore = true;
        look(values);
    });
    connect(&m_explore, &ExploreWindow::valuesShown, this, [this](const CurveParameters &values) {
        if (!m_sightFollowsExplore || !m_sight.isVisible())
            return;
        const Examples::Example *example = Examples::of(values);
        m_sight.look(values, m_values.Incr(), example ? example->firstPeriodDays : 0.0,
                     example && example->sunAtCentre);
    });
    m_pictureExport.serve(m_sight.pictureMenu(), m_sight,
                          [this] { return ExportedPictures::sight(m_sight.picture()); });
}

void Program::explore(const CurveParameters &values, const std::optional<PlotView> &view)
{
    // The picture keeps the shape of the area where the aspect factor was set.
    const QSize calibrated = m_form2.drawingSurface() ? m_form2.drawingSurface()->size() : QSize();
    if (view)
        m_explore.explore(values, m_values.Incr(), calibrated, *view);
    else
        m_explore.explore(values, m_values.Incr(), calibrated);
}

void Program::traceExplored(const CurveParameters &values)
{
    const auto text = [](double value) { return Numbers::shortestText(value); };
    enterAndPlot(values,
                 { text(values.AsseMag1), text(values.AsseMin1), text(values.AsseMag2), text(values.AsseMin2),
                   text(values.PR) });
}

void Program::enterAndPlot(const CurveParameters &values, const ParameterTexts &texts)
{
    // Shown as "CONTINUA" shows it: the plot window's activation plots the values, even when it
    // is already the active form.
    if (m_session.enter(values, texts))
        m_forms.Show(m_form4, Forms::Activation::Always);
    else
        Form3::tellMissingAxis();
}

void Program::connectPlotFiles()
{
    // A file's explore window opens once its plots are shown; an opening cancelled puts every
    // window back as it was before it.
    connect(&m_session, &PlotSession::plotsChanged, this, [this](PlotSession::PlotChange change) {
        if (change == PlotSession::PlotChange::OpenedDrawn)
            m_beforeOpening.reset();
        if (change == PlotSession::PlotChange::OpenedDrawn && m_openedExplore) {
            const ExploreState state = *std::exchange(m_openedExplore, std::nullopt);
            explore(state.values, state.view ? std::optional(viewOf(*state.view)) : std::nullopt);
        }
    });
    connect(&m_form4, &Form4::openingCancelled, this, [this] {
        m_openedExplore.reset();
        if (m_beforeOpening)
            m_session.restore(*std::exchange(m_beforeOpening, std::nullopt));
    });
    connect(&m_form3, &Form3::plotsOpenRequested, this, [this] { askToOpenPlots(m_form3); });
    connect(&m_form4, &Form4::plotsSaveRequested, this, &Program::askToSavePlots);
    connect(&m_form4, &Form4::plotsOpenRequested, this, [this] { askToOpenPlots(m_form4); });
    connect(&m_form4, &Form4::recentPlotsRequested, this, &Program::openPlots);
    connect(&m_form3, &Form3::recentPlotsRequested, this, &Program::openPlots);
    connect(&m_form4, &Form4::previousSessionRequested, this, &Program::openPreviousSession);
    connect(&m_form3, &Form3::previousSessionRequested, this, &Program::openPreviousSession);
    const bool previous = m_sessionStore && m_sessionStore->previousSession();
    m_form3.setPreviousSession(previous);
    m_form4.setPreviousSession(previous);
    connect(&m_form4, &Form4::exampleRequested, this, &Program::plotExample);
    QStringList titles;
    for (const Examples::Example &example : Examples::all())
        titles << Examples::title(example);
    m_form4.setExamples(titles);
    m_explore.setExamples(titles);
    connect(&m_explore, &ExploreWindow::exampleRequested, this, [this](int index) {
        // The example's values at the plot's own scale, as exploring a plot starts; the plot
        // window is left as it is until "Traccia nel grafico".
        const auto examples = Examples::all();
        if (index >= 0 && std::size_t(index) < examples.size())
            explore(Examples::values(examples[std::size_t(index)]));
    });
    showRecentFiles();
}

void Program::start(const QString &plotFile)
{
    m_forms.endWithTheLastWindow();
    m_startFile = plotFile;
    m_forms.Show(m_form1);
}

bool Program::openPlots(const QString &fileName)
{
    return openPlotFile(fileName, true);
}

bool Program::openPreviousSession()
{
    // The file is the run's own, under a name of the run's: no recent file of the user's.
    const auto file = m_sessionStore ? m_sessionStore->previousSession() : std::nullopt;
    return file && openPlotFile(*file, false);
}

std::optional<QString> Program::sessionFile() const
{
    if (!m_sessionRecorder)
        return std::nullopt;
    return m_sessionStore->fileName();
}

void Program::flushSession()
{
    if (m_sessionRecorder)
        m_sessionRecorder->flush();
}

bool Program::openPlotFile(const QString &fileName, bool recent)
{
    const Result<PlotSet> loaded = PlotFile::load(fileName);
    if (!loaded.ok()) {
        MsgBox(loaded.failure());
        return false;
    }
    const PlotSet &set = *loaded;
    // The parameter window stands where the last plot's "CONTINUA" would have left it; its
    // Form_Load must not empty it afterwards.
    m_forms.Load(m_form3);
    m_beforeOpening = m_session.snapshot();
    m_openedExplore = set.explore;
    m_session.replaceAll(PlotSets::recordsOf(set, m_values.Incr(), {}));
    if (recent) {
        m_settings.addRecentPlotFile(fileName);
        showRecentFiles();
    }
    // Saved with the explore window open, the file opens it again in front once its plots are
    // shown; a file without it leaves the explore window as it is.
    m_forms.Show(m_form4, Forms::Activation::Always);
    return true;
}

bool Program::savePlots(const QString &fileName)
{
    PlotSet set = PlotSets::setOf(m_form4.records());
    // The explore window goes with the plots while it is open: its values, and its view unless
    // it follows the plot's own scale.
    if (m_explore.isVisible()) {
        const Exploration &exploration = m_explore.exploration();
        set.explore = ExploreState { exploration.values(), std::nullopt };
        if (const std::optional<PlotView> view = exploration.view(); view && !exploration.atPlotScale())
            set.explore->view = rectangleOf(*view);
    }
    if (const Result<Done> saved = PlotFile::save(fileName, set); !saved.ok()) {
        MsgBox(saved.failure());
        return false;
    }
    m_settings.addRecentPlotFile(fileName);
    showRecentFiles();
    return true;
}

void Program::plotExample(int index)
{
    const auto examples = Examples::all();
    if (index >= 0 && std::size_t(index) < examples.size())
        enterAndPlot(Examples::values(examples[std::size_t(index)]), Examples::texts(examples[std::size_t(index)]));
}

void Program::askToSavePlots()
{
    const auto file = PlotFileDialog::askToSave(m_form4, m_settings.folder(plotsFolder).value_or(QDir::homePath()));
    if (!file)
        return;
    m_settings.setFolder(plotsFolder, QFileInfo(*file).absolutePath());
    savePlots(*file);
}

void Program::askToOpenPlots(QWidget &over)
{
    const auto file = PlotFileDialog::askToOpen(over, m_settings.folder(plotsFolder).value_or(QDir::homePath()));
    if (!file)
        return;
    m_settings.setFolder(plotsFolder, QFileInfo(*file).absolutePath());
    openPlots(*file);
}

void Program::restoreSettings()
{
    // Every save dialog keeps its last folder by one rule, under its own name.
    const auto keyOf = [](PictureExport::Dialog dialog) {
        return dialog == PictureExport::Dialog::Pictures ? picturesFolder : filmsFolder;
    };
    for (const PictureExport::Dialog dialog : { PictureExport::Dialog::Pictures, PictureExport::Dialog::Films })
        if (const auto folder = m_settings.folder(keyOf(dialog)))
            m_pictureExport.setFolder(dialog, *folder);
    if (const auto kind = m_settings.pictureKind(int(SaveFormats::filters().size())))
        m_pictureExport.setKind(*kind);
    connect(&m_pictureExport, &PictureExport::folderChosen, this,
            [this, keyOf](PictureExport::Dialog dialog, const QString &folder) {
                m_settings.setFolder(keyOf(dialog), folder);
            });
    connect(&m_pictureExport, &PictureExport::kindChosen, this, [this](int kind) { m_settings.setPictureKind(kind); });
    if (const auto speed = m_settings.animationSpeed(Motion::minimumSpeed, Motion::maximumSpeed))
        m_animation.useSpeed(*speed);
    connect(&m_animation, &AnimationWindow::speedChanged, this,
            [this](int degreesPerSecond) { m_settings.setAnimationSpeed(degreesPerSecond); });

    // One scale for the four windows: the one the user last chose in any of them, each window
    // showing it as far as it fits the screen. The settings keep no more than a thousand per
    // cent, far beyond any screen's.
    const std::array<FormWindow *, 4> forms { &m_form1, &m_form2, &m_form3, &m_form4 };
    const auto scaleAll = [forms](int percent) {
        for (FormWindow *form : forms)
            form->setLayoutScale(percent);
    };
    showViewOptions(m_settings.viewOptions());
    const auto keepViewOptions = [this](const ViewOptions &options) {
        m_settings.setViewOptions(options);
        showViewOptions(options);
    };
    connect(&m_form4, &Form4::viewOptionsChosen, this, keepViewOptions);
    connect(&m_explore, &ExploreWindow::viewOptionsChosen, this, keepViewOptions);

    if (const auto percent = m_settings.layoutScale(LayoutScale::smallest, 10 * LayoutScale::natural))
        scaleAll(*percent);
    for (FormWindow *form : forms)
        connect(form, &FormWindow::layoutScaleChosen, this, [this, scaleAll](int percent) {
            m_settings.setLayoutScale(percent);
            scaleAll(percent);
        });
}

void Program::showViewOptions(const ViewOptions &options)
{
    m_form4.setViewOptions(options);
    m_explore.setViewOptions(options);
}

void Program::showRecentFiles()
{
    m_form3.setRecentFiles(m_settings.recentPlotFiles());
    m_form4.setRecentFiles(m_settings.recentPlotFiles());
}

void Program::connectGuide()
{
    const std::array<std::pair<QString, FormWindow *>, 4> forms { std::pair(tr("La legenda"), &m_form1),
                                                                  std::pair(tr("La taratura"), &m_form2),
                                                                  std::pair(tr("I parametri"), &m_form3),
                                                                  std::pair(tr("Il grafico"), &m_form4) };
    for (const auto &[title, form] : forms) {
        m_guide.addWindow(QStringLiteral("%1 (%2)").arg(title, form->windowTitle()), *form);
        connect(form, &FormWindow::guideRequested, &m_guide, &GuideWindow::showGuide);
    }
    m_guide.addWindow(tr("Il moto composto"), m_animation);
    connect(&m_animation, &AnimationWindow::guideRequested, &m_guide, &GuideWindow::showGuide);
    m_guide.addWindow(tr("L'esplorazione"), m_explore);
    connect(&m_explore, &ExploreWindow::guideRequested, &m_guide, &GuideWindow::showGuide);
    // The view from O has no key of its own for it: it gets the same as the others.
    auto *guide = new QAction(tr("Guida"), &m_sight);
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    guide->setShortcutContext(Qt::WindowShortcut);
    m_sight.addAction(guide);
    connect(guide, &QAction::triggered, &m_guide, &GuideWindow::showGuide);
    m_guide.addWindow(tr("La vista da O"), m_sight);
}
