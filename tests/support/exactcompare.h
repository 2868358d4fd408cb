// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTest>

/// QCOMPARE forgives floating-point values their last bits; the factors, scales and centres
/// of the calibration are compared to the bit, since those bits decide what is accepted and
/// where a point lands.
#define QCOMPARE_EXACT(actual, expected)                                                                               \
    QVERIFY2(double(actual) == double(expected),                                                                       \
             (QByteArray::number(double(actual), 'g', 17) + " instead of "                                             \
              + QByteArray::number(double(expected), 'g', 17))                                                         \
                 .constData())
