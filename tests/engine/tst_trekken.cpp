// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMap>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "Cellen.h"
#include "Kaal.h"
#include "Opstelling.h"
#include "Trekken.h"

using namespace vorn;
using proef::Opstelling;
using proef::Telling;

class TestTrekken : public QObject {
  Q_OBJECT

 private slots:
  void drawNumbers_data();
  void drawNumbers();
  void slowCourse_data();
  void slowCourse();
  void portraitsAreShuffled_data();
  void portraitsAreShuffled();
  void portraitBands_data();
  void portraitBands();
  void portraitsAllRight();
  void portraitPairsShareALetter_data();
  void portraitPairsShareALetter();
  void lottoPrizes_data();
  void lottoPrizes();
  void lottoTableFull();
  void withoutReplacement_data();
  void withoutReplacement();
  void crateIsRefilled_data();
  void crateIsRefilled();
};

namespace {

QList<std::uint32_t> Cellen(const Toestand& s, int van, int tot) {
  QList<std::uint32_t> cellen;
  for (int i = van; i <= tot; ++i) cellen << s.WerkRij[std::size_t(i)];
  return cellen;
}

bool AllesVerschillend(const QList<std::uint32_t>& cellen) {
  return QSet<std::uint32_t>(cellen.begin(), cellen.end()).size() == cellen.size();
}

// The picture each crate slot shows is the apple its cell holds.
bool KratKlopt(Toestand& s, int n) {
  const int a = (s.PlaatjeBitmap.Height() - 6 * s.Marge - 6 * s.RegelHoogte) / 10;
  Bitmap goed(a, a), rot(a, a);
  goed.canvas().CopyRect(TRect{0, 0, a, a}, s.VornPlaatje.Beeld(), GoedeAppelCel);
  rot.canvas().CopyRect(TRect{0, 0, a, a}, s.VornPlaatje.Beeld(), RotteAppelCel);
  for (int r = 1; r <= n; ++r) {
    const int x = ((r - 1) % 10) * a + 3 * s.Marge, y = (9 - (r - 1) / 10) * a + 3 * s.Marge + 3 * s.RegelHoogte;
    const QImage vak = s.PlaatjeBitmap.Beeld().copy(x, y, a, a);
    if (vak != (s.WerkRij[std::size_t(r)] == 1 ? rot : goed).Beeld()) return false;
  }
  return true;
}

}  // namespace

void TestTrekken::drawNumbers_data() {
  QTest::addColumn<int>("aantal");
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("gesorteerd");
  QTest::newRow("lotto: 5 of 20 in the order drawn") << 5 << 20 << false;
  QTest::newRow("the pupil's 6 of 41, ascending") << 6 << 41 << true;
  QTest::newRow("3 of 3, ascending: 1 2 3") << 3 << 3 << true;
  QTest::newRow("all 41 of 41") << 41 << 41 << false;
  QTest::newRow("1 of 1") << 1 << 1 << false;
  QTest::newRow("5 of 3: ends, the rest 0") << 5 << 3 << true;
}

void TestTrekken::drawNumbers() {
  QFETCH(int, aantal);
  QFETCH(int, n);
  QFETCH(bool, gesorteerd);
  Toestand s;
  const int echt = std::min(aantal, n);
  for (std::uint32_t zaad = 1; zaad <= 200; ++zaad) {
    s.Generator.Seed = zaad * 7919;
    s.WerkRij.fill(99);
    TrekGetallen(s, aantal, n, gesorteerd);
    const auto getallen = Cellen(s, 1, echt);
    QVERIFY(AllesVerschillend(getallen));
    for (auto b : getallen) QVERIFY(b >= 1 && b <= std::uint32_t(n));
    if (gesorteerd) QVERIFY(std::is_sorted(getallen.begin(), getallen.end()));
    for (int i = echt + 1; i <= aantal; ++i) QCOMPARE(s.WerkRij[std::size_t(i)], 0u);
    QCOMPARE(s.WerkRij[std::size_t(aantal + 1)], 99u);
  }
}

void TestTrekken::slowCourse_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("tikken");
  QTest::addColumn<int>("geteld");
  QTest::addColumn<QList<int>>("grafiek1");
  QTest::addColumn<QList<int>>("grafiek2");
  QTest::newRow("portraits, 2: counted a tick before the chart")
      << 6 << 2 << 0 << 5 << 4 << QList<int>{5} << QList<int>{};
  QTest::newRow("portraits, 6") << 6 << 6 << 0 << 9 << 8 << QList<int>{9} << QList<int>{};
  QTest::newRow("portraits, 10") << 6 << 10 << 0 << 13 << 12 << QList<int>{13} << QList<int>{};
  QTest::newRow("lotto, 2 of 3 balls") << 7 << 3 << 2 << 4 << 4 << QList<int>{4} << QList<int>{};
  QTest::newRow("lotto, 4 of 20") << 7 << 20 << 4 << 6 << 6 << QList<int>{6} << QList<int>{};
  QTest::newRow("lotto, 6 of 41") << 7 << 41 << 6 << 8 << 8 << QList<int>{8} << QList<int>{};
  QTest::newRow("apples, take 2 of 4") << 9 << 4 << 2 << 6 << 6 << QList<int>{3} << QList<int>{6};
  QTest::newRow("apples, take 5: first chart at tick 6, run at 12")
      << 9 << 14 << 5 << 12 << 12 << QList<int>{6} << QList<int>{12};
  QTest::newRow("apples, take 10 of 10") << 9 << 10 << 10 << 22 << 22 << QList<int>{11} << QList<int>{22};
}

void TestTrekken::slowCourse() {
  QFETCH(int, nr);
  QFETCH(int, n);
  QFETCH(int, k);
  QFETCH(int, tikken);
  QFETCH(int, geteld);
  QFETCH(QList<int>, grafiek1);
  QFETCH(QList<int>, grafiek2);
  Opstelling o(nr, 1.6);
  o.inst.SteenWaarde = n;
  if (nr == 7) o.s->KopVornWaarde = k;
  if (nr == 9) {
    o.inst.PakWaarde = k;
    o.s->KopVornWaarde = 3;
  }
  o.Start();
  Toestand& s = *o.s;
  for (int run = 1; run <= 3; ++run) {
    const auto v = nr == 9 ? o.VolgRun(s.TekstBitmap, s.TekenVak, &s.TekstBitmap, s.TekenVak2)
                           : o.VolgRun(s.TekstBitmap, s.TekenVak);
    QCOMPARE(v.tikken, tikken);
    QCOMPARE(v.geteld, geteld);
    QCOMPARE(v.grafiek1, grafiek1);
    QCOMPARE(v.grafiek2, grafiek2);
    QVERIFY(!v.negatief);
    QCOMPARE(s.AantalGedaan, run);
    QCOMPARE(Opstelling::Som(s.Diagram1), double(run));
    if (nr == 9) QCOMPARE(Opstelling::Som(s.Diagram2), double(run));
  }
}

void TestTrekken::portraitsAreShuffled_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("snel");
  QTest::addColumn<int>("runs");
  QTest::newRow("2 portraits, quick") << 2 << true << 400;
  QTest::newRow("3 portraits, quick") << 3 << true << 1200;
  QTest::newRow("4 portraits, quick") << 4 << true << 2400;
  QTest::newRow("3 portraits, slow") << 3 << false << 300;
  QTest::newRow("10 portraits, quick") << 10 << true << 300;
}

// Every run hands out each photo once, every order of the photos comes up, and the count is
// the number of photos at their own teacher.
void TestTrekken::portraitsAreShuffled() {
  QFETCH(int, n);
  QFETCH(bool, snel);
  QFETCH(int, runs);
  Opstelling o(6, 1.0, 555);
  o.inst.SteenWaarde = n;
  o.Start();
  Toestand& s = *o.s;
  QMap<QList<std::uint32_t>, int> orden;
  for (int run = 1; run <= runs; ++run) {
    snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak));
    auto foto = Cellen(s, 1, n);
    int goed = 0;
    for (int i = 1; i <= n; ++i)
      if (foto[i - 1] == std::uint32_t(i)) ++goed;
    QCOMPARE(s.Uitkomst, goed);
    ++orden[foto];
    std::sort(foto.begin(), foto.end());
    for (int i = 1; i <= n; ++i) QCOMPARE(foto[i - 1], std::uint32_t(i));
  }
  QCOMPARE(Opstelling::Som(s.Diagram1), double(runs));
  if (n > 4) return;
  // Every order is reachable; that they are equally likely is tested on the compact run,
  // which shuffles with the same draws (tst_kaal).
  QCOMPARE(orden.size(), n == 2 ? 2 : n == 3 ? 6 : 24);
}

void TestTrekken::portraitBands_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("snel");
  QTest::newRow("5 portraits: one band, no line") << 5 << false;
  QTest::newRow("6 portraits: teacher 6 in the second band, under a line") << 6 << false;
  QTest::newRow("6 portraits, quick") << 6 << true;
}

void TestTrekken::portraitBands() {
  QFETCH(int, n);
  QFETCH(bool, snel);
  Opstelling o(6, 1.6);
  o.inst.SteenWaarde = n;
  o.Start();
  Toestand& s = *o.s;
  snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak));
  const Bitmap& b = s.PlaatjeBitmap;
  const int M = s.Marge, R = s.RegelHoogte, pw = (b.Width() - 6 * M) / 5, hb = (b.Height() - 3 * R) / 2;
  const bool tweeBanden = n > 5;
  QCOMPARE(b.canvas().Pixel(b.Width() / 2 + 3, b.Height() / 2) == clBlack, tweeBanden);
  // Teacher 6's square at the left of the second band, and the photo below it.
  for (int y : {hb + 2 * R, hb + 3 * R + pw}) {
    const QImage vak = b.Beeld().copy(M, y, pw, pw);
    QImage leeg(vak.size(), vak.format());
    leeg.fill(NaarQColor(clBtnFace));
    QCOMPARE(vak != leeg, tweeBanden);
  }
}

// A run that gives every teacher his own photo counts category n; the slow form writes
// "goed" between each teacher and his photo, the quick form writes none.
void TestTrekken::portraitsAllRight() {
  const int n = 3;
  std::uint32_t zaad = 1;
  for (;; ++zaad) {
    Toestand proef;
    proef.SimulatieNr = 6;
    proef.Generator.Seed = zaad;
    Instellingen inst;
    inst.SteenWaarde = n;
    if (KaleRun(proef, inst).Categorie == n) break;
  }
  for (bool snel : {false, true}) {
    Opstelling o(6, 1.6, zaad);
    o.inst.SteenWaarde = n;
    o.Start();
    Toestand& s = *o.s;
    snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak));
    QCOMPARE(s.Diagram1.Waarde(n), 1.0);
    const int M = s.Marge, R = s.RegelHoogte, pw = (s.PlaatjeBitmap.Width() - 6 * M) / 5;
    for (int k = 1; k <= n; ++k) {
      const QRect rij(M + (k - 1) * (pw + M), 2 * R + pw, pw, R);
      QCOMPARE(Telling(s.PlaatjeBitmap, rij, clBlue) > 0, !snel);
    }
  }
}

void TestTrekken::portraitPairsShareALetter_data() {
  QTest::addColumn<bool>("snel");
  QTest::newRow("slow") << false;
  QTest::newRow("quick") << true;
}

// Colour alone does not tell a pair: a teacher and the photo that belongs to him carry the same
// letter in their corner, wherever the photo was handed, and no two pairs the same.
void TestTrekken::portraitPairsShareALetter() {
  QFETCH(bool, snel);
  const int n = 7;
  Opstelling o(6, 1.6, 4242);
  o.inst.SteenWaarde = n;
  o.Start();
  Toestand& s = *o.s;
  for (int run = 0; run < 3; ++run) {
    snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak));
    const Bitmap& b = s.PlaatjeBitmap;
    const int M = s.Marge, R = s.RegelHoogte, pw = (b.Width() - 6 * M) / 5, hb = (b.Height() - 3 * R) / 2;
    // The middle of the letter's disc in the portrait at place i, the teacher's or the photo's.
    auto letter = [&](int i, bool baby) {
      const int x = M + ((i - 1) % 5) * (pw + M), y = hb * ((i - 1) / 5) + (baby ? 3 * R + pw : 2 * R);
      const int midden = Rond(0.15 * pw), half = Rond(0.07 * pw);
      return b.Beeld().copy(x + midden - half, y + midden - half, 2 * half + 1, 2 * half + 1);
    };
    for (int i = 1; i <= n; ++i) {
      const int paar = int(s.WerkRij[std::size_t(i)]);
      QVERIFY2(letter(i, true) == letter(paar, false),
               qPrintable(QStringLiteral("photo %1 at teacher %2").arg(paar).arg(i)));
      for (int j = 1; j < i; ++j) QVERIFY(letter(i, false) != letter(j, false));
    }
  }
}

void TestTrekken::lottoPrizes_data() {
  QTest::addColumn<int>("k");
  QTest::addColumn<QList<int>>("gekozen");  // indexes into the draw: 1..k main balls, k + 1 the extra
  QTest::addColumn<int>("categorie");
  QTest::addColumn<uint>("scoreKleur");  // "1e pr" red, "2e pr" blue, a plain score black
  QTest::addColumn<bool>("snel");
  const uint rood = clRed, blauw = clBlue, zwart = clBlack;
  for (bool snel : {false, true}) {
    const QByteArray vorm = snel ? ", quick" : ", slow";
    QTest::newRow("4 of 4 chosen: first prize, category 4" + vorm) << 4 << QList<int>{1, 2, 3, 4} << 4 << rood << snel;
    QTest::newRow("3 chosen and the extra ball: second prize, category 5" + vorm)
        << 4 << QList<int>{1, 3, 4, 5} << 5 << blauw << snel;
    QTest::newRow("3 chosen, not the extra ball: 3" + vorm) << 4 << QList<int>{2, 3, 4} << 3 << zwart << snel;
    QTest::newRow("the extra ball alone: 0" + vorm) << 4 << QList<int>{5} << 0 << zwart << snel;
    QTest::newRow("2 chosen and the extra ball: 2" + vorm) << 4 << QList<int>{1, 2, 5} << 2 << zwart << snel;
    QTest::newRow("6 of 6: category 6" + vorm) << 6 << QList<int>{1, 2, 3, 4, 5, 6} << 6 << rood << snel;
    QTest::newRow("5 of 6 and the extra ball: category 7" + vorm)
        << 6 << QList<int>{2, 3, 4, 5, 6, 7} << 7 << blauw << snel;
  }
}

void TestTrekken::lottoPrizes() {
  QFETCH(int, k);
  QFETCH(QList<int>, gekozen);
  QFETCH(int, categorie);
  QFETCH(uint, scoreKleur);
  QFETCH(bool, snel);
  Opstelling o(7, 1.6, 8080);
  o.s->KopVornWaarde = k;
  o.Start();
  Toestand& s = *o.s;
  // The draw the run will make, read off a copy of the generator.
  Toestand vooraf;
  vooraf.Generator = s.Generator;
  TrekGetallen(vooraf, k + 1, o.inst.SteenWaarde, false);
  o.inst.LottoGekozen.fill(false);
  for (int i : gekozen) o.inst.LottoGekozen[vooraf.WerkRij[std::size_t(i)]] = true;
  snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak));
  QCOMPARE(Cellen(s, 1, k + 1), Cellen(vooraf, 1, k + 1));
  QVERIFY(AllesVerschillend(Cellen(s, 1, k + 1)));
  QCOMPARE(s.Uitkomst, categorie);
  QCOMPARE(s.Diagram1.Waarde(categorie), 1.0);
  QCOMPARE(s.AantalGedaan, 1);
  // The score column of the run's line, row 3, in the colour of the prize.
  const Bitmap& b = s.PlaatjeBitmap;
  const QRect score(Rond(b.Width() * 0.9), 3 * s.RegelHoogte, b.Width() / 10 - 2, s.RegelHoogte);
  for (TColor kleur : {clRed, clBlue, clBlack}) QCOMPARE(Telling(b, score, TekstKleur(kleur)) > 0, kleur == scoreKleur);
}

// Twenty lines fill the table; the 21st run empties it and writes its line at row 3.
void TestTrekken::lottoTableFull() {
  Opstelling o(7, 1.6, 17);
  o.Start();
  Toestand& s = *o.s;
  const Bitmap& b = s.PlaatjeBitmap;
  const int R = s.RegelHoogte;
  auto regelLeeg = [&](int rij) {
    // Between the two column lines, where the drawn numbers go.
    const int x0 = b.Width() * 11 / 100, x1 = b.Width() * 79 / 100;
    for (int y = rij * R + 1; y < (rij + 1) * R; ++y)
      for (int x = x0; x < x1; ++x)
        if (b.canvas().Pixel(x, y) != KnopKleur()) return false;
    return true;
  };
  for (int run = 0; run < 20; ++run) o.TikSnel();
  for (int rij = 3; rij <= 22; ++rij) QVERIFY2(!regelLeeg(rij), qPrintable(QString::number(rij)));
  o.TikSnel();
  QVERIFY(!regelLeeg(3));
  for (int rij = 4; rij <= 22; ++rij) QVERIFY2(regelLeeg(rij), qPrintable(QString::number(rij)));
}

void TestTrekken::withoutReplacement_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("rot");
  QTest::addColumn<bool>("snel");
  for (bool snel : {false, true}) {
    const QByteArray vorm = snel ? ", quick" : ", slow";
    QTest::newRow("take 5 of 14, 6 rotten" + vorm) << 14 << 5 << 6 << snel;
    QTest::newRow("take the whole crate of 10" + vorm) << 10 << 10 << 4 << snel;
    QTest::newRow("take 4 of 4, all rotten" + vorm) << 4 << 4 << 4 << snel;
    QTest::newRow("take 10 of 100, none rotten" + vorm) << 100 << 10 << 0 << snel;
  }
}

// Without replacement every apple of the sample is a different one, even when the draws keep
// hitting apples already taken, and the rotten ones among them are the ones counted.
void TestTrekken::withoutReplacement() {
  QFETCH(int, n);
  QFETCH(int, k);
  QFETCH(int, rot);
  QFETCH(bool, snel);
  Opstelling o(9, 1.6, 303);
  o.inst.SteenWaarde = n;
  o.inst.PakWaarde = k;
  o.s->KopVornWaarde = rot;
  o.Start();
  Toestand& s = *o.s;
  const int runs = snel ? 200 : 20;
  for (int run = 1; run <= runs; ++run) {
    snel ? o.TikSnel() : void(o.VolgRun(s.TekstBitmap, s.TekenVak, &s.TekstBitmap, s.TekenVak2));
    int genomen = 0, genomenRot = 0, rotInKrat = 0;
    for (int r = 1; r <= n; ++r) {
      const std::uint32_t cel = s.WerkRij[std::size_t(r)];
      QVERIFY(cel <= 3);
      if (cel >= 2) ++genomen;
      if (cel == 3) ++genomenRot;
      if (cel % 2 == 1) ++rotInKrat;
    }
    QCOMPARE(genomen, k);
    QCOMPARE(s.Uitkomst, genomenRot);
    QCOMPARE(rotInKrat, rot);
  }
  QCOMPARE(Opstelling::Som(s.Diagram1), double(runs));
  QCOMPARE(Opstelling::Som(s.Diagram2), double(runs));
  if (k == n) QCOMPARE(s.Diagram2.Waarde(rot), double(runs));
}

void TestTrekken::crateIsRefilled_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("rot");
  QTest::newRow("20 apples, 5 rotten: two rows from the bottom") << 20 << 5;
  QTest::newRow("14 apples, 6 rotten") << 14 << 6;
  QTest::newRow("4 apples, all rotten") << 4 << 4;
}

// A new crate holds exactly the rotten apples asked for, each slot showing its apple; the
// apples a slow run took out of the picture come back when extra runs are added.
void TestTrekken::crateIsRefilled() {
  QFETCH(int, n);
  QFETCH(int, rot);
  Opstelling o(9, 1.6, 4711);
  o.inst.SteenWaarde = n;
  o.inst.PakWaarde = std::min(n, 3);
  o.s->KopVornWaarde = rot;
  o.Start();
  Toestand& s = *o.s;
  QCOMPARE(int(std::count(s.WerkRij.begin() + 1, s.WerkRij.begin() + n + 1, 1u)), rot);
  QCOMPARE(int(std::count(s.WerkRij.begin() + 1, s.WerkRij.begin() + n + 1, 0u)), n - rot);
  QVERIFY(KratKlopt(s, n));
  const auto voor = Cellen(s, 1, n);

  o.VolgRun(s.TekstBitmap, s.TekenVak, &s.TekstBitmap, s.TekenVak2);
  QVERIFY(!KratKlopt(s, n) || !LaadBronnen());  // the taken apples are gone from the picture
  TekenKrat(s, o.inst, false);
  QCOMPARE(Cellen(s, 1, n), voor);
  QVERIFY(KratKlopt(s, n));
}

QTEST_MAIN(TestTrekken)
#include "tst_trekken.moc"
