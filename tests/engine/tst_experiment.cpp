// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <cmath>
#include <vector>

#include "Diagram.h"
#include "Experiment.h"
#include "Toestand.h"

using namespace vorn;

class TestExperiment : public QObject {
  Q_OBJECT

 private slots:
  void foundByItsNumber_data();
  void foundByItsNumber();
  void chartCategories_data();
  void chartCategories();
  void drawingAreasInsideTheirBitmap();
  void handWorkedChances();
};

void TestExperiment::foundByItsNumber_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<bool>("simulatie");
  for (int nr = 1; nr <= AantalExperimenten; ++nr) QTest::addRow("experiment %d", nr) << nr << (nr <= 9);
}

// Every experiment is found by its own number, with its steps when it runs as a series
// and its defaults inside its ranges, and its introduction within the text side's 25 rows.
void TestExperiment::foundByItsNumber() {
  QFETCH(int, nr);
  QFETCH(bool, simulatie);
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  QVERIFY(e);
  QCOMPARE(e->Nummer(), nr);
  QCOMPARE(&Beschrijving(e->Soort), e);
  QCOMPARE(e->IsSimulatie(), simulatie);
  QCOMPARE(e->Snel != nullptr, simulatie);
  QCOMPARE(e->Trekking != nullptr, simulatie);
  QCOMPARE(e->SimAantLabel != nullptr, simulatie);
  QVERIFY(e->Steen.Min <= e->Steen.Waarde && e->Steen.Waarde <= e->Steen.Max);
  QVERIFY(!e->Introductie.empty());
  for (const IntroRegel& r : e->Introductie) QVERIFY2(r.Rij >= 0 && r.Rij < 25, r.Tekst);
  QVERIFY(e->TheorieSectie);
}

void TestExperiment::chartCategories_data() {
  QTest::addColumn<int>("nr");
  QTest::addColumn<int>("steen");
  QTest::addColumn<double>("kopVorn");
  QTest::addColumn<int>("extra");  // the Risk item or the apples taken
  QTest::addColumn<int>("laag");
  QTest::addColumn<int>("hoog");
  QTest::addColumn<QString>("eersteNaam");
  QTest::addColumn<QString>("laatsteNaam");
  QTest::newRow("sum of 3 dice: 3 to 18") << 1 << 3 << 0.0 << 0 << 3 << 18 << "3"
                                          << "18";
  QTest::newRow("Risk 3 against 2: Ad and Dik") << 2 << 1 << 0.0 << 2 << 0 << 1 << "Ad"
                                                << "Dik";
  QTest::newRow("Galton 8 rows at 0.3: boxes 1 to 9") << 3 << 8 << 0.3 << 0 << 0 << 8 << "1"
                                                      << "9";
  QTest::newRow("ones of 16 dice") << 4 << 16 << 0.0 << 0 << 0 << 16 << "0"
                                   << "16";
  QTest::newRow("12 coins at 0.5") << 5 << 12 << 0.5 << 0 << 0 << 12 << "0"
                                   << "12";
  QTest::newRow("10 portraits") << 6 << 10 << 0.0 << 0 << 0 << 10 << "0"
                                << "10";
  QTest::newRow("lotto 6 of 41: the prizes after 6 right") << 7 << 41 << 6.0 << 0 << 0 << 7 << "0"
                                                           << "2e";
  QTest::newRow("lotto 2 of 3") << 7 << 3 << 2.0 << 0 << 0 << 3 << "0"
                                << "2e";
  QTest::newRow("poker: nine hands") << 8 << 1 << 0.0 << 0 << 0 << 8 << "Poker"
                                     << "Rommel";
  QTest::newRow("apples 5 of 14 with 6 rotten") << 9 << 14 << 6.0 << 5 << 0 << 5 << "0"
                                                << "5";
}

// Fresh empty categories with their labels, and one theoretical chance for each, none negative,
// together certain.
void TestExperiment::chartCategories() {
  QFETCH(int, nr);
  QFETCH(int, steen);
  QFETCH(double, kopVorn);
  QFETCH(int, extra);
  QFETCH(int, laag);
  QFETCH(int, hoog);
  QFETCH(QString, eersteNaam);
  QFETCH(QString, laatsteNaam);
  Toestand s;
  s.KopVornWaarde = kopVorn;
  Instellingen inst;
  inst.SteenWaarde = steen;
  inst.RiskItem = extra;
  inst.PakWaarde = extra;
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  TDiagram d;
  d.Waarden.fill(7);
  e->Categorieen(s, inst, d);
  QCOMPARE(d.Laag, laag);
  QCOMPARE(d.Hoog, hoog);
  QCOMPARE(d.Naam(laag), eersteNaam);
  QCOMPARE(d.Naam(hoog), laatsteNaam);
  for (int i = laag; i <= hoog; ++i) QCOMPARE(d.Waarde(i), 0.0);

  const std::vector<double> kansen = e->Kansen(s, inst);
  QCOMPARE(int(kansen.size()), d.Aantal());
  double som = 0;
  for (double k : kansen) {
    QVERIFY(k >= 0);
    som += k;
  }
  QVERIFY2(std::abs(som - 1) < 1e-9, qPrintable(QString::number(som, 'g', 15)));
}

// On a 403-pixel picture side every experiment's drawing areas lie inside the bitmap they are drawn on.
void TestExperiment::drawingAreasInsideTheirBitmap() {
  for (int nr = 1; nr <= AantalExperimenten; ++nr) {
    Toestand s;
    s.PlaatjeBitmap.ZetGrootte(395, 403);
    s.TekstBitmap.ZetGrootte(229, 403);
    s.RegelHoogte = 16;
    const ExperimentBeschrijving* e = ZoekExperiment(nr);
    e->ZetTekenVakken(s);
    const Bitmap& b = e->GrafiekOpTekst ? s.TekstBitmap : s.PlaatjeBitmap;
    for (const TRect& v : {s.TekenVak, s.TekenVak2}) {
      if (v.Right == 0 && v.Bottom == 0) continue;  // not used by this experiment
      QVERIFY2(v.Left >= 0 && v.Top >= 0 && v.Right <= b.Width() && v.Bottom <= b.Height(), e->Titel);
      QVERIFY2(v.Left < v.Right && v.Top < v.Bottom, e->Titel);
    }
  }
}

// Worked by hand: 6 of the 36 throws of two dice add up to 7; Ad's 2 dice beat Dik's one
// in 125 of the 216 throws; three balls, two drawn: both right 1/3, and otherwise the extra ball
// is always the missing number, so one right goes with the second prize.
void TestExperiment::handWorkedChances() {
  Toestand s;
  Instellingen inst;
  inst.SteenWaarde = 2;
  QCOMPARE(ZoekExperiment(1)->Kansen(s, inst)[7 - 2], 6.0 / 36);
  inst.RiskItem = 0;
  QVERIFY(std::abs(ZoekExperiment(2)->Kansen(s, inst)[0] - 125.0 / 216) < 1e-12);
  inst.SteenWaarde = 3;
  s.KopVornWaarde = 2;
  const std::vector<double> lotto = ZoekExperiment(7)->Kansen(s, inst);
  QCOMPARE(lotto[1], 0.0);
  QVERIFY(std::abs(lotto[2] - 1.0 / 3) < 1e-12);
  QVERIFY(std::abs(lotto[3] - 2.0 / 3) < 1e-12);
}

QTEST_MAIN(TestExperiment)
#include "tst_experiment.moc"
