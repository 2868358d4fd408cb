// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/picturefile.h"

#include "export/failurereason.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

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
    deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE);
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(rows.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(rows.constData()));
    stream.avail_in = uInt(rows.size());
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    deflate(&stream, Z_FINISH);
    compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);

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

QByteArray png(const QImage &image)
{
    // Read as it is, not copied: a copy of a large picture costs more than its whole file.
    QImage picture = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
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

QString write(const QString &fileName, const QByteArray &contents)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(file.errorString()));
    // Flushed here, since QSaveFile::commit() writes out what it still holds without looking
    // at whether that worked, and puts a file cut short in the place of the one that was there.
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(why));
    }
    if (!file.commit())
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(file.errorString()));
    return {};
}

} // namespace PictureFile
