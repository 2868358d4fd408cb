// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/formwindow.h"

class PlotInputs;

/// The plot window: each activation plots the compound curve from the parameter window's
/// values over the window's persistent picture, which keeps every plot until it is cleared.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(PlotInputs &inputs, QWidget *parent = nullptr);

signals:
    /// "RIPRENDI", and "Cancella e riprendi" once the picture is cleared.
    void form3Requested();
    /// "ESCI".
    void endRequested();

protected:
    void Form_Activate() override;

private:
    void Command2_Click();

    PlotInputs &m_inputs;
};
