// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include "Canvas.h"
#include "Voorraad.h"

using namespace vorn;

namespace {

// A sheet of two parts with a white body each, as the sprite cells of dice.
QImage Blad() {
  QImage blad(40, 20, QImage::Format_RGB32);
  blad.fill(QColor(Qt::lightGray));
  QPainter p(&blad);
  for (int x : {0, 20}) {
    p.fillRect(QRect(x + 2, 2, 16, 16), Qt::black);
    p.fillRect(QRect(x + 4, 4, 12, 12), Qt::white);
  }
  return blad;
}

// Coloured parts of two cells at two sizes in turn, scaled copies of them, and a line of large
// letters, each letter of it new: with room for one thing per store, every step pushes out the
// one before it while it is still being drawn.
QImage Teken() {
  const QImage blad = Blad();
  Bitmap b(400, 200);
  Canvas& c = b.canvas();
  for (int keer = 0; keer < 3; ++keer)
    for (int cel : {0, 1})
      for (int maat : {30, 45}) {
        const TRect bron{20 * cel, 0, 20 * cel + 20, 20};
        const int x = 10 + 100 * cel + (maat - 30) * 2;
        c.KleurKopie(TRect{x, 10, x + maat, 10 + maat}, blad, bron, QPoint(maat / 2, maat / 2),
                     keer % 2 ? clRed : clBlue);
        c.CopyRect(TRect{x, 70, x + maat, 70 + maat}, blad, bron);
      }
  c.Font.ZetPixelHoogte(GrootsteLetterbeeld + 16);
  c.Brush.Style = BrushStyle::Clear;
  c.TextOut(5, 110, QStringLiteral("Klaar ! 0,25"));
  return b.Beeld().copy();
}

VoorraadBudget Krap() {
  VoorraadBudget krap;
  krap.GeschaaldHoogstens = krap.KleurplannenHoogstens = krap.KopieenHoogstens = krap.OpschriftenHoogstens = 1;
  // About one large letter.
  krap.LettersBytes = 24 * 1024;
  return krap;
}

}  // namespace

class TestVoorraad : public QObject {
  Q_OBJECT

 private slots:
  // Whatever gives way while a drawing still uses it, the pixels are those of ample stores.
  void aTightBudgetDrawsTheSamePixels() {
    const QImage ruim = Teken();
    const Voorraad krap(Krap());
    QCOMPARE(Teken(), ruim);
    // One scaled copy, one white area with its copy and one coloured copy, the largest 45 × 45.
    QVERIFY2(Canvas::BewaardeBytes() <= 3 * 45 * 45 * 4, qPrintable(QString::number(Canvas::BewaardeBytes())));
    // The rest are the letters, within theirs.
    QVERIFY(krap.Bytes() - Canvas::BewaardeBytes() <= Krap().LettersBytes);
  }

  // A test's own Voorraad stands in for the program's while it lives, starts empty, and leaves
  // the one before it as it was, QPixmapCache's budget included.
  void aVoorraadStandsInWhileItLives() {
    Teken();
    const qsizetype ervoor = Canvas::BewaardeBytes();
    QVERIFY(ervoor > 0);
    const int knoppen = QPixmapCache::cacheLimit();
    {
      VoorraadBudget klein;
      klein.KnoppenBytes = 64 * 1024;
      Voorraad eigen(klein);
      QCOMPARE(&Voorraad::Huidige(), &eigen);
      QCOMPARE(Canvas::BewaardeBytes(), 0);
      QCOMPARE(QPixmapCache::cacheLimit(), 64);
      Teken();
      QVERIFY(eigen.Bytes() > 0);
      eigen.VergeetAlles();
      QCOMPARE(eigen.Bytes(), 0);
    }
    QCOMPARE(Canvas::BewaardeBytes(), ervoor);
    QCOMPARE(QPixmapCache::cacheLimit(), knoppen);
  }
};

QTEST_MAIN(TestVoorraad)
#include "tst_voorraad.moc"
