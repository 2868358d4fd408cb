// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureexport.h"

#include "export/printing.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Qt's own file dialog, not the desktop's: the same on every desktop and under the tests. It
// gives a name typed without an extension the extension of the kind chosen before it asks
// whether to replace a file, so that the question is about the file that will be written.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget &parent, const QString &folder, const QString &name)
        : QFileDialog(&parent, QCoreApplication::translate("PictureExport", "Salva immagine"), folder)
    {
        setObjectName(QStringLiteral("SaveDialog"));
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters(SaveFormats::filters());
        connect(this, &QFileDialog::filterSelected, this, &SaveDialog::useKindOf);
        selectNameFilter(SaveFormats::filters().constFirst());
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

// Qt's file dialog keeps its history and its view in Qt's own file of the user's settings,
// QtProject.conf, which it reads when it opens and writes when it goes: a file the user never
// asked for, from a program that keeps no settings. While a dialog lives, the user's settings
// in Qt's own format go to a folder that cannot be made, under a file, so that they are read
// as empty and written nowhere; then they are back where Qt keeps them.
class QtSettingsNowhere
{
public:
    QtSettingsNowhere() { setUserFolder(QStringLiteral("/dev/null")); }
    ~QtSettingsNowhere() { setUserFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)); }
    QtSettingsNowhere(const QtSettingsNowhere &) = delete;
    QtSettingsNowhere &operator=(const QtSettingsNowhere &) = delete;

private:
    static void setUserFolder(const QString &folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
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
    offer->setImageData(picture.image(scale));
    offer->setData(QStringLiteral("image/svg+xml"), PictureFile::svg(picture.size, picture.title, picture.paint));
    QGuiApplication::clipboard()->setMimeData(offer);
}

bool PictureExport::save(QWidget &window, const ExportPicture &picture)
{
    const QtSettingsNowhere noDialogState;
    SaveDialog dialog(window, folder(), SaveFormats::suggestedName(QDateTime::currentDateTime()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const SaveFormats::Target target = dialog.target();
    m_lastFolder = QFileInfo(target.fileName).absolutePath();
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

QString PictureExport::folder() const
{
    return m_lastFolder.isEmpty() ? SaveFormats::picturesFolder() : m_lastFolder;
}
