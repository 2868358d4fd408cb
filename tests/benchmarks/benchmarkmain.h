// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <optional>

/// Runs the benchmarks, saying which build they ran in: the figures mean something only for
/// the build they come from. With `painting`, a GUI application on the offscreen platform is
/// made first, for the font database that a painter with text needs.
inline int runBenchmarks(int argc, char **argv, bool painting)
{
    std::optional<QGuiApplication> app;
    if (painting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("build type", ORVANTA_BUILD_TYPE);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
