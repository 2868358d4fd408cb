// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/moviefile.h"

#include "export/picturefile.h"
#include "movie/framepipeline.h"
#include "runtime/modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <algorithm>

namespace MovieFile {
namespace {

struct Named
{
    MovieFormat format;
    const char16_t *extension;
};

constexpr Named extensions[] = {
    { MovieFormat::Gif, u"gif" },
    { MovieFormat::Webp, u"webp" },
    { MovieFormat::Mp4, u"mp4" },
    { MovieFormat::Webm, u"webm" },
};

// How many frames the encoders that choose their colours up front look at before the first.
constexpr int colourSamples = 24;

QString tr(const char *text)
{
    return QCoreApplication::translate("MovieFile", text);
}

// The film's frames as its encoder takes them, each made ready on the thread that drew it.
class PreparedFilm : public Film
{
public:
    PreparedFilm(const Film &film, const MovieEncoder &encoder)
        : m_film(film), m_encoder(encoder)
    {
    }

    int frameCount() const override { return m_film.frameCount(); }
    QSize size() const override { return m_film.size(); }
    std::unique_ptr<FrameDrawer> drawer() const override
    {
        class Drawer : public FrameDrawer
        {
        public:
            Drawer(std::unique_ptr<FrameDrawer> drawer, const MovieEncoder &encoder)
                : m_drawer(std::move(drawer)), m_encoder(encoder)
            {
            }
            QImage draw(int index) override { return m_encoder.prepare(m_drawer->draw(index)); }

        private:
            std::unique_ptr<FrameDrawer> m_drawer;
            const MovieEncoder &m_encoder;
        };
        return std::make_unique<Drawer>(m_film.drawer(), m_encoder);
    }

private:
    const Film &m_film;
    const MovieEncoder &m_encoder;
};

QString cannotSave(const QString &fileName, const QString &why)
{
    return tr("Impossibile salvare «%1»: %2").arg(fileName, why);
}

const QRegularExpression &framePattern()
{
    static const QRegularExpression pattern(QStringLiteral("%(0?[1-9]?)d"));
    return pattern;
}

} // namespace

std::optional<MovieFormat> formatOf(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const Named &named : extensions)
        if (extension == QString::fromUtf16(named.extension))
            return named.format;
    return std::nullopt;
}

QString extensionOf(MovieFormat format)
{
    for (const Named &named : extensions)
        if (named.format == format)
            return QString::fromUtf16(named.extension);
    return {};
}

bool isFramePattern(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return PictureFile::formatOf(fileName) == PictureFile::Format::Png && name.count(framePattern()) == 1
           && !name.contains(QStringLiteral("%%"));
}

QString frameName(const QString &pattern, int index)
{
    // The number goes in the file's name, whatever the folders' names hold.
    const QRegularExpressionMatch match = framePattern().match(pattern, pattern.lastIndexOf(u'/') + 1);
    if (!match.hasMatch())
        return pattern;
    const QString flags = match.captured(1);
    const int width = flags.isEmpty() ? 0 : flags.right(1).toInt();
    const QChar fill = flags.startsWith(u'0') ? u'0' : u' ';
    QString name = pattern;
    name.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1").arg(index, width, 10, fill));
    return name;
}

std::variant<std::unique_ptr<MovieEncoder>, QString> encoder(MovieFormat format)
{
    const auto entry = Modules::resolve(QStringLiteral("orvanta-movie-encoders"), movieEncoderEntry);
    if (const QString *why = std::get_if<QString>(&entry))
        return *why;
    using Make = MovieEncoder *(*)(int);
    const auto make = reinterpret_cast<Make>(std::get<QFunctionPointer>(entry));
    std::unique_ptr<MovieEncoder> made(make(int(format)));
    if (!made)
        return tr("Questo formato non è disponibile");
    return made;
}

Outcome write(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
              const Progress &progress, int threads)
{
    auto made = encoder(format);
    if (const QString *why = std::get_if<QString>(&made))
        return { Result::Failed, cannotSave(fileName, *why) };
    MovieEncoder &encoder = *std::get<std::unique_ptr<MovieEncoder>>(made);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return { Result::Failed, cannotSave(fileName, file.errorString()) };
    const MovieSettings settings { film.size(), framesPerSecond, plays, film.frameCount() };
    const std::vector<QImage> samples =
        format == MovieFormat::Gif ? FramePipeline::samples(film, colourSamples) : std::vector<QImage>();
    QString failure = encoder.begin(file, settings, samples);
    bool cancelled = false;
    if (failure.isEmpty()) {
        // A frame of the motion costs a fraction of what the video codecs spend on it: more
        // drawing threads would only take cores from the codec's own.
        if (threads <= 0 && (format == MovieFormat::Mp4 || format == MovieFormat::Webm))
            threads = std::max(2, QThread::idealThreadCount() / 4);
        FramePipeline::run(PreparedFilm(film, encoder), threads, [&](int index, const QImage &frame) {
            failure = encoder.add(frame);
            if (failure.isEmpty() && progress && !progress(index + 1, settings.frames))
                cancelled = true;
            return failure.isEmpty() && !cancelled;
        });
    }
    if (failure.isEmpty() && !cancelled)
        failure = encoder.finish();
    // Flushed here, since QSaveFile::commit() writes out what it still holds without looking
    // at whether that worked.
    if (failure.isEmpty() && !cancelled && !file.flush())
        failure = file.errorString();
    if (!failure.isEmpty() || cancelled) {
        file.cancelWriting();
        if (cancelled)
            return { Result::Cancelled, {} };
        return { Result::Failed, cannotSave(fileName, failure) };
    }
    if (!file.commit())
        return { Result::Failed, cannotSave(fileName, file.errorString()) };
    return {};
}

Outcome writeFrames(const Film &film, const QString &pattern, const Progress &progress, int threads)
{
    Outcome outcome;
    FramePipeline::run(film, threads, [&](int index, const QImage &frame) {
        const QString why = PictureFile::write(frameName(pattern, index), PictureFile::png(frame));
        if (!why.isEmpty()) {
            outcome = { Result::Failed, why };
            return false;
        }
        if (progress && !progress(index + 1, film.frameCount())) {
            outcome = { Result::Cancelled, {} };
            return false;
        }
        return true;
    });
    return outcome;
}

} // namespace MovieFile
