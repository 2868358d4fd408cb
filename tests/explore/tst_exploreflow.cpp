// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "runtime/numbers.h"
#include "tests/support/activation.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QLineEdit>
#include <QTest>

#include <memory>

// Drives a whole Program inside the test process with simulated keys and button presses, and
// compares the explore window's values and pixels with those of the plot, calibration and
// animation windows. init() brings a new program to the parameter window before each test; plot()
// and pressF6() carry it on from there, and cleanup() destroys it. Message boxes go to an
// interceptor that stores their texts in m_messages, which two of the tests require to stay empty.
// CurveParameters is made a metatype so that a test's data table can have a column of it.
Q_DECLARE_METATYPE(CurveParameters)

// The explore window in the program: opened from the plot and the parameter windows, drawing the
// plot window's picture, and sending its values back as an ordinary plot.
class ExploreFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f6InThePlotWindowExploresTheLastPlot();
    void f6InTheParameterWindowExploresTheFields_data();
    void f6InTheParameterWindowExploresTheFields();
    void atThePlotsOwnScaleTheShotIsThePlotWindowsPicture_data();
    void atThePlotsOwnScaleTheShotIsThePlotWindowsPicture();
    void tracingIsTypingTheValuesAndContinuing_data();
    void tracingIsTypingTheValuesAndContinuing();
    void ctrlCCopiesThePictureAsShown();
    void refusedFromTheStartItCopiesItsEmptyArea();
    void animatingKeepsThePicturesShape();

private:
    /// A program started afresh and taken to the parameter window.
    void startProgram();
    // Needs the program at the parameter window, and leaves it with the plot window as the active
    // form.
    void plot(const QStringList &texts);
    void pressF6(QWidget &form);
    [[nodiscard]] ExploreWindow &explore() { return m_program->exploreWindow(); }
    /// What the plot window shows now, its buttons and all.
    [[nodiscard]] QImage plotWindowPixels() { return m_program->form4().drawingSurface()->grab().toImage(); }

    std::unique_ptr<Program> m_program;
    QStringList m_messages;
    // Its callback writes to m_messages through this, so it is installed before a program starts
    // and removed after the program is gone.
    std::unique_ptr<MessageBoxInterceptor> m_answer;
};

void ExploreFlowTest::init()
{
    // The texts typed use the decimal comma, "7,5" for 7.5, so the default locale is fixed before
    // the program is built.
    QLocale::setDefault(QLocale(QStringLiteral("it_IT")));
    m_answer = std::make_unique<MessageBoxInterceptor>([this](const QString &text) { m_messages << text; });
    startProgram();
}

void ExploreFlowTest::cleanup()
{
    m_program.reset();
    m_answer.reset();
    m_messages.clear();
}

void ExploreFlowTest::startProgram()
{
    // Destroys the old program first: make_unique alone would build the new one while the old
    // still existed, since the assignment comes last.
    m_program.reset();
    m_program = std::make_unique<Program>();
    m_program->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
}

void ExploreFlowTest::plot(const QStringList &texts)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    // A QCOMPARE that fails in a helper ordinarily returns from the helper only; the calling test
    // goes on, though it is already marked as failed.
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
}

void ExploreFlowTest::pressF6(QWidget &form)
{
    QWidget *focus = QApplication::focusWidget();
    // The key goes to whichever widget has the focus, so this makes sure that it exists and
    // belongs to the form under test.
    QVERIFY(focus && focus->window() == &form);
    QTest::keyClick(focus, Qt::Key_F6);
    // Activation arrives through the event loop, so it is polled for instead of checked once.
    QTRY_COMPARE(QApplication::activeWindow(), &explore());
}

void ExploreFlowTest::f6InThePlotWindowExploresTheLastPlot()
{
    plot({ "200", "100", "50", "25", "7,5" });
    pressF6(m_program->form4());
    const CurveParameters values = explore().exploration().values();
    QCOMPARE(values.AsseMag1, 200.0);
    QCOMPARE(values.AsseMin2, 25.0);
    QCOMPARE(values.PR, 7.5);
    QCOMPARE(explore().exploration().incr(), m_program->form4().records().back().incr);
    // Opening it is no activation of the plot window: nothing was drawn again.
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    // The program's active form stays the plot window even though Qt's active window is now the
    // explore window: the two are separate notions.
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
}

void ExploreFlowTest::f6InTheParameterWindowExploresTheFields_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<CurveParameters>("expected");
    QTest::newRow("five numbers") << QStringList { "300", "200", "-20", "10", "0,25" }
                                  << CurveParameters { 300.0, 200.0, -20.0, 10.0, 0.25 };
    // A single text that is no number discards the whole set: 300, 200 and 0,25 are not kept
    // beside "venti", and the sample's values are expected instead.
    QTest::newRow("one not a number") << QStringList { "300", "200", "venti", "10", "0,25" } << sampleParameters;
}

void ExploreFlowTest::f6InTheParameterWindowExploresTheFields()
{
    QFETCH(QStringList, texts);
    QFETCH(CurveParameters, expected);
    typeParameters(*m_program, texts);
    pressF6(m_program->form3());
    const CurveParameters values = explore().exploration().values();
    QCOMPARE(values.AsseMag1, expected.AsseMag1);
    QCOMPARE(values.AsseMag2, expected.AsseMag2);
    QCOMPARE(values.PR, expected.PR);
    QVERIFY(m_messages.isEmpty());
    // F6 only reads the fields; unlike "Command1" it leaves no plot recorded.
    QVERIFY(m_program->form4().records().empty());
}

void ExploreFlowTest::atThePlotsOwnScaleTheShotIsThePlotWindowsPicture_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("the sample") << QStringList { "149600000", "149570000", "3844000", "3838000", "13,421911" };
    QTest::newRow("PR 1000") << QStringList { "149600000", "149570000", "3844000", "3838000", "1000" };
    QTest::newRow("stopped by the second range check") << QStringList { "100000000000", "1", "-99999999999", "1", "3" };
}

void ExploreFlowTest::atThePlotsOwnScaleTheShotIsThePlotWindowsPicture()
{
    QFETCH(QStringList, texts);
    plot(texts);
    const PlotRecord &record = m_program->form4().records().back();
    // The shot has one fixed colour index, so the pixels below can match only if the first plot of
    // a new program was drawn with that same index.
    QCOMPARE(record.colourIndex, ExploreShot::colourIndex);
    pressF6(m_program->form4());
    explore().updateNow();
    const std::optional<ExploreShot> shot = explore().picture().shot();
    QVERIFY(shot);
    QVERIFY(shot->view == PlotView::ofPlot(plotScale(record.parameters, record.incr)));
    // The same shot on the plot window's area, as the export draws it.
    ExploreShot there = *shot;
    // The explore picture has its own size; images of different sizes would never compare equal.
    there.area = record.area;
    const QImage plotWindow = m_program->form4().picture().image();
    // QImage's comparison also requires equal formats, hence the conversion.
    QCOMPARE(there.picture().image().convertToFormat(plotWindow.format()), plotWindow);
}

void ExploreFlowTest::tracingIsTypingTheValuesAndContinuing_data()
{
    QTest::addColumn<bool>("fromThePlotWindow");
    QTest::newRow("the plot window active") << true;
    QTest::newRow("the parameter window active") << false;
}

void ExploreFlowTest::tracingIsTypingTheValuesAndContinuing()
{
    QFETCH(bool, fromThePlotWindow);
    const QStringList first { "200", "100", "50", "25", "5" };

    // By hand: the values typed and "CONTINUA".
    if (fromThePlotWindow) {
        plot(first);
        // Leaves the plot window for the parameter window, where the second plot() can type again.
        pressButton(*m_program, m_program->form4(), "Command1");
    }
    plot({ "180", "95", "40", "30", "3,5" });
    const QImage typed = plotWindowPixels();
    const qint16 typedColour = m_program->form3().MioColor();
    // Two when the first plot was made, otherwise one; the explored route must reach the same
    // count.
    const std::size_t typedPlots = m_program->form4().records().size();

    // Explored: the same values set in the explore window, then "Traccia nel grafico".
    startProgram();
    if (fromThePlotWindow)
        plot(first);
    // The cast gives both branches of the conditional a common type, QWidget.
    pressF6(fromThePlotWindow ? static_cast<QWidget &>(m_program->form4()) : m_program->form3());
    const char *fields[] = { "value0", "value1", "value2", "value3", "value4" };
    const char *texts[] = { "180", "95", "40", "30", "3,5" };
    for (int i = 0; i < 5; ++i) {
        auto *field = explore().findChild<QLineEdit *>(QLatin1StringView(fields[i]));
        // Selecting the old text makes the typed one replace it, not extend it.
        field->selectAll();
        QTest::keyClicks(field, QLatin1StringView(texts[i]));
        QTest::keyClick(field, Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    // Starting from the plot window this waits for the count to go from 1 to 2, from the parameter
    // window from 0 to 1.
    QTRY_COMPARE(m_program->form4().records().size(), typedPlots);
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    // An equal colour state shows that tracing advanced it just as plotting by hand did.
    QCOMPARE(m_program->form3().MioColor(), typedColour);
    QCOMPARE(m_program->form3().fieldTexts()[4], QStringLiteral("3,5"));
    QCOMPARE(m_program->form3().fieldTexts()[0], QStringLiteral("180"));
    QTRY_COMPARE(plotWindowPixels(), typed);
    QVERIFY(m_messages.isEmpty());
}

void ExploreFlowTest::ctrlCCopiesThePictureAsShown()
{
    plot({ "200", "100", "50", "25", "5" });
    pressF6(m_program->form4());
    // Magnified around the centre, and moved off it.
    QTest::keyClick(&explore(), Qt::Key_Plus, Qt::ControlModifier);
    // With zoom and offset both changed, a copy of the picture at the plot's own scale could not
    // pass.
    QTest::keyClick(&explore(), Qt::Key_Right, Qt::ShiftModifier);
    explore().updateNow();
    QVERIFY(!explore().exploration().atPlotScale());
    const ImageSurface &surface = explore().picture().surface();
    const QImage shown = surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));

    // Emptied first, so that an image left from earlier cannot satisfy the check.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&explore(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *offer = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offer && offer->hasImage());
    const QImage copied = qvariant_cast<QImage>(offer->imageData()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, shown.convertToFormat(QImage::Format_RGB32));
}

void ExploreFlowTest::refusedFromTheStartItCopiesItsEmptyArea()
{
    // The first value is refused, so there is no shot to copy.
    typeParameters(*m_program, { "2000000000", "1", "1", "1", "1" });
    pressF6(m_program->form3());
    explore().updateNow();
    QVERIFY(!explore().picture().shot());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&explore(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *offer = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offer && offer->hasImage());
    const QImage copied = qvariant_cast<QImage>(offer->imageData());
    const QSize area = explore().findChild<QWidget *>(QStringLiteral("picture"))->size();
    QVERIFY(!copied.isNull());
    // One equal side is enough, as the copied picture may fill the area in one direction only.
    QVERIFY(copied.width() == area.width() || copied.height() == area.height());
    QCOMPARE(copied.pixel(copied.width() / 2, copied.height() / 2), explore().palette().color(QPalette::Window).rgb());
}

void ExploreFlowTest::animatingKeepsThePicturesShape()
{
    plot({ "200", "100", "50", "25", "5" });
    pressF6(m_program->form4());
    auto *period = explore().findChild<QLineEdit *>(QStringLiteral("value4"));
    period->setFocus();
    period->selectAll();
    // 7 differs from the plotted 5, so the animation's record shows which window its period came
    // from.
    QTest::keyClicks(period, QStringLiteral("7"));
    QTest::keyClick(period, Qt::Key_Return);
    explore().updateNow();
    const QSize shown = explore().shown().area;
    QTest::keyClick(&explore(), Qt::Key_F5);
    AnimationWindow &animation = m_program->animationWindow();
    QTRY_VERIFY(animation.isVisible());
    const PlotRecord &record = animation.motion().record();
    QCOMPARE(record.parameters.PR, 7.0);
    QCOMPARE(record.area, shown);
    // That is the shape the aspect factor was set on, to the pixel the fit rounds to.
    const QSize calibrated = m_program->form2().drawingSurface()->size();
    // Cross products compare the two ratios without division. With a calibrated size of 400 x 300,
    // a shown 200 x 150 gives 150*400 - 200*300 = 0; 200 x 151 gives 400, just within the limit of
    // 400, and 200 x 152 gives 800 and fails.
    const qint64 across = qint64(shown.height()) * calibrated.width() - qint64(shown.width()) * calibrated.height();
    QVERIFY2(std::abs(across) <= std::max(calibrated.width(), calibrated.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
}

ORVANTA_TEST_MAIN(ExploreFlowTest)

#include "tst_exploreflow.moc"
