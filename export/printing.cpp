// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/printing.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Printing {

// The fit comes first and the natural size can only shrink it. A 400 by 200 picture on a 1000 by
// 1000 area fits as 1000 by 500; with a natural size of 600 by 300 it becomes 600 by 300, its
// corner at (200, 350).
QRectF place(QSizeF size, const QRectF &printable, std::optional<QSizeF> natural)
{
    if (size.isEmpty() || printable.isEmpty())
        return {};
    QSizeF placed = size.scaled(printable.size(), Qt::KeepAspectRatio);
    if (natural && !natural->isEmpty() && natural->width() < placed.width())
        placed = size.scaled(*natural, Qt::KeepAspectRatio);
    QRectF rect(QPointF(), placed);
    rect.moveCenter(printable.center());
    return rect;
}

void prepare(QPrinter &printer, const ExportPicture &picture)
{
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(picture.title);
    printer.setCreator(QStringLiteral("Orvanta"));
    if (picture.paper)
        printer.setPageSize(QPageSize(*picture.paper));
    // The comparison is strict, so a square picture is printed upright.
    printer.setPageOrientation(picture.size.width() > picture.size.height() ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
}

Result<Done> print(QPrinter &printer, const ExportPicture &picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return Failure { QCoreApplication::translate("Printing", "Impossibile avviare la stampa.") };
    // An inch is 25.4 mm: at 300 dpi a paper size 100 mm wide becomes about 1181 dots, the unit
    // place() needs to compare it with the printable area.
    const qreal dotsPerMillimetre = printer.resolution() / 25.4;
    // The painter's origin is the printable area's corner.
    const QRectF printable(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    std::optional<QSizeF> natural;
    if (picture.paperSize)
        natural = *picture.paperSize * dotsPerMillimetre;
    const QRectF target = place(QSizeF(picture.size), printable, natural);
    // An empty target draws nothing, which also keeps the divisions below from a zero width or
    // height; the job still ends normally.
    if (!target.isEmpty()) {
        painter.translate(target.topLeft());
        // The scale follows the move, so paint() and the clip both work in the picture's own
        // coordinates.
        painter.scale(target.width() / picture.size.width(), target.height() / picture.size.height());
        painter.setClipRect(QRect(QPoint(), picture.size));
        picture.paint(painter);
    }
    // Ended by hand because the destructor would drop the result.
    if (!painter.end())
        return Failure { QCoreApplication::translate("Printing", "Impossibile completare la stampa.") };
    return Done {};
}

} // namespace Printing
