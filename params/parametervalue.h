// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

/// A value that is either a double or the 16-bit integer 0, which is what a parameter holds
/// after its window is loaded or after a failed read. Both kinds of zero compare equal to 0;
/// as a number an integer zero is 0.0.
class ParameterValue
{
public:
    constexpr ParameterValue() = default;
    constexpr explicit ParameterValue(double number) : m_number(number), m_isDouble(true) { }

    [[nodiscard]] static constexpr ParameterValue integerZero() { return {}; }

    [[nodiscard]] constexpr bool isIntegerZero() const { return !m_isDouble; }
    [[nodiscard]] constexpr double toDouble() const { return m_number; }
    [[nodiscard]] constexpr bool isZero() const { return m_number == 0.0; }

    /// The same kind and the same number: an integer zero is not a double zero here.
    friend constexpr bool operator==(const ParameterValue &, const ParameterValue &) = default;

private:
    double m_number = 0.0;
    bool m_isDouble = false;
};
