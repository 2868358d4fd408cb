// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/interfacelanguage.h"

#include <QTest>

// The language the program speaks, from the user's languages as Qt reports them.
class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheFirstLanguageItSpeaks_data();
    void choosesTheFirstLanguageItSpeaks();
};

// Each row gives the user's languages in order of preference and the code expected for them: a
// language, or an empty string for a locale that asks for no language.
void InterfaceLanguageTest::choosesTheFirstLanguageItSpeaks_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English of a country") << QStringList { "en-GB", "en", "it" } << "en";
    QTest::newRow("English written with an underscore") << QStringList { "en_US" } << "en";
    QTest::newRow("Italian before English") << QStringList { "it-IT", "en" } << "it";
    // Both "de-DE" and "de" are passed over; the search goes on down the list instead of falling
    // back at the first miss.
    QTest::newRow("a language without a catalogue, then English") << QStringList { "de-DE", "de", "en" } << "en";
    QTest::newRow("no language it speaks") << QStringList { "de-DE", "fr" } << "it";
    QTest::newRow("nothing set") << QStringList {} << "it";
    // Empty and not "it": this locale is told apart from a list in which nothing matches.
    QTest::newRow("the C locale") << QStringList { "C" } << "";
    QTest::newRow("the POSIX locale") << QStringList { "POSIX" } << "";
    QTest::newRow("LANGUAGE before the C locale") << QStringList { "en", "C" } << "en";
}

void InterfaceLanguageTest::choosesTheFirstLanguageItSpeaks()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    // Only "en" is offered as a catalogue, yet rows expect "it": Italian is the language of the
    // source texts and needs none.
    QCOMPARE(InterfaceLanguage::choose(wanted, { QStringLiteral("en") }), chosen);
}

QTEST_GUILESS_MAIN(InterfaceLanguageTest)
#include "tst_interfacelanguage.moc"
