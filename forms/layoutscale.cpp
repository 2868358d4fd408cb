// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/layoutscale.h"

#include "runtime/twips.h"

#include <algorithm>

namespace LayoutScale {

int largestFitting(QSize design, QSize available)
{
    // An empty design would divide by zero below, so it gets the smallest scale.
    if (design.isEmpty())
        return smallest;
    // The product is taken in 64 bits so it cannot overflow, and the division rounds down so the
    // scaled area never exceeds the space. A design of 1000 by 800 in 1500 by 1000 gives 150
    // across and 125 down, hence 125.
    const qint64 across = qint64(std::max(available.width(), 0)) * natural / design.width();
    const qint64 down = qint64(std::max(available.height(), 0)) * natural / design.height();
    return int(std::clamp<qint64>(std::min(across, down), smallest, 100 * natural));
}

int larger(int percent, int largest)
{
    // Off-step scales go to the next multiple: 95 gives 100, and 100 gives 110.
    const int next = (percent / step + 1) * step;
    return std::max(percent, std::min(next, largest));
}

int smaller(int percent)
{
    // Rounds up before stepping back, so 95 gives 90, as 100 does.
    const int previous = (percent + step - 1) / step * step - step;
    return std::max(previous, smallest);
}

int shown(int percent, int largest)
{
    if (percent <= natural)
        return percent;
    // A `largest` below 100 counts as 100: 150 with 80 shows 100.
    return std::min(percent, std::max(largest, natural));
}

QRect toPixels(QRect twips, qreal dpi, int percent)
{
    // At 100 % the design's own arithmetic, to the last bit.
    const qreal scaledDpi = percent == natural ? dpi : dpi * percent / natural;
    return { Twips::toPixels(twips.x(), scaledDpi), Twips::toPixels(twips.y(), scaledDpi),
             Twips::toPixels(twips.width(), scaledDpi), Twips::toPixels(twips.height(), scaledDpi) };
}

qreal points(qreal designPoints, int percent)
{
    return percent == natural ? designPoints : designPoints * percent / natural;
}

} // namespace LayoutScale
