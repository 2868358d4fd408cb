// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The library that orvanta-render opens for SVG and PDF files.
#include "render/vectorfile.h"

#include "export/picturefile.h"
#include "plot/plotpicture.h"

#include <QFont>
#include <QPainter>

extern "C" Q_DECL_EXPORT QByteArray orvantaVectorFile(const PlotPicture &picture, PictureFile::Format format,
                                                      std::vector<PlotReport> &reports)
{
    const auto paint = [&picture, &reports](QPainter &painter) {
        // The picture has no text, but an SVG file names the painter's font in every group,
        // and with no application the font has no family and a negative size: it gets the
        // one that the application would have given it.
        painter.setFont(QFont(QStringLiteral("Sans Serif"), 9));
        picture.paint(painter, &reports);
    };
    return PictureFile::painted(format, picture.area, QStringLiteral("Orvanta"), paint);
}
