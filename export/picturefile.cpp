// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/picturefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include <zlib.h>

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

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    const char big[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    bytes.append(big, 4);
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    appendBigEndian(png, quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + start),
                                       uInt(png.size() - start))));
}

// A PNG file with a colour table, written here: libpng, through Qt, tries every row filter and
// takes three times as long for the same pixels. Runs of one colour compress best as runs.
QByteArray indexedPng(QSize size, int dotsPerMeter, const QList<QRgb> &table, const QByteArray &rows)
{
    z_stream stream {};
    // zlib's only failures here are for want of memory.
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        throw std::bad_alloc();
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(rows.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(rows.constData()));
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    const int finished = deflate(&stream, Z_FINISH);
    compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (finished != Z_STREAM_END)
        throw std::bad_alloc();

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(size.width()));
    appendBigEndian(header, quint32(size.height()));
    header.append("\x08\x03\x00\x00\x00", 5); // 8 bits an index into the colour table
    appendChunk(png, "IHDR", header);
    QByteArray palette;
    for (const QRgb colour : table) {
        palette.append(char(qRed(colour)));
        palette.append(char(qGreen(colour)));
        palette.append(char(qBlue(colour)));
    }
    appendChunk(png, "PLTE", palette);
    QByteArray resolution;
    appendBigEndian(resolution, quint32(dotsPerMeter));
    appendBigEndian(resolution, quint32(dotsPerMeter));
    resolution.append(char(1)); // in metres
    appendChunk(png, "pHYs", resolution);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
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

std::optional<Format> formatOf(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"png")
        return Format::Png;
    if (extension == u"svg")
        return Format::Svg;
    if (extension == u"pdf")
        return Format::Pdf;
    return std::nullopt;
}

QString extensionOf(Format format)
{
    switch (format) {
    case Format::Png:
        return QStringLiteral("png");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

bool withinMaximumSide(QSize pixels)
{
    return std::max(pixels.width(), pixels.height()) <= maximumImageSide;
}

QString notDrawn(QSize pixels)
{
    const QString picture = QStringLiteral("Impossibile disegnare l'immagine di %1 × %2 pixel: ")
                                .arg(pixels.width())
                                .arg(pixels.height());
    if (!withinMaximumSide(pixels))
        return picture + QStringLiteral("un lato può avere al più %1 pixel").arg(maximumImageSide);
    return picture + QStringLiteral("la memoria non basta");
}

QByteArray png(const QImage &image)
{
    if (image.isNull())
        throw std::bad_alloc();
    // Read as it is, not copied: a copy of a large picture costs more than its whole file.
    QImage picture = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        throw std::bad_alloc();
    const int dotsPerMeter = int(std::lround(logicalDpi * image.devicePixelRatio() / 0.0254));
    QList<QRgb> table;
    if (const std::optional<QByteArray> rows = indexedRows(picture, table))
        return indexedPng(picture.size(), dotsPerMeter, table, *rows);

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

} // namespace PictureFile
