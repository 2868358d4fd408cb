// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

/// Whether this build runs under AddressSanitizer. It reserves terabytes of address space for
/// itself, and aborts rather than throws when an allocation fails, so a limit on the address
/// space tells nothing about the program there: tests that set one skip under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif
#else
inline constexpr bool underAddressSanitizer = false;
#endif

/// Limits the address space of the calling process to `bytes`: for a child process, before it
/// starts the program, so that the program meets too little memory without the machine having
/// to run short of it.
inline void limitAddressSpace(rlim_t bytes)
{
    const rlimit limit { bytes, bytes };
    setrlimit(RLIMIT_AS, &limit);
}
