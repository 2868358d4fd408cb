// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/renderarguments.h"

#include "export/filewriter.h"
#include "export/pictureformats.h"
#include "movie/movieformat.h"
#include "movie/plotnumber.h"
#include "plotfiles/examples.h"
#include "runtime/numbers.h"
#include "runtime/result.h"
#include "runtime/shortening.h"
#include "runtime/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Far beyond any path the system takes (4096 bytes), yet short enough to be read and refused
// at once rather than handed to the system.
constexpr qsizetype longestFileName = 64000;

const char *const usage = QT_TRANSLATE_NOOP(
    "RenderArguments",
    "Uso: orvanta-render [--size LxA] [--incr F] [--scale K] --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE\n"
    "     orvanta-render [OPZIONE]... GRAFICI.orvanta -o FILE\n"
    "     orvanta-render [--animate | --sweep NOME=A:B] [OPZIONE]... --plot … -o FILE\n");

const char *const help = QT_TRANSLATE_NOOP(
    "RenderArguments",
    "Uso: orvanta-render [OPZIONE]... --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE\n"
    "Disegna la curva composta come la disegna la finestra del grafico di Orvanta e la scrive\n"
    "in un file PNG, SVG o PDF, senza schermo.\n"
    "\n"
    "  --plot MAG1,MIN1,MAG2,MIN2,PR  un grafico: i semiassi maggiore e minore della prima\n"
    "                        ellisse e della seconda, e il periodo; numeri con il punto come\n"
    "                        separatore decimale, anche con l'esponente E (3.844E6). Si può\n"
    "                        ripetere: i grafici si sovrappongono in ordine, nei colori che\n"
    "                        darebbero i successivi «CONTINUA»: rosso chiaro, magenta chiaro,\n"
    "                        giallo, bianco, poi di nuovo rosso chiaro\n"
    "  --sample              un grafico con i dati di esempio Terra–Luna\n"
    "  --example NOME        un grafico di un esempio (--list-examples li elenca)\n"
    "  --list-examples       elenca gli esempi ed esce\n"
    "  GRAFICI.orvanta       un file di grafici di Orvanta, disegnati per primi, ciascuno nel\n"
    "                        suo colore, con il fattore d'aspetto di --incr\n"
    "  --size LxA            l'immagine in pixel logici, da 1 a 16384 per lato (1920x1080)\n"
    "  --incr F              il fattore d'aspetto, un numero maggiore di 0 (altezza /\n"
    "                        larghezza; senza, quello dell'immagine: i cerchi restano tondi)\n"
    "  --scale K             pixel del PNG per pixel logico: 1, 2 o 4 (1)\n"
    "  -o, --output FILE     il file da scrivere: .png, .svg o .pdf; «-» scrive un PNG sullo\n"
    "                        standard output; una FIFO o un dispositivo (/dev/stdout) si\n"
    "                        scrivono così come sono, in PNG se il nome non ha estensione;\n"
    "                        un file in sola lettura non si sostituisce. Per un filmato:\n"
    "                        .gif, .webp, .mp4 (H.264) o .webm (VP9), oppure fotogrammi PNG\n"
    "                        numerati (fotogramma-%04d.png)\n"
    "\n"
    "Filmati (dell'ultimo grafico; --size vale 960x540 se non è dato):\n"
    "  --animate             il moto composto come nella finestra dell'animazione: da α = 0\n"
    "                        alla fine del grafico, poi l'ultimo fotogramma per 2 secondi\n"
    "  --sweep NOME=A:B      il grafico mentre uno dei cinque numeri va da A a B, estremi\n"
    "                        compresi: NOME è MAG1, MIN1, MAG2, MIN2 o PR; tutti i fotogrammi\n"
    "                        nella scala del grafico del valore più grande\n"
    "  --frames N            i fotogrammi di --sweep, da 1 a 100000 (100)\n"
    "  --fps N               fotogrammi al secondo, da 1 a 120 (30)\n"
    "  --speed G             gradi del primo angolo α al secondo, da 1 a 180 (18)\n"
    "  --loop N              quante volte si ripete un GIF o un WebP; 0 all'infinito (0)\n"
    "  -h, --help            mostra questo aiuto ed esce\n"
    "      --version         mostra la versione ed esce\n"
    "\n"
    "Le opzioni diverse da --plot, --sample e --example si danno una volta sola.\n"
    "\n"
    "Stato d'uscita: 0 se l'immagine è scritta; 1 se gli argomenti sono errati o il file di\n"
    "grafici non si legge; 2 se un grafico è rifiutato (nessun file è scritto); 3 se un grafico\n"
    "è fermato dal secondo controllo di campo, o uno del file di grafici è rifiutato (l'immagine\n"
    "è scritta con quanto tracciato); 4 se il file non si può scrivere o se la memoria non basta\n"
    "per disegnare l'immagine.\n"
    "In una variazione i valori rifiutati sono saltati ed elencati, e lo stato è 3; se nessun\n"
    "valore si può disegnare, 2.\n");

struct Options
{
    QCommandLineOption plot { QStringLiteral("plot"), {}, QStringLiteral("MAG1,MIN1,MAG2,MIN2,PR") };
    QCommandLineOption sample { QStringLiteral("sample") };
    QCommandLineOption example { QStringLiteral("example"), {}, QStringLiteral("NOME") };
    QCommandLineOption listExamples { QStringLiteral("list-examples") };
    QCommandLineOption size { QStringLiteral("size"), {}, QStringLiteral("LxA") };
    QCommandLineOption incr { QStringLiteral("incr"), {}, QStringLiteral("F") };
    QCommandLineOption scale { QStringLiteral("scale"), {}, QStringLiteral("K") };
    QCommandLineOption output { { QStringLiteral("o"), QStringLiteral("output") }, {}, QStringLiteral("FILE") };
    QCommandLineOption animate { QStringLiteral("animate") };
    QCommandLineOption sweep { QStringLiteral("sweep"), {}, QStringLiteral("NOME=A:B") };
    QCommandLineOption frames { QStringLiteral("frames"), {}, QStringLiteral("N") };
    QCommandLineOption fps { QStringLiteral("fps"), {}, QStringLiteral("N") };
    QCommandLineOption speed { QStringLiteral("speed"), {}, QStringLiteral("G") };
    QCommandLineOption loop { QStringLiteral("loop"), {}, QStringLiteral("N") };
    QCommandLineOption help { { QStringLiteral("h"), QStringLiteral("help") } };
    QCommandLineOption version { QStringLiteral("version") };

    [[nodiscard]] QList<QCommandLineOption> all() const
    {
        return { plot,    sample, example, listExamples, size,  incr, scale, output,
                 animate, sweep,  frames,  fps,          speed, loop, help,  version };
    }
};

ArgumentsAnswer refusal(const QString &why)
{
    return { QCoreApplication::translate("RenderArguments", "orvanta-render: %1\n").arg(why)
                 + QCoreApplication::translate("RenderArguments", usage),
             1 };
}

// The option's name as it is written on the command line, without its dashes and its value.
QString nameIn(const QString &argument)
{
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    return name.left(name.indexOf(u'='));
}

// Why the parser refused the arguments: an unknown option; otherwise a flag was given a value
// after "=", or the last argument is an option that takes a value, with none after it.
QString grammarError(const QCommandLineParser &parser, const Options &options, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return QCoreApplication::translate("RenderArguments", "opzione sconosciuta: %1%2")
            .arg(name.size() == 1 ? u"-" : u"--", shortened(name));
    }
    const auto isFlag = [&options](const QString &name) {
        const QList<QCommandLineOption> all = options.all();
        return std::any_of(all.begin(), all.end(), [&name](const QCommandLineOption &option) {
            return option.names().contains(name) && option.valueName().isEmpty();
        });
    };
    for (const QString &argument : arguments.sliced(1))
        if (argument.startsWith(u'-') && argument.contains(u'=') && isFlag(nameIn(argument)))
            return QCoreApplication::translate("RenderArguments", "%1 non vuole un valore")
                .arg(shortened(argument.left(argument.indexOf(u'='))));
    return QCoreApplication::translate("RenderArguments", "manca il valore di %1")
        .arg(shortened(arguments.constLast()));
}

// A whole number of ASCII digits only, from `least` to `most`.
std::optional<int> wholeIn(QStringView text, int least, int most)
{
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int value = text.toInt();
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

// "W" of "WxH": from 1 to maximumSide.
std::optional<int> side(QStringView text)
{
    return wholeIn(text, 1, maximumSide);
}

// "NAME=A:B" of --sweep, into `film`; or why not.
Result<Done> readSweep(const QString &text, FilmRequest &film)
{
    const Failure why { QCoreApplication::translate(
                            "RenderArguments", "--sweep vuole NOME=A:B, NOME tra MAG1, MIN1, MAG2, MIN2 e PR: «%1»")
                            .arg(text) };
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return why;
    const std::optional<PlotNumber> number = plotNumberNamed(text.first(equals));
    const QStringList ends = text.sliced(equals + 1).split(u':');
    if (!number || ends.size() != 2)
        return why;
    const std::optional<double> from = Numbers::read(ends[0], QLocale::c());
    const std::optional<double> to = Numbers::read(ends[1], QLocale::c());
    if (!from || !to)
        return why;
    film.number = int(*number);
    film.from = *from;
    film.to = *to;
    return Done {};
}

std::optional<QSize> sizeOf(const QString &text)
{
    const qsizetype times = text.indexOf(u'x');
    if (times < 0)
        return std::nullopt;
    const auto width = side(QStringView(text).first(times));
    const auto height = side(QStringView(text).sliced(times + 1));
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

// The five numbers of a plot, or why they are not.
Result<CurveParameters> plotOf(const QString &text)
{
    const QStringList fields = text.split(u',');
    // More than five fields is most often a decimal comma, as the program's windows take it.
    if (fields.size() > 5)
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--plot vuole cinque numeri separati da virgole, con il punto "
                                                     "come separatore decimale (7.2, non 7,2): «%1»")
                             .arg(shortened(text)) };
    if (fields.size() != 5)
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--plot vuole cinque numeri separati da virgole: «%1»")
                             .arg(shortened(text)) };
    double values[5] {};
    for (qsizetype i = 0; i < 5; ++i) {
        const std::optional<double> value = Numbers::read(fields[i], QLocale::c());
        if (!value)
            return Failure {
                QCoreApplication::translate("RenderArguments", "--plot: «%1» non è un numero").arg(shortened(fields[i]))
            };
        values[i] = *value;
    }
    return CurveParameters { values[0], values[1], values[2], values[3], values[4] };
}

// The first option other than the plots' that is given more than once.
std::optional<QString> repeated(const QCommandLineParser &parser, const Options &options)
{
    for (const QCommandLineOption &option : { options.size, options.incr, options.scale, options.output })
        if (parser.values(option).size() > 1)
            return option.names().constLast();
    return std::nullopt;
}

// Whether an aspect factor can draw the plots: a plot's height in user units, Incr times its
// width, must be a number that the picture can be mapped to.
Result<Done> checkAspect(double incr, const std::vector<CurveParameters> &plots, const QString &text)
{
    if (!(std::isfinite(incr) && incr > 0.0))
        return Failure { QCoreApplication::translate("RenderArguments", "--incr vuole un numero maggiore di 0: «%1»")
                             .arg(shortened(text)) };
    for (std::size_t i = 0; i < plots.size(); ++i)
        if (checkPlot(plots[i], incr) == PlotOutcome::NotCalibrated)
            return Failure { QCoreApplication::translate("RenderArguments",
                                                         "--incr: con il fattore d'aspetto %1 il grafico %2 ha "
                                                         "un'altezza che non si può disegnare")
                                 .arg(shortened(text))
                                 .arg(i + 1) };
    return Done {};
}

// The examples, each as its name and title on a line, and its description on the next.
QString exampleList()
{
    QString list;
    for (const Examples::Example &example : Examples::all())
        list += QStringLiteral("%1\t%2\n\t%3\n")
                    .arg(QLatin1StringView(example.name), Examples::title(example), Examples::description(example));
    return list;
}

} // namespace

std::variant<RenderRequest, ArgumentsAnswer> readArguments(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    // One dash or two alike: "-output" is "--output", and "-ofile" no option at all.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.all());
    if (!parser.parse(arguments))
        return refusal(grammarError(parser, options, arguments));
    if (parser.isSet(options.help))
        return ArgumentsAnswer { QCoreApplication::translate("RenderArguments", help), 0 };
    if (parser.isSet(options.version))
        return ArgumentsAnswer { QString::fromStdString(versionLine("orvanta-render")), 0 };
    if (parser.isSet(options.listExamples))
        return ArgumentsAnswer { exampleList(), 0 };
    if (parser.positionalArguments().size() > 1)
        return refusal(QCoreApplication::translate("RenderArguments", "argomento inatteso: %1")
                           .arg(shortened(parser.positionalArguments().at(1))));
    if (const auto name = repeated(parser, options))
        return refusal(QCoreApplication::translate("RenderArguments", "%1%2 si dà una volta sola")
                           .arg(name->size() == 1 ? u"-" : u"--", *name));

    RenderRequest request;
    request.plotFile = parser.positionalArguments().value(0);
    if (parser.isSet(options.animate) && parser.isSet(options.sweep))
        return refusal(QCoreApplication::translate("RenderArguments", "--animate e --sweep non vanno insieme"));
    if (parser.isSet(options.animate) || parser.isSet(options.sweep)) {
        FilmRequest film;
        film.kind = parser.isSet(options.sweep) ? FilmRequest::Kind::Sweep : FilmRequest::Kind::Motion;
        if (film.kind == FilmRequest::Kind::Sweep) {
            if (const Result<Done> read = readSweep(parser.value(options.sweep), film); !read.ok())
                return refusal(read.failure());
        } else if (parser.isSet(options.frames)) {
            return refusal(QCoreApplication::translate("RenderArguments", "--frames vale solo con --sweep"));
        }
        struct Whole
        {
            const QCommandLineOption &option;
            int least, most;
            int &value;
        };
        for (const Whole &whole :
             { Whole { options.frames, 1, 100000, film.frames }, Whole { options.fps, 1, 120, film.framesPerSecond },
               Whole { options.speed, 1, 180, film.speed }, Whole { options.loop, 0, 65535, film.plays } }) {
            if (!parser.isSet(whole.option))
                continue;
            const QString text = parser.value(whole.option);
            const std::optional<int> value = wholeIn(text, whole.least, whole.most);
            if (!value)
                return refusal(QCoreApplication::translate("RenderArguments",
                                                           "--%1 vuole un numero intero da %2 a %3: «%4»")
                                   .arg(whole.option.names().constFirst())
                                   .arg(whole.least)
                                   .arg(whole.most)
                                   .arg(text));
            whole.value = *value;
        }
        request.film = film;
        request.size = QSize(960, 540);
    } else {
        for (const QCommandLineOption *option : { &options.frames, &options.fps, &options.speed, &options.loop })
            if (parser.isSet(*option))
                return refusal(QCoreApplication::translate("RenderArguments", "--%1 vale solo con --animate o --sweep")
                                   .arg(option->names().constFirst()));
    }
    if (parser.isSet(options.size)) {
        const QString text = parser.value(options.size);
        const std::optional<QSize> size = sizeOf(text);
        if (!size)
            return refusal(QCoreApplication::translate("RenderArguments",
                                                       "--size vuole LARGHEZZAxALTEZZA, da 1 a %1 pixel per lato: «%2»")
                               .arg(maximumSide)
                               .arg(shortened(text)));
        request.size = *size;
    }
    request.incr = double(request.size.height()) / request.size.width();
    if (parser.isSet(options.incr)) {
        const QString text = parser.value(options.incr);
        const std::optional<double> incr = Numbers::read(text, QLocale::c());
        if (!incr)
            return refusal(
                QCoreApplication::translate("RenderArguments", "--incr: «%1» non è un numero").arg(shortened(text)));
        request.incr = *incr;
    }
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        if (text != u"1" && text != u"2" && text != u"4")
            return refusal(
                QCoreApplication::translate("RenderArguments", "--scale vuole 1, 2 o 4: «%1»").arg(shortened(text)));
        request.scale = text.toInt();
    }

    // The plots in the order of their options, "--sample" among "--plot"s.
    const QStringList plotTexts = parser.values(options.plot);
    const QStringList exampleNames = parser.values(options.example);
    qsizetype nextPlot = 0, nextExample = 0;
    for (const QString &name : parser.optionNames()) {
        if (options.sample.names().contains(name)) {
            request.plots.push_back(sampleParameters);
        } else if (options.example.names().contains(name)) {
            const QString exampleName = exampleNames[nextExample++];
            const Examples::Example *example = Examples::named(exampleName);
            if (!example)
                return refusal(QCoreApplication::translate("RenderArguments",
                                                           "--example: «%1» non è un esempio (--list-examples li "
                                                           "elenca)")
                                   .arg(shortened(exampleName)));
            request.plots.push_back(Examples::values(*example));
        } else if (options.plot.names().contains(name)) {
            const Result<CurveParameters> plot = plotOf(plotTexts[nextPlot++]);
            if (!plot.ok())
                return refusal(plot.failure());
            request.plots.push_back(*plot);
        }
    }
    if (request.plots.empty() && request.plotFile.isEmpty())
        return refusal(QCoreApplication::translate("RenderArguments",
                                                   "manca il grafico: --plot MAG1,MIN1,MAG2,MIN2,PR, --sample, "
                                                   "--example NOME o un file di grafici"));
    // A film is of the plots given here, which are known before it starts; a file's come later.
    if (request.film && !request.plotFile.isEmpty())
        return refusal(QCoreApplication::translate("RenderArguments",
                                                   "--animate e --sweep prendono i grafici da --plot, --sample o "
                                                   "--example, non da un file di grafici"));
    // A file's plots are read later; a factor that no plot can take is refused here all the same.
    const QString incrText = parser.isSet(options.incr) ? parser.value(options.incr) : QString::number(request.incr);
    if (const Result<Done> aspect = checkAspect(request.incr, request.plots, incrText); !aspect.ok())
        return refusal(aspect.failure());

    if (!parser.isSet(options.output))
        return refusal(QCoreApplication::translate("RenderArguments", "manca il file da scrivere: -o FILE"));
    request.output = parser.value(options.output);
    // Whatever standard output is, a pipe, a terminal or a file that the shell opened, this
    // name is it: written into as "-" is, never replaced.
    if (request.output == u"/dev/stdout")
        request.output = QStringLiteral("-");
    if (request.output.size() > longestFileName)
        return refusal(QCoreApplication::translate("RenderArguments",
                                                   "-o: il nome del file è troppo lungo: %1 caratteri, al più %2")
                           .arg(request.output.size())
                           .arg(longestFileName));
    if (request.film) {
        if (!MovieFile::formatOf(request.output) && !MovieFile::isFramePattern(request.output))
            return refusal(QCoreApplication::translate(
                               "RenderArguments", "-o: «%1» non finisce in %2 e non è un nome di fotogrammi come %3")
                               .arg(shortened(request.output), PictureFormats::listed(PictureFormats::Medium::Film),
                                    QStringLiteral("fotogramma-%04d.png")));
        return request;
    }
    if (MovieFile::formatOf(request.output))
        return refusal(QCoreApplication::translate("RenderArguments",
                                                   "-o: «%1» è un filmato: serve --animate o --sweep")
                           .arg(shortened(request.output)));
    if (request.output != u"-") {
        std::optional<PictureFile::Format> format = PictureFile::formatOf(request.output);
        // A pipe or a device has no extension to tell the format: it gets a PNG, as "-" does.
        const FileTarget kind = fileTargetOf(request.output);
        if (!format && (kind == FileTarget::Fifo || kind == FileTarget::CharacterDevice))
            format = PictureFile::Format::Png;
        if (!format)
            return refusal(QCoreApplication::translate("RenderArguments", "-o: «%1» non finisce in %2")
                               .arg(shortened(request.output), PictureFormats::listed(PictureFormats::Medium::Still)));
        request.format = *format;
    }
    if (request.format == PictureFile::Format::Png
        && std::max(request.size.width(), request.size.height()) * request.scale > maximumSide)
        return refusal(QCoreApplication::translate("RenderArguments", "--size per --scale supera %1 pixel per lato")
                           .arg(maximumSide));
    return request;
}
