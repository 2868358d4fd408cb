// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explore/explorewindow.h"
#include "plotfiles/examples.h"
#include "sight/sightwindow.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(CurveParameters)

// The window of what O sees: the strip shades the backward stretch where it lies, and lists it;
// F7 asks for it from the explore window.
class SightWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void marsOverThreeYearsShowsItsOneLoop();
    void f7InTheExploreWindowAsksForTheViewOfItsValues();
};

void SightWindowTest::marsOverThreeYearsShowsItsOneLoop()
{
    const Examples::Example &example = *Examples::named(QStringLiteral("marte-tre-anni"));
    const CurveParameters p = Examples::values(example);
    SightWindow window;
    window.look(p, 0.5625, example.firstPeriodDays, example.sunAtCentre);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString period = window.findChild<QLabel *>(QStringLiteral("period"))->text();
    QVERIFY2(period.contains(QLocale().toString(779.93, 'f', 2)), qPrintable(period));
    const QString list = window.findChild<QPlainTextEdit *>(QStringLiteral("stretches"))->toPlainText();
    QCOMPARE(list.count(QStringLiteral("Moto retrogrado")), 1);
    QCOMPARE(list.count(QStringLiteral("Punto stazionario")), 2);

    // The shade spans the stretch's share of the strip, from about α = 348° to 420° of 1080°.
    const SightPicture picture = window.picture();
    const QImage image = picture.image(1);
    const QRectF area = picture.plotArea();
    const int row = int(area.bottom() - 3);
    const auto columnOf = [&](double alpha) { return int(area.left() + alpha / 1080.0 * area.width()); };
    const auto shaded = [&](int x) { return image.pixel(x, row) == SightPicture::backwardShade; };
    QVERIFY(shaded(columnOf(384.0)));
    QVERIFY(!shaded(columnOf(300.0)));
    QVERIFY(!shaded(columnOf(470.0)));
    // Both lines are drawn smooth: their colours, blended, lean one to blue, the other to orange.
    int blue = 0, orange = 0;
    for (int y = int(area.top()); y < int(area.bottom()); ++y)
        for (int x = int(area.left()) + 1; x < int(area.right()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            blue += qBlue(pixel) > qRed(pixel) + 60;
            orange += qRed(pixel) > qBlue(pixel) + 60;
        }
    QVERIFY(blue > 500);
    QVERIFY(orange > 500);
}

void SightWindowTest::f7InTheExploreWindowAsksForTheViewOfItsValues()
{
    ExploreWindow explore;
    CurveParameters venus = Examples::values(*Examples::named(QStringLiteral("venere")));
    venus.turns = 2;
    explore.explore(venus, 0.5625, QSize(960, 540));
    QVERIFY(QTest::qWaitForWindowExposed(&explore));
    QSignalSpy asked(&explore, &ExploreWindow::sightRequested);
    QTest::keyClick(&explore, Qt::Key_F7);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][0].value<CurveParameters>(), venus);
    QAction *action = nullptr;
    for (QAction *each : explore.findChildren<QAction *>())
        if (each->shortcut() == QKeySequence(Qt::Key_F7))
            action = each;
    QVERIFY(action);
}

ORVANTA_TEST_MAIN(SightWindowTest)
#include "tst_sightwindow.moc"
