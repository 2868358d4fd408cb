// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"
#include "plotfiles/examples.h"
#include "runtime/numbers.h"
#include "tests/support/recordingsurface.h"

#include <QTest>

#include <cmath>

// The examples: the numbers of the published orbital elements, texts that read as those
// numbers in any locale, and plots that draw whole on the screens the program meets.
class ExamplesTest : public QObject
{
    Q_OBJECT

private slots:
    void theSampleComesFirst();
    void theNumbersComeFromTheOrbitalElements_data();
    void theNumbersComeFromTheOrbitalElements();
    void theTextsReadAsTheNumbersInEveryLocale();
    void everyExamplePlotsWhole_data();
    void everyExamplePlotsWhole();
    void namesFindTheirExample();
};

namespace {

// Mean orbital elements: semi-major axis (million km), eccentricity, sidereal period (days).
struct Orbit
{
    double a, e, period;
};

constexpr Orbit earth { 149.596, 0.0167, 365.256 };
constexpr Orbit moon { 0.3844, 0.0549, 27.3217 };

// b = a·√(1 − e²), in the unit of `a`. For the Earth, 149.596 · √(1 − 0.0167²) is about 149.575.
// The eccentricity has to stay below 1, or the root is of zero or less; the period is not used.
double semiMinor(const Orbit &orbit)
{
    return orbit.a * std::sqrt(1.0 - orbit.e * orbit.e);
}

// The tolerance is relative to `b`, the expected number, so it suits both kilometres and millions
// of them: for 149.596 it allows about 0.003. An expected 0 would have to be met exactly.
bool near(double a, double b)
{
    return std::abs(a - b) <= 2e-5 * std::abs(b);
}

} // namespace

void ExamplesTest::theSampleComesFirst()
{
    // The view makes this a comparison of the characters of the name. The values below are
    // compared exactly, without the tolerance of near().
    QCOMPARE(QLatin1StringView(Examples::all().front().name), QLatin1StringView("terra-luna"));
    QVERIFY(Examples::values(Examples::all().front()) == sampleParameters);
}

void ExamplesTest::theNumbersComeFromTheOrbitalElements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("period");

    // The Earth and the Moon in km; a planet seen from the Earth in million km.
    QTest::newRow("the Moon") << "terra-luna-vera" << 1e6 << moon.a << moon.e << moon.period;
    QTest::newRow("Mercury") << "mercurio" << 1.0 << 57.909 << 0.2056 << 87.969;
    QTest::newRow("Venus") << "venere" << 1.0 << 108.209 << 0.0068 << 224.701;
    QTest::newRow("Mars") << "marte" << 1.0 << 227.923 << 0.0935 << 686.980;
    QTest::newRow("Jupiter") << "giove" << 1.0 << 778.570 << 0.0487 << 4332.589;
    QTest::newRow("Saturn") << "saturno" << 1.0 << 1433.529 << 0.0520 << 10759.22;
}

void ExamplesTest::theNumbersComeFromTheOrbitalElements()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    QFETCH(double, a);
    QFETCH(double, e);
    QFETCH(double, period);

    const Examples::Example *example = Examples::named(name);
    // An unknown name gives a null pointer, so this has to stop the row before the example is
    // dereferenced.
    QVERIFY(example);
    const CurveParameters p = Examples::values(*example);
    QVERIFY2(near(p.AsseMag1, earth.a * scale), qPrintable(QString::number(p.AsseMag1)));
    QVERIFY2(near(p.AsseMin1, semiMinor(earth) * scale), qPrintable(QString::number(p.AsseMin1)));
    QVERIFY2(near(p.AsseMag2, a * scale), qPrintable(QString::number(p.AsseMag2)));
    QVERIFY2(near(p.AsseMin2, semiMinor({ a, e, period }) * scale), qPrintable(QString::number(p.AsseMin2)));
    // The Earth's period is divided by the other body's: about 13.369 for the Moon, which is
    // faster, and about 0.0843 for Jupiter, which is slower. The unit of time cancels out.
    QVERIFY2(near(p.PR, earth.period / period), qPrintable(QString::number(p.PR)));
}

void ExamplesTest::theTextsReadAsTheNumbersInEveryLocale()
{
    // Italian writes a decimal comma, the other two a point, so a text with a fixed separator
    // would fail in at least one of them.
    for (const QLocale &locale :
         { QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::German, QLocale::Switzerland) }) {
        for (const Examples::Example &example : Examples::all()) {
            const ParameterTexts texts = Examples::texts(example, locale);
            const CurveParameters p = Examples::values(example);
            // In the order of the texts, since the loop pairs the two by index.
            const double numbers[] = { p.AsseMag1, p.AsseMin1, p.AsseMag2, p.AsseMin2, p.PR };
            // Compared with ==, so a text has to carry all the digits of its number; one rounded
            // for display would fail here.
            for (std::size_t i = 0; i < texts.size(); ++i)
                QVERIFY2(Numbers::read(texts[i], locale) == numbers[i],
                         qPrintable(QStringLiteral("%1 %2 %3").arg(example.name, locale.name(), texts[i])));
        }
    }
}

void ExamplesTest::everyExamplePlotsWhole_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("incr");

    QTest::newRow("a small window, the lowest factor") << QSize(640, 400) << 0.53;
    QTest::newRow("a full HD screen") << QSize(1920, 1020) << 0.55;
    QTest::newRow("a tall factor") << QSize(1280, 960) << 1.2;
}

// Every example is drawn whole: nothing refused, nothing stopped by the second range check, and
// every dot of its curve inside the picture's user scale.
void ExamplesTest::everyExamplePlotsWhole()
{
    QFETCH(QSize, area);
    QFETCH(double, incr);

    for (const Examples::Example &example : Examples::all()) {
        const CurveParameters p = Examples::values(example);
        // The check made before drawing is tested on its own first, which tells a refused example
        // from one that is stopped while its curve is traced.
        QCOMPARE(checkPlot(p, incr), PlotOutcome::Completed);
        RecordingSurface surface(area);
        const PlotReport report = traceCurve(p, incr, 12, surface);
        QVERIFY2(report.outcome == PlotOutcome::Completed, example.name);
        // An outcome of Completed alone would also fit a curve without dots.
        QVERIFY2(report.curvePoints > 0, example.name);
        QVERIFY(!Examples::title(example).isEmpty());
        QVERIFY(!Examples::description(example).isEmpty());
    }
}

void ExamplesTest::namesFindTheirExample()
{
    // Addresses are compared, not contents: named() has to return the element of all() itself, and
    // two examples with the same name would fail here.
    for (const Examples::Example &example : Examples::all())
        QCOMPARE(Examples::named(QLatin1StringView(example.name)), &example);
    // A name that belongs to no example gives null, with no nearest match or default.
    QCOMPARE(Examples::named(QStringLiteral("plutone")), nullptr);
}

QTEST_GUILESS_MAIN(ExamplesTest)
#include "tst_examples.moc"
