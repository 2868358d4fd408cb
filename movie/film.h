// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

#include <memory>

/// Draws the frames of one film, one thread's share of them: each frame depends only on its
/// number, but a drawer may keep what it drew for the frames after it, so it is handed its
/// frames in increasing order.
class FrameDrawer
{
public:
    virtual ~FrameDrawer() = default;
    /// Frame `index`, in Format_RGB32, of the film's size.
    [[nodiscard]] virtual QImage draw(int index) = 0;
};

/// A film: a number of frames of one size, to be shown at a steady rate.
class Film
{
public:
    virtual ~Film() = default;
    [[nodiscard]] virtual int frameCount() const = 0;
    [[nodiscard]] virtual QSize size() const = 0;
    /// A drawer of its own for each thread that draws frames.
    [[nodiscard]] virtual std::unique_ptr<FrameDrawer> drawer() const = 0;
};
