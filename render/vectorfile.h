// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformat.h"
#include "runtime/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct PlotPicture;
struct PlotReport;

/// A picture as an SVG or PDF file, and how each plot ended as it was drawn there: what the
/// renderer needs QtGui and QtSvg for. orvanta-render takes it from a library of its own,
/// opened only when a vector file is asked for, so that a PNG file is made with QtCore alone.
namespace VectorFile {

/// The file in `format` (one drawn as vectors), its plots' reports appended to `reports`. Throws
/// std::bad_alloc when the memory does not suffice, for the render to tell.
using Maker = QByteArray (*)(const PlotPicture &picture, PictureFile::Format format, std::vector<PlotReport> &reports);

/// The maker of the library beside orvanta-render, opened now; or why it cannot be had, for
/// the user.
[[nodiscard]] Result<Maker> load();

} // namespace VectorFile

/// The maker that the library exports, by this name.
extern "C" QByteArray orvantaVectorFile(const PlotPicture &picture, PictureFile::Format format,
                                        std::vector<PlotReport> &reports);
