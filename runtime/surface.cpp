#include "surface.h"

#include <cmath>

bool Surface::setScaleWidth(float extent)
{
    if (extent == 0.0f || !std::isfinite(extent))
        return false;
    m_scaleWidth = extent;
    return true;
}

bool Surface::setScaleHeight(float extent)
{
    if (extent == 0.0f || !std::isfinite(extent))
        return false;
    m_scaleHeight = extent;
    return true;
}

float Surface::scaleWidth() const
{
    return m_scaleWidth.value_or(float(pixelSize().width()));
}

float Surface::scaleHeight() const
{
    return m_scaleHeight.value_or(float(pixelSize().height()));
}

double Surface::pixelsPerUnitX() const
{
    return pixelSize().width() / double(scaleWidth());
}

double Surface::pixelsPerUnitY() const
{
    return pixelSize().height() / double(scaleHeight());
}
