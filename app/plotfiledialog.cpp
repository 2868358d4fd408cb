// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/plotfiledialog.h"

#include "forms/qtsettingsnowhere.h"
#include "plotfiles/plotfile.h"

#include <QFileDialog>

namespace {

// Finishes and runs a dialog its caller has prepared; the accept button's label is left to the
// caller, since it differs between saving and opening.
std::optional<QString> ask(QFileDialog &dialog)
{
    // Without this, exec() may show the desktop's own dialog, where these labels need not appear.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A free function has no tr() of the class, so the context is named by hand; it must stay
    // "PlotFileDialog", the one tr() uses below.
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("PlotFileDialog", "Cartella:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("PlotFileDialog", "Nome del file:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("PlotFileDialog", "Tipo di file:"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("PlotFileDialog", "Annulla"));
    // Cancelling and an empty selection give the same answer, and constFirst() below needs a list
    // that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> PlotFileDialog::askToSave(QWidget &window, const QString &folder)
{
    // Qt's dialog reads its state when it is made and writes it when it goes.
    const QtSettingsNowhere noDialogState;
    // Made after noDialogState and so destroyed before it, which keeps the dialog's closing write
    // within that object's lifetime.
    QFileDialog dialog(&window, tr("Salva i grafici"), folder);
    dialog.setObjectName(QStringLiteral("PlotsSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Grafici di Orvanta (*.orvanta)"));
    dialog.setDefaultSuffix(PlotFile::extension);
    dialog.setLabelText(QFileDialog::Accept, tr("Salva"));
    return ask(dialog);
}

std::optional<QString> PlotFileDialog::askToOpen(QWidget &window, const QString &folder)
{
    // Qt's dialog reads its state when it is made and writes it when it goes.
    const QtSettingsNowhere noDialogState;
    QFileDialog dialog(&window, tr("Apri grafici"), folder);
    dialog.setObjectName(QStringLiteral("PlotsOpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The second filter lets a file with any other extension through, so the extension of the
    // answer proves nothing about its contents.
    dialog.setNameFilters({ tr("Grafici di Orvanta (*.orvanta)"), tr("Tutti i file (*)") });
    dialog.setLabelText(QFileDialog::Accept, tr("Apri"));
    return ask(dialog);
}
