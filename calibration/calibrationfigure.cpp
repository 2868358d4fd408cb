// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/calibrationfigure.h"

#include "runtime/colors.h"
#include "runtime/countedloop.h"
#include "runtime/surface.h"

#include <cmath>

using namespace Calibration;

void CalibrationFigure::COORDINATE(double incr, Surface &surface)
{
    surface.setDrawWidth(1);
    surface.setScaleWidth(scaleWidth);
    // The height comes from the width as read back, the way the scale holds it.
    surface.setScaleHeight(float(incr * double(surface.scaleWidth())));
    const float width = surface.scaleWidth();
    const float height = surface.scaleHeight();
    m_CX = float(double(width) / 2.0 + centreOffset);
    m_CY = float(double(height) / 2.0);

    surface.Line(m_CX, 0.0f, m_CX, height);
    surface.Line(0.0f, m_CY, width, m_CY);
    Traccia(surface);
}

void CalibrationFigure::Traccia(Surface &surface) const
{
    // The counter accumulates 0.1 in double precision and passes 360 by a hair after 3600
    // steps, so the point at 360 degrees, the same as the one at 0, is not plotted twice.
    countedLoop(0.0, 360.0, 0.1, [&](double a) {
        const double XR = std::cos(a * double(P1)) * radius;
        const double YR = std::sin(a * double(P1)) * radius;
        surface.setDrawWidth(1);
        surface.PSet(float(m_CX + XR), float(m_CY + YR), QBColor(circleColour));
        return true;
    });
}
