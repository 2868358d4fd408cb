// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/moviesavedialog.h"

#include "movie/moviefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <optional>

namespace {

// Extends Qt's file dialog with the choices a film needs and turns what the user picked into a
// file name, format, frame rate, size and play count. The constructor fills the boxes, storing
// each value as item data, and the getters read that data back, so the translated captions are
// never parsed. The chosen kind of file sets the default suffix and settles the format when the
// name's extension does not.
constexpr int rates[] = { 25, 30, 50, 60 };
constexpr QSize fixedSizes[] = { { 1280, 720 }, { 1920, 1080 } };

// The film of `filter`; the first for any other text.
MovieFormat formatOf(const QString &filter)
{
    using namespace PictureFormats;
    // Holds the fallback for a filter text that matches no row; the dereference at the end relies
    // on the table having at least one film row.
    std::optional<MovieFormat> first;
    for (const Row &row : all()) {
        if (row.medium() != Medium::Film)
            continue;
        const MovieFormat format = std::get<MovieFormat>(row.writer);
        first = first.value_or(format);
        for (const Filter &own : row.filters)
            if (filter == translated(Medium::Film, own))
                return format;
    }
    return *first;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

} // namespace

MovieSaveDialog::MovieSaveDialog(QWidget &parent, const QString &folder, const QString &name, QSize area)
    : QFileDialog(&parent, tr("Salva animazione"), folder), m_area(area)
{
    setObjectName(QStringLiteral("MovieSaveDialog"));
    // Set before layout() is asked for below: the extra rows can only be added to the dialog Qt
    // builds from its own widgets.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    const QStringList filters = PictureFormats::filters(PictureFormats::Medium::Film);
    setNameFilters(filters);
    connect(this, &QFileDialog::filterSelected, this, &MovieSaveDialog::useKindOf);
    selectNameFilter(filters.constFirst());
    // Called by hand because filterSelected is emitted when the user picks a filter, not by
    // selectNameFilter, and the suffix must be right from the start.
    useKindOf(filters.constFirst());
    selectFile(name);
    setLabelText(QFileDialog::LookIn, tr("Cartella:"));
    setLabelText(QFileDialog::FileName, tr("Nome del file:"));
    setLabelText(QFileDialog::FileType, tr("Tipo di file:"));
    setLabelText(QFileDialog::Accept, tr("Salva"));
    setLabelText(QFileDialog::Reject, tr("Annulla"));

    m_rate = new QComboBox(this);
    m_rate->setObjectName(QStringLiteral("frameRate"));
    for (const int rate : rates)
        m_rate->addItem(tr("%1 al secondo").arg(rate), rate);
    // An index into rates, here 30 a second: reordering that array changes the default.
    m_rate->setCurrentIndex(1);
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("frameSize"));
    m_size->addItem(tr("Come la finestra (%1)").arg(sizeText(area)), area);
    for (const QSize size : fixedSizes)
        m_size->addItem(sizeText(size), size);
    m_loop = new QCheckBox(tr("Ripeti all'infinito"), this);
    m_loop->setObjectName(QStringLiteral("loopForever"));
    m_loop->setChecked(true);
    m_loop->setToolTip(tr("Per GIF e WebP: tolto il segno, l'animazione si vede una volta"));

    // Qt's own dialog lays its parts out in a grid: the film's choices go in rows under the
    // kinds of file, caption and field as the dialog's own rows have them.
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        // Read once, before anything is added, since each new row makes rowCount() grow.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(tr("Fotogrammi:"), this), row, 0);
        grid->addWidget(m_rate, row, 1);
        grid->addWidget(new QLabel(tr("Dimensioni:"), this), row + 1, 0);
        grid->addWidget(m_size, row + 1, 1);
        grid->addWidget(m_loop, row + 2, 1);
    }
}

QString MovieSaveDialog::fileName() const
{
    const QString name = selectedFiles().value(0);
    // Any dot in the last part of the path counts as an extension: "film.v2" is kept as it is,
    // while "film" gets the extension of format(). With nothing selected the name is empty.
    if (MovieFile::formatOf(name) || QFileInfo(name).fileName().contains(u'.'))
        return name;
    return name + u'.' + MovieFile::extensionOf(format());
}

MovieFormat MovieSaveDialog::format() const
{
    // The name's extension wins over the filter: "a.webm" is WebM even with the GIF kind chosen.
    // The unqualified formatOf is the one above, which takes a filter's text, not a file name.
    return MovieFile::formatOf(selectedFiles().value(0)).value_or(formatOf(selectedNameFilter()));
}

int MovieSaveDialog::framesPerSecond() const
{
    return m_rate->currentData().toInt();
}

QSize MovieSaveDialog::frameSize() const
{
    return m_size->currentData().toSize();
}

int MovieSaveDialog::plays() const
{
    return m_loop->isChecked() ? 0 : 1;
}

void MovieSaveDialog::useKindOf(const QString &filter)
{
    setDefaultSuffix(MovieFile::extensionOf(formatOf(filter)));
}
