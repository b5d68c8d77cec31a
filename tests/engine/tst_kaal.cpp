// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMap>
#include <QTest>
#include <cmath>
#include <vector>

#include "Functies.h"
#include "Kaal.h"
#include "Opstelling.h"

using namespace vorn;
using proef::Opstelling;

class TestKaal : public QObject {
  Q_OBJECT

 private slots:
  void sameAsTheDrawnRun_data();
  void sameAsTheDrawnRun();
  void distribution_data();
  void distribution();
  void shufflingIsUniform();
  void otherNumbers();
};

namespace {

struct Proef {
  int nr, steen, extra;  // extra: the Risk item, the lotto balls drawn or the apples taken
  double p;              // the probability, or the rotten apples
};

void Zet(Opstelling& o, const Proef& pr) {
  o.inst.SteenWaarde = pr.steen;
  o.inst.RiskItem = pr.extra;
  o.inst.PakWaarde = pr.extra;
  o.s->KopVornWaarde = pr.nr == 7 ? pr.extra : pr.p;
}

// The categories a drawn run counted, found from what changed in the charts.
KaleUitkomst Geteld(const Toestand& s, const TDiagram& voor1, const TDiagram& voor2) {
  KaleUitkomst u;
  for (int i = s.Diagram1.Laag; i <= s.Diagram1.Hoog; ++i)
    if (s.Diagram1.Waarde(i) != voor1.Waarde(i)) u.Categorie = i;
  if (s.SimulatieNr == 9)
    for (int i = s.Diagram2.Laag; i <= s.Diagram2.Hoog; ++i)
      if (s.Diagram2.Waarde(i) != voor2.Waarde(i)) u.Categorie2 = i;
  return u;
}

// Chi-square of the counts against the probabilities, over the categories expected at
// least five times, below the value that chance exceeds once in ten thousand series.
bool PastBij(const std::vector<double>& telling, const std::vector<double>& kans, QString& uitleg) {
  double totaal = 0;
  for (double t : telling) totaal += t;
  double chi = 0;
  int vrij = -1;
  for (std::size_t i = 0; i < kans.size(); ++i) {
    const double e = totaal * kans[i];
    if (e < 5) continue;
    chi += (telling[i] - e) * (telling[i] - e) / e;
    ++vrij;
  }
  // Wilson and Hilferty's approximation of the chi-square quantile, z = 3.72.
  const double k = std::max(vrij, 1), grens = k * std::pow(1 - 2 / (9 * k) + 3.72 * std::sqrt(2 / (9 * k)), 3);
  uitleg = QStringLiteral("chi2 %1 with %2 degrees of freedom, bound %3").arg(chi).arg(vrij).arg(grens);
  return chi < grens;
}

std::vector<double> Binomiaal(int n, double p) {
  std::vector<double> kans;
  for (int k = 0; k <= n; ++k) kans.push_back(BinomPmf(n, k, p));
  return kans;
}

}  // namespace

Q_DECLARE_METATYPE(Proef)

void TestKaal::sameAsTheDrawnRun_data() {
  QTest::addColumn<Proef>("proef");
  QTest::newRow("sum of one die") << Proef{1, 1, 0, 0};
  QTest::newRow("sum of three dice") << Proef{1, 3, 0, 0};
  QTest::newRow("Risk Ad 2 Dik 1") << Proef{2, 1, 0, 0};
  QTest::newRow("Risk Ad 3 Dik 1") << Proef{2, 1, 1, 0};
  QTest::newRow("Risk Ad 3 Dik 2") << Proef{2, 1, 2, 0};
  QTest::newRow("Galton, 5 rows, p 0.5") << Proef{3, 5, 0, 0.5};
  QTest::newRow("Galton, 8 rows, p 0.3") << Proef{3, 8, 0, 0.3};
  QTest::newRow("ones, 16 dice") << Proef{4, 16, 0, 0};
  QTest::newRow("coins, 12, p 0.7") << Proef{5, 12, 0, 0.7};
  QTest::newRow("portraits, 2") << Proef{6, 2, 0, 0};
  QTest::newRow("portraits, 10") << Proef{6, 10, 0, 0};
  QTest::newRow("lotto, 2 of 3") << Proef{7, 3, 2, 0};
  QTest::newRow("lotto, 4 of 20") << Proef{7, 20, 4, 0};
  QTest::newRow("lotto, 6 of 41") << Proef{7, 41, 6, 0};
  QTest::newRow("poker") << Proef{8, 1, 0, 0};
  QTest::newRow("apples, 5 of 14, 6 rotten") << Proef{9, 14, 5, 6};
  QTest::newRow("apples, 10 of 10, 3 rotten") << Proef{9, 10, 10, 3};
}

// From the same seed the compact run, the quick form and the slow form draw the same numbers
// and count the same categories, run after run.
void TestKaal::sameAsTheDrawnRun() {
  QFETCH(Proef, proef);
  for (std::uint32_t zaad : {1u, 2026u, 4000000000u}) {
    Opstelling snel(proef.nr, 1.0, zaad), langzaam(proef.nr, 1.0, zaad), kaal(proef.nr, 1.0, zaad);
    for (Opstelling* o : {&snel, &langzaam, &kaal}) {
      Zet(*o, proef);
      o->Start();
    }
    for (int run = 0; run < 25; ++run) {
      TDiagram v1 = snel.s->Diagram1, v2 = snel.s->Diagram2;
      snel.TikSnel();
      const KaleUitkomst s = Geteld(*snel.s, v1, v2);
      v1 = langzaam.s->Diagram1;
      v2 = langzaam.s->Diagram2;
      langzaam.VolgRun(langzaam.s->TekstBitmap, langzaam.s->TekenVak);
      const KaleUitkomst l = Geteld(*langzaam.s, v1, v2);
      const KaleUitkomst k = KaleRun(*kaal.s, kaal.inst);

      QCOMPARE(k.Categorie, s.Categorie);
      QCOMPARE(k.Categorie2, s.Categorie2);
      QCOMPARE(l.Categorie, s.Categorie);
      QCOMPARE(l.Categorie2, s.Categorie2);
      QCOMPARE(kaal.s->Uitkomst, snel.s->Uitkomst);
      QCOMPARE(kaal.s->Generator.Seed, snel.s->Generator.Seed);
      QCOMPARE(langzaam.s->Generator.Seed, snel.s->Generator.Seed);
      if (proef.nr == 2) {
        QCOMPARE(kaal.s->HoogsteAd, snel.s->HoogsteAd);
        QCOMPARE(kaal.s->HoogsteDik, snel.s->HoogsteDik);
      } else {
        // The work cells too: the permutation, the draw, the face counts, the crate.
        QCOMPARE(kaal.s->WerkRij, snel.s->WerkRij);
      }
    }
  }
}

void TestKaal::distribution_data() {
  QTest::addColumn<Proef>("proef");
  QTest::addColumn<std::vector<double>>("kans");
  QTest::addColumn<std::vector<double>>("kans2");
  std::vector<double> som;
  for (int s = 2; s <= 12; ++s) som.push_back((6 - std::abs(s - 7)) / 36.0);
  QTest::newRow("sum of two dice") << Proef{1, 2, 0, 0} << som << std::vector<double>{};
  // Ad wins when his highest die beats Dik's: 125/216, 855/1296 and 3667/7776.
  QTest::newRow("Risk Ad 2 Dik 1") << Proef{2, 1, 0, 0} << std::vector<double>{125 / 216.0, 91 / 216.0}
                                   << std::vector<double>{};
  QTest::newRow("Risk Ad 3 Dik 1") << Proef{2, 1, 1, 0} << std::vector<double>{855 / 1296.0, 441 / 1296.0}
                                   << std::vector<double>{};
  QTest::newRow("Risk Ad 3 Dik 2") << Proef{2, 1, 2, 0} << std::vector<double>{3667 / 7776.0, 4109 / 7776.0}
                                   << std::vector<double>{};
  QTest::newRow("Galton, 8 rows, p 0.5") << Proef{3, 8, 0, 0.5} << Binomiaal(8, 0.5) << std::vector<double>{};
  QTest::newRow("ones, 16 dice") << Proef{4, 16, 0, 0} << Binomiaal(16, 1 / 6.0) << std::vector<double>{};
  QTest::newRow("coins, 6, p 0.3") << Proef{5, 6, 0, 0.3} << Binomiaal(6, 0.3) << std::vector<double>{};
  std::vector<double> poker;
  for (double n : {6, 150, 120, 120, 300, 1200, 1800, 3600, 480}) poker.push_back(n / 7776);
  QTest::newRow("poker") << Proef{8, 1, 0, 0} << poker << std::vector<double>{};
  // 5 of 14 apples with 6 rotten: binomial with replacement, hypergeometric without.
  std::vector<double> hyper;
  for (int k = 0; k <= 5; ++k) hyper.push_back(NBovenK(6, k) * NBovenK(8, 5 - k) / NBovenK(14, 5));
  QTest::newRow("apples, 5 of 14, 6 rotten") << Proef{9, 14, 5, 6} << Binomiaal(5, 6 / 14.0) << hyper;
}

// Long compact series come out in the distributions the theory gives.
void TestKaal::distribution() {
  QFETCH(Proef, proef);
  QFETCH(std::vector<double>, kans);
  QFETCH(std::vector<double>, kans2);
  Opstelling o(proef.nr, 1.0, 86420);
  Zet(o, proef);
  o.Start();
  const int laag = o.s->Diagram1.Laag;
  std::vector<double> telling(kans.size()), telling2(kans2.size());
  for (int run = 0; run < 40000; ++run) {
    const KaleUitkomst u = KaleRun(*o.s, o.inst);
    telling.at(std::size_t(u.Categorie - laag)) += 1;
    if (!kans2.empty()) telling2.at(std::size_t(u.Categorie2)) += 1;
  }
  QString uitleg;
  QVERIFY2(PastBij(telling, kans, uitleg), qPrintable(uitleg));
  if (!kans2.empty()) QVERIFY2(PastBij(telling2, kans2, uitleg), qPrintable(uitleg));
}

// The 24 orders of four photos are equally likely (a shuffle that swaps with any position
// reaches them all, but not equally often).
void TestKaal::shufflingIsUniform() {
  Opstelling o(6, 1.0, 97531);
  o.inst.SteenWaarde = 4;
  o.Start();
  QMap<QList<std::uint32_t>, int> orden;
  for (int run = 0; run < 24000; ++run) {
    KaleRun(*o.s, o.inst);
    QList<std::uint32_t> orde;
    for (std::size_t i = 1; i <= 4; ++i) orde << o.s->WerkRij[i];
    ++orden[orde];
  }
  QCOMPARE(orden.size(), 24);
  std::vector<double> telling;
  for (int keer : orden) telling.push_back(keer);
  QString uitleg;
  QVERIFY2(PastBij(telling, std::vector<double>(24, 1 / 24.0), uitleg), qPrintable(uitleg));
}

// Outside experiments 1 to 9 nothing is drawn from the generator.
void TestKaal::otherNumbers() {
  for (int nr : {-1, 0, 10, 11}) {
    Opstelling o(1, 1.0, 5);
    o.s->SimulatieNr = nr;
    const KaleUitkomst u = KaleRun(*o.s, o.inst);
    QCOMPARE(u.Categorie, -1);
    QCOMPARE(u.Categorie2, -1);
    QCOMPARE(o.s->Generator.Seed, 5u);
  }
}

QTEST_MAIN(TestKaal)
#include "tst_kaal.moc"
