// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/result.h"

#include <QTest>

#include <new>
#include <vector>

// The one result of the operations that can fail, and the want of memory turned into it.
class ResultTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailureOrACancelPassesOnToTheCaller();
    void runningOutOfMemoryInsideTheWorkIsAFailure();
    void workThatGivesItsValueKeepsIt();
};

namespace {

// An operation that calls another and gives a value of its own when that one succeeds.
Result<int> lengthOfWhatIsRead(const Result<QString> &read)
{
    // `unmade()` passes on whichever of the two `read` holds, a failure with its message or a
    // cancel, though the value types differ; `read` is dereferenced only past this check.
    if (!read.ok())
        return read.unmade();
    return int(read->size());
}

} // namespace

void ResultTest::aFailureOrACancelPassesOnToTheCaller()
{
    const Result<int> failed = lengthOfWhatIsRead(Failure { QStringLiteral("il disco è pieno") });
    QVERIFY(failed.failed());
    QVERIFY(!failed.ok() && !failed.cancelled());
    QCOMPARE(failed.failure(), QStringLiteral("il disco è pieno"));

    const Result<int> cancelled = lengthOfWhatIsRead(Cancelled {});
    QVERIFY(cancelled.cancelled());
    QVERIFY(!cancelled.ok() && !cancelled.failed());
    // A cancel has no message, yet `failure()` may still be asked of it and gives an empty text.
    QCOMPARE(cancelled.failure(), QString());

    const Result<int> read = lengthOfWhatIsRead(QStringLiteral("abc"));
    QVERIFY(read.ok());
    QCOMPARE(*read, 3);
}

void ResultTest::runningOutOfMemoryInsideTheWorkIsAFailure()
{
    int asked = 0;
    const Result<Done> drawn = withinMemory(
        []() -> Result<Done> {
            // Still alive at the throw, so the exception unwinds through its destructor before it
            // becomes a failure.
            std::vector<char> picture(16);
            throw std::bad_alloc();
        },
        [&asked] {
            // Counted because the message is to be asked for once, and only after the work has
            // thrown.
            ++asked;
            return QStringLiteral("la memoria non basta");
        });
    QVERIFY(drawn.failed());
    QCOMPARE(drawn.failure(), QStringLiteral("la memoria non basta"));
    QCOMPARE(asked, 1);
}

void ResultTest::workThatGivesItsValueKeepsIt()
{
    int asked = 0;
    // Shared by both calls below, so that the final zero covers a value and a cancel alike.
    const auto counted = [&asked] {
        ++asked;
        return QString();
    };
    // This work returns a bare QByteArray, where the next returns a Result; `withinMemory` takes
    // either.
    const Result<QByteArray> made = withinMemory([] { return QByteArray("file"); }, counted);
    QVERIFY(made.ok());
    QCOMPARE(*made, QByteArray("file"));
    const Result<Done> cancelled = withinMemory([]() -> Result<Done> { return Cancelled {}; }, counted);
    QVERIFY(cancelled.cancelled());
    QCOMPARE(asked, 0);
}

QTEST_GUILESS_MAIN(ResultTest)
#include "tst_result.moc"
