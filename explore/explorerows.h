// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explore/exploration.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QGridLayout;
class QLineEdit;
class QSlider;
class QSpinBox;
class QWidget;

/// The explore window's five rows, one a number, in the parameter window's order and under its
/// frames' captions: a slider, the two ends of its range on either side of it and the value
/// beside them, every field read by the windows' own number reader; and a sixth, "Giri", the
/// turns of the first angle the curve covers, a whole number in a spin box. Moving a slider or
/// confirming a field (Return, or leaving it) changes the exploration and says so; a field that
/// does not read goes back to what it showed, with a message for the window to show.
class ExploreRows : public QObject
{
    Q_OBJECT

public:
    /// The rows' widgets made in `window`, laid out in grid(), which the window places.
    ExploreRows(Exploration &exploration, QWidget &window);

    [[nodiscard]] QGridLayout *grid() const { return m_grid; }
    /// Every row shown as the exploration holds it now, and no message.
    void showAll();
    /// The values typed and not yet confirmed taken, as Return would take them.
    void takeTyped();
    void focusSlider(Parameter parameter);
    /// The number whose row holds the focus, if one does.
    [[nodiscard]] std::optional<Parameter> focused() const;
    /// Why the last text typed was not taken; empty once a value is.
    [[nodiscard]] const QString &inputMessage() const { return m_inputMessage; }

signals:
    /// A value or a range changed, or a message came.
    void changed();

private:
    struct Row
    {
        QSlider *slider = nullptr;
        QLineEdit *value = nullptr;
        QLineEdit *low = nullptr;
        QLineEdit *high = nullptr;
    };

    void showRow(Parameter parameter);
    void sliderMoved(Parameter parameter, int position);
    void valueTyped(Parameter parameter);
    void rangeTyped(Parameter parameter);

    Exploration &m_exploration;
    QGridLayout *const m_grid;
    std::array<Row, parameterCount> m_rows {};
    QSpinBox *m_turns = nullptr;
    QString m_inputMessage;
};
