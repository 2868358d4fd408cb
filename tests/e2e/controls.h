// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

/// Where the windows' controls are, in twips from the top-left corner of each window's client
/// area, as the windows were designed (a control in a frame: the frame's place plus its own):
/// the end-to-end tests click them here.
namespace Form1Controls {
inline constexpr QRect OLE1 { 90, 90, 12855, 8175 };
inline constexpr QRect Command1 { 4440, 8280, 2895, 855 }; // "AVANTI"
} // namespace Form1Controls

namespace Form2Controls {
inline constexpr QRect Label1 { 360, 240, 9135, 495 };
inline constexpr QRect HScroll1 { 360, 2040, 5895, 255 };
inline constexpr QRect Text1 { 360, 2880, 735, 375 };
inline constexpr QRect Command1 { 3720, 2880, 1575, 615 }; // "OK - continua"
inline constexpr QRect Command2 { 360, 1080, 6255, 735 }; // the instruction
inline constexpr QRect Command3 { 960, 4200, 1695, 615 }; // "ESCI"
/// The scroll bar's arrow at its right end.
inline constexpr QPoint rightArrow { HScroll1.x() + HScroll1.width() - 100, HScroll1.y() + HScroll1.height() / 2 };
/// The squares of the scroll bar's two arrows, as high as the bar.
inline constexpr QRect leftArrowSquare { HScroll1.x(), HScroll1.y(), HScroll1.height(), HScroll1.height() };
inline constexpr QRect rightArrowSquare { HScroll1.x() + HScroll1.width() - HScroll1.height(), HScroll1.y(),
                                          HScroll1.height(), HScroll1.height() };
} // namespace Form2Controls

namespace Form3Controls {
inline constexpr QRect Frame1 { 1080, 1080, 3255, 3255 };
inline constexpr QRect Frame2 { 7440, 1080, 3015, 3255 };
inline constexpr QRect Frame3 { 5040, 2160, 1935, 735 };
inline constexpr QRect Label1 { 3480, 4560, 4455, 615 };
inline constexpr QRect Text1 { 2520, 1680, 1215, 375 };
inline constexpr QRect Text2 { 1080 + 1440, 1080 + 1800, 1215, 375 };
inline constexpr QRect Text3 { 7440 + 1440, 1080 + 480, 1095, 375 };
inline constexpr QRect Text4 { 7440 + 1320, 1080 + 1800, 1215, 375 };
inline constexpr QRect Text6 { 5040 + 120, 2160 + 240, 1695, 375 };
inline constexpr QRect Command1 { 8160, 7320, 1575, 495 }; // "CONTINUA"
inline constexpr QRect Command2 { 3600, 7320, 1095, 495 }; // "CHIUDI"
inline constexpr QRect Command3 { 840, 7320, 1335, 495 }; // "LEGENDA"
inline constexpr QRect Command4 { 3840, 5760, 3615, 735 }; // the sample data
} // namespace Form3Controls

namespace Form4Controls {
inline constexpr QRect Command1 { 960, 720, 1695, 615 }; // "RIPRENDI"
inline constexpr QRect Command2 { 3000, 720, 1695, 615 }; // "Cancella e riprendi"
inline constexpr QRect Command3 { 960, 1800, 1695, 615 }; // "ESCI"
inline constexpr QRect Label1 { 5160, 720, 2535, 615 };
} // namespace Form4Controls
