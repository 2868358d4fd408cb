// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/plotnumber.h"

namespace {

// Links the names a user may type for a plot's numbers to the PlotNumber values, and those values
// to the fields of CurveParameters. A name is looked up in one table, and the result then selects
// the field that withNumber sets or numberOf reads. A new number needs a row in the table and a
// case in both switches.
struct Name
{
    PlotNumber number;
    const char16_t *shortName;
    const char16_t *longName;
};

constexpr Name names[] = {
    { PlotNumber::AsseMag1, u"MAG1", u"AsseMag1" },
    { PlotNumber::AsseMin1, u"MIN1", u"AsseMin1" },
    { PlotNumber::AsseMag2, u"MAG2", u"AsseMag2" },
    { PlotNumber::AsseMin2, u"MIN2", u"AsseMin2" },
    { PlotNumber::PR, u"PR", u"PR" },
};

} // namespace

std::optional<PlotNumber> plotNumberNamed(const QString &name)
{
    for (const Name &known : names)
        if (name.compare(QString::fromUtf16(known.shortName), Qt::CaseInsensitive) == 0
            || name.compare(QString::fromUtf16(known.longName), Qt::CaseInsensitive) == 0)
            return known.number;
    return std::nullopt;
}

// The parameters are taken by value, so the change is made to a copy and the caller's plot stays
// as it was; the other four numbers pass through unchanged.
CurveParameters withNumber(CurveParameters parameters, PlotNumber number, double value)
{
    switch (number) {
    case PlotNumber::AsseMag1:
        parameters.AsseMag1 = value;
        break;
    case PlotNumber::AsseMin1:
        parameters.AsseMin1 = value;
        break;
    case PlotNumber::AsseMag2:
        parameters.AsseMag2 = value;
        break;
    case PlotNumber::AsseMin2:
        parameters.AsseMin2 = value;
        break;
    case PlotNumber::PR:
        parameters.PR = value;
        break;
    }
    return parameters;
}

double numberOf(const CurveParameters &parameters, PlotNumber number)
{
    switch (number) {
    case PlotNumber::AsseMag1:
        return parameters.AsseMag1;
    case PlotNumber::AsseMin1:
        return parameters.AsseMin1;
    case PlotNumber::AsseMag2:
        return parameters.AsseMag2;
    case PlotNumber::AsseMin2:
        return parameters.AsseMin2;
    case PlotNumber::PR:
        return parameters.PR;
    }
    // Reached only by a value that is none of the enumerators; withNumber returns its parameters
    // unchanged for such a value.
    return 0.0;
}
