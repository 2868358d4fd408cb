// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/exportpicture.h"
#include "runtime/result.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPrinter;

/// A picture on one printed page.
namespace Printing {

/// Where a picture of `size` goes in a page's printable area `printable`, both in one unit: as
/// large as the area holds keeping its aspect, or, when it has a size of its own `natural`,
/// at that size unless the area is smaller; centred either way. Empty when either is empty.
[[nodiscard]] QRectF place(QSizeF size, const QRectF &printable, std::optional<QSizeF> natural = std::nullopt);

/// Sets up `printer` for the picture before the user sees the print dialog: in colour, on the
/// picture's paper, turned to lie as the picture does.
void prepare(QPrinter &printer, const ExportPicture &picture);

/// Prints the picture on one page of `printer`, as place() puts it in the printable area.
/// Fails saying what went wrong, in Italian, for the user.
Result<Done> print(QPrinter &printer, const ExportPicture &picture);

} // namespace Printing
