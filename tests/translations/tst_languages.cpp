// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run under every language the program ships a catalogue for, under Italian and under the C
// locale: every window, menu, message and help text is built once as written and once with the
// translators the user's languages choose. Under a catalogue's language no text with words in
// it may stay as written, and each caption fits its control; under Italian and under the C
// locale every text stays byte for byte as written.

#include "animation/animationwindow.h"
#include "app/commandline.h"
#include "calibration/form2.h"
#include "explore/explorewindow.h"
#include "export/filewriter.h"
#include "forms/msgbox.h"
#include "legend/form1.h"
#include "legend/legenddocument.h"
#include "legend/legendpainter.h"
#include "params/form3.h"
#include "plot/curve.h"
#include "plot/form4.h"
#include "render/renderarguments.h"
#include "export/pictureexport.h"
#include "export/picturefile.h"
#include "export/saveformats.h"
#include "tests/support/fakeplotinputs.h"
#include "tests/support/testmain.h"
#include "translations/interfacelanguage.h"
#include "translations/translators.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTest>
#include <QTranslator>
#include <QLibraryInfo>

#include <functional>
#include <memory>

namespace {

// One text a user can see, and where it is.
struct Shown
{
    // Matches a text between the two builds and names it in failure messages, so it holds only
    // parts that do not depend on the language, such as class and object names.
    QString where;
    QString text;
};
using Texts = QList<Shown>;

// Empty texts leave no entry. A text that is empty in just one of the two builds therefore changes
// the length of the list, which everyText() compares first.
void addText(Texts &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty())
        texts.append({ where, text });
}

void addActions(Texts &texts, const QString &where, const QWidget &widget)
{
    for (const QAction *action : widget.actions()) {
        addText(texts, where + QStringLiteral(" action"), action->text());
        // For an action without a tip of its own, Qt derives one from the action's text, so this
        // entry may repeat the one before it.
        addText(texts, where + QStringLiteral(" action tip"), action->toolTip());
    }
}

// Every text of the window and of its children, in the order they were made.
Texts textsOf(QWidget &window)
{
    Texts texts;
    addText(texts, QStringLiteral("title"), window.windowTitle());
    addActions(texts, QStringLiteral("window"), window);
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (int i = 0; i < children.size(); ++i) {
        const QWidget *child = children[i];
        // The child's index comes first, so that two controls of the same class without object
        // names still get different places.
        const QString
            where = QStringLiteral("%1 %2 %3").arg(i).arg(child->metaObject()->className(), child->objectName());
        if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            addText(texts, where, button->text());
        if (const auto *label = qobject_cast<const QLabel *>(child))
            addText(texts, where, label->text());
        if (const auto *frame = qobject_cast<const QGroupBox *>(child))
            addText(texts, where, frame->title());
        addText(texts, where + QStringLiteral(" tip"), child->toolTip());
        addText(texts, where + QStringLiteral(" accessible name"), child->accessibleName());
        addText(texts, where + QStringLiteral(" accessible description"), child->accessibleDescription());
        addActions(texts, where, *child);
    }
    return texts;
}

// Builds a window, reads it and destroys it. Its texts are those of the translators installed at
// the moment of the call, so the same call gives the source texts before installTranslators() and
// the translated ones after it.
template<typename Window, typename... Arguments>
Texts textsOfNew(Arguments &&...arguments)
{
    Window window(std::forward<Arguments>(arguments)...);
    return textsOf(window);
}

// The explore window with a plot drawn, its picture told and its readout shown, then with a
// range whose ends are the wrong way round, which it says under the picture.
Texts exploreTexts()
{
    ExploreWindow window;
    window.explore(sampleParameters, 0.5625, QSize(960, 540));
    window.updateNow();
    Texts texts = textsOf(window);
    auto *low = window.findChild<QLineEdit *>(QStringLiteral("low4"));
    // setText() alone does not count as the user finishing an entry; the Return key that follows
    // is what commits the value.
    low->setText(QStringLiteral("100"));
    QTest::keyClick(low, Qt::Key_Return);
    window.updateNow();
    addText(texts, QStringLiteral("range refused"), window.findChild<QLabel *>(QStringLiteral("message"))->text());
    return texts;
}

// The legend document, a paragraph at a time, and the words of its formulas.
Texts legendTexts()
{
    Texts texts;
    const LegendDocument &legend = legendDocument();
    for (int i = 0; i < int(legend.paragraphs.size()); ++i)
        addText(texts, QStringLiteral("legend paragraph %1").arg(i + 1), legend.paragraphText(i));
    return texts;
}

// The message boxes that the windows' own checks raise.
Texts messages()
{
    Texts texts;
    MessageBoxInterceptor seen([&texts](const QString &text) { addText(texts, QStringLiteral("message"), text); });
    Form2 form2;
    form2.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    PlotSession session;
    Form3 form3(session);
    form3.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    form3.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("x"));
    form3.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    for (const PlotOutcome outcome :
         { PlotOutcome::AxesTooLarge, PlotOutcome::CurveTooFarRight, PlotOutcome::NoScale, PlotOutcome::ScaleOutOfRange,
           PlotOutcome::ScaleTooSmall, PlotOutcome::NotCalibrated, PlotOutcome::PeriodNotPositive,
           PlotOutcome::TooManyPoints })
        addText(texts, QStringLiteral("plot refused"), messageFor(outcome));
    for (const QString &filter : SaveFormats::filters())
        addText(texts, QStringLiteral("save filter"), filter);
    static const QTemporaryDir folder;
    addText(texts, QStringLiteral("no such folder"),
            FileWriter::write(folder.filePath(QStringLiteral("manca/x.png")), "x").failure());
    addText(texts, QStringLiteral("a folder in place"), FileWriter::write(folder.path(), "x").failure());
    return texts;
}

// What the two programs answer to arguments they do not run with. The results are unwrapped
// without a check, so an option added here has to be one that produces an answer; std::get throws
// if readArguments() returns anything else.
Texts commandLines()
{
    Texts texts;
    for (const char *option : { "--help", "--bogus" }) {
        const char *arguments[] = { "orvanta", option };
        addText(texts, QString::fromLatin1(option), QString::fromStdString(answerCommandLine(2, arguments)->text));
    }
    for (const char *option : { "--help", "--bogus", "--plot=1" }) {
        const auto answer = readArguments({ QStringLiteral("orvanta-render"), QString::fromLatin1(option) });
        addText(texts, QStringLiteral("render ") + QString::fromLatin1(option), std::get<ArgumentsAnswer>(answer).text);
    }
    return texts;
}

// A text that says something in words, rather than a name (the program's, a window's, a
// function's in a formula, the same in every language), a letter or a number.
bool hasWords(QString text)
{
    // Only the name itself is taken out: "Form4" leaves nothing and has no words, while
    // "orvanta-render" leaves "-render" and does. The text is passed by value because remove()
    // changes it.
    static const QRegularExpression name(QStringLiteral("Orvanta|\\b(Form[0-9]|arc|tan|cos)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Two letters in a row make a word, accented ones included, so "P" or "x = 5" does not count.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return text.remove(name).contains(word);
}

// The room a control made from a window's design has for its caption, and how it lays it out.
bool captionFits(const QWidget &control, const QString &caption, QString &why)
{
    // Labels keep these defaults: the whole contents rectangle, with the caption wrapped to its
    // width.
    QRect room = control.contentsRect();
    int flags = Qt::TextWordWrap;
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The style knows how much of the button its frame and margins take; the rest is the room
        // for the caption, which may wrap there.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        flags |= Qt::AlignCenter;
    } else if (qobject_cast<const QGroupBox *>(&control)) {
        // A frame's title cannot wrap, so it has to fit on one line, and one average character of
        // the width is held back.
        room.setWidth(room.width() - control.fontMetrics().averageCharWidth());
        flags = Qt::TextSingleLine;
    }
    // Wrapping happens at blanks only, so a single word wider than the room makes this rectangle
    // wider than the room, and too many lines make it taller. Either way contains() below is
    // false.
    const QRect needed = control.fontMetrics().boundingRect(room, flags, caption);
    why = QStringLiteral("%1 needs %2×%3 pixels, has %4×%5")
              .arg(caption)
              .arg(needed.width())
              .arg(needed.height())
              .arg(room.width())
              .arg(room.height());
    return room.contains(needed);
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyText_data();
    void everyText();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void theSaveDialogSpeaksTheProgramsLanguage();
    void theLegendFitsItsPage_data();
    void theLegendFitsItsPage();
    void bothProgramsReadTheirArgumentsInTheLanguage_data();
    void bothProgramsReadTheirArgumentsInTheLanguage();

private:
    using Source = std::function<Texts()>;
    static QList<std::pair<const char *, Source>> sources();

    // The language that installTranslators() chose: "it", "en", or empty under the C locale. The
    // tests pick their expectations by it.
    QString m_language;
    // The texts as written, by the name of their source; filled once in initTestCase() and only
    // read afterwards.
    QHash<QByteArray, Texts> m_written;
};

QList<std::pair<const char *, LanguagesTest::Source>> LanguagesTest::sources()
{
    static FakePlotInputs inputs;
    return {
        { "legend window", [] { return textsOfNew<Form1>(); } },
        { "calibration window", [] { return textsOfNew<Form2>(); } },
        { "parameter window", [] { return textsOfNew<Form3>(inputs.session); } },
        { "plot window", [] { return textsOfNew<Form4>(inputs.session, inputs); } },
        { "animation window", [] { return textsOfNew<AnimationWindow>(AnimationWindow::steadyClock()); } },
        { "explore window", exploreTexts },
        { "legend", [] { return legendTexts(); } },
        { "messages", messages },
        { "command lines", commandLines },
    };
}

// Qt Test runs this before the other tests. The order inside matters: the source texts have to be
// collected before the translators are installed, or everyText() would compare translations with
// themselves.
void LanguagesTest::initTestCase()
{
    for (const auto &[name, source] : sources())
        m_written.insert(name, source());
    m_language = installTranslators(*qApp);
    // Checks that the environment led to the language this run is meant for. An unset variable
    // reads as an empty string, the value for the C locale.
    QCOMPARE(m_language, qEnvironmentVariable("ORVANTA_EXPECTED_LANGUAGE"));
}

void LanguagesTest::everyText_data()
{
    QTest::addColumn<QByteArray>("source");
    for (const auto &[name, source] : sources())
        QTest::newRow(name) << QByteArray(name);
}

void LanguagesTest::everyText()
{
    QFETCH(QByteArray, source);
    const Texts written = m_written.value(source);
    Source make;
    for (const auto &[name, each] : sources())
        if (source == name)
            make = each;
    const Texts shown = make();
    QCOMPARE(shown.size(), written.size());
    QVERIFY(!written.isEmpty());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].where, written[i].where);
        if (m_language.isEmpty() || m_language == InterfaceLanguage::source)
            QCOMPARE(shown[i].text, written[i].text);
        else if (hasWords(written[i].text))
            QVERIFY2(shown[i].text != written[i].text,
                     qPrintable(QStringLiteral("%1 stays «%2»").arg(shown[i].where, shown[i].text)));
    }
}

void LanguagesTest::captionsFitTheirControls_data()
{
    // Only windows whose controls carry the design's names are listed. A new row also needs its
    // own branch in the test, where any other name builds the plot window.
    QTest::addColumn<QByteArray>("source");
    for (const char *name : { "legend window", "calibration window", "parameter window", "plot window" })
        QTest::newRow(name) << QByteArray(name);
}

void LanguagesTest::captionsFitTheirControls()
{
    QFETCH(QByteArray, source);
    FakePlotInputs inputs;
    std::unique_ptr<QWidget> window;
    if (source == "legend window")
        window = std::make_unique<Form1>();
    else if (source == "calibration window")
        window = std::make_unique<Form2>();
    else if (source == "parameter window")
        window = std::make_unique<Form3>(inputs.session);
    else
        window = std::make_unique<Form4>(inputs.session, inputs);
    // The controls of the design, named as it names them; the note under the fields is laid out
    // with blanks of its own and is measured by the parameter window's test.
    static const QRegularExpression designed(QStringLiteral("^(Command|Label|Frame)[0-9]+(\\([0-9]\\))?$"));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!designed.match(control->objectName()).hasMatch()
            || (source == "parameter window" && control->objectName() == u"Label1"))
            continue;
        QString caption;
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            caption = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            caption = label->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            caption = frame->title();
        QString why;
        QVERIFY2(captionFits(*control, caption, why), qPrintable(control->objectName() + QStringLiteral(": ") + why));
    }
}

// Qt's own texts come from Qt's catalogue for the program's language; under the C locale they
// stay Qt's English.
void LanguagesTest::theSaveDialogSpeaksTheProgramsLanguage()
{
    QStringList headers, buttons;
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        const QHeaderView *header = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->header();
        for (int column = 0; column < header->count(); ++column)
            headers << header->model()->headerData(column, Qt::Horizontal).toString();
        for (const QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            buttons << button->text();
        dialog->reject();
    });
    poll->start(10);
    QWidget window;
    PictureExport exporter;
    const ExportPicture picture { QStringLiteral("Orvanta"),
                                  QSize(10, 10),
                                  [](int) { return QImage(); },
                                  [](int) { return QByteArray(); },
                                  [](QPainter &) {},
                                  std::nullopt,
                                  std::nullopt };
    QVERIFY(!exporter.save(window, picture));
    delete poll;

    // The columns as Qt's catalogue for the language names them, in Qt's English without one;
    // the buttons in the program's words.
    QTranslator qt;
    const bool qtTranslated = !m_language.isEmpty()
        && qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList columns;
    for (const char *english : { "Name", "Size", "Type", "Date Modified" }) {
        const QString translation = qtTranslated ? qt.translate("QFileSystemModel", english) : QString();
        columns << (translation.isEmpty() ? QString::fromLatin1(english) : translation);
    }
    if (m_language == InterfaceLanguage::source)
        QVERIFY2(!columns.contains(QStringLiteral("Name")), "Qt's Italian catalogue is installed");
    QCOMPARE(headers, columns);
    QCOMPARE(buttons,
             QStringList({ QCoreApplication::translate("PictureExport", "Salva"),
                           QCoreApplication::translate("PictureExport", "Annulla") }));
}

void LanguagesTest::theLegendFitsItsPage_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("96 DPI") << 1;
    QTest::newRow("96 DPI at device pixel ratio 2") << 2;
}

// The legend window's document area, 12855 × 8175 twips: every line with text in it lies
// within the column and above the area's bottom, and its ink reaches the picture.
void LanguagesTest::theLegendFitsItsPage()
{
    QFETCH(int, ratio);
    const QSizeF area(12855.0, 8175.0);
    constexpr qreal dpi = 96.0;
    const LegendDocument &document = legendDocument();
    const LegendPainter legend(document);
    // There are 1440 twips to the inch, so at 96 DPI the area is 12855 × 96 / 1440 = 857 by 545
    // pixels, and 1714 by 1090 at ratio 2.
    QImage image((area * dpi * ratio / 1440.0).toSize(), QImage::Format_RGB32);
    // Set before painting, so that the painter scales by the ratio itself and the legend is
    // painted at 96 DPI in both rows.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels of the image are read.
        QPainter painter(&image);
        legend.paint(painter, dpi, area);
    }
    for (const PageLayout::Line &line : legend.layout().lines) {
        if (line.empty)
            continue;
        QVERIFY2(line.right <= document.columnWidth && line.bottom <= area.height(),
                 qPrintable(QStringLiteral("paragraph %1 reaches %2, %3")
                                .arg(line.paragraph + 1)
                                .arg(line.right)
                                .arg(line.bottom)));
        // The line's box in twips, turned into pixels of the image. The ratio is a factor because
        // pixel() counts real pixels: a top of 300 twips is row 20 at ratio 1 and row 40 at ratio
        // 2.
        const QRect band(int(line.left * dpi * ratio / 1440.0), int(line.top * dpi * ratio / 1440.0),
                         int((line.right - line.left) * dpi * ratio / 1440.0),
                         int((line.bottom - line.top) * dpi * ratio / 1440.0));
        int ink = 0;
        // One pixel darker than grey 160 is enough. The page is white, 255, so a line whose text
        // was not painted gives 0.
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 160;
        QVERIFY2(ink > 0, qPrintable(QStringLiteral("paragraph %1 shows nothing").arg(line.paragraph + 1)));
    }
}

void LanguagesTest::bothProgramsReadTheirArgumentsInTheLanguage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    // ORVANTA and ORVANTA_RENDER have to be defined as string literals, since the test wraps the
    // first in QStringLiteral.
    QTest::newRow("orvanta --help") << ORVANTA << "--help";
    QTest::newRow("orvanta, an unknown option") << ORVANTA << "--bogus";
    QTest::newRow("orvanta-render --help") << ORVANTA_RENDER << "--help";
    QTest::newRow("orvanta-render, an unknown option") << ORVANTA_RENDER << "--bogus";
}

// The real programs, started in the test's environment, load their translators before they
// read their arguments: they answer as the translated code does here.
void LanguagesTest::bothProgramsReadTheirArgumentsInTheLanguage()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QProcess run;
    // The child process inherits this test's environment, and so the language settings that
    // initTestCase() has checked.
    run.start(program, { option });
    QVERIFY(run.waitForFinished(60000));
    // The help is expected on the standard output and the complaint about an unknown option on the
    // error output.
    const QString said = QString::fromUtf8(option == u"--help" ? run.readAllStandardOutput()
                                                               : run.readAllStandardError());
    // Keeps the characters alive that the argument array points to; a temporary would be gone
    // before the call.
    const QByteArray argument = option.toLatin1();
    const char *arguments[] = { "orvanta", argument.constData() };
    const QString expected = program == QStringLiteral(ORVANTA)
        ? QString::fromStdString(answerCommandLine(2, arguments)->text)
        : std::get<ArgumentsAnswer>(readArguments({ QStringLiteral("orvanta-render"), option })).text;
    // Compared whole, line ends included, so the program may print nothing before or after the
    // answer.
    QCOMPARE(said, expected);
}

// The style and font set up here decide how wide captions and text come out, so the fitting tests
// measure what the user sees.
ORVANTA_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
