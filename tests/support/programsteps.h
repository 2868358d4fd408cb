// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/program.h"
#include "params/fields.h"
#include "tests/support/activation.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

/// The steps a user takes through the whole program, with real clicks and keys, each followed by
/// the activation of the window it shows, if it shows one.

/// A click on the button `name` of `form`.
inline void pressButton(Program &program, QWidget &form, const char *name)
{
    auto *button = form.findChild<QPushButton *>(QLatin1StringView(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
    waitForActivation(program.forms());
}

/// From the legend to the parameter window: "AVANTI", the calibration's bar at position 2,
/// "OK - continua".
inline void goToParameters(Program &program)
{
    pressButton(program, program.form1(), "Command1");
    program.form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
    pressButton(program, program.form2(), "Command1");
    QCOMPARE(program.forms().activeForm(), &program.form3());
}

/// The five fields of the parameter window typed afresh, in the order they are read.
inline void typeParameters(Program &program, const QStringList &texts)
{
    for (int i = 0; i < 5; ++i) {
        auto *field = program.form3().findChild<QLineEdit *>(QLatin1StringView(ParameterFields::names[i]));
        QVERIFY(field);
        field->clear();
        QTest::keyClicks(field, texts[i]);
    }
}
