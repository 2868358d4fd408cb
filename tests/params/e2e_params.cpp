// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTest>

// The parameter window in the real program: typed data, the plots it starts in the colours of
// the cycle, and the red field behind each "Non è un Numero".
class ParamsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void plotsTypedDataThenOverlaysTheNextColour();
    void marksEachBadFieldRedWhileItsMessageIsOpen();
    void sampleDataPlotUnderAPointLocale();
};

namespace {

const QString form3 = QStringLiteral("Form3");
const QString form4 = QStringLiteral("Form4");
const QString messageBox = QStringLiteral("Orvanta");

// The X server runs at 96 DPI: 15 twips to the pixel.
QPoint pixelAt(int xTwips, int yTwips)
{
    return { xTwips / 15, yTwips / 15 };
}

// The centres of the fields, in twips from the window's client area, in the order they are read.
struct Field
{
    const char *name;
    int x;
    int y;
};
const Field fields[] = {
    { "Text1", 2520 + 607, 1680 + 187 },
    { "Text2", 1080 + 1440 + 607, 1080 + 1800 + 187 },
    { "Text3", 7440 + 1440 + 547, 1080 + 480 + 187 },
    { "Text4", 7440 + 1320 + 607, 1080 + 1800 + 187 },
    { "Text6", 5040 + 120 + 847, 2160 + 240 + 187 },
};
constexpr int continuaX = 8160 + 787, continuaY = 7320 + 247;

// Legend, then calibration with one step of the scroll bar, then the parameter window.
bool reachTheParameterWindow(E2eProgram &program, const QString &locale = QStringLiteral("it_IT.UTF-8"))
{
    return program.start(locale) && program.clickTwips(QStringLiteral("Form1"), 4440 + 1400, 8280 + 400)
        && program.waitForActive(QStringLiteral("Form2"))
        && program.clickTwips(QStringLiteral("Form2"), 360 + 5895 - 100, 2040 + 120)
        && program.clickTwips(QStringLiteral("Form2"), 3720 + 780, 2880 + 300) && program.waitForActive(form3);
}

QStringList redFields(E2eProgram &program)
{
    const QImage shot = program.grab(form3);
    QStringList red;
    for (const Field &field : fields) {
        if (shot.pixel(pixelAt(field.x, field.y)) == qRgb(255, 0, 0))
            red << QLatin1StringView(field.name);
    }
    return red;
}

} // namespace

void ParamsEndToEnd::plotsTypedDataThenOverlaysTheNextColour()
{
    E2eProgram program;
    QVERIFY2(reachTheParameterWindow(program), program.why());

    // The focus starts in Text1 and Tab follows the fields in the order they are read.
    QVERIFY2(program.type(QStringLiteral("149,6E6\t149,57E6\t0,3844E7\t0,3838E7\t13,421911")), program.why());
    QVERIFY2(program.clickTwips(form3, continuaX, continuaY), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    const QRgb colour12 = qRgb(255, 0, 0), colour13 = qRgb(255, 0, 255);
    QImage shot = program.grab(form4);
    QVERIFY2(countPixels(shot, colour12) > 500, "the first curve, in palette colour 12, is missing");
    QCOMPARE(countPixels(shot, colour13), 0);

    // "RIPRENDI", another period, "CONTINUA": the next colour, over the first curve.
    QVERIFY2(program.clickTwips(form4, 960 + 847, 720 + 307), program.why());
    QVERIFY2(program.waitForActive(form3), program.why());
    QVERIFY2(program.clickTwips(form3, fields[4].x, fields[4].y), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    QVERIFY2(program.type(QStringLiteral("7")), program.why());
    QVERIFY2(program.clickTwips(form3, continuaX, continuaY), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    shot = program.grab(form4);
    QVERIFY2(countPixels(shot, colour13) > 500, "the second curve, in palette colour 13, is missing");
    QVERIFY2(countPixels(shot, colour12) > 100, "the first curve did not stay under the second");

    QVERIFY2(program.clickTwips(form4, 960 + 800, 1800 + 300), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

void ParamsEndToEnd::marksEachBadFieldRedWhileItsMessageIsOpen()
{
    E2eProgram program;
    QVERIFY2(reachTheParameterWindow(program), program.why());
    QVERIFY2(program.type(QStringLiteral("10\tabc\t3\t2\t")), program.why());
    QVERIFY2(program.clickTwips(form3, continuaX, continuaY), program.why());

    // Text2 holds "abc", Text6 nothing: each is red while its own box is open, and only then.
    for (const char *bad : { "Text2", "Text6" }) {
        QTRY_COMPARE_WITH_TIMEOUT(redFields(program), QStringList(QLatin1StringView(bad)), 10000);
        QVERIFY2(program.waitForWindow(messageBox), program.why());
        QVERIFY2(program.key(QStringLiteral("Return")), program.why());
    }
    // Then "Manca un Asse", with every field white again; the plot window does not open.
    QTRY_COMPARE_WITH_TIMEOUT(redFields(program), QStringList(), 10000);
    QVERIFY2(program.waitForWindow(messageBox), program.why());
    QVERIFY2(program.key(QStringLiteral("Return")), program.why());
    QVERIFY2(program.waitForNoWindow(messageBox), program.why());
    QVERIFY2(program.waitForActive(form3), program.why());
    QVERIFY(program.clientArea(form4).isEmpty());

    QVERIFY2(program.clickTwips(form3, 3600 + 547, 7320 + 247), program.why()); // "CHIUDI"
    QVERIFY(!program.isRunning(true));
}

// Debian's own default locale writes a decimal point: the sample data still plot.
void ParamsEndToEnd::sampleDataPlotUnderAPointLocale()
{
    E2eProgram program;
    QVERIFY2(reachTheParameterWindow(program, QStringLiteral("C.UTF-8")), program.why());
    QVERIFY2(program.clickTwips(form3, 3840 + 1800, 5760 + 360), program.why()); // the sample data
    QVERIFY2(program.clickTwips(form3, continuaX, continuaY), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(countPixels(program.grab(form4), qRgb(255, 0, 0)) > 500, "the sample's curve is missing");
}

QTEST_MAIN(ParamsEndToEnd)
#include "e2e_params.moc"
