// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/encoders/encoders.h"

#include "export/failurereason.h"

#include <QCoreApplication>
#include <QIODevice>

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cerrno>

namespace {

// libwebp's encoder says what failed in its own words, and the want of memory as the error
// codes 1 and 2 (VP8_ENC_ERROR_OUT_OF_MEMORY, VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY), or as
// "out of memory".
QString encoderError(const WebPAnimEncoder *encoder, const WebPPicture *picture = nullptr)
{
    const QString text = QString::fromUtf8(WebPAnimEncoderGetError(const_cast<WebPAnimEncoder *>(encoder)));
    const bool memory = (picture
                         && (picture->error_code == VP8_ENC_ERROR_OUT_OF_MEMORY
                             || picture->error_code == VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY))
        || text.endsWith(QLatin1StringView("WebPEncodingError: 1."))
        || text.endsWith(QLatin1StringView("WebPEncodingError: 2."))
        || text.contains(QLatin1StringView("memory"), Qt::CaseInsensitive);
    return memory ? FailureReason::ofCode(ENOMEM) : text;
}

/// Lossless animated WebP through libwebp's animation encoder, which keeps of each frame only
/// what changed and merges a frame the same as the one before into it.
class WebpEncoder : public MovieEncoder
{
public:
    ~WebpEncoder() override
    {
        if (m_encoder)
            WebPAnimEncoderDelete(m_encoder);
    }

    Result<Done> begin(QIODevice &device, const MovieSettings &settings, std::span<const QImage>) override
    {
        m_device = &device;
        m_settings = settings;
        // Told before any frame is drawn: WebP keeps a side in 14 bits.
        if (std::max(settings.size.width(), settings.size.height()) > WEBP_MAX_DIMENSION)
            return Failure { QCoreApplication::translate(
                                 "WebpEncoder", "WebP non prende fotogrammi di %1 × %2 pixel: al più %3 pixel per lato")
                                 .arg(settings.size.width())
                                 .arg(settings.size.height())
                                 .arg(WEBP_MAX_DIMENSION) };
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m_config))
            return Failure { QCoreApplication::translate("WebpEncoder", "libwebp non è della versione attesa") };
        options.anim_params.loop_count = std::clamp(settings.plays, 0, 65535);
        // Key frames only at the start: the picture mostly stays, and every frame costs the
        // encoder two tries where key frames may fall.
        options.kmin = std::max(settings.frames, 2) + 1;
        options.kmax = std::max(settings.frames, 2) + 2;
        options.allow_mixed = 0;
        options.minimize_size = 0;
        m_config.lossless = 1;
        // The quickest of the lossless efforts: the pictures are runs of few colours, which
        // the quickest one already packs well.
        m_config.method = 0;
        m_config.quality = 0;
        // With the size and the options checked, the encoder fails to start only for memory.
        m_encoder = WebPAnimEncoderNew(settings.size.width(), settings.size.height(), &options);
        if (!m_encoder)
            return Failure { FailureReason::ofCode(ENOMEM) };
        return Done {};
    }

    Result<Done> add(const QImage &frame) override
    {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = frame.width();
        picture.height = frame.height();
        // A 32-bit pixel 0xffRRGGBB, as WebP keeps it: the frame's own memory, not a copy.
        picture.argb = const_cast<uint32_t *>(reinterpret_cast<const uint32_t *>(frame.constBits()));
        picture.argb_stride = int(frame.bytesPerLine() / 4);
        const bool added = WebPAnimEncoderAdd(m_encoder, &picture, timeAt(m_added++), &m_config);
        if (!added)
            return Failure { encoderError(m_encoder, &picture) };
        return Done {};
    }

    Result<Done> finish() override
    {
        if (!WebPAnimEncoderAdd(m_encoder, nullptr, timeAt(m_added), nullptr))
            return Failure { encoderError(m_encoder) };
        WebPData data;
        WebPDataInit(&data);
        if (!WebPAnimEncoderAssemble(m_encoder, &data))
            return Failure { encoderError(m_encoder) };
        const qint64 size = qint64(data.size);
        const qint64 written = m_device->write(reinterpret_cast<const char *>(data.bytes), size);
        WebPDataClear(&data);
        if (written != size)
            return Failure { m_device->errorString() };
        return Done {};
    }

private:
    [[nodiscard]] int timeAt(int index) const { return int(qint64(index) * 1000 / m_settings.framesPerSecond); }

    QIODevice *m_device = nullptr;
    MovieSettings m_settings;
    WebPConfig m_config {};
    WebPAnimEncoder *m_encoder = nullptr;
    int m_added = 0;
};

} // namespace

std::unique_ptr<MovieEncoder> makeWebpEncoder()
{
    return std::make_unique<WebpEncoder>();
}
