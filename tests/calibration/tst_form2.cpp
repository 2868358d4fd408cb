// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "calibration/calibrationfigure.h"
#include "calibration/form2.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/exactcompare.h"
#include "tests/support/programsteps.h"
#include "tests/support/recordingsurface.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <cmath>

using namespace Calibration;

namespace {

// Colours are kept as QRgb, the form that QImage::pixel returns, so the pixel checks below compare
// them with == directly.
const QRgb figureColour = toQRgb(QBColor(4));
const QRgb axisColour = qRgb(0, 0, 0);
// The marker has to differ from the figure and from the axes: a dot in either of their colours
// could not be told from the drawing when a test asks whether it is still there.
const QRgb markerColour = qRgb(0, 255, 0);

template<typename T>
T *child(QWidget &form, const char *name)
{
    // The search is by object name and type, through the whole tree of children. A missing child
    // ends the test run at once through qFatal, so callers never get a null pointer and don't test
    // for one.
    auto *found = form.findChild<T *>(QLatin1StringView(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QScrollBar *bar(Form2 &form)
{
    return child<QScrollBar>(form, "HScroll1");
}
QString text1(Form2 &form)
{
    return child<QLineEdit>(form, "Text1")->text();
}
ImageSurface &surfaceOf(Form2 &form)
{
    return form.drawingSurface()->surface();
}

// What the window shows, without what the image keeps beyond the area.
QImage picture(Form2 &form)
{
    const ImageSurface &surface = surfaceOf(form);
    // The copy has its own pixels, so a picture taken before an action stays as it was while the
    // surface is drawn on, and the two can be compared afterwards.
    return surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
}

// The figures for `factors`, drawn in turn over one another on a fresh area of the window's size.
QImage figuresAlone(Form2 &form, std::initializer_list<double> factors)
{
    ImageSurface fresh(surfaceOf(form).pixelSize());
    // The back colour is taken over before Cls clears the area, so that the pixels outside the
    // figure can match those of the window in a whole-image comparison.
    fresh.setBackColor(surfaceOf(form).backColor());
    fresh.Cls();
    // COORDINATE draws over what is there without clearing, so the figures pile up in the order of
    // the list. A new CalibrationFigure for each factor carries nothing over from the one before.
    for (const double incr : factors)
        CalibrationFigure().COORDINATE(incr, fresh);
    return fresh.image().copy(QRect(QPoint(0, 0), fresh.pixelSize()));
}

QImage figureAlone(Form2 &form, double incr)
{
    return figuresAlone(form, { incr });
}

// Gives the rectangle of one part of the scroll bar, in the bar's own coordinates, by asking its
// style. QScrollBar's own way to fill the style option is protected, so the option is filled here
// from the public getters; a value left out would make the answer differ from what is on screen.
QRect partOf(QScrollBar *scrollBar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.subControls = QStyle::SC_All;
    option.orientation = scrollBar->orientation();
    // This is set whatever the bar's orientation is, so the function fits horizontal bars such as
    // HScroll1.
    option.state |= QStyle::State_Horizontal;
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    // Position and value are passed separately because they differ during a drag: the thumb is
    // already elsewhere while the value still waits for the release.
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    return scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
}

void click(QScrollBar *scrollBar, QStyle::SubControl part)
{
    // The rectangle is worked out anew at each click, since the thumb moves with the value and the
    // trough on either side of it grows or shrinks.
    QTest::mouseClick(scrollBar, Qt::LeftButton, {}, partOf(scrollBar, part).center());
}

// Moves the bar one arrow click at a time until it reaches `position`.
void moveTo(QScrollBar *scrollBar, int position)
{
    // The bar passes through every position on the way, and each step upward draws its figure over
    // the earlier ones. From 1 to 30 takes 29 clicks, so the limit of 40 is never reached by a bar
    // that works, but ends the loop if clicks stop having an effect.
    for (int clicks = 0; scrollBar->value() != position && clicks < 40; ++clicks)
        click(scrollBar, scrollBar->value() < position ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    // A failed comparison in a helper returns from the helper alone: the test is marked as failed,
    // but its caller carries on.
    QCOMPARE(scrollBar->value(), position);
}

// A dot of another colour in a corner, away from the figure: it stays until the area is cleared.
constexpr QPoint markerPixel(5, 5);

void putMarker(Form2 &form)
{
    ImageSurface &surface = surfaceOf(form);
    // The half aims at the middle of the pixel, so that rounding in the conversion to user units
    // and back cannot land on its neighbour: 5.5 pixels become 5.5 × scale width ÷ pixel width
    // units, which map back to about 5.5 and so to pixel 5. The scale height changes with the
    // factor, so the conversion uses the scale of the moment.
    const float x = (markerPixel.x() + 0.5f) * surface.scaleWidth() / surface.pixelSize().width();
    const float y = (markerPixel.y() + 0.5f) * surface.scaleHeight() / surface.pixelSize().height();
    surface.PSet(x, y, fromQRgb(markerColour));
    // Proves that the dot is on the image now; otherwise a marker that was never drawn would later
    // pass for one that was cleared.
    QCOMPARE(surface.image().pixel(markerPixel), markerColour);
}

bool markerIsThere(Form2 &form)
{
    return surfaceOf(form).image().pixel(markerPixel) == markerColour;
}

// The road a user takes: the legend window, then "AVANTI".
Form2 &openCalibration(Program &program)
{
    // On return the bar stands at 1 but the factor is 0.51, not the 0.53 that belongs to position
    // 1: activation sets a factor of its own. The tests take this as their starting state.
    program.start();
    waitForActivation(program.forms());
    pressButton(program, program.form1(), "Command1");
    return program.form2();
}

} // namespace

// The calibration window, driven with real mouse and key events on the offscreen platform.
class Form2Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs the functions by name: it calls the one ending in _data first, then runs the
    // test once for each row. Renaming one of a pair means renaming the other.
    void laysOutTheControlsInTwips_data();
    void laysOutTheControlsInTwips();
    void focusStartsOnTheScrollBarAndFollowsTheTabOrder();
    void scrollBarShowsItHasTheFocus();
    void respondsToTheScrollBar_data();
    void respondsToTheScrollBar();
    void movesTheBarOneStepOrToAnEnd_data();
    void movesTheBarOneStepOrToAnEnd();
    void arrowsAtTheEndsChangeNothing_data();
    void arrowsAtTheEndsChangeNothing();
    void draggedThumbChangesThePositionOnlyWhenReleased();
    void circlePointsLandWhereTheScalePutsThem_data();
    void circlePointsLandWhereTheScalePutsThem();
    void figureIsRoundWhenIncrMatchesTheArea_data();
    void figureIsRoundWhenIncrMatchesTheArea();
    void comingBackStartsAgainFromTheStartingFactor();
    void aStepLeftAfterComingBackRaisesTheFactorAndKeepsTheFigure();
    void restoredWindowRedrawsTheFigureForItsSize();
    void instructionButtonDoesNothing();
    void exitButtonEndsTheProgram();
};

void Form2Test::initTestCase()
{
    // Text1 shows the factor with a decimal comma, as in "0,51". Qt Test calls this once before
    // the first test, so the expected texts don't depend on the locale of the machine.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void Form2Test::laysOutTheControlsInTwips_data()
{
    QTest::addColumn<QString>("name");
    // The QRect serves just to carry four numbers in twips: left, top, width and height. At 15
    // twips a pixel, as at 96 DPI, the scroll bar's 360, 2040, 5895, 255 come to 24, 136, 393, 17.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << QRect(360, 240, 9135, 495)
                            << "Per calibrare l' impostazione corretta della risoluzione dello SCHERMO";
    QTest::newRow("Command2")
        << "Command2" << QRect(360, 1080, 6255, 735)
        << "KLICCA  sulla barra di scorrimento fino a che la figura che compare risulti un cerchio";
    // A scroll bar has no text property, so reading it gives an invalid variant, whose string is
    // empty and equals this one.
    QTest::newRow("HScroll1") << "HScroll1" << QRect(360, 2040, 5895, 255) << QString();
    // The text is still the control's name because the window in this test is never activated;
    // once opened through the program it reads "0,51".
    QTest::newRow("Text1") << "Text1" << QRect(360, 2880, 735, 375) << "Text1";
    QTest::newRow("Command1") << "Command1" << QRect(3720, 2880, 1575, 615) << "OK - continua";
    QTest::newRow("Command3") << "Command3" << QRect(960, 4200, 1695, 615) << "ESCI";
}

void Form2Test::laysOutTheControlsInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);

    // The form is built without a Program and not shown, so this checks the state its constructor
    // leaves.
    Form2 form;
    const auto *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    // Reading through the property system lets one line serve labels, buttons and the line edit
    // without casting to each class.
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(form.windowTitle(), QStringLiteral("Form2"));
}

void Form2Test::focusStartsOnTheScrollBarAndFollowsTheTabOrder()
{
    Program program;
    Form2 &form = openCalibration(program);
    // Until the window is active the application has no focus widget, and the key clicks below
    // would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), bar(form));
    // The bar, where the focus starts, comes last in the list, so the loop also checks that the
    // order closes into a ring. Each Tab goes to the widget that the one before it reached.
    for (const char *next : { "Text1", "Command1", "Command2", "Command3", "HScroll1" }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1StringView(next));
    }
}

void Form2Test::scrollBarShowsItHasTheFocus()
{
    Program program;
    Form2 &form = openCalibration(program);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(bar(form)->hasFocus());
    const QImage focused = bar(form)->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!bar(form)->hasFocus());
    QVERIFY(bar(form)->grab().toImage() != focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Going back must give the first picture again. This shows that the difference came from the
    // focus and not from something else that changed in the meantime.
    QCOMPARE(bar(form)->grab().toImage(), focused);
}

void Form2Test::respondsToTheScrollBar_data()
{
    // The path lists the positions to visit in turn; the expectations hold for the state after the
    // last one.
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<double>("incr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("scaleHeight");
    QTest::addColumn<float>("cy");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<bool>("goesOn");

    // The factor grows by 0.02 a position, from 0.53 at 1 to 1.11 at 30. The scale height is the
    // fixed width of 146367.359375 times the factor, in single precision, and cy is half of it:
    // 0.55 gives 80502.046875 and 40251.0234375. The area is cleared in the rows whose last move
    // lowers the factor, and the program goes on when the factor is above 0.53, so position 1
    // itself is refused.
    QTest::newRow("first activation") << QList<int>() << 0.51 << "0,51" << 74647.3515625f << 37323.67578125f << false
                                      << false;
    QTest::newRow("1 to 2") << QList<int> { 2 } << 0.55 << "0,55" << 80502.046875f << 40251.0234375f << false << true;
    QTest::newRow("2 back to 1") << QList<int> { 2, 1 } << 0.53 << "0,53" << 77574.703125f << 38787.3515625f << true
                                 << false;
    QTest::newRow("1 to 3") << QList<int> { 3 } << 0.5700000000000001 << "0,57" << 83429.3984375f << 41714.69921875f
                            << false << true;
    QTest::newRow("1 to 30") << QList<int> { 30 } << 1.1099999999999999 << "1,11" << 162467.765625f << 81233.8828125f
                             << false << true;
    QTest::newRow("30 back to 29") << QList<int> { 30, 29 } << 1.0899999999999999 << "1,09" << 159540.421875f
                                   << 79770.2109375f << true << true;
}

void Form2Test::respondsToTheScrollBar()
{
    QFETCH(QList<int>, path);
    QFETCH(double, incr);
    QFETCH(QString, text);
    QFETCH(float, scaleHeight);
    QFETCH(float, cy);
    QFETCH(bool, clears);
    QFETCH(bool, goesOn);

    Program program;
    Form2 &form = openCalibration(program);
    for (qsizetype i = 0; i < path.size(); ++i) {
        // The marker is set just before the last move, so that a clearing on an earlier one cannot
        // be mistaken for the one under test.
        if (i == path.size() - 1)
            putMarker(form);
        moveTo(bar(form), path[i]);
    }
    if (path.isEmpty())
        putMarker(form);

    QCOMPARE_EXACT(form.Incr().value(), incr);
    QCOMPARE(text1(form), text);
    QCOMPARE_EXACT(surfaceOf(form).scaleHeight(), scaleHeight);
    QCOMPARE_EXACT(form.CY(), cy);
    QCOMPARE(markerIsThere(form), !clears);
    // The figure for this factor is on the area: its rightmost point, for one.
    const QImage before = picture(form);
    // The circle's centre plus its radius is 129551.04 units, 88.5 % of the scale width: pixel 906
    // of an area 1024 wide. This point lies on the horizontal axis too, but shows the figure's
    // colour because the circle is drawn after the axes.
    const int rightmost = int(std::floor((93183.6796875 + 36367.36328125) * before.width() / 146367.359375));
    const int middle = int(std::floor(double(cy) * before.height() / double(scaleHeight)));
    QCOMPARE(before.pixel(rightmost, middle), figureColour);

    QSignalSpy goingOn(&form, &Form2::form3Requested);
    QStringList messages;
    // The message comes while the button press is still running, so the interceptor has to exist
    // before it. The check inside sees the factor at the moment of the message, before anything
    // that follows its closing.
    const MessageBoxInterceptor answer([&](const QString &message) {
        messages.append(message);
        QCOMPARE_EXACT(form.Incr().value(), incr);
    });
    pressButton(program, form, "Command1");
    // The two outcomes exclude each other: either the signal is sent once and no message appears,
    // or one message appears and no signal is sent.
    QCOMPARE(goingOn.size(), goesOn ? 1 : 0);
    QCOMPARE(messages, goesOn ? QStringList() : QStringList { QStringLiteral("Impostare la risoluzione SCHERMO") });
    QCOMPARE(program.forms().activeForm() == &program.form3(), goesOn);
    if (!goesOn) {
        QCOMPARE_EXACT(form.Incr().value(), incr);
        QCOMPARE(text1(form), text);
        // The comparison takes in the marker, so a refusal that cleared and redrew the same figure
        // would be noticed.
        QCOMPARE(picture(form), before);
    }
}

void Form2Test::movesTheBarOneStepOrToAnEnd_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("position");

    // Every row starts from position 5. The page step equals the single step, so the trough and
    // the page keys also lead to 4 or 6; End and Home go straight to the limits, 30 and 1.
    QTest::newRow("right arrow") << "right arrow" << 6;
    QTest::newRow("left arrow") << "left arrow" << 4;
    QTest::newRow("trough right of the thumb") << "right trough" << 6;
    QTest::newRow("trough left of the thumb") << "left trough" << 4;
    QTest::newRow("right key") << "Right" << 6;
    QTest::newRow("left key") << "Left" << 4;
    QTest::newRow("down key") << "Down" << 6;
    QTest::newRow("up key") << "Up" << 4;
    QTest::newRow("page down key") << "PgDown" << 6;
    QTest::newRow("page up key") << "PgUp" << 4;
    QTest::newRow("end key") << "End" << 30;
    QTest::newRow("home key") << "Home" << 1;
}

void Form2Test::movesTheBarOneStepOrToAnEnd()
{
    QFETCH(QString, gesture);
    QFETCH(int, position);

    Program program;
    Form2 &form = openCalibration(program);
    QScrollBar *scrollBar = bar(form);
    moveTo(scrollBar, 5);
    // The spy starts after the bar has reached 5, so that it counts the signals of the gesture
    // alone.
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);

    // The four mouse gestures are told apart by their texts, and anything else is read as a key
    // name by QKeySequence. A new row therefore needs a branch here or a name that QKeySequence
    // knows, such as "PgDown".
    if (gesture == u"right arrow")
        click(scrollBar, QStyle::SC_ScrollBarAddLine);
    else if (gesture == u"left arrow")
        click(scrollBar, QStyle::SC_ScrollBarSubLine);
    else if (gesture == u"right trough")
        click(scrollBar, QStyle::SC_ScrollBarAddPage);
    else if (gesture == u"left trough")
        click(scrollBar, QStyle::SC_ScrollBarSubPage);
    else
        QTest::keyClick(scrollBar, QKeySequence::fromString(gesture)[0].key());

    // Exactly one signal means one step or one jump: End goes from 5 to 30 without stopping at the
    // positions between, which would each draw a figure.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(scrollBar->value(), position);
    QCOMPARE_EXACT(form.Incr().value(), factorAt(qint16(position)));
}

void Form2Test::arrowsAtTheEndsChangeNothing_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("arrow");

    QTest::newRow("left arrow at 1") << 1 << int(QStyle::SC_ScrollBarSubLine);
    QTest::newRow("right arrow at 30") << 30 << int(QStyle::SC_ScrollBarAddLine);
}

void Form2Test::arrowsAtTheEndsChangeNothing()
{
    QFETCH(int, position);
    QFETCH(int, arrow);

    Program program;
    Form2 &form = openCalibration(program);
    QScrollBar *scrollBar = bar(form);
    // The window opens at position 1, so only the row for 30 has to move the bar.
    if (position != 1)
        QTest::keyClick(scrollBar, Qt::Key_End);
    QCOMPARE(scrollBar->value(), position);
    const double incr = form.Incr().value();
    const QString text = text1(form);
    // Redrawing the same figure would leave the same pixels; with the marker there, a clearing
    // shows up in the picture as well.
    putMarker(form);
    const QImage before = picture(form);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);

    // The table carries the arrow as an int, which is turned back into the enumeration here.
    click(scrollBar, QStyle::SubControl(arrow));
    click(scrollBar, QStyle::SubControl(arrow));

    QCOMPARE(changes.size(), 0);
    QCOMPARE_EXACT(form.Incr().value(), incr);
    QCOMPARE(text1(form), text);
    QCOMPARE(picture(form), before);
}

void Form2Test::draggedThumbChangesThePositionOnlyWhenReleased()
{
    Program program;
    Form2 &form = openCalibration(program);
    QScrollBar *scrollBar = bar(form);
    putMarker(form);
    const QImage before = picture(form);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);

    // Both places are measured before the press, while the thumb is still at rest: the thumb's
    // rectangle follows the drag.
    const QPoint grip = partOf(scrollBar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = partOf(scrollBar, QStyle::SC_ScrollBarGroove);
    QTest::mousePress(scrollBar, Qt::LeftButton, {}, grip);
    // The mouse goes to the middle of the groove in steps of ten pixels, as a drag does, so there
    // are several moments at which a change could slip out too early.
    for (int x = grip.x(); x <= groove.center().x(); x += 10)
        QTest::mouseMove(scrollBar, QPoint(x, grip.y()));
    // The thumb has moved although the value has not. Without this check the next ones would also
    // pass if the drag had never taken hold.
    QVERIFY(scrollBar->sliderPosition() > 1);
    QCOMPARE(changes.size(), 0);
    QCOMPARE_EXACT(form.Incr().value(), activationFactor);
    QCOMPARE(text1(form), QStringLiteral("0,51"));
    QCOMPARE(picture(form), before);

    QTest::mouseRelease(scrollBar, Qt::LeftButton, {}, QPoint(groove.center().x(), grip.y()));
    // The release reports one change, straight to the final position.
    QCOMPARE(changes.size(), 1);
    // Where the thumb ends depends on the style's measurements, so no number is expected here; the
    // factor is worked out from the position the bar reports.
    QVERIFY(scrollBar->value() > 1);
    QCOMPARE_EXACT(form.Incr().value(), factorAt(qint16(scrollBar->value())));
    // The drag raised the factor from 0.51, and a rise draws over the area without clearing it.
    QVERIFY(markerIsThere(form));
}

void Form2Test::circlePointsLandWhereTheScalePutsThem_data()
{
    QTest::addColumn<int>("position");
    // Position 0 is not on the bar: it stands for leaving the bar alone after the window opens.
    QTest::newRow("activation") << 0;
    QTest::newRow("position 10") << 10;
    QTest::newRow("position 30") << 30;
}

void Form2Test::circlePointsLandWhereTheScalePutsThem()
{
    QFETCH(int, position);

    Program program;
    Form2 &form = openCalibration(program);
    if (position)
        moveTo(bar(form), position);
    const double incr = form.Incr().value();
    const QImage shown = picture(form);
    const QSize area = shown.size();

    // The same figure in user units, mapped to the window's pixels as the user scale does.
    RecordingSurface recorded(area);
    // COORDINATE also sets the recording surface's scale, so it has to run before the units per
    // pixel are worked out below.
    CalibrationFigure().COORDINATE(incr, recorded);
    const double perUnitX = area.width() / double(recorded.scaleWidth());
    const double perUnitY = area.height() / double(recorded.scaleHeight());
    const auto points = recorded.callsOf(RecordingSurface::Call::Dot);
    QCOMPARE(points.size(), 3600);
    for (const auto &p : points) {
        // A dot belongs to the pixel its position falls in, hence floor and not rounding: 10.9
        // pixels is still pixel 10.
        const QPoint pixel(int(std::floor(p.x1 * perUnitX)), int(std::floor(p.y1 * perUnitY)));
        // On the way to a higher position the earlier figures stay on the area, but this one is
        // drawn last, so nothing covers its points.
        QVERIFY2(shown.pixel(pixel) == figureColour,
                 qPrintable(QStringLiteral("(%1, %2)").arg(pixel.x()).arg(pixel.y())));
    }

    // The axes cross at the centre, about 63.7 % across and half-way down, and span the area.
    const int axisX = int(std::floor(form.CX() * perUnitX));
    const int axisY = int(std::floor(form.CY() * perUnitY));
    QVERIFY(std::abs(axisX / double(area.width()) - 0.637) < 0.002);
    QVERIFY(std::abs(axisY - area.height() / 2) <= 1);
    int onVertical = 0, onHorizontal = 0;
    // The circles cross the axes and are drawn over them, so a pixel in the figure's colour counts
    // as part of the line. Each match adds one, and an unbroken axis gives the full length of the
    // area.
    for (int y = 0; y < area.height(); ++y)
        onVertical += shown.pixel(axisX, y) == axisColour || shown.pixel(axisX, y) == figureColour;
    for (int x = 0; x < area.width(); ++x)
        onHorizontal += shown.pixel(x, axisY) == axisColour || shown.pixel(x, axisY) == figureColour;
    QCOMPARE(onVertical, area.height());
    QCOMPARE(onHorizontal, area.width());
}

void Form2Test::figureIsRoundWhenIncrMatchesTheArea_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("activation") << 0;
    QTest::newRow("position 10") << 10;
    QTest::newRow("position 30") << 30;
}

void Form2Test::figureIsRoundWhenIncrMatchesTheArea()
{
    QFETCH(int, position);

    Program program;
    Form2 &form = openCalibration(program);
    if (position) {
        // Figures of lower factors are taller and would widen the bounds measured below. The bar
        // therefore stops one position short, the area is cleared by hand, and a single step up
        // draws the one figure to be measured.
        moveTo(bar(form), position - 1);
        surfaceOf(form).Cls();
        moveTo(bar(form), position);
    }
    const QImage shown = picture(form);
    // The bounds start inside out, so that the first pixel found sets all four. If none is found,
    // the distance across is negative and so is the tolerance, and the check fails.
    int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != figureColour)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const double across = right - left, down = bottom - top;
    // The scale is as wide as its height divided by the factor, so the circle appears round when
    // the factor equals the area's height over its width. On 1024 × 768 that is 0.75; there 0.51
    // gives a ratio of 1.47, a tall figure, and 1.11 gives 0.68, a flat one.
    const double expected = (double(shown.height()) / shown.width()) / form.Incr().value();
    // The tolerance allows the height to be off by about two pixels, one at each end, for the
    // rounding to whole pixels.
    QVERIFY2(std::abs(down / across - expected) < 2.0 / across,
             qPrintable(QStringLiteral("%1 instead of %2").arg(down / across).arg(expected)));
    // Its width does not depend on the factor: about 49.7 % of the area.
    QVERIFY(std::abs(across / shown.width() - 0.497) < 0.003);
}

void Form2Test::comingBackStartsAgainFromTheStartingFactor()
{
    Program program;
    Form2 &form = openCalibration(program);
    moveTo(bar(form), 10);
    pressButton(program, form, "Command1");
    QCOMPARE(program.forms().activeForm(), &program.form3());

    pressButton(program, program.form3(), "Command3"); // "LEGENDA"
    QCOMPARE(program.forms().activeForm(), &program.form1());
    pressButton(program, program.form1(), "Command1"); // "AVANTI"
    QCOMPARE(program.forms().activeForm(), &form);

    // The bar keeps its position while the factor starts again, so from here the two no longer
    // belong together until the bar moves.
    QCOMPARE(bar(form)->value(), 10);
    QCOMPARE_EXACT(form.Incr().value(), 0.51);
    QCOMPARE(text1(form), QStringLiteral("0,51"));
    // The earlier figures went with the windows that covered them.
    QCOMPARE(picture(form), figureAlone(form, 0.51));

    QStringList messages;
    {
        // The inner block ends this interceptor before the later steps, which are expected to
        // bring no message.
        const MessageBoxInterceptor answer([&](const QString &message) { messages.append(message); });
        pressButton(program, form, "Command1");
    }
    // The button goes by the factor and not by the bar: position 10 would be accepted with 0.71,
    // yet 0.51 is refused.
    QCOMPARE(messages, QStringList { QStringLiteral("Impostare la risoluzione SCHERMO") });
    QCOMPARE(program.forms().activeForm(), &form);

    click(bar(form), QStyle::SC_ScrollBarAddLine);
    // The step is taken from where the bar stands, 10, and not from the factor: position 11 gives
    // 0.73.
    QCOMPARE_EXACT(form.Incr().value(), 0.73);
    QCOMPARE(text1(form), QStringLiteral("0,73"));
    pressButton(program, form, "Command1");
    QCOMPARE(program.forms().activeForm(), &program.form3());
}

// Coming back sets the factor to 0.51 whatever the bar shows: a step to the left, from 10 to 9,
// then raises the factor, to 0.69, and so draws over the figure instead of clearing it.
void Form2Test::aStepLeftAfterComingBackRaisesTheFactorAndKeepsTheFigure()
{
    Program program;
    Form2 &form = openCalibration(program);
    moveTo(bar(form), 10);
    pressButton(program, form, "Command1");
    pressButton(program, program.form3(), "Command3"); // "LEGENDA"
    pressButton(program, program.form1(), "Command1"); // "AVANTI"
    QCOMPARE(program.forms().activeForm(), &form);
    // Makes sure that the figures of positions 2 to 10 are gone, so that the last comparison has
    // to account for two figures and no more.
    QCOMPARE(picture(form), figureAlone(form, 0.51));

    click(bar(form), QStyle::SC_ScrollBarSubLine);
    QCOMPARE(bar(form)->value(), 9);
    QCOMPARE_EXACT(form.Incr().value(), factorAt(9));
    QCOMPARE(picture(form), figuresAlone(form, { 0.51, factorAt(9) }));
}

void Form2Test::restoredWindowRedrawsTheFigureForItsSize()
{
    Program program;
    Form2 &form = openCalibration(program);
    QVERIFY(form.isMaximized());
    // Moving to 5 leaves several figures on top of one another, which the comparison after the
    // resize relies on: just the current one may come back.
    moveTo(bar(form), 5);
    const QSize maximised = form.size();

    form.showNormal();
    // The window system may apply the new size later, so the test waits for it before it looks at
    // the picture.
    QTRY_VERIFY(form.size() != maximised);
    // The window's size is in logical pixels and the picture's in device pixels; the ratio
    // converts between them.
    QCOMPARE(picture(form).size(), form.size() * form.devicePixelRatio());
    QCOMPARE(picture(form), figureAlone(form, factorAt(5)));
    // A new size redraws with the factor in force; unlike coming back to the window, it does not
    // return to 0.51.
    QCOMPARE_EXACT(form.Incr().value(), factorAt(5));
}

void Form2Test::instructionButtonDoesNothing()
{
    Program program;
    Form2 &form = openCalibration(program);
    const QImage before = picture(form);
    QSignalSpy goingOn(&form, &Form2::form3Requested);
    int messages = 0;
    const MessageBoxInterceptor answer([&](const QString &) { ++messages; });

    // Command2 carries the instruction as its text, so a user may well click it; such a click must
    // leave factor and picture alone.
    pressButton(program, form, "Command2");

    QCOMPARE(goingOn.size(), 0);
    QCOMPARE(messages, 0);
    QCOMPARE_EXACT(form.Incr().value(), 0.51);
    QCOMPARE(picture(form), before);
}

void Form2Test::exitButtonEndsTheProgram()
{
    Program program;
    Form2 &form = openCalibration(program);
    // The spy is connected before the press because the signal is expected during it.
    QSignalSpy ended(&program.forms(), &Forms::ended);
    pressButton(program, form, "Command3");
    QCOMPARE(ended.size(), 1);
    QVERIFY(!form.isVisible());
}

ORVANTA_TEST_MAIN(Form2Test)

#include "tst_form2.moc"
