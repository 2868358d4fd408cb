// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/picturememory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void preparePictureMemory(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The C library maps blocks above a threshold each on their own, where their address cannot
    // be known before they are made; the threshold can be raised to 32 MiB at most.
    constexpr std::size_t largestHeapBlock = std::size_t(32) << 20;
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    if (bytes > largestHeapBlock)
        return;
    mallopt(M_MMAP_THRESHOLD, int(largestHeapBlock));
    // What is freed at the heap's top stays there, for the picture that follows.
    mallopt(M_TRIM_THRESHOLD, int(2 * largestHeapBlock));
    auto *const block = static_cast<char *>(std::malloc(bytes));
    auto *const heapEnd = static_cast<char *>(sbrk(0));
    // Only where the block is the heap's own newest part (not under an allocator of a
    // sanitizer, say) is the memory that the picture will take known.
    if (block != nullptr && block < heapEnd && std::size_t(heapEnd - block) >= bytes) {
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + largePage - 1) & ~(largePage - 1);
        const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(heapEnd);
        if (start < end)
            madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    }
    std::free(block);
#else
    (void)bytes;
#endif
}
