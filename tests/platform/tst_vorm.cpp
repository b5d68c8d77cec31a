// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QtTest>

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
