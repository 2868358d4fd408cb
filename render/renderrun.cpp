// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/renderrun.h"

#include "export/picturefile.h"
#include "movie/motionfilm.h"
#include "movie/moviefile.h"
#include "movie/sweepfilm.h"
#include "params/colourcycle.h"
#include "plot/curvepoints.h"
#include "plot/plotpicture.h"
#include "render/picturememory.h"
#include "render/renderarguments.h"
#include "runtime/fonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>
#include <QPainter>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// The plot window's background wherever no desktop theme gives the program its colours: the
// window colour of Qt's own palette, which the program's windows keep. On it a 1× picture is
// the plot window's to the pixel, and the file the same as the window's own "Salva immagine…".
constexpr VbColor windowBackground = RGB(239, 239, 239);

void say(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

QString plotMessage(std::size_t index, PlotOutcome outcome)
{
    return QStringLiteral("orvanta-render: grafico %1: %2\n").arg(index + 1).arg(messageFor(outcome));
}

// The file, and how each plot ended as it was drawn there.
QByteArray fileOf(const PlotPicture &picture, const RenderRequest &request, std::vector<PlotReport> &reports)
{
    const auto paint = [&picture, &reports](QPainter &painter) {
        // The picture has no text, but an SVG file names the painter's font in every group,
        // and with no application the font has no family and a negative size: it gets the
        // one that the application would have given it.
        painter.setFont(QFont(QStringLiteral("Sans Serif"), 9));
        picture.paint(painter, &reports);
    };
    switch (request.format) {
    case PictureFile::Format::Png:
        return PictureFile::png(picture.image(request.scale, &reports));
    case PictureFile::Format::Svg:
        return PictureFile::svg(picture.area, QStringLiteral("Orvanta"), paint);
    case PictureFile::Format::Pdf:
        return PictureFile::pdf(picture.area, QStringLiteral("Orvanta"), paint);
    }
    return {};
}

QString tr(const char *text)
{
    return QCoreApplication::translate("orvanta-render", text);
}

// The film's file, or its numbered frames, with a line on standard error that tells how far
// it has come while that is a terminal.
MovieFile::Outcome writeFilm(const Film &film, const RenderRequest &request, QIODevice &standardError)
{
    const bool terminal = isatty(STDERR_FILENO) == 1;
    int shown = -1;
    const MovieFile::Progress progress = [&](int done, int total) {
        const int percent = int(qint64(done) * 100 / std::max(total, 1));
        if (terminal && (percent != shown || done == total)) {
            shown = percent;
            say(standardError, tr("\rorvanta-render: fotogramma %1 di %2").arg(done).arg(total)
                                   + (done == total ? QStringLiteral("\n") : QString()));
        }
        return true;
    };
    if (MovieFile::isFramePattern(request.output))
        return MovieFile::writeFrames(film, request.output, progress);
    return MovieFile::write(film, *MovieFile::formatOf(request.output), request.film->framesPerSecond,
                            request.film->plays, request.output, progress);
}

QString valuesText(const std::vector<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QLocale::c().toString(value, 'g', 10);
    return texts.join(QStringLiteral(", "));
}

RenderStatus renderFilm(const RenderRequest &request, QIODevice &standardError)
{
    // The film is of the last plot, in the colour that its "CONTINUA" gives it.
    qint16 colour = 0;
    for (std::size_t i = 0; i < request.plots.size(); ++i)
        colour = ColourCycle::next(colour);
    const CurveParameters &plot = request.plots.back();
    const std::size_t index = request.plots.size() - 1;
    const FilmRequest &asked = *request.film;

    std::unique_ptr<Film> film;
    std::unique_ptr<QGuiApplication> application;
    const SweepFilm *sweep = nullptr;
    bool stopped = false;
    if (asked.kind == FilmRequest::Kind::Motion) {
        if (const PlotOutcome outcome = checkPlot(plot, request.incr); outcome != PlotOutcome::Completed) {
            say(standardError, plotMessage(index, outcome) + tr("orvanta-render: nessun file scritto\n"));
            return RenderStatus::PlotRefused;
        }
        // The letters O, C and P need the font database, which needs an application; it draws
        // on no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "orvanta-render";
        static char *argv[] = { name, nullptr };
        application = std::make_unique<QGuiApplication>(argc, argv);
        stopped = compoundCurvePoints(plot, plotScale(plot, request.incr), [](const CurvePoint &) {}).stopped;
        film = std::make_unique<MotionFilm>(PlotRecord { plot, request.incr, colour, request.size, {} }, request.size,
                                            asked.framesPerSecond, asked.speed, windowBackground,
                                            Fonts::windowDefault());
    } else {
        auto made = std::make_unique<SweepFilm>(plot, PlotNumber(asked.number), asked.from, asked.to, asked.frames,
                                                request.incr, colour, request.size, windowBackground);
        sweep = made.get();
        film = std::move(made);
        if (!sweep->refused().empty()) {
            QStringList values;
            for (const auto &[value, outcome] : sweep->refused())
                values << QStringLiteral("%1 (%2)").arg(QLocale::c().toString(value, 'g', 10), messageFor(outcome));
            say(standardError, tr("orvanta-render: valori rifiutati: %1\n").arg(values.join(QStringLiteral(", "))));
        }
        if (film->frameCount() == 0) {
            say(standardError, tr("orvanta-render: nessun valore si può disegnare: nessun file scritto\n"));
            return RenderStatus::PlotRefused;
        }
    }

    const MovieFile::Outcome outcome = writeFilm(*film, request, standardError);
    if (outcome.result != MovieFile::Result::Written) {
        say(standardError, QStringLiteral("orvanta-render: %1\n").arg(outcome.message));
        return RenderStatus::NotWritten;
    }
    if (sweep) {
        const std::vector<double> cut = sweep->stopped();
        if (!cut.empty())
            say(standardError, tr("orvanta-render: valori fermati dal secondo controllo di campo: %1\n")
                                   .arg(valuesText(cut)));
        stopped = !cut.empty() || !sweep->refused().empty();
    } else if (stopped) {
        say(standardError, plotMessage(index, PlotOutcome::OutOfRange2));
    }
    return stopped ? RenderStatus::PlotStopped : RenderStatus::Written;
}

RenderStatus render(const RenderRequest &request, QIODevice &standardOutput, QIODevice &standardError)
{
    if (request.film)
        return renderFilm(request, standardError);

    // The plots as successive "CONTINUA"s from a fresh start give them: the colour cycle from
    // its beginning, the one aspect factor, the picture's whole area.
    PlotPicture picture { request.size, windowBackground, {} };
    qint16 colour = 0;
    QString refusals;
    for (std::size_t i = 0; i < request.plots.size(); ++i) {
        colour = ColourCycle::next(colour);
        const PlotRecord record { request.plots[i], request.incr, colour, request.size, {} };
        if (const PlotOutcome outcome = checkPlot(record.parameters, record.incr); outcome != PlotOutcome::Completed)
            refusals += plotMessage(i, outcome);
        picture.records.push_back(record);
    }
    if (!refusals.isEmpty()) {
        say(standardError, refusals + QStringLiteral("orvanta-render: nessun file scritto\n"));
        return RenderStatus::PlotRefused;
    }

    if (request.format == PictureFile::Format::Png) {
        // The picture's pixels, four bytes each; its PNG rows, a byte a pixel; as much again
        // that their compression is given room for; and a little for the compressor and the
        // file. Readied before anything else is allocated, while the process has one thread.
        const std::size_t pixels = std::size_t(request.size.width() * request.scale)
                                   * std::size_t(request.size.height() * request.scale);
        preparePictureMemory(6 * pixels + (std::size_t(1) << 20));
    }

    std::vector<PlotReport> reports;
    const QByteArray file = fileOf(picture, request, reports);
    bool stopped = false;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (reports[i].outcome != PlotOutcome::Completed) {
            say(standardError, plotMessage(i, reports[i].outcome));
            stopped = true;
        }
    }

    QString where;
    if (request.output == u"-") {
        if (standardOutput.write(file) != file.size()) {
            say(standardError, QStringLiteral("orvanta-render: impossibile scrivere sullo standard output: %1\n")
                                   .arg(standardOutput.errorString()));
            return RenderStatus::NotWritten;
        }
        where = QStringLiteral("sullo standard output");
    } else {
        if (const QString why = PictureFile::write(request.output, file); !why.isEmpty()) {
            say(standardError, QStringLiteral("orvanta-render: %1\n").arg(why));
            return RenderStatus::NotWritten;
        }
        where = QStringLiteral("in «%1»").arg(request.output);
    }
    if (!stopped)
        return RenderStatus::Written;
    say(standardError,
        QStringLiteral("orvanta-render: l'immagine è scritta %1 con la curva fin dove è stata tracciata\n").arg(where));
    return RenderStatus::PlotStopped;
}

} // namespace

RenderStatus runRender(const QStringList &arguments, QIODevice &standardOutput, QIODevice &standardError)
{
    const auto read = readArguments(arguments);
    if (const auto *answer = std::get_if<ArgumentsAnswer>(&read)) {
        say(answer->exitStatus == 0 ? standardOutput : standardError, answer->text);
        return RenderStatus(answer->exitStatus);
    }
    return render(std::get<RenderRequest>(read), standardOutput, standardError);
}
