// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/encoders/encoders.h"

#include "export/failurereason.h"
#include "runtime/pixelsurface.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>

#include <array>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// FFmpeg's error in the program's words where it is one of the system's (memory, disk), else
// FFmpeg's own.
QString errorText(int error)
{
    if (error < 0 && error > -4096 && error != AVERROR_EOF && error != AVERROR_EXTERNAL && error != AVERROR_BUG)
        return FailureReason::ofCode(AVUNERROR(error));
    char text[AV_ERROR_MAX_STRING_SIZE] {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

// Whether the codecs take a frame of `width` × `height`: the limit on the area that FFmpeg's
// avcodec_open2() puts on every video codec, with the width aligned as it aligns it (to 64
// bytes where the library is built for AVX-512, as Debian's is).
bool takes(int width, int height)
{
    return av_image_check_size2(unsigned(FFALIGN(width, 64)), unsigned(height), INT64_MAX, AV_PIX_FMT_NONE, 0, nullptr)
        >= 0;
}

// The largest even height the codecs take at `width`, 0 for none.
int largestHeightAt(int width)
{
    int low = 0, high = (maximumImageSide + 1) & ~1;
    if (takes(width, high))
        return high;
    while (high - low > 2) {
        const int middle = (low + high) / 2 & ~1;
        (takes(width, middle) ? low : high) = middle;
    }
    return low;
}

constexpr int ioBufferSize = 1 << 16;

/// A video through FFmpeg's libraries: H.264 in MP4 or VP9 in WebM, 4:2:0, a frame every
/// 1 / framesPerSecond. 4:2:0 wants even sides: a frame of an odd side gets one more row or
/// column of its edge's background.
class VideoEncoder : public MovieEncoder
{
public:
    explicit VideoEncoder(MovieFormat format) : m_format(format) { }

    ~VideoEncoder() override
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        if (m_output) {
            if (m_output->pb) {
                av_freep(&m_output->pb->buffer);
                avio_context_free(&m_output->pb);
            }
            avformat_free_context(m_output);
        }
    }

    // MP4 writes its index after the frames, and WebM its duration and cues, where the header
    // left room for them.
    bool seeks() const override { return true; }

    Result<Done> begin(QIODevice &device, const MovieSettings &settings, std::span<const QImage>) override
    {
        m_device = &device;
        m_settings = settings;
        // What goes wrong comes back to the caller as a message; the libraries' own chatter
        // on standard error would only bury it.
        av_log_set_level(AV_LOG_QUIET);
        m_size = QSize((settings.size.width() + 1) & ~1, (settings.size.height() + 1) & ~1);
        const bool mp4 = m_format == MovieFormat::Mp4;
        // Told before any frame is drawn, with what would be taken, rather than as the
        // "Invalid argument" of the codec's opening.
        if (!takes(m_size.width(), m_size.height())) {
            const int height = largestHeightAt(m_size.width());
            const QString size = QStringLiteral("%1 × %2").arg(settings.size.width()).arg(settings.size.height());
            const QString codec = mp4 ? QStringLiteral("H.264") : QStringLiteral("VP9");
            if (height == 0)
                return Failure { QCoreApplication::translate("VideoEncoder",
                                                             "%1 non prende fotogrammi di %2 pixel: è troppo largo")
                                     .arg(codec, size) };
            return Failure { QCoreApplication::translate("VideoEncoder",
                                                         "%1 non prende fotogrammi di %2 pixel: a una larghezza di %3 "
                                                         "l'altezza più grande che prende è %4")
                                 .arg(codec, size)
                                 .arg(settings.size.width())
                                 .arg(height) };
        }
        if (int error = avformat_alloc_output_context2(&m_output, nullptr, mp4 ? "mp4" : "webm", nullptr); error < 0)
            return Failure { errorText(error) };
        const AVCodec *codec = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
        if (!codec)
            return Failure { QCoreApplication::translate("VideoEncoder", "FFmpeg non ha il codificatore %1")
                                 .arg(QLatin1StringView(mp4 ? "libx264" : "libvpx-vp9")) };
        m_codec = avcodec_alloc_context3(codec);
        m_codec->width = m_size.width();
        m_codec->height = m_size.height();
        m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
        m_codec->time_base = AVRational { 1, settings.framesPerSecond };
        m_codec->framerate = AVRational { settings.framesPerSecond, 1 };
        m_codec->thread_count = 0;
        if (mp4) {
            // What browsers and phones play, at the encoder's usual balance of size and time.
            av_opt_set(m_codec->priv_data, "preset", "veryfast", 0);
            av_opt_set(m_codec->priv_data, "crf", "23", 0);
            m_codec->profile = FF_PROFILE_H264_HIGH;
        } else {
            // VP9 at its quickest settings that still keep the thin lines: the default effort
            // takes minutes for a film of seconds.
            av_opt_set(m_codec->priv_data, "deadline", "realtime", 0);
            av_opt_set(m_codec->priv_data, "cpu-used", "8", 0);
            av_opt_set(m_codec->priv_data, "row-mt", "1", 0);
            av_opt_set(m_codec->priv_data, "crf", "32", 0);
            m_codec->bit_rate = 0;
        }
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // With the size taken and the settings fixed, what keeps a codec from opening is, as
        // far as the program can tell, the memory it asks for: x264 says only that it failed,
        // libvpx "Invalid argument".
        if (int error = avcodec_open2(m_codec, codec, nullptr); error < 0)
            return Failure { error == AVERROR(ENOMEM)
                                 ? errorText(error)
                                 : QCoreApplication::translate("VideoEncoder",
                                                               "il codificatore %1 non si avvia: "
                                                               "probabilmente la memoria non basta")
                                       .arg(QLatin1StringView(mp4 ? "libx264" : "libvpx-vp9")) };
        m_stream = avformat_new_stream(m_output, nullptr);
        if (int error = avcodec_parameters_from_context(m_stream->codecpar, m_codec); error < 0)
            return Failure { errorText(error) };
        m_stream->time_base = m_codec->time_base;
        m_stream->avg_frame_rate = m_codec->framerate;

        auto *buffer = static_cast<unsigned char *>(av_malloc(ioBufferSize));
        m_output->pb = avio_alloc_context(buffer, ioBufferSize, 1, this, nullptr, &VideoEncoder::write,
                                          &VideoEncoder::seek);
        m_output->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (int error = avformat_write_header(m_output, nullptr); error < 0)
            return Failure { failure(error) };

        m_frame = av_frame_alloc();
        m_frame->format = AV_PIX_FMT_YUV420P;
        m_frame->width = m_size.width();
        m_frame->height = m_size.height();
        if (int error = av_frame_get_buffer(m_frame, 0); error < 0)
            return Failure { errorText(error) };
        m_packet = av_packet_alloc();
        return Done {};
    }

    // 4:2:0 planes in one 8-bit image: the rows of Y, then rows that each hold a row of U and
    // beside it the same row of V. The conversion is the costliest part of a frame outside the
    // codec, and needs no other frame: it runs on the drawing threads, each with its own scaler.
    QImage prepare(const QImage &frame) const override
    {
        if (frame.isNull())
            return {};
        const QImage source = frame.size() == m_size ? frame : padded(frame);
        QImage planes(m_size.width(), m_size.height() * 3 / 2, QImage::Format_Grayscale8);
        thread_local Scaler scaler;
        scaler.context = sws_getCachedContext(scaler.context, m_size.width(), m_size.height(), AV_PIX_FMT_BGRA,
                                              m_size.width(), m_size.height(), AV_PIX_FMT_YUV420P, SWS_POINT, nullptr,
                                              nullptr, nullptr);
        if (!scaler.context || planes.isNull())
            return {};
        const uint8_t *in[1] = { source.constBits() };
        const int inStride[1] = { int(source.bytesPerLine()) };
        const std::array<std::ptrdiff_t, 3> offsets = planeOffsets(planes);
        uint8_t *const out[3] = { planes.bits() + offsets[0], planes.bits() + offsets[1], planes.bits() + offsets[2] };
        const int stride = int(planes.bytesPerLine());
        const int outStride[3] = { stride, stride, stride };
        sws_scale(scaler.context, in, inStride, 0, m_size.height(), out, outStride);
        return planes;
    }

    Result<Done> add(const QImage &frame) override
    {
        // prepare() gives a null image only where its planes or its scaler could not be had.
        if (frame.isNull())
            return Failure { FailureReason::ofCode(ENOMEM) };
        if (int error = av_frame_make_writable(m_frame); error < 0)
            return Failure { errorText(error) };
        const std::array<std::ptrdiff_t, 3> offsets = planeOffsets(frame);
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? m_size.height() : m_size.height() / 2;
            const int bytes = plane == 0 ? m_size.width() : m_size.width() / 2;
            for (int row = 0; row < rows; ++row)
                std::memcpy(m_frame->data[plane] + std::ptrdiff_t(row) * m_frame->linesize[plane],
                            frame.constBits() + offsets[std::size_t(plane)] + row * frame.bytesPerLine(),
                            std::size_t(bytes));
        }
        m_frame->pts = m_added++;
        return send(m_frame);
    }

    Result<Done> finish() override
    {
        if (Result<Done> sent = send(nullptr); !sent.ok())
            return sent;
        if (int error = av_write_trailer(m_output); error < 0)
            return Failure { failure(error) };
        avio_flush(m_output->pb);
        if (!m_writeError.isEmpty())
            return Failure { m_writeError };
        return Done {};
    }

private:
    struct Scaler
    {
        ~Scaler() { sws_freeContext(context); }
        SwsContext *context = nullptr;
    };

    // A frame of an odd side, with one more row or column of its edge's background.
    QImage padded(const QImage &frame) const
    {
        QImage padded(m_size, QImage::Format_RGB32);
        padded.fill(frame.pixel(frame.width() - 1, frame.height() - 1));
        QPainter(&padded).drawImage(0, 0, frame);
        return padded;
    }

    // Where Y, U and V begin in an image that prepare() made, from its first byte; the three
    // planes have the image's stride.
    [[nodiscard]] std::array<std::ptrdiff_t, 3> planeOffsets(const QImage &planes) const
    {
        const std::ptrdiff_t chroma = std::ptrdiff_t(m_size.height()) * planes.bytesPerLine();
        return { 0, chroma, chroma + m_size.width() / 2 };
    }

    static int write(void *opaque, uint8_t *bytes, int length)
    {
        auto *self = static_cast<VideoEncoder *>(opaque);
        if (self->m_device->write(reinterpret_cast<const char *>(bytes), length) != length) {
            if (self->m_writeError.isEmpty())
                self->m_writeError = self->m_device->errorString();
            return AVERROR(EIO);
        }
        return length;
    }

    static int64_t seek(void *opaque, int64_t offset, int whence)
    {
        auto *self = static_cast<VideoEncoder *>(opaque);
        QIODevice &device = *self->m_device;
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return device.size();
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += device.pos();
            break;
        case SEEK_END:
            offset += device.size();
            break;
        default:
            return AVERROR(EINVAL);
        }
        return device.seek(offset) ? offset : AVERROR(EIO);
    }

    QString failure(int error) const { return m_writeError.isEmpty() ? errorText(error) : m_writeError; }

    Result<Done> send(AVFrame *frame)
    {
        if (int error = avcodec_send_frame(m_codec, frame); error < 0)
            return Failure { errorText(error) };
        for (;;) {
            const int error = avcodec_receive_packet(m_codec, m_packet);
            if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
                return Done {};
            if (error < 0)
                return Failure { errorText(error) };
            av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            if (int written = av_interleaved_write_frame(m_output, m_packet); written < 0)
                return Failure { failure(written) };
        }
    }

    MovieFormat m_format;
    QIODevice *m_device = nullptr;
    MovieSettings m_settings;
    QSize m_size;
    AVFormatContext *m_output = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    QString m_writeError;
    int m_added = 0;
};

} // namespace

std::unique_ptr<MovieEncoder> makeVideoEncoder(MovieFormat format)
{
    return std::make_unique<VideoEncoder>(format);
}
