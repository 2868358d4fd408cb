// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

/// The application, connected to the window system. When it cannot connect, with no display
/// to open the windows on or a platform that cannot start, Qt would end the process by abort
/// with its own English words: instead a short Italian line on standard error says what the
/// program needs, and the process ends with status 1. The platform Qt takes is still the
/// one that "-platform" or QT_QPA_PLATFORM chooses. Qt's messages while it connects are shown
/// as usual once it has connected, and left out when it cannot.
[[nodiscard]] std::unique_ptr<QApplication> connectToWindowSystem(int &argc, char **argv);
