// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/filewriter.h"
#include "movie/film.h"
#include "movie/movieencoder.h"
#include "runtime/result.h"

#include <QString>

#include <functional>
#include <memory>

/// Films as files: which format a name asks for, and the writing of a film, whole or not at all.
namespace MovieFile {

/// An encoder of `format` from the encoders' module, or why there is none.
[[nodiscard]] Result<std::unique_ptr<MovieEncoder>> encoder(MovieFormat format);

/// Told after each frame is written, with how many are done; returns false to cancel.
using Progress = std::function<bool(int done, int total)>;

/// Writes `film` to `fileName` in `format`, playing `plays` times (0: for ever, for GIF and
/// WebP), its frames drawn on `threads` threads (0: one a core, or for MP4 and WebM, whose
/// codecs keep every core busy themselves, a quarter of them and at least two). It goes through
/// FileWriter, with its `rules`: the frames are encoded into the file as they come, and the
/// file appears only once it is whole; a cancel or a failure leaves whatever was there as it
/// was. A want of memory for a frame is a failure too, which says the frame's size.
Result<Done> write(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
                   WriteRules rules, const Progress &progress = {}, int threads = 0);

/// Writes each frame of `film` as a PNG file named by `pattern` (frameName()), each through
/// FileWriter with `rules`. A cancel or a failure leaves the frames written so far.
Result<Done> writeFrames(const Film &film, const QString &pattern, WriteRules rules, const Progress &progress = {},
                         int threads = 0);

} // namespace MovieFile
