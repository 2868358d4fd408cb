// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/quoting.h"

#include <QTest>

// How a message quotes a text that came from a file or an argument.
class QuotingTest : public QObject
{
    Q_OBJECT

private slots:
    void textsAreQuotedHarmlessAndShort_data();
    void textsAreQuotedHarmlessAndShort();
};

void QuotingTest::textsAreQuotedHarmlessAndShort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    const QString a80(80, u'a'), z30(30, u'z');
    QTest::newRow("plain") << QStringLiteral("curva.orvanta") << QStringLiteral("curva.orvanta");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letters beyond ASCII stay") << QStringLiteral("è «ü» 漢") << QStringLiteral("è «ü» 漢");
    // What would retitle a terminal and clear its screen.
    QTest::newRow("terminal sequences") << QStringLiteral("\x1b]0;TITLE\x07\x1b[2J")
                                        << QStringLiteral("\\u001B]0;TITLE\\u0007\\u001B[2J");
    QTest::newRow("line breaks and tabs") << QStringLiteral("a\nb\r\tc") << QStringLiteral("a\\u000Ab\\u000D\\u0009c");
    QTest::newRow("DEL and C1's CSI") << QStringLiteral("a\x7f") + QChar(0x9b) + u'2' + u'J'
                                      << QStringLiteral("a\\u007F\\u009B2J");
    QTest::newRow("a line separator") << QStringLiteral("a") + QChar(0x2028) + u'b' << QStringLiteral("a\\u2028b");
    QTest::newRow("a NUL") << QString(QChar(0)) << QStringLiteral("\\u0000");
    QTest::newRow("120 characters whole") << QString(120, u'x') << QString(120, u'x');
    QTest::newRow("121 characters cut") << a80 + QStringLiteral("mmmmmmmmmmm") + z30 << a80 + u'…' + z30;
    QTest::newRow("500 KB cut") << a80 + QString(500'000, u'm') + z30 << a80 + u'…' + z30;
    // Cut first, escaped after: the kept characters are the text's own, an escape never halved.
    QTest::newRow("controls in a long text")
        << QStringLiteral("\x1b") + QString(200, u'm') + QStringLiteral("\x07")
        << QStringLiteral("\\u001B") + QString(79, u'm') + u'…' + QString(29, u'm') + QStringLiteral("\\u0007");
    // A character beyond the Basic Multilingual Plane is kept whole or left out whole.
    const QString clef = QStringLiteral("𝄞");
    QTest::newRow("a pair at the first cut")
        << QString(79, u'a') + clef + QString(100, u'm') + z30 << QString(79, u'a') + u'…' + z30;
    QTest::newRow("a pair at the last cut")
        << a80 + QString(100, u'm') + clef + QString(29, u'z') << a80 + u'…' + QString(29, u'z');
}

void QuotingTest::textsAreQuotedHarmlessAndShort()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(::quoted(text), quoted);
}

QTEST_GUILESS_MAIN(QuotingTest)
#include "tst_quoting.moc"
