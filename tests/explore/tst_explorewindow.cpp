// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorepicture.h"
#include "explore/exploreview.h"
#include "explore/explorewindow.h"
#include "runtime/colors.h"
#include "runtime/numbers.h"
#include "tests/support/pixelcount.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QAction>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <limits>

// Tests the explore window without a Program around it. Each test gets a new window from init, and
// `open` gives it values, a factor, a calibrated size and an exact picture size, then waits until
// it is shown and drawn. After that, keys, mouse events and typed fields act on it, and the
// exploration's numbers, the labels and the grabbed pixels are read back. Drawing is brought up to
// date with updateNow before pictures and messages are compared. The last test uses the
// exploration and the picture directly, with no window.
Q_DECLARE_METATYPE(CurveParameters)

// The explore window on its own: its picture at the plot's own scale is the plot window's, it
// keeps the calibrated shape whatever the window's, refusals show under it, and its keys and
// mouse move the numbers and the view.
class ExploreWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void atThePlotsOwnScaleThePictureIsThePlotWindows_data();
    void atThePlotsOwnScaleThePictureIsThePlotWindows();
    void aCircleStaysRoundAtAnyWindowShape_data();
    void aCircleStaysRoundAtAnyWindowShape();
    void refusalsShowUnderThePictureWhichKeepsTheLastThatDrew_data();
    void refusalsShowUnderThePictureWhichKeepsTheLastThatDrew();
    void keysMoveTheFocusedSliderAndTabMovesOn();
    void aTypedValueBeyondTheRangeWidensIt();
    void theTurnsRowDrawsMoreTurnsAndIsTraced();
    void theSynodicPeriodFollowsTheValues();
    void aSliderStepLandsOnTheShortestValueOfItsPosition_data();
    void aSliderStepLandsOnTheShortestValueOfItsPosition();
    void theValueShownAfterStepsIsWholeAndShort();
    void zoomAndPanFollowTheKeysAndTheMouse();
    void theReadoutNamesTheCurvePointUnderTheCursor();
    void f11ShowsTheWholeScreenAndEscLeavesItFirst();
    void thePictureIsToldToAScreenReader();
    void anAreaNoImageCanHoldKeepsTheLastPicture();
    void theProjectorViewRecoloursThePlotWindowsPixels();

private:
    // The default factor and calibrated size belong together: 540 / 960 = 0.5625. A test that
    // passes one should pass the other to match.
    void open(const CurveParameters &values, QSize pictureWidget, double incr = 0.5625,
              QSize calibrated = QSize(960, 540));
    void type(const QString &field, const QString &text);
    [[nodiscard]] QImage shown() const;
    [[nodiscard]] ExploreView &view() const { return *m_window->findChild<ExploreView *>(QStringLiteral("picture")); }
    [[nodiscard]] QString label(const char *name) const
    {
        return m_window->findChild<QLabel *>(QLatin1StringView(name))->text();
    }

    // Owned by the test: made in init with no parent, deleted in cleanup.
    ExploreWindow *m_window = nullptr;
};

void ExploreWindowTest::init()
{
    m_window = new ExploreWindow;
}

void ExploreWindowTest::cleanup()
{
    delete m_window;
}

// The window opened on `values`, its picture widget `pictureWidget` pixels, and drawn.
void ExploreWindowTest::open(const CurveParameters &values, QSize pictureWidget, double incr, QSize calibrated)
{
    // Fixed before the window is shown, so the layout has to give the picture exactly these
    // pixels; the tests count on positions inside it.
    view().setFixedSize(pictureWidget);
    m_window->explore(values, incr, calibrated);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The layout may settle only after the window is exposed, so the size is waited for before the
    // picture is drawn.
    QTRY_COMPARE(view().size(), pictureWidget);
    m_window->updateNow();
}

// A text typed into the field `field` afresh, then Return.
void ExploreWindowTest::type(const QString &field, const QString &text)
{
    auto *edit = m_window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    // The selection makes the typed text replace the old one instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Draws at once, so the caller can read the message and the picture without waiting.
    m_window->updateNow();
}

// The picture as the window shows it, without the background around it.
QImage ExploreWindowTest::shown() const
{
    // Grabs the whole widget and cuts out the picture area, so margins beside or above the picture
    // do not enter the comparisons.
    return view().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(view().pictureArea());
}

void ExploreWindowTest::atThePlotsOwnScaleThePictureIsThePlotWindows_data()
{
    // `recorded` is the name of a picture file without its ending, and `message` the text expected
    // under the picture, empty for a plot that runs to its end.
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("message");
    QTest::newRow("the sample") << sampleParameters << "sample" << QString();
    // This plot draws part of its curve before the check stops it, so picture and message are both
    // expected: unlike the refusals tested further down, it replaces what was shown.
    QTest::newRow("stopped by the second range check")
        << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 } << "stopped-by-the-second-check"
        << messageFor(PlotOutcome::CurveTooFarRight);
}

void ExploreWindowTest::atThePlotsOwnScaleThePictureIsThePlotWindows()
{
    QFETCH(CurveParameters, p);
    QFETCH(QString, recorded);
    QFETCH(QString, message);
    // The plot window's pictures of these plots, as recorded, are 960 x 540 at this factor, in
    // light red: a wider widget leaves the background on either side.
    open(p, QSize(1100, 540));
    // The 1100 - 960 = 140 pixels left over are split evenly, 70 on either side.
    QCOMPARE(view().pictureArea(), QRect(70, 0, 960, 540));
    QImage expected = QImage(QStringLiteral(PLOT_PICTURES_DIR "/") + recorded + QStringLiteral(".png"))
                          .convertToFormat(QImage::Format_RGB32);
    // A recording that is missing or cannot be read gives a null image; it is caught here, before
    // its pixels are used.
    QVERIFY(!expected.isNull());
    // Recorded on white; the windows clear their pictures to their background.
    const QRgb background = view().palette().window().color().rgb();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) == qRgb(255, 255, 255))
                expected.setPixel(x, y, background);
    QCOMPARE(shown(), expected);
    QCOMPARE(label("message"), message);
}

// "Vista per proiettore" in the picture's menu: the recorded plot's very pixels, on black, the
// axes and the first ellipse light grey, and the file made of the picture the same.
void ExploreWindowTest::theProjectorViewRecoloursThePlotWindowsPixels()
{
    open(sampleParameters, QSize(1100, 540));
    auto *projector = m_window->findChild<QAction *>(QStringLiteral("projectorView"));
    QVERIFY(projector);
    QSignalSpy chosen(m_window, &ExploreWindow::viewOptionsChosen);
    projector->trigger();
    QCOMPARE(chosen.size(), 1);
    m_window->updateNow();
    QImage expected = QImage(QStringLiteral(PLOT_PICTURES_DIR "/sample.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb pixel = expected.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                expected.setPixel(x, y, qRgb(0, 0, 0));
            else if (pixel == qRgb(0, 0, 0))
                expected.setPixel(x, y, qRgb(192, 192, 192));
        }
    QCOMPARE(shown(), expected);
    QCOMPARE(m_window->shown().picture().image().convertToFormat(QImage::Format_RGB32), expected);
}

void ExploreWindowTest::aCircleStaysRoundAtAnyWindowShape_data()
{
    // One shape wider than 4:3 and two narrower, so the margins fall at the sides in the first row
    // and above and below in the others.
    QTest::addColumn<QSize>("widget");
    QTest::newRow("wide") << QSize(1200, 400);
    QTest::newRow("tall") << QSize(500, 700);
    QTest::newRow("square") << QSize(600, 600);
}

void ExploreWindowTest::aCircleStaysRoundAtAnyWindowShape()
{
    QFETCH(QSize, widget);
    // A factor made on a 4:3 area, and the first ellipse a circle.
    open({ 100.0, 100.0, 10.0, 5.0, 36.0 }, widget, 0.75, QSize(800, 600));
    const QRect area = view().pictureArea();
    // The picture is as large as its shape allows: it fills the widget in one direction.
    QVERIFY(area.width() == widget.width() || area.height() == widget.height());
    // For 4:3, four heights equal three widths; rounding a side to whole pixels shifts the
    // difference by 4 at most. In a widget 1200 x 400 the picture is 533 wide: 4 * 400 - 3 * 533 =
    // 1.
    QVERIFY(std::abs(area.height() * 4.0 - area.width() * 3.0) <= 4.0);
    QCOMPARE(area.center().x(), QRect(QPoint(), widget).center().x());

    // The circle's black dots, away from the two axes through the centre.
    const QImage picture = shown();
    const QRgb black = toQRgb(QBColor(0));
    // Starts empty and grows with each black dot found, ending as the smallest rectangle around
    // them.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (std::abs(x - picture.width() / 2) > 1 && std::abs(y - picture.height() / 2) > 1
                && picture.pixel(x, y) == black)
                box |= QRect(x, y, 1, 1);
    // Without this an empty box, with both sides 0, would pass as perfectly round.
    QVERIFY(box.width() > 50);
    const QString measured = QStringLiteral("%1 x %2").arg(box.width()).arg(box.height());
    QVERIFY2(std::abs(box.width() - box.height()) <= 2, qPrintable(measured));

    // Outside the picture, the window's background.
    const QImage whole = view().grab().toImage();
    // Picks a point in whichever margin there is: left of the picture, or above it when it takes
    // the full width. For 500 x 700 the picture is 500 x 375 with its top at 162, so the point is
    // (250, 81).
    const QPoint outside = area.left() > 0 ? QPoint(area.left() / 2, widget.height() / 2)
                                           : QPoint(widget.width() / 2, area.top() / 2);
    QCOMPARE(QColor(whole.pixel(outside)), view().palette().window().color());
}

void ExploreWindowTest::refusalsShowUnderThePictureWhichKeepsTheLastThatDrew_data()
{
    // `edits` alternates field names and texts. The last pair is the one to be refused; pairs
    // before it only prepare the values and must still draw.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("message");
    QTest::newRow("the first range check")
        << QStringList { "value0", "2000000000" } << messageFor(PlotOutcome::AxesTooLarge);
    QTest::newRow("a period of 0") << QStringList { "value4", "0" } << messageFor(PlotOutcome::PeriodNotPositive);
    // Takes two steps: with only the third value tiny the first still gives a usable scale, and
    // the curve draws; with both tiny it is refused.
    QTest::newRow("a scale too small") << QStringList { "value2", "1E-40", "value0", "1E-40" }
                                       << messageFor(PlotOutcome::ScaleTooSmall);
    // This text and the next are not outcomes of a plot: the value is turned down for what was
    // typed in the field.
    QTest::newRow("a semi-axis of 0") << QStringList { "value3", "0" } << QStringLiteral("Manca un Asse");
    QTest::newRow("not a number") << QStringList { "value1", "1,2,3" } << QStringLiteral("Non è un Numero");
}

void ExploreWindowTest::refusalsShowUnderThePictureWhichKeepsTheLastThatDrew()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, message);
    // The comma is the decimal sign here, so "1,2,3", with two of them, is no number.
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    open(sampleParameters, QSize(960, 540));
    // Types every pair but the last. With four strings it runs once, for the first pair; with two,
    // not at all.
    for (qsizetype i = 0; i + 2 < edits.size(); i += 2)
        type(edits[i], edits[i + 1]);
    QCOMPARE(label("message"), QString());
    // Taken after the preparing edits, since the picture to be kept is the last that drew, not the
    // one the window opened with.
    const QImage before = shown();
    type(edits[edits.size() - 2], edits.back());
    QCOMPARE(label("message"), message);
    auto *line = m_window->findChild<QLabel *>(QStringLiteral("message"));
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(shown(), before);
    QLocale::setDefault(QLocale::c());
}

void ExploreWindowTest::keysMoveTheFocusedSliderAndTabMovesOn()
{
    open(sampleParameters, QSize(960, 540));
    auto *slider = m_window->findChild<QSlider *>(QStringLiteral("slider4"));
    auto *value = m_window->findChild<QLineEdit *>(QStringLiteral("value4"));
    slider->setFocus();
    // Slider positions are whole steps, so the checks below count from here: right arrow 1, page
    // up 10 more, left arrow 1 back, which leaves 10.
    const int start = slider->value();
    const QImage before = shown();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), start + 1);
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(slider->value(), start + 11);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(slider->value(), start + 10);
    const double now = m_window->exploration().range(Parameter::PR).valueAt(start + 10);
    QCOMPARE(m_window->exploration().value(Parameter::PR), now);
    // The text in the field has enough digits to give back the very number the slider stands on.
    QCOMPARE(Numbers::read(value->text()), now);
    m_window->updateNow();
    QVERIFY(shown() != before);

    QTest::keyClick(slider, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), value);
    auto *first = m_window->findChild<QSlider *>(QStringLiteral("slider0"));
    auto *next = m_window->findChild<QSlider *>(QStringLiteral("slider1"));
    first->setFocus();
    // A row has four stops for Tab, so four presses from one slider lead to the slider of the next
    // row.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
}

void ExploreWindowTest::aSliderStepLandsOnTheShortestValueOfItsPosition_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("the period, even ratios") << 0.05 << 50.0 << true;
    QTest::newRow("a period widened to 184.1") << 0.05 << 184.1 << true;
    QTest::newRow("a semi-axis") << 0.2 << 400.0 << false;
    QTest::newRow("a negative semi-axis") << -400.0 << -0.2 << false;
    QTest::newRow("the sample's orbit") << 149'600.0 << 299'200'000.0 << false;
    QTest::newRow("across 0") << -1.0 << 1.0 << false;
}

// Every position stands for a number of the fewest significant digits that the slider puts at
// that position: checked against the numbers of one digit fewer, around it.
void ExploreWindowTest::aSliderStepLandsOnTheShortestValueOfItsPosition()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, logarithmic);
    const SliderRange range { low, high, logarithmic };
    for (int position = 1; position < SliderRange::steps; ++position) {
        const double value = range.valueAt(position);
        QCOMPARE(range.positionOf(value), position);
        if (value == 0.0)
            continue;
        const QString text = QString::number(value, 'g', 17 - 1).toUpper();
        // Its significant digits, as the shortest text that reads back as it writes them.
        QString digits = QString::number(value, 'e', QLocale::FloatingPointShortest);
        digits = digits.left(digits.indexOf(u'e')).remove(u'-').remove(u'.');
        QVERIFY2(digits.size() <= 6, qPrintable(QStringLiteral("%1 at %2").arg(text).arg(position)));
        if (digits.size() == 1)
            continue;
        const int fewer = int(digits.size()) - 1;
        const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))) - fewer + 1);
        const double rounded = QString::number(value, 'g', fewer).toDouble();
        for (const double shorter : { rounded - unit, rounded, rounded + unit }) {
            const double exactly = QString::number(shorter, 'g', fewer).toDouble();
            QVERIFY2(range.positionOf(exactly) != position,
                     qPrintable(QStringLiteral("%1 at %2, yet %3").arg(text).arg(position).arg(exactly, 0, 'g', 17)));
        }
    }
}

// F6 at a period of 5, then Right three times, Page Up, Page Down: the field shows the value
// plotted, in its shortest text and whole, as a file keeps it.
void ExploreWindowTest::theValueShownAfterStepsIsWholeAndShort()
{
    open({ 200, 100, 50, 25, 5 }, QSize(960, 540));
    auto *slider = m_window->findChild<QSlider *>(QStringLiteral("slider4"));
    auto *value = m_window->findChild<QLineEdit *>(QStringLiteral("value4"));
    slider->setFocus();
    for (const Qt::Key key : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown })
        QTest::keyClick(slider, key);
    const double plotted = m_window->exploration().value(Parameter::PR);
    QCOMPARE(value->text(), Numbers::shortestText(plotted));
    QVERIFY2(value->text().size() <= 6, qPrintable(value->text()));
    QCOMPARE(Numbers::read(value->text()), plotted);

    // The longest text a value can have fits the field.
    const QString longest = Numbers::shortestText(-2.2250738585072014e-308);
    value->setText(longest);
    QVERIFY(value->fontMetrics().horizontalAdvance(longest) <= value->contentsRect().width() - 4);
}

// The sixth row, "Giri": typed into, the picture carries the curve on for the turns asked,
// the plot window's own picture of those turns, and "Traccia nel grafico" hands them on.
void ExploreWindowTest::theTurnsRowDrawsMoreTurnsAndIsTraced()
{
    const CurveParameters mars { 149.596, 149.575, 227.923, 226.9245, 0.5316836 };
    open(mars, QSize(960, 540));
    auto *turns = m_window->findChild<QSpinBox *>(QStringLiteral("turns"));
    QVERIFY(turns);
    QCOMPARE(turns->value(), 1);
    const QImage oneTurn = shown();
    turns->setFocus();
    turns->selectAll();
    QTest::keyClicks(turns, QStringLiteral("3"));
    QTest::keyClick(turns, Qt::Key_Return);
    m_window->updateNow();
    QCOMPARE(m_window->exploration().values().turns, 3);
    // The loop, near opposition, adds to the curve what one turn does not reach.
    const auto curvePixels = [](const QImage &image) {
        return countPixels(image, toQRgb(QBColor(ExploreShot::colourIndex)));
    };
    QVERIFY2(curvePixels(shown()) > curvePixels(oneTurn) + 100,
             qPrintable(QStringLiteral("%1 %2").arg(curvePixels(shown())).arg(curvePixels(oneTurn))));

    CurveParameters threeTurns = mars;
    threeTurns.turns = 3;
    QSignalSpy traced(m_window, &ExploreWindow::plotRequested);
    QPushButton *trace = nullptr;
    for (QPushButton *button : m_window->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Traccia nel grafico"))
            trace = button;
    QVERIFY(trace);
    trace->click();
    QCOMPARE(traced.size(), 1);
    QCOMPARE(traced[0][0].value<CurveParameters>(), threeTurns);

    // A hundred at most, one at least.
    turns->setValue(250);
    QCOMPARE(m_window->exploration().values().turns, 100);
}

// Under the readout, the period of the backward pattern: one turn over |1 − PR| from the model,
// and measured once the curve holds two whole backward stretches.
void ExploreWindowTest::theSynodicPeriodFollowsTheValues()
{
    const CurveParameters venus { 149.596, 149.575, 108.209, 108.2065, 1.62552, 1 };
    open(venus, QSize(960, 540));
    const QString model = QLocale().toString(1.0 / (1.62552 - 1.0), 'g', 6);
    QVERIFY2(label("period").contains(model), qPrintable(label("period") + u' ' + model));
    QVERIFY(!label("period").contains(QStringLiteral("misurato")));
    m_window->findChild<QSpinBox *>(QStringLiteral("turns"))->setValue(8);
    m_window->updateNow();
    QVERIFY(label("period").contains(model));
    QVERIFY(label("period").contains(QStringLiteral("misurato")));
    type(QStringLiteral("value4"), QStringLiteral("1"));
    QCOMPARE(label("period"), QString());
}

void ExploreWindowTest::aTypedValueBeyondTheRangeWidensIt()
{
    open(sampleParameters, QSize(960, 540));
    const SliderRange period = m_window->exploration().range(Parameter::PR);
    QCOMPARE(period.low, 0.05);
    QCOMPARE(period.high, 50.0);
    const SliderRange axis = m_window->exploration().range(Parameter::AsseMag1);
    // The low end of a semi-axis stays above 0, because a semi-axis of 0 is refused; the high end
    // is twice the value.
    QVERIFY(axis.low > 0.0 && axis.low < sampleParameters.AsseMag1 / 100);
    QCOMPARE(axis.high, 2 * sampleParameters.AsseMag1);

    type(QStringLiteral("value4"), QStringLiteral("120"));
    QCOMPARE(m_window->exploration().range(Parameter::PR).high, 120.0);
    // The range is widened just as far as the typed value, so the slider ends on its last step.
    QCOMPARE(m_window->findChild<QSlider *>(QStringLiteral("slider4"))->value(), SliderRange::steps);
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("high4"))->text(), QStringLiteral("120"));

    // A negative semi-axis gets the mirrored range.
    m_window->explore({ -100.0, 50.0, -10.0, 5.0, 36.0 }, 0.5625, QSize(960, 540));
    const SliderRange mirrored = m_window->exploration().range(Parameter::AsseMag1);
    // For -100 the range runs from twice the value, -200, up to just below 0, so zero is left out
    // on this side too.
    QCOMPARE(mirrored.low, -200.0);
    QVERIFY(mirrored.high < 0.0 && mirrored.high > -1.0);

    // The largest semi-axes there are: the ends stay numbers, the slider's end is refused inline.
    const double largest = std::numeric_limits<double>::max();
    open({ largest, -largest, 1.0, 1.0, 1.0 }, QSize(960, 540));
    // Twice the largest double would be infinite. The end stops at the largest number instead, and
    // its field below must show a text that reads back as the same number.
    QCOMPARE(m_window->exploration().range(Parameter::AsseMag1).high, largest);
    QCOMPARE(m_window->exploration().range(Parameter::AsseMin1).low, -largest);
    QCOMPARE(Numbers::read(m_window->findChild<QLineEdit *>(QStringLiteral("high0"))->text()), largest);
    auto *slider = m_window->findChild<QSlider *>(QStringLiteral("slider0"));
    slider->setFocus();
    // Moves the slider to its last step, where the value is far beyond the first range check: a
    // message appears under the picture, and the program goes on.
    QTest::keyClick(slider, Qt::Key_End);
    m_window->updateNow();
    QCOMPARE(label("message"), messageFor(PlotOutcome::AxesTooLarge));
}

void ExploreWindowTest::zoomAndPanFollowTheKeysAndTheMouse()
{
    open(sampleParameters, QSize(960, 540));
    const QSizeF area(view().pictureArea().size());
    QTest::keyClick(m_window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(*m_window->exploration().magnification(), 2.0);
    QTest::keyClick(m_window, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(m_window->exploration().atPlotScale());

    // Ctrl+wheel keeps the point under the cursor where it is.
    const QPoint cursor(300, 200);
    const QPointF under = m_window->exploration().view()->toReal(cursor, area);
    // A notch of the wheel is 120, so this is four notches at once. The event is built by hand and
    // delivered directly, with the cursor's place both in the widget and on the screen.
    QWheelEvent wheel(cursor, view().mapToGlobal(cursor), QPoint(), QPoint(0, 120 * 4), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view(), &wheel);
    const PlotView zoomed = *m_window->exploration().view();
    QVERIFY(*m_window->exploration().magnification() > 2.0);
    // The point that was under the cursor before the zoom is put through the new view and must
    // land on the same pixel.
    const QPointF again = zoomed.toPixel(under.x(), under.y(), area);
    QVERIFY(std::abs(again.x() - cursor.x()) < 1e-6 && std::abs(again.y() - cursor.y()) < 1e-6);

    // A drag moves what is shown with the mouse.
    QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(500, 300));
    // 40 pixels right and 20 up: the followed point must move by just as much.
    QTest::mouseMove(&view(), QPoint(540, 280));
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(540, 280));
    const QPointF moved = m_window->exploration().view()->toPixel(under.x(), under.y(), area);
    QVERIFY(std::abs(moved.x() - (cursor.x() + 40)) < 1e-6 && std::abs(moved.y() - (cursor.y() - 20)) < 1e-6);

    // Shift and the arrows pan by a tenth of the picture.
    QTest::keyClick(m_window, Qt::Key_Left, Qt::ShiftModifier);
    const QPointF left = m_window->exploration().view()->toPixel(under.x(), under.y(), area);
    // The arrow moves the view and not the picture: going left shows more of the left, so the
    // followed point goes 960 / 10 = 96 pixels to the right.
    QVERIFY(std::abs(left.x() - (moved.x() + area.width() / 10)) < 1e-6);

    // The zoom stops at ten million times.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(m_window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(*m_window->exploration().magnification(), Exploration::mostMagnification);
}

void ExploreWindowTest::theReadoutNamesTheCurvePointUnderTheCursor()
{
    open(sampleParameters, QSize(960, 540));
    QVERIFY(label("scale").contains(QStringLiteral("unità")));
    // Where the curve is at A1 = 90: straight above the centre, a semi-axis and a bit away.
    const PlotView shownView = *m_window->exploration().view();
    const CurveParameters &p = sampleParameters;
    // The second angle runs PR times as fast as the first and is brought back under 360. With a
    // period of 13.421911 it is 1207.97 - 1080 = 127.97 degrees.
    const double k = double(degreeToRadian), a2 = std::fmod(90.0 * p.PR, 360.0);
    const QPointF point(p.AsseMag1 * std::cos(90.0 * k) + p.AsseMag2 * std::cos(a2 * k),
                        p.AsseMin1 * std::sin(90.0 * k) + p.AsseMin2 * std::sin(a2 * k));
    const QPointF pixel = shownView.toPixel(point.x(), point.y(), QSizeF(view().pictureArea().size()));
    // Aimed one pixel beside the curve, as the nearest point has to be found without an exact hit.
    // The picture's corner is added because mouse positions count from the widget's.
    QTest::mouseMove(&view(), (pixel + QPointF(1, 1)).toPoint() + view().pictureArea().topLeft());
    QTRY_VERIFY(label("cursor").startsWith(QStringLiteral("x = ")));
    const QString named = label("point");
    QVERIFY2(named.startsWith(QStringLiteral("α = ")), qPrintable(named));
    // The number is the third word of the label, with one more character behind it that is cut off
    // before reading.
    const double alpha = QLocale().toDouble(named.section(u' ', 2, 2).chopped(1));
    QVERIFY2(std::abs(alpha - 90.0) < 0.5, qPrintable(named));
}

void ExploreWindowTest::f11ShowsTheWholeScreenAndEscLeavesItFirst()
{
    open(sampleParameters, QSize(960, 540));
    // There is a focus widget to send keys to only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Looks the focus up anew for each key, since going to full screen and back may move it, and
    // falls back on the window itself when the focus is not inside it.
    const auto press = [this](Qt::Key key) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == m_window ? focus : m_window, key);
    };
    press(Qt::Key_F11);
    QTRY_VERIFY(m_window->isFullScreen());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isFullScreen());
    QVERIFY(m_window->isVisible());
    // The same key now closes the window: the first Escape only left the full screen.
    press(Qt::Key_Escape);
    QTRY_VERIFY(!m_window->isVisible());
}

void ExploreWindowTest::thePictureIsToldToAScreenReader()
{
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    open({ 200.0, 100.0, 50.0, 25.0, 7.5 }, QSize(960, 540));
    QVERIFY(!view().accessibleName().isEmpty());
    // The five values in the locale's words, how the plot ended, and the view's scale.
    const QString whole = view().accessibleDescription();
    // The texts are looked for one by one, wherever they stand, so the wording around them may
    // change.
    for (const char *told : { "200", "100", "50", "25", "7,5", "tracciato per intero" })
        QVERIFY2(whole.contains(QLatin1StringView(told)), qPrintable(whole));
    QVERIFY2(whole.contains(label("scale")), qPrintable(whole));

    // Magnified, the scale told follows the picture's.
    QTest::keyClick(m_window, Qt::Key_Plus, Qt::ControlModifier);
    m_window->updateNow();
    const QString magnified = view().accessibleDescription();
    // The values are the same as before, so a difference can only come from the view.
    QVERIFY(magnified != whole);
    QVERIFY2(magnified.contains(label("scale")), qPrintable(magnified));

    // A refusal: the picture that stays is told, then why the new values did not draw.
    type(QStringLiteral("value4"), QStringLiteral("0"));
    const QString refused = view().accessibleDescription();
    // The period in the exploration is 0 now, but the description still says 7,5, because that is
    // the curve that can be seen.
    QVERIFY2(refused.contains(QStringLiteral("7,5")), qPrintable(refused));
    QVERIFY2(refused.endsWith(messageFor(PlotOutcome::PeriodNotPositive)), qPrintable(refused));
    QLocale::setDefault(QLocale::c());
}

// Grown past the largest side an image may have, the picture keeps the last that drew, and
// how its plot ended, instead of ending the program.
void ExploreWindowTest::anAreaNoImageCanHoldKeepsTheLastPicture()
{
    Exploration exploration;
    // The factor suits the small area: 180 / 320 = 0.5625.
    exploration.start(sampleParameters, 0.5625, QSize(320, 180));
    ExplorePicture picture;
    QCOMPARE(picture.update(exploration, QSize(320, 180)), PlotOutcome::Completed);
    const QImage before = picture.surface().image();
    // One pixel wider than an image may be. The outcome returned is still that of the plot drawn
    // before, and image and shot both stay as they were, with the old area of 320 x 180.
    QCOMPARE(picture.update(exploration, QSize(maximumImageSide + 1, 180)), PlotOutcome::Completed);
    QCOMPARE(picture.surface().image(), before);
    QCOMPARE(picture.shot()->area, QSize(320, 180));
}

ORVANTA_TEST_MAIN(ExploreWindowTest)

#include "tst_explorewindow.moc"
