// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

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
  QCOMPARE(e->Kaal != nullptr, simulatie);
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
  QTest::addColumn<int>("laag");
  QTest::addColumn<int>("hoog");
  QTest::addColumn<QString>("eersteNaam");
  QTest::addColumn<QString>("laatsteNaam");
  QTest::newRow("sum of 3 dice: 3 to 18") << 1 << 3 << 0.0 << 3 << 18 << "3"
                                          << "18";
  QTest::newRow("Risk: Ad and Dik") << 2 << 1 << 0.0 << 0 << 1 << "Ad"
                                    << "Dik";
  QTest::newRow("Galton 5 rows: boxes 1 to 6") << 3 << 5 << 0.5 << 0 << 5 << "1"
                                               << "6";
  QTest::newRow("lotto 6: the prizes after 6 right") << 7 << 41 << 6.0 << 0 << 7 << "0"
                                                     << "2e";
  QTest::newRow("poker: nine hands") << 8 << 1 << 0.0 << 0 << 8 << "Poker"
                                     << "Rommel";
}

void TestExperiment::chartCategories() {
  QFETCH(int, nr);
  QFETCH(int, steen);
  QFETCH(double, kopVorn);
  QFETCH(int, laag);
  QFETCH(int, hoog);
  QFETCH(QString, eersteNaam);
  QFETCH(QString, laatsteNaam);
  Toestand s;
  s.KopVornWaarde = kopVorn;
  Instellingen inst;
  inst.SteenWaarde = steen;
  TDiagram d;
  d.Waarden.fill(7);
  ZoekExperiment(nr)->Categorieen(s, inst, d);
  QCOMPARE(d.Laag, laag);
  QCOMPARE(d.Hoog, hoog);
  QCOMPARE(d.Naam(laag), eersteNaam);
  QCOMPARE(d.Naam(hoog), laatsteNaam);
  for (int i = laag; i <= hoog; ++i) QCOMPARE(d.Waarde(i), 0.0);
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

QTEST_MAIN(TestExperiment)
#include "tst_experiment.moc"
