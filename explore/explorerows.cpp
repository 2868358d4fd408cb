// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorerows.h"

#include "runtime/numbers.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The room QLineEdit leaves on each side of its text, within its frame.
constexpr int lineEditSideMargin = 2;

} // namespace

// Builds the widgets and keeps them in step with the Exploration, in two directions. Edits go in
// through sliderMoved(), valueTyped(), rangeTyped() and the turns' handler: they write to
// m_exploration, set or clear m_inputMessage, and only then emit changed(), so a listener finds
// both up to date. showRow() and showAll() go the other way, with signals blocked. The constructor
// leaves the text fields empty until showAll() fills them. The Exploration is held by reference
// and has to outlive the rows.
ExploreRows::ExploreRows(Exploration &exploration, QWidget &window)
    : m_exploration(exploration), m_grid(new QGridLayout)
{
    // Column 2 holds the sliders, so they take the width a wider window gives.
    m_grid->setColumnStretch(2, 1);
    // The parameter window's names and captions, in its words in any language.
    const char *names[parameterCount] = {
        QT_TRANSLATE_NOOP("Form3", "Asse Maggiore"),       QT_TRANSLATE_NOOP("Form3", "Asse Minore"),
        QT_TRANSLATE_NOOP("Form3", "Asse Maggiore"),       QT_TRANSLATE_NOOP("Form3", "Asse Minore"),
        QT_TRANSLATE_NOOP("Form3", "Periodo Rivoluzione"),
    };
    int line = 0;
    QWidget *previous = nullptr;
    for (int i = 0; i < parameterCount; ++i) {
        const auto parameter = Parameter(i);
        if (parameter == Parameter::AsseMag1 || parameter == Parameter::AsseMag2) {
            // The parameter window's frames, captions as they are there.
            const QString caption = parameter == Parameter::AsseMag1
                ? QCoreApplication::translate("Form3", "Ellisse con centro nel riferimento")
                : QCoreApplication::translate("Form3", "Ellisse con centro sul perimetro  dell'altra");
            auto *heading = new QLabel(caption, &window);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            m_grid->addWidget(heading, line++, 0, 1, 5);
        }
        Row &row = m_rows[i];
        row.slider = new QSlider(Qt::Horizontal, &window);
        row.slider->setRange(0, SliderRange::steps);
        row.slider->setSingleStep(1);
        row.slider->setPageStep(10);
        row.slider->setObjectName(QStringLiteral("slider%1").arg(i));
        row.value = new QLineEdit(&window);
        row.low = new QLineEdit(&window);
        row.high = new QLineEdit(&window);
        row.value->setObjectName(QStringLiteral("value%1").arg(i));
        row.low->setObjectName(QStringLiteral("low%1").arg(i));
        row.high->setObjectName(QStringLiteral("high%1").arg(i));
        row.low->setToolTip(tr("Inizio dell'intervallo del cursore"));
        row.high->setToolTip(tr("Fine dell'intervallo del cursore"));
        for (QLineEdit *field : { row.low, row.high })
            field->setMaximumWidth(110);
        // Wide enough for the longest text a value can have, so that no digit is cut off.
        QStyleOptionFrame frame;
        frame.initFrom(row.value);
        // A negative number with 17 significant digits and a three-digit exponent.
        const QString longest = Numbers::shortestText(-2.2250738585072014e-308);
        const QMargins margins = row.value->textMargins();
        const QSize text(row.value->fontMetrics().horizontalAdvance(longest) + margins.left() + margins.right()
                             + 2 * lineEditSideMargin,
                         row.value->fontMetrics().height());
        // The style adds its own frame around the text's size, so the width holds under any style.
        row.value->setMinimumWidth(
            row.value->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, row.value).width());
        auto *name = new QLabel(QCoreApplication::translate("Form3", names[i]), &window);
        name->setBuddy(row.slider);
        m_grid->addWidget(name, line, 0);
        m_grid->addWidget(row.low, line, 1);
        m_grid->addWidget(row.slider, line, 2);
        m_grid->addWidget(row.high, line, 3);
        m_grid->addWidget(row.value, line, 4);
        ++line;
        // Tab moves along a row, then to the next: the slider, its value, then its range.
        for (QWidget *next : std::initializer_list<QWidget *> { row.slider, row.value, row.low, row.high }) {
            // The very first slider has nothing before it. After the loop `previous` is the last
            // row's high field, which the turns box then follows.
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
        // `parameter` is captured by value, as it is gone once the loop moves on. The signal also
        // fires when code sets the slider, which is why showRow() blocks it.
        connect(row.slider, &QSlider::valueChanged, this,
                [this, parameter](int position) { sliderMoved(parameter, position); });
        connect(row.value, &QLineEdit::editingFinished, this, [this, parameter] { valueTyped(parameter); });
        connect(row.low, &QLineEdit::editingFinished, this, [this, parameter] { rangeTyped(parameter); });
        connect(row.high, &QLineEdit::editingFinished, this, [this, parameter] { rangeTyped(parameter); });
    }
    m_turns = new QSpinBox(&window);
    m_turns->setObjectName(QStringLiteral("turns"));
    m_turns->setRange(minimumTurns, maximumTurns);
    m_turns->setToolTip(tr("I giri del primo angolo che la curva copre"));
    auto *turnsName = new QLabel(tr("Giri"), &window);
    turnsName->setBuddy(m_turns);
    m_grid->addWidget(turnsName, line, 0);
    m_grid->addWidget(m_turns, line, 1);
    QWidget::setTabOrder(previous, m_turns);
    // The spin box keeps the number within its range, so there is no text to refuse here.
    connect(m_turns, &QSpinBox::valueChanged, this, [this](int turns) {
        m_exploration.setTurns(turns);
        m_inputMessage.clear();
        emit changed();
    });
}

void ExploreRows::showAll()
{
    m_inputMessage.clear();
    for (int i = 0; i < parameterCount; ++i)
        showRow(Parameter(i));
    // Without the blocker, setValue() would run the handler above, writing the turns back and
    // emitting changed() for a mere display.
    const QSignalBlocker blocker(m_turns);
    m_turns->setValue(m_exploration.values().turns);
}

void ExploreRows::takeTyped()
{
    for (int i = 0; i < parameterCount; ++i) {
        // Only the user's typing sets this flag and setText() clears it, so untouched rows are not
        // read again. The range fields are not looked at.
        if (m_rows[i].value->isModified())
            valueTyped(Parameter(i));
    }
}

void ExploreRows::focusSlider(Parameter parameter)
{
    m_rows[int(parameter)].slider->setFocus();
}

std::optional<Parameter> ExploreRows::focused() const
{
    // Null when no widget of the application has the focus; that matches no row, and neither does
    // the turns box, so both give nullopt.
    const QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < parameterCount; ++i) {
        const Row &row = m_rows[i];
        if (focus == row.slider || focus == row.value || focus == row.low || focus == row.high)
            return Parameter(i);
    }
    return std::nullopt;
}

void ExploreRows::showRow(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    const SliderRange &range = m_exploration.range(parameter);
    // The slider knows only whole steps. Unblocked, setValue() would call sliderMoved(), and a
    // typed value lying between two steps would be replaced by the one its step stands for.
    const QSignalBlocker blocker(row.slider);
    row.slider->setValue(range.positionOf(m_exploration.value(parameter)));
    row.value->setText(Numbers::shortestText(m_exploration.value(parameter)));
    row.low->setText(Numbers::shortestText(range.low));
    row.high->setText(Numbers::shortestText(range.high));
}

void ExploreRows::sliderMoved(Parameter parameter, int position)
{
    m_exploration.setPosition(parameter, position);
    // Read back from the exploration, which turns the position into a value. The slider and the
    // range's ends already stand right, so showRow() isn't needed.
    m_rows[int(parameter)].value->setText(Numbers::shortestText(m_exploration.value(parameter)));
    m_inputMessage.clear();
    emit changed();
}

void ExploreRows::valueTyped(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    // Cleared whether or not the text reads, so that takeTyped() doesn't take the same text twice.
    row.value->setModified(false);
    if (const std::optional<double> value = Numbers::read(row.value->text())) {
        m_exploration.setValue(parameter, *value);
        m_inputMessage.clear();
    } else {
        m_inputMessage = QCoreApplication::translate("Form3", "Non è un Numero");
    }
    // After a good value this moves the slider and rewrites the text in its shortest form; after a
    // bad one it restores the value still held.
    showRow(parameter);
    emit changed();
}

// Both ends are read whichever was edited, so a new end is judged against the other as it stands.
// To go from 1–2 to 5–6, the high end comes first: 1–6, then 5–6. Starting with the low end would
// pair 5 with 2, which is refused and put back.
void ExploreRows::rangeTyped(Parameter parameter)
{
    Row &row = m_rows[int(parameter)];
    const std::optional<double> low = Numbers::read(row.low->text());
    const std::optional<double> high = Numbers::read(row.high->text());
    if (!low || !high)
        m_inputMessage = QCoreApplication::translate("Form3", "Non è un Numero");
    else if (const std::optional<SliderRange> range = SliderRange::between(parameter, *low, *high)) {
        m_exploration.setRange(parameter, *range);
        m_inputMessage.clear();
    } else {
        m_inputMessage = tr("L'inizio dell'intervallo deve essere minore della fine");
    }
    showRow(parameter);
    // Emitted for a refused range too, as the window learns of the message this way.
    emit changed();
}
