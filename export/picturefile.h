// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/imagesurface.h"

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

/// Whether an image of `pixels` device pixels may be drawn at all: no side beyond
/// maximumImageSide.
[[nodiscard]] bool withinMaximumSide(QSize pixels);

/// Why a picture of `pixels` is not drawn, in Italian, for the user: a side beyond
/// maximumImageSide, or else memory that does not suffice.
[[nodiscard]] QString notDrawn(QSize pixels);

/// `image` as a PNG file, its pixels as they are, opaque. The pictures hold a handful of
/// colours: up to 256 they are written with a colour table, compressed as runs, which gives
/// the same pixels as a full-colour file in a fraction of the time and the space. The file says
/// its resolution, so that a 2× picture shows at the size of the 1× one where a viewer heeds it.
/// Throws std::bad_alloc when the memory does not suffice; a null image, one that could not
/// be had, is not written as an empty file either.
[[nodiscard]] QByteArray png(const QImage &image);

/// A picture of `size` logical pixels as an SVG file, titled `title`. Like pdf(), throws
/// std::bad_alloc when the memory does not suffice.
[[nodiscard]] QByteArray svg(QSize size, const QString &title, const Painting &paint);

/// A picture of `size` logical pixels as a PDF file of one page the picture's size, at 96
/// logical pixels an inch, titled `title`.
[[nodiscard]] QByteArray pdf(QSize size, const QString &title, const Painting &paint);

/// What a file name leads to, its symbolic links followed.
enum class TargetKind {
    /// Nothing yet: a new file.
    Missing,
    /// A regular file the program may write.
    File,
    /// A regular file without leave to write it: its permissions say read-only.
    ReadOnlyFile,
    Folder,
    /// A named pipe: what is written goes to whoever reads it.
    Fifo,
    /// A character device, such as /dev/stdout or /dev/null.
    CharacterDevice,
    BlockDevice,
    Socket,
};

/// What `fileName` is now.
[[nodiscard]] TargetKind targetKind(const QString &fileName);

/// How write() treats a name that is not a regular file or a new one.
struct WriteRules
{
    /// A FIFO or a character device is written into as it is, the way a shell's redirection
    /// would; otherwise it is refused.
    bool intoStreams = false;
    /// A read-only file is replaced, keeping its permissions, because the user said so;
    /// otherwise it is refused.
    bool replaceReadOnly = false;
};

/// Writes `contents` to `fileName`, whole or not at all: a regular file is written beside
/// itself and then put in its place, so that a failed write leaves a file that was there as it
/// was, with its permissions, owner and links. A folder, a block device, a socket, and a FIFO
/// or a character device unless `rules` let them be written into, are refused, saying what
/// they are. Returns what went wrong, in Italian, for the user, with the system's own reason
/// (no space left, no permission); empty when all went well.
[[nodiscard]] QString write(const QString &fileName, const QByteArray &contents, WriteRules rules = {});

/// The message that `fileName` cannot be saved, for `why`.
[[nodiscard]] QString notSaved(const QString &fileName, const QString &why);

} // namespace PictureFile
