// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/colors.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <span>

namespace PictureFile {

/// A PNG file of `size` pixels, each a byte that indexes `palette` (256 colours at most), from
/// its rows as the file's image data holds them before compression: each row behind its filter
/// byte. `dotsPerMeter` is the resolution the file says. Throws std::bad_alloc where the memory
/// for the compression cannot be had.
[[nodiscard]] QByteArray indexedPng(QSize size, int dotsPerMeter, std::span<const VbColor> palette,
                                    std::span<const std::uint8_t> filteredRows);

/// The resolution of a picture at `devicePixelRatio`, in dots a metre, where 1 is the screen's 96 dpi.
[[nodiscard]] int dotsPerMeterAt(double devicePixelRatio);

} // namespace PictureFile
