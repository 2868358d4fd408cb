// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/movieexport.h"

#include "export/saveformats.h"
#include "forms/msgbox.h"
#include "movie/moviefile.h"
#include "movie/moviesavedialog.h"
#include "movie/motionfilm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// The folder of the last film saved, for the run only.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString suggestedName(const QDateTime &now)
{
    return now.toString(QStringLiteral("'orvanta-moto-'yyyy-MM-dd-HHmmss"));
}

} // namespace

bool saveMotion(QWidget &window, const PlotRecord &record, int degreesPerSecond, QSize area, VbColor background,
                const QFont &letters)
{
    const QString folder = lastFolder().isEmpty() ? SaveFormats::picturesFolder() : lastFolder();
    MovieSaveDialog dialog(window, folder, suggestedName(QDateTime::currentDateTime()), area);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString fileName = dialog.fileName();
    lastFolder() = QFileInfo(fileName).absolutePath();

    const MotionFilm film(record, dialog.frameSize(), dialog.framesPerSecond(), degreesPerSecond, background, letters);
    QProgressDialog progress(&window);
    progress.setObjectName(QStringLiteral("MovieProgress"));
    progress.setWindowTitle(QCoreApplication::translate("MovieExport", "Salva animazione"));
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
    const MovieFile::Outcome outcome = MovieFile::write(film, dialog.format(), dialog.framesPerSecond(), dialog.plays(),
                                                        fileName, counted);
    progress.reset();
    if (outcome.result == MovieFile::Result::Failed)
        MsgBox(outcome.message);
    return outcome.result == MovieFile::Result::Written;
}
