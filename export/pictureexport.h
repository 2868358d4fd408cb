// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/exportpicture.h"
#include "export/exportprogress.h"
#include "export/filewriter.h"
#include "export/saveformats.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PictureMenu;
class QWidget;

/// What "Copia immagine", "Salva immagine…" and "Stampa…" do, for the picture of any window,
/// and what surrounds every save of a picture or a film. One serves the whole program, so that
/// each save dialog opens in the folder of its last save, from whichever window, the pictures'
/// with the kind of file chosen last, and that long work, a picture or a film, is done away
/// from the window's thread with one progress dialog. Whoever keeps the folders and the kind
/// between runs hears of them through `folderChosen` and `kindChosen` and gives them back with
/// setFolder and setKind.
class PictureExport : public QObject
{
    Q_OBJECT

public:
    using Source = std::function<ExportPicture()>;

    /// The save dialogs that keep a folder here.
    enum class Dialog {
        Pictures,
        Films,
    };

    explicit PictureExport(QObject *parent = nullptr);

    /// Answers the actions of `window`'s menu with the picture that `source` gives at that moment.
    void serve(PictureMenu &menu, QWidget &window, Source source);

    /// Puts the picture on the clipboard, as an image at `devicePixelRatio` (the screen's,
    /// rounded to a whole number, at least 1) and as SVG ("image/svg+xml"), in one offer; the
    /// SVG is drawn only when an application asks for it. A picture too large for the memory
    /// is told with MsgBox, and the clipboard keeps what it held.
    void copy(const ExportPicture &picture, qreal devicePixelRatio);

    /// Asks in a file dialog over `window` where to save the picture and in what kind of file
    /// (SaveFormats), then saves it with saveAs(). Returns whether a file was written.
    bool save(QWidget &window, const ExportPicture &picture);

    /// Writes the picture to `target`, drawn away from the window's thread with a progress
    /// dialog over `window` (ExportProgress); when that fails, says why with MsgBox, and
    /// whatever was there stays as it was: a picture too large for the memory, a FIFO, a device
    /// or a folder. A read-only file is replaced only when the user answers Sì to MsgBoxYesNo;
    /// Annulla in the progress dialog writes nothing. Returns whether the file was written.
    bool saveAs(QWidget &window, const ExportPicture &picture, const SaveFormats::Target &target);

    /// The rules a file named in one of the windows' save dialogs is written with, pictures and
    /// films alike: a FIFO or a device is refused, saying what it is, since the dialog's user
    /// meant a file; a read-only file is replaced only when the user answers Sì to
    /// MsgBoxYesNo, asked here. Nothing when the answer is no.
    [[nodiscard]] static std::optional<WriteRules> dialogRulesFor(const QString &fileName);

    /// Asks in the print dialog over `window` where and how to print, then prints the picture
    /// on one page (Printing::print); a failure is told with MsgBox.
    void print(QWidget &window, const ExportPicture &picture);

    /// The folder the next save dialog of `dialog` opens in: where its last file was saved,
    /// else the user's pictures folder (SaveFormats::picturesFolder).
    [[nodiscard]] QString folder(Dialog dialog = Dialog::Pictures) const;
    void setFolder(Dialog dialog, const QString &folder);
    /// The file `fileName` was chosen in `dialog`: its folder is where the next one opens.
    void remember(Dialog dialog, const QString &fileName);

    /// The long work of every save, with its progress dialog.
    [[nodiscard]] ExportProgress &progress() { return m_progress; }

    /// The index in SaveFormats::filters() of the kind the next save dialog offers first.
    [[nodiscard]] int kind() const { return m_kind; }
    /// Takes `index` when it is one of SaveFormats::filters(), else keeps the kind it had.
    void setKind(int index);

signals:
    /// A file was chosen in `dialog`'s save dialog, in `folder`.
    void folderChosen(PictureExport::Dialog dialog, const QString &folder);
    /// The pictures' save dialog was accepted with the kind at `kind`.
    void kindChosen(int kind);

private:
    QString m_folders[2];
    ExportProgress m_progress;
    int m_kind = 0;
};
