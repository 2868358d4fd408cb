// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformat.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <span>
#include <variant>

enum class MovieFormat {
    /// Frames of at most 256 colours, each storing only what changed.
    Gif,
    /// Lossless animated WebP.
    Webp,
    /// H.264 in MP4, 4:2:0, as browsers and phones play it.
    Mp4,
    /// VP9 in WebM.
    Webm,
};

/// Every kind of file a picture or a film leaves the program as, in one table: the save
/// dialogs, the clipboard and the renderer's arguments read their formats here, so that a new
/// format is a new row. The writing itself stays with the writers, which a row names.
namespace PictureFormats {

/// A still picture, or a film of frames.
enum class Medium { Still, Film };

/// What draws a still picture's file.
enum class Drawing {
    /// Its pixels, at the scale the user chose: palette indices, or the legend's image.
    Pixels,
    /// Its painting on a QPainter, as vectors, at its size in logical pixels.
    Vectors,
};

/// One entry of a save dialog's list: the filter in Italian, UTF-8, and the device pixels a
/// logical pixel it writes (1 but for PNG).
struct Filter
{
    int scale = 1;
    const char *text = "";
};

struct Row
{
    /// The format's own name, as users know it: "PNG".
    const char *name = "";
    /// Lower case, without the dot; the first is the one a name without one is given.
    std::span<const char16_t *const> extensions;
    /// The entries of the save dialog of the row's medium, in its order.
    std::span<const Filter> filters;
    /// What the clipboard offers it as; empty where the clipboard does not offer it.
    const char *mimeType = "";
    /// The writer: a still picture's format, or a film's.
    std::variant<PictureFile::Format, MovieFormat> writer;
    /// For a still picture, what draws it.
    Drawing drawing = Drawing::Pixels;
    /// Whether orvanta-render makes it in its vector module, with QtGui; without it, with
    /// QtCore alone.
    bool needsVectorModule = false;
    /// Whether it is the format of a picture sent to a FIFO, a device or standard output
    /// whose name tells none: one that is written from start to end, in one go.
    bool forStreams = false;

    [[nodiscard]] Medium medium() const;
    [[nodiscard]] QString extension() const;
    /// The pixels its file holds for a picture of `size` logical pixels at `scale`.
    [[nodiscard]] QSize pixels(QSize size, int scale) const { return drawing == Drawing::Pixels ? size * scale : size; }
};

/// All the rows: the still pictures first, then the films, each in its dialog's order.
[[nodiscard]] std::span<const Row> all();

/// The row of a still picture's or a film's format.
[[nodiscard]] const Row &rowOf(PictureFile::Format format);
[[nodiscard]] const Row &rowOf(MovieFormat format);

/// The row whose extension `fileName` ends in (in any case), or none.
[[nodiscard]] const Row *rowOf(const QString &fileName);

/// The still picture's row for a stream whose name tells no format (forStreams).
[[nodiscard]] const Row &forStreams();

/// The filters of the save dialog of `medium`, in the user's language, in the table's order.
[[nodiscard]] QStringList filters(Medium medium);
/// A filter's text in the user's language.
[[nodiscard]] QString translated(Medium medium, const Filter &filter);

/// The extensions of `medium`, with their dots, listed for a sentence: ".png, .svg o .pdf".
[[nodiscard]] QString listed(Medium medium);

} // namespace PictureFormats
