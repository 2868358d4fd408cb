// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorewindow.h"

#include "explore/exploreview.h"
#include "explore/readout.h"
#include "forms/picturemenu.h"
#include "runtime/numbers.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shift and an arrow move the picture by this share of its width or height.
constexpr double panShare = 0.1;
// Ctrl+Plus and Ctrl+Minus magnify and shrink by this much.
constexpr double keyZoom = 2.0;

} // namespace

ExploreWindow::ExploreWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_view(new ExploreView(this)), m_message(new QLabel(this)),
      m_cursor(new QLabel(this)), m_scale(new QLabel(this)), m_point(new QLabel(this)), m_update(new QTimer(this)),
      m_pictureMenu(new PictureMenu(*this, *m_view))
{
    setWindowTitle(tr("Orvanta - esplora"));
    resize(960, 760);
    m_view->setObjectName(QStringLiteral("picture"));
    m_message->setObjectName(QStringLiteral("message"));
    m_cursor->setObjectName(QStringLiteral("cursor"));
    m_scale->setObjectName(QStringLiteral("scale"));
    m_point->setObjectName(QStringLiteral("point"));

    QPalette red = m_message->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_message->setPalette(red);
    m_message->setWordWrap(true);
    // The line is there, empty, when there is nothing to say, so that the picture does not jump.
    m_message->setMinimumHeight(m_message->fontMetrics().height());
    for (QLabel *label : { m_cursor, m_scale, m_point })
        label->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_message);
    auto *readout = new QHBoxLayout;
    readout->addWidget(m_cursor, 2);
    readout->addWidget(m_scale, 2);
    readout->addWidget(m_point, 3);
    layout->addLayout(readout);
    addRows();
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

ExploreWindow::~ExploreWindow()
{
    // The fields lose the focus as the window's children go, after this window's own members:
    // the editing they finish then has nothing left to reach.
    for (const Row &row : m_rows) {
        for (QObject *control : std::initializer_list<QObject *> { row.slider, row.value, row.low, row.high })
            control->disconnect(this);
    }
}

void ExploreWindow::addRows()
{
    auto *grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    const char *names[parameterCount] = {
        QT_TR_NOOP("Asse Maggiore"), QT_TR_NOOP("Asse Minore"), QT_TR_NOOP("Asse Maggiore"),
        QT_TR_NOOP("Asse Minore"), QT_TR_NOOP("Periodo Rivoluzione"),
    };
    int line = 0;
    QWidget *previous = nullptr;
    for (int i = 0; i < parameterCount; ++i) {
        const auto parameter = Parameter(i);
        if (parameter == Parameter::AsseMag1 || parameter == Parameter::AsseMag2) {
            // The parameter window's frames, captions as they are there.
            const QString caption = parameter == Parameter::AsseMag1
                                      ? tr("Ellisse con centro nel riferimento")
                                      : tr("Ellisse con centro sul perimetro  dell'altra");
            auto *heading = new QLabel(caption, this);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            grid->addWidget(heading, line++, 0, 1, 5);
        }
        Row &row = m_rows[i];
        row.slider = new QSlider(Qt::Horizontal, this);
        row.slider->setRange(0, SliderRange::steps);
        row.slider->setSingleStep(1);
        row.slider->setPageStep(10);
        row.slider->setObjectName(QStringLiteral("slider%1").arg(i));
        row.value = new QLineEdit(this);
        row.low = new QLineEdit(this);
        row.high = new QLineEdit(this);
        row.value->setObjectName(QStringLiteral("value%1").arg(i));
        row.low->setObjectName(QStringLiteral("low%1").arg(i));
        row.high->setObjectName(QStringLiteral("high%1").arg(i));
        row.low->setToolTip(tr("Inizio dell'intervallo del cursore"));
        row.high->setToolTip(tr("Fine dell'intervallo del cursore"));
        for (QLineEdit *field : { row.low, row.high })
            field->setMaximumWidth(110);
        row.value->setMaximumWidth(160);
        auto *name = new QLabel(tr(names[i]), this);
        name->setBuddy(row.slider);
        grid->addWidget(name, line, 0);
        grid->addWidget(row.low, line, 1);
        grid->addWidget(row.slider, line, 2);
        grid->addWidget(row.high, line, 3);
        grid->addWidget(row.value, line, 4);
        ++line;
        // Tab moves along a row, then to the next: the slider, its value, then its range.
        for (QWidget *next : std::initializer_list<QWidget *> { row.slider, row.value, row.low, row.high }) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
        connect(row.slider, &QSlider::valueChanged, this,
                [this, parameter](int position) { sliderMoved(parameter, position); });
        connect(row.value, &QLineEdit::editingFinished, this, [this, parameter] { valueTyped(parameter); });
        connect(row.low, &QLineEdit::editingFinished, this, [this, parameter] { rangeTyped(parameter); });
        connect(row.high, &QLineEdit::editingFinished, this, [this, parameter] { rangeTyped(parameter); });
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void ExploreWindow::addKeys()
{
    QAction *trace = m_pictureMenu->addAction(tr("Traccia nel grafico"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    QAction *animate = m_pictureMenu->addAction(tr("Anima"), QKeySequence(Qt::Key_F5));
    connect(trace, &QAction::triggered, this, [this] {
        // A number typed and not yet confirmed counts, as it shows.
        for (int i = 0; i < parameterCount; ++i) {
            if (m_rows[i].value->isModified())
                valueTyped(Parameter(i));
        }
        emit plotRequested(m_exploration.values());
    });
    connect(animate, &QAction::triggered, this, [this] {
        if (const std::optional<PlotView> view = m_exploration.view())
            emit animationRequested(m_exploration.values(), *view);
    });

    const auto key = [this](const QList<QKeySequence> &keys, auto handler) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Ctrl and "=" too, where "+" needs Shift; each key once, or Qt takes them as ambiguous.
    key({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) },
        [this] { zoomAroundCentre(keyZoom); });
    key({ QKeySequence(Qt::CTRL | Qt::Key_Minus) }, [this] { zoomAroundCentre(1.0 / keyZoom); });
    key({ QKeySequence(Qt::CTRL | Qt::Key_0) }, [this] { resetView(); });
    const auto panBy = [this](double across, double down) {
        const QSize area = m_view->pictureArea().size();
        pan({ area.width() * across, area.height() * down });
    };
    key({ QKeySequence(Qt::SHIFT | Qt::Key_Left) }, [panBy] { panBy(panShare, 0.0); });
    key({ QKeySequence(Qt::SHIFT | Qt::Key_Right) }, [panBy] { panBy(-panShare, 0.0); });
    key({ QKeySequence(Qt::SHIFT | Qt::Key_Up) }, [panBy] { panBy(0.0, panShare); });
    key({ QKeySequence(Qt::SHIFT | Qt::Key_Down) }, [panBy] { panBy(0.0, -panShare); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QAction *action : { trace, animate }) {
        auto *button = new QPushButton(action->text(), this);
        button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
}

void ExploreWindow::explore(const CurveParameters &values, double incr, QSize calibratedShape)
{
    m_exploration.start(values, incr, calibratedShape);
    m_inputMessage.clear();
    for (int i = 0; i < parameterCount; ++i)
        showRow(Parameter(i));
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_rows[int(Parameter::PR)].slider->setFocus();
    scheduleUpdate();
}

std::optional<Parameter> ExploreWindow::focusedParameter() const
{
    const QWidget *focus = focusWidget();
    for (int i = 0; i < parameterCount; ++i) {
        const Row &row = m_rows[i];
        if (focus == row.slider || focus == row.value || focus == row.low || focus == row.high)
            return Parameter(i);
    }
    return std::nullopt;
}

void ExploreWindow::setView(const PlotView &view)
{
    m_exploration.setView(view);
    scheduleUpdate();
}

void ExploreWindow::showRow(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    const SliderRange &range = m_exploration.range(parameter);
    const QSignalBlocker blocker(row.slider);
    row.slider->setValue(range.positionOf(m_exploration.value(parameter)));
    row.value->setText(Numbers::shortestText(m_exploration.value(parameter)));
    row.low->setText(Numbers::shortestText(range.low));
    row.high->setText(Numbers::shortestText(range.high));
}

void ExploreWindow::sliderMoved(Parameter parameter, int position)
{
    m_exploration.setPosition(parameter, position);
    m_rows[int(parameter)].value->setText(Numbers::shortestText(m_exploration.value(parameter)));
    m_inputMessage.clear();
    scheduleUpdate();
}

void ExploreWindow::valueTyped(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    row.value->setModified(false);
    if (const std::optional<double> value = Numbers::read(row.value->text())) {
        m_exploration.setValue(parameter, *value);
        m_inputMessage.clear();
    } else {
        m_inputMessage = tr("Non è un Numero");
    }
    showRow(parameter);
    scheduleUpdate();
}

void ExploreWindow::rangeTyped(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    const std::optional<double> low = Numbers::read(row.low->text());
    const std::optional<double> high = Numbers::read(row.high->text());
    if (!low || !high)
        m_inputMessage = tr("Non è un Numero");
    else if (const std::optional<SliderRange> range = SliderRange::between(parameter, *low, *high)) {
        m_exploration.setRange(parameter, *range);
        m_inputMessage.clear();
    } else {
        m_inputMessage = tr("L'inizio dell'intervallo deve essere minore della fine");
    }
    showRow(parameter);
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
        showMessage(QStringLiteral("Manca un Asse"));
        showReadout();
        return;
    }
    // Cleared to the windows' background, as the plot window's picture is.
    const VbColor background = fromQRgb(m_view->palette().color(QPalette::Window).rgb());
    const PlotOutcome outcome = m_picture.update(m_exploration, area.size(), m_view->devicePixelRatioF(), background);
    if (outcome == PlotOutcome::Completed || outcome == PlotOutcome::OutOfRange2 || !m_picture.shot())
        m_view->setPicture(m_picture.shot() ? &m_picture.surface() : nullptr, area);
    showMessage(outcome == PlotOutcome::Completed ? m_inputMessage : messageFor(outcome));
    showReadout();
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
}
