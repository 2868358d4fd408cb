// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/examples.h"

#include "runtime/numbers.h"

#include <array>

namespace {

// Semi-major axes a, eccentricities e and sidereal periods from published mean orbital elements
// (docs/examples.md); each semi-minor axis is a·√(1 − e²). For a planet seen from the Earth the
// first ellipse is the Sun's apparent orbit around the Earth, which is the Earth's own, and the
// second the planet's around the Sun; PR is the Earth's sidereal period over the planet's.
// Every first ellipse turns in a sidereal year, the Earth's around the Sun or the Sun's
// apparent one around the Earth.
constexpr double year = 365.256;

// The entries' order matters beyond the menu: of() returns the first entry whose five numbers
// match, and "marte" and "marte-tre-anni" share theirs, so the one-year entry has to stay ahead if
// it is to be the one found. Each initializer fills Example's members by position, and the texts
// inside the inner braces reach CurveParameters by position too, through values(). As a check on a
// PR, Jupiter's 0,08430433 is 365.256 over about 4332.6 days, the twelfth of an orbit its
// description speaks of. QT_TRANSLATE_NOOP only marks the Italian text; its context must stay
// "Examples", the one tr() looks up in this class.
constexpr std::array<Examples::Example, 8> table { {
    { "terra-luna",
      QT_TRANSLATE_NOOP("Examples", "Terra e Luna (i dati di prova)"),
      QT_TRANSLATE_NOOP("Examples",
                        "I dati di prova della finestra dei parametri, in km: la Luna a dieci volte la sua "
                        "distanza, perché le onde del suo percorso intorno al Sole si vedano."),
      { u"149,6E6", u"149,57E6", u"0,3844E7", u"0,3838E7", u"13,421911" },
      1,
      year,
      false },
    { "terra-luna-vera",
      QT_TRANSLATE_NOOP("Examples", "Terra e Luna, alle vere dimensioni"),
      QT_TRANSLATE_NOOP("Examples",
                        "L'orbita della Terra intorno al Sole e quella della Luna intorno alla Terra, in km, "
                        "alle loro vere dimensioni: il percorso della Luna intorno al Sole è convesso in ogni "
                        "suo punto, e a questa scala non si distingue dall'orbita della Terra."),
      { u"149,596E6", u"149,575E6", u"0,3844E6", u"0,38382E6", u"13,36871" },
      1,
      year,
      false },
    { "mercurio",
      QT_TRANSLATE_NOOP("Examples", "Mercurio visto dalla Terra"),
      QT_TRANSLATE_NOOP("Examples",
                        "In milioni di km: la prima ellisse è l'orbita apparente del Sole intorno alla Terra, "
                        "la seconda quella di Mercurio intorno al Sole. In un anno Mercurio fa tre anelli, "
                        "i suoi moti retrogradi."),
      { u"149,596", u"149,575", u"57,909", u"56,67184", u"4,152099" },
      1,
      year,
      true },
    { "venere",
      QT_TRANSLATE_NOOP("Examples", "Venere vista dalla Terra"),
      QT_TRANSLATE_NOOP("Examples",
                        "In milioni di km: l'orbita apparente del Sole intorno alla Terra e quella di Venere "
                        "intorno al Sole. In un anno Venere percorre più di un giro e mezzo della sua orbita "
                        "e fa un anello. Nella vista da O (F7) la linea arancione è la sua elongazione, l'angolo "
                        "tra Venere e il Sole: non supera mai i 46 gradi circa."),
      { u"149,596", u"149,575", u"108,209", u"108,2065", u"1,62552" },
      1,
      year,
      true },
    { "marte",
      QT_TRANSLATE_NOOP("Examples", "Marte visto dalla Terra"),
      QT_TRANSLATE_NOOP("Examples",
                        "In milioni di km: l'orbita apparente del Sole intorno alla Terra e quella di Marte "
                        "intorno al Sole. Il grafico copre un anno, un giro del primo angolo; l'anello del "
                        "moto retrogrado di Marte comincia solo alla fine di quel giro, e non è nella figura."),
      { u"149,596", u"149,575", u"227,923", u"226,9245", u"0,5316836" },
      1,
      year,
      true },
    { "marte-tre-anni",
      QT_TRANSLATE_NOOP("Examples", "Marte visto dalla Terra, in tre anni"),
      QT_TRANSLATE_NOOP("Examples",
                        "Lo stesso Marte per tre giri del primo angolo, tre anni: l'anello del suo moto "
                        "retrogrado, vicino all'opposizione, ora è nella figura. Nella vista da O (F7) è l'unico "
                        "tratto ombreggiato, dove la direzione di Marte torna indietro."),
      { u"149,596", u"149,575", u"227,923", u"226,9245", u"0,5316836" },
      3,
      year,
      true },
    { "giove",
      QT_TRANSLATE_NOOP("Examples", "Giove visto dalla Terra"),
      QT_TRANSLATE_NOOP("Examples",
                        "In milioni di km: l'orbita apparente del Sole intorno alla Terra e quella di Giove "
                        "intorno al Sole. In un anno Giove percorre un dodicesimo della sua orbita, e la "
                        "Terra che gira intorno al Sole gli fa fare un anello."),
      { u"149,596", u"149,575", u"778,57", u"777,6462", u"0,08430433" },
      1,
      year,
      true },
    { "saturno",
      QT_TRANSLATE_NOOP("Examples", "Saturno visto dalla Terra"),
      QT_TRANSLATE_NOOP("Examples",
                        "In milioni di km: l'orbita apparente del Sole intorno alla Terra e quella di Saturno "
                        "intorno al Sole. In un anno Saturno percorre un trentesimo della sua orbita, con un "
                        "anello del moto retrogrado."),
      { u"149,596", u"149,575", u"1433,529", u"1431,59", u"0,03394819" },
      1,
      year,
      true },
} };

} // namespace

// The span views the constant table itself, so it and pointers to its entries stay valid for the
// whole run and nobody has to free them.
std::span<const Examples::Example> Examples::all()
{
    return table;
}

// Compares whole names, case included, so "Marte" does not find "marte". The result points into
// the table, or is null for an unknown or empty name, which the caller has to check.
const Examples::Example *Examples::named(const QString &name)
{
    for (const Example &example : table)
        if (name == QLatin1StringView(example.name))
            return &example;
    return nullptr;
}

// The translation is looked up at each call, not stored, so a translator installed later takes
// effect at the next call. Without a translation the Italian source comes back.
QString Examples::title(const Example &example)
{
    return tr(example.titleSource);
}

QString Examples::description(const Example &example)
{
    return tr(example.descriptionSource);
}

// The table's texts hold a comma only as the decimal mark, with no grouping of thousands, so a
// plain replacement is enough: "149,6E6" becomes "149.6E6" under the C locale and stays as it is
// under an Italian one.
ParameterTexts Examples::texts(const Example &example, const QLocale &locale)
{
    ParameterTexts texts;
    const QString separator = locale.decimalPoint();
    // The loop's bound is the size of ParameterTexts, which has to match the five entries of
    // commaTexts. fromUtf16 gets no length and reads up to the terminating null, which the table's
    // literals have.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::fromUtf16(example.commaTexts[i]).replace(u',', separator);
    return texts;
}

CurveParameters Examples::values(const Example &example)
{
    const ParameterTexts read = texts(example, QLocale::c());
    // A text that did not read would count as 0.0 without any error, so a new entry in the table
    // needs its five texts checked.
    const auto number = [&read](std::size_t i) { return Numbers::read(read[i], QLocale::c()).value_or(0.0); };
    return { number(0), number(1), number(2), number(3), number(4), example.turns };
}

// Works out the numbers of each entry again through values() and compares them with the ones
// given, so an entry is recognized by its numbers and not by the wording of its texts. Null means
// that the values belong to no example.
const Examples::Example *Examples::of(const CurveParameters &values)
{
    for (const Example &example : table) {
        CurveParameters own = Examples::values(example);
        // Taking over the caller's turns leaves only the five numbers to decide the comparison.
        // Mars's numbers with 3 turns therefore give the "marte" entry, which itself has 1,
        // because it comes before "marte-tre-anni".
        own.turns = values.turns;
        if (own == values)
            return &example;
    }
    return nullptr;
}
