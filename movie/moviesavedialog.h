// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/movieencoder.h"

#include <QFileDialog>
#include <QSize>

class QCheckBox;
class QComboBox;

/// "Salva animazione": Qt's own save dialog, as for the pictures, with the film's kinds of file
/// (GIF, WebP, MP4, WebM) and, under them, its frame rate (25, 30, 50 or 60 a second, 30 at
/// first), its size (the drawing area's at 1×, 1280×720 or 1920×1080) and "Ripeti
/// all'infinito" (checked at first; unchecked, a GIF or WebP plays once). The format follows
/// the name's extension when it is one of the four, else the kind chosen.
class MovieSaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    MovieSaveDialog(QWidget &parent, const QString &folder, const QString &name, QSize area);

    /// The file to write and its format.
    [[nodiscard]] QString fileName() const;
    [[nodiscard]] MovieFormat format() const;
    [[nodiscard]] int framesPerSecond() const;
    [[nodiscard]] QSize frameSize() const;
    /// How many times a GIF or WebP plays: 0 for ever.
    [[nodiscard]] int plays() const;

private:
    void useKindOf(const QString &filter);

    QSize m_area;
    QComboBox *m_rate = nullptr;
    QComboBox *m_size = nullptr;
    QCheckBox *m_loop = nullptr;
};
