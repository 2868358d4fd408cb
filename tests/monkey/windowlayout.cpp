// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/windowlayout.h"

#include "tests/e2e/controls.h"

#include <QHash>

namespace {

// The places are the end-to-end tests' own, written from the design.
// The exit buttons get the lowest weight, so that a run spends its time in the windows rather
// than in starting the program again.
const QHash<QString, QList<Control>> layouts = {
    { QStringLiteral("Form1"),
      {
          { QStringLiteral("OLE1 (legend)"), Form1Controls::OLE1, 2 },
          { QStringLiteral("Command1 AVANTI"), Form1Controls::Command1, 8 },
      } },
    { QStringLiteral("Form2"),
      {
          { QStringLiteral("Label1"), Form2Controls::Label1, 2 },
          { QStringLiteral("Command2 KLICCA"), Form2Controls::Command2, 2 },
          { QStringLiteral("HScroll1 left arrow"), Form2Controls::leftArrowSquare, 4 },
          { QStringLiteral("HScroll1 right arrow"), Form2Controls::rightArrowSquare, 8 },
          { QStringLiteral("HScroll1"), Form2Controls::HScroll1, 6 },
          { QStringLiteral("Text1"), Form2Controls::Text1, 4 },
          { QStringLiteral("Command1 OK - continua"), Form2Controls::Command1, 8 },
          { QStringLiteral("Command3 ESCI"), Form2Controls::Command3, 1, true },
      } },
    { QStringLiteral("Form3"),
      {
          { QStringLiteral("Text1"), Form3Controls::Text1, 4 },
          { QStringLiteral("Text2"), Form3Controls::Text2, 4 },
          { QStringLiteral("Text3"), Form3Controls::Text3, 4 },
          { QStringLiteral("Text4"), Form3Controls::Text4, 4 },
          { QStringLiteral("Text6"), Form3Controls::Text6, 4 },
          { QStringLiteral("Frame1"), Form3Controls::Frame1, 2 },
          { QStringLiteral("Frame2"), Form3Controls::Frame2, 2 },
          { QStringLiteral("Frame3"), Form3Controls::Frame3, 2 },
          { QStringLiteral("Label1"), Form3Controls::Label1, 2 },
          { QStringLiteral("Command4 Terra-Luna"), Form3Controls::Command4, 6 },
          { QStringLiteral("Command3 LEGENDA"), Form3Controls::Command3, 2 },
          { QStringLiteral("Command2 CHIUDI"), Form3Controls::Command2, 1, true },
          { QStringLiteral("Command1 CONTINUA"), Form3Controls::Command1, 8 },
      } },
    { QStringLiteral("Form4"),
      {
          { QStringLiteral("Command1 RIPRENDI"), Form4Controls::Command1, 6 },
          { QStringLiteral("Command2 Cancella e riprendi"), Form4Controls::Command2, 6 },
          { QStringLiteral("Command3 ESCI"), Form4Controls::Command3, 1, true },
          { QStringLiteral("Label1"), Form4Controls::Label1, 2 },
      } },
};

// Twips round to pixels either way; a click this close to an exit button may still press it.
constexpr int exitMargin = 3;

} // namespace

// Titles must match exactly. An unknown one gets the shared empty list, so callers can loop over
// the result without a check. Both lists live as long as the program, which keeps the returned
// reference valid.
const QList<Control> &controlsOf(const QString &title)
{
    static const QList<Control> none;
    const auto found = layouts.find(title);
    return found == layouts.end() ? none : *found;
}

// At 96 dots per inch a pixel is 15 twips. Position and size are divided separately and the
// remainders dropped, so the far edge can fall a pixel short: x 1000 and width 1000 give 66 + 66 =
// 132, while 2000 / 15 gives 133.
QRect pixelsFromTwips(const QRect &twips)
{
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

// The point must be in pixels from the same origin as the controls' places, not in screen
// coordinates. The answer errs towards true, since a click near the edge may or may not press the
// button.
bool isOnExitButton(const QString &title, QPoint clientPixel)
{
    for (const Control &control : controlsOf(title)) {
        // Only controls marked as ending the program are converted and tested. A button at twips
        // (1500, 3000), sized 1200 by 600, becomes pixels (100, 200), 80 by 40. Grown by the
        // margin it spans x 97 to 182 and y 197 to 242, edges included, so a click at (97, 200)
        // counts and one at (96, 200) does not.
        if (control.endsProgram
            && pixelsFromTwips(control.twips)
                   .adjusted(-exitMargin, -exitMargin, exitMargin, exitMargin)
                   .contains(clientPixel))
            return true;
    }
    // A window without a layout also ends here, as its list of controls is empty.
    return false;
}
