// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/movieexport.h"

#include "export/pictureexport.h"
#include "export/saveformats.h"
#include "forms/msgbox.h"
#include "movie/moviefile.h"
#include "movie/moviesavedialog.h"
#include "movie/sweepfilm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Runs `dialog`; once a name is given, its folder is where the next one opens.
bool askWhere(MovieSaveDialog &dialog, PictureExport &saving)
{
    // An accepted dialog with nothing selected counts as a refusal, so nothing is remembered and
    // the caller writes no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    saving.remember(PictureExport::Dialog::Films, dialog.fileName());
    return true;
}

// Writes `film` as `dialog` was answered, away from the window's thread, the pictures'
// progress dialog counting the frames.
bool writeWithProgress(QWidget &window, PictureExport &saving, std::shared_ptr<const Film> film,
                       const MovieSaveDialog &dialog)
{
    // The rules are worked out from the chosen name before any work starts; without them nothing
    // is written and the caller gets false.
    const std::optional<WriteRules> rules = PictureExport::dialogRulesFor(dialog.fileName());
    if (!rules)
        return false;
    // The job runs off the window's thread, so the dialog's answers are copied into it here, on
    // the window's thread, and it never touches the widgets. It also holds its own share of the
    // film. What steps.step() returns goes back to MovieFile::write, where false stops the film as
    // a cancel.
    const Result<Done> written = saving.progress().run(
        window, ExportProgress::saving(dialog.fileName()),
        [film, format = dialog.format(), framesPerSecond = dialog.framesPerSecond(), plays = dialog.plays(),
         fileName = dialog.fileName(), rules = *rules](const ExportProgress::Steps &steps) {
            return MovieFile::write(*film, format, framesPerSecond, plays, fileName, rules,
                                    [&steps](int done, int total) { return steps.step(done, total); });
        });
    if (written.failed())
        MsgBox(written.failure());
    // False after a cancel as well as after a failure, as neither puts a file in place.
    return written.ok();
}

// The values a sweep left out, a line for each reason: "reason: value; value".
QString refusals(const SweepFilm &film)
{
    // Two lists kept in step: values[i] holds the texts refused for reasons[i], in the order the
    // reasons first come.
    std::vector<PlotOutcome> reasons;
    QList<QStringList> values;
    for (const auto &[value, outcome] : film.refused()) {
        auto reason = std::find(reasons.begin(), reasons.end(), outcome);
        if (reason == reasons.end()) {
            reasons.push_back(outcome);
            values.append(QStringList());
            // push_back may move the vector's storage, which leaves the old iterator dangling, so
            // it is taken again from the new end.
            reason = reasons.end() - 1;
        }
        values[reason - reasons.begin()] << QLocale().toString(value, 'g', 10);
    }
    QStringList lines;
    for (std::size_t i = 0; i < reasons.size(); ++i)
        lines << messageFor(reasons[i]) + QStringLiteral(": ") + values[qsizetype(i)].join(QStringLiteral("; "));
    return lines.join(u'\n');
}

} // namespace

bool saveMotion(QWidget &window, PictureExport &saving, const MotionFilmOf &filmOf, QSize area)
{
    MovieSaveDialog dialog(window, saving.folder(PictureExport::Dialog::Films),
                           SaveFormats::suggestedName(QStringLiteral("orvanta-moto-"), QDateTime::currentDateTime()),
                           area);
    if (!askWhere(dialog, saving))
        return false;
    // The film is made only now, since its size and rate are answers of the dialog. filmOf must
    // not return null: the job dereferences the film without a check.
    return writeWithProgress(window, saving,
                             std::shared_ptr<const Film>(filmOf(dialog.frameSize(), dialog.framesPerSecond())), dialog);
}

bool saveSweep(QWidget &window, PictureExport &saving, const SweepRequest &sweep, QSize area)
{
    MovieSaveDialog dialog(
        window, saving.folder(PictureExport::Dialog::Films),
        SaveFormats::suggestedName(QStringLiteral("orvanta-variazione-"), QDateTime::currentDateTime()), area);
    // Set before askWhere() shows the dialog, which saveMotion shares under its own title.
    dialog.setWindowTitle(QCoreApplication::translate("MovieExport", "Salva variazione"));
    if (!askWhere(dialog, saving))
        return false;
    // The constructor checks every value here, before any file is opened, so that a sweep with
    // nothing to draw is known in time. The frame rate is not passed: it changes how long a frame
    // shows, not what it holds.
    const auto shared = std::make_shared<const SweepFilm>(sweep.values, sweep.number, sweep.from, sweep.to,
                                                          sweep.frames, sweep.incr, sweep.colourIndex,
                                                          dialog.frameSize(), sweep.background, sweep.options);
    const SweepFilm &film = *shared;
    // A SweepFilm tries at least one value, so with no frames there is at least one refusal to
    // list.
    if (film.frameCount() == 0) {
        MsgBox(QCoreApplication::translate("MovieExport",
                                           "Nessun valore della variazione si può disegnare: nessun "
                                           "file scritto.\n%1")
                   .arg(refusals(film)));
        return false;
    }
    // After a cancel or a failure the refused values are not told, as their message says that the
    // film was written.
    if (!writeWithProgress(window, saving, shared, dialog))
        return false;
    if (!film.refused().empty())
        MsgBox(QCoreApplication::translate("MovieExport",
                                           "Variazione scritta senza i valori che il grafico "
                                           "rifiuta:\n%1")
                   .arg(refusals(film)));
    return true;
}
