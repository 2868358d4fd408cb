// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "params/colourcycle.h"
#include "params/sample.h"
#include "plot/curve.h"
#include "runtime/numbers.h"

#include <QLocale>
#include <QTest>

// What the parameter entry computes without its window: the colour cycle and the sample's texts.
class ParameterEntryTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds the rows of a test by name, the slot's own name plus "_data", so the two slots
    // of a pair have to be renamed together.
    void nextColourFollowsTheCycle_data();
    void nextColourFollowsTheCycle();
    void sampleTextsReadAsThePlotsSample_data();
    void sampleTextsReadAsThePlotsSample();
};

void ParameterEntryTest::nextColourFollowsTheCycle_data()
{
    QTest::addColumn<qint16>("before");
    QTest::addColumn<qint16>("after");

    QTest::newRow("start of the run") << qint16(0) << qint16(12);
    // The column is declared as qint16 and QTest checks the type of what is streamed into it, so
    // restart has to be a qint16 as well.
    QTest::newRow("after clearing the picture") << ColourCycle::restart << qint16(12);
    QTest::newRow("12") << qint16(12) << qint16(13);
    QTest::newRow("13") << qint16(13) << qint16(14);
    QTest::newRow("14") << qint16(14) << qint16(15);
    QTest::newRow("15") << qint16(15) << qint16(12);
    // 32768 does not fit in a qint16, so the step has to fall back to 12 here instead of counting
    // on.
    QTest::newRow("top of the 16-bit range") << qint16(32767) << qint16(12);
}

void ParameterEntryTest::nextColourFollowsTheCycle()
{
    QFETCH(qint16, before);
    QFETCH(qint16, after);
    QCOMPARE(ColourCycle::next(before), after);
}

void ParameterEntryTest::sampleTextsReadAsThePlotsSample_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");

    // The order is that of the expected array in the test: AsseMag1, AsseMin1, AsseMag2, AsseMin2,
    // PR.
    const QStringList withComma = { "149,6E6", "149,57E6", "0,3844E7", "0,3838E7", "13,421911" };
    const QStringList withPoint = { "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" };
    QTest::newRow("C") << QLocale::c() << withPoint;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << withPoint;
    QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << withComma;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << withComma;
}

// The renderer's --sample and the tests draw sampleParameters: the window's sample must read as
// the same numbers, to the last bit, in every locale.
void ParameterEntryTest::sampleTextsReadAsThePlotsSample()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);

    const QStringList sample = Sample::texts(locale.decimalPoint());
    // Comparing whole lists also settles that there are five texts, which the loop relies on when
    // it indexes up to 4; a failed QCOMPARE leaves the function.
    QCOMPARE(sample, texts);
    const double expected[] = { sampleParameters.AsseMag1, sampleParameters.AsseMin1, sampleParameters.AsseMag2,
                                sampleParameters.AsseMin2, sampleParameters.PR };
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> read = Numbers::read(sample[i], locale);
        // An empty result means the text did not read as a number in this locale; leaving here
        // keeps the next line from dereferencing it.
        QVERIFY2(read, qPrintable(sample[i]));
        QCOMPARE(*read, expected[i]);
    }
}

QTEST_GUILESS_MAIN(ParameterEntryTest)
#include "tst_parameterentry.moc"
