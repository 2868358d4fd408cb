// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"
#include "tests/support/filesunder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// What a tool prints, or nothing when it fails.
QByteArray output(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool waitForFile(const QString &fileName)
{
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50)) {
        if (QFile::exists(fileName))
            return true;
    }
    return false;
}

} // namespace

// The pictures leave the real program as a user takes them: saved with Ctrl+S through the file
// dialog, copied with Ctrl+C to the clipboard that other programs read.
class ExportEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void savesAndCopiesThePlot();
    void savesTheLegendAsAPdfWithItsText();

private:
    /// The program, with a home of its own where the save dialog opens: no pictures folder,
    /// no desktop settings.
    void giveAHome(E2eProgram &program);
    /// Ctrl+S in `window`, then `name` typed in the dialog.
    static bool save(E2eProgram &program, const QString &window, const QString &name);

    QTemporaryDir m_home;
};

void ExportEndToEnd::giveAHome(E2eProgram &program)
{
    program.setEnvironment(QStringLiteral("HOME"), m_home.path());
    program.setEnvironment(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
}

bool ExportEndToEnd::save(E2eProgram &program, const QString &window, const QString &name)
{
    return program.key(QStringLiteral("ctrl+s")) && program.waitForActive(QStringLiteral("Salva immagine"))
        && program.key(QStringLiteral("ctrl+a")) && program.type(name) && program.key(QStringLiteral("Return"))
        && program.waitForActive(window);
}

void ExportEndToEnd::savesAndCopiesThePlot()
{
    E2eProgram program;
    giveAHome(program);
    QVERIFY2(program.reachParameters(), program.why());
    QVERIFY2(program.type(QStringLiteral("200\t100\t50\t25\t5\t")), program.why());
    QVERIFY2(program.key(QStringLiteral("space")), program.why());
    QVERIFY2(program.waitForActive(QStringLiteral("Form4")), program.why());
    const QSize area = program.clientArea(QStringLiteral("Form4")).size();
    const QImage shown = program.grab(QStringLiteral("Form4"));

    QVERIFY2(save(program, QStringLiteral("Form4"), QStringLiteral("curva")), program.why());
    const QString file = m_home.filePath(QStringLiteral("curva.png"));
    QVERIFY2(waitForFile(file), "the plot was not saved");
    QImage saved;
    QTRY_VERIFY(saved.load(file, "png"));
    QCOMPARE(saved.size(), area);
    // The buttons over the plot are not part of the picture: where "ESCI" is on screen, the
    // picture has its background, the colour of its corner. The vertical axis is.
    const QRect esci(Form4Controls::Command3.topLeft() / 15, Form4Controls::Command3.size() / 15);
    const QRgb background = saved.pixel(0, 0);
    const auto backgroundIn = [&esci, background](const QImage &image) {
        int n = 0;
        for (int y = esci.top(); y <= esci.bottom(); ++y)
            for (int x = esci.left(); x <= esci.right(); ++x)
                n += image.pixel(x, y) == background;
        return n;
    };
    QCOMPARE(backgroundIn(saved), esci.width() * esci.height());
    QVERIFY2(backgroundIn(shown) < esci.width() * esci.height() * 9 / 10,
             qPrintable(QString::number(backgroundIn(shown))));
    QCOMPARE(saved.pixel(area.width() / 2, area.height() - 1), qRgb(0, 0, 0));

    QVERIFY2(program.key(QStringLiteral("ctrl+c")), program.why());
    QByteArray targets;
    QTRY_VERIFY((targets = output(QStringLiteral("xclip"),
                                  { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                    QStringLiteral("TARGETS"), QStringLiteral("-o") }))
                    .contains("image/png"));
    QVERIFY2(targets.contains("image/svg+xml"), targets.constData());
    const QImage pasted = QImage::fromData(output(QStringLiteral("xclip"),
                                                  { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                    QStringLiteral("-t"), QStringLiteral("image/png"),
                                                    QStringLiteral("-o") }),
                                           "png");
    QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));

    QVERIFY2(program.click(QStringLiteral("Form4"), Form4Controls::Command3), program.why()); // "ESCI"
    QVERIFY(!program.isRunning(true));
    // The saved picture is all that the program left in the home, beside its own settings: no
    // settings of the dialog's (Qt's QtProject.conf).
    QStringList left = filesUnder(m_home.path());
    left.removeOne(QStringLiteral(".config/orvanta/orvanta.conf"));
    QVERIFY2(left == QStringList { QStringLiteral("curva.png") }, qPrintable(left.join(QStringLiteral(", "))));
}

void ExportEndToEnd::savesTheLegendAsAPdfWithItsText()
{
    E2eProgram program;
    giveAHome(program);
    QVERIFY2(program.start(), program.why());
    QVERIFY2(save(program, QStringLiteral("Form1"), QStringLiteral("legenda.pdf")), program.why());
    const QString file = m_home.filePath(QStringLiteral("legenda.pdf"));
    QVERIFY2(waitForFile(file), "the legend was not saved");
    QByteArray text;
    QTRY_VERIFY(
        (text = output(QStringLiteral("pdftotext"), { file, QStringLiteral("-") })).contains("la posizione di P"));
    QVERIFY(output(QStringLiteral("pdfinfo"), { file }).contains("Pages:           1\n"));

    const QString page = m_home.filePath(QStringLiteral("pagina"));
    output(QStringLiteral("pdftoppm"),
           { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"), file,
             page });
    const QImage rendered(page + QStringLiteral(".png"));
    // The document area, 12855 by 8175 twips, at 96 DPI, to the pixel the reader rounds to.
    QVERIFY2(std::abs(rendered.width() - 857) <= 1 && std::abs(rendered.height() - 545) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(rendered.width()).arg(rendered.height())));
    int dark = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            dark += qGray(rendered.pixel(x, y)) < 128;
    QVERIFY2(dark > 10000, qPrintable(QString::number(dark)));
}

QTEST_MAIN(ExportEndToEnd)
#include "e2e_export.moc"
