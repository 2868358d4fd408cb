// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <new>
#include <type_traits>
#include <utility>
#include <variant>

/// Why an operation did not give its value, in words for the user (Italian, through tr()).
struct Failure
{
    QString words;
};

/// The user stopped the operation: nothing to tell, nothing made.
struct Cancelled
{ };

/// What an operation with nothing to give gives when it succeeds.
struct Done
{ };

/// What every operation that can fail gives: its value, the words of its failure, or that the
/// user cancelled it. The one convention of the program's interfaces, so that a caller reads
/// "failed" the same way everywhere. A failure or a cancel of one operation passes on as the
/// result of the operation that called it (`return made.unmade();`).
template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) { }
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) { }
    Result(Cancelled cancelled) : m_state(std::in_place_index<2>, cancelled) { }
    /// Success, for an operation that gives nothing.
    Result() requires std::is_same_v<T, Done> : m_state(std::in_place_index<0>) { }

    [[nodiscard]] bool ok() const { return m_state.index() == 0; }
    [[nodiscard]] bool failed() const { return m_state.index() == 1; }
    [[nodiscard]] bool cancelled() const { return m_state.index() == 2; }

    /// The value; only when ok().
    [[nodiscard]] T &value() { return std::get<0>(m_state); }
    [[nodiscard]] const T &value() const { return std::get<0>(m_state); }
    [[nodiscard]] T *operator->() { return &value(); }
    [[nodiscard]] const T *operator->() const { return &value(); }
    [[nodiscard]] T &operator*() { return value(); }
    [[nodiscard]] const T &operator*() const { return value(); }

    /// The words of the failure; empty unless failed().
    [[nodiscard]] QString failure() const { return failed() ? std::get<1>(m_state).words : QString(); }

    /// The failure or the cancel, which becomes a result of any type; only when not ok().
    struct Unmade
    {
        std::variant<Failure, Cancelled> why;
        template<typename U>
        operator Result<U>() const
        {
            if (const Failure *failure = std::get_if<Failure>(&why))
                return *failure;
            return Cancelled {};
        }
    };
    [[nodiscard]] Unmade unmade() const
    {
        if (failed())
            return { std::get<1>(m_state) };
        return { Cancelled {} };
    }

private:
    std::variant<T, Failure, Cancelled> m_state;
};

/// Runs `work`, the whole of an operation (a save, an open, a render, a film), and gives its
/// result; a want of memory anywhere inside it, in a picture, a path or a frame, becomes the
/// failure in the words that `outOfMemory` gives. Everything the work made is freed before
/// those words are asked for, so that there is memory to say them.
template<typename Work, typename Words>
auto withinMemory(Work &&work, Words &&outOfMemory) -> decltype(Result(work()))
{
    try {
        return work();
    } catch (const std::bad_alloc &) {
        return Failure { outOfMemory() };
    }
}
