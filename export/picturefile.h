// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

/// The file formats a picture leaves the program in, and how each is made and written.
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

/// Draws a picture with a painter, from its origin, in the picture's logical pixels.
using Painting = std::function<void(QPainter &painter)>;

/// `image` as a PNG file, its pixels as they are, opaque. The pictures hold a handful of
/// colours: up to 256 they are written with a colour table, compressed as runs, which gives
/// the same pixels as a full-colour file in a fraction of the time and the space. The file says
/// its resolution, so that a 2× picture shows at the size of the 1× one where a viewer heeds it.
[[nodiscard]] QByteArray png(const QImage &image);

/// A picture of `size` logical pixels as an SVG file, titled `title`.
[[nodiscard]] QByteArray svg(QSize size, const QString &title, const Painting &paint);

/// A picture of `size` logical pixels as a PDF file of one page the picture's size, at 96
/// logical pixels an inch, titled `title`.
[[nodiscard]] QByteArray pdf(QSize size, const QString &title, const Painting &paint);

/// Writes `contents` to `fileName`, whole or not at all: a failed write leaves a file that was
/// there as it was. Returns what went wrong, in Italian, for the user; empty when all went well.
[[nodiscard]] QString write(const QString &fileName, const QByteArray &contents);

} // namespace PictureFile
