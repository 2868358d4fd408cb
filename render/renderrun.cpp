// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/renderrun.h"

#include "export/failurereason.h"
#include "export/filewriter.h"
#include "export/pictureformat.h"
#include "export/pictureformats.h"
#include "params/colourcycle.h"
#include "plotfiles/plotfile.h"
#include "plot/plotpicture.h"
#include "render/picturememory.h"
#include "render/renderarguments.h"
#include "render/filmfile.h"
#include "render/vectorfile.h"
#include "runtime/colors.h"
#include "runtime/quoting.h"
#include "sight/sightreport.h"

#include <QCoreApplication>
#include <QIODevice>

#include <vector>

namespace {

void say(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

} // namespace

QString plotMessage(std::size_t index, PlotOutcome outcome)
{
    return QCoreApplication::translate("RenderRun", "orvanta-render: grafico %1: %2\n")
        .arg(index + 1)
        .arg(messageFor(outcome));
}

namespace {

// The file, and how each plot ended as it was drawn there; or why there is none.
Result<QByteArray> fileOf(const PlotPicture &picture, const RenderRequest &request, std::vector<PlotReport> &reports)
{
    // Made with QtCore alone, a format is drawn as palette indices, which PNG alone takes.
    if (!PictureFormats::rowOf(request.format).needsVectorModule)
        return PictureFile::png(picture.indexedImage(request.scale, &reports));
    const Result<VectorFile::Maker> maker = VectorFile::load();
    if (!maker.ok())
        return maker.unmade();
    return (*maker)(picture, request.format, reports);
}

// The direction seen from O along the last plot given: its numbers into the CSV file, its
// stretches and periods on standard output.
RenderStatus renderDirection(const RenderRequest &request, QIODevice &standardOutput, QIODevice &standardError)
{
    const CurveParameters &p = request.plots.back();
    if (const PlotOutcome outcome = checkPlot(p, request.incr); outcome != PlotOutcome::Completed) {
        say(standardError,
            plotMessage(request.plots.size() - 1, outcome)
                + QCoreApplication::translate("RenderRun", "orvanta-render: nessun file scritto\n"));
        return RenderStatus::PlotRefused;
    }
    const SightLines lines = sightLines(p, sightedPoints(p, request.incr), request.direction->elongation);
    const WriteRules rules { .intoStreams = true, .replaceReadOnly = false };
    if (const Result<Done> written = FileWriter::write(request.output, sightCsv(lines), rules); !written.ok()) {
        say(standardError, QStringLiteral("orvanta-render: %1\n").arg(written.failure()));
        return RenderStatus::NotWritten;
    }
    if (const QString summary = sightSummary(p, lines, request.direction->firstPeriodDays); !summary.isEmpty())
        say(standardOutput, summary + u'\n');
    return RenderStatus::Written;
}

RenderStatus render(const RenderRequest &request, QIODevice &standardOutput, QIODevice &standardError)
{
    if (request.direction)
        return renderDirection(request, standardOutput, standardError);
    if (request.film) {
        const Result<FilmFile::Renderer> renderer = FilmFile::load();
        if (!renderer.ok()) {
            say(standardError, QStringLiteral("orvanta-render: %1\n").arg(renderer.failure()));
            return RenderStatus::NotWritten;
        }
        return (*renderer)(request, standardError);
    }

    // The plots as successive "CONTINUA"s from a fresh start give them: the colour cycle from
    // its beginning, the one aspect factor, the picture's whole area; on the window's colour, a
    // 1× picture is the plot window's to the pixel.
    // A file's plots come first, each in its colour and drawn as far as it goes, as the plot
    // window opens them; the plots of the options go on with the colour after the file's last.
    PlotPicture picture { request.size, windowColour, {}, request.view };
    qint16 colour = 0;
    if (!request.plotFile.isEmpty()) {
        const Result<PlotSet> loaded = PlotFile::load(request.plotFile);
        if (!loaded.ok()) {
            say(standardError, QStringLiteral("orvanta-render: %1\n").arg(loaded.failure()));
            return RenderStatus::BadArguments;
        }
        picture.records = PlotSets::recordsOf(*loaded, request.incr, request.size);
        if (!picture.records.empty())
            colour = qint16(picture.records.back().colourIndex);
    }
    QString refusals;
    for (std::size_t i = 0; i < request.plots.size(); ++i) {
        colour = ColourCycle::next(colour);
        const PlotRecord record { request.plots[i], request.incr, colour, request.size, {}, {} };
        if (const PlotOutcome outcome = checkPlot(record.parameters, record.incr); outcome != PlotOutcome::Completed)
            refusals += plotMessage(picture.records.size(), outcome);
        picture.records.push_back(record);
    }
    if (!refusals.isEmpty()) {
        say(standardError,
            refusals + QCoreApplication::translate("RenderRun", "orvanta-render: nessun file scritto\n"));
        return RenderStatus::PlotRefused;
    }

    const PictureFormats::Row &format = PictureFormats::rowOf(request.format);
    if (format.drawing == PictureFormats::Drawing::Pixels) {
        // The picture's pixels, a byte each, which are its PNG rows; as much again that their
        // compression is given room for; and a little for the compressor and the file.
        // Readied before anything else is allocated, while the process has one thread.
        const QSize side = format.pixels(request.size, request.scale);
        const std::size_t pixels = std::size_t(side.width()) * std::size_t(side.height());
        preparePictureMemory(2 * pixels + (std::size_t(1) << 20));
    }

    std::vector<PlotReport> reports;
    // A picture too large for the memory at hand, as pixels or as vectors, gives no file at all.
    const Result<QByteArray> made = withinMemory(
        [&] { return fileOf(picture, request, reports); },
        [&] {
            return QCoreApplication::translate("RenderRun", "%1; nessun file scritto")
                .arg(PictureFile::notDrawn(format.pixels(request.size, request.scale)));
        });
    if (!made.ok()) {
        say(standardError, QStringLiteral("orvanta-render: %1\n").arg(made.failure()));
        return RenderStatus::NotWritten;
    }
    const QByteArray &file = *made;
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
            say(standardError,
                QCoreApplication::translate("RenderRun",
                                            "orvanta-render: impossibile scrivere sullo standard output: %1\n")
                    .arg(FailureReason::inWords(standardOutput.errorString())));
            return RenderStatus::NotWritten;
        }
        where = QCoreApplication::translate("RenderRun", "sullo standard output");
    } else {
        // A FIFO or a device named on the command line is where the user wants the picture to
        // go, as `-o /dev/stdout` or a pipe that a viewer reads; a read-only file stays.
        const WriteRules rules { .intoStreams = true, .replaceReadOnly = false };
        if (const Result<Done> written = FileWriter::write(request.output, file, rules); !written.ok()) {
            say(standardError, QStringLiteral("orvanta-render: %1\n").arg(written.failure()));
            return RenderStatus::NotWritten;
        }
        where = QCoreApplication::translate("RenderRun", "in «%1»").arg(quoted(request.output));
    }
    if (!stopped)
        return RenderStatus::Written;
    say(standardError,
        QCoreApplication::translate("RenderRun",
                                    "orvanta-render: l'immagine è scritta %1 con la curva fin dove è stata tracciata\n")
            .arg(where));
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
