// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformat.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

/// How each format of a picture is made, beside what pictureformat.h makes with QtCore alone:
/// PNG from a full-colour image, SVG and PDF, with QtGui and QtSvg.
namespace PictureFile {

/// Draws a picture with a painter, from its origin, in the picture's logical pixels.
using Painting = std::function<void(QPainter &painter)>;

/// `image` as a PNG file, its pixels as they are, opaque. The pictures hold a handful of
/// colours: up to 256 they are written as png(IndexedImage) writes them, with a colour table,
/// which gives the same pixels as a full-colour file in a fraction of the time and the space.
/// The file says its resolution, as png(IndexedImage)'s does. Throws std::bad_alloc when the
/// memory does not suffice; a null image, one that could not be had, is not written as an
/// empty file either.
[[nodiscard]] QByteArray png(const QImage &image);

/// A picture of `size` logical pixels as an SVG file, titled `title`. Like pdf(), throws
/// std::bad_alloc when the memory does not suffice.
[[nodiscard]] QByteArray svg(QSize size, const QString &title, const Painting &paint);

/// A picture of `size` logical pixels as a PDF file of one page the picture's size, at 96
/// logical pixels an inch, titled `title`.
[[nodiscard]] QByteArray pdf(QSize size, const QString &title, const Painting &paint);

/// The picture as a file of `format`, one that PictureFormats says is drawn as vectors: its
/// writer among the ones above.
[[nodiscard]] QByteArray painted(Format format, QSize size, const QString &title, const Painting &paint);

} // namespace PictureFile
