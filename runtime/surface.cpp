// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/surface.h"

#include <cmath>

bool Surface::setScaleWidth(float extent)
{
    // toPixelX() divides by the extent, so zero must never be stored.
    if (extent == 0.0f || !std::isfinite(extent))
        return false;
    m_scaleWidth = extent;
    updateMapping();
    return true;
}

bool Surface::setScaleHeight(float extent)
{
    if (extent == 0.0f || !std::isfinite(extent))
        return false;
    m_scaleHeight = extent;
    updateMapping();
    return true;
}

void Surface::PSetAll(std::span<const Dot> dots)
{
    // Order matters: where dots overlap, the last one drawn shows.
    for (const Dot &dot : dots)
        PSet(dot.x, dot.y, dot.colour);
}

float Surface::scaleWidth() const
{
    return m_scaleWidth.value_or(float(pixelSize().width()));
}

float Surface::scaleHeight() const
{
    return m_scaleHeight.value_or(float(pixelSize().height()));
}

void Surface::setPixelSize(QSize pixels)
{
    m_pixelSize = pixels;
    // With a scale width of 10, growing from 200 to 400 pixels moves x = 5 from 100 to 200; with
    // none set, the extent follows the size and x stays at 5.
    updateMapping();
}

void Surface::updateMapping()
{
    m_pixelWidth = m_pixelSize.width();
    m_pixelHeight = m_pixelSize.height();
    m_extentX = scaleWidth();
    m_extentY = scaleHeight();
}
