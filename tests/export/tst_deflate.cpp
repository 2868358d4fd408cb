// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/deflate.h"

#include <QTest>

#include <random>
#include <vector>

#include <zlib.h>

Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

// The picture's compressor: zlib reads back every kind of data it is given, byte for byte, with
// the check that zlib itself computes.
class DeflateTest : public QObject
{
    Q_OBJECT

private slots:
    void zlibReadsItBack_data();
    void zlibReadsItBack();
};

void DeflateTest::zlibReadsItBack_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("data");
    QTest::newRow("nothing") << std::vector<std::uint8_t>();
    QTest::newRow("one byte") << std::vector<std::uint8_t> { 7 };
    std::vector<std::uint8_t> runs;
    // Runs of every length up to a few copies' worth, of bytes low and high, each against the
    // one before it, so that every length code and every way a run ends is met.
    for (int length = 1; length <= 600; ++length)
        runs.insert(runs.end(), std::size_t(length), std::uint8_t(length % 2 ? 0 : 255 - length % 7));
    QTest::newRow("runs of every length") << runs;
    std::vector<std::uint8_t> noise(100000);
    std::mt19937 random(21);
    for (std::uint8_t &byte : noise)
        byte = std::uint8_t(random() % 4 == 0 ? random() : 3);
    QTest::newRow("noise on a background") << noise;
    // A picture's rows: the filter byte 0 of each row, a background of 0, a few dots.
    std::vector<std::uint8_t> rows(std::size_t(1921) * 1080);
    for (std::size_t i = 5000; i < rows.size(); i += 7919)
        rows[i] = std::uint8_t(i % 17);
    QTest::newRow("a picture's rows") << rows;
    QTest::newRow("a long run of a high byte") << std::vector<std::uint8_t>(5'000'000, 239);
}

void DeflateTest::zlibReadsItBack()
{
    QFETCH(std::vector<std::uint8_t>, data);
    QByteArray stream("\x78\x01", 2);
    const std::uint32_t check = Deflate::compress(data, stream);
    QCOMPARE(check, std::uint32_t(adler32(1, data.data(), uInt(data.size()))));
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.append(char(check >> shift));

    std::vector<std::uint8_t> back(data.size() + 1);
    uLongf length = uLongf(back.size());
    QCOMPARE(uncompress(back.data(), &length, reinterpret_cast<const Bytef *>(stream.constData()),
                        uLong(stream.size())),
             Z_OK);
    back.resize(length);
    QVERIFY(back == data);
}

QTEST_GUILESS_MAIN(DeflateTest)
#include "tst_deflate.moc"
