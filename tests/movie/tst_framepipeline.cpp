// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/framepipeline.h"
#include "movie/moviefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// A film whose frame k is one colour that tells k, and which counts how far its drawers ran.
class NumberedFilm : public Film
{
public:
    explicit NumberedFilm(int frames) : m_frames(frames) { }

    int frameCount() const override { return m_frames; }
    QSize size() const override { return { 16, 8 }; }
    std::unique_ptr<FrameDrawer> drawer() const override
    {
        class Drawer : public FrameDrawer
        {
        public:
            explicit Drawer(const NumberedFilm &film) : m_film(film) { }
            QImage draw(int index) override
            {
                // A running maximum kept without a lock. A failed exchange reloads `seen` with the
                // current value, so the loop either stores the larger index or ends: a drawer with
                // frame 4 that finds 6 already there writes nothing, and `furthest` never goes
                // down.
                int seen = m_film.furthest.load();
                while (index > seen && !m_film.furthest.compare_exchange_weak(seen, index)) { }
                QImage frame(m_film.size(), QImage::Format_RGB32);
                frame.fill(colourOf(index));
                return frame;
            }

        private:
            const NumberedFilm &m_film;
        };
        return std::make_unique<Drawer>(*this);
    }

    // Red carries the low byte of the index and green the next one, so frame 300 is (44, 1, 7).
    // Two frames share a colour only when they are 65536 apart, and the longest film here has
    // 1000.
    static QRgb colourOf(int index) { return qRgb(index % 256, (index / 256) % 256, 7); }

    // Mutable because drawers hold the film by const reference, atomic because several of them may
    // draw at once. It stays at -1 until a first frame is drawn.
    mutable std::atomic<int> furthest { -1 };

private:
    int m_frames;
};

} // namespace

class FramePipelineTest : public QObject
{
    Q_OBJECT

private slots:
    void framesComeInOrderAFewAhead_data();
    void framesComeInOrderAFewAhead();
    void aTakerThatSaysNoStopsTheFilm();
    void cancellingKeepsTheFileThatWasThere();
    void aPlaceThatCannotBeWrittenSaysWhy_data();
    void aPlaceThatCannotBeWrittenSaysWhy();
    void numberedFramesAreNamedByThePattern_data();
    void numberedFramesAreNamedByThePattern();
};

void FramePipelineTest::framesComeInOrderAFewAhead_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("frames");
    QTest::newRow("one thread") << 1 << 50;
    QTest::newRow("three threads") << 3 << 200;
    // Eight threads for five frames: some of them may find nothing to draw, and the run must still
    // end with all five taken.
    QTest::newRow("more threads than frames") << 8 << 5;
    QTest::newRow("no frames") << 4 << 0;
}

void FramePipelineTest::framesComeInOrderAFewAhead()
{
    QFETCH(int, threads);
    QFETCH(int, frames);
    const NumberedFilm film(frames);
    int expected = 0;
    int furthestAhead = 0;
    // The taker returns false at the first frame that is out of turn or has the wrong colour,
    // which makes `run` return false. A true result together with `expected == frames` therefore
    // means that each frame came once and in order.
    const bool whole = FramePipeline::run(film, threads, [&](int index, const QImage &frame) {
        if (index != expected || frame.pixel(0, 0) != NumberedFilm::colourOf(index))
            return false;
        ++expected;
        // Sampled while frame `index` is in hand: if frame 9 has been started when frame 5 is
        // taken, the lead is 4. Only the largest lead is kept, for the check after the run.
        furthestAhead = std::max(furthestAhead, film.furthest.load() - index);
        // Slower than the drawers, as an encoder is: they must wait for it.
        QTest::qSleep(1);
        return true;
    });
    QVERIFY(whole);
    QCOMPARE(expected, frames);
    QVERIFY2(furthestAhead <= FramePipeline::framesAhead(threads), qPrintable(QString::number(furthestAhead)));
}

void FramePipelineTest::aTakerThatSaysNoStopsTheFilm()
{
    const NumberedFilm film(1000);
    int taken = 0;
    // The tenth call makes `taken` 10 and returns false. Had the pipeline called the taker again
    // after that, the count below would be 11 or more.
    QVERIFY(!FramePipeline::run(film, 4, [&](int, const QImage &) { return ++taken < 10; }));
    QCOMPARE(taken, 10);
    // The last frame taken has index 9, so no drawer may have gone past 9 + framesAhead(4),
    // however many of the 1000 frames were left.
    QVERIFY(film.furthest.load() < 10 + FramePipeline::framesAhead(4));
}

void FramePipelineTest::cancellingKeepsTheFileThatWasThere()
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("film.gif"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("what was there");
    old.close();

    const NumberedFilm film(100);
    int told = 0;
    // Saying no at the third report cancels the writing. The total is part of the condition, so a
    // report with a total other than 100 would let the film finish and fail the checks below.
    const Result<Done> written = MovieFile::write(film, MovieFormat::Gif, 30, 0, name, {}, [&](int done, int total) {
        told = done;
        return !(done == 3 && total == 100);
    });
    QVERIFY(written.cancelled());
    QCOMPARE(told, 3);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("what was there"));
    // Hidden files are listed too, so that a temporary file left beside the film would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("film.gif") });
}

void FramePipelineTest::aPlaceThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a folder that is not there") << "missing/film.mp4";
    QTest::newRow("a file where a folder should be") << "plain.txt/film.webp";
}

void FramePipelineTest::aPlaceThatCannotBeWrittenSaysWhy()
{
    QFETCH(QString, place);
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();

    const QString name = folder.filePath(place);
    // The format is read from the name and dereferenced at once, so each row's place must end in
    // an extension that `formatOf` knows. The temporary film lives until the end of the whole
    // statement, and so outlasts the writing.
    const Result<Done> written = MovieFile::write(NumberedFilm(10), *MovieFile::formatOf(name), 30, 0, name, {});
    QVERIFY(written.failed());
    QVERIFY2(written.failure().startsWith(QStringLiteral("Impossibile salvare «%1»: ").arg(name)),
             qPrintable(written.failure()));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("kept"));
    // Folders are listed as well: the writer must not have created the missing one in order to
    // save into it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { QStringLiteral("plain.txt") });
}

void FramePipelineTest::numberedFramesAreNamedByThePattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isPattern");
    QTest::addColumn<QString>("seventh");
    QTest::newRow("zero-padded") << "frames-%04d.png" << true << "frames-0006.png";
    QTest::newRow("plain") << "f%d.PNG" << true << "f6.PNG";
    // Only the file's own name is searched for the number: the %d in the folder's name neither
    // counts as a second number nor gets replaced.
    QTest::newRow("in a folder of percent signs") << "a%d/f-%03d.png" << true << "a%d/f-006.png";
    QTest::newRow("no number") << "frames.png" << false << "";
    QTest::newRow("two numbers") << "f%d-%d.png" << false << "";
    QTest::newRow("not a PNG") << "f%04d.svg" << false << "";
}

void FramePipelineTest::numberedFramesAreNamedByThePattern()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isPattern);
    QFETCH(QString, seventh);
    QCOMPARE(MovieFile::isFramePattern(pattern), isPattern);
    // Rows that are no pattern leave `seventh` empty, and `frameName` is not called for them.
    // Frames are numbered from 0, so the seventh is number 6.
    if (isPattern)
        QCOMPARE(MovieFile::frameName(pattern, 6), seventh);
}

QTEST_GUILESS_MAIN(FramePipelineTest)

#include "tst_framepipeline.moc"
