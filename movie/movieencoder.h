// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/movieformat.h"
#include "runtime/result.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <span>

class QIODevice;

/// The kinds of moving picture the program writes.
/// How a film is to be encoded.
struct MovieSettings
{
    /// The frames' size in pixels.
    QSize size;
    int framesPerSecond = 30;
    /// How many times the film plays, for GIF and WebP: 0 for ever.
    int plays = 0;
    /// The number of frames that will be handed over.
    int frames = 0;
};

/// An encoder of one moving-picture format, writing to a device as frames come, in order.
/// Made by the encoders' module, which is loaded only when a film is written (MovieEncoders).
/// Every call that can fail gives its Result, saying what went wrong in Italian, for the user.
class MovieEncoder
{
public:
    virtual ~MovieEncoder() = default;

    /// Whether the encoder seeks back over what it wrote, as a container that writes its index
    /// last does: its device must then be seekable.
    [[nodiscard]] virtual bool seeks() const { return false; }
    /// Starts the file on `device`, which stays open until finish(). `samples` are some of the
    /// film's frames, its last among them, for an encoder that chooses its colours up front.
    virtual Result<Done> begin(QIODevice &device, const MovieSettings &settings, std::span<const QImage> samples) = 0;
    /// A frame of the settings' size, in Format_RGB32, turned into what add() takes: the part of
    /// the work on a frame that needs no other frame, called on the threads that draw the
    /// frames, several at once, between begin() and finish(). As it is, by default.
    [[nodiscard]] virtual QImage prepare(const QImage &frame) const { return frame; }
    /// The next frame, as prepare() made it; it shows for 1 / framesPerSecond.
    virtual Result<Done> add(const QImage &frame) = 0;
    /// Writes what is still held and closes the file's structure.
    virtual Result<Done> finish() = 0;
};

/// The name of the function that the encoders' module exports: `MovieEncoder *(int format)`,
/// a MovieFormat, the caller owning what it returns.
inline constexpr char movieEncoderEntry[] = "orvantaMovieEncoder";
