// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <algorithm>
#include <array>

#include "Dobbelstenen.h"
#include "Kansen.h"
#include "Opstelling.h"

using namespace vorn;
using proef::Opstelling;
using proef::Telling;

// Drives experiments 1 (sum), 2 (Risk), 4 (ones) and 8 (poker) and checks their ticks, counts and
// pixels. A test that plays runs builds an Opstelling, changes its settings and only then calls
// Start(), which sizes the chart from them. VolgRun() then plays one slow run and TikSnel() one
// quick run, and the test reads the result from the shared Toestand: the run count, the outcome,
// the chart and the bitmaps. The poker class tests skip all that and put a throw straight into
// WerkRij. Fixed seeds make the series repeatable.
class TestDobbelstenen : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with the one of the same name plus _data, and runs it once for each row;
  // renaming one of the two alone leaves QFETCH without data.
  void slowCourse_data();
  void slowCourse();
  void quickMakesOneRunPerTick_data();
  void quickMakesOneRunPerTick();
  void pokerClass_data();
  void pokerClass();
  void pokerClassOverAllThrows();
  void riskTableCountsABattle_data();
  void riskTableCountsABattle();
  void riskSeries_data();
  void riskSeries();
  void diceAreColoured_data();
  void diceAreColoured();
};

namespace {

// Puts a throw in the form PokerKlasse() reads: WerkRij[v] is the number of dice showing v. The
// throw 3-5-3-5-3 gives WerkRij[3] = 3 and WerkRij[5] = 2. Elements 1 to 6 are cleared first, so
// that one Toestand can serve for many throws; the eyes must lie from 1 to 6.
void ZetWorp(Toestand& s, std::array<int, 5> ogen) {
  std::fill(s.WerkRij.begin() + 1, s.WerkRij.begin() + 7, 0u);
  for (int v : ogen) ++s.WerkRij[std::size_t(v)];
}

}  // namespace

// A run takes a tick for each die and two more, counted on the last but one and charted on the
// last: five dice give 7 ticks, counted at the 6th. Risk takes only one more than its dice, so Ad
// 3 against Dik 2 ends at tick 6, where it is both counted and charted. The item column matters to
// Risk alone.
void TestDobbelstenen::slowCourse_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("steen");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("tikken");
  QTest::addColumn<int>("geteld");
  QTest::addColumn<int>("grafiek");
  QTest::newRow("sum, one die: n + 2 ticks, counted at the 2nd") << 1 << 1 << 0 << 3 << 2 << 3;
  QTest::newRow("sum, two dice: counted at the 3rd, chart at the 4th") << 1 << 2 << 0 << 4 << 3 << 4;
  QTest::newRow("sum, three dice") << 1 << 3 << 0 << 5 << 4 << 5;
  QTest::newRow("Risk Ad 2 Dik 1: counted and charted at the last tick") << 2 << 1 << 0 << 4 << 4 << 4;
  QTest::newRow("Risk Ad 3 Dik 1") << 2 << 1 << 1 << 5 << 5 << 5;
  QTest::newRow("Risk Ad 3 Dik 2: six ticks") << 2 << 1 << 2 << 6 << 6 << 6;
  QTest::newRow("ones, one die") << 4 << 1 << 0 << 3 << 2 << 3;
  QTest::newRow("ones, five dice") << 4 << 5 << 0 << 7 << 6 << 7;
  QTest::newRow("ones, sixteen dice") << 4 << 16 << 0 << 18 << 17 << 18;
  QTest::newRow("poker: counted at the 6th, chart at the 7th") << 8 << 1 << 0 << 7 << 6 << 7;
}

void TestDobbelstenen::slowCourse() {
  QFETCH(int, nr);
  QFETCH(int, steen);
  QFETCH(int, item);
  QFETCH(int, tikken);
  QFETCH(int, geteld);
  QFETCH(int, grafiek);
  Opstelling o(nr, 1.6);
  o.inst.SteenWaarde = steen;
  o.inst.RiskItem = item;
  o.Start();
  // Three runs in a row show that a run leaves the phase counter ready for the next one, with the
  // same course each time.
  for (int run = 1; run <= 3; ++run) {
    const auto v = o.VolgRun(o.s->PlaatjeBitmap, o.s->TekenVak);
    QCOMPARE(v.tikken, tikken);
    QCOMPARE(v.geteld, geteld);
    // Comparing the whole list also demands that the chart changes at no other tick of the run.
    QCOMPARE(v.grafiek1, QList<int>{grafiek});
    QVERIFY(!v.negatief);
    QCOMPARE(o.klok.Tag, 0);
    QCOMPARE(o.s->AantalGedaan, run);
    QCOMPARE(Opstelling::Som(o.s->Diagram1), double(run));
    QCOMPARE(o.s->Diagram1.Waarde(o.s->Uitkomst) > 0, true);
  }
}

void TestDobbelstenen::quickMakesOneRunPerTick_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("steen");
  QTest::addColumn<int>("item");
  QTest::newRow("sum, one die: categories 1 to 6") << 1 << 1 << 0;
  QTest::newRow("sum, three dice: categories 3 to 18") << 1 << 3 << 0;
  QTest::newRow("Risk Ad 3 Dik 2") << 2 << 1 << 2;
  QTest::newRow("ones, one die") << 4 << 1 << 0;
  QTest::newRow("ones, sixteen dice") << 4 << 16 << 0;
  QTest::newRow("poker") << 8 << 1 << 0;
}

// Every quick tick is one run, counted in a category of the chart: a run counted outside the
// chart's categories would leave the counts short of the runs.
void TestDobbelstenen::quickMakesOneRunPerTick() {
  QFETCH(int, nr);
  QFETCH(int, steen);
  QFETCH(int, item);
  Opstelling o(nr, 1.0);
  o.inst.SteenWaarde = steen;
  o.inst.RiskItem = item;
  o.Start();
  // A reference, so the checks in the loop see the chart as it stands after each tick.
  const TDiagram& d = o.s->Diagram1;
  for (int i = 1; i <= 300; ++i) {
    o.TikSnel();
    QCOMPARE(o.s->AantalGedaan, i);
    QVERIFY2(o.s->Uitkomst >= d.Laag && o.s->Uitkomst <= d.Hoog, qPrintable(QString::number(o.s->Uitkomst)));
  }
  // Quick ticks leave the phase counter at the start of a run.
  QCOMPARE(o.klok.Tag, 0);
  QCOMPARE(Opstelling::Som(d), 300.0);
  // With 300 runs every outcome of a single die shows up.
  if (nr == 1 && steen == 1)
    for (int v = 1; v <= 6; ++v) QVERIFY(d.Waarde(v) > 0);
}

// The classes run from 0 for poker to 8 for rubbish. Several throws are given out of order, since
// only the number of dice per face may count. The last two rows have five different faces with a
// gap, which tells a straight from a mere lack of pairs.
void TestDobbelstenen::pokerClass_data() {
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<int>("c");
  QTest::addColumn<int>("d");
  QTest::addColumn<int>("e");
  QTest::addColumn<int>("klasse");
  QTest::addColumn<QString>("naam");
  QTest::newRow("4-4-4-4-4 poker") << 4 << 4 << 4 << 4 << 4 << 0 << "Poker!";
  QTest::newRow("2-6-6-6-6 carré") << 2 << 6 << 6 << 6 << 6 << 1 << "Carré";
  QTest::newRow("2-3-4-5-6 big straight") << 6 << 2 << 5 << 3 << 4 << 2 << "Grote Straat";
  QTest::newRow("1-2-3-4-5 small straight") << 5 << 4 << 3 << 2 << 1 << 3 << "Kleine Straat";
  QTest::newRow("3-3-3-5-5 full house") << 3 << 5 << 3 << 5 << 3 << 4 << "Full House";
  QTest::newRow("1-1-1-2-6 three of a kind") << 1 << 2 << 1 << 6 << 1 << 5 << "Drie Dezelfde";
  QTest::newRow("2-2-5-5-6 two pairs") << 2 << 2 << 5 << 5 << 6 << 6 << "Twee Paar";
  QTest::newRow("1-1-3-4-6 one pair") << 1 << 1 << 3 << 4 << 6 << 7 << "Eén Paar";
  QTest::newRow("1-2-3-4-6 rubbish, not a straight") << 1 << 2 << 3 << 4 << 6 << 8 << "Rommel";
  QTest::newRow("1-3-4-5-6 rubbish, not a straight") << 1 << 3 << 4 << 5 << 6 << 8 << "Rommel";
}

void TestDobbelstenen::pokerClass() {
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(int, c);
  QFETCH(int, d);
  QFETCH(int, e);
  QFETCH(int, klasse);
  QFETCH(QString, naam);
  Toestand s;
  ZetWorp(s, {a, b, c, d, e});
  QCOMPARE(PokerKlasse(s), klasse);
  QCOMPARE(PokerNaam(klasse), naam);
}

// Over all 6^5 throws the categories come out in the numbers the poker theory counts.
void TestDobbelstenen::pokerClassOverAllThrows() {
  Toestand s;
  std::array<int, 9> aantal{};
  // Reads w as five digits in base 6, lowest first, so each throw comes up exactly once. For w = 7
  // the digits are 1, 1, 0, 0, 0 and the dice 2-2-1-1-1, a full house.
  for (int w = 0; w < 7776; ++w) {
    std::array<int, 5> ogen{};
    for (int i = 0, r = w; i < 5; ++i, r /= 6) ogen[std::size_t(i)] = r % 6 + 1;
    ZetWorp(s, ogen);
    ++aantal[std::size_t(PokerKlasse(s))];
  }
  // In the order of the class numbers; together they make 7776, so no throw is left out or counted
  // twice.
  const std::array<int, 9> verwacht{6, 150, 120, 120, 300, 1200, 1800, 3600, 480};
  QCOMPARE(aantal, verwacht);
  // The theory table's chances are those of the classes the simulation counts.
  const std::array<double, PokerKlassen> theorie = PokerKansen();
  for (std::size_t k = 0; k < aantal.size(); ++k) QCOMPARE(theorie[k] * 7776, double(aantal[k]));
}

void TestDobbelstenen::riskTableCountsABattle_data() {
  QTest::addColumn<int>("ad");
  QTest::addColumn<int>("dik");
  QTest::addColumn<uint>("kleur");
  QTest::newRow("Ad 6 against 2: Ad won, blue") << 6 << 2 << uint(clBlue);
  QTest::newRow("Ad 5 against 5: a tie is Dik's, red") << 5 << 5 << uint(clRed);
  QTest::newRow("Ad 2 against 4: Dik won, red") << 2 << 4 << uint(clRed);
  QTest::newRow("Ad 1 against 1, the table's first cell") << 1 << 1 << uint(clRed);
}

// Sets the two highest dice by hand and calls RiskTabelBij() without playing a run, so one known
// cell takes all 12 battles. The count in AantalGedaan is raised before each call, as after a
// counted run.
void TestDobbelstenen::riskTableCountsABattle() {
  QFETCH(int, ad);
  QFETCH(int, dik);
  QFETCH(uint, kleur);
  Opstelling o(2, 1.6);
  o.Start();
  Toestand& s = *o.s;
  s.HoogsteAd = ad;
  s.HoogsteDik = dik;
  for (int run = 1; run <= 12; ++run) {
    s.AantalGedaan = run;
    RiskTabelBij(s);
  }
  QCOMPARE(s.RiskTabel[std::size_t(ad)][std::size_t(dik)], 12);
  // WerkRij holds the totals of the cross table here: elements 1 to 6 by Ad's highest die, 7 to 12
  // by Dik's. Ad 6 against Dik 2 raises elements 6 and 8.
  QCOMPARE(s.WerkRij[std::size_t(ad)], 12u);
  QCOMPARE(s.WerkRij[std::size_t(6 + dik)], 12u);
  int elders = 0;
  for (int a = 1; a <= 6; ++a)
    for (int d = 1; d <= 6; ++d)
      if (a != ad || d != dik) elders += s.RiskTabel[std::size_t(a)][std::size_t(d)];
  QCOMPARE(elders, 0);

  // The cell in (the readable shade of) the winner's colour; the totals and the corner in maroon.
  const Canvas& c = s.PlaatjeBitmap.canvas();
  // These measures repeat the layout of the drawn table and must change along with it. A column is
  // as wide as four capitals in the picture's font, and the table starts at a third of the height,
  // below the chart, which ends at a quarter.
  const int k = c.TextWidth(QStringLiteral("AAAA")), y0 = s.PlaatjeBitmap.Height() / 3;
  const int M = s.Marge, R = s.RegelHoogte;
  const QRect cel(8 * M + ad * k, y0 + dik * R, k, R);
  QVERIFY(Telling(s.PlaatjeBitmap, cel, TekstKleur(TColor(kleur))) > 0);
  // The loser's colour must be absent from the cell, so a number drawn in both colours fails too.
  QCOMPARE(Telling(s.PlaatjeBitmap, cel, TekstKleur(kleur == clBlue ? clRed : clBlue)), 0);
  // The totals stand in the column after Ad's six and in row 8: first the total of Dik's row, then
  // that of Ad's column, then the grand total where they meet.
  QVERIFY(Telling(s.PlaatjeBitmap, QRect(9 * M + 7 * k, y0 + dik * R, k, R), clMaroon) > 0);
  QVERIFY(Telling(s.PlaatjeBitmap, QRect(8 * M + ad * k, y0 + 8 * R, k, R), clMaroon) > 0);
  QVERIFY(Telling(s.PlaatjeBitmap, QRect(9 * M + 7 * k, y0 + 8 * R, k, R), clMaroon) > 0);
}

void TestDobbelstenen::riskSeries_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<bool>("snel");
  QTest::addColumn<int>("runs");
  QTest::newRow("Ad 2 Dik 1, quick") << 0 << true << 500;
  QTest::newRow("Ad 3 Dik 1, quick") << 1 << true << 500;
  QTest::newRow("Ad 3 Dik 2, quick") << 2 << true << 500;
  QTest::newRow("Ad 2 Dik 1, slow") << 0 << false << 150;
  QTest::newRow("Ad 3 Dik 2, slow") << 2 << false << 150;
}

// Every battle goes to the higher highest die, a tie to Dik; the cross table, its totals and
// the chart all count the same battles.
void TestDobbelstenen::riskSeries() {
  QFETCH(int, item);
  QFETCH(bool, snel);
  QFETCH(int, runs);
  Opstelling o(2, 1.0, 777);
  o.inst.RiskItem = item;
  o.Start();
  Toestand& s = *o.s;
  int gelijk = 0;
  for (int run = 1; run <= runs; ++run) {
    if (snel)
      o.TikSnel();
    else
      o.VolgRun(s.PlaatjeBitmap, s.TekenVak);
    QCOMPARE(s.AantalGedaan, run);
    QVERIFY(s.HoogsteAd >= 1 && s.HoogsteAd <= 6 && s.HoogsteDik >= 1 && s.HoogsteDik <= 6);
    // Category 0 is a battle won by Ad, 1 one won by Dik; the strict comparison gives a tie to
    // Dik.
    QCOMPARE(s.Uitkomst, s.HoogsteAd > s.HoogsteDik ? 0 : 1);
    if (s.HoogsteAd == s.HoogsteDik) ++gelijk;
  }
  // Without a single tie in the series the rule for ties would go untested.
  QVERIFY(gelijk > 0);

  int totaal = 0, dikWint = 0;
  for (int a = 1; a <= 6; ++a) {
    int kolom = 0, rij = 0;
    for (int d = 1; d <= 6; ++d) {
      // The first index is Ad's die and the second Dik's. Swapping them in the next line lets one
      // pass add up both the cells with Ad's die at a and those with Dik's die at a.
      kolom += s.RiskTabel[std::size_t(a)][std::size_t(d)];
      rij += s.RiskTabel[std::size_t(d)][std::size_t(a)];
      // Recounts Dik's wins from the table alone: 5 against 5 and 2 against 4 belong to Dik, 6
      // against 2 does not.
      if (a <= d) dikWint += s.RiskTabel[std::size_t(a)][std::size_t(d)];
    }
    QCOMPARE(int(s.WerkRij[std::size_t(a)]), kolom);
    QCOMPARE(int(s.WerkRij[std::size_t(6 + a)]), rij);
    totaal += kolom;
  }
  QCOMPARE(totaal, runs);
  QCOMPARE(s.Diagram1.Waarde(1), double(dikWint));
  QCOMPARE(s.Diagram1.Waarde(0), double(runs - dikWint));
}

// The steen column holds the Risk item in the Risk rows, where 2 stands for Ad 3 against Dik 2,
// and the number of dice elsewhere. The poker rows give 0, as that experiment has five dice
// whatever the setting.
void TestDobbelstenen::diceAreColoured_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("steen");
  QTest::addColumn<double>("schaal");
  for (double schaal : {1.0, 1.6, 3.0}) {
    const QByteArray bij = " at scale " + QByteArray::number(schaal);
    QTest::newRow("sum of three dice" + bij) << 1 << 3 << schaal;
    QTest::newRow("Risk, Ad 3 Dik 2" + bij) << 2 << 2 << schaal;
    QTest::newRow("ones, sixteen dice" + bij) << 4 << 16 << schaal;
    QTest::newRow("ones, two dice" + bij) << 4 << 2 << schaal;
    QTest::newRow("poker" + bij) << 8 << 0 << schaal;
  }
}

// Each die is recoloured from its seed: the seed lies on the die's white body at every scale,
// so after the run the seed's pixel has the die's colour.
void TestDobbelstenen::diceAreColoured() {
  QFETCH(int, nr);
  QFETCH(int, steen);
  QFETCH(double, schaal);
  Opstelling o(nr, schaal, 4242);
  if (nr == 2)
    o.inst.RiskItem = steen;
  else
    o.inst.SteenWaarde = steen;
  o.Start();
  Toestand& s = *o.s;
  const int W = s.TekstBitmap.Width(), H = s.TekstBitmap.Height(), M = s.Marge, R = s.RegelHoogte;
  for (int run = 0; run < 3; ++run) {
    o.TikSnel();
    // The colours move up one place per run, through the first five of Kleuren. In the third run
    // this is 2, so three dice are fuchsia, lime and aqua.
    const int kleurRun = s.AantalGedaan - 1;  // the colours were chosen before the count
    auto pixel = [&](int x, int y) { return s.TekstBitmap.canvas().Pixel(x, y); };
    const int zx = Rond(45 * schaal), zy = Rond(25 * schaal);
    if (nr == 1) {
      // The size of a die follows from room for three, however many are thrown; each next die lies
      // one size and one margin lower.
      const int w = (H - 5 * M - 2 * R) / 3;
      for (int i = 0; i < steen; ++i)
        QCOMPARE(pixel(M + zx, M + i * (w + M) + zy), s.Kleuren[std::size_t((kleurRun + i) % 5)]);
    } else if (nr == 2) {
      // Ad's three dice lie in the upper row and Dik's two in the lower, each side in its own
      // fixed colour. The probe points of the two rows differ.
      const int w = (W - 4 * M) / 3;
      for (int i = 0; i < 3; ++i)
        QCOMPARE(pixel(M + i * (w + M) + Rond(40 * schaal), M + R + Rond(35 * schaal)), clAqua);
      for (int j = 0; j < 2; ++j) QCOMPARE(pixel(M + j * (w + M) + zx, M + w + 4 * R + zy), clYellow);
    } else if (nr == 4) {
      // More than three dice go four to a row, while two or three share the full width. With
      // sixteen dice, number 5 counted from 0 lies in column 1 of row 1.
      const int w = steen > 3 ? (W - 5 * M) / 4 : (W - (steen + 2) * M) / steen;
      int rood = 0;
      for (int i = 0; i < steen; ++i) {
        const TColor p = pixel(M + (i % 4) * (w + M) + Rond(0.5 * w), 3 * R + M + (i / 4) * (w + M) + Rond(0.25 * w));
        QVERIFY(p == clRed || p == clWhite);
        if (p == clRed) ++rood;
      }
      // Red marks a die that counts, so the picture and the counted outcome must agree.
      QCOMPARE(rood, s.Uitkomst);
    } else {
      // Five dice in one column, centred across the width.
      const int w = (H - 6 * M - 4 * R) / 5;
      for (int i = 0; i < 5; ++i)
        QCOMPARE(pixel((W - w) / 2 + zx, M + i * (w + M) + zy), s.Kleuren[std::size_t((kleurRun + i) % 5)]);
    }
  }
}

// Q_OBJECT in a .cpp file needs the generated moc file included after the class.
QTEST_MAIN(TestDobbelstenen)
#include "tst_dobbelstenen.moc"
