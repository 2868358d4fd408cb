// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"
#include "runtime/indexedsurface.h"
#include "tests/support/addressspace.h"

#include <QTest>

#include <new>

#include <sys/wait.h>
#include <unistd.h>

// A surface that cannot grow, beyond the largest side or for want of memory, the screen's
// image and the file's palette indices alike, says so with std::bad_alloc and keeps the picture
// it had, to be drawn on as before.
class ImageMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesToGrowAndKeepsItsPicture_data();
    void refusesToGrowAndKeepsItsPicture();
};

namespace {

constexpr VbColor red = 0xff;
constexpr VbColor green = 0xff00;

bool showsBothDots(const QImage &picture)
{
    return picture.size() == QSize(40, 30) && picture.pixel(5, 6) == qRgb(255, 0, 0)
        && picture.pixel(39, 29) == qRgb(0, 255, 0);
}

bool showsBothDots(const IndexedImage &picture)
{
    return picture.size() == QSize(40, 30) && picture.colourAt(5, 6) == red && picture.colourAt(39, 29) == green;
}

// Whether `pixels` is refused with std::bad_alloc, with the surface left as it was: the area's
// size, its dot, and room to draw another.
template<class Raster>
bool refusedAndKept(QSize pixels)
{
    Raster surface(QSize(40, 30));
    surface.PSet(5, 6, red);
    try {
        surface.resize(pixels);
        return false;
    } catch (const std::bad_alloc &) {
    }
    surface.PSet(39, 29, green);
    return showsBothDots(surface.takeAreaPicture());
}

bool refusedAndKept(QSize pixels, bool indexed)
{
    return indexed ? refusedAndKept<IndexedSurface>(pixels) : refusedAndKept<ImageSurface>(pixels);
}

} // namespace

void ImageMemoryTest::refusesToGrowAndKeepsItsPicture_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("limitMemory");
    QTest::addColumn<bool>("indexed");
    for (const bool indexed : { false, true }) {
        const char *const kind = indexed ? "indexed" : "full colour";
        QTest::addRow("%s, wider than the largest side", kind) << QSize(maximumImageSide + 1, 10) << false << indexed;
        QTest::addRow("%s, taller than the largest side", kind) << QSize(10, maximumImageSide + 1) << false << indexed;
        QTest::addRow("%s, the largest side, too little memory", kind)
            << QSize(maximumImageSide, maximumImageSide) << true << indexed;
        QTest::addRow("%s, within the side, too little memory", kind) << QSize(14000, 14000) << true << indexed;
    }
}

void ImageMemoryTest::refusesToGrowAndKeepsItsPicture()
{
    QFETCH(QSize, pixels);
    QFETCH(bool, limitMemory);
    QFETCH(bool, indexed);
    if (!limitMemory) {
        QVERIFY(refusedAndKept(pixels, indexed));
        return;
    }
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    // In a child process with 128 MB of address space, less than 14000 × 14000 pixels take at a
    // byte each, so that the memory runs short there and not on the machine.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        limitAddressSpace(rlim_t(128) << 20);
        _exit(refusedAndKept(pixels, indexed) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the child died instead of refusing the size");
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(ImageMemoryTest)
#include "tst_imagememory.moc"
