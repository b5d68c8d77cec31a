// SPDX-License-Identifier: GPL-3.0-or-later
// The mean and spread a finished series shows beside the theory, against E(X) and σ worked out
// here from each experiment's own distribution and against the runs of the result table.
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "Getallen.h"
#include "Kengetallen.h"
#include "TabelRaster.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {

struct Verdeling {
  double e = 0, sigma = 0;
};

// The sums of all 6^n throws of n dice.
Verdeling Dobbelsom(int n) {
  std::vector<int> sommen{0};
  for (int d = 0; d < n; ++d) {
    std::vector<int> verder;
    for (int s : sommen)
      for (int oog = 1; oog <= 6; ++oog) verder.push_back(s + oog);
    sommen = verder;
  }
  const double e = std::accumulate(sommen.begin(), sommen.end(), 0.0) / double(sommen.size());
  double v = 0;
  for (int s : sommen) v += (s - e) * (s - e);
  return {e, std::sqrt(v / double(sommen.size()))};
}

Verdeling Binomiaal(int n, double p, double verschuiving = 0) {
  return {n * p + verschuiving, std::sqrt(n * p * (1 - p))};
}

// m drawn from N of which K are marked: how many marked.
Verdeling Hypergeometrisch(int N, int K, int m) {
  const double p = double(K) / N;
  return {m * p, std::sqrt(m * p * (1 - p) * (N - m) / (N - 1))};
}

// The fixed points of all n! orders of n portraits.
Verdeling Rencontre(int n) {
  std::vector<int> orde(std::size_t(n), 0);
  std::iota(orde.begin(), orde.end(), 0);
  double som = 0, kwadraten = 0, keer = 0;
  do {
    int vast = 0;
    for (int i = 0; i < n; ++i) vast += orde[std::size_t(i)] == i;
    som += vast;
    kwadraten += vast * vast;
    ++keer;
  } while (std::next_permutation(orde.begin(), orde.end()));
  const double e = som / keer;
  return {e, std::sqrt(kwadraten / keer - e * e)};
}

double Getal(const QString& tekst) { return QString(tekst).replace(DecimaalTeken(), u'.').toDouble(); }

// The line with these words, or a failing test.
const KengetalRegel* Regel(const std::vector<KengetalRegel>& regels, const QString& naam) {
  for (const KengetalRegel& r : regels)
    if (r.Naam == naam) return &r;
  return nullptr;
}

// The mean and sample deviation of the runs as the result table shows them: the relative
// frequency of each outcome in row `rij`, times the runs.
Verdeling UitTabel(const QTableWidget& t, int rij, int runs, int lottoK) {
  const QList<QStringList> cellen = RasterRijen(t);
  double n = 0, som = 0, kwadraten = 0;
  std::vector<std::pair<double, double>> uitkomsten;
  for (int k = 1; k < cellen[0].size(); ++k) {
    const QString kop = cellen[0][k];
    // The lotto's prizes: all k right, and k − 1 right with the extra ball, which is not counted.
    const double x = kop == QStringLiteral("1e prijs")   ? lottoK
                     : kop == QStringLiteral("2e prijs") ? lottoK - 1
                                                         : kop.toDouble();
    const double aantal = std::round(Getal(cellen[rij][k]) * runs);
    uitkomsten.emplace_back(x, aantal);
    n += aantal;
    som += x * aantal;
  }
  const double gemiddelde = som / n;
  for (const auto& [x, aantal] : uitkomsten) kwadraten += (x - gemiddelde) * (x - gemiddelde) * aantal;
  return {gemiddelde, std::sqrt(kwadraten / (n - 1))};
}

void Afmaken(VornForm& f, int aantal) {
  AantalEdit(f)->setValue(aantal);
  f.StartButtonClick();
  f.FinishButtonClick();
  for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
}

void Stel(VornForm& f, int steen, const QString& kop, int pak) {
  SteenEdit(f)->setValue(steen);
  emit SteenEdit(f)->editingFinished();
  if (!kop.isEmpty()) {
    KopVornEdit(f)->setText(kop);
    emit KopVornEdit(f)->editingFinished();
  }
  if (pak > 0) PakAantal(f)->setValue(pak);
}

}  // namespace

Q_DECLARE_METATYPE(Verdeling)

class TestKengetallen : public QObject {
  Q_OBJECT

 private slots:
  // Every experiment whose outcome is a number, at settings other than its defaults: E(X) and
  // σ(X) as its distribution gives them, the mean and standard deviation as the table's runs
  // give them, all in four decimals with the user's separator. The apples show both ways.
  void meanAndSpreadBesideTheTheory_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("steen");
    QTest::addColumn<QString>("kop");
    QTest::addColumn<int>("pak");
    QTest::addColumn<QList<Verdeling>>("theorie");
    QTest::newRow("sum of three dice") << 1 << 3 << QString() << 0 << QList<Verdeling>{Dobbelsom(3)};
    QTest::newRow("Galton board of 6 rows, right 0,3: bins from 1")
        << 3 << 6 << "0,3" << 0 << QList<Verdeling>{Binomiaal(6, 0.3, 1)};
    QTest::newRow("ones of 7 dice") << 4 << 7 << QString() << 0 << QList<Verdeling>{Binomiaal(7, 1.0 / 6)};
    QTest::newRow("heads of 9 coins at 0,35") << 5 << 9 << "0,35" << 0 << QList<Verdeling>{Binomiaal(9, 0.35)};
    QTest::newRow("8 portraits") << 6 << 8 << QString() << 0 << QList<Verdeling>{Rencontre(8)};
    QTest::newRow("lotto 5 of 25, the extra ball not counted")
        << 7 << 25 << "5" << 0 << QList<Verdeling>{Hypergeometrisch(25, 5, 5)};
    QTest::newRow("6 of 20 apples, 7 rotten: with and without replacement")
        << 9 << 20 << "7" << 6 << QList<Verdeling>{Binomiaal(6, 7.0 / 20), Hypergeometrisch(20, 7, 6)};
  }
  void meanAndSpreadBesideTheTheory() {
    QFETCH(int, nr);
    QFETCH(int, steen);
    QFETCH(QString, kop);
    QFETCH(int, pak);
    QFETCH(QList<Verdeling>, theorie);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    Stel(f, steen, kop, pak);
    v.s.Generator.Seed = 20260314u;
    constexpr int runs = 400;
    Afmaken(f, runs);
    QVERIFY(f.SerieCompleet());

    const std::vector<KengetalRegel> regels = KengetalRegels(v.s);
    const KengetalRegel* gemiddelde = Regel(regels, QStringLiteral("gemiddelde"));
    const KengetalRegel* verwachting = Regel(regels, QStringLiteral("verwachtingswaarde E(X)"));
    const KengetalRegel* sd = Regel(regels, QStringLiteral("standaardafwijking"));
    const KengetalRegel* sigma = Regel(regels, QStringLiteral("standaardafwijking σ(X)"));
    QVERIFY(gemiddelde && verwachting && sd && sigma);
    const QRegularExpression vierDecimalen(QStringLiteral("^\\d+") + QRegularExpression::escape(DecimaalTeken()) +
                                           QStringLiteral("\\d{4}$"));
    const QTableWidget& tabel = *EindTabel(f);
    for (int k = 0; k < theorie.size(); ++k) {
      const Verdeling runsUitTabel =
          UitTabel(tabel, theorie.size() == 1 ? 2 : 2 + 2 * k, runs, Rond(v.s.KopVornWaarde));
      const std::pair<const KengetalRegel*, double> verwacht[] = {{gemiddelde, runsUitTabel.e},
                                                                  {verwachting, theorie[k].e},
                                                                  {sd, runsUitTabel.sigma},
                                                                  {sigma, theorie[k].sigma}};
      for (const auto& [regel, waarde] : verwacht) {
        QCOMPARE(regel->Getallen.size(), theorie.size());
        const QString tekst = regel->Getallen[k];
        QVERIFY2(vierDecimalen.match(tekst).hasMatch(), qPrintable(tekst));
        QVERIFY2(std::abs(Getal(tekst) - waarde) <= 0.00005 + 1e-9,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(regel->Naam, tekst).arg(waarde, 0, 'f', 6)));
      }
    }
    QVERIFY(!f.KengetallenVak().isEmpty());
    QVERIFY(v.berichten.isEmpty());
  }

  // A single run has a mean but no spread of its own.
  void oneRunHasNoStandardDeviation() {
    Venster v;
    v.Kies(5);
    VornForm& f = *v.f;
    f.StartButtonClick();
    for (int i = 0; i < 40 && v.s.AantalGedaan < 1; ++i) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, 1);
    const std::vector<KengetalRegel> regels = KengetalRegels(v.s);
    QVERIFY(!Regel(regels, QStringLiteral("standaardafwijking")));
    QVERIFY(Regel(regels, QStringLiteral("standaardafwijking σ(X)")));
    const TDiagram& d = v.s.Diagram1;
    int uitkomst = -1;
    for (int i = d.Laag; i <= d.Hoog; ++i)
      if (d.Waarde(i) == 1) uitkomst = i;
    QCOMPARE(Getal(Regel(regels, QStringLiteral("gemiddelde"))->Getallen[0]), double(uitkomst));
  }

  // Risk and poker dice have no numeric outcome: nothing is written for them.
  void nothingWithoutANumericOutcome_data() {
    QTest::addColumn<int>("nr");
    QTest::newRow("Risk") << 2;
    QTest::newRow("poker dice") << 8;
  }
  void nothingWithoutANumericOutcome() {
    QFETCH(int, nr);
    Venster v;
    v.Kies(nr);
    Afmaken(*v.f, 200);
    QVERIFY(v.f->SerieCompleet());
    QVERIFY(KengetalRegels(v.s).empty());
    QVERIFY(v.f->KengetallenVak().isEmpty());
  }

  // The lines stand on the text side, below the closing texts and below the result table where
  // it reaches over the text side, above the panel for more runs, at every screen size.
  void linesStayOnTheTextSide_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QSize>("scherm");
    for (const QSize scherm : {QSize(640, 480), QSize(1366, 768), QSize(1920, 1080)})
      for (int nr : {1, 7, 9})
        QTest::newRow(
            qPrintable(QStringLiteral("experiment %1, %2 x %3").arg(nr).arg(scherm.width()).arg(scherm.height())))
            << nr << scherm;
  }
  void linesStayOnTheTextSide() {
    QFETCH(int, nr);
    QFETCH(QSize, scherm);
    Venster v(scherm.width(), scherm.height());
    v.Kies(nr);
    VornForm& f = *v.f;
    Afmaken(f, 300);
    const QRect vak = f.KengetallenVak();
    QVERIFY(!vak.isEmpty());
    const QRect zijde(0, 0, v.s.TekstBitmap.Width(), v.s.TekstBitmap.Height());
    QVERIFY2(
        zijde.adjusted(v.s.Marge, 0, -v.s.Marge, 0).contains(vak),
        qPrintable(QStringLiteral("%1, %2, %3 x %4").arg(vak.x()).arg(vak.y()).arg(vak.width()).arg(vak.height())));
    const QPoint tekst = Tekst(f)->pos();
    const QRect tabel = EindTabel(f)->geometry().translated(-tekst);
    if (tabel.left() < zijde.right()) QVERIFY(vak.top() > tabel.bottom());
    QVERIFY(vak.bottom() < ErbijPanel(f)->y() - tekst.y());
    // Drawn there, and nothing of it outside the text side's paint box.
    int inkt = 0;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
      for (int x = vak.left(); x <= vak.right(); ++x) inkt += v.s.TekstBitmap.canvas().Pixel(x, y) != clSilver;
    QVERIFY(inkt > 0);
    QCOMPARE(Tekst(f)->size(), zijde.size());
  }
};

QTEST_MAIN(TestKengetallen)
#include "tst_kengetallen.moc"
