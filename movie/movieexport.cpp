// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/movieexport.h"

#include "export/pictureexport.h"
#include "export/saveformats.h"
#include "forms/msgbox.h"
#include "movie/moviefile.h"
#include "movie/moviesavedialog.h"
#include "movie/motionfilm.h"
#include "movie/sweepfilm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The folder of the last film saved, for the run only.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    return lastFolder().isEmpty() ? SaveFormats::picturesFolder() : lastFolder();
}

QString suggestedName(const char *prefix)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")).prepend(QLatin1String(prefix));
}

// Runs `dialog`; once a name is given, its folder is where the next one opens.
bool askWhere(MovieSaveDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    lastFolder() = QFileInfo(dialog.fileName()).absolutePath();
    return true;
}

// Writes `film` as `dialog` was answered, a progress dialog captioned `title` counting the frames.
bool writeWithProgress(QWidget &window, const Film &film, const MovieSaveDialog &dialog, const QString &title)
{
    const std::optional<WriteRules> rules = PictureExport::dialogRulesFor(dialog.fileName());
    if (!rules)
        return false;
    QProgressDialog progress(&window);
    progress.setObjectName(QStringLiteral("MovieProgress"));
    progress.setWindowTitle(title);
    progress.setCancelButtonText(QCoreApplication::translate("MovieExport", "Annulla"));
    progress.setRange(0, film.frameCount());
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);
    const auto counted = [&progress](int done, int total) {
        progress.setLabelText(QCoreApplication::translate("MovieExport", "Fotogramma %1 di %2").arg(done).arg(total));
        progress.setValue(done);
        // The frames are written on this thread: the dialog's cancel button is heard here.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    counted(0, film.frameCount());
    const Result<Done> written = MovieFile::write(film, dialog.format(), dialog.framesPerSecond(), dialog.plays(),
                                                  dialog.fileName(), *rules, counted);
    progress.reset();
    if (written.failed())
        MsgBox(written.failure());
    return written.ok();
}

// The values a sweep left out, a line for each reason: "reason: value; value".
QString refusals(const SweepFilm &film)
{
    std::vector<PlotOutcome> reasons;
    QList<QStringList> values;
    for (const auto &[value, outcome] : film.refused()) {
        auto reason = std::find(reasons.begin(), reasons.end(), outcome);
        if (reason == reasons.end()) {
            reasons.push_back(outcome);
            values.append(QStringList());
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

bool saveMotion(QWidget &window, const PlotRecord &record, int degreesPerSecond, QSize area, VbColor background,
                const QFont &letters)
{
    MovieSaveDialog dialog(window, startFolder(), suggestedName("orvanta-moto-"), area);
    if (!askWhere(dialog))
        return false;
    const MotionFilm film(record, dialog.frameSize(), dialog.framesPerSecond(), degreesPerSecond, background, letters);
    return writeWithProgress(window, film, dialog, QCoreApplication::translate("MovieExport", "Salva animazione"));
}

bool saveSweep(QWidget &window, const SweepRequest &sweep, QSize area)
{
    const QString title = QCoreApplication::translate("MovieExport", "Salva variazione");
    MovieSaveDialog dialog(window, startFolder(), suggestedName("orvanta-variazione-"), area);
    dialog.setWindowTitle(title);
    if (!askWhere(dialog))
        return false;
    const SweepFilm film(sweep.values, sweep.number, sweep.from, sweep.to, sweep.frames, sweep.incr, sweep.colourIndex,
                         dialog.frameSize(), sweep.background);
    if (film.frameCount() == 0) {
        MsgBox(QCoreApplication::translate("MovieExport",
                                           "Nessun valore della variazione si può disegnare: nessun "
                                           "file scritto.\n%1")
                   .arg(refusals(film)));
        return false;
    }
    if (!writeWithProgress(window, film, dialog, title))
        return false;
    if (!film.refused().empty())
        MsgBox(QCoreApplication::translate("MovieExport",
                                           "Variazione scritta senza i valori che il grafico "
                                           "rifiuta:\n%1")
                   .arg(refusals(film)));
    return true;
}
