// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program.h"
#include "forms/msgbox.h"
#include "tests/support/activation.h"

#include <QStringList>

/// The whole program, started as main() starts it, once its first window is active. The message
/// boxes it shows are answered at once, and their texts kept in the order they were shown.
class StartedProgram
{
public:
    StartedProgram()
    {
        m_program.start();
        waitForActivation(m_program.forms());
    }

    [[nodiscard]] Program &program() { return m_program; }
    /// The texts of the boxes shown so far; a test may clear them.
    [[nodiscard]] QStringList &messages() { return m_messages; }

private:
    QStringList m_messages;
    // Made before the program and gone after it, so that no box of the program's ever waits.
    MessageBoxInterceptor m_answer { [this](const QString &text) { m_messages << text; } };
    Program m_program;
};
