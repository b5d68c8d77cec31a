// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cmath>

#include "Hints.h"
#include "Vorm.h"

using namespace vorn;

class TestVorm : public QObject {
  Q_OBJECT

 private slots:
  void fitsToTheSmallerRatio_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<QRect>("paneelVak");
    QTest::addColumn<QRect>("knop");
    QTest::addColumn<int>("font");
    QTest::newRow("640x480 unchanged") << 640 << 480 << QRect(50, 25, 400, 300) << QRect(50, 25, 100, 20) << 17;
    QTest::newRow("1280x1024 by width") << 1280 << 1024 << QRect(100, 50, 800, 600) << QRect(100, 50, 200, 40) << 34;
    QTest::newRow("1024x738 by height 738:480, truncated")
        << 1024 << 738 << QRect(76, 38, 615, 461) << QRect(76, 38, 153, 30) << 26;
  }
  void fitsToTheSmallerRatio() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(QRect, paneelVak);
    QFETCH(QRect, knop);
    QFETCH(int, font);
    QWidget vorm;
    vorm.resize(640, 480);
    auto* paneel = new QWidget(&vorm);
    paneel->setGeometry(50, 25, 400, 300);
    auto* b = new QPushButton(QStringLiteral("x"), paneel);
    b->setGeometry(50, 25, 100, 20);
    b->setFont(ArialFont(17));
    PasAanScherm(&vorm, breedte, hoogte);
    QCOMPARE(vorm.size(), QSize(breedte, hoogte));
    QCOMPARE(paneel->geometry(), paneelVak);
    QCOMPARE(b->geometry(), knop);
    QCOMPARE(b->font().pixelSize(), font);
  }

  // The logo's maker's line: the size found is the one growing the font a size at a time finds,
  // in a few measurements instead of one a size.
  void largestSizeThatFitsInFewMeasurements_data() {
    QTest::addColumn<int>("van");
    QTest::addColumn<double>("ruimte");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("hoogstensGemeten");
    const QString zalmerse = QStringLiteral("De Zalmerse");
    QTest::newRow("at 640 x 480") << 13 << 237.0 << zalmerse << 5;
    QTest::newRow("at 1920 x 1080") << 29 << 531.0 << zalmerse << 5;
    QTest::newRow("at 3840 x 2160") << 57 << 1062.0 << zalmerse << 5;
    QTest::newRow("too wide already: one below") << 200 << 100.0 << zalmerse << 1;
    QTest::newRow("no text: as far as it may grow") << 13 << 237.0 << QString() << 2;
  }
  void largestSizeThatFitsInFewMeasurements() {
    QFETCH(int, van);
    QFETCH(double, ruimte);
    QFETCH(QString, tekst);
    QFETCH(int, hoogstensGemeten);
    int gemeten = 0;
    // A size in points at 96 dpi, as the canvas's fonts have it.
    auto breedte = [&](int grootte) {
      ++gemeten;
      return QFontMetrics(ArialFont(int(std::lround(grootte * 96.0 / 72.0)))).horizontalAdvance(tekst);
    };
    int eenPerEen = van;
    for (int i = 0; i < 400 && breedte(eenPerEen) <= ruimte; ++i) ++eenPerEen;
    eenPerEen = std::max(1, eenPerEen - 1);
    gemeten = 0;
    QCOMPARE(GrootsteGrootte(van, ruimte, breedte), eenPerEen);
    QVERIFY2(gemeten <= hoogstensGemeten, qPrintable(QString::number(gemeten)));
  }

  // The mean and spread beside the theory: the size found is the one lowering the font a size
  // at a time from the base size finds, in a few measurements from a guess near it, good or not.
  void largestSizeDownThatFitsInFewMeasurements_data() {
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("past");  // the largest size that fits; 1: none
    QTest::addColumn<int>("schatting");
    QTest::addColumn<int>("hoogstensGemeten");
    QTest::newRow("at 3840 x 2160, the guess just right") << 51 << 43 << 43 << 2;
    QTest::newRow("the guess one too low") << 51 << 43 << 42 << 3;
    QTest::newRow("the guess two too high") << 51 << 35 << 37 << 3;
    QTest::newRow("the base size fits") << 17 << 17 << 17 << 1;
    QTest::newRow("nothing fits: 1, the smallest never measured") << 17 << 1 << 5 << 4;
    QTest::newRow("a guess out of range") << 17 << 16 << 40 << 2;
    QTest::newRow("no room for a smaller size") << 1 << 1 << 1 << 0;
  }
  void largestSizeDownThatFitsInFewMeasurements() {
    QFETCH(int, van);
    QFETCH(int, past);
    QFETCH(int, schatting);
    QFETCH(int, hoogstensGemeten);
    int gemeten = 0;
    const auto fits = [&](int grootte) {
      ++gemeten;
      return grootte <= past;
    };
    int eenPerEen = van;
    while (eenPerEen > 1 && !fits(eenPerEen)) --eenPerEen;
    gemeten = 0;
    QCOMPARE(GrootsteDiePast(van, schatting, fits), eenPerEen);
    QVERIFY2(gemeten <= hoogstensGemeten, qPrintable(QString::number(gemeten)));
  }

  void ampersandsAreAccelerators_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("marked key") << "Het &Galtonbord"
                                << "Het Galtonbord";
    QTest::newRow("doubled") << "Vorn && Simulatie"
                             << "Vorn & Simulatie";
    QTest::newRow("none") << "Einde"
                          << "Einde";
  }
  void ampersandsAreAccelerators() {
    QFETCH(QString, caption);
    QFETCH(QString, tekst);
    QCOMPARE(ZonderAmpersand(caption), tekst);
  }

  void hintComesFromTheNearestParentWithOne() {
    QWidget vorm;
    ZetHint(&vorm, QStringLiteral("|Vormhint"));
    auto* knop = new QPushButton(&vorm);
    auto* kaal = new QLabel(&vorm);
    ZetHint(knop, QStringLiteral("kort|Lange uitleg"));
    QString gezien;
    ZetHintHandler([&](const QString& h) { gezien = h; });
    ToonHintVan(knop);
    QCOMPARE(gezien, QStringLiteral("Lange uitleg"));
    ToonHintVan(kaal);
    QCOMPARE(gezien, QStringLiteral("Vormhint"));
    QCOMPARE(LangeHint(QStringLiteral("geen streep")), QStringLiteral("geen streep"));
    ZetHintHandler({});
  }

  // Where neither a control nor a parent has a hint, the window's status line is not wiped: the
  // handler hears nothing and the window may show its own status text again.
  void noHintLeavesTheStatusToTheWindow() {
    QWidget vorm;
    auto* kaal = new QLabel(&vorm);
    auto* knop = new QPushButton(&vorm);
    ZetHint(knop, QStringLiteral("|Klik"));
    QStringList gezien;
    int zonder = 0;
    ZetHintHandler([&](const QString& h) { gezien << h; }, [&] { ++zonder; });
    ToonHintVan(kaal);
    QCOMPARE(gezien, QStringList());
    QCOMPARE(zonder, 1);
    ToonHintVan(knop);
    QCOMPARE(gezien, QStringList{QStringLiteral("Klik")});
    QCOMPARE(HuidigeHint(), QStringLiteral("Klik"));
    ToonHintVan(&vorm);
    QCOMPARE(zonder, 2);
    QVERIFY(HuidigeHint().isEmpty());
    ZetHintHandler({});
  }
};

QTEST_MAIN(TestVorm)
#include "tst_vorm.moc"
