// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"
#include "runtime/colors.h"
#include "forms/drawingsurface.h"
#include "forms/forms.h"
#include "forms/msgbox.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/fakeplotinputs.h"
#include "tests/support/pixelcount.h"
#include "tests/support/stagedplotwindow.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Presses OK on the next real message box as soon as it is open.
void answerNextMessageBox(QObject *context)
{
    // The timer belongs to the context, so it goes away with it when no box ever opens.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // A modal box runs its own event loop and holds up the code that opened it. The timer
        // still fires inside that loop, so the key can be pressed from here. The first box found
        // ends the polling.
        if (QWidget *box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Return);
            poll->deleteLater();
        }
    });
    poll->start(10);
}

} // namespace

// The plot window: activation plots over the kept picture; its buttons go back or clear.
class Form4Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isLaidOutInTwips();
    void tabsFromEsciToRiprendi();
    void riprendiHasTheFocusAndShowsIt();
    void plotsOnEveryActivationOverEarlierPlots();
    void clearingStartsTheColourCycleAgain();
    void resumingKeepsThePicture();
    void messageBoxesAndOtherApplicationsDoNotReplot();
    void refusedPlotSaysSoAndDrawsNothing();
    void escEndsTheProgram();
    void shortcutsSaveAndOpenThePlots();
    void openedPlotsReplaceThePictureWithoutMessages();
    void aLongOpenIsShownWholeOrNotAtAll_data();
    void aLongOpenIsShownWholeOrNotAtAll();
    void aRestoredSessionIsDrawnAsItWas();

private:
    // Returns only when the window is active and the activation has been dealt with, as callers
    // compare counts and pixels straight afterwards.
    void switchTo(QWidget &window);
    [[nodiscard]] QImage picture() const { return m_form4->drawingSurface()->surface().image(); }

    std::unique_ptr<FakePlotInputs> m_inputs;
    std::unique_ptr<StagedPlotWindow> m_staged;
    // These three point into m_staged and are valid only from init() to cleanup().
    Forms *m_forms = nullptr;
    Form4 *m_form4 = nullptr;
    FormWindow *m_other = nullptr; // stands for the parameter window
};

void Form4Test::init()
{
    m_inputs = std::make_unique<FakePlotInputs>();
    m_staged = std::make_unique<StagedPlotWindow>(*m_inputs);
    m_forms = &m_staged->forms();
    m_form4 = &m_staged->form4();
    m_other = &m_staged->other();
}

void Form4Test::cleanup()
{
    // Takes the windows down between tests, so none is left to take the activation from the next
    // test's window.
    m_staged.reset();
}

void Form4Test::switchTo(QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    waitForActivation(*m_forms);
}

void Form4Test::isLaidOutInTwips()
{
    struct Expected
    {
        // The object name by which the button is found among the form's children.
        const char *name;
        QString caption;
        QRect twips;
    };
    const Expected controls[] = {
        { "Command1", QStringLiteral("RIPRENDI"), QRect(960, 720, 1695, 615) },
        { "Command2", QStringLiteral("Cancella e riprendi"), QRect(3000, 720, 1695, 615) },
        { "Command3", QStringLiteral("ESCI"), QRect(960, 1800, 1695, 615) },
    };
    for (const Expected &c : controls) {
        auto *button = m_form4->findChild<QPushButton *>(QLatin1StringView(c.name));
        QVERIFY(button);
        QCOMPARE(button->text(), c.caption);
        // Expected positions go through the same conversion as a layout in twips, 1440 to the
        // inch: a left edge of 960 is two thirds of an inch, 64 pixels at 96 dpi.
        QCOMPARE(button->geometry(), Twips::toPixels(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
    }
    auto *label = m_form4->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    // The 17 spaces are part of the caption, and the comparison is exact.
    QCOMPARE(label->text(), QStringLiteral("IN NERO LA CURVA") + QString(17, u' ') + QStringLiteral("BASE"));
    QCOMPARE(label->geometry(), Twips::toPixels(5160, 720, 2535, 615));
    QCOMPARE(label->font().pointSizeF(), 12.0);
    // "BASE" does not fit beside the first words and goes to a second line.
    QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().height() * 3 / 2);
    QCOMPARE(m_form4->windowTitle(), QStringLiteral("Form4"));
}

void Form4Test::tabsFromEsciToRiprendi()
{
    showAndWait(*m_forms, *m_form4);
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << m_form4->focusWidget()->objectName();
        QTest::keyClick(m_form4->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({ "Command1", "Command3", "Command2", "Command1" }));
}

// The focus is on "RIPRENDI" whenever the window is shown, so that a key pressed once more
// after the one that plotted goes back to the parameters instead of ending the program; the
// tab order stays that of the controls.
void Form4Test::riprendiHasTheFocusAndShowsIt()
{
    showAndWait(*m_forms, *m_form4);
    QWidget *riprendi = m_form4->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(m_form4->focusWidget(), riprendi);
    const QImage focused = riprendi->grab().toImage();
    QTest::keyClick(riprendi, Qt::Key_Tab);
    QVERIFY(riprendi->grab().toImage() != focused);

    // Shown again with the focus left elsewhere.
    showAndWait(*m_forms, *m_other);
    showAndWait(*m_forms, *m_form4);
    QCOMPARE(m_form4->focusWidget(), riprendi);
}

void Form4Test::plotsOnEveryActivationOverEarlierPlots()
{
    showAndWait(*m_forms, *m_form4);
    QVERIFY(m_form4->isMaximized());
    QCOMPARE(m_inputs->reads, 1);
    const int red = countPixels(picture(), toQRgb(QBColor(12)));
    QVERIFY(red > 1000);

    // The axes cross in the middle of the area.
    const QImage &image = picture();
    const QSize area = m_form4->drawingSurface()->size() * m_form4->devicePixelRatioF();
    QCOMPARE(image.pixel(area.width() / 2, area.height() - 1), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(area.width() - 1, area.height() / 2), qRgb(0, 0, 0));

    // A second plot, smaller and in the next colour, lands on top of the first.
    switchTo(*m_other);
    m_inputs->set({ 100.0, 100.0, 10.0, 10.0, 36.0 }, 13);
    switchTo(*m_form4);
    QCOMPARE(m_inputs->reads, 2);
    QVERIFY(countPixels(picture(), toQRgb(QBColor(13))) > 1000);
    QVERIFY(countPixels(picture(), toQRgb(QBColor(12))) > red / 2);
}

void Form4Test::clearingStartsTheColourCycleAgain()
{
    showAndWait(*m_forms, *m_form4);
    QSignalSpy back(m_form4, &Form4::form3Requested);
    QTest::mouseClick(m_form4->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(back.size(), 1);
    QCOMPARE(m_inputs->session.entry().colour, qint16(11));
    const QRgb background = toQRgb(m_form4->drawingSurface()->surface().backColor());
    QCOMPARE(countPixels(picture(), background), picture().width() * picture().height());

    // Back on the plot window without new values: the same curve, in colour 11.
    switchTo(*m_other);
    switchTo(*m_form4);
    QVERIFY(countPixels(picture(), toQRgb(QBColor(11))) > 1000);
    QCOMPARE(countPixels(picture(), toQRgb(QBColor(12))), 0);
}

void Form4Test::resumingKeepsThePicture()
{
    showAndWait(*m_forms, *m_form4);
    const QImage before = picture().copy();
    QSignalSpy back(m_form4, &Form4::form3Requested);
    QTest::mouseClick(m_form4->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(back.size(), 1);
    QCOMPARE(picture(), before);
    QCOMPARE(m_inputs->session.entry().colour, qint16(12));
}

void Form4Test::messageBoxesAndOtherApplicationsDoNotReplot()
{
    showAndWait(*m_forms, *m_form4);
    QWidget elsewhere;
    elsewhere.show();
    switchTo(elsewhere);
    switchTo(*m_form4);
    QCOMPARE(m_inputs->reads, 1);

    // A plot refused with a real message box: closing it gives the focus back, no plot follows.
    switchTo(*m_other);
    m_inputs->set({ 5e9, 100.0, 50.0, 25.0, 5.0 }, 12);
    answerNextMessageBox(this);
    m_form4->activateWindow();
    QTRY_COMPARE(m_inputs->reads, 2);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // A window manager gives the focus back to the window under the box; here we do.
    switchTo(*m_form4);
    QCOMPARE(m_inputs->reads, 2);
}

void Form4Test::refusedPlotSaysSoAndDrawsNothing()
{
    showAndWait(*m_forms, *m_form4);
    const QImage before = picture().copy();
    switchTo(*m_other);

    QStringList messages;
    bool pictureUnchangedWhileOpen = false;
    MessageBoxInterceptor answer([&](const QString &text) {
        messages << text;
        pictureUnchangedWhileOpen = picture() == before;
    });
    m_inputs->set({ 3e9, 1.0, 1.0, 1.0, 5.0 }, 12);
    switchTo(*m_form4);
    m_inputs->set({ 5.0, 1.0, -5.0, 1.0, 5.0 }, 12);
    switchTo(*m_other);
    switchTo(*m_form4);

    QCOMPARE(messages,
             QStringList({ QStringLiteral("Valori fuori CAMPO1-Diminuire gli ASSI Maggiori"),
                           messageFor(PlotOutcome::NoScale) }));
    QVERIFY(pictureUnchangedWhileOpen);
    QCOMPARE(picture(), before);
}

void Form4Test::escEndsTheProgram()
{
    showAndWait(*m_forms, *m_form4);
    // The spy is attached before the click, as it counts only what is emitted from then on.
    QSignalSpy end(m_form4, &Form4::endRequested);
    QTest::mouseClick(m_form4->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    QCOMPARE(end.size(), 1);
}

void Form4Test::shortcutsSaveAndOpenThePlots()
{
    showAndWait(*m_forms, *m_form4);
    QSignalSpy save(m_form4, &Form4::plotsSaveRequested);
    QSignalSpy open(m_form4, &Form4::plotsOpenRequested);
    QTest::keyClick(m_form4, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(m_form4, Qt::Key_O, Qt::ControlModifier);
    // Checked after both shortcuts, so each count of 1 also shows that neither key sets off the
    // other request.
    QCOMPARE(save.size(), 1);
    QCOMPARE(open.size(), 1);
}

// Opened plots: the picture cleared and drawn with them alone, each in its colour, a refused
// one without its message; the records are theirs, at this window's factor.
void Form4Test::openedPlotsReplaceThePictureWithoutMessages()
{
    showAndWait(*m_forms, *m_form4);
    QVERIFY(countPixels(picture(), toQRgb(QBColor(12))) > 1000);
    showAndWait(*m_forms, *m_other);

    const MessageBoxInterceptor answer([](const QString &text) { QFAIL(qPrintable(text)); });
    m_inputs->incr = 0.6;
    m_inputs->session.replaceAll({ { { 300, 300, 20, 20, 8 }, 0.9, 14, {}, {}, {} },
                                   { { 3e9, 1, 1, 1, 5 }, 0.9, 15, {}, {}, {} } });
    showAndWait(*m_forms, *m_form4);
    QCOMPARE(m_inputs->reads, 1); // the one plot before: none of the parameter window's values
    QCOMPARE(countPixels(picture(), toQRgb(QBColor(12))), 0);
    QVERIFY(countPixels(picture(), toQRgb(QBColor(14))) > 1000);
    QCOMPARE(m_form4->records().size(), std::size_t(2));
    QCOMPARE(m_form4->records()[0].incr, 0.6);
    QCOMPARE(m_form4->records()[1].report.outcome, PlotOutcome::AxesTooLarge);
    QCOMPARE(m_form4->focusWidget(), m_form4->findChild<QPushButton *>(QStringLiteral("Command1")));

    // The values and colour are the last plot's, as its "CONTINUA" left them.
    QCOMPARE(m_inputs->session.entry().parameters(), CurveParameters({ 3e9, 1, 1, 1, 5 }));
    QCOMPARE(m_inputs->session.entry().colour, qint16(15));

    // The next activation is an ordinary plot again.
    showAndWait(*m_forms, *m_other);
    m_inputs->set({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 12);
    showAndWait(*m_forms, *m_form4);
    QCOMPARE(m_form4->records().size(), std::size_t(3));
}

// An earlier state of the session put back: the picture is drawn again as it was then, and the
// motion is offered as it was.
void Form4Test::aRestoredSessionIsDrawnAsItWas()
{
    showAndWait(*m_forms, *m_form4);
    const QImage one = picture().copy();
    const PlotSnapshot before = m_inputs->session.snapshot();
    QAction *animate = nullptr;
    for (QAction *action : m_form4->findChildren<QAction *>())
        if (action->text() == QStringLiteral("Anima il moto…"))
            animate = action;
    QVERIFY(animate && animate->isEnabled());

    switchTo(*m_other);
    m_inputs->set({ 100.0, 100.0, 10.0, 10.0, 36.0 }, 13);
    switchTo(*m_form4);
    QVERIFY(picture() != one);
    m_inputs->session.clear();
    QVERIFY(!animate->isEnabled());

    m_inputs->session.restore(before);
    QCOMPARE(picture(), one);
    QCOMPARE(m_form4->records().size(), std::size_t(1));
    QVERIFY(animate->isEnabled());
}

void Form4Test::aLongOpenIsShownWholeOrNotAtAll_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("drawn to its end") << false;
    QTest::newRow("cancelled") << true;
}

// Plots of the most points a plot may take are drawn away from the window, under a progress
// dialog with "Annulla"; the window's buttons do nothing meanwhile, and the picture changes
// only once every plot is drawn, or not at all.
void Form4Test::aLongOpenIsShownWholeOrNotAtAll()
{
    QFETCH(bool, cancel);
    showAndWait(*m_forms, *m_form4);
    const QImage before = picture();
    showAndWait(*m_forms, *m_other);

    // Two million points and the base ellipses each: a fifth of a second or more a plot.
    std::vector<PlotRecord> heavy;
    for (int i = 0; i < (cancel ? 40 : 10); ++i)
        heavy.push_back({ { 300, 300, 20.0 + i, 20, 199'999.95 }, 0.9, 12 + i % 4, {}, {}, {} });
    QCOMPARE(curvePointBound(heavy.front().parameters.PR, heavy.front().parameters.turns), 2'000'000.0);
    QSignalSpy changes(&m_inputs->session, &PlotSession::plotsChanged);
    QSignalSpy cancelled(m_form4, &Form4::openingCancelled);
    QSignalSpy resumed(m_form4, &Form4::form3Requested);
    bool dialogSeen = false, unchangedMeanwhile = true;
    auto *poll = new QTimer(m_form4);
    connect(poll, &QTimer::timeout, poll, [&] {
        unchangedMeanwhile = unchangedMeanwhile && picture() == before;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(window);
            if (!dialog || !dialog->isVisible() || dialogSeen)
                continue;
            dialogSeen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Orvanta"));
            // A click on "RIPRENDI" while the plots are drawn does not reach it.
            QTest::mouseClick(m_form4->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            if (cancel)
                QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    poll->start(20);
    m_inputs->session.replaceAll(heavy);
    showAndWait(*m_forms, *m_form4);
    const auto drawn = [&changes] {
        for (const QList<QVariant> &change : changes)
            if (change.at(0).value<PlotSession::PlotChange>() == PlotSession::PlotChange::OpenedDrawn)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!cancelled.isEmpty() || drawn(), 120000);
    poll->stop();
    delete poll;

    QVERIFY(dialogSeen);
    QVERIFY(unchangedMeanwhile);
    QCOMPARE(resumed.size(), 0);
    QCOMPARE(cancelled.size(), cancel ? 1 : 0);
    QCOMPARE(drawn(), !cancel);
    if (cancel) {
        QCOMPARE(picture(), before);
    } else {
        QCOMPARE(m_form4->records().size(), heavy.size());
        QVERIFY(countPixels(picture(), toQRgb(QBColor(12))) > 0);
        QVERIFY(picture() != before);
    }
}

ORVANTA_TEST_MAIN(Form4Test)

#include "tst_form4.moc"
