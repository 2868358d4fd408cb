// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pngencoder.h"

#include "export/deflate.h"

#include <cmath>

#include <zlib.h>

namespace PictureFile {
namespace {

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    const char big[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    bytes.append(big, 4);
}

// Closes the chunk whose length field starts at `start`: its length and its check.
void closeChunk(QByteArray &png, qsizetype start)
{
    const auto dataLength = quint32(png.size() - start - 8);
    for (int i = 0; i < 4; ++i)
        png[start + i] = char(dataLength >> (24 - 8 * i));
    const auto *typeAndData = reinterpret_cast<const Bytef *>(png.constData() + start + 4);
    appendBigEndian(png, quint32(crc32(0, typeAndData, uInt(dataLength + 4))));
}

qsizetype openChunk(QByteArray &png, const char *type)
{
    const qsizetype start = png.size();
    png.append("\0\0\0\0", 4);
    png.append(type, 4);
    return start;
}

// The rows compressed into the file, after what it holds already, as a zlib stream.
void appendCompressed(QByteArray &png, std::span<const std::uint8_t> rows)
{
    png.append("\x78\x01", 2); // deflate, a 32 KiB window, the fastest level
    const std::uint32_t check = Deflate::compress(rows, png);
    appendBigEndian(png, check);
}

} // namespace

int dotsPerMeterAt(double devicePixelRatio)
{
    constexpr double logicalDpi = 96.0;
    return int(std::lround(logicalDpi * devicePixelRatio / 0.0254));
}

QByteArray indexedPng(QSize size, int dotsPerMeter, std::span<const VbColor> palette,
                      std::span<const std::uint8_t> filteredRows)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qsizetype chunk = openChunk(png, "IHDR");
    appendBigEndian(png, quint32(size.width()));
    appendBigEndian(png, quint32(size.height()));
    png.append("\x08\x03\x00\x00\x00", 5); // 8 bits an index into the colour table
    closeChunk(png, chunk);

    chunk = openChunk(png, "PLTE");
    for (const VbColor colour : palette) {
        png.append(char(colour & 0xFF));
        png.append(char(colour >> 8 & 0xFF));
        png.append(char(colour >> 16 & 0xFF));
    }
    closeChunk(png, chunk);

    chunk = openChunk(png, "pHYs");
    appendBigEndian(png, quint32(dotsPerMeter));
    appendBigEndian(png, quint32(dotsPerMeter));
    png.append(char(1)); // in metres
    closeChunk(png, chunk);

    chunk = openChunk(png, "IDAT");
    appendCompressed(png, filteredRows);
    closeChunk(png, chunk);

    chunk = openChunk(png, "IEND");
    closeChunk(png, chunk);
    return png;
}

} // namespace PictureFile
