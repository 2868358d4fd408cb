// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/pixelcount.h"

#include <QTemporaryDir>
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
    void theScaledWindowsTakeClicksOnTheirScaledControls();
};

namespace {

const QString form3 = QStringLiteral("Form3");
const QString form4 = QStringLiteral("Form4");
const QString messageBox = QStringLiteral("Orvanta");

// The fields, in the order they are read.
struct Field
{
    const char *name;
    QRect twips;
};
const Field fields[] = {
    { "Text1", Form3Controls::Text1 }, { "Text2", Form3Controls::Text2 }, { "Text3", Form3Controls::Text3 },
    { "Text4", Form3Controls::Text4 }, { "Text6", Form3Controls::Text6 },
};

QStringList redFields(E2eProgram &program)
{
    const QImage shot = program.grab(form3);
    QStringList red;
    for (const Field &field : fields) {
        // The X server runs at 96 DPI: 15 twips to the pixel.
        if (shot.pixel(field.twips.center() / 15) == qRgb(255, 0, 0))
            red << QLatin1StringView(field.name);
    }
    return red;
}

} // namespace

void ParamsEndToEnd::plotsTypedDataThenOverlaysTheNextColour()
{
    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());

    // The focus starts in Text1 and Tab follows the fields in the order they are read.
    QVERIFY2(program.type(QStringLiteral("149,6E6\t149,57E6\t0,3844E7\t0,3838E7\t13,421911")), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    const QRgb colour12 = qRgb(255, 0, 0), colour13 = qRgb(255, 0, 255);
    QImage shot = program.grab(form4);
    QVERIFY2(countPixels(shot, colour12) > 500, "the first curve, in palette colour 12, is missing");
    QCOMPARE(countPixels(shot, colour13), 0);

    // "RIPRENDI", another period, "CONTINUA": the next colour, over the first curve.
    QVERIFY2(program.click(form4, Form4Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(form3), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Text6), program.why());
    QVERIFY2(program.key(QStringLiteral("ctrl+a")), program.why());
    QVERIFY2(program.type(QStringLiteral("7")), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    shot = program.grab(form4);
    QVERIFY2(countPixels(shot, colour13) > 500, "the second curve, in palette colour 13, is missing");
    QVERIFY2(countPixels(shot, colour12) > 100, "the first curve did not stay under the second");

    QVERIFY2(program.click(form4, Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
}

void ParamsEndToEnd::marksEachBadFieldRedWhileItsMessageIsOpen()
{
    E2eProgram program;
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.type(QStringLiteral("10\tabc\t3\t2\t")), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why());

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

    QVERIFY2(program.click(form3, Form3Controls::Command2), program.why()); // "CHIUDI"
    QVERIFY(!program.isRunning(true));
}

// Debian's own default locale writes a decimal point: the sample data still plot.
void ParamsEndToEnd::sampleDataPlotUnderAPointLocale()
{
    E2eProgram program;
    QVERIFY2(program.reachParameters(QStringLiteral("C.UTF-8")), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command4), program.why()); // the sample data
    QVERIFY2(program.click(form3, Form3Controls::Command1), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    QVERIFY2(countPixels(program.grab(form4), qRgb(255, 0, 0)) > 500, "the sample's curve is missing");
}

// Ctrl+Plus five times: the parameter and plot windows' controls are where one and a half
// times their twips put them, and take their clicks there; Ctrl+0 puts them back.
void ParamsEndToEnd::theScaledWindowsTakeClicksOnTheirScaledControls()
{
    // The scale is kept in the settings: in a folder of the test's own.
    const QTemporaryDir configuration;
    E2eProgram program;
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    QVERIFY2(program.reachParameters(), program.why());
    for (int i = 0; i < 5; ++i)
        QVERIFY2(program.key(QStringLiteral("ctrl+plus")), program.why());
    const auto scaled = [](const QRect &twips) { return QRect(twips.topLeft() * 1.5, twips.size() * 1.5); };
    // Where the sample's button was at 100 % is now the frame's blank inside.
    QVERIFY2(program.click(form3, scaled(Form3Controls::Command4)), program.why());
    QVERIFY2(program.click(form3, scaled(Form3Controls::Command1)), program.why());
    QVERIFY2(program.waitForActive(form4), program.why());
    // On a loaded machine the window may be shown a moment before its plot reaches the screen.
    QTRY_VERIFY2_WITH_TIMEOUT(countPixels(program.grab(form4), qRgb(255, 0, 0)) > 500, "the sample's curve is missing",
                              10000);
    QVERIFY2(program.click(form4, scaled(Form4Controls::Command1)), program.why()); // "RIPRENDI"
    QVERIFY2(program.waitForActive(form3), program.why());

    QVERIFY2(program.key(QStringLiteral("ctrl+0")), program.why());
    QVERIFY2(program.click(form3, Form3Controls::Command2), program.why()); // "CHIUDI"
    QVERIFY(!program.isRunning(true));
}

QTEST_MAIN(ParamsEndToEnd)
#include "e2e_params.moc"
