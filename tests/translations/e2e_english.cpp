// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/e2eprogram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program under LANGUAGE=en, read off the screen by OCR: the windows show English
// and none of the Italian they were written in.
class EnglishEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void theLegendIsInEnglish();
    void theParameterWindowIsInEnglish();

private:
    [[nodiscard]] static QString read(const QImage &shot);
    static void check(const QString &text, const QStringList &english, const QStringList &italian);
};

QString EnglishEndToEnd::read(const QImage &shot)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("window.png"));
    // Three times larger, so that the small captions have enough pixels for the OCR.
    if (!shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file))
        return {};
    QProcess ocr;
    // One thread: tesseract's OpenMP threads spin against each other on a loaded machine and
    // turn a second's reading into minutes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    ocr.setProcessEnvironment(environment);
    ocr.start(QStringLiteral("tesseract"),
              { file, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("eng") });
    if (!ocr.waitForFinished(120000)) {
        ocr.kill();
        ocr.waitForFinished();
        return QStringLiteral("(tesseract did not finish in two minutes)");
    }
    return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

void EnglishEndToEnd::check(const QString &text, const QStringList &english, const QStringList &italian)
{
    for (const QString &word : english)
        QVERIFY2(text.contains(word, Qt::CaseInsensitive), qPrintable(word + QStringLiteral(" not in: ") + text));
    // Needed as well as the English words: "LEGEND" is also found in an untranslated "LEGENDA",
    // and only the search for "LEGENDA" tells the two apart.
    for (const QString &word : italian)
        QVERIFY2(!text.contains(word, Qt::CaseInsensitive), qPrintable(word + QStringLiteral(" in: ") + text));
}

void EnglishEndToEnd::theLegendIsInEnglish()
{
    E2eProgram program;
    // Set before the start, since a process receives its environment when it is launched.
    program.setEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QVERIFY2(program.start(), program.why());
    check(read(program.grab(QStringLiteral("Form1"))),
          { "NEXT", "celestial mechanics", "Given two ellipses", "the position of P is given by", "become circles" },
          { "AVANTI", "Tratto", "ellissi", "la posizione", "circonferenze" });
}

void EnglishEndToEnd::theParameterWindowIsInEnglish()
{
    E2eProgram program;
    program.setEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QVERIFY2(program.reachParameters(), program.why());
    check(read(program.grab(QStringLiteral("Form3"))), { "CONTINUE", "LEGEND", "CLOSE", "Major Axis", "Earth-Moon" },
          { "CONTINUA", "LEGENDA", "CHIUDI", "Asse", "Terra" });
}

QTEST_MAIN(EnglishEndToEnd)
#include "e2e_english.moc"
