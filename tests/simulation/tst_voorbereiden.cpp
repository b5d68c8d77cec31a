// SPDX-License-Identifier: GPL-3.0-or-later
// A series makes the coloured pictures of its runs ready when it starts, so that its first quick
// runs do not stop to look for the white area of every die face and portrait, nor colour one:
// the copies in every colour its runs use are made then, or while it waits for its first ticks,
// and kept.
#include <QtTest>

#include "Canvas.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

class TestVoorbereiden : public QObject {
  Q_OBJECT

 private slots:
  // Every experiment that colours dice or portraits, at two screen sizes, so at two sizes of
  // its pictures; the counting ones with more dice than fit in one row. A series started slowly
  // and then made quick, as a teacher does after showing a few runs, finds its portraits ready
  // too: the slow runs colour them from another point.
  void quickRunsFindTheirPicturesReady_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("stenen");
    QTest::addColumn<QSize>("scherm");
    QTest::addColumn<bool>("langzaam");
    for (const QSize scherm : {QSize(1024, 768), QSize(1920, 1080)}) {
      const QString maat = QStringLiteral(" at %1 x %2").arg(scherm.width()).arg(scherm.height());
      QTest::newRow(qPrintable(QStringLiteral("dice sum") + maat)) << 1 << 3 << scherm << false;
      QTest::newRow(qPrintable(QStringLiteral("risk") + maat)) << 2 << 0 << scherm << false;
      QTest::newRow(qPrintable(QStringLiteral("counting ones") + maat)) << 4 << 7 << scherm << false;
      QTest::newRow(qPrintable(QStringLiteral("portraits") + maat)) << 6 << 0 << scherm << false;
      QTest::newRow(qPrintable(QStringLiteral("poker dice") + maat)) << 8 << 0 << scherm << false;
      QTest::newRow(qPrintable(QStringLiteral("portraits started slowly") + maat)) << 6 << 0 << scherm << true;
    }
  }
  void quickRunsFindTheirPicturesReady() {
    QFETCH(int, nr);
    QFETCH(int, stenen);
    QFETCH(QSize, scherm);
    QFETCH(bool, langzaam);
    Venster v(scherm.width(), scherm.height());
    v.Kies(nr);
    VornForm& f = *v.f;
    if (stenen > 0) SteenEdit(f)->setValue(stenen);
    if (langzaam)
      f.SlowImageClick();
    else
      f.QuickImageClick();
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    Klok(f)->stop();
    if (langzaam) f.ZetSnelheid(1);
    // The window waits for its first tick.
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
    const int klaar = Canvas::KleurplannenGezocht(), gekleurd = Canvas::KopieenGekleurd(), gedaan = v.s.AantalGedaan;
    for (int tik = 0; tik < 60; ++tik) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, gedaan + 60);
    QCOMPARE(Canvas::KleurplannenGezocht(), klaar);
    QCOMPARE(Canvas::KopieenGekleurd(), gekleurd);
  }

  // The end of a visit lets its series' coloured copies go, a megabyte each at 3840 × 2160; the
  // next visit's series makes its own ready again.
  void theEndOfAVisitLetsItsCopiesGo() {
    Venster v(1920, 1080);
    VornForm& f = *v.f;
    auto serie = [&] {
      v.Kies(1);
      f.QuickImageClick();
      f.StartButtonClick();
      Klok(f)->stop();
      for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
    };
    serie();
    const qsizetype metKopieen = Canvas::BewaardeBytes();
    const int gekleurd = Canvas::KopieenGekleurd();
    f.accept();
    QVERIFY2(Canvas::BewaardeBytes() < metKopieen / 2, qPrintable(QString::number(Canvas::BewaardeBytes())));
    serie();
    QVERIFY(Canvas::KopieenGekleurd() > gekleurd);
  }
};

QTEST_MAIN(TestVoorbereiden)
#include "tst_voorbereiden.moc"
