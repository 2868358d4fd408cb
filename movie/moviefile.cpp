// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/moviefile.h"

#include "export/filewriter.h"
#include "export/picturefile.h"
#include "movie/framepipeline.h"
#include "runtime/modules.h"
#include "runtime/quoting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace MovieFile {
namespace {

// How many frames the encoders that choose their colours up front look at before the first.
constexpr int colourSamples = 24;

// The film's frames as its encoder takes them, each made ready on the thread that drew it.
class PreparedFilm : public Film
{
public:
    PreparedFilm(const Film &film, const MovieEncoder &encoder) : m_film(film), m_encoder(encoder) { }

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
    return QCoreApplication::translate("MovieFile", "Impossibile salvare «%1»: %2").arg(quoted(fileName), why);
}

} // namespace

Result<std::unique_ptr<MovieEncoder>> encoder(MovieFormat format)
{
    const Result<QFunctionPointer> entry = Modules::resolve(QStringLiteral("orvanta-movie-encoders"),
                                                            movieEncoderEntry);
    if (!entry.ok())
        return Failure { QCoreApplication::translate("MovieFile", "Impossibile caricare i codificatori dei filmati: %1")
                             .arg(entry.failure()) };
    using Make = MovieEncoder *(*)(int);
    const auto make = reinterpret_cast<Make>(*entry);
    std::unique_ptr<MovieEncoder> made(make(int(format)));
    if (!made)
        return Failure { QCoreApplication::translate("MovieFile", "Questo formato non è disponibile") };
    return made;
}

namespace {

Result<Done> writeWhole(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
                        WriteRules rules, const Progress &progress, int threads)
{
    Result<std::unique_ptr<MovieEncoder>> made = encoder(format);
    if (!made.ok())
        return Failure { cannotSave(fileName, made.failure()) };
    MovieEncoder &encoder = **made;

    // Until it is committed, the file is nowhere: a cancel or a failure leaves what was there.
    Result<std::unique_ptr<FileWriter>> opened = FileWriter::open(
        fileName, rules, encoder.seeks() ? FileWriter::Access::Seekable : FileWriter::Access::Sequential);
    if (!opened.ok())
        return opened.unmade();
    FileWriter &file = **opened;
    const MovieSettings settings { film.size(), framesPerSecond, plays, film.frameCount() };
    const std::vector<QImage> samples = format == MovieFormat::Gif ? FramePipeline::samples(film, colourSamples)
                                                                   : std::vector<QImage>();
    Result<Done> encoded = encoder.begin(file.stream(), settings, samples);
    if (encoded.ok()) {
        // A frame of the motion costs a fraction of what the video codecs spend on it: more
        // drawing threads would only take cores from the codec's own.
        if (threads <= 0 && (format == MovieFormat::Mp4 || format == MovieFormat::Webm))
            threads = std::max(2, QThread::idealThreadCount() / 4);
        FramePipeline::run(PreparedFilm(film, encoder), threads, [&](int index, const QImage &frame) {
            encoded = encoder.add(frame);
            if (encoded.ok() && progress && !progress(index + 1, settings.frames))
                encoded = Cancelled {};
            return encoded.ok();
        });
    }
    if (encoded.cancelled())
        return encoded;
    if (encoded.ok())
        encoded = encoder.finish();
    if (!encoded.ok())
        return Failure { cannotSave(fileName, encoded.failure()) };
    return file.commit();
}

} // namespace

Result<Done> write(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
                   WriteRules rules, const Progress &progress, int threads)
{
    // A frame too large for the memory at hand: the file that is not whole is not put in place.
    return withinMemory(
        [&] { return writeWhole(film, format, framesPerSecond, plays, fileName, rules, progress, threads); },
        [&] { return PictureFile::notDrawn(film.size()); });
}

Result<Done> writeFrames(const Film &film, const QString &pattern, WriteRules rules, const Progress &progress,
                         int threads)
{
    // The frames written so far stay, as after a cancel.
    return withinMemory(
        [&] {
            Result<Done> written;
            FramePipeline::run(film, threads, [&](int index, const QImage &frame) {
                written = FileWriter::write(frameName(pattern, index), PictureFile::png(frame), rules);
                if (written.ok() && progress && !progress(index + 1, film.frameCount()))
                    written = Cancelled {};
                return written.ok();
            });
            return written;
        },
        [&] { return PictureFile::notDrawn(film.size()); });
}

} // namespace MovieFile
