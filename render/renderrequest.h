// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformat.h"
#include "plot/curve.h"

#include <QSize>
#include <QString>

#include <vector>

/// A picture that orvanta-render is asked for: its plots, the picture's size and aspect
/// factor, and the file to write.
struct RenderRequest
{
    /// The picture in logical pixels.
    QSize size { 1920, 1080 };
    /// Device pixels a logical pixel, for a PNG file: 1, 2 or 4.
    int scale = 1;
    /// The plot window's aspect factor Incr, the same for every plot.
    double incr = 1080.0 / 1920.0;
    /// The plots, in the order they are drawn over one another.
    std::vector<CurveParameters> plots;
    /// The file to write, or "-" for standard output.
    QString output;
    PictureFile::Format format = PictureFile::Format::Png;
};

