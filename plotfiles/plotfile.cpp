// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotfile.h"

#include "export/filewriter.h"
#include "runtime/quoting.h"
#include "runtime/regularfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The names of the five numbers, in the parameter window's order, in the file as in the program.
const std::array<QString, 5> valueNames { QStringLiteral("AsseMag1"), QStringLiteral("AsseMin1"),
                                          QStringLiteral("AsseMag2"), QStringLiteral("AsseMin2"),
                                          QStringLiteral("PR") };

// Shared by insertTurns, Reader::turns and pointsOfPlots, which must agree on the spelling: the
// member is optional, so a mismatch would read as one turn instead of failing.
const QString turnsName = QStringLiteral("turns");

// The order is that of SavedPlot::Ending, because toJson indexes this array with the enumerator
// and Reader::plot turns a position back into one: Stopped is 2, "stopped". Reordering either
// alone would change what existing files mean.
const std::array<QString, 3> endingNames { QStringLiteral("whole"), QStringLiteral("refused"),
                                           QStringLiteral("stopped") };

// Pairs with valueNames index by index, so that writing and reading share one mapping: index 4 is
// PR in both. The pointers lead into `p` and are good only while it lives; the turns are not among
// them.
std::array<double *, 5> numbersOf(CurveParameters &p)
{
    return { &p.AsseMag1, &p.AsseMin1, &p.AsseMag2, &p.AsseMin2, &p.PR };
}

// Takes its parameters by value because numbersOf needs an object it may modify. The turns are
// left out, and insertTurns adds them beside this object, not inside it.
QJsonObject numbersObject(CurveParameters p)
{
    QJsonObject object;
    const auto numbers = numbersOf(p);
    for (std::size_t i = 0; i < valueNames.size(); ++i)
        object.insert(valueNames[i], *numbers[i]);
    return object;
}

// The turns beside the values, for a plot of more than one: a reader of the first version,
// which would draw one turn of it, is to refuse the file instead.
void insertTurns(QJsonObject &object, const CurveParameters &p)
{
    // The same condition as in versionFor, so the member appears only in files marked with the
    // newer version. Changing one without the other would let a first-version file carry turns.
    if (p.turns != minimumTurns)
        object.insert(turnsName, p.turns);
}

// The first version for a file of plots of one turn each, which any reader draws as it was.
int versionFor(const PlotSet &set)
{
    const auto manyTurns = [](const CurveParameters &p) { return p.turns != minimumTurns; };
    // The explore window counts as well as the plots: a set of one-turn plots whose explore state
    // has 3 turns is still written as version 2.
    const bool needsTurns = std::ranges::any_of(set.plots,
                                                [&](const SavedPlot &plot) { return manyTurns(plot.values); })
        || (set.explore && manyTurns(set.explore->values));
    return needsTurns ? PlotFile::version : 1;
}

// A file that does not read, and where: the member's path ("plots[2].values.PR").
struct Unreadable
{
    QString where;
};

// A missing member gives an undefined value, which is not a double, so absence, a wrong type and a
// number written as a string such as "3" all end as nullopt.
std::optional<double> finiteNumber(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

// Reading members that must be there and of their kind; a missing or wrong one throws the
// place, which fromJson turns into its message.
class Reader
{
public:
    // `where` is the prefix of the path and already ends with its dot, or is empty at the top
    // level: "plots[2].values." and "PR" give the place that the message shows.
    static double number(const QJsonObject &object, const QString &name, const QString &where)
    {
        const std::optional<double> value = finiteNumber(object.value(name));
        if (!value)
            throw Unreadable { where + name };
        return *value;
    }

    // Both ends of the range are allowed. JSON numbers arrive as doubles, so 3.0 passes as 3 while
    // 2.5 is refused.
    static qint64 whole(const QJsonObject &object, const QString &name, const QString &where, qint64 low, qint64 high)
    {
        const double value = number(object, name, where);
        // The range has to be checked before the conversion below, since converting a double that
        // the integer type cannot hold is undefined.
        if (value != std::floor(value) || value < double(low) || value > double(high))
            throw Unreadable { where + name };
        return qint64(value);
    }

    // Functions with a parameter also called `object` have to call this one as Reader::object,
    // because the parameter hides the name.
    static QJsonObject object(const QJsonObject &object, const QString &name, const QString &where)
    {
        const QJsonValue value = object.value(name);
        if (!value.isObject())
            throw Unreadable { where + name };
        return value.toObject();
    }

    static QString text(const QJsonObject &object, const QString &name, const QString &where)
    {
        const QJsonValue value = object.value(name);
        if (!value.isString())
            throw Unreadable { where + name };
        return value.toString();
    }

    // Fills the five numbers from the nested "values" object and leaves the turns to the caller,
    // as they sit one level up in the file.
    static CurveParameters numbers(const QJsonObject &plot, const QString &where)
    {
        CurveParameters p;
        const QJsonObject values = object(plot, QStringLiteral("values"), where);
        const auto numbers = numbersOf(p);
        for (std::size_t i = 0; i < valueNames.size(); ++i)
            *numbers[i] = number(values, valueNames[i], where + QStringLiteral("values."));
        return p;
    }

    // A plot of one turn has no member for it, as a file of the first version.
    static int turns(const QJsonObject &object, const QString &where)
    {
        // Only absence means one turn. A member that is there but null, 0 or fractional goes on to
        // whole() and makes the file unreadable.
        if (!object.contains(turnsName))
            return minimumTurns;
        return int(whole(object, turnsName, where, minimumTurns, maximumTurns));
    }

    // Reads one entry of "plots", stopping at the first member that fails: the exception drops the
    // half-filled plot, so a caller gets a complete one or none.
    static SavedPlot plot(const QJsonObject &object, const QString &where)
    {
        SavedPlot plot;
        plot.values = numbers(object, where);
        plot.values.turns = turns(object, where);
        // The texts are not compared with the values read above: the values are what is drawn, and
        // the texts only fill the fields.
        const QJsonObject texts = Reader::object(object, QStringLiteral("texts"), where);
        for (std::size_t i = 0; i < valueNames.size(); ++i) {
            plot.texts[i] = text(texts, valueNames[i], where + QStringLiteral("texts."));
            // No field holds more than a number's text can be.
            if (plot.texts[i].size() > 256)
                throw Unreadable { where + QStringLiteral("texts.") + valueNames[i] };
        }
        plot.incr = number(object, QStringLiteral("Incr"), where);
        // The bounds are the colour indices that SavedPlot allows, so one outside the cycle is
        // refused here and not met later in drawing.
        plot.colourIndex = int(whole(object, QStringLiteral("MioColor"), where, 11, 15));
        const QString ending = text(object, QStringLiteral("ending"), where);
        const auto found = std::find(endingNames.begin(), endingNames.end(), ending);
        if (found == endingNames.end())
            throw Unreadable { where + QStringLiteral("ending") };
        // The position in endingNames is the enumerator's value: "refused" is found at 1,
        // Ending::Refused.
        plot.ending = SavedPlot::Ending(found - endingNames.begin());
        // Only a stopped plot has this member, matching toJson; for the other endings the count
        // stays 0 and a "points" member is passed over. Up to 2^53 a double holds every whole
        // number exactly, so the count survives its passage through JSON.
        if (plot.ending == SavedPlot::Ending::Stopped)
            plot.points = whole(object, QStringLiteral("points"), where, 0, qint64(1) << 53);
        return plot;
    }

    // The path is fixed because a file has at most one explore state. Its values are required, its
    // view is not.
    static ExploreState explore(const QJsonObject &object)
    {
        const QString where = QStringLiteral("explore.");
        ExploreState state;
        state.values = numbers(object, where);
        state.values.turns = turns(object, where);
        // Without a view the optional stays empty, which means the plot's own scale and not an
        // error. Once the member is there, its four numbers are all required.
        if (!object.contains(QStringLiteral("view")))
            return state;
        const QJsonObject view = Reader::object(object, QStringLiteral("view"), where);
        const QString inView = where + QStringLiteral("view.");
        const auto extent = [&](const QString &name) {
            // A view of no extent shows nothing and maps no pixel.
            const double value = number(view, name, inView);
            // Only zero is refused; a negative extent is accepted and kept with its sign.
            if (value == 0.0)
                throw Unreadable { inView + name };
            return value;
        };
        const double x = number(view, QStringLiteral("x"), inView);
        const double y = number(view, QStringLiteral("y"), inView);
        state.view = QRectF(x, y, extent(QStringLiteral("width")), extent(QStringLiteral("height")));
        return state;
    }
};

// The file's plots' cost, read from their periods and turns alone before anything else of
// them, so that a file beyond the limit is refused before its plots are read; a plot whose
// period does not read costs its base, and turns that do not read count as one, and either is
// refused with its place afterwards.
qint64 pointsOfPlots(const QJsonArray &plots)
{
    qint64 points = 0;
    for (const QJsonValue &plot : plots) {
        // An entry that is not an object becomes an empty one here, so it still counts with the
        // base cost; fromJson refuses it later with its place.
        const QJsonObject object = plot.toObject();
        const std::optional<double> pr = finiteNumber(
            object.value(QStringLiteral("values")).toObject().value(QStringLiteral("PR")));
        const std::optional<double> turns = finiteNumber(object.value(turnsName));
        // Applies the same tests as Reader::turns, and must do so before the cast to int below,
        // because the number still comes unchecked from the file.
        const bool turnsRead = turns && *turns == std::floor(*turns) && *turns >= minimumTurns
            && *turns <= maximumTurns;
        // For a plot that reads properly this is the same sum as in pointsOf, so a set that save()
        // accepts is not refused for its cost when opened again.
        points += plotPointBound(pr.value_or(0.0), turnsRead ? int(*turns) : minimumTurns);
    }
    return points;
}

// One character that no number's text holds otherwise.
bool isSeparator(const QString &text)
{
    // An empty separator is refused as well; PlotSets::localTexts searches the texts for this
    // string, and an empty one would match at every position.
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    // Characters that belong to a number are excluded because localTexts replaces each occurrence.
    // With "e" as separator, "1e5" would turn into "1.5" under a locale with a decimal point.
    return !c.isDigit() && !c.isSpace() && !c.isLetter() && c != u'+' && c != u'-' && !c.isNull();
}

} // namespace

// The counterpart of fromJson: what is optional there is left out here when it has nothing to say,
// namely the turns, the points and the explore state. It checks no limit itself; save() does that
// first.
QByteArray PlotFile::toJson(const PlotSet &set)
{
    QJsonArray plots;
    for (const SavedPlot &plot : set.plots) {
        QJsonObject texts;
        // The texts go out as they were typed, with the decimal separator of their own locale,
        // which is why the file also records that separator.
        for (std::size_t i = 0; i < valueNames.size(); ++i)
            texts.insert(valueNames[i], plot.texts[i]);
        QJsonObject object { { QStringLiteral("texts"), texts },
                             { QStringLiteral("values"), numbersObject(plot.values) },
                             { QStringLiteral("Incr"), plot.incr },
                             { QStringLiteral("MioColor"), plot.colourIndex },
                             { QStringLiteral("ending"), endingNames[std::size_t(plot.ending)] } };
        insertTurns(object, plot.values);
        if (plot.ending == SavedPlot::Ending::Stopped)
            object.insert(QStringLiteral("points"), double(plot.points));
        plots.append(object);
    }
    QJsonObject file { { QStringLiteral("format"), formatName },
                       { QStringLiteral("version"), versionFor(set) },
                       { QStringLiteral("decimalSeparator"), set.decimalSeparator },
                       { QStringLiteral("plots"), plots } };
    // The member is written only when the set holds an explore state, and its absence reads back
    // as an empty optional.
    if (set.explore) {
        QJsonObject explore { { QStringLiteral("values"), numbersObject(set.explore->values) } };
        insertTurns(explore, set.explore->values);
        // An empty view is left out instead of being written as zeros, which the reader would
        // refuse as a view of no extent.
        if (const std::optional<QRectF> &view = set.explore->view)
            explore.insert(QStringLiteral("view"),
                           QJsonObject { { QStringLiteral("x"), view->x() },
                                         { QStringLiteral("y"), view->y() },
                                         { QStringLiteral("width"), view->width() },
                                         { QStringLiteral("height"), view->height() } });
        file.insert(QStringLiteral("explore"), explore);
    }
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// The checks run from the outside in: JSON, format, version, cost, then the members. So a foreign
// or newer file is told as such before any complaint about a single value. Failures of the first
// four return directly, while those of the members arrive as Unreadable and become a message at
// the end.
Result<PlotSet> PlotFile::fromJson(const QByteArray &contents, const QString &fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    // Valid JSON whose root is an array is refused here too, since the members below need an
    // object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Failure { tr("«%1» non è un file di grafici di Orvanta: non è un testo JSON.").arg(quoted(fileName)) };
    const QJsonObject file = document.object();
    const QJsonValue format = file.value(QStringLiteral("format"));
    if (!format.isString())
        return Failure {
            tr("«%1» non è un file di grafici di Orvanta: non dice il suo formato.").arg(quoted(fileName))
        };
    if (format.toString() != formatName)
        return Failure { tr("«%1» non è un file di grafici di Orvanta: è del formato «%2».")
                             .arg(quoted(fileName), quoted(format.toString())) };
    const std::optional<double> fileVersion = finiteNumber(file.value(QStringLiteral("version")));
    // A missing version, 0 and 1.5 all end here, so that what follows can rely on a whole number
    // from 1 up.
    if (!fileVersion || *fileVersion != std::floor(*fileVersion) || *fileVersion < 1)
        return Failure { tr("In «%1» la versione del formato non si legge.").arg(quoted(fileName)) };
    // Compared as a double, without a conversion to int, so that even a huge version number is
    // simply a newer one. It comes before the plots are looked at, since a later version may lay
    // them out differently.
    if (*fileVersion > version)
        return Failure { tr("«%1» è un file di grafici della versione %2, più recente della %3 che questo programma sa "
                            "leggere: serve un Orvanta più nuovo.")
                             .arg(quoted(fileName), QString::number(*fileVersion, 'f', 0), QString::number(version)) };

    const QJsonValue plots = file.value(QStringLiteral("plots"));
    // If "plots" is missing or is no array, the cost is skipped without a message, and the reading
    // below refuses it with its place.
    if (plots.isArray()) {
        if (const qint64 points = pointsOfPlots(plots.toArray()); points > maximumPoints)
            return Failure { tr("«%1» ha %2 grafici di %3 punti in tutto: se ne aprono fino a %4 punti.")
                                 .arg(quoted(fileName))
                                 .arg(plots.toArray().size())
                                 .arg(points)
                                 .arg(maximumPoints) };
    }
    // The Reader's exceptions stay within this function: callers see only a Result, and a set
    // filled in part is dropped with the block.
    try {
        PlotSet set;
        set.decimalSeparator = Reader::text(file, QStringLiteral("decimalSeparator"), {});
        if (!isSeparator(set.decimalSeparator))
            throw Unreadable { QStringLiteral("decimalSeparator") };
        if (!plots.isArray())
            throw Unreadable { QStringLiteral("plots") };
        const QJsonArray array = plots.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString where = QStringLiteral("plots[%1]").arg(i);
            // Checked here because toObject() would turn a wrong entry into an empty object, and
            // the message would then blame "plots[2].values" instead of "plots[2]". The index
            // counts from 0.
            if (!array[i].isObject())
                throw Unreadable { where };
            set.plots.push_back(Reader::plot(array[i].toObject(), where + u'.'));
        }
        // The explore state may be absent, but one that is present and wrong fails the whole file,
        // even if its plots have read well.
        if (file.contains(QStringLiteral("explore")))
            set.explore = Reader::explore(Reader::object(file, QStringLiteral("explore"), {}));
        return set;
    } catch (const Unreadable &unreadable) {
        return Failure { tr("In «%1» un valore non si legge: %2.").arg(quoted(fileName), unreadable.where) };
    }
}

// Opens, reads within the limit and hands the bytes to fromJson; `fileName` goes along only for
// the messages.
Result<PlotSet> PlotFile::load(const QString &fileName)
{
    QFile file;
    QString why;
    // A folder, a pipe or a device is no file of plots, and a pipe would keep the reader waiting.
    switch (RegularFile::open(file, fileName, why)) {
    case RegularFile::Opened::File:
        break;
    case RegularFile::Opened::NotAFile:
        return Failure { tr("«%1» non è un file di grafici di Orvanta: non è un file.").arg(quoted(fileName)) };
    case RegularFile::Opened::Missing:
        // The reason is taken from the system's own text for ENOENT, while the case below uses the
        // one that the opening put in `why`.
        return Failure { tr("Impossibile aprire «%1»: %2").arg(quoted(fileName), qt_error_string(ENOENT)) };
    case RegularFile::Opened::Failed:
        return Failure { tr("Impossibile aprire «%1»: %2").arg(quoted(fileName), why) };
    }
    // Read one byte beyond the limit, so that a file too large is told whatever its size says.
    const QByteArray contents = file.read(maximumBytes + 1);
    // A file of exactly maximumBytes passes; one byte more fills the extra place asked for above
    // and is refused before any parsing.
    if (contents.size() > maximumBytes)
        return Failure { tr("«%1» è troppo grande per un file di grafici: se ne aprono fino a %2 byte.")
                             .arg(quoted(fileName))
                             .arg(maximumBytes) };
    // read() returns an empty array when it fails, so without this check a read error would be
    // reported as a file that is not JSON.
    if (file.error() != QFileDevice::NoError)
        return Failure { tr("Impossibile leggere «%1»: %2").arg(quoted(fileName), file.errorString()) };
    return fromJson(contents, fileName);
}

// The explore state adds nothing to the sum, and an empty set costs 0. The bound depends on the
// periods and the turns, not on how a plot ended.
qint64 PlotFile::pointsOf(const PlotSet &set)
{
    qint64 points = 0;
    for (const SavedPlot &plot : set.plots)
        points += plotPointBound(plot.values.PR, plot.values.turns);
    return points;
}

Result<Done> PlotFile::save(const QString &fileName, const PlotSet &set)
{
    // The same limit and comparison as in fromJson, so a set of exactly maximumPoints can be both
    // saved and opened. Refusing here, before toJson and the writer, leaves an existing file
    // untouched.
    if (const qint64 points = pointsOf(set); points > maximumPoints)
        return Failure { FileWriter::notSaved(fileName,
                                              tr("i %1 grafici hanno %2 punti in tutto, e un file di "
                                                 "grafici ne tiene fino a %3")
                                                  .arg(set.plots.size())
                                                  .arg(points)
                                                  .arg(maximumPoints)) };
    return FileWriter::write(fileName, toJson(set));
}
