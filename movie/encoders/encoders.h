// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/movieencoder.h"

#include <memory>

// The encoders of the module, one a format.
[[nodiscard]] std::unique_ptr<MovieEncoder> makeGifEncoder();
[[nodiscard]] std::unique_ptr<MovieEncoder> makeWebpEncoder();
/// MP4 with H.264, or WebM with VP9.
[[nodiscard]] std::unique_ptr<MovieEncoder> makeVideoEncoder(MovieFormat format);
