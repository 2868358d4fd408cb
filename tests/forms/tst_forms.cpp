// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/drawingsurface.h"
#include "runtime/fonts.h"
#include "forms/forms.h"
#include "forms/formwindow.h"
#include "forms/msgbox.h"
#include "runtime/twips.h"
#include "tests/support/activation.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A text box in a frame, then a button in a font of its own; the frame and the label take no
// focus.
constexpr ControlDesign design[] = {
    Design::frame("Frame1", "Cornice", { 720, 1440, 3000, 1500 }),
    Design::label("Label1", "Etichetta", { 120, 240, 1000, 300 }).in("Frame1"),
    Design::textBox("Text1", "testo", { 240, 600, 1200, 375 }).in("Frame1"),
    Design::button("Command1", "OK", { 1440, 720, 1500, 450 }).withFont({ "MS Sans Serif", 12, true }),
};

// A window that counts its loads and activations, and can draw a dot.
class CountingForm : public FormWindow
{
public:
    // The base class takes the window's size in twips, then the controls are built on it from the
    // design. The drawing surface is added last, and only for the test that draws.
    explicit CountingForm(const QString &caption, WindowState state = WindowState::Normal, bool draws = false)
        : FormWindow(caption, QSize(6000, 4500), state), controls(*this, design), button(controls.button("Command1"))
    {
        if (draws)
            addDrawingSurface(false);
    }

    int loads = 0;
    int activations = 0;
    // It must stay declared before the button: members are initialised in the order of their
    // declaration, and the button's pointer is looked up in these controls.
    const Controls controls;
    QPushButton *const button;

protected:
    // The two counters are all the tests need to tell a first load from a later show, and a true
    // activation from a mere return of the focus.
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
};

// Switches windows through the window system, without Forms::Show, so that the forms have to
// notice the change themselves. A QVERIFY that fails in here marks the test as failed but returns
// only from this helper.
void activateByTheUser(const Forms &forms, QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The window being active is not enough: the form's own activation may still be pending, and
    // the counters would be read too early.
    waitForActivation(forms);
}

} // namespace

// Show, End and activation, as the windows of the program see them.
class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void placesControlsInTwips();
    void loadsOnFirstShowOnly();
    void showsMaximisedWindowsMaximised();
    void activatesOnShowAndOnSwitchingBetweenForms();
    void showingTheActiveFormAgainIsNoActivation();
    void closingAMessageBoxIsNoActivation();
    void comingBackFromAnotherWindowIsNoActivation();
    void activationDoesNotWaitForAFocusThatNeverComes();
    void noInputReachesTheProgramBeforeTheActivation();
    void aCoveringWindowErasesWhatIsNotKept();
    void endHidesEveryWindow();
};

void FormsTest::placesControlsInTwips()
{
    CountingForm form(QStringLiteral("A"));
    const qreal dpi = Twips::screenDpi();
    // The expected places are worked out at the screen's own resolution, so the test does not
    // depend on 96 DPI.
    QCOMPARE(form.button->geometry(),
             QRect(Twips::toPixels(1440, dpi), Twips::toPixels(720, dpi), Twips::toPixels(1500, dpi),
                   Twips::toPixels(450, dpi)));
    QCOMPARE(form.button->text(), QStringLiteral("OK"));
    QCOMPARE(form.button->font(), Fonts::font(QStringLiteral("MS Sans Serif"), 12, true));
    QCOMPARE(form.button->parentWidget(), &form);

    // A control in a frame is the frame's child, placed from the frame's corner, in the
    // window's font.
    auto *frame = form.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Cornice"));
    QLineEdit *text = form.controls.textBox("Text1");
    QCOMPARE(text->parentWidget(), frame);
    // The design's figures are used as they stand, without adding the frame's own 720 and 1440,
    // since a child's geometry counts from its parent's corner.
    QCOMPARE(text->geometry(), Twips::toPixels(240, 600, 1200, 375));
    QCOMPARE(text->text(), QStringLiteral("testo"));
    QCOMPARE(text->font(), Fonts::windowDefault());
    QLabel *label = form.controls.label("Label1");
    QCOMPARE(label->parentWidget(), frame);
    QVERIFY(label->wordWrap());
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->textFormat(), Qt::PlainText);

    // The focus moves through the controls in the order of the design.
    QCOMPARE(text->nextInFocusChain(), form.button);
    // At 96 DPI, where a pixel is 15 twips, this is 400 by 300 pixels.
    QCOMPARE(form.size(), QSize(Twips::toPixels(6000, dpi), Twips::toPixels(4500, dpi)));
    QCOMPARE(Twips::toPixels(1440, 96.0), 96);
    // The two sides of the rounding: 1447 / 15 is 96.47 and goes down to 96, 1448 / 15 is 96.53
    // and goes up to 97.
    QCOMPARE(Twips::toPixels(1447, 96.0), 96);
    QCOMPARE(Twips::toPixels(1448, 96.0), 97);
    QCOMPARE(form.windowTitle(), QStringLiteral("A"));
}

void FormsTest::loadsOnFirstShowOnly()
{
    Forms forms;
    CountingForm a(QStringLiteral("A")), b(QStringLiteral("B"));
    // Building the window must not load it; the first show does.
    QCOMPARE(a.loads, 0);
    showAndWait(forms, a);
    showAndWait(forms, b);
    // The third show brings back a window already loaded, so its count must stay at one.
    showAndWait(forms, a);
    QCOMPARE(a.loads, 1);
    QCOMPARE(b.loads, 1);
    // Showing a form leaves the others on the screen.
    QVERIFY(a.isVisible() && b.isVisible());
}

void FormsTest::showsMaximisedWindowsMaximised()
{
    Forms forms;
    CountingForm normal(QStringLiteral("A")), maximised(QStringLiteral("B"), FormWindow::WindowState::Maximised);
    showAndWait(forms, normal);
    showAndWait(forms, maximised);
    QVERIFY(maximised.isMaximized());
    QVERIFY(!normal.isMaximized());
}

void FormsTest::activatesOnShowAndOnSwitchingBetweenForms()
{
    Forms forms;
    CountingForm a(QStringLiteral("A")), b(QStringLiteral("B"));
    showAndWait(forms, a);
    QCOMPARE(a.activations, 1);
    QCOMPARE(forms.activeForm(), &a);
    showAndWait(forms, b);
    QCOMPARE(b.activations, 1);

    // From here on the windows are switched as a user would do it, and each switch must count once
    // for the form reached and not at all for the one left.
    activateByTheUser(forms, a);
    QCOMPARE(a.activations, 2);
    QCOMPARE(b.activations, 1);
    activateByTheUser(forms, b);
    QCOMPARE(b.activations, 2);
}

void FormsTest::showingTheActiveFormAgainIsNoActivation()
{
    Forms forms;
    CountingForm a(QStringLiteral("A"));
    showAndWait(forms, a);
    // The form is already the active one, so this show must change nothing in the count.
    showAndWait(forms, a);
    QCOMPARE(a.activations, 1);
}

void FormsTest::closingAMessageBoxIsNoActivation()
{
    Forms forms;
    CountingForm a(QStringLiteral("A"));
    showAndWait(forms, a);

    // A real modal box: answered as soon as it is up, with its OK button.
    QString caption, text;
    bool hadOneButton = false, hadNoIcon = false;
    // Has to be queued before the call of MsgBox, which does not return until the box is answered;
    // the timer then fires in the event loop that the box runs. The locals captured by reference
    // outlive the box, as MsgBox returns before this function does.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        caption = box->windowTitle();
        text = box->text();
        // What the box shows is copied out while it is up, and compared only after MsgBox has
        // returned.
        hadOneButton = box->buttons().size() == 1 && box->button(QMessageBox::Ok);
        hadNoIcon = box->icon() == QMessageBox::NoIcon;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    MsgBox(QStringLiteral("Non è un Numero"));
    // A window manager gives the focus back to the window under the box; the offscreen
    // platform leaves that to us.
    activateByTheUser(forms, a);

    // The caller gives only the text; the caption is the one MsgBox puts there itself.
    QCOMPARE(caption, QStringLiteral("Orvanta"));
    QCOMPARE(text, QStringLiteral("Non è un Numero"));
    QVERIFY(hadOneButton);
    QVERIFY(hadNoIcon);
    // The one activation is that of the first show: neither the box nor the return from it adds
    // another.
    QCOMPARE(a.activations, 1);
}

void FormsTest::comingBackFromAnotherWindowIsNoActivation()
{
    // A window that is none of the program's forms stands for another application.
    Forms forms;
    CountingForm a(QStringLiteral("A"));
    QWidget elsewhere;
    showAndWait(forms, a);
    elsewhere.show();
    activateByTheUser(forms, elsewhere);
    activateByTheUser(forms, a);
    QCOMPARE(a.activations, 1);
}

void FormsTest::activationDoesNotWaitForAFocusThatNeverComes()
{
    Forms forms;
    CountingForm a(QStringLiteral("A"));
    // Set before the form is shown, because changing the flags of a visible window hides it. With
    // this flag the window does not get the focus, so nothing that waits for it would ever end.
    a.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Show is called directly, without showAndWait, because the test looks at the state between
    // the call and the activation.
    forms.Show(a);
    // Show returns at once; the activation follows without the focus.
    QVERIFY(forms.activationPending());
    QCOMPARE(a.activations, 0);
    waitForActivation(forms);
    QCOMPARE(a.activations, 1);
    QCOMPARE(forms.activeForm(), &a);
}

void FormsTest::noInputReachesTheProgramBeforeTheActivation()
{
    Forms forms;
    CountingForm a(QStringLiteral("A")), b(QStringLiteral("B"));
    showAndWait(forms, a);
    QSignalSpy clicks(a.button, &QPushButton::clicked);
    // No wait here: the click below has to fall while the activation of B is still pending.
    forms.Show(b);
    QTest::mouseClick(a.button, Qt::LeftButton);
    QCOMPARE(clicks.size(), 0);
    waitForActivation(forms);
    QCOMPARE(b.activations, 1);
    QTest::mouseClick(a.button, Qt::LeftButton);
    // One and not two: the click made during the wait was dropped, not kept and delivered later.
    // This click also shows that input gets through again once the activation is over.
    QCOMPARE(clicks.size(), 1);
}

void FormsTest::aCoveringWindowErasesWhatIsNotKept()
{
    Forms forms;
    // Both windows are maximised, so the second covers the first entirely.
    CountingForm below(QStringLiteral("A"), FormWindow::WindowState::Maximised, true);
    CountingForm above(QStringLiteral("B"), FormWindow::WindowState::Maximised);
    showAndWait(forms, below);
    ImageSurface &surface = below.drawingSurface()->surface();
    surface.PSet(10.0f, 10.0f, RGB(255, 0, 0));
    // Makes sure the dot was drawn at all; without it the check after the covering could pass on a
    // surface that was never painted.
    QCOMPARE(surface.image().pixel(10, 10), qRgb(255, 0, 0));

    showAndWait(forms, above);
    QCOMPARE(surface.image().pixel(10, 10), toQRgb(surface.backColor()));

    // A kept picture survives the same.
    below.drawingSurface()->setAutoRedraw(true);
    // The lower window has to come up again first, since showing the upper one while it is already
    // active would cover nothing anew.
    activateByTheUser(forms, below);
    // The first dot was erased, so a new one is drawn, now with AutoRedraw set.
    surface.PSet(10.0f, 10.0f, RGB(255, 0, 0));
    showAndWait(forms, above);
    QCOMPARE(surface.image().pixel(10, 10), qRgb(255, 0, 0));
}

void FormsTest::endHidesEveryWindow()
{
    Forms forms;
    CountingForm a(QStringLiteral("A")), b(QStringLiteral("B"));
    showAndWait(forms, a);
    showAndWait(forms, b);
    // The spy must be in place before End, as it records only what is emitted after its creation.
    QSignalSpy ended(&forms, &Forms::ended);
    forms.End();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!a.isVisible() && !b.isVisible());
}

ORVANTA_TEST_MAIN(FormsTest)

#include "tst_forms.moc"
