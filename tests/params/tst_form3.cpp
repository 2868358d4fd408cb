// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "params/fields.h"
#include "runtime/colors.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "runtime/surface.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/pixelcount.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

namespace {

// Every list of texts, boxes or values in these tests follows this order, Text1, Text2, Text3,
// Text4, Text6, and helpers match entries to fields by position alone. A change of order in
// ParameterFields::names therefore shifts the meaning of every table row below.
const QStringList fieldNames = [] {
    QStringList names;
    for (const char *name : ParameterFields::names)
        names << QString::fromLatin1(name);
    return names;
}();

// The parameter window, loaded and shown as the program shows it.
struct ShownForm3
{
    // The default member initialisers have run before this body, so the session and the window
    // built on it are complete when the window is shown.
    ShownForm3() { showAndWait(forms, form); }

    [[nodiscard]] QLineEdit *field(const QString &name) const { return form.findChild<QLineEdit *>(name); }
    // The wait after the click lets a change of active window settle before the caller looks at
    // the result. A test that expects message boxes must have its BoxLog in place before calling
    // this.
    void click(const char *button) const
    {
        QTest::mouseClick(form.findChild<QPushButton *>(QLatin1StringView(button)), Qt::LeftButton);
        waitForActivation(forms);
    }
    // Each field is cleared first, so a second call replaces the texts instead of adding to them.
    // `texts` needs one entry for each name, since it is indexed without a check; an empty entry
    // sends no key and leaves its field empty.
    void type(const QStringList &texts) const
    {
        for (qsizetype i = 0; i < fieldNames.size(); ++i) {
            field(fieldNames[i])->clear();
            QTest::keyClicks(field(fieldNames[i]), texts[i]);
        }
    }
    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (const QString &name : fieldNames)
            result << field(name)->text();
        return result;
    }
    // Same order as fieldNames: AsseMag1 belongs to Text1, AsseMin1 to Text2, AsseMag2 to Text3,
    // AsseMin2 to Text4 and PR to Text6. These are the values last read, which may differ from
    // what the fields show now.
    [[nodiscard]] QList<ParameterValue> values() const
    {
        return { form.AsseMag1(), form.AsseMin1(), form.AsseMag2(), form.AsseMin2(), form.PR() };
    }

    // The order of these members matters: the form is built from the session, so the session comes
    // first, and destruction in reverse order removes the form while the session still exists.
    Forms forms;
    PlotSession session;
    Form3 form { session };
};

// Reads the palette's Base role, not painted pixels, and converts it so that it can be compared
// with RGB(). A field coloured by any other means would still count as white here.
[[nodiscard]] VbColor backColor(const QLineEdit *field)
{
    return fromQRgb(field->palette().color(QPalette::Base).rgb());
}

// Every message box, with what the fields show while it is open: "Non è un Numero: Text3 red
// holding "abc"". Any field that is neither white nor red is named too.
class BoxLog
{
public:
    // The lambda keeps `this` and a reference to `shown`, so a log must be declared after the
    // window it watches and stay where it was built. Every red field adds its own part to the
    // entry: one left red from an earlier box makes the entry longer than notANumber() expects,
    // and the comparison fails.
    explicit BoxLog(const ShownForm3 &shown)
        : m_interceptor([this, &shown](const QString &text) {
              QString entry = text;
              for (const QString &name : fieldNames) {
                  const QLineEdit *field = shown.field(name);
                  if (backColor(field) == RGB(255, 0, 0))
                      entry += QStringLiteral(": %1 red holding \"%2\"").arg(name, field->text());
                  else if (backColor(field) != RGB(255, 255, 255))
                      entry += QStringLiteral(": %1 neither white nor red").arg(name);
              }
              m_entries << entry;
          })
    {
    }

    [[nodiscard]] const QStringList &entries() const { return m_entries; }

private:
    // Declared before the interceptor, because the interceptor's callback appends to it: the list
    // must be there first and go last.
    QStringList m_entries;
    MessageBoxInterceptor m_interceptor;
};

// Gives the entry BoxLog makes when exactly one field is red and the rest are white. The two
// format strings must stay the same, character for character.
QString notANumber(const QString &field, const QString &text)
{
    return QStringLiteral("Non è un Numero: %1 red holding \"%2\"").arg(field, text);
}

// With nothing after the message, this entry also states that every field was white while the box
// was open.
const QString missingAxis = QStringLiteral("Manca un Asse");

// A value as a test table gives it: an invalid QVariant for the integer 0, else a double.
QVariant asVariant(const ParameterValue &value)
{
    return value.isIntegerZero() ? QVariant() : QVariant(value.toDouble());
}

QVariantList asVariants(const QList<ParameterValue> &values)
{
    QVariantList result;
    for (const ParameterValue &value : values)
        result << asVariant(value);
    return result;
}

// Default-constructed, hence invalid: what asVariant() gives for a value never read or refused.
const QVariant integerZero;

// The parameter window, reached as the user reaches it: through the calibration window.
Form3 &openParameters(Program &program)
{
    showAndWait(program.forms(), program.form2());
    showAndWait(program.forms(), program.form3());
    return program.form3();
}

// The control tables name only group boxes, labels and push buttons. Any other widget gives an
// empty string, which fails against the caption its row expects.
QString captionOf(const QWidget *widget)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    return {};
}

} // namespace

// The parameter window: its layout, its five readers, "CONTINUA", the sample data, and the
// colour cycle, driven through its real buttons and fields.
class Form3Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensMaximisedFromItsDesignedSize();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it, and runs the
    // latter once for each row. Renaming one without the other leaves the test without its rows.
    void placesEveryControlAsDesigned_data();
    void placesEveryControlAsDesigned();
    void showsEveryCaptionInItsFont_data();
    void showsEveryCaptionInItsFont();
    void showsTheWholeNoteCentredWithinItsLabel();
    void drawsText1OverFrame1();
    void tabVisitsTheFieldsInTheOrderTheyAreRead();

    void loadingEmptiesTheFieldsOnceAndLeavesTheColour();
    void continuaReadsEveryFieldThenChecksForZeros_data();
    void continuaReadsEveryFieldThenChecksForZeros();
    void sampleDataAreReadByTheLocale_data();
    void sampleDataAreReadByTheLocale();
    void sampleDataAloneChangeNoValue();
    void successivePlotsCycleThroughTheColours();
    void onlyTextsGivenToTheSessionAreWrittenInTheFields();

    void comingBackFromThePlotWindowKeepsTheFields();
    void clearingThePictureRestartsTheCycle();
    void legendaShowsTheLegendAndChiudiEnds();
    void ctrlOAsksToOpenPlots();
};

// The tables type numbers such as "2,5" and count "1.5" as an error, so the decimal comma must be
// in force whatever locale the machine has.
void Form3Test::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

// Runs after every test function and every data row, also when a check has failed and returned
// early, so a locale set by sampleDataAreReadByTheLocale() cannot reach the next test.
void Form3Test::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void Form3Test::opensMaximisedFromItsDesignedSize()
{
    Forms forms;
    PlotSession session;
    Form3 form(session);
    QCOMPARE(form.windowTitle(), QStringLiteral("Form3"));
    // Compared before the window is shown, since maximising replaces this size. At 96 DPI, with 15
    // twips to the pixel, 12795 × 8490 twips are 853 × 566 pixels.
    QCOMPARE(form.size(), Twips::toPixels(0, 0, 12795, 8490).size());
    showAndWait(forms, form);
    QVERIFY(form.isMaximized());
}

// The row's name is the object name by which the control is found. An empty parent means the
// window itself, and each rectangle is relative to the parent named in its row.
void Form3Test::placesEveryControlAsDesigned_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");

    const QString window;
    QTest::newRow("Frame1") << window << QRect(1080, 1080, 3255, 3255);
    QTest::newRow("Label3(0)") << "Frame1" << QRect(240, 600, 1095, 375);
    // Text1 is the one field beside an ellipse's labels that is not a child of its frame, so its
    // place is in window coordinates. Less Frame1's corner at (1080, 1080) it is at (1440, 600):
    // the same left edge as Text2, level with Label3(0).
    QTest::newRow("Text1") << window << QRect(2520, 1680, 1215, 375);
    QTest::newRow("Label4(0)") << "Frame1" << QRect(240, 1800, 1095, 375);
    QTest::newRow("Text2") << "Frame1" << QRect(1440, 1800, 1215, 375);
    QTest::newRow("Label2(0)") << "Frame1" << QRect(360, 2520, 2175, 495);
    QTest::newRow("Frame2") << window << QRect(7440, 1080, 3015, 3255);
    QTest::newRow("Text3") << "Frame2" << QRect(1440, 480, 1095, 375);
    QTest::newRow("Label3(1)") << "Frame2" << QRect(240, 600, 1095, 375);
    QTest::newRow("Label4(1)") << "Frame2" << QRect(240, 1800, 1095, 375);
    QTest::newRow("Text4") << "Frame2" << QRect(1320, 1800, 1215, 375);
    QTest::newRow("Label2(1)") << "Frame2" << QRect(360, 2520, 2175, 495);
    QTest::newRow("Frame3") << window << QRect(5040, 2160, 1935, 735);
    QTest::newRow("Text6") << "Frame3" << QRect(120, 240, 1695, 375);
    QTest::newRow("Label1") << window << QRect(3480, 4560, 4455, 615);
    QTest::newRow("Command4") << window << QRect(3840, 5760, 3615, 735);
    QTest::newRow("Command3") << window << QRect(840, 7320, 1335, 495);
    QTest::newRow("Command2") << window << QRect(3600, 7320, 1095, 495);
    QTest::newRow("Command1") << window << QRect(8160, 7320, 1575, 495);
}

void Form3Test::placesEveryControlAsDesigned()
{
    QFETCH(QString, parent);
    QFETCH(QRect, twips);

    PlotSession session;
    // The window is never shown here: the geometry under test is the one the constructor gives.
    Form3 form(session);
    const QWidget *control = form.findChild<QWidget *>(QLatin1StringView(QTest::currentDataTag()));
    QVERIFY(control);
    if (parent.isEmpty())
        QCOMPARE(control->parentWidget(), &form);
    else
        QCOMPARE(control->parentWidget()->objectName(), parent);

    // Twips come back from whole pixels, so they may be off by up to half a pixel.
    const int slack = int(std::ceil(Twips::perInch / Twips::screenDpi() / 2));
    const QRect placed = control->geometry();
    // Turns pixels back into twips for the comparison. At 120 DPI a pixel is 12 twips: a width of
    // 1095 twips is 91.25 pixels, and if it is placed as 91 it comes back as 1092, 3 twips off and
    // within the slack of 6.
    const auto twipsOf = [](int pixels) { return int(std::lround(pixels * Twips::perInch / Twips::screenDpi())); };
    const QList<std::pair<int, int>> pairs = { { twipsOf(placed.x()), twips.x() },
                                               { twipsOf(placed.y()), twips.y() },
                                               { twipsOf(placed.width()), twips.width() },
                                               { twipsOf(placed.height()), twips.height() } };
    for (const auto &[actual, expected] : pairs)
        QVERIFY2(std::abs(actual - expected) <= slack,
                 qPrintable(QStringLiteral("%1 twips, not %2").arg(actual).arg(expected)));
}

// The double spaces in two of the captions, after "perimetro" and after "trascrivi", belong to the
// expected text, as the comparison is exact.
void Form3Test::showsEveryCaptionInItsFont_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    const QString sans = QStringLiteral("Liberation Sans"), mono = QStringLiteral("Liberation Mono");
    QTest::newRow("Frame1") << "Ellisse con centro nel riferimento" << sans << 7.5 << false;
    QTest::newRow("Frame2") << "Ellisse con centro sul perimetro  dell'altra" << sans << 7.5 << false;
    QTest::newRow("Frame3") << "Periodo Rivoluzione" << sans << 7.5 << false;
    QTest::newRow("Label3(0)") << "Asse Maggiore" << sans << 7.5 << false;
    QTest::newRow("Label3(1)") << "Asse Maggiore" << sans << 7.5 << false;
    QTest::newRow("Label4(0)") << "Asse Minore" << sans << 7.5 << false;
    QTest::newRow("Label4(1)") << "Asse Minore" << sans << 7.5 << false;
    QTest::newRow("Label2(0)") << "Asse Maggiore > Asse Minore" << mono << 8.25 << false;
    QTest::newRow("Label2(1)") << "Asse Maggiore > Asse Minore" << mono << 8.25 << false;
    QTest::newRow("Command4") << "Per prova trascrivi  i dati Terra-Luna" << sans << 12.0 << false;
    QTest::newRow("Command3") << "LEGENDA" << sans << 7.5 << false;
    QTest::newRow("Command2") << "CHIUDI" << sans << 7.5 << false;
    QTest::newRow("Command1") << "CONTINUA" << sans << 12.0 << true;
}

void Form3Test::showsEveryCaptionInItsFont()
{
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    ShownForm3 shown;
    const QWidget *control = shown.form.findChild<QWidget *>(QLatin1StringView(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(captionOf(control), caption);
    // The font that is really used, not only the one asked for.
    const QFontInfo used(control->font());
    // Fails if the family is not installed and another font stands in for it, which would also
    // make the measurements below meaningless.
    QCOMPARE(used.family(), family);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(used.bold(), bold);

    // Wrapped at its spaces where it must be, the caption fits its control's fixed size.
    QRect room = control->contentsRect();
    // Labels and buttons are measured as wrapped text; the last branch below replaces this flag
    // for the frames, whose titles are measured as one line.
    int flags = Qt::TextWordWrap;
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        QVERIFY(label->alignment() & Qt::AlignLeft);
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // A button's border and padding take part of its area, so the style is asked how much is
        // left for the text, in the state and size initFrom() has copied from the button.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        flags |= Qt::AlignCenter;
    } else {
        // One average character is held back from the width, so a title that only just reaches the
        // frame's edge does not pass.
        room.setWidth(room.width() - control->fontMetrics().averageCharWidth());
        flags = Qt::TextSingleLine;
    }
    // The rectangle returned may be larger than `room` when the text does not fit; that is how a
    // caption too long or with too many lines is found.
    const QRect needed = control->fontMetrics().boundingRect(room, flags, caption);
    QVERIFY2(room.contains(needed),
             qPrintable(QStringLiteral("needs %1×%2 pixels, has %3×%4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void Form3Test::showsTheWholeNoteCentredWithinItsLabel()
{
    PlotSession session;
    Form3 form(session);
    const auto *label = form.findChild<QLabel *>(QStringLiteral("Label1"));
    const QString expected = u' ' + QStringLiteral("Per Asse Maggiore = Asse Minore si avrà una circonferenza.")
        + QString(29, u' ') + QStringLiteral("PR = Periodo di Rivoluzione") + QString(25, u' ')
        + QStringLiteral("(Provare cambiando solo il PR)");
    QCOMPARE(label->text(), expected);
    // A leading space, 58 characters, 29 spaces, 27 characters, 25 spaces and 30 characters: 1 +
    // 58 + 29 + 27 + 25 + 30 = 170. The count is in UTF-16 units, so "à" must be the single
    // composed character.
    QCOMPARE(label->text().size(), 170);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QVERIFY(label->wordWrap());

    // Wrapped in the label's font, the note fits the label's fixed box, nothing cut off, and
    // its first phrase, which its run of spaces ends, has a line of its own.
    const QRect box = label->contentsRect();
    // section() gives what comes before the first full stop, the leading space included, and the
    // stop is put back. If this were wider than the box, the phrase would break over two lines.
    QVERIFY(label->fontMetrics().horizontalAdvance(expected.section(u'.', 0, 0) + u'.') <= box.width());
    const QRect needed = label->fontMetrics().boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, label->text());
    QVERIFY2(box.contains(needed),
             qPrintable(QStringLiteral("needs %1×%2 pixels").arg(needed.width()).arg(needed.height())));
}

void Form3Test::drawsText1OverFrame1()
{
    ShownForm3 shown;
    const QLineEdit *text1 = shown.field(QStringLiteral("Text1"));
    const auto *frame1 = shown.form.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QCOMPARE(text1->parentWidget(), &shown.form);
    QVERIFY(frame1->geometry().contains(text1->geometry()));
    // Text1 and Frame1 are siblings that overlap, so their stacking decides which is seen and
    // clicked. childAt() gives the topmost widget at that point; were the frame on top, it would
    // answer with the frame or something in it. A part inside the line edit counts as Text1.
    const QWidget *atCentre = shown.form.childAt(text1->geometry().center());
    QVERIFY(atCentre == text1 || text1->isAncestorOf(atCentre));
}

void Form3Test::tabVisitsTheFieldsInTheOrderTheyAreRead()
{
    ShownForm3 shown;
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&shown.form));
    QCOMPARE(QApplication::focusWidget(), shown.field(QStringLiteral("Text1")));

    QStringList visited;
    // Nine presses for nine stops: five fields and four buttons. The ninth comes back to Text1,
    // which shows that the chain is closed and has no stop besides these.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({ "Text2", "Text3", "Text4", "Text6", "Command1", "Command4", "Command3", "Command2",
                           "Text1" }));
}

void Form3Test::loadingEmptiesTheFieldsOnceAndLeavesTheColour()
{
    Forms forms;
    PlotSession session;
    Form3 form(session);
    // Gives the session colour 14 before the window is first shown, so that a load that reset the
    // colour would be noticed at the end.
    session.restore(session.snapshot().withEntry({ {}, {}, 14 }));
    for (const QString &name : fieldNames)
        form.findChild<QLineEdit *>(name)->setText(QStringLiteral("7"));

    showAndWait(forms, form);
    for (const QString &name : fieldNames) {
        const QLineEdit *field = form.findChild<QLineEdit *>(name);
        QCOMPARE(field->text(), QString());
        QCOMPARE(backColor(field), RGB(255, 255, 255));
    }
    // The "7" set in each field before loading never became a value, since setting a text does not
    // read it.
    QCOMPARE(asVariants({ form.AsseMag1(), form.AsseMin1(), form.AsseMag2(), form.AsseMin2(), form.PR() }),
             QVariantList(5, integerZero));
    QCOMPARE(form.MioColor(), 14);

    // The second showing must not empty the fields again: a text put in after the first one is
    // still there.
    form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("5"));
    showAndWait(forms, form);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("5"));
}

// For each row: what is typed, the boxes in the order they open, the values after "CONTINUA", and
// the texts then left in the fields. A refused text is emptied and its value becomes the integer
// 0, so the missing axis box follows too; a readable zero keeps its text and brings only that last
// box.
void Form3Test::continuaReadsEveryFieldThenChecksForZeros_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("fresh window, every field empty")
        << QStringList(5, QString())
        << QStringList({ notANumber("Text1", ""), notANumber("Text2", ""), notANumber("Text3", ""),
                         notANumber("Text4", ""), notANumber("Text6", ""), missingAxis })
        << QVariantList(5, integerZero) << QStringList(5, QString());
    QTest::newRow("abc in Text3 alone") << QStringList({ "10", "5", "abc", "2", "3" })
                                        << QStringList({ notANumber("Text3", "abc"), missingAxis })
                                        << QVariantList({ 10.0, 5.0, integerZero, 2.0, 3.0 })
                                        << QStringList({ "10", "5", "", "2", "3" });
    // One bad field does not stop the reading: Text5's neighbours aside, "5" and "2" between the
    // failures are still taken. 1E400 is beyond the range of a double and is refused like a word,
    // and so is hexadecimal.
    QTest::newRow("each failure its own box")
        << QStringList({ "x", "5", "1E400", "2", "0x1A" })
        << QStringList({ notANumber("Text1", "x"), notANumber("Text3", "1E400"), notANumber("Text6", "0x1A"),
                         missingAxis })
        << QVariantList({ integerZero, 5.0, integerZero, 2.0, integerZero }) << QStringList({ "", "5", "", "2", "" });
    // Text6 holds the period, not an axis, yet a zero in it brings the same message.
    QTest::newRow("0 in Text6 stays") << QStringList({ "10", "5", "3", "2", "0" }) << QStringList({ missingAxis })
                                      << QVariantList({ 10.0, 5.0, 3.0, 2.0, 0.0 })
                                      << QStringList({ "10", "5", "3", "2", "0" });
    // -0.0 and 0.0 compare as equal, so this row checks that the text is read as a zero, not that
    // its sign is kept.
    QTest::newRow("zero written with a decimal and an exponent")
        << QStringList({ "-0,0E3", "5", "3", "2", "1" }) << QStringList({ missingAxis })
        << QVariantList({ -0.0, 5.0, 3.0, 2.0, 1.0 }) << QStringList({ "-0,0E3", "5", "3", "2", "1" });
    QTest::newRow("decimal point under the decimal comma")
        << QStringList({ "10", "5", "3", "2,5", "1.5" }) << QStringList({ notANumber("Text6", "1.5"), missingAxis })
        << QVariantList({ 10.0, 5.0, 3.0, 2.5, integerZero }) << QStringList({ "10", "5", "3", "2,5", "" });
    QTest::newRow("negative values and minor above major pass")
        << QStringList({ "-10", "20", "-3", "4", "-2,5" }) << QStringList()
        << QVariantList({ -10.0, 20.0, -3.0, 4.0, -2.5 }) << QStringList({ "-10", "20", "-3", "4", "-2,5" });
    // Unlike an overflow, an underflow is not an error of reading: 1E-400 becomes the double 0.0,
    // its text stays, and only the check for zeros stops the plot.
    QTest::newRow("a number too small to be told from zero is zero")
        << QStringList({ "10", "5", "1E-400", "2", "1" }) << QStringList({ missingAxis })
        << QVariantList({ 10.0, 5.0, 0.0, 2.0, 1.0 }) << QStringList({ "10", "5", "1E-400", "2", "1" });
    // 1E-320 is below the normal range of a double but can still be held as a subnormal, so it
    // differs from zero and the plot goes on.
    QTest::newRow("a tiny number is not zero")
        << QStringList({ "1E-320", "5", "3", "2", "1" }) << QStringList()
        << QVariantList({ 1e-320, 5.0, 3.0, 2.0, 1.0 }) << QStringList({ "1E-320", "5", "3", "2", "1" });
}

void Form3Test::continuaReadsEveryFieldThenChecksForZeros()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, left);

    ShownForm3 shown;
    QSignalSpy plots(&shown.form, &Form3::form4Requested);
    // In place before the click, so that no box opens unrecorded.
    BoxLog log(shown);
    shown.type(typed);
    shown.click("Command1");

    QCOMPARE(log.entries(), boxes);
    QCOMPARE(asVariants(shown.values()), values);
    QCOMPARE(shown.texts(), left);
    for (const QString &name : fieldNames)
        QCOMPARE(backColor(shown.field(name)), RGB(255, 255, 255));
    // A row that expects no box expects one plot in the first colour, 12; after any box, no plot
    // is requested and the colour stays at the new session's 0.
    const bool plotted = boxes.isEmpty();
    QCOMPARE(plots.size(), plotted ? 1 : 0);
    QCOMPARE(shown.form.MioColor(), plotted ? 12 : 0);
}

void Form3Test::sampleDataAreReadByTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");

    // The same five numbers in both spellings: "0,3844E7" and "0.3844E7" both stand for 3,844,000.
    // Only the decimal sign depends on the locale.
    const QStringList withComma = { "149,6E6", "149,57E6", "0,3844E7", "0,3838E7", "13,421911" };
    const QStringList withPoint = { "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" };
    QTest::newRow("C") << QLocale::c() << withPoint;
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << withPoint;
    QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << withComma;
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << withComma;
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << withComma;
}

void Form3Test::sampleDataAreReadByTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);

    // Set before the window is built, so that its construction, the filling of the fields and the
    // reading all happen under the same locale.
    QLocale::setDefault(locale);
    ShownForm3 shown;
    QSignalSpy plots(&shown.form, &Form3::form4Requested);
    BoxLog log(shown);
    shown.click("Command4");
    QCOMPARE(shown.texts(), texts);
    shown.click("Command1");

    QCOMPARE(log.entries(), QStringList());
    QCOMPARE(asVariants(shown.values()),
             QVariantList({ 149'600'000.0, 149'570'000.0, 3'844'000.0, 3'838'000.0, 13.421911 }));
    QCOMPARE(shown.form.MioColor(), 12);
    QCOMPARE(plots.size(), 1);
}

void Form3Test::sampleDataAloneChangeNoValue()
{
    ShownForm3 shown;
    QSignalSpy plots(&shown.form, &Form3::form4Requested);
    BoxLog log(shown);
    // Values unlike the sample's are read first, so that a change made by "Command4" alone would
    // show.
    shown.type({ "10", "5", "3", "2", "7" });
    shown.click("Command1");
    const QVariantList typedValues = { 10.0, 5.0, 3.0, 2.0, 7.0 };
    QCOMPARE(asVariants(shown.values()), typedValues);

    shown.click("Command4");
    QCOMPARE(asVariants(shown.values()), typedValues);
    QCOMPARE(shown.form.MioColor(), 12);
    QCOMPARE(plots.size(), 1);
    QCOMPARE(log.entries(), QStringList());

    // Only now are the sample's texts read and the values replaced.
    shown.click("Command1");
    QCOMPARE(asVariants(shown.values()),
             QVariantList({ 149'600'000.0, 149'570'000.0, 3'844'000.0, 3'838'000.0, 13.421911 }));
}

// The fields show what an example, a file or the explore window gives the session; the session's
// own changes ("CONTINUA" elsewhere, a clear) leave a text being typed as it is.
void Form3Test::onlyTextsGivenToTheSessionAreWrittenInTheFields()
{
    ShownForm3 shown;
    shown.type({ "1", "2", "3", "4", "5" });
    // read() changes the values but leaves the typed texts alone, and the clear() after it changes
    // neither; enter() below replaces both.
    QVERIFY(shown.session.read({ ParameterValue(9.0), ParameterValue(9.0), ParameterValue(9.0), ParameterValue(9.0),
                                 ParameterValue(9.0) },
                               { "9", "9", "9", "9", "9" }));
    shown.session.clear();
    QCOMPARE(shown.texts(), QStringList({ "1", "2", "3", "4", "5" }));
    QCOMPARE(asVariants(shown.values()), QVariantList(5, 9.0));

    QVERIFY(shown.session.enter({ 10.0, 5.0, 3.0, 2.0, 7.0 }, { "10", "5", "3", "2", "7" }));
    QCOMPARE(shown.texts(), QStringList({ "10", "5", "3", "2", "7" }));
    QCOMPARE(asVariants(shown.values()), QVariantList({ 10.0, 5.0, 3.0, 2.0, 7.0 }));
    QCOMPARE(shown.form.MioColor(), 12);
}

void Form3Test::successivePlotsCycleThroughTheColours()
{
    ShownForm3 shown;
    QList<qint16> colours;
    // The colour is noted inside the signal, which shows that it has already moved on when the
    // plot is requested. No plot window exists in this test, so the same button can be pressed
    // again at once.
    connect(&shown.form, &Form3::form4Requested, this, [&] { colours << shown.form.MioColor(); });
    shown.type({ "10", "5", "3", "2", "7" });
    for (int i = 0; i < 5; ++i)
        shown.click("Command1");
    // Four colours, 12 to 15, and the fifth plot begins again at 12.
    QCOMPARE(colours, QList<qint16>({ 12, 13, 14, 15, 12 }));
}

void Form3Test::comingBackFromThePlotWindowKeepsTheFields()
{
    Program program;
    QStringList boxes;
    MessageBoxInterceptor interceptor([&](const QString &text) { boxes << text; });
    Form3 &form3 = openParameters(program);
    // A text of its own in Text6, to show that the sample data replace what a field already holds.
    form3.findChild<QLineEdit *>(QStringLiteral("Text6"))->setText(QStringLiteral("5"));
    QTest::mouseClick(form3.findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
    QTest::mouseClick(form3.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    waitForActivation(program.forms());
    QCOMPARE(program.forms().activeForm(), &program.form4());

    QTest::mouseClick(program.form4().findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    waitForActivation(program.forms());
    QCOMPARE(program.forms().activeForm(), &form3);
    QStringList texts;
    for (const QString &name : fieldNames)
        texts << form3.findChild<QLineEdit *>(name)->text();
    QCOMPARE(texts, QStringList({ "149,6E6", "149,57E6", "0,3844E7", "0,3838E7", "13,421911" }));
    QCOMPARE(form3.PR().toDouble(), 13.421911);
    QCOMPARE(form3.MioColor(), 12);
    QCOMPARE(boxes, QStringList());
}

void Form3Test::clearingThePictureRestartsTheCycle()
{
    Program program;
    QStringList boxes;
    MessageBoxInterceptor interceptor([&](const QString &text) { boxes << text; });
    Form3 &form3 = openParameters(program);
    // Takes the window as well as the button's name, because both windows have a "Command1" and a
    // "Command2".
    const auto press = [&program](QWidget &form, const char *button) {
        QTest::mouseClick(form.findChild<QPushButton *>(QLatin1StringView(button)), Qt::LeftButton);
        waitForActivation(program.forms());
    };
    press(form3, "Command4");
    press(form3, "Command1");
    press(program.form4(), "Command1");
    press(form3, "Command1");
    QCOMPARE(form3.MioColor(), 13);

    press(program.form4(), "Command2");
    // Clearing sets the colour one before the first of the cycle, so the next plot moves from 11
    // to 12 instead of going on from 13 to 14.
    QCOMPARE(form3.MioColor(), 11);
    QCOMPARE(program.forms().activeForm(), &form3);
    press(form3, "Command1");
    QCOMPARE(form3.MioColor(), 12);
    // The surface's own image, not the screen. Some of colour 12 and none of 13 shows that the
    // second curve was erased and only the new one drawn.
    const QImage picture = program.form4().drawingSurface()->surface().image();
    QVERIFY(countPixels(picture, toQRgb(QBColor(12))) > 100);
    QCOMPARE(countPixels(picture, toQRgb(QBColor(13))), 0);
    QCOMPARE(boxes, QStringList());
}

void Form3Test::legendaShowsTheLegendAndChiudiEnds()
{
    Program program;
    program.start();
    waitForActivation(program.forms());
    Form3 &form3 = openParameters(program);
    QLineEdit *text2 = form3.findChild<QLineEdit *>(QStringLiteral("Text2"));
    text2->setText(QStringLiteral("42"));

    QTest::mouseClick(form3.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    waitForActivation(program.forms());
    QCOMPARE(program.forms().activeForm(), &program.form1());
    // The legend opens beside the parameter window without hiding it, and showing that window
    // again keeps the text already in Text2.
    QVERIFY(form3.isVisible());
    showAndWait(program.forms(), form3);
    QCOMPARE(text2->text(), QStringLiteral("42"));

    QSignalSpy ended(&program.forms(), &Forms::ended);
    QTest::mouseClick(form3.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!form3.isVisible());
}

// A shortcut of the window, with no control of its own: the layout stays as designed.
void Form3Test::ctrlOAsksToOpenPlots()
{
    Forms forms;
    PlotSession session;
    Form3 form(session);
    showAndWait(forms, form);
    QSignalSpy open(&form, &Form3::plotsOpenRequested);
    // Sent to a text field on purpose: the shortcut must work while the user is typing. The window
    // has to be shown and active first, as a window's shortcuts do not fire otherwise.
    QTest::keyClick(form.findChild<QLineEdit *>(QStringLiteral("Text1")), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(open.size(), 1);
}

ORVANTA_TEST_MAIN(Form3Test)

#include "tst_form3.moc"
