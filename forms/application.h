// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

/// Gives the application the look every window is designed for: the Fusion style, so that
/// controls look the same on every desktop, the windows' default font, and the program's icon
/// on every window. Names the program's desktop entry, which a desktop matches its windows to.
void setUpApplication(QApplication &app);
