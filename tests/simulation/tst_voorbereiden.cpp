// SPDX-License-Identifier: GPL-3.0-or-later
// A series makes the coloured pictures of its runs ready when it starts, so that its first quick
// runs do not stop to look for the white area of every die face and portrait.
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
  // its pictures; the counting ones with more dice than fit in one row.
  void quickRunsFindTheirPicturesReady_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("stenen");
    QTest::addColumn<QSize>("scherm");
    for (const QSize scherm : {QSize(1024, 768), QSize(1920, 1080)}) {
      const QString maat = QStringLiteral(" at %1 x %2").arg(scherm.width()).arg(scherm.height());
      QTest::newRow(qPrintable(QStringLiteral("dice sum") + maat)) << 1 << 3 << scherm;
      QTest::newRow(qPrintable(QStringLiteral("counting ones") + maat)) << 4 << 7 << scherm;
      QTest::newRow(qPrintable(QStringLiteral("portraits") + maat)) << 6 << 0 << scherm;
      QTest::newRow(qPrintable(QStringLiteral("poker dice") + maat)) << 8 << 0 << scherm;
    }
  }
  void quickRunsFindTheirPicturesReady() {
    QFETCH(int, nr);
    QFETCH(int, stenen);
    QFETCH(QSize, scherm);
    Venster v(scherm.width(), scherm.height());
    v.Kies(nr);
    VornForm& f = *v.f;
    if (stenen > 0) SteenEdit(f)->setValue(stenen);
    f.QuickImageClick();
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    Klok(f)->stop();
    const int klaar = Canvas::KleurplannenGezocht(), gedaan = v.s.AantalGedaan;
    for (int tik = 0; tik < 30; ++tik) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, gedaan + 30);
    QCOMPARE(Canvas::KleurplannenGezocht(), klaar);
  }
};

QTEST_MAIN(TestVoorbereiden)
#include "tst_voorbereiden.moc"
