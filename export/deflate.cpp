// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Deflate {
namespace {

constexpr std::size_t longestCopy = 258;
constexpr std::uint32_t adlerModulus = 65521;

// A code as the stream holds it: its bits in the order they are written, lowest first.
struct Code
{
    std::uint32_t bits = 0;
    int length = 0;
};

constexpr std::uint32_t reversed(std::uint32_t code, int length)
{
    std::uint32_t turned = 0;
    for (int i = 0; i < length; ++i)
        turned |= (code >> i & 1u) << (length - 1 - i);
    return turned;
}

// The fixed code of a literal or length symbol (RFC 1951, 3.2.6).
constexpr Code fixedCode(int symbol)
{
    if (symbol < 144)
        return { reversed(0x30u + unsigned(symbol), 8), 8 };
    if (symbol < 256)
        return { reversed(0x190u + unsigned(symbol - 144), 9), 9 };
    if (symbol < 280)
        return { reversed(unsigned(symbol - 256), 7), 7 };
    return { reversed(0xC0u + unsigned(symbol - 280), 8), 8 };
}

// A copy of `length` bytes from one byte back: the length's code and extra bits, then the
// distance 1, code 0 of five bits.
constexpr std::array<Code, longestCopy + 1> copyCodes()
{
    constexpr std::array<int, 29> base { 3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258 };
    constexpr std::array<int, 29> extra { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0 };
    std::array<Code, longestCopy + 1> codes {};
    for (int length = 3; length <= int(longestCopy); ++length) {
        int j = 28;
        while (base[std::size_t(j)] > length)
            --j;
        const Code symbol = fixedCode(257 + j);
        const auto extraBits = std::uint32_t(length - base[std::size_t(j)]);
        codes[std::size_t(length)] = { symbol.bits | extraBits << symbol.length,
                                       symbol.length + extra[std::size_t(j)] + 5 };
    }
    return codes;
}

constexpr std::array<Code, longestCopy + 1> copies = copyCodes();

// Bits into bytes, the first bit of each byte its lowest, as deflate packs them.
class BitWriter
{
public:
    explicit BitWriter(QByteArray &out) : m_out(out) { }

    void put(Code code)
    {
        m_pending |= std::uint64_t(code.bits) << m_count;
        m_count += code.length;
        if (m_count >= 32) {
            const char bytes[4] = { char(m_pending), char(m_pending >> 8), char(m_pending >> 16),
                                    char(m_pending >> 24) };
            m_out.append(bytes, 4);
            m_pending >>= 32;
            m_count -= 32;
        }
    }

    /// Writes out what is pending, the last byte filled up with zeros.
    void finish()
    {
        for (; m_count > 0; m_count -= 8, m_pending >>= 8)
            m_out.append(char(m_pending));
        m_count = 0;
    }

private:
    QByteArray &m_out;
    std::uint64_t m_pending = 0;
    int m_count = 0;
};

// How many of the bytes from `at`, `most` at most, are `value`: eight compared at a time.
std::size_t runOf(const std::uint8_t *at, std::size_t most, std::uint8_t value)
{
    std::size_t count = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t pattern = 0x0101010101010101ull * value;
        for (; count + 8 <= most; count += 8) {
            std::uint64_t word;
            std::memcpy(&word, at + count, 8);
            if (const std::uint64_t differ = word ^ pattern)
                return count + std::size_t(std::countr_zero(differ) / 8);
        }
    }
    while (count < most && at[count] == value)
        ++count;
    return count;
}

// The Adler-32 sums, which take a run of one byte in a few multiplications.
struct Adler
{
    std::uint64_t a = 1;
    std::uint64_t b = 0;

    void add(std::uint8_t value)
    {
        a = (a + value) % adlerModulus;
        b = (b + a) % adlerModulus;
    }
    void addRun(std::uint8_t value, std::uint64_t count)
    {
        // After k more bytes a is a + k × value; b gains each of those a's.
        b = (b + count * a + value * (count * (count + 1) / 2 % adlerModulus)) % adlerModulus;
        a = (a + count * value) % adlerModulus;
    }
    [[nodiscard]] std::uint32_t value() const { return std::uint32_t(b << 16 | a); }
};

} // namespace

std::uint32_t compress(std::span<const std::uint8_t> data, QByteArray &out)
{
    // A little more than the background's copies take, so that the file grows once or twice.
    out.reserve(out.size() + qsizetype(data.size() / 128) + 4096);
    BitWriter bits(out);
    bits.put({ 0b011, 3 }); // the last block, of fixed codes
    Adler check;
    const std::uint8_t *const bytes = data.data();
    const std::size_t size = data.size();
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t value = bytes[i];
        if (i > 0 && bytes[i - 1] == value) {
            const std::size_t run = runOf(bytes + i, std::min(longestCopy, size - i), value);
            if (run >= 3) {
                bits.put(copies[run]);
                check.addRun(value, run);
                i += run;
                continue;
            }
        }
        bits.put(fixedCode(value));
        check.add(value);
        ++i;
    }
    bits.put(fixedCode(256)); // the end of the block
    bits.finish();
    return check.value();
}

} // namespace Deflate
