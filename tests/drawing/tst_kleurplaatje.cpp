// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QtTest>

#include "Bronnen.h"
#include "Functies.h"
#include "Pixels.h"
#include "Tekenen.h"

using namespace vorn;
using namespace vorn::toets;

namespace {

// The colour that tells the cells of the small sheet apart, in each cell's lower left corner.
QColor Merk(int nr) { return QColor::fromHsv(40 * nr, 255, 160); }

// A small sheet: in the second strip, cell nr is a black-rimmed white body with a black pip and a
// white spot ringed in black that belongs to no body; the first strip is white throughout, so a
// copy from the wrong strip shows.
void KleinVel(Bitmap& vel) {
  vel.ZetGrootte(700, 300);
  QPainter p(&vel.BeeldVoorSchrijven());
  p.fillRect(vel.Beeld().rect(), QColor(192, 192, 192));
  p.fillRect(QRect(0, 0, 700, 100), Qt::white);
  for (int nr = 1; nr <= 6; ++nr) {
    const int l = 100 * nr - 100, t = 100;
    p.fillRect(QRect(l + 5, t + 5, 90, 90), Qt::black);
    p.fillRect(QRect(l + 8, t + 8, 84, 84), Qt::white);
    p.fillRect(QRect(l + 20, t + 55, 12, 12), Qt::black);  // a pip
    p.fillRect(QRect(l + 60, t + 60, 20, 20), Qt::black);  // the ring around the spot
    p.fillRect(QRect(l + 66, t + 66, 8, 8), Qt::white);    // the spot
    p.fillRect(QRect(l + 10, t + 84, 6, 6), Merk(nr));
  }
}

// The sheet of the picture bundle, its background filled as the simulation window does.
bool EchtVel(Bitmap& vel) {
  if (!LaadBronnen()) return false;
  const QImage plaatje = BronPlaatje(QStringLiteral("vorn"));
  if (plaatje.isNull()) return false;
  vel.Laad(plaatje);
  Canvas& c = vel.canvas();
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  c.FloodFill(1, 1, c.Pixel(1, 1));
  return true;
}

// What KleurPlaatje starts from: the cell copied onto the square without any colouring.
void Kopie(const Toestand& s, int nr, int x, int y, int grootte, Bitmap& doel) {
  doel.canvas().CopyRect(TRect{x, y, x + grootte, y + grootte}, s.VornPlaatje.Beeld(),
                         TRect{100 * nr - 100, 100, 100 * nr, 200});
}

struct Verschil {
  int gekleurd = 0;  // white that became the colour
  int rand = 0;      // the soft rim around it, moved towards the colour
  int anders = 0;    // any other change
  int wit = 0;       // white left in the square
};

// Each channel of `na` lies between its old value and the colour's (a rounding either side).
bool NaarDeKleur(QColor voor, QColor na, QColor kleur) {
  auto tussen = [](int a, int b, int c) { return b >= std::min(a, c) - 1 && b <= std::max(a, c) + 1; };
  return tussen(voor.red(), na.red(), kleur.red()) && tussen(voor.green(), na.green(), kleur.green()) &&
         tussen(voor.blue(), na.blue(), kleur.blue());
}

Verschil Vergelijk(const Bitmap& voor, const Bitmap& na, TColor kleur, const QRect& vierkant) {
  Verschil v;
  auto gevuld = [&](int x, int y) {
    return voor.Beeld().valid(x, y) && voor.canvas().Pixel(x, y) != kleur && na.canvas().Pixel(x, y) == kleur;
  };
  auto bijGevuld = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (gevuld(x + dx, y + dy)) return true;
    return false;
  };
  for (int y = 0; y < na.Height(); ++y)
    for (int x = 0; x < na.Width(); ++x) {
      const TColor a = voor.canvas().Pixel(x, y), b = na.canvas().Pixel(x, y);
      if (a == clWhite && b == kleur)
        ++v.gekleurd;
      else if (a != b && a != clWhite && bijGevuld(x, y) &&
               NaarDeKleur(NaarQColor(a), NaarQColor(b), NaarQColor(kleur)))
        ++v.rand;
      else if (a != b)
        ++v.anders;
      if (b == clWhite && vierkant.contains(x, y)) ++v.wit;
    }
  return v;
}

}  // namespace

class TestKleurPlaatje : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  // Cell nr of the second strip, stretched onto the square; only its body takes the colour.
  void coloursOnlyTheBody_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("grootte");
    QTest::newRow("cell 1 at its own size") << 1 << 0 << 0 << 100;
    QTest::newRow("cell 3 shrunk to 50 at (10, 20)") << 3 << 10 << 20 << 50;
    QTest::newRow("cell 6 grown to 300 at (5, 7)") << 6 << 5 << 7 << 300;
  }
  void coloursOnlyTheBody() {
    QFETCH(int, nr);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, grootte);
    Toestand s;
    KleinVel(s.VornPlaatje);
    Bitmap voor(320, 320), na(320, 320);
    VulBitmap(s, voor, Achtergrond);
    VulBitmap(s, na, Achtergrond);
    Kopie(s, nr, x, y, grootte, voor);
    KleurPlaatje(s, nr, clYellow, x, y, grootte, &na);
    const Verschil v = Vergelijk(voor, na, clYellow, QRect(x, y, grootte, grootte));
    QCOMPARE(v.anders, 0);
    // The body is 84 of the cell's 100 pixels across, less its pip and the ringed spot.
    const double schaal = grootte / 100.0;
    QVERIFY2(std::abs(v.gekleurd - (84 * 84 - 144 - 400) * schaal * schaal) < 12 * grootte,
             qPrintable(QString::number(v.gekleurd)));
    QVERIFY2(v.wit > 0 && v.wit <= (8 * schaal + 2) * (8 * schaal + 2), "the ringed spot stays white");
    // The cell's own mark, in its lower left corner: the right cell was taken.
    QCOMPARE(na.Beeld().pixel(x + Rond(13 * schaal), y + Rond(87 * schaal)), Merk(nr).rgb());
    QCOMPARE(na.canvas().Brush.Color, clYellow);
  }

  void withoutATargetNothingHappens() {
    Toestand s;
    KleinVel(s.VornPlaatje);
    KleurPlaatje(s, 1, clRed, 0, 0, 50, static_cast<Bitmap*>(nullptr));
    KleurPlaatje(s, 1, clRed, 0, 0, 50, static_cast<Canvas*>(nullptr));
    KleurPlaatje(s, 1, clRed, 0, 0, 50, nullptr);
    QCOMPARE(s.VornPlaatje.canvas().Pixel(150, 150), clWhite);
  }

  // The dice of the real sheet: the whole white body takes the colour, the rim and the pips stay.
  void realDice_data() {
    QTest::addColumn<int>("ogen");
    QTest::addColumn<int>("grootte");
    for (int ogen = 1; ogen <= 6; ++ogen) QTest::addRow("%d eyes at 300 pixels", ogen) << ogen << 300;
    QTest::newRow("5 eyes at 37 pixels") << 5 << 37;
  }
  void realDice() {
    QFETCH(int, ogen);
    QFETCH(int, grootte);
    Toestand s;
    if (!EchtVel(s.VornPlaatje)) QSKIP("the picture bundle vorn.rcc is not in the build directory");
    Bitmap voor(320, 320), na(320, 320);
    VulBitmap(s, voor, Achtergrond);
    VulBitmap(s, na, Achtergrond);
    Kopie(s, ogen, 10, 10, grootte, voor);
    KleurPlaatje(s, ogen, clLime, 10, 10, grootte, &na);
    const Verschil v = Vergelijk(voor, na, clLime, QRect(10, 10, grootte, grootte));
    QCOMPARE(v.anders, 0);
    QCOMPARE(v.wit, 0);
    QVERIFY2(v.gekleurd > grootte * grootte / 3, qPrintable(QString::number(v.gekleurd)));
    // The pips are still there: whatever was dark stays dark.
    auto donker = [](const Bitmap& b, int x, int y) { return Kleur(b, x, y).lightness() < 80; };
    const QRect vierkant(10, 10, grootte, grootte);
    int verloren = 0;
    for (int y = vierkant.top(); y <= vierkant.bottom(); ++y)
      for (int x = vierkant.left(); x <= vierkant.right(); ++x) verloren += donker(voor, x, y) && !donker(na, x, y);
    QCOMPARE(verloren, 0);
  }
};

QTEST_MAIN(TestKleurPlaatje)
#include "tst_kleurplaatje.moc"
