// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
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

/// Why a picture of `pixels` device pixels is not drawn, in Italian, for the user: a side
/// beyond maximumImageSide, or else memory that does not suffice.
[[nodiscard]] QString notDrawn(QSize pixels);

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
/// (no space left, no permission) in FailureReason's words; empty when all went well.
[[nodiscard]] QString write(const QString &fileName, const QByteArray &contents, WriteRules rules = {});

/// The message that `fileName` cannot be saved, for `why`.
[[nodiscard]] QString notSaved(const QString &fileName, const QString &why);

} // namespace PictureFile
