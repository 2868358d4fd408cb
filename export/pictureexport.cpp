// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"

#include "export/pictureformats.h"
#include "export/printing.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "forms/qtsettingsnowhere.h"
#include "runtime/quoting.h"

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
#include <optional>
#include <utility>
#include <vector>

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
    // The one format drawn as pixels is PNG, which each picture makes in its own way.
    if (PictureFormats::rowOf(target.format).drawing == PictureFormats::Drawing::Pixels)
        return picture.png(target.scale);
    return PictureFile::painted(target.format, picture.size, picture.title, picture.paint);
}

// The pixels a picture's file holds.
QSize pixelsOf(const ExportPicture &picture, const SaveFormats::Target &target)
{
    return PictureFormats::rowOf(target.format).pixels(picture.size, target.scale);
}

// The formats besides the raster image that the clipboard offers a picture in, by MIME type.
std::vector<std::pair<QString, PictureFile::Format>> offeredFiles()
{
    std::vector<std::pair<QString, PictureFile::Format>> offered;
    for (const PictureFormats::Row &row : PictureFormats::all()) {
        const auto *format = std::get_if<PictureFile::Format>(&row.writer);
        if (format && row.drawing == PictureFormats::Drawing::Vectors && *row.mimeType != '\0')
            offered.emplace_back(QString::fromLatin1(row.mimeType), *format);
    }
    return offered;
}

// The clipboard's offer: the image at once, as the window holds it already, the files (SVG)
// only when an application asks for them, made again for each paste rather than kept: the SVG
// of a picture with hundreds of plots is large, and most copies are pasted as an image, or never.
class PictureOffer : public QMimeData
{
public:
    PictureOffer(ExportPicture picture, int scale) : m_picture(std::move(picture)), m_scale(scale) { }

    [[nodiscard]] QStringList formats() const override
    {
        QStringList types = QMimeData::formats();
        for (const auto &[type, format] : m_files)
            types << type;
        return types;
    }
    [[nodiscard]] bool hasFormat(const QString &type) const override
    {
        return fileFormat(type) || QMimeData::hasFormat(type);
    }

protected:
    [[nodiscard]] QVariant retrieveData(const QString &type, QMetaType preferred) const override
    {
        const std::optional<PictureFile::Format> format = fileFormat(type);
        if (!format)
            return QMimeData::retrieveData(type, preferred);
        // Asked from another application, mid-paste: without the memory for it there is no
        // file to give, and the image stays on offer.
        const Result<QByteArray> file = withinMemory(
            [&] {
                return contents(m_picture, { {}, *format, m_scale });
            },
            [] { return QString(); });
        return file.ok() ? QVariant(*file) : QVariant();
    }

private:
    [[nodiscard]] std::optional<PictureFile::Format> fileFormat(const QString &type) const
    {
        for (const auto &[offered, format] : m_files)
            if (offered == type)
                return format;
        return std::nullopt;
    }

    ExportPicture m_picture;
    int m_scale;
    std::vector<std::pair<QString, PictureFile::Format>> m_files = offeredFiles();
};

} // namespace

PictureExport::PictureExport(QObject *parent) : QObject(parent) { }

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
    const Result<QImage> image = withinMemory([&] { return picture.image(scale); },
                                              [&] { return PictureFile::notDrawn(picture.size * scale); });
    if (!image.ok()) {
        // What the clipboard held stays there.
        MsgBox(image.failure());
        return;
    }
    auto *offer = new PictureOffer(picture, scale);
    // Qt offers a raster image in every form the programs pasting it may ask for.
    offer->setImageData(*image);
    QGuiApplication::clipboard()->setMimeData(offer);
}

bool PictureExport::save(QWidget &window, const ExportPicture &picture)
{
    SaveFormats::Target target;
    {
        const QtSettingsNowhere noDialogState;
        SaveDialog dialog(window, folder(Dialog::Pictures), SaveFormats::suggestedName(QDateTime::currentDateTime()),
                          m_kind);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        target = dialog.target();
        setKind(int(SaveFormats::filters().indexOf(dialog.selectedNameFilter())));
    }
    remember(Dialog::Pictures, target.fileName);
    emit kindChosen(m_kind);
    return saveAs(window, picture, target);
}

bool PictureExport::saveAs(QWidget &window, const ExportPicture &picture, const SaveFormats::Target &target)
{
    const std::optional<WriteRules> rules = dialogRulesFor(target.fileName);
    if (!rules)
        return false;
    const Result<Done> saved = m_progress.run(window, ExportProgress::saving(target.fileName),
                                              [picture, target, rules = *rules](const ExportProgress::Steps &steps) {
                                                  return withinMemory(
                                                      [&]() -> Result<Done> {
                                                          const QByteArray file = contents(picture, target);
                                                          // A cancel while the picture was drawn writes nothing.
                                                          if (steps.cancelled())
                                                              return Cancelled {};
                                                          return FileWriter::write(target.fileName, file, rules);
                                                      },
                                                      [&] { return PictureFile::notDrawn(pixelsOf(picture, target)); });
                                              });
    if (saved.failed())
        MsgBox(saved.failure());
    return saved.ok();
}

std::optional<WriteRules> PictureExport::dialogRulesFor(const QString &fileName)
{
    WriteRules rules;
    if (fileTargetOf(fileName) == FileTarget::ReadOnlyFile) {
        if (!MsgBoxYesNo(tr("«%1» è in sola lettura. Sostituirlo?").arg(quoted(fileName))))
            return std::nullopt;
        rules.replaceReadOnly = true;
    }
    return rules;
}

void PictureExport::print(QWidget &window, const ExportPicture &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    Printing::prepare(printer, picture);
    QPrintDialog dialog(&printer, &window);
    dialog.setWindowTitle(tr("Stampa"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const Result<Done> printed = Printing::print(printer, picture); printed.failed())
        MsgBox(printed.failure());
}

void PictureExport::setKind(int index)
{
    if (index >= 0 && index < SaveFormats::filters().size())
        m_kind = index;
}

QString PictureExport::folder(Dialog dialog) const
{
    const QString &last = m_folders[int(dialog)];
    return last.isEmpty() ? SaveFormats::picturesFolder() : last;
}

void PictureExport::setFolder(Dialog dialog, const QString &folder)
{
    m_folders[int(dialog)] = folder;
}

void PictureExport::remember(Dialog dialog, const QString &fileName)
{
    m_folders[int(dialog)] = QFileInfo(fileName).absolutePath();
    emit folderChosen(dialog, m_folders[int(dialog)]);
}
