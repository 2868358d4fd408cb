// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/encoders/encoders.h"

#include <QtGlobal>

// Turns a format number into a fresh encoder, released from its unique_ptr so that a bare pointer
// crosses the C entry point for the caller to delete; an unknown number gives null.
extern "C" Q_DECL_EXPORT MovieEncoder *orvantaMovieEncoder(int format)
{
    switch (MovieFormat(format)) {
    case MovieFormat::Gif:
        return makeGifEncoder().release();
    case MovieFormat::Webp:
        return makeWebpEncoder().release();
    case MovieFormat::Mp4:
    case MovieFormat::Webm:
        return makeVideoEncoder(MovieFormat(format)).release();
    }
    return nullptr;
}
