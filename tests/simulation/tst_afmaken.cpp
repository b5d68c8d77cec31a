// SPDX-License-Identifier: GPL-3.0-or-later
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "Afmaken.h"
#include "Kaal.h"
#include "Kleur.h"
#include "Tekenen.h"
#include "Toestand.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

using Verdeling = std::vector<double>;  // chance per category, from category 0

double Binom(int n, int k) {
  double c = 1;
  for (int j = 1; j <= k; ++j) c = c * (n - k + j) / j;
  return k < 0 || k > n ? 0 : c;
}

Verdeling Binomiaal(int n, double p) {
  Verdeling v(std::size_t(n + 1));
  for (int k = 0; k <= n; ++k) v[std::size_t(k)] = Binom(n, k) * std::pow(p, k) * std::pow(1 - p, n - k);
  return v;
}

Verdeling SomOgen(int n) {
  Verdeling v{1};
  for (int d = 0; d < n; ++d) {
    Verdeling w(v.size() + 6, 0.0);
    for (std::size_t s = 0; s < v.size(); ++s)
      for (int o = 1; o <= 6; ++o) w[s + std::size_t(o)] += v[s] / 6;
    v = w;
  }
  return v;
}

// Ad wins (category 0) when his highest die beats Dik's; a tie goes to Dik (category 1).
Verdeling Risk(int ad, int dik) {
  auto hoogste = [](int stenen) {
    Verdeling v(7, 0.0);
    for (int m = 1; m <= 6; ++m) v[std::size_t(m)] = std::pow(m / 6.0, stenen) - std::pow((m - 1) / 6.0, stenen);
    return v;
  };
  const Verdeling a = hoogste(ad), d = hoogste(dik);
  double adWint = 0;
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j < i; ++j) adWint += a[std::size_t(i)] * d[std::size_t(j)];
  return {adWint, 1 - adWint};
}

Verdeling Portretten(int n) {
  std::vector<double> fac(std::size_t(n + 1), 1), der(std::size_t(n + 1), 0);
  for (int i = 1; i <= n; ++i) fac[std::size_t(i)] = fac[std::size_t(i - 1)] * i;
  der[0] = 1;
  if (n >= 1) der[1] = 0;
  for (int i = 2; i <= n; ++i) der[std::size_t(i)] = (i - 1) * (der[std::size_t(i - 1)] + der[std::size_t(i - 2)]);
  Verdeling v(std::size_t(n + 1));
  for (int i = 0; i <= n; ++i) v[std::size_t(i)] = Binom(n, i) * der[std::size_t(n - i)] / fac[std::size_t(n)];
  return v;
}

// Categories 0..k−1 right, k (first prize), k + 1 (k − 1 right and the extra ball).
Verdeling Lotto(int k, int n) {
  Verdeling v(std::size_t(k + 2), 0.0);
  for (int i = 0; i <= k; ++i) v[std::size_t(i)] = Binom(k, i) * Binom(n - k, k - i) / Binom(n, k);
  const double extra = v[std::size_t(k - 1)] * 1.0 / (n - k);
  v[std::size_t(k - 1)] -= extra;
  v[std::size_t(k + 1)] = extra;
  return v;
}

// Poker categories by counting all 6^5 throws: Poker, Carré, Gr.Str, Kl.Str, FullH, 3-tal, 2 paar, 1 paar, Rommel.
Verdeling Poker() {
  Verdeling v(9, 0.0);
  for (int w = 0; w < 7776; ++w) {
    std::array<int, 7> tel{};
    for (int d = 0, r = w; d < 5; ++d, r /= 6) ++tel[std::size_t(r % 6 + 1)];
    std::vector<int> g;
    for (int o = 1; o <= 6; ++o)
      if (tel[std::size_t(o)] > 0) g.push_back(tel[std::size_t(o)]);
    std::sort(g.rbegin(), g.rend());
    int c;
    if (g[0] == 5)
      c = 0;
    else if (g[0] == 4)
      c = 1;
    else if (g.size() == 5 && tel[1] == 0)
      c = 2;
    else if (g.size() == 5 && tel[6] == 0)
      c = 3;
    else if (g[0] == 3 && g[1] == 2)
      c = 4;
    else if (g[0] == 3)
      c = 5;
    else if (g[0] == 2 && g[1] == 2)
      c = 6;
    else if (g[0] == 2)
      c = 7;
    else
      c = 8;
    v[std::size_t(c)] += 1.0 / 7776;
  }
  return v;
}

Verdeling Hypergeometrisch(int n, int rot, int m) {
  Verdeling v(std::size_t(m + 1));
  for (int i = 0; i <= m; ++i) v[std::size_t(i)] = Binom(rot, i) * Binom(n - rot, m - i) / Binom(n, m);
  return v;
}

// Pearson's statistic over the categories, the ones with fewer than 5 expected runs pooled, and
// whether it stays below the 0.1 % critical value (Wilson–Hilferty) of its degrees of freedom.
// A category that is counted but impossible fails at once.
bool PastBij(const std::map<int, int>& tellingen, const Verdeling& kans, int runs, QString* verslag) {
  double chi = 0, restO = 0, restE = 0;
  int vakken = 0;
  for (const auto& [c, o] : tellingen)
    if (c < 0 || c >= int(kans.size()) || kans[std::size_t(c)] <= 0) {
      *verslag = QStringLiteral("category %1 cannot occur but was counted %2 times").arg(c).arg(o);
      return false;
    }
  for (std::size_t c = 0; c < kans.size(); ++c) {
    const double e = kans[c] * runs;
    const auto it = tellingen.find(int(c));
    const double o = it == tellingen.end() ? 0 : it->second;
    if (e < 5) {
      restO += o;
      restE += e;
      continue;
    }
    chi += (o - e) * (o - e) / e;
    ++vakken;
  }
  if (restE > 0) {
    chi += (restO - restE) * (restO - restE) / std::max(restE, 1.0);
    ++vakken;
  }
  const int df = std::max(1, vakken - 1);
  const double z = 3.0902;  // one-sided 0.1 %
  const double grens = df * std::pow(1 - 2.0 / (9 * df) + z * std::sqrt(2.0 / (9 * df)), 3);
  *verslag = QStringLiteral("chi2 %1 with %2 degrees of freedom, limit %3").arg(chi).arg(df).arg(grens);
  return chi < grens;
}

// One text of the text side: what, in which colour, at which row and size (x is Marge).
struct Regel {
  QString tekst;
  TColor kleur;
  double rij;
  double grootte;
};
using Regels = QList<Regel>;

}  // namespace

Q_DECLARE_METATYPE(Regels)

class TestAfmaken : public QObject {
  Q_OBJECT

  // The text side as a 1024 × 768 screen leaves it; two rotten apples.
  static void TekstKant(Toestand& s, int nr) {
    s.SimulatieNr = nr;
    s.KopVornWaarde = 1.6;
    s.Schaal = 1.6;
    s.Marge = 13;
    s.TekstBitmap.ZetGrootte(366, 645);
    s.RegelHoogte = 645 / 25;
    s.TekstBitmap.canvas().Font.ZetPixelHoogte(27);
    s.BasisTekstGrootte = PasTekstGrootteAan(s.TekstBitmap.canvas(), s.RegelHoogte);
  }
  // A series of 10000 sums of two dice on a small picture side, and its settings.
  static Instellingen TienduizendSommen(Toestand& s) {
    TekstKant(s, 1);
    s.PlaatjeBitmap.ZetGrootte(400, 400);
    s.TekenVak = TRect{10, 10, 390, 390};
    s.Diagram1.Laag = 2;
    s.Diagram1.Hoog = 12;
    s.AantalGevraagd = 10000;
    Instellingen inst = TekstInstellingen();
    inst.SteenWaarde = 2;
    return inst;
  }
  static Instellingen TekstInstellingen() {
    Instellingen inst;
    inst.SteenWaarde = 3;
    inst.PakWaarde = 2;
    inst.KopVornTekst = QStringLiteral("0,25");
    return inst;
  }
  // The texts written one by one on a clean text side.
  static QImage Verwacht(Toestand& s, const Regels& regels) {
    Bitmap b;
    b.ZetGrootte(s.TekstBitmap.Width(), s.TekstBitmap.Height());
    b.canvas().Font = s.TekstBitmap.canvas().Font;
    VulBitmap(s, b, clBtnFace);
    for (const Regel& r : regels) SchrijfTekst(s, r.tekst, r.kleur, false, s.Marge, r.rij, r.grootte, &b);
    return b.Beeld().copy();
  }

 private slots:
  void finalChartTopIsTheNextTenth_data() {
    QTest::addColumn<int>("grootste");
    QTest::addColumn<int>("runs");
    QTest::addColumn<double>("top");
    QTest::newRow("0.3 gives 0.4") << 300 << 1000 << 0.4;
    QTest::newRow("0.25 gives 0.3") << 250 << 1000 << 0.3;
    QTest::newRow("0.95 gives 1") << 950 << 1000 << 1.0;
    QTest::newRow("all in one gives 1") << 1000 << 1000 << 1.0;
    QTest::newRow("0.09 gives 0.1") << 90 << 1000 << 0.1;
  }
  void finalChartTopIsTheNextTenth() {
    QFETCH(int, grootste);
    QFETCH(int, runs);
    QFETCH(double, top);
    Toestand s;
    // The largest category first, the other runs spread so that none is larger.
    s.Diagram1.Laag = 0;
    s.Diagram1.Hoog = 0;
    s.Diagram1.Waarde(0) = grootste;
    for (int rest = runs - grootste; rest > 0; rest -= grootste)
      s.Diagram1.Waarde(++s.Diagram1.Hoog) = std::min(rest, grootste);
    s.AantalGedaan = runs;
    QVERIFY(std::abs(EindTop(s, s.Diagram1) - top) < 1e-9);
  }

  // The closing texts of every experiment, compared pixel for pixel with the texts written one
  // by one where they belong.
  void closingTextsOfASeries_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<Regels>("regels");
    const TColor rood = clRed, blauw = clBlue;
    const Regel klaar7{u"Klaar !"_s, rood, 7, 1.5}, geef7{u"Geef het aantal nieuwe"_s, blauw, 9, 1},
        simulaties7{u"simulaties in."_s, blauw, 10, 1};
    QTest::newRow("1 dice") << 1 << Regels{{u"Aantal dobbelstenen: 3"_s, blauw, 5, 1}, klaar7, geef7, simulaties7};
    QTest::newRow("2 Risk") << 2
                            << Regels{{u"Ad 3 dobbelstenen"_s, blauw, 5, 1},
                                      {u"Dik 2 dobbelstenen"_s, blauw, 6, 1},
                                      klaar7,
                                      geef7,
                                      simulaties7};
    QTest::newRow("3 Galton: balls") << 3
                                     << Regels{{u"3 keer vallen op Galtonbord."_s, blauw, 5, 1},
                                               {u"Vorn rechtsaf = 0,25"_s, blauw, 6, 1},
                                               klaar7,
                                               geef7,
                                               {u"balletjes in."_s, blauw, 10, 1}};
    QTest::newRow("4 ones") << 4 << Regels{{u"Aantal dobbelstenen: 3"_s, blauw, 5, 1}, klaar7, geef7, simulaties7};
    QTest::newRow("5 coins") << 5
                             << Regels{{u"Vorn op KOP = 0,25"_s, blauw, 5, 1},
                                       {u"Aantal munten: 3"_s, blauw, 6, 1},
                                       klaar7,
                                       geef7,
                                       simulaties7};
    QTest::newRow("6 portraits: no settings") << 6 << Regels{klaar7, geef7, simulaties7};
    QTest::newRow("7 lotto") << 7 << Regels{{u"Lotto 0,25 uit 3"_s, blauw, 5, 1.5}, klaar7, geef7, simulaties7};
    QTest::newRow("8 poker: no settings") << 8 << Regels{klaar7, geef7, simulaties7};
    QTest::newRow("9 apples: higher up") << 9 << Regels{{u"Aantal appels: 3"_s, blauw, 1, 1},
                                                        {u"Aantal rot: 2"_s, blauw, 2, 1},
                                                        {u"Aantal pakken: 2"_s, blauw, 3, 1},
                                                        {u"Klaar !"_s, rood, 4, 1.5},
                                                        {u"Geef het aantal nieuwe"_s, blauw, 6, 1},
                                                        {u"simulaties in."_s, blauw, 7, 1}};
  }
  void closingTextsOfASeries() {
    QFETCH(int, nr);
    QFETCH(Regels, regels);
    Toestand s;
    TekstKant(s, nr);
    VulBitmap(s, s.TekstBitmap, clBtnFace);
    SchrijfKlaarTeksten(s, TekstInstellingen(), QStringLiteral("Ad 3 dobbelstenen, Dik 2 dobbelstenen"));
    QVERIFY(s.TekstBitmap.Beeld() == Verwacht(s, regels));
    // Written where nobody sees them, as a series that waits for its ticks makes its end ready:
    // the same picture there, and the text side as it was.
    Bitmap proef(s.TekstBitmap.Width(), s.TekstBitmap.Height());
    proef.canvas().Font = s.TekstBitmap.canvas().Font;
    VulBitmap(s, proef, clBtnFace);
    VulBitmap(s, s.TekstBitmap, clBtnFace);
    const QImage leeg = s.TekstBitmap.Beeld();
    SchrijfKlaarTeksten(s, TekstInstellingen(), QStringLiteral("Ad 3 dobbelstenen, Dik 2 dobbelstenen"), &proef);
    QVERIFY(proef.Beeld() == Verwacht(s, regels));
    QVERIFY(s.TekstBitmap.Beeld() == leeg);
  }

  // A finish that lasts beyond a frame writes "Even afmaken !" and the settings before its first
  // new chart; one shorter than a frame leaves the text side as the series left it, for its end
  // to replace. The status line says so at once.
  void finishTexts_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("lang");
    QTest::addColumn<Regels>("regels");
    const Regel even{u"Even afmaken !"_s, clRed, 2, 1.5};
    QTest::newRow("1 dice") << 1 << true << Regels{even, {u"Aantal dobbelstenen: 3"_s, clBlue, 5, 1}};
    QTest::newRow("2 Risk") << 2 << true
                            << Regels{even,
                                      {u"Ad 3 dobbelstenen"_s, clBlue, 5, 1},
                                      {u"Dik 2 dobbelstenen"_s, clBlue, 6, 1}};
    QTest::newRow("5 coins") << 5 << true
                             << Regels{even,
                                       {u"Vorn op KOP = 0,25"_s, clBlue, 5, 1},
                                       {u"Aantal munten: 3"_s, clBlue, 6, 1}};
    QTest::newRow("8 poker") << 8 << true << Regels{even};
    QTest::newRow("1 dice, shorter than a frame") << 1 << false << Regels{{u"Worp 7"_s, clBlue, 3, 1}};
  }
  void finishTexts() {
    QFETCH(int, nr);
    QFETCH(bool, lang);
    QFETCH(Regels, regels);
    Toestand s;
    TekstKant(s, nr);
    // What the series showed.
    VulBitmap(s, s.TekstBitmap, clBtnFace);
    SchrijfTekst(s, QStringLiteral("Worp 7"), clBlue, false, s.Marge, 3, 1, &s.TekstBitmap);
    s.AantalGevraagd = 40;
    QString status;
    SerieScherm scherm;
    scherm.ZetStatus = [&status](const QString& tekst) { status = tekst; };
    // Each pause takes a millisecond or more, so forty runs last beyond a frame.
    if (lang) scherm.VerwerkBerichten = [] { QThread::msleep(1); };
    AfmaakLus(s, TekstInstellingen(), QStringLiteral("Ad 3 dobbelstenen, Dik 2 dobbelstenen"), scherm);
    QCOMPARE(s.AantalGedaan, 40);
    QCOMPARE(status, QStringLiteral("Simulatie versneld afmaken"));
    QCOMPARE(s.Afmaken, -1);
    QVERIFY(s.TekstBitmap.Beeld() == Verwacht(s, regels));
  }

  // 10000 sums of two dice: the chart is shown at most every tenth run, and once more after the
  // last; the messages are handled after every run.
  void finishRedrawsSeldomAndAfterTheLastRun() {
    Toestand s;
    const Instellingen inst = TienduizendSommen(s);
    int getoond = 0, berichten = 0, laatsteGetoond = -1;
    SerieScherm scherm;
    scherm.ToonPlaatje = [&] {
      ++getoond;
      laatsteGetoond = s.AantalGedaan;
    };
    scherm.VerwerkBerichten = [&] { ++berichten; };
    AfmaakLus(s, inst, QString(), scherm);
    QCOMPARE(s.AantalGedaan, 10000);
    QVERIFY2(getoond >= 1 && getoond <= 1000, qPrintable(QString::number(getoond)));
    QCOMPARE(laatsteGetoond, 10000);
    QCOMPARE(berichten, 10000);
    double som = 0;
    for (int i = 2; i <= 12; ++i) som += s.Diagram1.Waarde(i);
    QCOMPARE(som, 10000.0);
  }

  // Runs in quick succession let the message loop run seldom; the last run always does.
  void pausesForMessagesAreSeldomAndAfterTheLastRun() {
    int verwerkt = 0;
    BerichtenPauze pauze([&] { ++verwerkt; });
    for (int i = 0; i < 200; ++i) pauze.NaRun(false);
    QVERIFY2(verwerkt < 20, qPrintable(QString::number(verwerkt)));
    const int ervoor = verwerkt;
    pauze.NaRun(true);
    QCOMPARE(verwerkt, ervoor + 1);
    pauze.NaRun(true);
    QCOMPARE(verwerkt, ervoor + 2);
  }

  // A finish as the window runs it, with its pauses for messages, reads its clocks once every
  // few dozen runs, not twice a run.
  void theFinishReadsItsClocksSeldom() {
    Toestand s;
    const Instellingen inst = TienduizendSommen(s);
    BerichtenPauze pauze([] {});
    SerieScherm scherm;
    scherm.VerwerkBerichten = [&] { pauze.NaRun(s.AantalGedaan >= s.AantalGevraagd); };
    const int ervoor = AfmaakKlokGelezen();
    AfmaakLus(s, inst, QString(), scherm);
    QCOMPARE(s.AantalGedaan, 10000);
    const int gelezen = AfmaakKlokGelezen() - ervoor;
    // Each clock once every KlokElk runs, and once more for every chart drawn.
    QVERIFY2(gelezen <= 2 * 10000 / KlokElk + 20, qPrintable(QString::number(gelezen)));
  }

  void riskItemSplitsIntoItsPlayers() {
    const QString item = QStringLiteral("Ad 3 dobbelstenen, Dik 2 dobbelstenen");
    QCOMPARE(RiskAd(item), QStringLiteral("Ad 3 dobbelstenen"));
    QCOMPARE(RiskDik(item), QStringLiteral("Dik 2 dobbelstenen"));
  }

  // Lotto 4 of 10 with the pupil's numbers taken from the balls a fixed seed draws: the finish
  // counts k − 1 right plus the extra ball as the second prize, after the first prize.
  void lottoCategoryOfARun_data() {
    QTest::addColumn<QList<int>>("gekozenBallen");  // positions among the k + 1 drawn balls
    QTest::addColumn<int>("categorie");
    QTest::newRow("three of the four and the extra ball: second prize") << QList<int>{1, 2, 4, 5} << 5;
    QTest::newRow("the extra ball and the other three of the four") << QList<int>{2, 3, 4, 5} << 5;
    QTest::newRow("all four: first prize") << QList<int>{1, 2, 3, 4} << 4;
    QTest::newRow("three of the four, extra ball not chosen") << QList<int>{1, 3, 4} << 3;
    QTest::newRow("two of the four and the extra ball") << QList<int>{1, 2, 5} << 2;
  }
  void lottoCategoryOfARun() {
    QFETCH(QList<int>, gekozenBallen);
    QFETCH(int, categorie);
    constexpr int k = 4;
    Toestand s;
    s.SimulatieNr = 7;
    s.KopVornWaarde = k;
    s.Generator.Seed = 123457u;
    Instellingen inst;
    inst.SteenWaarde = 10;
    KaleRun(s, inst);
    std::vector<std::uint32_t> ballen(s.WerkRij.begin() + 1, s.WerkRij.begin() + k + 2);
    for (int i : gekozenBallen) inst.LottoGekozen[ballen[std::size_t(i - 1)]] = true;
    // One ball more that was not drawn, so that the ticket has k numbers where it has fewer.
    for (int b = 1; std::count(inst.LottoGekozen.begin(), inst.LottoGekozen.end(), true) < k; ++b)
      if (std::find(ballen.begin(), ballen.end(), std::uint32_t(b)) == ballen.end())
        inst.LottoGekozen[std::size_t(b)] = true;

    s.Generator.Seed = 123457u;
    s.Diagram1.Laag = 0;
    s.Diagram1.Hoog = k + 1;
    s.AantalGevraagd = 1000;
    AfmaakRun(s, inst, SerieScherm{});
    for (int c = 0; c <= k + 1; ++c) QCOMPARE(s.Diagram1.Waarde(c), c == categorie ? 1.0 : 0.0);
    QCOMPARE(s.AantalGedaan, 1);
  }

  // 25000 compact runs from a fixed seed against the exact chances: an off-by-one in a draw
  // or a category shows as a huge statistic.
  void compactRunsFollowTheTheory_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("kopVorn");
    QTest::addColumn<int>("extra");  // Risk item, or apples taken
    QTest::newRow("1 one die") << 1 << 1 << 0.0 << 0;
    QTest::newRow("1 two dice") << 1 << 2 << 0.0 << 0;
    QTest::newRow("1 three dice") << 1 << 3 << 0.0 << 0;
    QTest::newRow("2 Ad 2 Dik 1") << 2 << 1 << 0.0 << 0;
    QTest::newRow("2 Ad 3 Dik 1") << 2 << 1 << 0.0 << 1;
    QTest::newRow("2 Ad 3 Dik 2") << 2 << 1 << 0.0 << 2;
    QTest::newRow("3 Galton 5 rows p 0.5") << 3 << 5 << 0.5 << 0;
    QTest::newRow("3 Galton 8 rows p 0.3") << 3 << 8 << 0.3 << 0;
    QTest::newRow("4 six dice") << 4 << 6 << 0.0 << 0;
    QTest::newRow("4 sixteen dice") << 4 << 16 << 0.0 << 0;
    QTest::newRow("5 twelve coins p 0.5") << 5 << 12 << 0.5 << 0;
    QTest::newRow("5 four coins p 0.8") << 5 << 4 << 0.8 << 0;
    QTest::newRow("6 four portraits") << 6 << 4 << 0.0 << 0;
    QTest::newRow("6 ten portraits") << 6 << 10 << 0.0 << 0;
    QTest::newRow("7 lotto 6 of 15") << 7 << 15 << 6.0 << 0;
    QTest::newRow("7 lotto 4 of 10") << 7 << 10 << 4.0 << 0;
    QTest::newRow("8 poker") << 8 << 1 << 0.0 << 0;
    QTest::newRow("9 apples 20, 6 rotten, take 5") << 9 << 20 << 6.0 << 5;
    QTest::newRow("9 apples 10, 3 rotten, take 10") << 9 << 10 << 3.0 << 10;
  }
  void compactRunsFollowTheTheory() {
    QFETCH(int, nr);
    QFETCH(int, n);
    QFETCH(double, kopVorn);
    QFETCH(int, extra);
    Toestand s;
    s.Generator.Seed = 20261220u + std::uint32_t(nr * 97 + n);
    s.SimulatieNr = nr;
    s.KopVornWaarde = kopVorn;
    Instellingen inst;
    inst.SteenWaarde = n;
    inst.RiskItem = extra;
    inst.PakWaarde = extra;
    if (nr == 7)
      for (int b = 1; b <= int(kopVorn); ++b) inst.LottoGekozen[std::size_t(b * 2 <= n ? b * 2 : b)] = true;
    if (nr == 9)
      for (int r = 1; r <= n; ++r) s.WerkRij[std::size_t(r)] = r <= int(kopVorn) ? 1u : 0u;

    Verdeling kans, kans2;
    switch (nr) {
      case 1:
        kans = SomOgen(n);
        break;
      case 2:
        kans = Risk(extra == 0 ? 2 : 3, extra == 2 ? 2 : 1);
        break;
      case 3:
      case 5:
        kans = Binomiaal(n, kopVorn);
        break;
      case 4:
        kans = Binomiaal(n, 1.0 / 6);
        break;
      case 6:
        kans = Portretten(n);
        break;
      case 7:
        kans = Lotto(int(kopVorn), n);
        break;
      case 8:
        kans = Poker();
        break;
      case 9:
        kans = Binomiaal(extra, kopVorn / n);
        kans2 = Hypergeometrisch(n, int(kopVorn), extra);
        break;
    }
    constexpr int runs = 25000;
    std::map<int, int> tel, tel2;
    for (int r = 0; r < runs; ++r) {
      const KaleUitkomst u = KaleRun(s, inst);
      ++tel[u.Categorie];
      if (nr == 9) ++tel2[u.Categorie2];
    }
    QString verslag;
    QVERIFY2(PastBij(tel, kans, runs, &verslag), qPrintable(verslag));
    if (nr == 9) QVERIFY2(PastBij(tel2, kans2, runs, &verslag), qPrintable(QStringLiteral("without: ") + verslag));
  }
};

QTEST_MAIN(TestAfmaken)
#include "tst_afmaken.moc"
