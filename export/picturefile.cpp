// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/picturefile.h"

#include "export/pngencoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <optional>
#include <vector>

namespace PictureFile {
namespace {

constexpr double logicalDpi = 96.0;

// Each pixel of the picture as the index of its colour in `table`, a row at a time and each
// row behind PNG's filter byte 0, when the picture has 256 colours at most. A plot has a
// handful, in long runs: a pixel is first checked against the run's colour.
std::optional<QByteArray> indexedRows(const QImage &source, QList<QRgb> &table)
{
    const int width = source.width();
    QByteArray rows(qsizetype(source.height()) * (width + 1), Qt::Uninitialized);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<uchar *>(rows.data()) + qsizetype(y) * (width + 1);
        *out++ = 0;
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x] | 0xFF000000u;
            if (lastIndex < 0 || pixel != last) {
                lastIndex = int(table.indexOf(pixel));
                if (lastIndex < 0) {
                    if (table.size() == 256)
                        return std::nullopt;
                    lastIndex = int(table.size());
                    table.append(pixel);
                }
                last = pixel;
            }
            out[x] = uchar(lastIndex);
        }
    }
    return rows;
}

} // namespace

QByteArray png(const QImage &image)
{
    // Read as it is, not copied: a copy of a large picture costs more than its whole file.
    QImage picture = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const int dotsPerMeter = dotsPerMeterAt(image.devicePixelRatio());
    QList<QRgb> table;
    if (const std::optional<QByteArray> rows = indexedRows(picture, table)) {
        std::vector<VbColor> palette;
        for (const QRgb colour : table)
            palette.push_back(fromQRgb(colour));
        return indexedPng(picture.size(), dotsPerMeter, palette,
                          { reinterpret_cast<const std::uint8_t *>(rows->constData()), std::size_t(rows->size()) });
    }

    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

QByteArray svg(QSize size, const QString &title, const Painting &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(int(logicalDpi));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        paint(painter);
    }
    return bytes;
}

QByteArray pdf(QSize size, const QString &title, const Painting &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvanta"));
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(size) / logicalDpi, QPageSize::Inch), QPageLayout::Portrait,
                                         QMarginsF()));
        writer.setResolution(int(logicalDpi) * 4);
        QPainter painter(&writer);
        // The painter draws in logical pixels; the file keeps them as vectors.
        painter.scale(writer.resolution() / logicalDpi, writer.resolution() / logicalDpi);
        paint(painter);
    }
    return bytes;
}

} // namespace PictureFile
