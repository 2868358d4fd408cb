// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "legend/legendview.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/pixelcount.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The grey level below which a pixel of the page is the document's ink.
constexpr int dark = 128;

// Gives the windows themselves and not a count, so that a caller comparing with a list of one
// checks two things at once: that there is no second window of that title, and that the one there
// is the expected object.
QList<QWidget *> visibleWindowsTitled(const QString &title)
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            windows << w;
    return windows;
}

} // namespace

// The legend window: its layout, its one button, and how it comes back.
class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isLaidOutInTwips();
    void startsAloneAsANormalWindow();
    void returnPressesTheButtonOnlyWhenItHasTheFocus();
    void theDocumentShowsItHasTheFocusAroundIt();
    void tabGoesFromTheDocumentToTheButton();
    void showsTheLegendInItsArea();
    void avantiTwiceLeavesOneCalibrationWindow();
    void legendaBringsBackTheSameWindowUnchanged();
    void enlargingTheWindowMovesNothing();
    void givesTheLegendToAssistiveTechnology();

private:
    // Looked up by object name at each call, in the program of the current test. The lookup gives
    // null when there is no such child; init() checks both this one and the button, so the tests
    // use them without asking again.
    [[nodiscard]] LegendView *ole1() const
    {
        return m_program->form1().findChild<LegendView *>(QStringLiteral("OLE1"));
    }
    [[nodiscard]] QPushButton *avanti() const
    {
        return m_program->form1().findChild<QPushButton *>(QStringLiteral("Command1"));
    }

    Program *m_program = nullptr;
};

// Every test gets a whole program of its own, started as at launch, so the windows one test opens
// or resizes are not there for the next.
void Form1Test::init()
{
    m_program = new Program;
    m_program->start();
    // The first form is activated only after start() has returned to the event loop, and the tests
    // rely on the active form and on the focus from their first line.
    waitForActivation(m_program->forms());
    QVERIFY(ole1());
    QVERIFY(avanti());
}

void Form1Test::cleanup()
{
    delete m_program;
    // Leaves no pointer to the deleted program between one test and the next.
    m_program = nullptr;
}

void Form1Test::isLaidOutInTwips()
{
    Form1 &form = m_program->form1();
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    // At 96 DPI, 15 twips a pixel, the window is 881 by 614 pixels. The document area below is 857
    // by 545, placed 6 pixels from the left and from the top.
    QCOMPARE(form.size(), QSize(Twips::toPixels(13215), Twips::toPixels(9210)));
    QCOMPARE(ole1()->geometry(), Twips::toPixels(90, 90, 12855, 8175));
    QCOMPARE(avanti()->geometry(), Twips::toPixels(4440, 8280, 2895, 855));
    QCOMPARE(avanti()->text(), QStringLiteral("AVANTI"));
    QCOMPARE(avanti()->font(), Fonts::windowDefault());
    // Either flag could let the button take a Return meant for another control; here Return
    // presses it only when it has the focus itself.
    QVERIFY(!avanti()->isDefault());
    QVERIFY(!avanti()->autoDefault());
}

void Form1Test::startsAloneAsANormalWindow()
{
    Form1 &form = m_program->form1();
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMaximized());
    QCOMPARE(m_program->forms().activeForm(), &form);
    QList<QWidget *> visible;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible << w;
    // Compares the whole list, so that any other window visible at the start, whatever its title,
    // makes the test fail.
    QCOMPARE(visible, QList<QWidget *>({ &form }));
}

void Form1Test::returnPressesTheButtonOnlyWhenItHasTheFocus()
{
    Form1 &form = m_program->form1();
    // On the document, Return does nothing: the button is not the window's default.
    QCOMPARE(QApplication::focusWidget(), ole1());
    QTest::keyClick(ole1(), Qt::Key_Return);
    // Lets a press that wrongly happened take its effect first; without it the checks below could
    // pass merely because the next window had not come up yet.
    QCoreApplication::processEvents();
    QCOMPARE(m_program->forms().activeForm(), &form);
    QVERIFY(!m_program->form2().isVisible());

    // On the button it presses it, as Space does.
    avanti()->setFocus();
    QTest::keyClick(avanti(), Qt::Key_Return);
    // The press only asks for the next window; its activation comes later, through the event loop.
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
}

void Form1Test::theDocumentShowsItHasTheFocusAroundIt()
{
    Form1 &form = m_program->form1();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The ring is painted by the window outside the document area, so the area's rectangle is
    // widened by 2 pixels on each side: at 96 DPI from 857 to 861 pixels wide.
    const QRect around = ole1()->geometry().adjusted(-2, -2, 2, 2);
    // Counts the highlighted pixels along the top row of that rectangle, in a new picture of the
    // window at each call, so the same function serves with the focus and without.
    const auto ringPixels = [&] {
        const QImage window = form.grab().toImage();
        const QRgb highlight = form.palette().color(QPalette::Highlight).rgb();
        int n = 0;
        for (int x = around.left(); x <= around.right(); ++x)
            n += window.pixel(x, around.top()) == highlight;
        return n;
    };
    // Taken while the document still has the focus, to be compared with the picture taken after
    // Tab.
    const QImage page = ole1()->grab().toImage();
    // Equal to the full width and not merely above zero: the top of the ring must have no gap.
    QCOMPARE(ringPixels(), around.width());
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(ringPixels(), 0);
    // The document area itself shows the page alone, with the focus or without.
    QCOMPARE(ole1()->grab().toImage(), page);
}

void Form1Test::tabGoesFromTheDocumentToTheButton()
{
    Form1 &form = m_program->form1();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), ole1());
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), avanti());
    // A second Tab comes back to the document, which shows that the window has just these two
    // stops.
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ole1());
    // A click on the document leaves the focus where it was.
    QTest::keyClick(&form, Qt::Key_Tab);
    // The Tab above put the focus on the button first; had it been on the document, the click
    // could not show whether it moves the focus.
    QTest::mouseClick(ole1(), Qt::LeftButton, {}, QPoint(400, 200));
    QCOMPARE(QApplication::focusWidget(), avanti());
}

// The document area paints the page from its top-left corner: text in the column, the figure
// on the left, nothing right of the column's 12758 twips.
void Form1Test::showsTheLegendInItsArea()
{
    const QImage shot = ole1()->grab().toImage();
    // The picture is in device pixels and the widget's size in logical ones, hence the ratio: at a
    // ratio of 2 the picture is twice as wide and twice as high.
    QCOMPARE(shot.size(), ole1()->size() * shot.devicePixelRatio());
    const QRect textColumn(Twips::toPixels(3400), Twips::toPixels(1100), Twips::toPixels(9000), Twips::toPixels(500));
    // A loose threshold: it asks that there be text here, not which pixels the fonts of the
    // machine make dark.
    QVERIFY(countDarker(shot, textColumn, dark) > 200);
    const QRect figure(Twips::toPixels(120), Twips::toPixels(1200), Twips::toPixels(2983), Twips::toPixels(3300));
    QVERIFY(countDarker(shot, figure, dark) > 300);
    // 12758 twips are 850.53 pixels at 96 DPI, rounded to 851; one more leaves out the column's
    // own edge, so the strip starts at 852 in an area 857 pixels wide.
    const QRect pastColumn(Twips::toPixels(12758) + 1, 0, shot.width(), shot.height());
    QCOMPARE(countDarker(shot, pastColumn, dark), 0);
    // The last line of text, near the bottom, is there.
    const QRect lastLine(0, Twips::toPixels(7800), Twips::toPixels(9000), Twips::toPixels(220));
    // At 96 DPI these are the rows from 520 to 534 of an area 545 high; a page cut short or drawn
    // at too large a scale would leave them empty.
    QVERIFY(countDarker(shot, lastLine, dark) > 100);
}

void Form1Test::avantiTwiceLeavesOneCalibrationWindow()
{
    pressButton(*m_program, m_program->form1(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
    QVERIFY(m_program->form1().isVisible());

    // Brings the legend to the front again, so that its button can be pressed a second time while
    // the calibration window is still open behind it.
    showAndWait(m_program->forms(), m_program->form1());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form1());
    pressButton(*m_program, m_program->form1(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form2());
    // The list must hold the program's own Form2 and nothing else: the second press has to reuse
    // the window, not make another.
    QCOMPARE(visibleWindowsTitled(QStringLiteral("Form2")), QList<QWidget *>({ &m_program->form2() }));
    QCOMPARE(visibleWindowsTitled(QStringLiteral("Form1")), QList<QWidget *>({ &m_program->form1() }));
}

void Form1Test::legendaBringsBackTheSameWindowUnchanged()
{
    Form1 &form = m_program->form1();
    // Place and picture are taken before leaving the legend, as the measure of what must come
    // back.
    const QRect place = form.geometry();
    const QImage legend = ole1()->grab().toImage();

    goToParameters(*m_program);
    pressButton(*m_program, m_program->form3(), "Command3"); // "LEGENDA"
    QCOMPARE(m_program->forms().activeForm(), &form);
    // Geometry and picture are compared only once the window system has made the window active,
    // when it has its final place.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!form.isMaximized());
    QCOMPARE(form.geometry(), place);
    QCOMPARE(visibleWindowsTitled(QStringLiteral("Form1")), QList<QWidget *>({ &form }));
    // The legend comes in front of the parameters window without closing it.
    QVERIFY(m_program->form3().isVisible());
    // The pictures can be compared pixel by pixel whichever control has the focus, because the
    // ring is drawn outside the document area.
    QCOMPARE(ole1()->grab().toImage(), legend);
}

void Form1Test::enlargingTheWindowMovesNothing()
{
    Form1 &form = m_program->form1();
    // Both rectangles count from the window's corner, so they stay equal when the window grows,
    // unless a layout stretches or moves the controls.
    const QRect area = ole1()->geometry();
    const QRect button = avanti()->geometry();
    form.resize(form.size() + QSize(300, 200));
    QTRY_COMPARE(form.size().width() > area.right(), true);
    QCOMPARE(ole1()->geometry(), area);
    QCOMPARE(avanti()->geometry(), button);
}

void Form1Test::givesTheLegendToAssistiveTechnology()
{
    // Qt keeps and owns the interface it returns, so the test does not delete it.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(ole1());
    QVERIFY(area);
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Legenda"));
    // The legend as a reader hears it: a paragraph a line, formulas written on one line.
    const QString legend = QString::fromUtf16(
        u"ORVANTA"
        "\n"
        u"Tratto da un testo di meccanica celeste, capitolo \"Moti composti su due ellissi\""
        "\n"
        u""
        "\n"
        u"Date due ellissi, una con centro nell'origine e l'altra sul perimetro della prima, e il periodo P_R, che "
        u"lega solo gli angoli e non gli archi:"
        "\n"
        u"[1] se il periodo lega gli angoli al centro delle ellissi di semiassi q, m, β e q', m', β', e il periodo: "
        u"P_R β = β'"
        "\n"
        u"α' = arc tan (q'/m') tan P_R β α = arc tan (q/m) tan β"
        "\n"
        u"e  { OC cos β = q cos α ; OC sen β = m sen α } { CP cos P_R β = q' cos α' ; CP sen P_R β = m' sen α' }"
        "\n"
        u"    la posizione di P è data da: { OP cos φ = q cos α + q' cos α' ; OP sen φ = m sen α + m' sen α' }"
        "\n"
        u"[2] se il periodo lega gli angoli parametrici delle circonferenze appartenenti alle ellissi, e il periodo: "
        u"P_R α = α'"
        "\n"
        u"β = arc tan (m/q) tan α β' = arc tan (m'/q') tan P_R α  { OC cos β = q cos α ; OC sen β = m sen α } { CP cos "
        u"β' = q' cos P_R α ; CP sen β' = m' sen P_R α }"
        "\n"
        u"         la posizione di P è data da: { OP cos φ = q cos α + q' cos(P_R α) ; OP sen φ = m sen α + m' sen(P_R "
        u"α) }"
        "\n"
        u""
        "\n"
        u"Osservazione: nel caso [1] (non considerato qui) la curva risultante è irregolare, perché ad angoli "
        u"proporzionali delle ellissi non corrispondono, in generale, archi proporzionali delle ellissi stesse; nel "
        u"caso [2] la curva risultante è invece proporzionale, perché ad angoli proporzionali delle circonferenze "
        u"corrispondono archi proporzionali delle ellissi."
        "\n"
        u"Per q = m, oppure q' = m', o per entrambe, le ellissi diventano circonferenze.");
    // The whole text is compared, spaces and line ends included: a change in the wording of the
    // legend has to be made here as well.
    QCOMPARE(area->text(QAccessible::Description), legend);
    // A screen reader can stop on the document only if it is announced as focusable, in keeping
    // with its place in the Tab order.
    QVERIFY(area->state().focusable);
}

ORVANTA_TEST_MAIN(Form1Test)

#include "tst_form1.moc"
