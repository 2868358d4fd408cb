// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "legend/legendview.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/pixelcount.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>

namespace {

// The grey level below which a pixel of the legend's page is ink.
constexpr int dark = 128;

struct Placed
{
    QPointer<QWidget> widget;
    QRect rectangle;
    qreal points = 0;
};

// Every control of the four windows, as they are placed now.
std::vector<Placed> controlsOf(Program &program)
{
    std::vector<Placed> placed;
    const std::array<FormWindow *, 4> forms { &program.form1(), &program.form2(), &program.form3(), &program.form4() };
    for (FormWindow *form : forms)
        for (QWidget *child : form->findChildren<QWidget *>()) {
            const QString name = child->objectName();
            // The drawing area fills the window, whatever its scale; Qt's own parts of a
            // control follow the control.
            if (name.isEmpty() || name.startsWith(u"qt_") || name == u"drawingSurface" || child->isWindow())
                continue;
            placed.push_back({ child, child->geometry(), child->font().pointSizeF() });
        }
    return placed;
}

// Within the pixel's rounding of `factor` times `design`: each edge is rounded once from its
// twips, so at most half a pixel, plus `factor` times the half pixel the design was rounded by.
bool scaledFrom(int scaled, int design, qreal factor)
{
    return std::abs(scaled - design * factor) <= 0.5 + factor * 0.5;
}

} // namespace

// Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale the four windows' layouts together, on a screen large
// enough for one and a half times the design.
class WindowScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theKeysScaleEveryControlAndFont();
    void theLegendStillFitsItsPage();
    void theScaleStopsWhereTheWindowFillsTheScreen();
    void theNextRunStartsAtTheChosenScale();

private:
    void pressInParameters(Qt::Key key, int times = 1);
    [[nodiscard]] QString settingsFile() const { return m_folder.filePath(QStringLiteral("orvanta.conf")); }

    QTemporaryDir m_folder;
    Program *m_program = nullptr;
};

void WindowScaleTest::init()
{
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().height() >= 1600);
    QFile::remove(settingsFile());
    m_program = new Program(settingsFile());
    m_program->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
}

void WindowScaleTest::cleanup()
{
    delete m_program;
    m_program = nullptr;
}

void WindowScaleTest::pressInParameters(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&m_program->form3(), key, Qt::ControlModifier);
}

void WindowScaleTest::theKeysScaleEveryControlAndFont()
{
    const std::vector<Placed> design = controlsOf(*m_program);
    QVERIFY(design.size() > 20);
    const QSize legendWindow = m_program->form1().size();

    pressInParameters(Qt::Key_Plus, 5);
    for (const FormWindow *form : { (FormWindow *)&m_program->form1(), (FormWindow *)&m_program->form4() })
        QCOMPARE(form->layoutScale(), 150);
    for (const Placed &control : design) {
        const QRect now = control.widget->geometry();
        const QRect was = control.rectangle;
        const QString which = control.widget->objectName() + u' ' + control.widget->window()->windowTitle();
        QVERIFY2(scaledFrom(now.x(), was.x(), 1.5) && scaledFrom(now.y(), was.y(), 1.5)
                     && scaledFrom(now.width(), was.width(), 1.5) && scaledFrom(now.height(), was.height(), 1.5),
                 qPrintable(which));
        QVERIFY2(qFuzzyCompare(control.widget->font().pointSizeF(), 1.5 * control.points), qPrintable(which));
    }
    // The legend window is not maximised: it grows with its layout.
    QVERIFY(scaledFrom(m_program->form1().width(), legendWindow.width(), 1.5));
    QVERIFY(scaledFrom(m_program->form1().height(), legendWindow.height(), 1.5));

    // Down by one step, then back to the design, pixel for pixel.
    pressInParameters(Qt::Key_Minus);
    QCOMPARE(m_program->form3().layoutScale(), 140);
    pressInParameters(Qt::Key_0);
    for (const Placed &control : design) {
        QCOMPARE(control.widget->geometry(), control.rectangle);
        QCOMPARE(control.widget->font().pointSizeF(), control.points);
    }
    QCOMPARE(m_program->form1().size(), legendWindow);
}

// The page is painted at the scale of its area: the same text in the same lines, one and a half
// times as large, nothing cut at its edges.
void WindowScaleTest::theLegendStillFitsItsPage()
{
    auto *page = m_program->form1().findChild<LegendView *>(QStringLiteral("OLE1"));
    QVERIFY(page);
    const QImage design = page->grab().toImage();
    pressInParameters(Qt::Key_Plus, 5);
    const QImage scaled = page->grab().toImage();
    QCOMPARE(scaled.size(), page->size());

    const QRect designInk = boxOfDarker(design, dark);
    const QRect scaledInk = boxOfDarker(scaled, dark);
    QVERIFY(!designInk.isEmpty());
    // A glyph's edges move by a pixel or two with the hinting at another size.
    const auto near = [](int scaled, int design) { return std::abs(scaled - 1.5 * design) <= 3; };
    QVERIFY2(near(scaledInk.left(), designInk.left()) && near(scaledInk.top(), designInk.top())
                 && near(scaledInk.right(), designInk.right()) && near(scaledInk.bottom(), designInk.bottom()),
             qPrintable(QStringLiteral("ink in %1,%2 %3×%4 against %5,%6 %7×%8 at 100 %")
                            .arg(scaledInk.x())
                            .arg(scaledInk.y())
                            .arg(scaledInk.width())
                            .arg(scaledInk.height())
                            .arg(designInk.x())
                            .arg(designInk.y())
                            .arg(designInk.width())
                            .arg(designInk.height())));
    QVERIFY(scaledInk.bottom() < scaled.height() - 1 && scaledInk.right() < scaled.width() - 1);
    QCOMPARE(m_program->form1().picture().image(1).size(), scaled.size());
}

void WindowScaleTest::theScaleStopsWhereTheWindowFillsTheScreen()
{
    pressInParameters(Qt::Key_Plus, 40);
    Form3 &form = m_program->form3();
    const int largest = form.layoutScale();
    QVERIFY(largest > 150);
    // The design's 12795 × 8490 twips at that scale fit the screen within the window's frame; a
    // per cent more would not.
    const QSize available = form.screen()->availableGeometry().size()
        - (form.frameGeometry().size() - form.geometry().size());
    const auto side = [](int twips, int percent) { return twips * 96.0 / 1440 * percent / 100; };
    QVERIFY(side(12795, largest) <= available.width() && side(8490, largest) <= available.height());
    QVERIFY(side(12795, largest + 1) > available.width() || side(8490, largest + 1) > available.height());

    pressInParameters(Qt::Key_Minus, 40);
    QCOMPARE(form.layoutScale(), 50);
}

void WindowScaleTest::theNextRunStartsAtTheChosenScale()
{
    pressInParameters(Qt::Key_Plus, 3);
    const QRect button = m_program->form3().findChild<QWidget *>(QStringLiteral("Command1"))->geometry();
    delete m_program;
    m_program = new Program(settingsFile());
    for (FormWindow *form : std::array<FormWindow *, 4> { &m_program->form1(), &m_program->form2(), &m_program->form3(),
                                                          &m_program->form4() })
        QCOMPARE(form->layoutScale(), 130);
    QCOMPARE(m_program->form3().findChild<QWidget *>(QStringLiteral("Command1"))->geometry(), button);
}

ORVANTA_TEST_MAIN(WindowScaleTest)
#include "tst_windowscale.moc"
