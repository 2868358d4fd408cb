// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/film.h"

#include <QImage>

#include <functional>
#include <vector>

/// Draws a film's frames on several threads and hands them over in order, on the calling
/// thread, keeping only a few frames a thread in flight, however long the film.
namespace FramePipeline {

/// Takes frame `index`; returns false to stop the film there (a cancel, a failed write).
using Taker = std::function<bool(int index, const QImage &frame)>;

/// How far the drawing runs ahead of the frame handed over, at most, on `threads` threads: a
/// frame or two a thread, so that none waits while the taker is quick, and no more.
[[nodiscard]] constexpr int framesAhead(int threads)
{
    return 2 * threads + 2;
}

/// Every frame of `film`, drawn on `threads` threads (0: one a core the process may use), handed to `take` in order,
/// frame k drawn only once frame k - framesAhead() has been taken. Returns whether every frame
/// was taken. Throws std::bad_alloc, once every thread has stopped, when a frame cannot be
/// drawn for want of memory.
bool run(const Film &film, int threads, const Taker &take);

/// Up to `count` frames spread evenly over the film, its first and its last among them.
[[nodiscard]] std::vector<QImage> samples(const Film &film, int count);

} // namespace FramePipeline
