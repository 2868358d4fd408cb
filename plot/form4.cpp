// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"

#include "export/pictureformat.h"

#include "plot/curvetracer.h"
#include "plot/plotdescription.h"
#include "plot/plotinputs.h"
#include "plot/viewmenu.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "forms/recentplotsmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <atomic>
#include <memory>
#include <new>

namespace {

// The points of an opening drawn at once, on the window's thread: a few tenths of a second,
// as a plot of the most points takes. Beyond, the drawing goes to a thread of its own.
constexpr qint64 quickOpening = 4'000'000;

// In tab order: the controls are created, and so take the focus, in this order.
constexpr ControlDesign design[] = {
    Design::button("Command3", QT_TRANSLATE_NOOP("Form4", "ESCI"), { 960, 1800, 1695, 615 }),
    Design::button("Command2", QT_TRANSLATE_NOOP("Form4", "Cancella e riprendi"), { 3000, 720, 1695, 615 }),
    Design::button("Command1", QT_TRANSLATE_NOOP("Form4", "RIPRENDI"), { 960, 720, 1695, 615 }),
    Design::label("Label1", QT_TRANSLATE_NOOP("Form4", "IN NERO LA CURVA                 BASE"),
                  { 5160, 720, 2535, 615 })
        .withFont({ "MS Sans Serif", 12 }),
};

} // namespace

Form4::Form4(PlotSession &session, PlotInputs &inputs, QWidget *parent)
    : FormWindow(QStringLiteral("Form4"), QSize(10605, 6780), WindowState::Maximised, parent), m_session(session),
      m_inputs(inputs), m_pictureMenu(new PictureMenu(*this, *addDrawingSurface(true))),
      m_undo(m_pictureMenu->addAction(tr("Annulla"), QKeySequence(Qt::CTRL | Qt::Key_Z))),
      m_redo(m_pictureMenu->addAction(tr("Ripeti"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))),
      m_animate(m_pictureMenu->addAction(tr("Anima il moto…"), QKeySequence(Qt::Key_F5))),
      m_explore(m_pictureMenu->addAction(tr("Esplora i parametri…"), QKeySequence(Qt::Key_F6))),
      m_examples(new QMenu(tr("Esempi"), this)), m_recent(new RecentPlotsMenu(this))
{
    // Both keys that desktops use for a redo; the menu shows the first.
    m_redo->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    connect(m_undo, &QAction::triggered, this, &Form4::undoRequested);
    connect(m_redo, &QAction::triggered, this, &Form4::redoRequested);
    setUndoAvailable(false, false);
    connect(m_pictureMenu->addAction(tr("Salva i grafici…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &Form4::plotsSaveRequested);
    connect(m_pictureMenu->addAction(tr("Apri grafici…"), QKeySequence::Open), &QAction::triggered, this,
            &Form4::plotsOpenRequested);
    m_pictureMenu->menu()->addMenu(m_recent);
    connect(m_recent, &RecentPlotsMenu::fileRequested, this, &Form4::recentPlotsRequested);
    connect(m_recent, &RecentPlotsMenu::previousSessionRequested, this, &Form4::previousSessionRequested);
    m_examples->setObjectName(QStringLiteral("examples"));
    m_pictureMenu->menu()->addMenu(m_examples);

    m_viewMenu = new ViewMenu(*m_pictureMenu->menu(), ViewMenu::Overlays::With);
    connect(m_viewMenu, &ViewMenu::optionsChosen, this, [this](const ViewOptions &options) {
        setViewOptions(options);
        emit viewOptionsChosen(options);
    });
    m_windowBackground = drawingSurface()->surface().backColor();

    const Controls controls(*this, design);
    connect(m_animate, &QAction::triggered, this, &Form4::animationRequested);
    connect(m_explore, &QAction::triggered, this, &Form4::exploreRequested);
    connect(m_pictureMenu->addAction(tr("Vista da O…"), QKeySequence(Qt::Key_F7)), &QAction::triggered, this,
            &Form4::sightRequested);
    // For a projector: the picture takes the whole screen, and a plot drawn there uses all of it.
    connect(m_pictureMenu->addAction(tr("Schermo intero"), QKeySequence(Qt::Key_F11)), &QAction::triggered, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    m_pictureMenu->menu()->addAction(guideAction());

    QLabel *label1 = controls.label("Label1");
    QPalette labelColours = label1->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(labelColours);

    m_resume = controls.button("Command1");
    connect(m_resume, &QPushButton::clicked, this, &Form4::form3Requested);
    connect(controls.button("Command2"), &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(controls.button("Command3"), &QPushButton::clicked, this, &Form4::endRequested);
    drawingSurface()->setAccessibleName(tr("Grafico"));
    describePicture();
    connect(&m_session, &PlotSession::plotsChanged, this, &Form4::showChange);
}

// An example is known to the receiver only by its position in `titles`, so both sides must keep
// the same order.
void Form4::setExamples(const QStringList &titles)
{
    m_examples->clear();
    for (int i = 0; i < titles.size(); ++i)
        connect(m_examples->addAction(titles[i]), &QAction::triggered, this, [this, i] { emit exampleRequested(i); });
}

void Form4::setRecentFiles(const QStringList &files)
{
    m_recent->setFiles(files);
}

void Form4::setPreviousSession(bool offered)
{
    m_recent->setPreviousSession(offered);
}

void Form4::setUndoAvailable(bool undo, bool redo)
{
    m_undo->setEnabled(undo);
    m_redo->setEnabled(redo);
}

void Form4::Form_Activate()
{
    // The first control in the tab order is "ESCI": a second key press after the one that
    // plotted would end the program and lose every plot. "RIPRENDI" is the harmless way on.
    m_resume->setFocus(Qt::OtherFocusReason);
    if (m_session.awaitsDrawing()) {
        qint64 points = 0;
        for (const PlotRecord &record : m_session.plots())
            points += plotPointBound(record.parameters.PR, record.parameters.turns);
        if (points > quickOpening) {
            drawOpenedAside();
            return;
        }
    }
    const std::optional<PlotReport> report = m_session.plot(drawingSurface()->surface(), drawingSurface()->size(),
                                                            m_inputs.Incr(), m_options);
    if (report && report->outcome != PlotOutcome::Completed)
        MsgBox(messageFor(report->outcome));
}

void Form4::drawOpenedAside()
{
    // What the drawing thread owns: it may outlive this call when the user cancels.
    struct Opening
    {
        std::vector<PlotRecord> plots;
        ImageSurface picture;
    };
    auto opening = std::make_shared<Opening>();
    opening->plots = m_session.openedToDraw(drawingSurface()->size(), m_inputs.Incr());
    try {
        opening->picture = drawingSurface()->blankPicture();
    } catch (const std::bad_alloc &) {
        MsgBox(PictureFile::notDrawn(drawingSurface()->size() * devicePixelRatioF()));
        emit openingCancelled();
        return;
    }
    const Result<Done> ended = m_progress.run(
        *this, tr("Apertura dei grafici…"),
        [opening, options = m_options](const ExportProgress::Steps &steps) -> Result<Done> {
            for (PlotRecord &record : opening->plots) {
                if (steps.cancelled())
                    return Cancelled {};
                record.report = replay(record, opening->picture, options);
            }
            return Done {};
        });
    if (!ended.ok()) {
        emit openingCancelled();
        return;
    }
    drawingSurface()->showPicture(std::move(opening->picture));
    m_session.openedDrawn(std::move(opening->plots));
}

PlotPicture Form4::picture() const
{
    std::vector<QRect> controls;
    for (const QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != drawingSurface() && !control->isWindow())
            controls.push_back(control->geometry());
    return { drawingSurface()->size(), m_windowBackground, m_session.plots(), m_options, controls };
}

void Form4::setViewOptions(const ViewOptions &options)
{
    if (options == m_options)
        return;
    const bool redraw = options.projector != m_options.projector || options.lineWidth != m_options.lineWidth;
    m_options = options;
    m_viewMenu->setOptions(options);
    if (redraw) {
        drawingSurface()->surface().setBackColor(options.background(m_windowBackground));
        drawAgain();
    }
    // The scale lies over the picture, which stays as the plots drew it.
    if (options.overlays())
        drawingSurface()->setOverlay([this](QPainter &painter) { picture().paintOverlays(painter); });
    else
        drawingSurface()->setOverlay({});
}

void Form4::Command2_Click()
{
    m_session.clear();
    emit form3Requested();
}

void Form4::showChange(PlotSession::PlotChange change)
{
    switch (change) {
    case PlotSession::PlotChange::Added:
    case PlotSession::PlotChange::OpenedDrawn:
        // Drawn on this window's surface by the plot itself.
        break;
    case PlotSession::PlotChange::Opened:
        // Drawn at the next activation, at the area and aspect factor of that moment.
        return;
    case PlotSession::PlotChange::Replaced:
        drawAgain();
        break;
    }
    describePicture();
}

void Form4::drawAgain()
{
    // Each plot at the area it had, as the picture for a file draws them (PlotPicture::draw).
    ImageSurface &surface = drawingSurface()->surface();
    surface.Cls();
    if (m_session.plots().empty())
        return;
    const qreal ratio = drawingSurface()->devicePixelRatioF();
    // An area no image can hold keeps what was drawn, as a window grown past it does.
    try {
        replay(m_session.plots(), surface, m_options, [&](QSize size) { surface.resize(size * ratio, ratio); });
    } catch (const std::bad_alloc &) {
    }
    // The storage already holds the area the window has: this one cannot fail.
    surface.resize(drawingSurface()->size() * ratio, ratio);
}

void Form4::describePicture()
{
    // The scale follows the last plot.
    drawingSurface()->update();
    const std::vector<PlotRecord> &plots = m_session.plots();
    drawingSurface()->setAccessibleDescription(describePlots(plots));
    // Only a plot that drew its curve has a motion to show.
    m_animate->setEnabled(!plots.empty() && drawsCurve(plots.back().report.outcome));
}
