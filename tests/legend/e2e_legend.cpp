// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

// The legend window in the real program, as a user sees it on a desktop.
class LegendEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void showsTheLegendAloneAtStart();
    void legendaBringsTheLegendBackAsItWas();
};

namespace {

// The X server runs at 96 DPI: 15 twips a pixel.
int px(int twips)
{
    return twips / 15;
}

// The grey level below which a pixel of the page is the document's ink.
constexpr int dark = 128;

// The document area, in pixels of the client area.
const QRect area(px(Form1Controls::OLE1.x()), px(Form1Controls::OLE1.y()), px(Form1Controls::OLE1.width()),
                 px(Form1Controls::OLE1.height()));

} // namespace

void LegendEndToEnd::showsTheLegendAloneAtStart()
{
    E2eProgram program;
    QVERIFY2(program.start(), program.why());
    for (const char *other : { "Form2", "Form3", "Form4" })
        QVERIFY2(program.clientArea(QString::fromLatin1(other)).isEmpty(), other);

    const QImage shot = program.grab(QStringLiteral("Form1"));
    QCOMPARE(shot.size(), QSize(881, 614));
    // The window shows the program's own icon, not the window manager's generic one.
    QVERIFY(program.largestIcon(QStringLiteral("Form1")).width() >= 48);
    // Text in the column right of the figure, the figure on the left, the last line of text.
    QVERIFY(countDarker(shot, QRect(area.left() + px(3300), area.top() + px(1050), px(9300), px(450)), dark) > 200);
    QVERIFY(countDarker(shot, QRect(area.left() + px(120), area.top() + px(1150), px(2983), px(3400)), dark) > 300);
    QVERIFY(countDarker(shot, QRect(area.left(), area.top() + px(7790), px(9500), px(230)), dark) > 100);
    // Right of the text column the area is empty, and so is the window around the area, but for
    // the ring in the highlight colour that shows the area has the focus.
    QCOMPARE(countDarker(shot, QRect(area.left() + px(12758) + 1, area.top(), px(97) - 2, area.height()), dark), 0);
    const QImage above = shot.copy(QRect(0, 0, shot.width(), area.top()));
    const auto isRing = [](QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 60; };
    int ring = 0, otherInk = 0;
    for (int y = 0; y < above.height(); ++y) {
        for (int x = 0; x < above.width(); ++x) {
            ring += isRing(above.pixel(x, y));
            otherInk += !isRing(above.pixel(x, y)) && qGray(above.pixel(x, y)) < 128;
        }
    }
    QCOMPARE(otherInk, 0);
    QVERIFY(ring >= area.width());

    // The pixels of the figure's x axis: a long dark row across its lower half.
    const int axisRow = area.top() + px(1137 + 257 * 3420 / 393);
    int axis = 0;
    for (int x = area.left() + px(200); x < area.left() + px(2800); ++x)
        axis += qGray(shot.pixel(x, axisRow)) < 128 || qGray(shot.pixel(x, axisRow - 1)) < 128
            || qGray(shot.pixel(x, axisRow + 1)) < 128;
    QVERIFY(axis > px(2600) - 4);
}

void LegendEndToEnd::legendaBringsTheLegendBackAsItWas()
{
    E2eProgram program;
    QVERIFY2(program.start(), program.why());
    const QRect place = program.clientArea(QStringLiteral("Form1"));
    const QImage before = program.grab(QStringLiteral("Form1")).copy(area);

    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(QStringLiteral("Form2")), program.why());
    QVERIFY2(program.clickTwips(QStringLiteral("Form2"), Form2Controls::rightArrow), program.why());
    QVERIFY2(program.click(QStringLiteral("Form2"), Form2Controls::Command1), program.why()); // "OK - continua"
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());

    QVERIFY2(program.click(QStringLiteral("Form3"), Form3Controls::Command3), program.why()); // "LEGENDA"
    QVERIFY2(program.waitForActive(QStringLiteral("Form1")), program.why());
    QCOMPARE(program.clientArea(QStringLiteral("Form1")), place);
    QCOMPARE(program.grab(QStringLiteral("Form1")).copy(area), before);

    // "AVANTI" again brings back the one calibration window.
    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form2")), program.why());
    QVERIFY2(program.waitForWindow(QStringLiteral("Form1")), program.why());
}

QTEST_MAIN(LegendEndToEnd)
#include "e2e_legend.moc"
