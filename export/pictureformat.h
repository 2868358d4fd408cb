// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class IndexedImage;

/// The file formats a picture leaves the program in, what a raster picture's file holds and
/// how any file is written: all of it with QtCore and zlib alone, so that a program that writes
/// PNG files loads nothing that vectors need (picturefile.h adds those).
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

/// Writes `contents` to `fileName`, whole or not at all: a failed write leaves a file that was
/// there as it was. Returns what went wrong, in Italian, for the user; empty when all went well.
[[nodiscard]] QString write(const QString &fileName, const QByteArray &contents);

} // namespace PictureFile
