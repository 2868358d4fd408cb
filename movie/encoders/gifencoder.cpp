// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/encoders/encoders.h"

#include <QIODevice>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Delays are counted in hundredths of a second, and browsers show a frame of less than two as
// if it were ten: at 50 and 60 frames a second some frames are left out rather than slowed.
constexpr int shortestDelay = 2;
// The colour index that leaves the pixel below as it was.
constexpr int transparent = 255;

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

/// A GIF of one global palette, chosen from sample frames: every colour they use where there
/// are 255 at most, else the most used ones, other colours taking the nearest. Each frame keeps
/// only the rectangle that differs from the picture shown before it, with the pixels that did
/// not change transparent, and stays in place for the next (disposal "leave"), so nothing is
/// cleared between frames and nothing flashes. A frame the same as the one before lengthens it.
class GifEncoder : public MovieEncoder
{
public:
    ~GifEncoder() override
    {
        // A film given up on: giflib's closing writes what it holds, which nobody wants now,
        // to a device that may be gone.
        m_device = nullptr;
        if (m_gif) {
            int error = 0;
            EGifCloseFile(m_gif, &error);
        }
    }

    Result<Done> begin(QIODevice &device, const MovieSettings &settings, std::span<const QImage> samples) override
    {
        m_device = &device;
        m_settings = settings;
        choosePalette(samples);
        int error = 0;
        m_gif = EGifOpen(this, &GifEncoder::output, &error);
        if (!m_gif)
            return Failure { QString::fromUtf8(GifErrorString(error)) };
        EGifSetGifVersion(m_gif, true);
        std::vector<GifColorType> colours(256, GifColorType { 0, 0, 0 });
        for (std::size_t i = 0; i < m_palette.size(); ++i)
            colours[i] = { GifByteType(qRed(m_palette[i])), GifByteType(qGreen(m_palette[i])),
                           GifByteType(qBlue(m_palette[i])) };
        ColorMapObject *map = GifMakeMapObject(256, colours.data());
        const int put = EGifPutScreenDesc(m_gif, settings.size.width(), settings.size.height(), 8, 0, map);
        GifFreeMapObject(map);
        if (put != GIF_OK)
            return Failure { failure() };
        if (settings.plays != 1) {
            // The Netscape block counts the repeats after the first play; 0 repeats for ever.
            const int repeats = settings.plays == 0 ? 0 : std::min(settings.plays - 1, 65535);
            const GifByteType loop[3] = { 1, GifByteType(repeats & 0xFF), GifByteType(repeats >> 8) };
            if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
                || EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") != GIF_OK
                || EGifPutExtensionBlock(m_gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(m_gif) != GIF_OK)
                return Failure { failure() };
        }
        m_shown = QImage(settings.size, QImage::Format_RGB32);
        return Done {};
    }

    Result<Done> add(const QImage &frame) override
    {
        const int index = m_added++;
        const int start = hundredthsAt(index);
        if (m_pending.has && (start - m_pending.start < shortestDelay))
            return Done {};
        QRect changed = m_pending.has ? difference(frame) : frame.rect();
        if (changed.isEmpty())
            return Done {};
        if (m_pending.has) {
            if (Result<Done> flushed = flush(start); !flushed.ok())
                return flushed;
        }
        m_pending.has = true;
        m_pending.start = start;
        m_pending.rect = changed;
        m_pending.indices.resize(std::size_t(changed.width()) * std::size_t(changed.height()));
        const bool first = index == 0;
        for (int y = 0; y < changed.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(frame.constScanLine(changed.top() + y)) + changed.left();
            auto *before = reinterpret_cast<QRgb *>(m_shown.scanLine(changed.top() + y)) + changed.left();
            GifByteType *out = m_pending.indices.data() + std::size_t(y) * std::size_t(changed.width());
            for (int x = 0; x < changed.width(); ++x) {
                const QRgb pixel = in[x] | 0xFF000000u;
                if (!first && pixel == before[x]) {
                    out[x] = transparent;
                } else {
                    out[x] = GifByteType(indexOf(pixel));
                    before[x] = pixel;
                }
            }
        }
        return Done {};
    }

    Result<Done> finish() override
    {
        if (m_pending.has) {
            if (Result<Done> flushed = flush(std::max(hundredthsAt(m_settings.frames),
                                                      m_pending.start + shortestDelay));
                !flushed.ok())
                return flushed;
        }
        int error = 0;
        GifFileType *gif = std::exchange(m_gif, nullptr);
        if (EGifCloseFile(gif, &error) != GIF_OK)
            return Failure { m_writeError.isEmpty() ? QString::fromUtf8(GifErrorString(error)) : m_writeError };
        return written();
    }

private:
    struct Pending
    {
        bool has = false;
        int start = 0;
        QRect rect;
        std::vector<GifByteType> indices;
    };

    static int output(GifFileType *gif, const GifByteType *bytes, int length)
    {
        auto *self = static_cast<GifEncoder *>(gif->UserData);
        if (!self->m_device)
            return length;
        const qint64 written = self->m_device->write(reinterpret_cast<const char *>(bytes), length);
        if (written != length && self->m_writeError.isEmpty())
            self->m_writeError = self->m_device->errorString();
        return int(written);
    }

    [[nodiscard]] int hundredthsAt(int index) const { return int(qint64(index) * 100 / m_settings.framesPerSecond); }

    // Done, unless the device refused what was written.
    [[nodiscard]] Result<Done> written() const
    {
        if (!m_writeError.isEmpty())
            return Failure { m_writeError };
        return Done {};
    }

    [[nodiscard]] QString failure() const
    {
        return m_writeError.isEmpty() ? QString::fromUtf8(GifErrorString(m_gif->Error)) : m_writeError;
    }

    void choosePalette(std::span<const QImage> samples)
    {
        std::unordered_map<QRgb, qint64> counts;
        for (const QImage &sample : samples) {
            for (int y = 0; y < sample.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(sample.constScanLine(y));
                QRgb last = line[0] ^ 1u;
                qint64 *count = nullptr;
                for (int x = 0; x < sample.width(); ++x) {
                    if (line[x] != last) {
                        last = line[x];
                        count = &counts[last | 0xFF000000u];
                    }
                    ++*count;
                }
            }
        }
        std::vector<std::pair<QRgb, qint64>> byUse(counts.begin(), counts.end());
        std::sort(byUse.begin(), byUse.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        byUse.resize(std::min<std::size_t>(byUse.size(), transparent));
        for (const auto &[colour, count] : byUse)
            m_palette.push_back(colour);
        if (m_palette.empty())
            m_palette.push_back(qRgb(255, 255, 255));
        for (std::size_t i = 0; i < m_palette.size(); ++i)
            m_index.emplace(m_palette[i], int(i));
    }

    int indexOf(QRgb pixel)
    {
        if (pixel == m_lastPixel)
            return m_lastIndex;
        m_lastPixel = pixel;
        if (const auto known = m_index.find(pixel); known != m_index.end())
            return m_lastIndex = known->second;
        int nearest = 0;
        for (std::size_t i = 1; i < m_palette.size(); ++i)
            if (distance(pixel, m_palette[i]) < distance(pixel, m_palette[std::size_t(nearest)]))
                nearest = int(i);
        m_index.emplace(pixel, nearest);
        return m_lastIndex = nearest;
    }

    // The smallest rectangle outside which `frame` is the picture already shown.
    QRect difference(const QImage &frame) const
    {
        const int width = frame.width();
        int top = -1, bottom = -1, left = width, right = -1;
        for (int y = 0; y < frame.height(); ++y) {
            const auto *now = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            const auto *before = reinterpret_cast<const QRgb *>(m_shown.constScanLine(y));
            if (std::memcmp(now, before, std::size_t(width) * sizeof(QRgb)) == 0)
                continue;
            if (top < 0)
                top = y;
            bottom = y;
            int l = 0;
            while (l < left && now[l] == before[l])
                ++l;
            left = std::min(left, l);
            int r = width - 1;
            while (r > right && now[r] == before[r])
                --r;
            right = std::max(right, r);
        }
        if (top < 0)
            return {};
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    Result<Done> flush(int end)
    {
        GraphicsControlBlock control {};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = std::clamp(end - m_pending.start, shortestDelay, 65535);
        control.TransparentColor = m_pending.start == 0 && m_pending.rect == m_shown.rect() ? NO_TRANSPARENT_COLOR
                                                                                            : transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK)
            return Failure { failure() };
        const QRect &rect = m_pending.rect;
        if (EGifPutImageDesc(m_gif, rect.left(), rect.top(), rect.width(), rect.height(), false, nullptr) != GIF_OK)
            return Failure { failure() };
        for (int y = 0; y < rect.height(); ++y)
            if (EGifPutLine(m_gif, m_pending.indices.data() + std::size_t(y) * std::size_t(rect.width()), rect.width())
                != GIF_OK)
                return Failure { failure() };
        m_pending.has = false;
        return written();
    }

    QIODevice *m_device = nullptr;
    MovieSettings m_settings;
    GifFileType *m_gif = nullptr;
    std::vector<QRgb> m_palette;
    std::unordered_map<QRgb, int> m_index;
    QRgb m_lastPixel = 0;
    int m_lastIndex = -1;
    /// The picture as the frames written and pending leave it.
    QImage m_shown;
    Pending m_pending;
    QString m_writeError;
    int m_added = 0;
};

} // namespace

std::unique_ptr<MovieEncoder> makeGifEncoder()
{
    return std::make_unique<GifEncoder>();
}
