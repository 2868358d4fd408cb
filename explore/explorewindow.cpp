// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorewindow.h"

#include "explore/explorerows.h"
#include "explore/exploreview.h"
#include "explore/readout.h"
#include "sight/synodictext.h"
#include "forms/picturemenu.h"
#include "movie/movieexport.h"
#include "plot/viewmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shift and an arrow move the picture by this share of its width or height.
constexpr double panShare = 0.1;
// Ctrl+Plus and Ctrl+Minus magnify and shrink by this much.
constexpr double keyZoom = 2.0;
// The number a sweep runs, for each row.
constexpr PlotNumber sweptNumber[parameterCount] = { PlotNumber::AsseMag1, PlotNumber::AsseMin1, PlotNumber::AsseMag2,
                                                     PlotNumber::AsseMin2, PlotNumber::PR };

} // namespace

ExploreWindow::ExploreWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_view(new ExploreView(this)), m_message(new QLabel(this)),
      m_cursor(new QLabel(this)), m_scale(new QLabel(this)), m_point(new QLabel(this)), m_period(new QLabel(this)),
      m_update(new QTimer(this)), m_pictureMenu(new PictureMenu(*this, *m_view)),
      m_examples(new QMenu(tr("Esempi"), this)), m_rows(m_exploration, *this)
{
    setWindowTitle(tr("Orvanta - esplora"));
    resize(960, 760);
    m_view->setObjectName(QStringLiteral("picture"));
    m_view->setAccessibleName(tr("Grafico esplorato"));
    m_message->setObjectName(QStringLiteral("message"));
    m_cursor->setObjectName(QStringLiteral("cursor"));
    m_scale->setObjectName(QStringLiteral("scale"));
    m_point->setObjectName(QStringLiteral("point"));
    m_period->setObjectName(QStringLiteral("period"));

    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_message->setPalette(red);
    m_message->setWordWrap(true);
    // The line is there, empty, when there is nothing to say, so that the picture does not jump.
    m_message->setMinimumHeight(m_message->fontMetrics().height());
    for (QLabel *label : { m_cursor, m_scale, m_point, m_period })
        label->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_message);
    auto *readout = new QHBoxLayout;
    readout->addWidget(m_cursor, 2);
    readout->addWidget(m_scale, 2);
    readout->addWidget(m_point, 3);
    layout->addLayout(readout);
    layout->addWidget(m_period);
    layout->addLayout(m_rows.grid());
    connect(&m_rows, &ExploreRows::changed, this, &ExploreWindow::scheduleUpdate);
    addKeys();

    // One update for any number of changes before the event loop comes round again.
    m_update->setSingleShot(true);
    m_update->setInterval(0);
    connect(m_update, &QTimer::timeout, this, &ExploreWindow::updateNow);

    connect(m_view, &ExploreView::panRequested, this, &ExploreWindow::pan);
    connect(m_view, &ExploreView::zoomRequested, this, &ExploreWindow::zoom);
    connect(m_view, &ExploreView::hovered, this, &ExploreWindow::hovered);
    m_exploration.start(sampleParameters, 0.0);
}

ExploreWindow::~ExploreWindow() = default;

void ExploreWindow::addKeys()
{
    QAction *trace = m_pictureMenu->addAction(tr("Traccia nel grafico"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QAction *animate = m_pictureMenu->addAction(tr("Anima"), QKeySequence(Qt::Key_F5));
    // The keys named in the texts, in the user's language, as the animation's buttons name theirs.
    trace->setToolTip(tr("Scrive i valori nei campi dei parametri e li traccia nel grafico (Ctrl+Invio)"));
    animate->setToolTip(tr("Mostra il moto con questi valori (F5)"));
    // Ctrl+Shift+V, for "variazione": Ctrl+S saves the picture here, and Ctrl+Shift+S saves the
    // plots in the plot window.
    connect(m_pictureMenu->addAction(tr("Salva variazione…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)),
            &QAction::triggered, this, &ExploreWindow::saveVariation);
    // For a projector, as the plot and the animation have it; Esc leaves full screen first, and
    // then closes the window, as it closes the animation's.
    connect(m_pictureMenu->addAction(tr("Schermo intero"), QKeySequence(Qt::Key_F11)), &QAction::triggered, this,
            &ExploreWindow::toggleFullScreen);
    connect(trace, &QAction::triggered, this, [this] {
        // A number typed and not yet confirmed counts, as it shows.
        m_rows.takeTyped();
        emit plotRequested(m_exploration.values());
    });
    connect(m_pictureMenu->addAction(tr("Vista da O…"), QKeySequence(Qt::Key_F7)), &QAction::triggered, this, [this] {
        m_rows.takeTyped();
        emit sightRequested(m_exploration.values());
    });
    connect(animate, &QAction::triggered, this, [this] {
        if (const std::optional<PlotView> view = m_exploration.view())
            emit animationRequested(m_exploration.values(), *view);
    });

    const auto key = [this](const QString &text, const QList<QKeySequence> &keys, auto handler) {
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Ctrl and "=" too, where "+" needs Shift; each key once, or Qt takes them as ambiguous.
    key(tr("Ingrandisci"), { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) },
        [this] { zoomAroundCentre(keyZoom); });
    key(tr("Rimpicciolisci"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) }, [this] { zoomAroundCentre(1.0 / keyZoom); });
    key(tr("Torna alla scala del grafico"), { QKeySequence(Qt::CTRL | Qt::Key_0) }, [this] { resetView(); });
    key(tr("Chiudi (prima lascia lo schermo intero)"), { QKeySequence(Qt::Key_Escape) },
        [this] { isFullScreen() ? toggleFullScreen() : void(close()); });
    const auto panBy = [this](double across, double down) {
        const QSize area = m_view->pictureArea().size();
        pan({ area.width() * across, area.height() * down });
    };
    key(tr("Sposta la vista a sinistra"), { QKeySequence(Qt::SHIFT | Qt::Key_Left) },
        [panBy] { panBy(panShare, 0.0); });
    key(tr("Sposta la vista a destra"), { QKeySequence(Qt::SHIFT | Qt::Key_Right) },
        [panBy] { panBy(-panShare, 0.0); });
    key(tr("Sposta la vista in alto"), { QKeySequence(Qt::SHIFT | Qt::Key_Up) }, [panBy] { panBy(0.0, panShare); });
    key(tr("Sposta la vista in basso"), { QKeySequence(Qt::SHIFT | Qt::Key_Down) }, [panBy] { panBy(0.0, -panShare); });
    key(tr("Guida"), { QKeySequence(Qt::Key_F1) }, [this] { emit guideRequested(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QAction *action : { trace, animate }) {
        auto *button = new QPushButton(action->text(), this);
        button->setToolTip(action->toolTip());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    m_viewMenu = new ViewMenu(*m_pictureMenu->menu(), ViewMenu::Overlays::Without);
    connect(m_viewMenu, &ViewMenu::optionsChosen, this, [this](const ViewOptions &options) {
        setViewOptions(options);
        emit viewOptionsChosen(options);
    });
    m_examples->setObjectName(QStringLiteral("examples"));
    m_pictureMenu->menu()->addMenu(m_examples);
}

void ExploreWindow::setExamples(const QStringList &titles)
{
    m_examples->clear();
    for (int i = 0; i < titles.size(); ++i)
        connect(m_examples->addAction(titles[i]), &QAction::triggered, this, [this, i] { emit exampleRequested(i); });
}

void ExploreWindow::explore(const CurveParameters &values, double incr, QSize calibratedShape)
{
    m_exploration.start(values, incr, calibratedShape);
    m_rows.showAll();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_rows.focusSlider(Parameter::PR);
    scheduleUpdate();
}

void ExploreWindow::explore(const CurveParameters &values, double incr, QSize calibratedShape, const PlotView &view)
{
    explore(values, incr, calibratedShape);
    // A view that does not fit these values is passed over: the plot's own scale shows them.
    m_exploration.restoreView(view);
}

ExploreShot ExploreWindow::shown() const
{
    if (m_picture.shot())
        return *m_picture.shot();
    // Values the checks refuse draw nothing on the cleared area.
    return {
        m_exploration.values(), m_exploration.incr(), {}, m_exploration.pictureArea(m_view->size()).size(), background()
    };
}

void ExploreWindow::setView(const PlotView &view)
{
    m_exploration.setView(view);
    scheduleUpdate();
}

void ExploreWindow::zoom(double factor, QPointF pixel)
{
    m_exploration.zoom(factor, pixel, QSizeF(m_view->pictureArea().size()));
    scheduleUpdate();
}

void ExploreWindow::zoomAroundCentre(double factor)
{
    const QSizeF area(m_view->pictureArea().size());
    zoom(factor, QPointF(area.width() / 2.0, area.height() / 2.0));
}

void ExploreWindow::pan(QPointF pixels)
{
    m_exploration.pan(pixels, QSizeF(m_view->pictureArea().size()));
    scheduleUpdate();
}

void ExploreWindow::resetView()
{
    m_exploration.resetView();
    scheduleUpdate();
}

void ExploreWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleUpdate();
}

void ExploreWindow::scheduleUpdate()
{
    if (!m_update->isActive())
        m_update->start();
}

void ExploreWindow::updateNow()
{
    m_update->stop();
    const QRect area = m_exploration.pictureArea(m_view->size());
    // The parameter window refuses a zero before the plot's checks: "Traccia nel grafico" would.
    if (m_exploration.lacksAValue()) {
        if (!m_picture.shot())
            m_view->setPicture(nullptr, area);
        showMessage(QCoreApplication::translate("Form3", "Manca un Asse"));
        showReadout();
        return;
    }
    const PlotOutcome outcome = m_picture.update(m_exploration, area.size(), m_view->devicePixelRatioF(), background(),
                                                 m_options);
    if (drawsCurve(outcome) || !m_picture.shot())
        m_view->setPicture(m_picture.shot() ? &m_picture.surface() : nullptr, area);
    showMessage(outcome == PlotOutcome::Completed ? m_rows.inputMessage() : messageFor(outcome));
    showReadout();
    // The period follows the values, not the cursor: told once a picture, not at every move.
    const CurveParameters &values = m_exploration.values();
    const std::vector<CurvePoint> points = sightedPoints(values, m_exploration.incr());
    m_period->setText(points.empty() ? QString() : synodicPeriodText(values, sightLines(values, points, false), 0.0));
    emit valuesShown(values);
}

void ExploreWindow::setViewOptions(const ViewOptions &options)
{
    m_options = options;
    m_viewMenu->setOptions(options);
    // A window not yet open draws when it opens.
    if (isVisible())
        scheduleUpdate();
}

VbColor ExploreWindow::background() const
{
    // The windows' background, which the plot window's picture is cleared to as well.
    return fromQRgb(m_view->palette().color(QPalette::Window).rgb());
}

void ExploreWindow::hovered(std::optional<QPointF> pixel)
{
    m_hover = pixel;
    showReadout();
}

void ExploreWindow::showReadout()
{
    const Readout readout = Readout::of(m_picture.shot(), m_hover);
    m_cursor->setText(readout.cursor);
    m_scale->setText(readout.scale);
    m_point->setText(readout.point);
    m_view->setMark(readout.mark);
}

void ExploreWindow::showMessage(const QString &text)
{
    m_message->setText(text);
    m_view->setAccessibleDescription(describeExplored(m_picture.shot(), m_picture.report(), text));
}

void ExploreWindow::saveVariation()
{
    // The focused row's number; when no row holds the focus (a button took it), the period's,
    // the row the window focuses as it opens.
    const Parameter parameter = m_rows.focused().value_or(Parameter::PR);
    m_rows.takeTyped();
    const SliderRange &range = m_exploration.range(parameter);
    // Each frame is the plot window's picture of one plot, so the film is at the plot's scale
    // (the widest of its values'), whatever the view zoomed to here.
    if (!m_saving)
        return;
    SweepRequest sweep { m_exploration.values(), sweptNumber[int(parameter)], range.low,   range.high,
                         m_exploration.incr(),   ExploreShot::colourIndex,    background() };
    // In the view shown, as every picture that leaves the window.
    sweep.options = m_options;
    saveSweep(*this, *m_saving, sweep, m_view->pictureArea().size());
}

void ExploreWindow::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}
