// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"

#include "export/pictureformats.h"
#include "export/printing.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "forms/qtsettingsnowhere.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Qt's own file dialog, not the desktop's: the same on every desktop and under the tests. It
// gives a name typed without an extension the extension of the kind chosen before it asks
// whether to replace a file, so that the question is about the file that will be written.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget &parent, const QString &folder, const QString &name, int kind)
        : QFileDialog(&parent, QCoreApplication::translate("PictureExport", "Salva immagine"), folder)
    {
        setObjectName(QStringLiteral("SaveDialog"));
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters(SaveFormats::filters());
        connect(this, &QFileDialog::filterSelected, this, &SaveDialog::useKindOf);
        selectNameFilter(SaveFormats::filters().at(kind));
        useKindOf(selectedNameFilter());
        selectFile(name);
        setLabelText(QFileDialog::LookIn, QCoreApplication::translate("PictureExport", "Cartella:"));
        setLabelText(QFileDialog::FileName, QCoreApplication::translate("PictureExport", "Nome del file:"));
        setLabelText(QFileDialog::FileType, QCoreApplication::translate("PictureExport", "Tipo di file:"));
        setLabelText(QFileDialog::Accept, QCoreApplication::translate("PictureExport", "Salva"));
        setLabelText(QFileDialog::Reject, QCoreApplication::translate("PictureExport", "Annulla"));
    }

    [[nodiscard]] SaveFormats::Target target() const
    {
        return SaveFormats::targetFor(selectedFiles().value(0), selectedNameFilter());
    }

private:
    void useKindOf(const QString &filter)
    {
        setDefaultSuffix(PictureFile::extensionOf(SaveFormats::kindOf(filter).format));
    }
};

QByteArray contents(const ExportPicture &picture, const SaveFormats::Target &target)
{
    switch (target.format) {
    case PictureFile::Format::Png:
        return picture.png(target.scale);
    case PictureFile::Format::Svg:
        return PictureFile::svg(picture.size, picture.title, picture.paint);
    case PictureFile::Format::Pdf:
        return PictureFile::pdf(picture.size, picture.title, picture.paint);
    }
    return {};
}

} // namespace

PictureExport::PictureExport(QObject *parent)
    : QObject(parent)
{
}

void PictureExport::serve(PictureMenu &menu, QWidget &window, Source source)
{
    connect(&menu, &PictureMenu::copyRequested, this,
            [this, &window, source] { copy(source(), window.devicePixelRatioF()); });
    connect(&menu, &PictureMenu::saveRequested, this, [this, &window, source] { save(window, source()); });
    connect(&menu, &PictureMenu::printRequested, this, [this, &window, source] { print(window, source()); });
}

void PictureExport::copy(const ExportPicture &picture, qreal devicePixelRatio)
{
    const int scale = std::max(1, int(std::lround(devicePixelRatio)));
    auto *offer = new QMimeData;
    for (const PictureFormats::Row &row : PictureFormats::all()) {
        const auto *format = std::get_if<PictureFile::Format>(&row.writer);
        if (!format || *row.mimeType == '\0')
            continue;
        // Qt offers a raster image in every form the programs pasting it may ask for.
        if (*format == PictureFile::Format::Png)
            offer->setImageData(picture.image(scale));
        else
            offer->setData(QString::fromLatin1(row.mimeType), contents(picture, { {}, *format, scale }));
    }
    QGuiApplication::clipboard()->setMimeData(offer);
}

bool PictureExport::save(QWidget &window, const ExportPicture &picture)
{
    SaveFormats::Target target;
    {
        const QtSettingsNowhere noDialogState;
        SaveDialog dialog(window, folder(), SaveFormats::suggestedName(QDateTime::currentDateTime()), m_kind);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        target = dialog.target();
        setKind(int(SaveFormats::filters().indexOf(dialog.selectedNameFilter())));
    }
    m_lastFolder = QFileInfo(target.fileName).absolutePath();
    emit saved(m_lastFolder, m_kind);
    return saveAs(picture, target);
}

bool PictureExport::saveAs(const ExportPicture &picture, const SaveFormats::Target &target)
{
    const QString failure = PictureFile::write(target.fileName, contents(picture, target));
    if (!failure.isEmpty())
        MsgBox(failure);
    return failure.isEmpty();
}

void PictureExport::print(QWidget &window, const ExportPicture &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    Printing::prepare(printer, picture);
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(tr("Stampa"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString failure = Printing::print(printer, picture);
    if (!failure.isEmpty())
        MsgBox(failure);
}

void PictureExport::setKind(int index)
{
    if (index >= 0 && index < SaveFormats::filters().size())
        m_kind = index;
}

QString PictureExport::folder() const
{
    return m_lastFolder.isEmpty() ? SaveFormats::picturesFolder() : m_lastFolder;
}
