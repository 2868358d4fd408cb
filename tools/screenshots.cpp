// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of each of the program's windows, as the program draws it, for the README:
// it walks through the windows as a user would, pressing their buttons, and grabs each window
// once it is active and drawn, and checks that each picture shows what the README says of it.
//   orvanta_screenshots DIRECTORY
// scripts/make-screenshots.sh runs it on Qt's offscreen platform, so it needs no display.
#include "animation/animationwindow.h"
#include "app/program.h"
#include "explore/explorewindow.h"
#include "forms/application.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "params/fields.h"
#include "runtime/colors.h"
#include "translations/translators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>

namespace {

// Lets the window system show and activate the window, and the window draw.
bool waitUntilActive(Program &program, FormWindow &form)
{
    const QDeadlineTimer deadline(10000);
    while (program.forms().activeForm() != &form || !form.isVisible()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QApplication::processEvents();
    return true;
}

void press(FormWindow &form, const char *button)
{
    form.findChild<QAbstractButton *>(QLatin1StringView(button))->click();
}

void type(FormWindow &form, const QStringList &texts)
{
    for (int i = 0; i < 5; ++i)
        form.findChild<QLineEdit *>(QLatin1StringView(ParameterFields::names[i]))->setText(texts[i]);
}

// A colour that a picture must show, or must not, and what it stands for there.
struct Expected
{
    int palette;
    bool shown;
    const char *what;
};

// Whether the picture holds each colour as expected: a few scattered pixels of a colour are
// not a plot, so a colour shown takes a few hundred of them.
bool showsAsExpected(const QImage &picture, const QString &name, std::initializer_list<Expected> expected)
{
    bool right = true;
    for (const Expected &colour : expected) {
        const QRgb rgb = toQRgb(QBColor(colour.palette));
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += (picture.pixel(x, y) & 0xffffff) == (rgb & 0xffffff);
        if ((count >= 300) != colour.shown) {
            std::fprintf(stderr, "orvanta_screenshots: %s %s %s (%d pixels of colour %d)\n", qPrintable(name),
                         colour.shown ? "lacks" : "shows", colour.what, count, colour.palette);
            right = false;
        }
    }
    return right;
}

bool write(QWidget &window, const QDir &directory, const QString &name, std::initializer_list<Expected> expected)
{
    const QImage picture = window.grab().toImage();
    if (!showsAsExpected(picture, name, expected))
        return false;
    const QString file = directory.filePath(name + QStringLiteral(".png"));
    if (!picture.save(file)) {
        std::fprintf(stderr, "orvanta_screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

bool save(Program &program, FormWindow &form, const QDir &directory, const QString &name,
          std::initializer_list<Expected> expected = {})
{
    if (!waitUntilActive(program, form)) {
        std::fprintf(stderr, "orvanta_screenshots: %s did not become active\n", qPrintable(name));
        return false;
    }
    return write(form, directory, name, expected);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslators(app);
    setUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta_screenshots DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    // A message box would wait for a user who is not there: any message is a wrong walk.
    const MessageBoxInterceptor noMessages([](const QString &text) {
        std::fprintf(stderr, "orvanta_screenshots: the program says \"%s\"\n", qPrintable(text));
        std::exit(1);
    });

    Program program;
    program.start();
    if (!save(program, program.form1(), directory, QStringLiteral("legend")))
        return 1;

    press(program.form1(), "Command1"); // AVANTI
    // The bar is moved once the window's activation has set the factor to 0.51.
    if (!waitUntilActive(program, program.form2()))
        return 1;
    // A user moves the scroll bar until the test circle looks round: until Incr, which each
    // step of the bar raises by 0.02 from 0.51, is the drawing area's height over its width.
    const QSize area = program.form2().drawingSurface()->size();
    program.form2()
        .findChild<QScrollBar *>(QStringLiteral("HScroll1"))
        ->setValue(qRound((double(area.height()) / area.width() - 0.51) / 0.02));
    if (!save(program, program.form2(), directory, QStringLiteral("calibration")))
        return 1;

    press(program.form2(), "Command1"); // OK - continua
    if (!waitUntilActive(program, program.form3()))
        return 1;
    press(program.form3(), "Command4"); // the Earth-Moon data
    if (!save(program, program.form3(), directory, QStringLiteral("parameters")))
        return 1;

    // Two plots, the second over the first in the next colour.
    type(program.form3(), { "200", "100", "50", "25", "5" });
    press(program.form3(), "Command1"); // CONTINUA
    if (!waitUntilActive(program, program.form4()))
        return 1;
    press(program.form4(), "Command1"); // RIPRENDI
    // A user's next click lands on the parameter window once it is in front: "CONTINUA"
    // pressed before that would show a plot window that is still active, and draw nothing.
    if (!waitUntilActive(program, program.form3()))
        return 1;
    type(program.form3(), { "100", "100", "10", "10", "36" });
    press(program.form3(), "Command1");
    const Expected black { 0, true, "the axes and the base ellipse" };
    if (!save(program, program.form4(), directory, QStringLiteral("plot"),
              { black, { 12, true, "the first plot" }, { 13, true, "the second plot" } }))
        return 1;

    // The same plots for a projector: on black, two pixels wide, with the scale and the caption.
    program.form4().setViewOptions({ true, 2, true, true });
    if (!write(program.form4(), directory, QStringLiteral("projector"),
               { { 7, true, "the axes and the base ellipse in light grey" },
                 { 12, true, "the first plot" },
                 { 13, true, "the second plot" } }))
        return 1;
    program.form4().setViewOptions({});

    // The motion behind the last plot, taken to its end, as the End key takes it.
    AnimationWindow &animation = program.animationWindow();
    animation.animate(program.form4().records().back());
    // Its keys are the window's shortcuts: they act once it is the active window.
    for (const QDeadlineTimer deadline(10000); !animation.isActiveWindow() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(&animation, &end);
    QApplication::processEvents();
    if (!write(animation, directory, QStringLiteral("animation"),
               { black, { 13, true, "the second plot's curve" }, { 12, false, "the first plot's curve" } }))
        return 1;

    // The explore window on the first of the two plots, its period moved on a little.
    ExploreWindow &explore = program.exploreWindow();
    explore.explore({ 200.0, 100.0, 50.0, 25.0, 5.5 }, program.form4().records().back().incr,
                    program.form2().drawingSurface()->size());
    explore.resize(900, 720);
    for (const QDeadlineTimer deadline(10000); !explore.isActiveWindow() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    explore.updateNow();
    return write(explore, directory, QStringLiteral("explore"), { black, { 12, true, "the explored curve" } }) ? 0 : 1;
}
