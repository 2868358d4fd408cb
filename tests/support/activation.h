// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/forms.h"

#include <QTest>

/// Lets the window system deliver the focus that the last Show asked for, until the
/// activation it starts has run. Fails the test if it does not come.
inline void waitForActivation(const Forms &forms)
{
    QTRY_VERIFY(!forms.activationPending());
}

/// Show, and the activation that follows it.
inline void showAndWait(Forms &forms, FormWindow &form)
{
    forms.Show(form);
    waitForActivation(forms);
}
