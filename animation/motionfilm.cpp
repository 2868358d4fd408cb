// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motionfilm.h"

#include "animation/motion.h"
#include "animation/motionpicture.h"

#include <QPainter>

#include <cmath>
#include <deque>
#include <new>

namespace {

class MotionDrawer : public FrameDrawer
{
public:
    MotionDrawer(const MotionFilm &film, const PlotRecord &record, int speed, VbColor background, const QFont &letters)
        : m_film(film), m_motion(record, speed), m_picture(background, letters)
    {
        m_motion.play(0);
        m_picture.resize(film.size(), 1.0, m_motion);
        // The picture keeps the area it had when its image cannot be had.
        if (m_picture.area() != film.size())
            throw std::bad_alloc();
    }

    QImage draw(int index) override
    {
        const qint64 time = m_film.timeOf(index);
        if (time < m_time) {
            m_motion.rewind(0);
            m_motion.play(0);
        }
        m_time = time;
        m_motion.advance(time);
        // What changed is of no use here: every frame is a whole picture.
        (void)m_picture.catchUp(m_motion);
        QImage &frame = unusedFrame();
        QPainter painter(&frame);
        m_picture.paint(painter, QRegion(QRect(QPoint(0, 0), m_film.size())), m_motion);
        return frame;
    }

private:
    // A frame that whoever took it has let go of, or a new one: a film of hundreds of frames
    // then costs a few frames' memory, not a fresh allocation, zeroed by the system, each time.
    QImage &unusedFrame()
    {
        for (QImage &frame : m_frames)
            if (frame.isDetached())
                return frame;
        QImage &frame = m_frames.emplace_back(m_film.size(), QImage::Format_RGB32);
        // QImage gives a null image, not an exception, when it cannot have the memory.
        if (frame.isNull()) {
            m_frames.pop_back();
            throw std::bad_alloc();
        }
        return frame;
    }

    const MotionFilm &m_film;
    std::deque<QImage> m_frames;
    Motion m_motion;
    MotionPicture m_picture;
    qint64 m_time = 0;
};

} // namespace

MotionFilm::MotionFilm(const PlotRecord &record, QSize size, int framesPerSecond, int degreesPerSecond,
                       VbColor background, const QFont &letters)
    : m_record(record), m_size(size), m_framesPerSecond(std::max(1, framesPerSecond)),
      m_speed(std::clamp(degreesPerSecond, Motion::minimumSpeed, Motion::maximumSpeed)), m_background(background),
      m_letters(letters)
{
    Motion motion(record, m_speed);
    m_drawable = motion.drawable();
    int moving = 0;
    if (!motion.points().empty()) {
        // The first frame whose time reaches the last point's angle; the clock's whole
        // milliseconds may put it one frame on.
        const double lastAngle = std::max(0.0, motion.points().back().A1);
        moving = int(std::min(std::ceil(lastAngle / m_speed * m_framesPerSecond), 1e8));
        motion.play(0);
        motion.advance(timeOf(moving));
        if (!motion.complete())
            ++moving;
    }
    m_frames = moving + 1 + holdSeconds * m_framesPerSecond;
}

std::unique_ptr<FrameDrawer> MotionFilm::drawer() const
{
    return std::make_unique<MotionDrawer>(*this, m_record, m_speed, m_background, m_letters);
}

qint64 MotionFilm::timeOf(int index) const
{
    return qint64(std::llround(double(index) * 1000.0 / m_framesPerSecond));
}
