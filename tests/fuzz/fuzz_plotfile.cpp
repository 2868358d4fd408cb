// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libFuzzer target of the reader of plot files. Whatever the bytes, the reader must not crash,
// hang or trip a sanitizer; a set it accepts holds no more plots than a file may, writes out to
// a file that reads back as the same set, and gives the fields texts under any locale.

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<PlotSet> read = PlotFile::fromJson(contents, QStringLiteral("fuzz.orvanta"));
    if (!read.ok())
        return 0;
    const PlotSet *set = &*read;
    if (set->plots.size() > std::size_t(PlotFile::maximumPlots))
        fail("accepted more plots than a file may hold");
    if (PlotFile::pointsOf(*set) > PlotFile::maximumPoints)
        fail("accepted more points than a file may hold");
    const Result<PlotSet> again = PlotFile::fromJson(PlotFile::toJson(*set), QStringLiteral("again.orvanta"));
    const PlotSet *same = again.ok() ? &*again : nullptr;
    if (!same)
        fail("refused the file it wrote itself");
    if (!(*same == *set))
        fail("read back another set than it wrote");
    for (const SavedPlot &plot : set->plots) {
        static_cast<void>(PlotSets::localTexts(*set, plot, QLocale::c()));
        static_cast<void>(PlotSets::localTexts(*set, plot, QLocale(QLocale::Italian, QLocale::Italy)));
    }
    return 0;
}
