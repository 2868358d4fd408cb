// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>
#include <span>

/// The examples that the windows and orvanta-render offer: the parameter window's sample, and
/// cases of the solar system from published mean orbital elements (docs/examples.md gives
/// them, their source and what the model leaves out). A plain table, for any window's menu.
class Examples
{
    Q_DECLARE_TR_FUNCTIONS(Examples)

public:
    Examples() = delete;

    struct Example
    {
        /// The name that orvanta-render's --example takes.
        const char *name;
        /// The menu's text, and a sentence or two on what the picture shows, in Italian, for
        /// tr() through title() and description().
        const char *titleSource;
        const char *descriptionSource;
        /// The five texts as the parameter window takes them, written with a decimal comma, as
        /// its sample is.
        std::array<const char16_t *, 5> commaTexts;
        /// The turns of the first angle its plot covers.
        int turns = minimumTurns;
        /// How long one turn of the first ellipse lasts, in days, so that an angle of it can be
        /// told as a time: a year for the Earth's orbit and the Sun's apparent one alike.
        double firstPeriodDays = 0.0;
        /// Whether C, the second ellipse's centre, is the Sun, as in the planets seen from the
        /// Earth: then the angle between the Sun and P seen from O is the planet's elongation.
        bool sunAtCentre = false;
    };

    /// Every example, in the menu's order; the sample first.
    [[nodiscard]] static std::span<const Example> all();

    /// The example called `name`, if there is one.
    [[nodiscard]] static const Example *named(const QString &name);

    [[nodiscard]] static QString title(const Example &example);
    [[nodiscard]] static QString description(const Example &example);

    /// The texts of `example` for the fields under `locale`, with its decimal separator.
    [[nodiscard]] static ParameterTexts texts(const Example &example, const QLocale &locale = QLocale());

    /// The numbers the texts stand for, the same under every locale.
    [[nodiscard]] static CurveParameters values(const Example &example);

    /// The example whose five numbers `values` are, whatever its turns: the first of them.
    [[nodiscard]] static const Example *of(const CurveParameters &values);
};
