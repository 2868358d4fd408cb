// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

// The calibration window in the real program, on a real X server with a window manager.
class CalibrationEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheCircleAndFollowsTheScrollBar();
    void exitButtonEndsTheProgram();
    void circleIsUnbrokenAtTwiceTheScale();
};

namespace {

const QString form2 = QStringLiteral("Form2");
const QRgb figureColour = qRgb(128, 0, 0);
const QRgb axisColour = qRgb(0, 0, 0);

// The row and the column that hold the most axis-coloured pixels.
QPoint axesCrossing(const QImage &image)
{
    QList<int> rows(image.height()), columns(image.width());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == axisColour) {
                ++rows[y];
                ++columns[x];
            }
    return QPoint(int(std::max_element(columns.begin(), columns.end()) - columns.begin()),
                  int(std::max_element(rows.begin(), rows.end()) - rows.begin()));
}

// Grabs the window again until `holds` is true of what it shows, for up to five seconds.
QImage grabUntil(E2eProgram &program, const std::function<bool(const QImage &)> &holds)
{
    QImage shot;
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QTest::qWait(50)) {
        shot = program.grab(form2);
        if (!shot.isNull() && holds(shot))
            break;
    }
    return shot;
}

constexpr int pixelsFromTwips(int twips)
{
    return twips / 15;
} // the X server runs at 96 DPI

// The number of 8-connected pieces that the pixels of `colour` in `image` make.
int piecesOf(const QImage &image, QRgb colour)
{
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    int pieces = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour || seen.pixelIndex(x, y))
                continue;
            ++pieces;
            QList<QPoint> open { QPoint(x, y) };
            seen.setPixel(x, y, 1);
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        if (image.rect().contains(n) && !seen.pixelIndex(n) && image.pixel(n) == colour) {
                            seen.setPixel(n, 1);
                            open.append(n);
                        }
                    }
            }
        }
    }
    return pieces;
}

} // namespace

void CalibrationEndToEnd::drawsTheCircleAndFollowsTheScrollBar()
{
    E2eProgram program;
    QVERIFY2(program.start(), program.why());
    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(form2), program.why());

    // The circle in QBColor 4 and the axes crossing about 63.7 % across, half-way down.
    const QImage first = grabUntil(program, [](const QImage &shot) { return countPixels(shot, figureColour) > 1500; });
    QVERIFY2(countPixels(first, figureColour) > 1500, "the circle is missing");
    const QPoint crossing = axesCrossing(first);
    QVERIFY(std::abs(crossing.x() / double(first.width()) - 0.637) < 0.005);
    QVERIFY(std::abs(crossing.y() - first.height() / 2) <= 1);

    // "OK - continua" refuses the starting factor; what its message box covered is gone.
    QVERIFY2(program.click(form2, Form2Controls::Command1), program.why());
    QVERIFY2(program.waitForWindow(QStringLiteral("Orvanta")), program.why());
    const QRect box = program.clientArea(QStringLiteral("Orvanta"))
                          .translated(-program.clientArea(form2).topLeft())
                          .adjusted(10, 10, -10, -10);
    QVERIFY2(box.top() < crossing.y() && crossing.y() < box.bottom(), "the box does not cover the horizontal axis");
    // A loaded machine may map the box before it is drawn over the axis: only a box on screen
    // has covered anything.
    const QImage covered = grabUntil(program, [&](const QImage &shot) {
        return shot.pixel(box.center().x(), crossing.y()) != axisColour;
    });
    QVERIFY2(covered.pixel(box.center().x(), crossing.y()) != axisColour, "the box is not drawn over the axis");
    QVERIFY2(program.key(QStringLiteral("Return")), program.why());
    QVERIFY2(program.waitForNoWindow(QStringLiteral("Orvanta")), program.why());
    const QImage uncovered = grabUntil(program, [&](const QImage &shot) {
        return shot.pixel(box.center().x(), crossing.y()) != axisColour;
    });
    QVERIFY2(uncovered.pixel(box.center().x(), crossing.y()) != axisColour, "the axis under the box is still there");
    QCOMPARE(uncovered.pixel(box.left() - 20, crossing.y()), axisColour);

    // One click on the right arrow: a new factor in Text1 and a second, flatter figure.
    const QRect text1(pixelsFromTwips(360), pixelsFromTwips(2880), pixelsFromTwips(735), pixelsFromTwips(375));
    const int figureBefore = countPixels(uncovered, figureColour);
    QVERIFY2(program.clickTwips(form2, Form2Controls::rightArrow), program.why());
    const QImage moved = grabUntil(program, [&](const QImage &shot) {
        return countPixels(shot, figureColour) > figureBefore + 1000 && shot.copy(text1) != uncovered.copy(text1);
    });
    QVERIFY2(moved.copy(text1) != uncovered.copy(text1), "Text1 did not change");
    QVERIFY2(countPixels(moved, figureColour) > figureBefore + 1000, "no new figure");

    // Now "OK - continua" goes on.
    QVERIFY2(program.click(form2, Form2Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form3")), program.why());
}

void CalibrationEndToEnd::exitButtonEndsTheProgram()
{
    E2eProgram program;
    QVERIFY2(program.start(), program.why());
    QVERIFY2(program.click(QStringLiteral("Form1"), Form1Controls::Command1), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(form2), program.why());
    QVERIFY2(program.click(form2, Form2Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

// At twice the scale the circle is drawn at twice the resolution, its dots as wide as its
// lines: its lower half, which no control covers, is one unbroken curve, as it is at 1×.
void CalibrationEndToEnd::circleIsUnbrokenAtTwiceTheScale()
{
    E2eProgram program;
    program.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    QVERIFY2(program.start(), program.why());
    QVERIFY2(program.key(QStringLiteral("Tab")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why()); // "AVANTI"
    QVERIFY2(program.waitForActive(form2), program.why());
    const QImage shot = grabUntil(program, [](const QImage &s) { return countPixels(s, figureColour) > 1000; });
    const QPoint centre = axesCrossing(shot);
    const QImage lowerHalf = shot.copy(0, centre.y() + 4, shot.width(), shot.height() - centre.y() - 4);
    QVERIFY(countPixels(lowerHalf, figureColour) > 1000);
    QCOMPARE(piecesOf(lowerHalf, figureColour), 1);
}

QTEST_MAIN(CalibrationEndToEnd)
#include "e2e_calibration.moc"
