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
#include <new>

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

std::variant<std::unique_ptr<MovieEncoder>, QString> encoder(MovieFormat format)
{
    const auto entry = Modules::resolve(QStringLiteral("orvanta-movie-encoders"), movieEncoderEntry);
    if (const QString *why = std::get_if<QString>(&entry))
        return QCoreApplication::translate("MovieFile", "Impossibile caricare i codificatori dei filmati: %1")
            .arg(*why);
    using Make = MovieEncoder *(*)(int);
    const auto make = reinterpret_cast<Make>(std::get<QFunctionPointer>(entry));
    std::unique_ptr<MovieEncoder> made(make(int(format)));
    if (!made)
        return QCoreApplication::translate("MovieFile", "Questo formato non è disponibile");
    return made;
}

namespace {

Outcome writeWhole(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
                   WriteRules rules, const Progress &progress, int threads)
{
    auto made = encoder(format);
    if (const QString *why = std::get_if<QString>(&made))
        return { Result::Failed, cannotSave(fileName, *why) };
    MovieEncoder &encoder = *std::get<std::unique_ptr<MovieEncoder>>(made);

    // Until it is committed, the file is nowhere: a cancel or a failure leaves what was there.
    auto opened = FileWriter::open(fileName, rules,
                                   encoder.seeks() ? FileWriter::Access::Seekable : FileWriter::Access::Sequential);
    if (const QString *why = std::get_if<QString>(&opened))
        return { Result::Failed, *why };
    FileWriter &file = *std::get<std::unique_ptr<FileWriter>>(opened);
    const MovieSettings settings { film.size(), framesPerSecond, plays, film.frameCount() };
    const std::vector<QImage> samples = format == MovieFormat::Gif ? FramePipeline::samples(film, colourSamples)
                                                                   : std::vector<QImage>();
    QString failure = encoder.begin(file.stream(), settings, samples);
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
    if (cancelled)
        return { Result::Cancelled, {} };
    if (failure.isEmpty())
        failure = encoder.finish();
    if (!failure.isEmpty())
        return { Result::Failed, cannotSave(fileName, failure) };
    if (const QString why = file.commit(); !why.isEmpty())
        return { Result::Failed, why };
    return {};
}

} // namespace

Outcome write(const Film &film, MovieFormat format, int framesPerSecond, int plays, const QString &fileName,
              WriteRules rules, const Progress &progress, int threads)
{
    // A frame too large for the memory at hand: the file that is not whole is not put in place.
    try {
        return writeWhole(film, format, framesPerSecond, plays, fileName, rules, progress, threads);
    } catch (const std::bad_alloc &) {
        return { Result::Failed, PictureFile::notDrawn(film.size()) };
    }
}

Outcome writeFrames(const Film &film, const QString &pattern, WriteRules rules, const Progress &progress, int threads)
{
    Outcome outcome;
    // The frames written so far stay, as after a cancel.
    try {
        FramePipeline::run(film, threads, [&](int index, const QImage &frame) {
            const QString why = FileWriter::write(frameName(pattern, index), PictureFile::png(frame), rules);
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
    } catch (const std::bad_alloc &) {
        outcome = { Result::Failed, PictureFile::notDrawn(film.size()) };
    }
    return outcome;
}

} // namespace MovieFile
