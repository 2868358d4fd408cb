// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class IndexedImage;

/// The file formats a picture leaves the program in and what a raster picture's file holds,
/// with QtCore and zlib alone, so that a program that writes PNG files loads nothing that
/// vectors need (picturefile.h adds those). FileWriter writes the files.
namespace PictureFile {

enum class Format {
    /// A raster image, at 1, 2 or 4 times the picture's pixels.
    Png,
    /// Vector: curves as polylines, text as text.
    Svg,
    Pdf,
};

/// The format a file name's extension asks for (".png", ".svg", ".pdf", in any case), or
/// nothing for any other name.
[[nodiscard]] std::optional<Format> formatOf(const QString &fileName);

/// The extension of a format, without the dot.
[[nodiscard]] QString extensionOf(Format format);

/// `image` as a PNG file with its colour table, its rows compressed where they lie, as runs
/// (a picture is nearly all background). The file says its resolution, so that a 2× picture
/// shows at the size of the 1× one where a viewer heeds it.
[[nodiscard]] QByteArray png(const IndexedImage &image);

/// Why a picture of `pixels` device pixels is not drawn, in Italian, for the user: a side
/// beyond maximumImageSide, or else memory that does not suffice.
[[nodiscard]] QString notDrawn(QSize pixels);

} // namespace PictureFile
