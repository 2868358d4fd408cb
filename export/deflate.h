// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

/// Compression for pictures that are nearly all one colour, as a plot's are: every run of a
/// byte becomes copies of the byte before it, every other byte a literal, in one block of
/// deflate's fixed codes. zlib's fastest way with these pictures (level 1, runs only) spends
/// nearly all its time looking at each byte of the background and summing it into the
/// stream's check; here a run is passed over eight bytes at a time and summed at once, which
/// makes the file several times faster, and a little larger, than zlib does.
namespace Deflate {

/// Appends `data` to `out` as deflate data (RFC 1951) and returns its Adler-32 check
/// (RFC 1950), which a zlib stream ends with.
std::uint32_t compress(std::span<const std::uint8_t> data, QByteArray &out);

} // namespace Deflate
