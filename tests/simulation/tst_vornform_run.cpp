// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Onderdelen.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using namespace vorn::proef;

namespace {

// Ticks the clock by hand until the phase counter is back at 0 (between two runs).
void TotEindeRun(VornForm& f) {
  for (int i = 0; i < 100 && f.Klokstand().Tag > 0; ++i) f.KlokTimer();
  QVERIFY(f.Klokstand().Tag == 0);
}

// A series brought to its last run and completed: the state that offers more runs.
void MaakAf(Venster& v) {
  v.s.AantalGedaan = v.s.AantalGevraagd - 1;
  v.f->Klokstand().Tag = 0;
  for (int i = 0; i < 100 && Klok(*v.f)->isActive(); ++i) v.f->KlokTimer();
  QCOMPARE(v.s.AantalGedaan, v.s.AantalGevraagd);
  QVERIFY(!Klok(*v.f)->isActive());
  QVERIFY(v.f->SerieCompleet());
}

}  // namespace

class TestVornFormRun : public QObject {
  Q_OBJECT

 private slots:
  void startRunsANewSeries_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("snel");
    for (int nr = 1; nr <= 9; ++nr) {
      QTest::newRow(qPrintable(QStringLiteral("%1 slow").arg(nr))) << nr << false;
      QTest::newRow(qPrintable(QStringLiteral("%1 quick").arg(nr))) << nr << true;
    }
  }
  void startRunsANewSeries() {
    QFETCH(int, nr);
    QFETCH(bool, snel);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    if (snel) f.QuickImageClick();
    AantalEdit(f)->setValue(700);
    f.StartButtonClick();
    QCOMPARE(v.s.SerieGestart, -1);
    QCOMPARE(v.s.AantalGevraagd, 700);
    QCOMPARE(TotFreqLabel(f)->text(), QStringLiteral("700"));
    QVERIFY(Klok(f)->isActive());
    QCOMPARE(Klok(f)->interval(), snel ? 100 : 1500);
    QVERIFY((snel ? QuickButton(f) : SlowButton(f))->isChecked());
    QVERIFY(v.s.Diagram1.Absoluut && v.s.Diagram2.Absoluut);
    QVERIFY(v.Zichtbaar(StatusPanel(f)));
    QVERIFY(FinishButton(f)->isEnabled());
    for (QWidget* w :
         std::initializer_list<QWidget*>{KeuzePanel(f), TheorieButton(f), StartButton(f), HelpButton(f), ErbijPanel(f)})
      QVERIFY2(!v.Zichtbaar(w), qPrintable(w->objectName()));
    // The first tick came at once: a quick tick is a whole run, a slow one the first phase.
    QCOMPARE(v.s.AantalGedaan, snel ? 1 : 0);
    QCOMPARE(f.Klokstand().Tag, snel ? 0 : 1);
    if (nr == 2) QCOMPARE(f.TheorieVraag().Sectie, 1);
  }

  void seriesStartDescribesTheChart_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("steen");
    QTest::addColumn<int>("laag");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<double>("stap");
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<QString>("asNaam");
    QTest::newRow("1 two dice: 2 to 12, steps of 5 %")
        << 1 << 2 << 2
        << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s}
        << 0.05 << false << "    som";
    QTest::newRow("2 Risk: Ad and Dik") << 2 << 0 << 0 << QStringList{u"Ad"_s, u"Dik"_s} << 0.1 << true
                                        << u"  Winnaar"_s;
    QTest::newRow("3 five rows: bins 1 to 6, steps of 20 %")
        << 3 << 5 << 0 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s} << 0.2 << false << u"bakje"_s;
    QTest::newRow("4 three dice: 0 to 3 ones")
        << 4 << 3 << 0 << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s} << 0.1 << true << u"    enen"_s;
    QTest::newRow("6 three teachers") << 6 << 3 << 0 << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s} << 0.1 << false
                                      << u" Goed"_s;
    QTest::newRow("7 six balls drawn: the two prizes after 0 to 5")
        << 7 << 20 << 0 << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"1e"_s, u"2e"_s} << 0.1 << false
        << u" Goed"_s;
    QTest::newRow("8 poker categories") << 8 << 0 << 0
                                        << QStringList{u"Poker"_s,         u"Carré"_s,      u"Grote straat"_s,
                                                       u"Kleine Straat"_s, u"Full House"_s, u"3 Dezelfde"_s,
                                                       u"2 Paar"_s,        u"1 Paar"_s,     u"Rommel"_s}
                                        << 0.1 << true << "   Resultaat";
  }
  void seriesStartDescribesTheChart() {
    QFETCH(int, nr);
    QFETCH(int, steen);
    QFETCH(int, laag);
    QFETCH(QStringList, namen);
    QFETCH(double, stap);
    QFETCH(bool, liggend);
    QFETCH(QString, asNaam);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    if (steen) SteenEdit(f)->setValue(steen);
    if (nr == 7) {
      KopVornEdit(f)->setText(QStringLiteral("6"));
      f.KopVornEditExit();
    }
    // Counts of an earlier series must not survive.
    v.s.Diagram1.Waarden.fill(3);
    f.QuickImageClick();
    f.StartButtonClick();
    const TDiagram& d = v.s.Diagram1;
    QCOMPARE(d.Laag, laag);
    QCOMPARE(d.Aantal(), int(namen.size()));
    for (int i = 0; i < namen.size(); ++i) QCOMPARE(d.Naam(laag + i), namen[i]);
    QCOMPARE(d.Stap, stap);
    QCOMPARE(d.Liggend, liggend);
    QCOMPARE(d.AsNaam, asNaam);
    QCOMPARE(d.Procent, true);
    QCOMPARE(d.Tussenruimte, Rond(2 * v.s.Schaal));
    // Only the first run is counted.
    double som = 0;
    for (int i = d.Laag; i <= d.Hoog; ++i) som += d.Waarde(i);
    QCOMPARE(som, 1.0);
    if (nr == 3) QCOMPARE(v.s.GaltonHoogte, steen);
  }

  void applesStartWithAFreshCrate() {
    Venster v;
    v.Kies(9);
    VornForm& f = *v.f;
    SteenEdit(f)->setValue(20);
    KopVornEdit(f)->setText(QStringLiteral("5"));
    f.KopVornEditExit();
    f.StartButtonClick();
    int rot = 0;
    for (int i = 1; i <= 20; ++i) rot += int(v.s.WerkRij[std::size_t(i)] % 2);
    QCOMPARE(rot, 5);
    QCOMPARE(v.s.Diagram2.Aantal(), v.s.Diagram1.Aantal());
    QCOMPARE(v.s.Diagram2.Hoog, PakAantal(f)->value());
  }

  void riskStartClearsTheCrossTable() {
    Venster v;
    v.Kies(2);
    for (auto& rij : v.s.RiskTabel) rij.fill(7);
    v.s.WerkRij.fill(7);
    RiskBox(*v.f)->ZetItemIndex(2);
    v.f->QuickImageClick();
    v.f->StartButtonClick();
    QCOMPARE(v.f->TheorieVraag().Sectie, 3);
    int som = 0;
    for (int a = 1; a <= 6; ++a)
      for (int d = 1; d <= 6; ++d) som += v.s.RiskTabel[std::size_t(a)][std::size_t(d)];
    QCOMPARE(som, 1);
    int totalen = 0;
    for (int i = 1; i <= 12; ++i) totalen += int(v.s.WerkRij[std::size_t(i)]);
    QCOMPARE(totalen, 2);
  }

  // Every experiment comes to the end of a short series, of an extra batch and of a second series
  // in the same visit, at either speed; none of them hangs.
  void everyExperimentRunsToItsEnd_data() { startRunsANewSeries_data(); }
  void everyExperimentRunsToItsEnd() {
    QFETCH(int, nr);
    QFETCH(bool, snel);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    if (snel) f.QuickImageClick();
    const auto loopAf = [&](int gevraagd) {
      v.s.AantalGevraagd = gevraagd;
      for (int i = 0; i < 2000 && Klok(f)->isActive(); ++i) f.KlokTimer();
      QVERIFY(!Klok(f)->isActive());
      QCOMPARE(v.s.AantalGedaan, gevraagd);
      QVERIFY(f.SerieCompleet());
    };
    f.StartButtonClick();
    loopAf(6);
    f.StartButtonClick();
    loopAf(9);
    f.EindButtonClick();
    f.StartButtonClick();
    QVERIFY(v.s.AantalGedaan <= 1);
    loopAf(3);
  }

  void diceAreColouredOnEveryScreen_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("nr");
    for (const QSize& scherm : {QSize(1024, 768), QSize(1920, 1080), QSize(1366, 768), QSize(1280, 1024)})
      for (int nr : {1, 2, 8})
        QTest::newRow(qPrintable(QStringLiteral("%1 at %2 x %3").arg(nr).arg(scherm.width()).arg(scherm.height())))
            << scherm.width() << scherm.height() << nr;
  }
  // On a wide screen the window is fitted by its height, so the dice are smaller than Schaal
  // says: a fill seeded by Schaal missed them and left them white.
  void diceAreColouredOnEveryScreen() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, nr);
    Venster v(breedte, hoogte);
    v.Kies(nr);
    VornForm& f = *v.f;
    if (nr == 1) SteenEdit(f)->setValue(3);
    if (nr == 2) RiskBox(f)->ZetItemIndex(2);
    f.QuickImageClick();
    f.StartButtonClick();
    const Toestand& s = v.s;
    const int W = s.TekstBitmap.Width(), H = s.TekstBitmap.Height(), M = s.Marge, R = s.RegelHoogte;
    for (int run = 0; run < 3; ++run) {
      if (run > 0) f.KlokTimer();
      const int kleurRun = s.AantalGedaan - 1;
      // A point of the white body that no pip covers, in the die of side w at (x, y).
      auto romp = [&](int x, int y, int w) { return s.TekstBitmap.canvas().Pixel(x + w / 2, y + w * 15 / 100); };
      if (nr == 1) {
        const int w = (H - 5 * M - 2 * R) / 3;
        for (int i = 0; i < 3; ++i) QCOMPARE(romp(M, M + i * (w + M), w), s.Kleuren[std::size_t((kleurRun + i) % 5)]);
      } else if (nr == 2) {
        const int w = (W - 4 * M) / 3;
        for (int i = 0; i < 3; ++i) QCOMPARE(romp(M + i * (w + M), Rond(1.75 * R) + M, w), clAqua);
        for (int j = 0; j < 2; ++j) QCOMPARE(romp(M + j * (w + M), M + w + 4 * R, w), clYellow);
      } else {
        const int w = (H - 6 * M - 4 * R) / 5;
        for (int i = 0; i < 5; ++i)
          QCOMPARE(romp((W - w) / 2, M + i * (w + M), w), s.Kleuren[std::size_t((kleurRun + i) % 5)]);
      }
    }
  }

  void portraitsKeepToTheirBands_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("1024 x 768") << 1024 << 768;
    QTest::newRow("1920 x 1080") << 1920 << 1080;
    QTest::newRow("1366 x 768") << 1366 << 768;
  }
  // Ten portraits in two bands: the line between the bands and the frame at the foot stay
  // whole, so no photo runs into the other band or off the picture.
  void portraitsKeepToTheirBands() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(6);
    VornForm& f = *v.f;
    SteenEdit(f)->setValue(10);
    f.QuickImageClick();
    f.StartButtonClick();
    const Bitmap& b = v.s.PlaatjeBitmap;
    for (int x = 0; x < b.Width(); ++x) {
      QCOMPARE(b.canvas().Pixel(x, b.Height() / 2), clBlack);
      QCOMPARE(b.canvas().Pixel(x, b.Height() - 1), clBlack);
    }
  }

  void lottoSeriesChecksThePupilsNumbers() {
    Venster v;
    v.Kies(7);
    const std::vector<int> getallen = v.f->LottoGetallen();
    v.f->StartButtonClick();
    int gekozen = 0;
    for (int n = 1; n <= 41; ++n) {
      const bool hoort = std::find(getallen.begin(), getallen.end(), n) != getallen.end();
      QCOMPARE(v.f->LeesInstellingen().LottoGekozen[std::size_t(n)], hoort);
      gekozen += hoort;
    }
    QCOMPARE(gekozen, 4);
  }

  // A speed change asked for in the middle of a slow run waits for its end; the rest of the
  // run already plays at 100 ms.
  void quickButtonDuringASlowRunWaitsForItsEnd() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.StartButtonClick();
    QVERIFY(f.Klokstand().Tag > 0);
    f.QuickButtonClick();
    QCOMPARE(v.s.SnelheidWissel, -1);
    QCOMPARE(Klok(f)->interval(), 100);
    QCOMPARE(StatusBalk(f)->text(), QStringLiteral("Serie eerst afmaken"));
    QVERIFY(SlowRadio(f)->isChecked());
    // Even far into the series, where the slow step sets its own interval after every tick.
    v.s.AantalGedaan = 300;
    f.KlokTimer();
    QCOMPARE(Klok(f)->interval(), 100);
    TotEindeRun(f);
    QVERIFY(SlowRadio(f)->isChecked());
    const int gedaan = v.s.AantalGedaan;
    f.KlokTimer();
    QVERIFY(QuickRadio(f)->isChecked());
    QCOMPARE(v.s.SnelModus, -1);
    QCOMPARE(v.s.SnelheidWissel, 0);
    QCOMPARE(Klok(f)->interval(), 100);
    QCOMPARE(v.s.AantalGedaan, gedaan);
    QVERIFY(StatusBalk(f)->text().isEmpty());
    f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, gedaan + 1);
  }

  // A slow apples run takes its sample out of the crate picture; the quick form leaves the
  // picture alone, so the switch itself must put the apples back.
  void applesAreBackInTheCrateAfterASwitchToQuick() {
    Venster v;
    v.Kies(9);
    VornForm& f = *v.f;
    f.StartButtonClick();
    TotEindeRun(f);
    const Toestand& s = v.s;
    const int M = s.Marge, R = s.RegelHoogte, a = (s.PlaatjeBitmap.Height() - 6 * M - 6 * R) / 10;
    // The button face is silver while the program runs.
    const auto leeg = [&] {
      int gaten = 0;
      for (int r = 1; r <= SteenEdit(f)->value(); ++r) {
        const int x = ((r - 1) % 10) * a + 3 * M, y = (9 - (r - 1) / 10) * a + 3 * M + 3 * R;
        gaten += s.PlaatjeBitmap.canvas().Pixel(x + a / 2, y + a / 2) == clSilver;
      }
      return gaten;
    };
    QVERIFY(leeg() > 0);  // the sample without replacement is out of the crate
    f.QuickButtonClick();
    f.KlokTimer();
    QVERIFY(QuickRadio(f)->isChecked());
    QCOMPARE(leeg(), 0);
    for (int i = 0; i < 3; ++i) f.KlokTimer();
    QCOMPARE(leeg(), 0);
  }

  void slowButtonDuringQuickRunsSwitchesAtTheNextTick() {
    Venster v;
    v.Kies(5);
    VornForm& f = *v.f;
    f.QuickImageClick();
    f.StartButtonClick();
    f.SlowButtonClick();
    QCOMPARE(v.s.SnelheidWissel, -1);
    QCOMPARE(Klok(f)->interval(), 100);
    f.KlokTimer();
    QVERIFY(SlowRadio(f)->isChecked());
    QVERIFY(SlowButton(f)->isChecked());
    QCOMPARE(Klok(f)->interval(), 1500);
  }

  void changingYourMindCallsTheSwitchOff() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.StartButtonClick();
    f.QuickButtonClick();
    f.SlowButtonClick();
    QCOMPARE(v.s.SnelheidWissel, 0);
    QVERIFY(SlowButton(f)->isChecked());
    QCOMPARE(Klok(f)->interval(), 1500);
    TotEindeRun(f);
    f.KlokTimer();
    QVERIFY(SlowRadio(f)->isChecked());
  }

  void sameSpeedButtonChangesNothing_data() {
    QTest::addColumn<bool>("snel");
    QTest::newRow("slow button while slow") << false;
    QTest::newRow("quick button while quick") << true;
  }
  void sameSpeedButtonChangesNothing() {
    QFETCH(bool, snel);
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    if (snel) f.QuickImageClick();
    f.StartButtonClick();
    const int interval = Klok(f)->interval();
    if (snel)
      f.QuickButtonClick();
    else
      f.SlowButtonClick();
    QCOMPARE(v.s.SnelheidWissel, 0);
    QCOMPARE(Klok(f)->interval(), interval);
    QVERIFY((snel ? QuickButton(f) : SlowButton(f))->isChecked());
  }

  void finishIsAskedForAndWaitsForTheRunsEnd() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.StartButtonClick();
    f.FinishButtonClick();
    QCOMPARE(v.s.Afmaken, -1);
    QVERIFY(FinishButton(f)->isChecked());
    QCOMPARE(Klok(f)->interval(), 100);
    QCOMPARE(StatusBalk(f)->text(), QStringLiteral("Serie eerst afmaken"));
    // Mid-run ticks still play the run.
    const int tag = f.Klokstand().Tag;
    f.KlokTimer();
    QCOMPARE(f.Klokstand().Tag, tag + 1);
    // Einde clears the request and returns to the settings.
    f.EindButtonClick();
    QCOMPARE(v.s.Afmaken, 0);
    QVERIFY(!Klok(f)->isActive());
    QVERIFY(v.Zichtbaar(KeuzePanel(f)));
  }

  void lastRunCompletesTheSeries() {
    Venster v;
    v.Kies(4);
    VornForm& f = *v.f;
    f.QuickImageClick();
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    for (int i = 0; i < 200 && Klok(f)->isActive(); ++i) f.KlokTimer();
    QVERIFY(!Klok(f)->isActive());
    QCOMPARE(v.s.AantalGedaan, 100);
    QVERIFY(f.SerieCompleet());
    QVERIFY(v.Zichtbaar(ErbijEdit(f)));
    QVERIFY(v.Zichtbaar(StartButton(f)));
    QCOMPARE(v.s.Afmaken, 0);
  }

  void extraBatchesStopGrowingAt25000() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.QuickImageClick();
    AantalEdit(f)->setValue(10000);
    f.StartButtonClick();
    MaakAf(v);
    const auto opgeteld = [&] {
      double som = 0;
      for (int i = v.s.Diagram1.Laag; i <= v.s.Diagram1.Hoog; ++i) som += v.s.Diagram1.Waarde(i);
      return som;
    };
    for (int keer = 1; keer <= 20; ++keer) {
      ErbijEdit(f)->setValue(1000);
      const int voor = v.s.AantalGedaan;
      const double geteld = opgeteld();
      f.StartButtonClick();
      QCOMPARE(v.s.AantalGevraagd, std::min(25000, 10000 + 1000 * keer));
      // The series goes on: its counts stay.
      QCOMPARE(v.s.AantalGedaan, voor);
      QCOMPARE(TotFreqLabel(f)->text(), QString::number(v.s.AantalGevraagd));
      if (voor < 25000) {
        QVERIFY(!v.Zichtbaar(ErbijPanel(f)));
        QVERIFY(Klok(f)->isActive());
        QCOMPARE(f.Klokstand().Tag, 0);
        MaakAf(v);
      } else {
        // Nothing left to add: the batch runs nothing and the series stays complete.
        QVERIFY(!Klok(f)->isActive());
        QVERIFY(f.SerieCompleet());
        QVERIFY(v.Zichtbaar(ErbijPanel(f)));
        QCOMPARE(opgeteld(), geteld);
      }
    }
    QCOMPARE(v.s.AantalGevraagd, 25000);
    QCOMPARE(v.s.AantalGedaan, 25000);
  }

  // Once the series is complete the speed buttons act at once, with the slow interval
  // shortened by the runs made so far.
  void speedChangeWhileCompleteIsImmediate_data() {
    QTest::addColumn<int>("gedaan");
    QTest::addColumn<int>("langzaam");
    QTest::newRow("5 runs: 1500 ms") << 5 << 1500;
    QTest::newRow("6 runs: 994 ms") << 6 << 994;
    QTest::newRow("500 runs: 500 ms") << 500 << 500;
    QTest::newRow("950 runs: 100 ms") << 950 << 100;
  }
  void speedChangeWhileCompleteIsImmediate() {
    QFETCH(int, gedaan);
    QFETCH(int, langzaam);
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.QuickImageClick();
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    v.s.AantalGevraagd = gedaan;
    MaakAf(v);
    f.SlowButtonClick();
    QVERIFY(SlowRadio(f)->isChecked());
    QCOMPARE(v.s.SnelheidWissel, 0);
    QCOMPARE(Klok(f)->interval(), langzaam);
    f.QuickButtonClick();
    QVERIFY(QuickRadio(f)->isChecked());
    QCOMPARE(Klok(f)->interval(), 100);
    // The extra batch starts at the speed last set.
    f.SlowButtonClick();
    f.StartButtonClick();
    QCOMPARE(Klok(f)->interval(), langzaam);
    QVERIFY(SlowRadio(f)->isChecked());
  }

  // During an extra batch the extra-runs edit is still "visible" behind its hidden panel;
  // a speed button must still wait for the end of the run, not cut it in half.
  void speedChangeDuringAnExtraBatchWaitsForTheRunsEnd() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.StartButtonClick();
    v.s.AantalGevraagd = 20;
    TotEindeRun(f);
    MaakAf(v);
    f.StartButtonClick();
    f.KlokTimer();
    QVERIFY(f.Klokstand().Tag > 0);
    QVERIFY(!f.SerieCompleet());
    f.QuickButtonClick();
    QCOMPARE(v.s.SnelheidWissel, -1);
    QVERIFY(SlowRadio(f)->isChecked());
  }

  void comparisonsDrawAtOnceWithoutClock_data() {
    QTest::addColumn<int>("nr");
    QTest::newRow("10 binomial against hypergeometric") << 10;
    QTest::newRow("11 binomial against normal") << 11;
  }
  void comparisonsDrawAtOnceWithoutClock() {
    QFETCH(int, nr);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    f.StartButtonClick();
    QVERIFY(!Klok(f)->isActive());
    QVERIFY(!v.Zichtbaar(StatusPanel(f)));
    QVERIFY(!v.Zichtbaar(KeuzePanel(f)));
    QVERIFY(v.Zichtbaar(TabelButton(f)));
    QVERIFY(!v.s.Diagram1.Absoluut);
    QCOMPARE(v.s.SerieGestart, -1);
    // The picture side shows the charts.
    QVERIFY(Plaatje(*v.f)->Beeld() == v.s.PlaatjeBitmap.Beeld());
    f.EindButtonClick();
    QVERIFY(v.Zichtbaar(KeuzePanel(f)));
    QVERIFY(!v.Zichtbaar(TabelButton(f)));
  }

  // Closed by its close box with the table shown, the window opens the next time with the charts
  // and a table button that shows the table.
  void comparisonTableStartsOverAfterTheCloseBox() {
    Venster v;
    VornForm& f = *v.f;
    f.show();
    v.Kies(10);
    f.StartButtonClick();
    TabelButton(f)->click();
    QVERIFY(v.Zichtbaar(EindTabel(f)));
    f.close();
    f.show();
    v.Kies(10);
    f.StartButtonClick();
    QCOMPARE(TabelButton(f)->text(), QStringLiteral("&Tabel"));
    TabelButton(f)->click();
    QVERIFY(v.Zichtbaar(EindTabel(f)));
  }
};

QTEST_MAIN(TestVornFormRun)
#include "tst_vornform_run.moc"
