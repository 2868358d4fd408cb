// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sight/sightwindow.h"

#include "export/filewriter.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"
#include "sight/sightreport.h"
#include "sight/synodictext.h"

#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

/// The strip's area: paints the window's picture at its own size.
class SightStripView : public QWidget
{
public:
    explicit SightStripView(QWidget *parent) : QWidget(parent) { setMinimumSize(320, 160); }

    // look() fills in the lines and the period, while the size is only as recent as the last
    // paint.
    SightPicture picture;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Taking the size at each paint lets the picture follow a resize of the window with no
        // resize handler.
        picture.size = size();
        QPainter painter(this);
        picture.paint(painter);
    }
};

// The menu is built from the strip, so m_strip must stay declared before m_pictureMenu: members
// are initialised in the order of their declaration.
SightWindow::SightWindow(QWidget *parent)
    : QWidget(parent), m_strip(new SightStripView(this)), m_period(new QLabel(this)), m_list(new QPlainTextEdit(this)),
      m_pictureMenu(new PictureMenu(*this, *m_strip))
{
    setWindowTitle(tr("Orvanta - vista da O"));
    resize(960, 600);
    m_strip->setObjectName(QStringLiteral("strip"));
    m_strip->setAccessibleName(tr("Direzione di P vista da O"));
    m_period->setObjectName(QStringLiteral("period"));
    m_list->setObjectName(QStringLiteral("stretches"));
    m_list->setReadOnly(true);
    m_list->setMaximumHeight(160);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_strip, 1);
    layout->addWidget(m_period);
    layout->addWidget(m_list);
    connect(m_pictureMenu->addAction(tr("Salva i dati…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
            &QAction::triggered, this, &SightWindow::saveData);
}

SightWindow::~SightWindow() = default;

// The sight lines are computed once here and kept, so that the strip, the two texts and a later
// saveData() all tell of the same plot.
void SightWindow::look(const CurveParameters &p, double incr, double firstPeriodDays, bool sunAtCentre)
{
    m_parameters = p;
    m_firstPeriodDays = firstPeriodDays;
    m_lines = sightLines(p, sightedPoints(p, incr), sunAtCentre);
    m_strip->picture.lines = m_lines;
    m_strip->picture.firstPeriodDays = firstPeriodDays;
    // With no points the label is cleared here, since synodicPeriodText() could still give the
    // model's period from `p` alone.
    m_period->setText(m_lines.points.empty() ? QString() : synodicPeriodText(p, m_lines, firstPeriodDays));
    m_list->setPlainText(sightSummary(p, m_lines, firstPeriodDays));
    m_strip->update();
}

// Returns a copy sized from the widget, because the stored size may be out of date, or not yet
// set, until the strip is painted.
SightPicture SightWindow::picture() const
{
    SightPicture picture = m_strip->picture;
    picture.size = m_strip->size();
    return picture;
}

void SightWindow::saveData()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Salva i dati"), QString(), tr("Dati CSV (*.csv)"));
    // A cancelled dialog gives an empty name, and nothing is written.
    if (name.isEmpty())
        return;
    if (const Result<Done> written = FileWriter::write(name, sightCsv(m_lines)); !written.ok())
        MsgBox(written.failure());
}
