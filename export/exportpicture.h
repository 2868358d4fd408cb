// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/picturefile.h"

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

/// A window's picture as it leaves the program, whatever draws it: its size, how it is drawn
/// as pixels and as vectors, and how it goes on paper. Every file, the clipboard and the
/// printer take the picture from here, so they all show what the window shows.
struct ExportPicture
{
    /// The title that SVG and PDF files carry.
    QString title;
    /// The size in logical pixels: a PNG at 1× has this many pixels.
    QSize size;
    /// The picture at `scale` device pixels a logical pixel, with that device pixel ratio: at
    /// 1, the pixels the window shows.
    std::function<QImage(int scale)> image;
    /// The same picture at `scale` as a PNG file, made the fastest way its drawing allows.
    std::function<QByteArray(int scale)> png;
    /// The picture drawn from the painter's origin in logical pixels, as vectors.
    PictureFile::Painting paint;
    /// The picture's own size on paper, in millimetres, where it has one: it is printed at that
    /// size, or smaller where the page is smaller. Without one it fills the page.
    std::optional<QSizeF> paperSize;
    /// The paper the picture is printed on unless the user chooses another; without one, the
    /// printer's own.
    std::optional<QPageSize::PageSizeId> paper;
};
