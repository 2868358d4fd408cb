// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The module that orvanta-render opens for films.
#include "render/filmfile.h"

#include "animation/motionfilm.h"
#include "movie/moviefile.h"
#include "movie/sweepfilm.h"
#include "params/colourcycle.h"
#include "plot/curvepoints.h"
#include "render/renderrequest.h"
#include "runtime/colors.h"
#include "runtime/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>

#include <memory>

#include <unistd.h>

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// Starting, a QtGui application looks in the runtime folder, and warns where XDG_RUNTIME_DIR is
// not set (as root, in CI). A film uses no runtime folder, and a still picture, made by a QtCore
// application alone, never says it: a film should not either. Every other message goes where
// Qt would send it.
void leaveOutTheRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtsOwnHandler(type, context, text);
}

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *orvantaFilmApplication(int &argc, char **argv)
{
    // The letters O, C and P need the font database, which needs a QtGui application; it draws
    // on no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtsOwnHandler = qInstallMessageHandler(leaveOutTheRuntimeFolder);
    auto *application = new QGuiApplication(argc, argv);
    qInstallMessageHandler(qtsOwnHandler);
    return application;
}

namespace {

void say(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

// The film's file, or its numbered frames, with a line on standard error that tells how far
// it has come while that is a terminal.
Result<Done> writeFilm(const Film &film, const RenderRequest &request, QIODevice &standardError)
{
    const bool terminal = isatty(STDERR_FILENO) == 1;
    int shown = -1;
    const MovieFile::Progress progress = [&](int done, int total) {
        const int percent = int(qint64(done) * 100 / std::max(total, 1));
        if (terminal && (percent != shown || done == total)) {
            shown = percent;
            say(standardError,
                u'\r'
                    + QCoreApplication::translate("RenderRun", "orvanta-render: fotogramma %1 di %2")
                          .arg(done)
                          .arg(total)
                    + (done == total ? QStringLiteral("\n") : QString()));
        }
        return true;
    };
    // As for a still picture: a FIFO or a device named on the command line is written into, a
    // read-only file stays.
    const WriteRules rules { .intoStreams = true, .replaceReadOnly = false };
    if (MovieFile::isFramePattern(request.output))
        return MovieFile::writeFrames(film, request.output, rules, progress);
    return MovieFile::write(film, *MovieFile::formatOf(request.output), request.film->framesPerSecond,
                            request.film->plays, request.output, rules, progress);
}

// One reason a sweep left values out, once, with how many frames and which values.
QString refusalLine(const SweepFilm::Refusal &refusal)
{
    const QString least = QLocale::c().toString(refusal.least, 'g', 10);
    const QString why = messageFor(refusal.outcome);
    if (refusal.frames == 1)
        return QCoreApplication::translate("RenderRun", "orvanta-render: 1 fotogramma rifiutato, del valore %1: %2\n")
            .arg(least, why);
    if (refusal.least == refusal.greatest)
        return QCoreApplication::translate("RenderRun",
                                           "orvanta-render: %1 fotogrammi rifiutati, tutti del valore %2: %3\n")
            .arg(QString::number(refusal.frames), least, why);
    return QCoreApplication::translate("RenderRun",
                                       "orvanta-render: %1 fotogrammi rifiutati, dei valori da %2 a %3: %4\n")
        .arg(QString::number(refusal.frames), least, QLocale::c().toString(refusal.greatest, 'g', 10), why);
}

// The C locale writes a decimal point, so the commas between values cannot be mistaken for decimal
// ones: "0.5, 0.75".
QString valuesText(const std::vector<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QLocale::c().toString(value, 'g', 10);
    return texts.join(QStringLiteral(", "));
}

} // namespace

extern "C" Q_DECL_EXPORT RenderStatus orvantaRenderFilm(const RenderRequest &request, QIODevice &standardError)
{
    // The film is of the last plot, in the colour that its "CONTINUA" gives it.
    qint16 colour = 0;
    for (std::size_t i = 0; i < request.plots.size(); ++i)
        colour = ColourCycle::next(colour);
    const CurveParameters &plot = request.plots.back();
    const std::size_t index = request.plots.size() - 1;
    const FilmRequest &asked = *request.film;

    std::unique_ptr<Film> film;
    const SweepFilm *sweep = nullptr;
    bool stopped = false;
    if (asked.kind == FilmRequest::Kind::Motion) {
        if (const PlotOutcome outcome = checkPlot(plot, request.incr); outcome != PlotOutcome::Completed) {
            say(standardError,
                plotMessage(index, outcome)
                    + QCoreApplication::translate("RenderRun", "orvanta-render: nessun file scritto\n"));
            return RenderStatus::PlotRefused;
        }
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            say(standardError,
                QCoreApplication::translate(
                    "RenderRun",
                    "orvanta-render: i caratteri del moto non si possono disegnare senza un'applicazione grafica\n"));
            return RenderStatus::NotWritten;
        }
        stopped = compoundCurvePoints(plot, plotScale(plot, request.incr), [](const CurvePoint &) {}).stopped;
        film = std::make_unique<MotionFilm>(PlotRecord { plot, request.incr, colour, request.size, {} }, request.size,
                                            asked.framesPerSecond, asked.speed, windowColour, Fonts::windowDefault());
    } else {
        auto made = std::make_unique<SweepFilm>(plot, PlotNumber(asked.number), asked.from, asked.to, asked.frames,
                                                request.incr, colour, request.size, windowColour, request.view);
        sweep = made.get();
        film = std::move(made);
        for (const SweepFilm::Refusal &refusal : sweep->refusals())
            say(standardError, refusalLine(refusal));
        if (film->frameCount() == 0) {
            say(standardError,
                QCoreApplication::translate("RenderRun",
                                            "orvanta-render: nessun valore si può disegnare: nessun file scritto\n"));
            return RenderStatus::PlotRefused;
        }
    }

    if (const Result<Done> written = writeFilm(*film, request, standardError); !written.ok()) {
        say(standardError, QStringLiteral("orvanta-render: %1\n").arg(written.failure()));
        return RenderStatus::NotWritten;
    }
    if (sweep) {
        const std::vector<double> cut = sweep->stopped();
        if (!cut.empty())
            say(standardError,
                QCoreApplication::translate("RenderRun",
                                            "orvanta-render: valori fermati dal secondo controllo di campo: %1\n")
                    .arg(valuesText(cut)));
        stopped = !cut.empty() || !sweep->refused().empty();
    } else if (stopped) {
        say(standardError, plotMessage(index, PlotOutcome::CurveTooFarRight));
    }
    return stopped ? RenderStatus::PlotStopped : RenderStatus::Written;
}
