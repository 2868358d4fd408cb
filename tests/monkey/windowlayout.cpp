#include "windowlayout.h"

#include <QHash>

namespace {

// Controls inside a frame are given from the window's corner: frame place plus their own.
// The exit buttons get the lowest weight, so that a run spends its time in the windows rather
// than in starting the program again.
const QHash<QString, QList<Control>> layouts = {
    { QStringLiteral("Form1"),
      {
          { QStringLiteral("OLE1 (legend)"), { 90, 90, 12855, 8175 }, 2 },
          { QStringLiteral("Command1 AVANTI"), { 4440, 8280, 2895, 855 }, 8 },
      } },
    { QStringLiteral("Form2"),
      {
          { QStringLiteral("Label1"), { 360, 240, 9135, 495 }, 2 },
          { QStringLiteral("Command2 KLICCA"), { 360, 1080, 6255, 735 }, 2 },
          { QStringLiteral("HScroll1 left arrow"), { 360, 2040, 255, 255 }, 4 },
          { QStringLiteral("HScroll1 right arrow"), { 6000, 2040, 255, 255 }, 8 },
          { QStringLiteral("HScroll1"), { 360, 2040, 5895, 255 }, 6 },
          { QStringLiteral("Text1"), { 360, 2880, 735, 375 }, 4 },
          { QStringLiteral("Command1 OK - continua"), { 3720, 2880, 1575, 615 }, 8 },
          { QStringLiteral("Command3 ESCI"), { 960, 4200, 1695, 615 }, 1, true },
      } },
    { QStringLiteral("Form3"),
      {
          { QStringLiteral("Text1"), { 2520, 1680, 1215, 375 }, 4 },
          { QStringLiteral("Text2"), { 1080 + 1440, 1080 + 1800, 1215, 375 }, 4 },
          { QStringLiteral("Text3"), { 7440 + 1440, 1080 + 480, 1095, 375 }, 4 },
          { QStringLiteral("Text4"), { 7440 + 1320, 1080 + 1800, 1215, 375 }, 4 },
          { QStringLiteral("Text6"), { 5040 + 120, 2160 + 240, 1695, 375 }, 4 },
          { QStringLiteral("Frame1"), { 1080, 1080, 3255, 3255 }, 2 },
          { QStringLiteral("Frame2"), { 7440, 1080, 3015, 3255 }, 2 },
          { QStringLiteral("Frame3"), { 5040, 2160, 1935, 735 }, 2 },
          { QStringLiteral("Label1"), { 3480, 4560, 4455, 615 }, 2 },
          { QStringLiteral("Command4 Terra-Luna"), { 3840, 5760, 3615, 735 }, 6 },
          { QStringLiteral("Command3 LEGENDA"), { 840, 7320, 1335, 495 }, 2 },
          { QStringLiteral("Command2 CHIUDI"), { 3600, 7320, 1095, 495 }, 1, true },
          { QStringLiteral("Command1 CONTINUA"), { 8160, 7320, 1575, 495 }, 8 },
      } },
    { QStringLiteral("Form4"),
      {
          { QStringLiteral("Command1 RIPRENDI"), { 960, 720, 1695, 615 }, 6 },
          { QStringLiteral("Command2 Cancella e riprendi"), { 3000, 720, 1695, 615 }, 6 },
          { QStringLiteral("Command3 ESCI"), { 960, 1800, 1695, 615 }, 1, true },
          { QStringLiteral("Label1"), { 5160, 720, 2535, 615 }, 2 },
      } },
};

// Twips round to pixels either way; a click this close to an exit button may still press it.
constexpr int exitMargin = 3;

} // namespace

const QList<Control> &controlsOf(const QString &title)
{
    static const QList<Control> none;
    const auto found = layouts.find(title);
    return found == layouts.end() ? none : *found;
}

QRect pixelsFromTwips(const QRect &twips)
{
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

bool isOnExitButton(const QString &title, QPoint clientPixel)
{
    for (const Control &control : controlsOf(title)) {
        if (control.endsProgram
            && pixelsFromTwips(control.twips)
                   .adjusted(-exitMargin, -exitMargin, exitMargin, exitMargin)
                   .contains(clientPixel))
            return true;
    }
    return false;
}
