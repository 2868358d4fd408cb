// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/application.h"

#include <QApplication>
#include <QTest>

/// QTEST_MAIN for the program's widgets: the application set up as the program sets itself
/// up, with its style, its default font and its icon, so that the windows under test look and
/// measure as they do for the user.
#define ORVANTA_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        setUpApplication(app);                                                                                         \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
