/*
 * SPDX-FileCopyrightText: 2026 The Orvanta developers
 *
 * SPDX-License-Identifier: GPL-3.0-or-later
 */

/*
 * The least a program can do to make orvanta-render's "--sample -o FILE" picture, for timing
 * the renderer against it: the sample plot's loops in the tracer's precisions, each dot's
 * palette index written straight into the PNG rows, compressed with zlib's fastest settings for
 * such pictures (level 1, runs only), and the file replaced as the renderer replaces it (a
 * temporary file beside it, synced, renamed). Plain C, zlib alone. Its picture is the
 * renderer's, pixel for pixel (same-picture.py); the renderer compresses its own way.
 *   minimal_render FILE
 */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <zlib.h>

enum { width = 1920, height = 1080, stride = width + 1 };
enum { background = 0, black = 1, red = 2 };

static const double asseMag1 = 149.6e6, asseMin1 = 149.57e6, asseMag2 = 3.844e6, asseMin2 = 3.838e6;
static const double period = 13.421911;

static uint8_t *rows;
static double perUnitX, perUnitY;

static void dot(float x, float y, uint8_t index)
{
    const double px = x * perUnitX, py = y * perUnitY;
    if (px >= 0.0 && px < width && py >= 0.0 && py < height)
        rows[(int)py * stride + 1 + (int)px] = index;
}

static double reduceToTurn(double degrees)
{
    if (!(degrees > 360.0))
        return degrees;
    double reduced = degrees - 360.0 * floor(degrees / 360.0);
    while (reduced > 360.0)
        reduced -= 360.0;
    while (reduced <= 0.0)
        reduced += 360.0;
    return reduced;
}

static int pixelOn(double at, int pixels)
{
    const double p = floor(at);
    return p < 0.0 ? 0 : p > pixels - 1 ? pixels - 1 : (int)p;
}

static void plot(void)
{
    const double kr = (double)(3.1415927f / 180.0f);
    const float scaleWidth = (float)((asseMag1 + asseMag2) * 4.0);
    const float scaleHeight = (float)((double)scaleWidth * (1080.0 / 1920.0));
    const float xc = scaleWidth / 2.0f, yc = scaleHeight / 2.0f;
    perUnitX = width / (double)scaleWidth;
    perUnitY = height / (double)scaleHeight;

    /* The axes run across the whole area, each a row or a column of pixels. */
    const int column = pixelOn(xc * perUnitX, width), row = pixelOn(yc * perUnitY, height);
    for (int y = 0; y < height; ++y)
        rows[y * stride + 1 + column] = black;
    memset(rows + row * stride + 1, black, width);

    for (double ab = 0.0; ab <= 360.0; ab += 0.01) {
        const double c = cos(ab * kr), s = sin(ab * kr);
        double xe = asseMag1 * c, ye = asseMin1 * s;
        if (fabs(xe) > xc || fabs(ye) > yc)
            continue;
        dot((float)(xc + xe), (float)(yc + ye), black);
        xe = asseMag1 + asseMag2 * c;
        ye = asseMin2 * s;
        if (fabs(xe) > xc || fabs(ye) > yc)
            continue;
        dot((float)(xc + xe), (float)(yc + ye), red);
    }

    for (double a0 = 0.0, af = period;; a0 += period, af += period) {
        for (double a1 = a0; a1 <= af; a1 += 0.1) {
            const double a2 = reduceToTurn(a1 * period);
            const double xp = asseMag1 * cos(a1 * kr) + asseMag2 * cos(a2 * kr);
            const double yp = asseMin1 * sin(a1 * kr) + asseMin2 * sin(a2 * kr);
            if ((double)xc + xp > 5e10)
                return;
            dot((float)(xc + xp), (float)(yc + yp), red);
        }
        if (af >= 360.0)
            return;
    }
}

static uint8_t *put32(uint8_t *at, uint32_t value)
{
    at[0] = (uint8_t)(value >> 24);
    at[1] = (uint8_t)(value >> 16);
    at[2] = (uint8_t)(value >> 8);
    at[3] = (uint8_t)value;
    return at + 4;
}

/* A chunk of `length` bytes of data already at at + 8: its length, type and check. */
static uint8_t *chunk(uint8_t *at, const char *type, uint32_t length)
{
    put32(at, length);
    memcpy(at + 4, type, 4);
    return put32(at + 8 + length, (uint32_t)crc32(0, at + 4, length + 4));
}

/* The PNG file into `file`, which has room for it; returns its length. */
static size_t encode(uint8_t *file, size_t room)
{
    static const uint8_t palette[] = { 239, 239, 239, 0, 0, 0, 255, 0, 0 };
    uint8_t *at = file;
    memcpy(at, "\x89PNG\r\n\x1a\n", 8);
    at += 8;
    uint8_t *data = put32(put32(at + 8, width), height);
    memcpy(data, "\x08\x03\x00\x00\x00", 5);
    at = chunk(at, "IHDR", 13);
    memcpy(at + 8, palette, sizeof palette);
    at = chunk(at, "PLTE", sizeof palette);
    data = put32(put32(at + 8, 3780), 3780);
    *data = 1;
    at = chunk(at, "pHYs", 9);

    z_stream stream = { 0 };
    deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE);
    stream.next_in = rows;
    stream.avail_in = stride * height;
    stream.next_out = at + 8;
    stream.avail_out = (uInt)(room - (size_t)(at + 8 - file) - 24);
    deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    at = chunk(at, "IDAT", (uint32_t)stream.total_out);
    at = chunk(at, "IEND", 0);
    return (size_t)(at - file);
}

static int replace(const char *name, const uint8_t *file, size_t length)
{
    char temporary[4096];
    if (snprintf(temporary, sizeof temporary, "%s.XXXXXX", name) >= (int)sizeof temporary)
        return 0;
    const int fd = mkstemp(temporary);
    if (fd < 0)
        return 0;
    const int written = write(fd, file, length) == (ssize_t)length && fdatasync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary, name) != 0) {
        unlink(temporary);
        return 0;
    }
    return 1;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 1;
    }
    rows = calloc(stride, height);
    const size_t room = compressBound(stride * height) + 1024;
    uint8_t *file = malloc(room);
    if (!rows || !file)
        return 1;
    plot();
    if (!replace(argv[1], file, encode(file, room))) {
        perror(argv[1]);
        return 1;
    }
    return 0;
}
