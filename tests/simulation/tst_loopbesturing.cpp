// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringList>
#include <QTest>

#include "Grenswaarden.h"
#include "Loopbesturing.h"
#include "Toestand.h"

using namespace vorn;

namespace {

// A clock the test turns by hand.
class NepKlok : public RunKlok {
 public:
  void Start() override { loopt = true; }
  void Stop() override { loopt = false; }
  bool Loopt() const override { return loopt; }
  int Interval() const override { return interval; }
  void ZetInterval(int ms) override { interval = ms; }
  bool loopt = false;
  int interval = 0;
};

// A series of runs of `fasen` slow ticks each (the quick form a whole run per tick), with the
// window's part written down.
struct Opstelling {
  Toestand s;
  NepKlok klok;
  Loopbesturing b;
  int fasen = 3;
  int stappen = 0, afmaken = 0, klaar = 0, wissels = 0;
  QStringList status;
  bool snelGetoond = false;

  explicit Opstelling(int gevraagd) : b(s, klok, Venster()) {
    s.AantalGevraagd = gevraagd;
    s.SerieGestart = -1;
  }
  RunVenster Venster() {
    RunVenster v;
    v.Stap = [this](KlokStand& k) {
      ++stappen;
      if (s.SnelModus || ++k.Tag == fasen) {
        k.Tag = 0;
        ++s.AantalGedaan;
      }
      if (!s.SnelModus && s.AantalGedaan > 4) k.Interval = std::max(KlokSnelMs, 1000 - s.AantalGedaan);
    };
    v.VersneldAfmaken = [this] { ++afmaken; };
    v.SerieKlaar = [this] { ++klaar; };
    v.ToonSnelheid = [this](bool snel) { snelGetoond = snel; };
    v.ZetStatus = [this](const QString& t) { status << t; };
    v.NaWissel = [this] { ++wissels; };
    return v;
  }
  void Tik(int n = 1) {
    for (int i = 0; i < n && klok.loopt; ++i) b.Tik();
  }
};

}  // namespace

class TestLoopbesturing : public QObject {
  Q_OBJECT

 private slots:
  void slowSeriesRunsToItsEnd();
  void quickRequestWaitsForTheRunsEnd();
  void finishRequestWaitsForTheRunsEnd();
  void sameSpeedAgainChangesNothing_data();
  void sameSpeedAgainChangesNothing();
  void completeSeriesChangesSpeedAtOnce();
  void slowIntervalShortensWithTheSeries_data();
  void slowIntervalShortensWithTheSeries();
  void extraBatchesStopAtTheCap();
};

// Three ticks a run, every tick a step; the last run stops the clock and ends the series once.
void TestLoopbesturing::slowSeriesRunsToItsEnd() {
  Opstelling o(4);
  o.b.ZetSnelheid(false);
  QCOMPARE(o.klok.interval, KlokLangzaamMs);
  QCOMPARE(o.b.Stand(), RunStand::Langzaam);
  o.b.StartKlok();
  o.Tik(100);
  QCOMPARE(o.stappen, 12);
  QCOMPARE(o.s.AantalGedaan, 4);
  QCOMPARE(o.klaar, 1);
  QVERIFY(!o.klok.loopt);
}

// Quick from the middle of a slow run: the rest of the run at 100 ms with the message, the
// switch itself at the first tick between runs, and that tick makes no step.
void TestLoopbesturing::quickRequestWaitsForTheRunsEnd() {
  Opstelling o(100);
  o.b.ZetSnelheid(false);
  o.b.StartKlok();
  o.Tik();
  QCOMPARE(o.b.Klokstand.Tag, 1);
  o.b.VraagSnel();
  QCOMPARE(o.b.Stand(), RunStand::WisselWacht);
  QCOMPARE(o.klok.interval, KlokSnelMs);
  QCOMPARE(o.status.last(), QStringLiteral("Serie eerst afmaken"));
  QCOMPARE(o.s.SnelModus, 0);
  o.Tik(2);  // the run's last two phases
  QCOMPARE(o.s.AantalGedaan, 1);
  QCOMPARE(o.s.SnelModus, 0);
  const int stappen = o.stappen;
  o.Tik();
  QCOMPARE(o.stappen, stappen);
  QCOMPARE(o.b.Stand(), RunStand::Snel);
  QVERIFY(o.snelGetoond);
  QCOMPARE(o.wissels, 1);
  QCOMPARE(o.status.last(), QString());
  o.Tik();
  QCOMPARE(o.s.AantalGedaan, 2);  // a whole run in one tick now
}

void TestLoopbesturing::finishRequestWaitsForTheRunsEnd() {
  Opstelling o(100);
  o.b.ZetSnelheid(false);
  o.b.StartKlok();
  o.Tik();
  o.b.VraagAfmaken();
  QCOMPARE(o.b.Stand(), RunStand::AfmaakWacht);
  QCOMPARE(o.klok.interval, KlokSnelMs);
  o.Tik(2);
  QCOMPARE(o.afmaken, 0);
  o.Tik();
  QCOMPARE(o.afmaken, 1);
  QVERIFY(!o.klok.loopt);
  QCOMPARE(o.b.Stand(), RunStand::Afmaken);
  QCOMPARE(o.stappen, 3);
}

void TestLoopbesturing::sameSpeedAgainChangesNothing_data() {
  QTest::addColumn<bool>("snel");
  QTest::newRow("slow, slow pressed") << false;
  QTest::newRow("quick, quick pressed") << true;
}

void TestLoopbesturing::sameSpeedAgainChangesNothing() {
  QFETCH(bool, snel);
  Opstelling o(100);
  o.b.ZetSnelheid(snel);
  o.b.StartKlok();
  o.Tik();
  const int interval = o.klok.interval;
  snel ? o.b.VraagSnel() : o.b.VraagLangzaam();
  QCOMPARE(o.s.SnelheidWissel, 0);
  QCOMPARE(o.klok.interval, interval);
  QCOMPARE(o.snelGetoond, snel);
}

void TestLoopbesturing::completeSeriesChangesSpeedAtOnce() {
  Opstelling o(10);
  o.s.AantalGedaan = 10;
  o.b.ZetSnelheid(true);
  o.b.ZetCompleet(true);
  o.b.VraagLangzaam();
  QCOMPARE(o.s.SnelModus, 0);
  QCOMPARE(o.s.SnelheidWissel, 0);
  QCOMPARE(o.klok.interval, 1000 - 10);
  o.b.VraagSnel();
  QCOMPARE(o.s.SnelModus, -1);
  QCOMPARE(o.klok.interval, KlokSnelMs);
}

void TestLoopbesturing::slowIntervalShortensWithTheSeries_data() {
  QTest::addColumn<int>("gedaan");
  QTest::addColumn<int>("interval");
  QTest::newRow("five runs: still the slow speed") << 5 << KlokLangzaamMs;
  QTest::newRow("six runs: 1000 - 6") << 6 << 994;
  QTest::newRow("950 runs: never below 100") << 950 << KlokSnelMs;
}

void TestLoopbesturing::slowIntervalShortensWithTheSeries() {
  QFETCH(int, gedaan);
  QFETCH(int, interval);
  Opstelling o(2000);
  o.s.AantalGedaan = gedaan;
  o.b.ZetSnelheid(false);
  QCOMPARE(o.klok.interval, interval);
}

// After a series of 10000, twenty batches of 1000 stop growing at 25000.
void TestLoopbesturing::extraBatchesStopAtTheCap() {
  Opstelling o(10000);
  for (int i = 0; i < 20; ++i) o.s.AantalGevraagd = o.b.MetErbij(1000);
  QCOMPARE(o.s.AantalGevraagd, MaxSerie);
}

QTEST_MAIN(TestLoopbesturing)
#include "tst_loopbesturing.moc"
