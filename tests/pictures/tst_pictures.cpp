// SPDX-License-Identifier: GPL-3.0-or-later
// The picture bundle as the program uses it: the sheet's background flooded with the
// button face, cells copied stretched, die bodies and faces flooded with colours.
#include <QTest>
#include <cmath>
#include <vector>

#include "Bronnen.h"
#include "Canvas.h"

using namespace vorn;

namespace {

const TRect Kop{0, 0, 100, 100};
const TRect Munt{100, 0, 200, 100};
const TRect Leraar{205, 15, 270, 80};
const TRect Baby{265, 15, 330, 80};
const TRect GoedeAppel{345, 15, 372, 42};
const TRect RotteAppel{345, 55, 372, 82};
TRect Steen(int nr) { return {100 * nr - 100, 100, 100 * nr, 200}; }

int Rond(double x) { return int(std::nearbyint(x)); }

QImage Vel() { return BronPlaatje(QStringLiteral("vorn")).convertToFormat(QImage::Format_RGB32); }

// A cell in the pixels of the sheet, which is drawn denser than its cells are laid out.
QRect InPixels(const QImage& vel, const TRect& cel) {
  const int d = int(vel.devicePixelRatio());
  return QRect(cel.Left * d, cel.Top * d, cel.Breedte() * d, cel.Hoogte() * d);
}

// The sheet after the simulation window's set-up: background flooded from (1, 1).
QImage VelMetAchtergrond(TColor knop) {
  Bitmap b;
  b.Laad(Vel());
  b.canvas().Brush = {knop, BrushStyle::Solid};
  b.canvas().FloodFill(1, 1, b.canvas().Pixel(1, 1));
  return b.Beeld();
}

// A cell stretched onto a square of the given side, as the drawing code copies it.
void Plak(Bitmap& doel, const QImage& vel, const TRect& cel, int x, int y, int zijde) {
  doel.canvas().CopyRect(TRect{x, y, x + zijde, y + zijde}, vel, cel);
}

int Tel(const Bitmap& b, const TRect& vak, TColor kleur) {
  int n = 0;
  for (int y = vak.Top; y < vak.Bottom; ++y)
    for (int x = vak.Left; x < vak.Right; ++x) n += b.canvas().Pixel(x, y) == kleur;
  return n;
}

// 4-connected areas whose colour is not `kleur` and that do not touch the edge of the image.
int EilandenZonder(const QImage& beeld, QRgb kleur) {
  const int w = beeld.width(), h = beeld.height();
  std::vector<char> gezien(size_t(w * h), 0);
  int eilanden = 0;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (gezien[size_t(y0 * w + x0)] || beeld.pixel(x0, y0) == kleur) continue;
      bool raaktRand = false;
      std::vector<QPoint> stapel{{x0, y0}};
      gezien[size_t(y0 * w + x0)] = 1;
      while (!stapel.empty()) {
        const QPoint q = stapel.back();
        stapel.pop_back();
        raaktRand = raaktRand || q.x() == 0 || q.y() == 0 || q.x() == w - 1 || q.y() == h - 1;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = q + d;
          if (!beeld.valid(n) || gezien[size_t(n.y() * w + n.x())] || beeld.pixel(n) == kleur) continue;
          gezien[size_t(n.y() * w + n.x())] = 1;
          stapel.push_back(n);
        }
      }
      eilanden += !raaktRand;
    }
  return eilanden;
}

}  // namespace

class TstPictures : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(LaadBronnen(), "vorn.rcc not found in the working directory"); }

  void bundleHoldsThePictures_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<double>("dichtheid");
    QTest::newRow("sprite sheet, drawn four times as dense as its cells") << "vorn" << QSize(600, 200) << 4.0;
    QTest::newRow("main-menu logo") << "logo" << QSize(238, 175) << 1.0;
    QTest::newRow("help glyph") << "info" << QSize(64, 64) << 1.0;
  }
  void bundleHoldsThePictures() {
    QFETCH(QString, naam);
    QFETCH(QSize, maat);
    QFETCH(double, dichtheid);
    const QImage beeld = BronPlaatje(naam);
    QCOMPARE(beeld.deviceIndependentSize().toSize(), maat);
    QCOMPARE(beeld.devicePixelRatio(), dichtheid);
  }

  // Flooding from (1, 1) must turn all of the background into the button face, so no
  // stray spots of it show up in the windows.
  void backgroundIsOneWhole() {
    const TColor achtergrond = VanQColor(Vel().pixel(1, 1));
    QVERIFY(achtergrond != clWhite);
    QVERIFY(achtergrond != clSilver);
    Bitmap na;
    na.Laad(VelMetAchtergrond(clSilver));
    QCOMPARE(Tel(na, TRect{0, 0, na.Width(), na.Height()}, achtergrond), 0);
  }

  // A picture that spills over its cell would be cut off when the cell is copied.
  void outsideTheCellsIsOnlyBackground() {
    const QImage vel = Vel();
    const QRgb achtergrond = vel.pixel(1, 1);
    std::vector<QRect> cellen;
    for (const TRect& c :
         {Kop, Munt, Leraar, Baby, GoedeAppel, RotteAppel, Steen(1), Steen(2), Steen(3), Steen(4), Steen(5), Steen(6)})
      cellen.push_back(InPixels(vel, c));
    int getekend = 0;
    for (int y = 0; y < vel.height(); ++y)
      for (int x = 0; x < vel.width(); ++x) {
        bool inCel = false;
        for (const QRect& c : cellen) inCel = inCel || c.contains(x, y);
        getekend += !inCel && vel.pixel(x, y) != achtergrond;
      }
    QCOMPARE(getekend, 0);
  }

  void everyCellIsDrawn_data() {
    QTest::addColumn<TRect>("cel");
    QTest::newRow("heads") << Kop;
    QTest::newRow("tails") << Munt;
    for (int nr = 1; nr <= 6; ++nr) QTest::addRow("die %d", nr) << Steen(nr);
    QTest::newRow("teacher") << Leraar;
    QTest::newRow("baby") << Baby;
    QTest::newRow("good apple") << GoedeAppel;
    QTest::newRow("rotten apple") << RotteAppel;
  }
  // The background flood must not eat into a picture: its middle half has no background.
  void everyCellIsDrawn() {
    QFETCH(TRect, cel);
    Bitmap vel;
    vel.Laad(Vel());
    const TColor achtergrond = vel.canvas().Pixel(1, 1);
    const QRect c = InPixels(vel.Beeld(), cel);
    const TRect midden{c.left() + c.width() / 4, c.top() + c.height() / 4, c.right() + 1 - c.width() / 4,
                       c.bottom() + 1 - c.height() / 4};
    QCOMPARE(Tel(vel, midden, achtergrond), 0);
  }

  void dieColoursOnlyItsBody_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("zijde");
    for (int nr = 1; nr <= 6; ++nr)
      for (int zijde : {37, 64, 100, 163, 300}) QTest::addRow("face %d at %d px", nr, zijde) << nr << zijde;
  }
  // KleurPlaatje floods from (50 %, 25 %); the experiments use about (45 %, 25 %).
  void dieColoursOnlyItsBody() {
    QFETCH(int, nr);
    QFETCH(int, zijde);
    const int rand = 10;
    const QPoint zaad(rand + Rond(zijde * 0.5), rand + Rond(zijde * 0.25));
    const TRect vak{rand, rand, rand + zijde, rand + zijde};

    Bitmap doel(zijde + 2 * rand, zijde + 2 * rand);
    doel.canvas().Brush = {clSilver, BrushStyle::Solid};
    doel.canvas().FillRect(TRect{0, 0, doel.Width(), doel.Height()});
    Plak(doel, VelMetAchtergrond(clSilver), Steen(nr), rand, rand, zijde);
    QCOMPARE(doel.canvas().Pixel(zaad.x(), zaad.y()), clWhite);
    QCOMPARE(doel.canvas().Pixel(rand + Rond(zijde * 0.45), zaad.y()), clWhite);
    doel.canvas().Brush = {clYellow, BrushStyle::Solid};
    doel.canvas().FloodFillMetRand(zaad.x(), zaad.y(), clWhite);
    QCOMPARE(Tel(doel, vak, clWhite), 0);  // the body is one area: nothing white is left over
    const int lijf = Tel(doel, vak, clYellow);
    QVERIFY2(lijf > zijde * zijde / 2 && lijf < zijde * zijde * 85 / 100, qPrintable(QString::number(lijf)));

    // On a white ground, with the sheet's background white as well, the rim must hold the fill.
    Bitmap wit(zijde + 2 * rand, zijde + 2 * rand);
    Plak(wit, VelMetAchtergrond(clWhite), Steen(nr), rand, rand, zijde);
    wit.canvas().Brush = {clYellow, BrushStyle::Solid};
    wit.canvas().FloodFillMetRand(zaad.x(), zaad.y(), clWhite);
    QCOMPARE(Tel(wit, TRect{0, 0, wit.Width(), wit.Height()}, clYellow), lijf);
  }

  void dieColoursFromTheExperimentsSeedPoints_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("zijde");
    QTest::addColumn<QPoint>("zaad");
    // Die sides and seeds in pixels as the experiments compute them on two screens.
    const struct {
      const char* proef;
      int zijde640, x640, y640, zijde1024, x1024, y1024;
    } proeven[] = {
        {"sum of the eyes", 109, 45, 25, 167, 72, 40},
        {"Risk, Ad", 65, 40, 23, 100, 64, 38},
        {"Risk, Dik", 65, 45, 25, 100, 72, 40},
        {"poker dice", 57, 45, 25, 88, 72, 40},
    };
    for (const auto& p : proeven)
      for (int nr = 1; nr <= 6; ++nr) {
        QTest::addRow("%s, face %d, 640 x 480", p.proef, nr) << nr << p.zijde640 << QPoint(p.x640, p.y640);
        QTest::addRow("%s, face %d, 1024 x 768", p.proef, nr) << nr << p.zijde1024 << QPoint(p.x1024, p.y1024);
      }
  }
  void dieColoursFromTheExperimentsSeedPoints() {
    QFETCH(int, nr);
    QFETCH(int, zijde);
    QFETCH(QPoint, zaad);
    Bitmap doel(zijde, zijde);
    Plak(doel, VelMetAchtergrond(clSilver), Steen(nr), 0, 0, zijde);
    QCOMPARE(doel.canvas().Pixel(zaad.x(), zaad.y()), clWhite);
  }

  void dieHasItsPips_data() {
    QTest::addColumn<int>("nr");
    for (int nr = 1; nr <= 6; ++nr) QTest::addRow("face %d", nr) << nr;
  }
  void dieHasItsPips() {
    QFETCH(int, nr);
    Bitmap cel(100, 100);
    Plak(cel, VelMetAchtergrond(clSilver), Steen(nr), 0, 0, 100);
    cel.canvas().Brush = {clRed, BrushStyle::Solid};
    cel.canvas().FloodFillMetRand(50, 25, clWhite);
    // What the body's fill encloses, apart from the rim, is the pips.
    QCOMPARE(EilandenZonder(cel.Beeld(), NaarQColor(clRed).rgb()), nr);
  }

  void portraitColoursItsFace_data() {
    QTest::addColumn<TRect>("cel");
    QTest::addColumn<int>("zijde");
    for (int zijde : {52, 65, 97, 130, 171}) {
      QTest::addRow("teacher at %d px", zijde) << Leraar << zijde;
      QTest::addRow("baby at %d px", zijde) << Baby << zijde;
    }
  }
  // The slow run floods from 55 % of the picture, the quick run from 50 %; both must
  // recolour the same white area, and all of it.
  void portraitColoursItsFace() {
    QFETCH(TRect, cel);
    QFETCH(int, zijde);
    Bitmap doel(zijde, zijde);
    Plak(doel, VelMetAchtergrond(clSilver), cel, 0, 0, zijde);
    const TRect vak{0, 0, zijde, zijde};
    const int traag = Rond(0.55 * zijde), snel = Rond(0.5 * zijde);
    QCOMPARE(doel.canvas().Pixel(traag, traag), clWhite);
    QCOMPARE(doel.canvas().Pixel(snel, snel), clWhite);
    doel.canvas().Brush = {clPurple, BrushStyle::Solid};
    doel.canvas().FloodFillMetRand(traag, traag, clWhite);
    QCOMPARE(Tel(doel, vak, clWhite), 0);
    QVERIFY(Tel(doel, vak, clPurple) > zijde * zijde / 10);  // big enough to tell the colours apart
  }

  // Neighbouring portrait cells share a strip; it is the frame between the two pictures, so each
  // shows it as the same frame it has on its other side, and nothing of the other picture.
  void gedeeldeStrookIsLijstVanBeide_data() {
    QTest::addColumn<TRect>("cel");
    QTest::newRow("teacher, the strip at its right") << Leraar;
    QTest::newRow("baby, the strip at its left") << Baby;
  }
  void gedeeldeStrookIsLijstVanBeide() {
    QFETCH(TRect, cel);
    const QImage vel = Vel();
    const QRect c = InPixels(vel, cel);
    const int strook = InPixels(vel, TRect{Baby.Left, 0, Leraar.Right, 1}).width();
    QVERIFY(strook > 0);
    int anders = 0;
    for (int y = c.top(); y <= c.bottom(); ++y)
      for (int k = 0; k < strook; ++k) {
        const QColor links(vel.pixel(c.left() + k, y)), rechts(vel.pixel(c.right() - k, y));
        anders += std::abs(links.red() - rechts.red()) > 8 || std::abs(links.green() - rechts.green()) > 8 ||
                  std::abs(links.blue() - rechts.blue()) > 8;
      }
    QCOMPARE(anders, 0);
  }

  // A button face is shaded: the glyph's corners must let it show, not paint a grey box on it.
  void helpGlyphIsTransparentAroundTheDisc() {
    const QImage info = BronPlaatje(QStringLiteral("info"));
    const int r = info.width() - 1, o = info.height() - 1;
    for (const QPoint hoek : {QPoint(0, 0), QPoint(r, 0), QPoint(0, o), QPoint(r, o), QPoint(4, 4)})
      QCOMPARE(qAlpha(info.pixel(hoek)), 0);
    QCOMPARE(qAlpha(info.pixel(info.width() / 2, info.height() / 2)), 255);
  }

  // The information screen merges the logo with the button face (AND); it must stay a picture.
  void logoSurvivesTheButtonColour() {
    const QImage logo = BronPlaatje(QStringLiteral("logo")).convertToFormat(QImage::Format_RGB32);
    const QRgb zilver = NaarQColor(clSilver).rgb();
    int getekend = 0;
    for (int y = 0; y < logo.height(); ++y)
      for (int x = 0; x < logo.width(); ++x) getekend += (logo.pixel(x, y) & zilver) != zilver;
    QVERIFY2(getekend > logo.width() * logo.height() / 5, qPrintable(QString::number(getekend)));
  }
};

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
