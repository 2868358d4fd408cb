// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"
#include "tests/support/addressspace.h"

#include <QTest>

#include <new>

#include <sys/wait.h>
#include <unistd.h>

// An image surface that cannot grow, beyond the largest side or for want of memory, says so
// with std::bad_alloc and keeps the picture it had, to be drawn on as before.
class ImageMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesToGrowAndKeepsItsPicture_data();
    void refusesToGrowAndKeepsItsPicture();
};

namespace {

// Whether `pixels` is refused with std::bad_alloc, with the surface left as it was: the area's
// size, its dot, and room to draw another.
bool refusedAndKept(QSize pixels)
{
    ImageSurface surface(QSize(40, 30));
    surface.PSet(5, 6, 0xff);
    try {
        surface.resize(pixels);
        return false;
    } catch (const std::bad_alloc &) {
    }
    surface.PSet(39, 29, 0xff00);
    const QImage picture = surface.takeAreaPicture();
    return picture.size() == QSize(40, 30) && picture.pixel(5, 6) == qRgb(255, 0, 0)
        && picture.pixel(39, 29) == qRgb(0, 255, 0);
}

} // namespace

void ImageMemoryTest::refusesToGrowAndKeepsItsPicture_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("limitMemory");
    QTest::newRow("wider than the largest side") << QSize(maximumImageSide + 1, 10) << false;
    QTest::newRow("taller than the largest side") << QSize(10, maximumImageSide + 1) << false;
    QTest::newRow("the largest side, too little memory") << QSize(maximumImageSide, maximumImageSide) << true;
    QTest::newRow("within the side, too little memory") << QSize(14000, 14000) << true;
}

void ImageMemoryTest::refusesToGrowAndKeepsItsPicture()
{
    QFETCH(QSize, pixels);
    QFETCH(bool, limitMemory);
    if (!limitMemory) {
        QVERIFY(refusedAndKept(pixels));
        return;
    }
    if (underAddressSanitizer)
        QSKIP("AddressSanitizer reserves address space of its own and aborts when memory runs out");
    // In a child process with 512 MB of address space, so that the memory runs short there
    // and not on the machine.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        limitAddressSpace(rlim_t(512) << 20);
        _exit(refusedAndKept(pixels) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the child died instead of refusing the size");
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_GUILESS_MAIN(ImageMemoryTest)
#include "tst_imagememory.moc"
