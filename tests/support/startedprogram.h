// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program.h"
#include "forms/msgbox.h"
#include "tests/support/activation.h"

#include <QStringList>

/// The whole program, started as main() starts it, once its first window is active. The message
/// boxes it shows are answered at once, their texts added to `messages` in the order shown;
/// `messages` must outlive it.
class StartedProgram
{
public:
    explicit StartedProgram(QStringList &messages)
        : m_answer([&messages](const QString &text) { messages << text; })
    {
        m_program.start();
        waitForActivation(m_program.forms());
    }

    [[nodiscard]] Program &program() { return m_program; }

private:
    // Made before the program and gone after it, so that no box of the program's ever waits.
    MessageBoxInterceptor m_answer;
    Program m_program;
};
