// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/framepipeline.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace FramePipeline {

bool run(const Film &film, int threads, const Taker &take)
{
    const int frames = film.frameCount();
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    threads = std::clamp(threads, 1, std::max(1, frames));
    const int window = framesAhead(threads);

    std::mutex mutex;
    std::condition_variable drawn, taken;
    std::vector<std::optional<QImage>> inFlight(std::size_t(window), std::nullopt);
    int next = 0;
    // Frames go to whichever thread is free, in order: a thread that the system holds back
    // holds back one frame, not every one of its share.
    int claimed = 0;
    bool stop = false;
    // A frame that cannot be drawn stops every thread; the want of memory is told to the caller
    // from its own thread, since an exception cannot leave a thread of its own.
    bool outOfMemory = false;

    const auto drawFrames = [&] {
        const std::unique_ptr<FrameDrawer> drawer = film.drawer();
        for (;;) {
            int k = 0;
            {
                std::unique_lock lock(mutex);
                if (stop || claimed == frames)
                    return;
                k = claimed++;
                taken.wait(lock, [&] { return stop || k < next + window; });
                if (stop)
                    return;
            }
            QImage frame = drawer->draw(k);
            {
                const std::lock_guard lock(mutex);
                inFlight[std::size_t(k % window)] = std::move(frame);
            }
            drawn.notify_one();
        }
    };
    const auto work = [&] {
        try {
            drawFrames();
        } catch (const std::bad_alloc &) {
            {
                const std::lock_guard lock(mutex);
                outOfMemory = true;
                stop = true;
            }
            drawn.notify_all();
            taken.notify_all();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    // A thread the system will not start (its stack is memory too, beyond a limit on the
    // address space) leaves the frames to those that did start; with none, it is the want of
    // memory that the caller tells.
    try {
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(work);
    } catch (const std::system_error &) {
        if (workers.empty())
            throw std::bad_alloc();
    }

    bool whole = true;
    for (int k = 0; k < frames && whole; ++k) {
        QImage frame;
        {
            std::unique_lock lock(mutex);
            auto &slot = inFlight[std::size_t(k % window)];
            drawn.wait(lock, [&] { return slot.has_value() || outOfMemory; });
            if (!slot.has_value()) {
                whole = false;
                break;
            }
            frame = std::move(*slot);
            slot.reset();
        }
        whole = take(k, frame);
        {
            const std::lock_guard lock(mutex);
            next = k + 1;
            stop = stop || !whole;
        }
        taken.notify_all();
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    taken.notify_all();
    for (std::thread &worker : workers)
        worker.join();
    if (outOfMemory)
        throw std::bad_alloc();
    return whole;
}

std::vector<QImage> samples(const Film &film, int count)
{
    const int frames = film.frameCount();
    std::vector<QImage> chosen;
    if (frames <= 0 || count <= 0)
        return chosen;
    count = std::min(count, frames);
    const std::unique_ptr<FrameDrawer> drawer = film.drawer();
    for (int i = 0; i < count; ++i) {
        // For 101 frames and a count of 5 this gives 0, 25, 50, 75 and 100; a count of 1 gives the
        // last frame and avoids dividing by zero. As count is at most frames, the indices strictly
        // increase, as a drawer expects.
        const int index = count == 1 ? frames - 1 : int(qint64(i) * (frames - 1) / (count - 1));
        chosen.push_back(drawer->draw(index));
    }
    return chosen;
}

} // namespace FramePipeline
