// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

/// The caption of every message box, and the application's title.
inline constexpr char16_t applicationTitle[] = u"Orvanta";

/// Shows `text` in a modal box with one OK button, no icon and the caption "Orvanta", and
/// returns when the user has pressed OK.
void MsgBox(const QString &text);

/// Asks `text` in a modal box with the buttons "Sì" and "No", No the default, no icon and the
/// caption "Orvanta"; returns whether the user pressed Sì.
[[nodiscard]] bool MsgBoxYesNo(const QString &text);

/// While one of these lives, MsgBox hands its text to `answer` instead of showing a box: the
/// call to `answer` is the moment the box would be open, and its return is the OK. Tests use
/// it to see every box and the windows' state behind it. Interceptors nest; the newest wins.
/// MsgBoxYesNo hands its text to `question`, whose return is the answer; without one, to
/// `answer`, and the answer is No, which keeps everything as it was.
class MessageBoxInterceptor
{
public:
    explicit MessageBoxInterceptor(std::function<void(const QString &text)> answer,
                                   std::function<bool(const QString &text)> question = {});
    ~MessageBoxInterceptor();

    MessageBoxInterceptor(const MessageBoxInterceptor &) = delete;
    MessageBoxInterceptor &operator=(const MessageBoxInterceptor &) = delete;

private:
    friend void MsgBox(const QString &text);
    friend bool MsgBoxYesNo(const QString &text);

    std::function<void(const QString &)> m_answer;
    std::function<bool(const QString &)> m_question;
    MessageBoxInterceptor *m_previous;
};
