// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

/// Readies the memory for a raster picture and its PNG file, `bytes` in all, before the picture
/// is made. A process that starts afresh pays a page fault for every 4 KiB it first writes,
/// and for a 1920x1080 picture, its PNG rows and their compression those faults alone take
/// longer than drawing the plot and encoding it. So blocks of that size are taken from the
/// heap, which is grown once by `bytes`, and the system is asked to back that part in pages of
/// 2 MiB, a few faults in all. Where the C library or the system cannot, nothing changes but the
/// time: the memory is the same memory. To be called while the process has a single thread.
void preparePictureMemory(std::size_t bytes);
