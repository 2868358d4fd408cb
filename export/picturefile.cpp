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

#include <memory>
#include <new>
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

// A paint device whose painting can be given up halfway, when the memory runs out: the
// painter is let go without being ended, since its end would ask for more memory from a
// destructor that cannot throw, and the device no longer counts it. One painter is lost; the
// device and its buffers are freed.
template<class Device>
class Abandonable : public Device
{
public:
    using Device::Device;

    // Paints and ends the painting, which writes out the file.
    void paintWhole(const Painting &paint)
    {
        auto painter = std::make_unique<QPainter>(this);
        try {
            paint(*painter);
            // Into a buffer in memory, an end fails only for want of memory.
            if (!painter->end())
                throw std::bad_alloc();
        } catch (const std::bad_alloc &) {
            (void)painter.release();
            this->painters = 0;
            throw;
        }
    }
};

} // namespace

QByteArray png(const QImage &image)
{
    if (image.isNull())
        throw std::bad_alloc();
    // Read as it is, not copied: a copy of a large picture costs more than its whole file.
    QImage picture = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        throw std::bad_alloc();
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
    Abandonable<QSvgGenerator> generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(int(logicalDpi));
    generator.setTitle(title);
    generator.paintWhole(paint);
    return bytes;
}

QByteArray pdf(QSize size, const QString &title, const Painting &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        Abandonable<QPdfWriter> writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvanta"));
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(size) / logicalDpi, QPageSize::Inch), QPageLayout::Portrait,
                                         QMarginsF()));
        writer.setResolution(int(logicalDpi) * 4);
        writer.paintWhole([&writer, &paint](QPainter &painter) {
            // The painter draws in logical pixels; the file keeps them as vectors.
            painter.scale(writer.resolution() / logicalDpi, writer.resolution() / logicalDpi);
            paint(painter);
        });
    }
    return bytes;
}

QByteArray painted(Format format, QSize size, const QString &title, const Painting &paint)
{
    switch (format) {
    case Format::Svg:
        return svg(size, title, paint);
    case Format::Pdf:
        return pdf(size, title, paint);
    case Format::Png:
        break;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace PictureFile
