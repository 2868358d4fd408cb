// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/renderoptions.h"

#include "plot/viewoptions.h"
#include "runtime/pixelsurface.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace RenderOptions {
namespace {

// Holds the command line's options as one static table and derives the rest from it: the rows as a
// span, a lookup by name, the list for QCommandLineParser and the text of --help. Nothing here
// changes after start-up and no function depends on another having run first. Texts are stored in
// Italian and looked up on each call, so the language is that of the translators installed at that
// moment. This context must equal the literal in every QT_TRANSLATE_NOOP below, or the lookup
// finds nothing and the Italian source is shown.
constexpr const char *context = "RenderArguments";

// The order of the rows is the order of --help, and within a row the designated initializers must
// follow the order of Option's members. A non-empty value is what makes an option take one. A row
// with a range needs a most other than 0, because helpOf() reads 0 as having no range. Values
// without QT_TRANSLATE_NOOP, such as "N" or "FILE", go through translate() all the same and come
// back as they are when no translation exists.
const Option options[] = {
    { .name = "plot",
      .value = QT_TRANSLATE_NOOP("RenderArguments", "MAG1,MIN1,MAG2,MIN2,PR"),
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "un grafico: i semiassi maggiore e minore della prima\n"
                                "ellisse e della seconda, e il periodo; numeri con il punto come\n"
                                "separatore decimale, anche con l'esponente E (3.844E6). Si può\n"
                                "ripetere: i grafici si sovrappongono in ordine, nei colori che\n"
                                "darebbero i successivi «CONTINUA»: rosso chiaro, magenta chiaro,\n"
                                "giallo, bianco, poi di nuovo rosso chiaro"),
      .repeats = true },
    { .name = "sample",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "un grafico con i dati di esempio Terra–Luna"),
      .repeats = true },
    { .name = "example",
      .value = QT_TRANSLATE_NOOP("RenderArguments", "NOME"),
      .help = QT_TRANSLATE_NOOP("RenderArguments", "un grafico di un esempio (--list-examples li elenca)"),
      .repeats = true },
    { .name = "list-examples", .help = QT_TRANSLATE_NOOP("RenderArguments", "elenca gli esempi ed esce") },
    { .name = "view",
      .value = "direction",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "invece dell'immagine, la direzione di P vista da O lungo l'ultimo\n"
                                "grafico, in un file .csv (α, λ ed elongazione, in gradi, una riga\n"
                                "per punto della curva); i moti retrogradi, i punti stazionari e il\n"
                                "periodo sinodico sullo standard output") },
    { .name = "turns",
      .value = "N",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "i giri del primo angolo che coprono i grafici di --plot, --sample\n"
                                "ed --example, da %1 a %2 (1; per un esempio, i suoi)"),
      .least = minimumTurns,
      .most = maximumTurns },
    { .value = QT_TRANSLATE_NOOP("RenderArguments", "GRAFICI.orvanta"),
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "un file di grafici di Orvanta, disegnati per primi, ciascuno nel\n"
                                "suo colore, con il fattore d'aspetto di --incr") },
    { .name = "size",
      .value = QT_TRANSLATE_NOOP("RenderArguments", "LxA"),
      .help = QT_TRANSLATE_NOOP("RenderArguments", "l'immagine in pixel logici, da 1 a %1 per lato (1920x1080)") },
    { .name = "incr",
      .value = "F",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "il fattore d'aspetto, un numero maggiore di 0 (altezza /\n"
                                "larghezza; senza, quello dell'immagine: i cerchi restano tondi)") },
    { .name = "scale",
      .value = "K",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "pixel del PNG per pixel logico: 1, 2 o 4 (1)") },
    { .name = "projector",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "la vista per proiettore: i grafici su fondo nero, gli assi e la\n"
                                "prima ellisse in grigio chiaro") },
    { .name = "line-width",
      .value = "N",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "lo spessore di punti e linee in pixel logici: 1, 2 o 3 (1)"),
      .least = 1,
      .most = ViewOptions::widest },
    { .name = "output",
      .letter = 'o',
      .value = "FILE",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "il file da scrivere: .png, .svg o .pdf; «-» scrive un PNG sullo\n"
                                "standard output; una FIFO o un dispositivo (/dev/stdout) si\n"
                                "scrivono così come sono, in PNG se il nome non ha estensione;\n"
                                "un file in sola lettura non si sostituisce. Per un filmato:\n"
                                ".gif, .webp, .mp4 (H.264) o .webm (VP9), oppure fotogrammi PNG\n"
                                "numerati (fotogramma-%04d.png)") },
    { .name = "animate",
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "il moto composto come nella finestra dell'animazione: da α = 0\n"
                                "alla fine del grafico, poi l'ultimo fotogramma per 2 secondi"),
      .amongFilms = true },
    { .name = "sweep",
      .value = QT_TRANSLATE_NOOP("RenderArguments", "NOME=A:B"),
      .help = QT_TRANSLATE_NOOP("RenderArguments",
                                "il grafico mentre uno dei cinque numeri va da A a B, estremi\n"
                                "compresi: NOME è MAG1, MIN1, MAG2, MIN2 o PR; tutti i fotogrammi\n"
                                "nella scala del grafico del valore più grande"),
      .amongFilms = true },
    { .name = "frames",
      .value = "N",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "i fotogrammi di --sweep, da %1 a %2 (%3)"),
      .needs = Needs::Sweep,
      .amongFilms = true,
      .least = 1,
      .most = 100000,
      .whole = &FilmRequest::frames },
    { .name = "fps",
      .value = "N",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "fotogrammi al secondo, da %1 a %2 (%3)"),
      .needs = Needs::Film,
      .amongFilms = true,
      .least = 1,
      .most = 120,
      .whole = &FilmRequest::framesPerSecond },
    { .name = "speed",
      .value = "G",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "gradi del primo angolo α al secondo, da %1 a %2 (%3)"),
      .needs = Needs::Film,
      .amongFilms = true,
      .least = 1,
      .most = 180,
      .whole = &FilmRequest::speed },
    { .name = "loop",
      .value = "N",
      .help = QT_TRANSLATE_NOOP("RenderArguments", "quante volte si ripete un GIF o un WebP; 0 all'infinito (0)"),
      .needs = Needs::Film,
      .amongFilms = true,
      .least = 0,
      .most = 65535,
      .whole = &FilmRequest::plays },
    { .name = "help",
      .letter = 'h',
      .help = QT_TRANSLATE_NOOP("RenderArguments", "mostra questo aiuto ed esce"),
      .amongFilms = true },
    { .name = "version",
      .letter = ' ',
      .help = QT_TRANSLATE_NOOP("RenderArguments", "mostra la versione ed esce"),
      .amongFilms = true },
};

// Ends with a newline, to which help() adds another, so that a blank line parts it from the first
// option.
const char *const header = QT_TRANSLATE_NOOP(
    "RenderArguments",
    "Uso: orvanta-render [OPZIONE]... --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE\n"
    "Disegna la curva composta come la disegna la finestra del grafico di Orvanta e la scrive\n"
    "in un file PNG, SVG o PDF, senza schermo.\n");

// Has no newline of its own: help() puts one before it, for a blank line, and one after it.
const char *const filmsHeading = QT_TRANSLATE_NOOP("RenderArguments",
                                                   "Filmati (dell'ultimo grafico; --size vale 960x540 se non è dato):");

// Written by hand, not drawn from the table: its first sentence has to agree with the rows whose
// repeats is true, and the exit statuses with what the run returns.
const char *const footer = QT_TRANSLATE_NOOP(
    "RenderArguments",
    "Le opzioni diverse da --plot, --sample e --example si danno una volta sola.\n"
    "\n"
    "Stato d'uscita: 0 se l'immagine è scritta; 1 se gli argomenti sono errati o il file di\n"
    "grafici non si legge; 2 se un grafico è rifiutato (nessun file è scritto); 3 se un grafico\n"
    "è fermato dal secondo controllo di campo, o uno del file di grafici è rifiutato (l'immagine\n"
    "è scritta con quanto tracciato); 4 se il file non si può scrivere o se la memoria non basta\n"
    "per disegnare l'immagine.\n"
    "In una variazione i valori rifiutati sono saltati ed elencati, e lo stato è 3; se nessun\n"
    "valore si può disegnare, 2.\n");

// Kept apart from the header's usage line because it is shown alone, through usage(), and never as
// part of help().
const char *const usageLines = QT_TRANSLATE_NOOP(
    "RenderArguments",
    "Uso: orvanta-render [--size LxA] [--incr F] [--scale K] --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE\n"
    "     orvanta-render [OPZIONE]... GRAFICI.orvanta -o FILE\n"
    "     orvanta-render [--animate | --sweep NOME=A:B] [OPZIONE]... --plot … -o FILE\n");

// Where the lines of an option's help begin, as GNU programs lay them out.
constexpr qsizetype helpColumn = 24;

// An option's lines of --help: its names and value in a column, its help beside them, a
// line at a time.
QString helpOf(const Option &option)
{
    // A blank letter gives four spaces, the width of "-h, ", so that --version lines up under
    // --help; a letter of 0 gives nothing, and the long name starts at once.
    QString names = option.letter == 0 ? QString()
        : option.letter == ' '         ? QStringLiteral("    ")
                                       : QStringLiteral("-%1, ").arg(QLatin1Char(option.letter));
    // The file of plots has no name, so its row shows the bare value, with neither dashes nor the
    // space that would part the two.
    if (option.isOption())
        names += QStringLiteral("--") + QLatin1StringView(option.name);
    if (*option.value != '\0')
        names += (option.isOption() ? QStringLiteral(" ") : QString())
            + QCoreApplication::translate(context, option.value);
    // Only a text that contains %1 goes through arg(). That keeps the "%04d" in --output's help as
    // it is, and it means that ranges spelled out in words, as for --line-width and --loop, must
    // be changed by hand together with their rows.
    QString text = QCoreApplication::translate(context, option.help);
    // The numbers that the checks take from the table, named by it where the text asks.
    if (text.contains(u"%1") && option.most == 0) {
        // Of the rows without a range, --size alone asks for a number.
        text = text.arg(maximumImageSide);
    } else if (text.contains(u"%1")) {
        // Each arg() fills the lowest marker left, so the order is least, most, default. For
        // --frames "da %1 a %2 (%3)" becomes "da 1 a 100000 (100)".
        text = text.arg(option.least).arg(option.most);
        // The default is read from a freshly made FilmRequest through the member pointer, so
        // --help follows a change of the initializer there. --turns has a range but no such
        // member, and its text has no %3.
        if (option.whole)
            text = text.arg(FilmRequest {}.*option.whole);
    }
    // These two leading blanks count towards the column's width.
    QString lines = QStringLiteral("  ") + names;
    // At least two blanks part the names from the help. "  -o, --output FILE" is 19 characters and
    // gets 5 more, to reach 24; --plot with its value takes 31, so its help starts after two
    // blanks, beyond the column.
    lines += lines.size() + 2 <= helpColumn ? QString(helpColumn - lines.size(), u' ') : QStringLiteral("  ");
    // Later lines always start at the column, even when the first was pushed beyond it.
    lines += text.replace(u'\n', u'\n' + QString(helpColumn, u' '));
    return lines + u'\n';
}

} // namespace

QString Option::written() const
{
    // The one-letter form wins where there is one: "-o" for --output, but "--version", whose
    // letter is only a blank for the layout. Meaningful only for rows where isOption() holds,
    // since a nameless row would give a bare "--".
    return letter != 0 && letter != ' ' ? QStringLiteral("-%1").arg(QLatin1Char(letter))
                                        : QStringLiteral("--") + QLatin1StringView(name);
}

std::span<const Option> all()
{
    // The span refers to the static table, so it stays valid for the whole run.
    return options;
}

const Option &named(QStringView name)
{
    // The size is tested before front(), which an empty view does not have. The nameless row is
    // passed over, so an empty name matches nothing.
    const auto found = std::find_if(std::begin(options), std::end(options), [name](const Option &option) {
        return option.isOption()
            && (name == QLatin1StringView(option.name) || (name.size() == 1 && name.front() == option.letter));
    });
    // The name must be one of the table's: a misspelt one stops a debug build here, while in a
    // release build the assertion is gone and the next line would read past the table.
    Q_ASSERT(found != std::end(options));
    return *found;
}

QList<QCommandLineOption> forParser()
{
    QList<QCommandLineOption> list;
    for (const Option &option : options) {
        // The file of plots is a positional argument, which the parser does not take as an option.
        if (!option.isOption())
            continue;
        // For --output the names are "o" and "output"; for --version the blank letter is left out,
        // as it is no name that can be typed.
        QStringList names;
        if (option.letter != 0 && option.letter != ' ')
            names << QString(QLatin1Char(option.letter));
        names << QLatin1StringView(option.name);
        // The description stays empty because help() lays out its own text. An empty value name
        // makes the option a flag; any other makes the parser expect a value, so the untranslated
        // word is enough here.
        list << QCommandLineOption(names, {}, QLatin1StringView(option.value));
    }
    return list;
}

QString help()
{
    QString text = QCoreApplication::translate(context, header) + u'\n';
    // Set at the first row marked amongFilms and never cleared, so the heading appears once and
    // every later row falls under it. Rows for still pictures must therefore come before --animate
    // in the table.
    bool films = false;
    for (const Option &option : options) {
        if (option.amongFilms && !films) {
            text += u'\n' + QCoreApplication::translate(context, filmsHeading) + u'\n';
            films = true;
        }
        text += helpOf(option);
    }
    return text + u'\n' + QCoreApplication::translate(context, footer);
}

QString usage()
{
    return QCoreApplication::translate(context, usageLines);
}

} // namespace RenderOptions
