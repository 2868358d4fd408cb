// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/renderarguments.h"

#include "export/filewriter.h"
#include "export/pictureformats.h"
#include "movie/movieformat.h"
#include "movie/plotnumber.h"
#include "plotfiles/examples.h"
#include "render/renderoptions.h"
#include "runtime/numbers.h"
#include "runtime/quoting.h"
#include "runtime/result.h"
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

ArgumentsAnswer refusal(const QString &why)
{
    return { QCoreApplication::translate("RenderArguments", "orvanta-render: %1\n").arg(why) + RenderOptions::usage(),
             1 };
}

// The option's name as it is written on the command line, without its dashes and its value.
QString nameIn(const QString &argument)
{
    // "--fps=30" gives "fps", and "-h=1" gives "h". Without a "=", indexOf() is -1 and left() then
    // returns the whole name.
    QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    return name.left(name.indexOf(u'='));
}

// Why the parser refused the arguments: an unknown option; otherwise a flag was given a value
// after "=", or the last argument is an option that takes a value, with none after it.
QString grammarError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return QCoreApplication::translate("RenderArguments", "opzione sconosciuta: %1%2")
            .arg(name.size() == 1 ? u"-" : u"--", quoted(name));
    }
    const auto isFlag = [](const QString &name) {
        const std::span<const RenderOptions::Option> all = RenderOptions::all();
        return std::any_of(all.begin(), all.end(), [&name](const RenderOptions::Option &option) {
            return option.isOption() && *option.value == '\0'
                && (name == QLatin1StringView(option.name) || (name.size() == 1 && name.front() == option.letter));
        });
    };
    for (const QString &argument : arguments.sliced(1))
        if (argument.startsWith(u'-') && argument.contains(u'=') && isFlag(nameIn(argument)))
            return QCoreApplication::translate("RenderArguments", "%1 non vuole un valore")
                .arg(quoted(argument.left(argument.indexOf(u'='))));
    return QCoreApplication::translate("RenderArguments", "manca il valore di %1").arg(quoted(arguments.constLast()));
}

// A whole number of ASCII digits only, from `least` to `most`.
std::optional<int> wholeIn(QStringView text, int least, int most)
{
    // Six characters at most keep the value within 999999, so toInt() cannot overflow, and still
    // leave room for the largest bound asked for, 100000. Leading zeros count: "0000001" is
    // refused for its length.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    // toInt() by itself would also take a sign; here "+5" and "-1" are refused, as are digits of
    // other scripts.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int value = text.toInt();
    // Both bounds are allowed values: with 1 and 120, "1" and "120" pass, "0" and "121" do not.
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

// "W" of "WxH": from 1 to maximumSide.
std::optional<int> side(QStringView text)
{
    // Zero is refused here, and readArguments() relies on it when it divides the height by the
    // width.
    return wholeIn(text, 1, maximumSide);
}

// "NAME=A:B" of --sweep, into `film`; or why not.
Result<Done> readSweep(const QString &text, FilmRequest &film)
{
    const Failure why { QCoreApplication::translate(
                            "RenderArguments", "--sweep vuole NOME=A:B, NOME tra MAG1, MIN1, MAG2, MIN2 e PR: «%1»")
                            .arg(quoted(text)) };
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

// "1920x1080" is cut at the first small "x", at index 4, into "1920" and "1080". A side left
// empty, as in "x1080", or a second "x", which falls into the height, is refused by side().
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
                             .arg(quoted(text)) };
    if (fields.size() != 5)
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--plot vuole cinque numeri separati da virgole: «%1»")
                             .arg(quoted(text)) };
    double values[5] {};
    for (qsizetype i = 0; i < 5; ++i) {
        const std::optional<double> value = Numbers::read(fields[i], QLocale::c());
        if (!value)
            return Failure {
                QCoreApplication::translate("RenderArguments", "--plot: «%1» non è un numero").arg(quoted(fields[i]))
            };
        values[i] = *value;
    }
    return CurveParameters { values[0], values[1], values[2], values[3], values[4] };
}

// Each option that the table says is given once, given once.
Result<Done> checkGivenOnce(const QCommandLineParser &parser)
{
    const QStringList given = parser.optionNames();
    for (const RenderOptions::Option &option : RenderOptions::all()) {
        if (!option.isOption() || option.repeats)
            continue;
        const auto times = std::count_if(given.begin(), given.end(), [&option](const QString &name) {
            return &RenderOptions::named(name) == &option;
        });
        if (times > 1)
            return Failure { QCoreApplication::translate("RenderArguments", "%1%2 si dà una volta sola")
                                 .arg(u"--", QLatin1StringView(option.name)) };
    }
    return Done {};
}

// Whether an aspect factor can draw the plots: a plot's height in user units, Incr times its
// width, must be a number that the picture can be mapped to.
Result<Done> checkAspect(double incr, const std::vector<CurveParameters> &plots, const QString &text)
{
    if (!(std::isfinite(incr) && incr > 0.0))
        return Failure { QCoreApplication::translate("RenderArguments", "--incr vuole un numero maggiore di 0: «%1»")
                             .arg(quoted(text)) };
    for (std::size_t i = 0; i < plots.size(); ++i)
        if (checkPlot(plots[i], incr) == PlotOutcome::NotCalibrated)
            return Failure { QCoreApplication::translate("RenderArguments",
                                                         "--incr: con il fattore d'aspetto %1 il grafico %2 ha "
                                                         "un'altezza che non si può disegnare")
                                 .arg(quoted(text))
                                 .arg(i + 1) };
    return Done {};
}

// The examples, each as its name and title on a line, and its description on the next.
QString exampleList()
{
    // All three texts go into one arg() call, so a "%1" inside a title or a description is not
    // taken for a place to fill.
    QString list;
    for (const Examples::Example &example : Examples::all())
        list += QStringLiteral("%1\t%2\n\t%3\n")
                    .arg(QLatin1StringView(example.name), Examples::title(example), Examples::description(example));
    return list;
}

// --animate or --sweep and the film's whole numbers, each checked against what it needs; a
// film's numbers without a film are refused.
Result<Done> readFilm(const QCommandLineParser &parser, RenderRequest &request)
{
    const bool animate = parser.isSet(QStringLiteral("animate"));
    const bool sweep = parser.isSet(QStringLiteral("sweep"));
    if (animate && sweep)
        return Failure { QCoreApplication::translate("RenderArguments", "--animate e --sweep non vanno insieme") };
    if (!animate && !sweep) {
        for (const RenderOptions::Option &option : RenderOptions::all())
            if (option.needs != RenderOptions::Needs::Nothing && parser.isSet(QLatin1StringView(option.name)))
                return Failure { QCoreApplication::translate("RenderArguments",
                                                             "--%1 vale solo con --animate o --sweep")
                                     .arg(QLatin1StringView(option.name)) };
        return Done {};
    }

    FilmRequest film;
    film.kind = sweep ? FilmRequest::Kind::Sweep : FilmRequest::Kind::Motion;
    if (const Result<Done> read = sweep ? readSweep(parser.value(QStringLiteral("sweep")), film) : Done {}; !read.ok())
        return read;
    for (const RenderOptions::Option &option : RenderOptions::all()) {
        const QString name = QLatin1StringView(option.name);
        if (option.needs == RenderOptions::Needs::Nothing || !parser.isSet(name))
            continue;
        if (option.needs == RenderOptions::Needs::Sweep && !sweep)
            return Failure { QCoreApplication::translate("RenderArguments", "--%1 vale solo con --sweep").arg(name) };
        const QString text = parser.value(name);
        const std::optional<int> value = wholeIn(text, option.least, option.most);
        if (!value)
            return Failure { QCoreApplication::translate("RenderArguments",
                                                         "--%1 vuole un numero intero da %2 a %3: «%4»")
                                 .arg(name)
                                 .arg(option.least)
                                 .arg(option.most)
                                 .arg(quoted(text)) };
        film.*option.whole = *value;
    }
    request.film = film;
    request.size = QSize(960, 540);
    return Done {};
}

// The picture's size, its aspect factor and its scale.
Result<Done> readStill(const QCommandLineParser &parser, RenderRequest &request)
{
    if (parser.isSet(QStringLiteral("size"))) {
        const QString text = parser.value(QStringLiteral("size"));
        const std::optional<QSize> size = sizeOf(text);
        if (!size)
            return Failure { QCoreApplication::translate(
                                 "RenderArguments", "--size vuole LARGHEZZAxALTEZZA, da 1 a %1 pixel per lato: «%2»")
                                 .arg(maximumSide)
                                 .arg(quoted(text)) };
        request.size = *size;
    }
    request.incr = double(request.size.height()) / request.size.width();
    if (parser.isSet(QStringLiteral("incr"))) {
        const QString text = parser.value(QStringLiteral("incr"));
        const std::optional<double> incr = Numbers::read(text, QLocale::c());
        if (!incr)
            return Failure {
                QCoreApplication::translate("RenderArguments", "--incr: «%1» non è un numero").arg(quoted(text))
            };
        request.incr = *incr;
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        const QString text = parser.value(QStringLiteral("scale"));
        if (text != u"1" && text != u"2" && text != u"4")
            return Failure {
                QCoreApplication::translate("RenderArguments", "--scale vuole 1, 2 o 4: «%1»").arg(quoted(text))
            };
        request.scale = text.toInt();
    }
    return Done {};
}

// The turns of --turns, for the plots given on the command line; none when it is not given.
Result<std::optional<int>> readTurns(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("turns")))
        return std::optional<int>();
    const RenderOptions::Option &option = RenderOptions::named(u"turns");
    const QString text = parser.value(QStringLiteral("turns"));
    if (const std::optional<int> turns = wholeIn(text, option.least, option.most))
        return turns;
    return Failure { QCoreApplication::translate("RenderArguments", "--turns vuole un numero intero da %1 a %2: «%3»")
                         .arg(option.least)
                         .arg(option.most)
                         .arg(quoted(text)) };
}

// The view the plots are drawn in: --projector and --line-width, which the motion, drawn in
// the animation window's own view, does not take.
Result<Done> readView(const QCommandLineParser &parser, RenderRequest &request)
{
    request.view.projector = parser.isSet(QStringLiteral("projector"));
    if (parser.isSet(QStringLiteral("line-width"))) {
        const RenderOptions::Option &option = RenderOptions::named(u"line-width");
        const QString text = parser.value(QStringLiteral("line-width"));
        const std::optional<int> width = wholeIn(text, option.least, option.most);
        if (!width)
            return Failure { QCoreApplication::translate("RenderArguments",
                                                         "--%1 vuole un numero intero da %2 a %3: «%4»")
                                 .arg(QLatin1StringView(option.name))
                                 .arg(option.least)
                                 .arg(option.most)
                                 .arg(quoted(text)) };
        request.view.lineWidth = *width;
    }
    if (request.film && request.film->kind == FilmRequest::Kind::Motion && request.view != ViewOptions {})
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--projector e --line-width non valgono con --animate") };
    return Done {};
}

// The plots in the order of their options, "--sample" and "--example" among "--plot"s, after
// the file's, with the turns of --turns; then whether the aspect factor can draw them.
Result<Done> readPlots(const QCommandLineParser &parser, RenderRequest &request)
{
    request.plotFile = parser.positionalArguments().value(0);
    const Result<std::optional<int>> turns = readTurns(parser);
    if (!turns.ok())
        return turns.unmade();
    const auto withTurns = [&turns](CurveParameters p) {
        p.turns = turns->value_or(p.turns);
        return p;
    };
    const QStringList plotTexts = parser.values(QStringLiteral("plot"));
    const QStringList exampleNames = parser.values(QStringLiteral("example"));
    qsizetype nextPlot = 0, nextExample = 0;
    for (const QString &given : parser.optionNames()) {
        const QLatin1StringView name(RenderOptions::named(given).name);
        if (name == "sample") {
            request.plots.push_back(withTurns(sampleParameters));
        } else if (name == "example") {
            const QString exampleName = exampleNames[nextExample++];
            const Examples::Example *example = Examples::named(exampleName);
            if (!example)
                return Failure { QCoreApplication::translate("RenderArguments",
                                                             "--example: «%1» non è un esempio (--list-examples li "
                                                             "elenca)")
                                     .arg(quoted(exampleName)) };
            request.plots.push_back(withTurns(Examples::values(*example)));
        } else if (name == "plot") {
            const Result<CurveParameters> plot = plotOf(plotTexts[nextPlot++]);
            if (!plot.ok())
                return plot.unmade();
            request.plots.push_back(withTurns(*plot));
        }
    }
    if (request.plots.empty() && request.plotFile.isEmpty())
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "manca il grafico: --plot MAG1,MIN1,MAG2,MIN2,PR, --sample, "
                                                     "--example NOME o un file di grafici") };
    // A film is of the plots given here, which are known before it starts; a file's come later.
    if (request.film && !request.plotFile.isEmpty())
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--animate e --sweep prendono i grafici da --plot, --sample o "
                                                     "--example, non da un file di grafici") };
    // A file's plots are read later; a factor that no plot can take is refused here all the same.
    const QString incrText = parser.isSet(QStringLiteral("incr")) ? parser.value(QStringLiteral("incr"))
                                                                  : QString::number(request.incr);
    return checkAspect(request.incr, request.plots, incrText);
}

// The format of the still picture `output` names: its extension's, or for standard output, a
// FIFO or a device without one, the streams'.
Result<PictureFile::Format> stillFormatOf(const QString &output)
{
    const auto streamFormat = std::get<PictureFile::Format>(PictureFormats::forStreams().writer);
    if (output == u"-")
        return streamFormat;
    if (MovieFile::formatOf(output))
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "-o: «%1» è un filmato: serve --animate o --sweep")
                             .arg(quoted(output)) };
    if (const std::optional<PictureFile::Format> format = PictureFile::formatOf(output))
        return *format;
    if (const FileTarget kind = fileTargetOf(output); kind == FileTarget::Fifo || kind == FileTarget::CharacterDevice)
        return streamFormat;
    return Failure { QCoreApplication::translate("RenderArguments", "-o: «%1» non finisce in %2")
                         .arg(quoted(output), PictureFormats::listed(PictureFormats::Medium::Still)) };
}

// The name of the file to write.
Result<Done> readOutputName(const QCommandLineParser &parser, RenderRequest &request)
{
    if (!parser.isSet(QStringLiteral("output")))
        return Failure { QCoreApplication::translate("RenderArguments", "manca il file da scrivere: -o FILE") };
    request.output = parser.value(QStringLiteral("output"));
    // Whatever standard output is, a pipe, a terminal or a file that the shell opened, this
    // name is it: written into as "-" is, never replaced.
    if (request.output == u"/dev/stdout")
        request.output = QStringLiteral("-");
    if (request.output.size() > longestFileName)
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "-o: il nome del file è troppo lungo: %1 caratteri, al più %2")
                             .arg(request.output.size())
                             .arg(longestFileName) };
    return Done {};
}

// What the file to write is: a film's file or frames, or a still picture's format.
Result<Done> readOutputFormat(const QCommandLineParser &, RenderRequest &request)
{
    if (request.film) {
        if (!MovieFile::formatOf(request.output) && !MovieFile::isFramePattern(request.output))
            return Failure { QCoreApplication::translate(
                                 "RenderArguments", "-o: «%1» non finisce in %2 e non è un nome di fotogrammi come %3")
                                 .arg(quoted(request.output), PictureFormats::listed(PictureFormats::Medium::Film),
                                      QStringLiteral("fotogramma-%04d.png")) };
        return Done {};
    }
    const Result<PictureFile::Format> format = stillFormatOf(request.output);
    if (!format.ok())
        return format.unmade();
    request.format = *format;
    if (const QSize pixels = PictureFormats::rowOf(request.format).pixels(request.size, request.scale);
        std::max(pixels.width(), pixels.height()) > maximumSide)
        return Failure { QCoreApplication::translate("RenderArguments", "--size per --scale supera %1 pixel per lato")
                             .arg(maximumSide) };
    return Done {};
}

// The example the last plot given comes from: "--sample" is the Earth and the Moon's; none for
// a "--plot".
const Examples::Example *lastExampleOf(const QCommandLineParser &parser)
{
    const QStringList exampleNames = parser.values(QStringLiteral("example"));
    qsizetype nextExample = 0;
    const Examples::Example *last = nullptr;
    for (const QString &given : parser.optionNames()) {
        const QLatin1StringView name(RenderOptions::named(given).name);
        if (name == "sample")
            last = Examples::named(QStringLiteral("terra-luna"));
        else if (name == "example")
            last = Examples::named(exampleNames[nextExample++]);
        else if (name == "plot")
            last = nullptr;
    }
    return last;
}

// --view direction: the direction of P seen from O along the last plot, into a CSV file,
// instead of a picture.
Result<Done> readDirection(const QCommandLineParser &parser, RenderRequest &request)
{
    const QString view = parser.value(QStringLiteral("view"));
    if (view != u"direction")
        return Failure {
            QCoreApplication::translate("RenderArguments", "--view vuole direction: «%1»").arg(quoted(view))
        };
    if (request.film)
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--view direction non va con --animate e --sweep") };
    if (request.plots.empty())
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "--view direction vuole un grafico da --plot, --sample o "
                                                     "--example") };
    if (!request.output.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return Failure { QCoreApplication::translate("RenderArguments",
                                                     "-o: con --view direction il file è un .csv: «%1»")
                             .arg(quoted(request.output)) };
    const Examples::Example *example = lastExampleOf(parser);
    request.direction = DirectionRequest { example && example->sunAtCentre, example ? example->firstPeriodDays : 0.0 };
    return Done {};
}

} // namespace

std::variant<RenderRequest, ArgumentsAnswer> readArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // One dash or two alike: "-output" is "--output", and "-ofile" no option at all.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(RenderOptions::forParser());
    if (!parser.parse(arguments))
        return refusal(grammarError(parser, arguments));
    if (parser.isSet(QStringLiteral("help")))
        return ArgumentsAnswer { RenderOptions::help(), 0 };
    if (parser.isSet(QStringLiteral("version")))
        return ArgumentsAnswer { QString::fromStdString(versionLine("orvanta-render")), 0 };
    if (parser.isSet(QStringLiteral("list-examples")))
        return ArgumentsAnswer { exampleList(), 0 };
    if (parser.positionalArguments().size() > 1)
        return refusal(QCoreApplication::translate("RenderArguments", "argomento inatteso: %1")
                           .arg(quoted(parser.positionalArguments().at(1))));

    if (const Result<Done> once = checkGivenOnce(parser); !once.ok())
        return refusal(once.failure());

    RenderRequest request;
    // The readers in turn, the film's first for the size it starts from: the first thing
    // wrong is the one told.
    for (const auto read : { readFilm, readStill, readView, readPlots, readOutputName })
        if (const Result<Done> readHere = read(parser, request); !readHere.ok())
            return refusal(readHere.failure());
    // A folder is told as what it is, whether its name looks like a picture's ("d.png") or
    // not ("pictures"), before a frame or a picture is drawn for it, as the writing would.
    if (request.output != u"-" && fileTargetOf(request.output) == FileTarget::Folder)
        return ArgumentsAnswer {
            QCoreApplication::translate("RenderArguments", "orvanta-render: %1\n")
                .arg(FileWriter::notSaved(request.output,
                                          QCoreApplication::translate("FileWriter", "è una cartella, non un file"))),
            4
        };
    const Result<Done> output = parser.isSet(QStringLiteral("view")) ? readDirection(parser, request)
                                                                     : readOutputFormat(parser, request);
    if (!output.ok())
        return refusal(output.failure());
    return request;
}
