// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/scaleticks.h"

#include <cmath>
#include <limits>

namespace ScaleTicks {

namespace {

constexpr int mostSteps = 4;

bool usable(double reach)
{
    return std::isfinite(reach) && reach > 0.0 && reach < std::numeric_limits<double>::max() / 100.0;
}

} // namespace

double step(double reach)
{
    if (!usable(reach))
        return 0.0;
    // From a power of ten below a fifth of the reach, up through 1, 2, 5 times each power.
    double power = std::pow(10.0, std::floor(std::log10(reach / (mostSteps + 1))) - 1.0);
    for (;;) {
        for (const double mantissa : { 1.0, 2.0, 5.0 }) {
            const double candidate = mantissa * power;
            if (std::floor(reach / candidate) <= mostSteps)
                return candidate;
        }
        power *= 10.0;
    }
}

std::vector<double> values(double reach)
{
    const double s = step(reach);
    if (s == 0.0)
        return {};
    const int n = int(std::floor(reach / s));
    std::vector<double> ticks;
    for (int k = -n; k <= n; ++k)
        ticks.push_back(k * s);
    return ticks;
}

int decimals(double step)
{
    if (!(step > 0.0) || step >= 1.0)
        return 0;
    return int(std::ceil(-std::log10(step) - 1e-9));
}

} // namespace ScaleTicks
