// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formwindow.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWindow>

// The program's icon, as the application gives it to every window: the pixels of each size
// are those of the committed PNG files (compared premultiplied, as a pixmap holds them), so
// that a frame or a task bar asking for 16 pixels gets the drawing made for 16 pixels, not a
// larger one scaled down.
class WindowIconTest : public QObject
{
    Q_OBJECT

private slots:
    void theApplicationHasTheIconInEverySize_data();
    void theApplicationHasTheIconInEverySize();
    void aWindowShowsTheIcon_data();
    void aWindowShowsTheIcon();

private:
    static void addSizes();
};

namespace {

QImage drawing(int size)
{
    return QImage(QStringLiteral(ICON_DIR "/orvanta-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pixels(const QIcon &icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void WindowIconTest::addSizes()
{
    QTest::addColumn<int>("size");
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
        QTest::addRow("%d px", size) << size;
}

void WindowIconTest::theApplicationHasTheIconInEverySize_data()
{
    addSizes();
}

void WindowIconTest::theApplicationHasTheIconInEverySize()
{
    QFETCH(int, size);

    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage expected = drawing(size);
    QCOMPARE(expected.size(), QSize(size, size));
    QCOMPARE(pixels(icon, size), expected);
}

void WindowIconTest::aWindowShowsTheIcon_data()
{
    addSizes();
}

void WindowIconTest::aWindowShowsTheIcon()
{
    QFETCH(int, size);

    FormWindow form(QStringLiteral("Form1"), QSize(3000, 2000), FormWindow::WindowState::Normal);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.windowHandle());
    QCOMPARE(pixels(form.windowHandle()->icon(), size), drawing(size));
}

ORVANTA_TEST_MAIN(WindowIconTest)

#include "tst_windowicon.moc"
