// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "Afmaken.h"
#include "Cellen.h"
#include "Experiment.h"
#include "Kaal.h"
#include "Onderdelen.h"
#include "Stijl.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {
int Opgeteld(const TDiagram& d) {
  double som = 0;
  for (int i = d.Laag; i <= d.Hoog; ++i) som += d.Waarde(i);
  return int(som);
}

// Starts a slow series and asks for the finish between two runs, as the finish button does.
void StartEnAfmaken(VornForm& f, Toestand& s, int aantal) {
  AantalEdit(f)->setValue(aantal);
  f.StartButtonClick();
  f.FinishButtonClick();
  for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
  (void)s;
}

std::vector<double> Tellingen(const Toestand& s) {
  std::vector<double> t;
  for (const TDiagram* d : {&s.Diagram1, &s.Diagram2})
    for (int i = d->Laag; i <= d->Hoog; ++i) t.push_back(d->Waarde(i));
  return t;
}

enum class Pauzes { Geen, VanHetVenster, NaElkeRun };

// A series of `aantal` runs from a fixed seed on a shown window, finished by the bare loop that
// lets no message through, by the window with its own pauses for the message loop, or with the
// message loop run after every run while the finish shows itself in the window's paint boxes.
std::vector<double> AfgemaaktVanZaad(int nr, int aantal, Pauzes pauzes, int* berichten) {
  Venster v;
  VornForm& f = *v.f;
  f.show();
  (void)QTest::qWaitForWindowExposed(&f);
  v.Kies(nr);
  // Choosing the experiment seeds from the clock and draws the lotto numbers with it; the start
  // fills the crate of apples. Every window must play the same numbers and the same crate.
  v.s.Generator.Seed = 20261221u;
  if (nr == 7) f.KiesLottoGetallen();
  AantalEdit(f)->setValue(aantal);
  f.StartButtonClick();
  Klok(f)->stop();
  QTimer teller;
  teller.setInterval(0);
  QObject::connect(&teller, &QTimer::timeout, [berichten] { ++*berichten; });
  teller.start();
  SerieScherm scherm;
  if (pauzes == Pauzes::NaElkeRun) {
    scherm.ToonTekst = [&] { Tekst(f)->Toon(v.s.TekstBitmap); };
    scherm.ToonPlaatje = [&] { Plaatje(f)->Toon(v.s.PlaatjeBitmap); };
    scherm.ZetStatus = [&](const QString& tekst) { StatusBalk(f)->setText(tekst); };
    scherm.VerwerkBerichten = [] { QCoreApplication::processEvents(); };
  }
  if (pauzes == Pauzes::VanHetVenster)
    f.VersneldAfmaken();
  else
    AfmaakLus(v.s, f.LeesInstellingen(), QString(), scherm);
  return v.s.AantalGedaan == aantal ? Tellingen(v.s) : std::vector<double>{};
}
}  // namespace

Q_DECLARE_METATYPE(Pauzes)

class TestVornFormAfmaken : public QObject {
  Q_OBJECT

 private slots:
  void finishCompletesEveryExperiment_data() {
    QTest::addColumn<int>("nr");
    for (int nr = 1; nr <= 9; ++nr) QTest::newRow(qPrintable(QStringLiteral("experiment %1").arg(nr))) << nr;
  }
  void finishCompletesEveryExperiment() {
    QFETCH(int, nr);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    StartEnAfmaken(f, v.s, 2000);
    QVERIFY(!Klok(f)->isActive());
    QCOMPARE(v.s.AantalGedaan, 2000);
    QCOMPARE(Opgeteld(v.s.Diagram1), 2000);
    if (nr == 9) QCOMPARE(Opgeteld(v.s.Diagram2), 2000);
    QCOMPARE(v.s.Afmaken, 0);
    QVERIFY(f.SerieCompleet());
    QVERIFY(!FinishButton(f)->isEnabled());
    QVERIFY(v.Zichtbaar(SlowButton(f)));
    QVERIFY(v.Zichtbaar(EindTabel(f)));
    QCOMPARE(StatusBalk(f)->text(), QStringLiteral("Geef aantal nieuwe simulaties in"));
    // The final chart's top is the next tenth above the highest share (of both charts for the
    // apples), at most 1; the Risk chart keeps its own scale.
    if (nr != 2) {
      double hoogste = 0;
      for (const TDiagram* d : {&v.s.Diagram1, &v.s.Diagram2})
        if (d == &v.s.Diagram1 || nr == 9)
          for (int i = d->Laag; i <= d->Hoog; ++i) hoogste = std::max(hoogste, d->Waarde(i));
      const double top = std::min(10.0, std::floor(10 * hoogste / 2000) + 1) / 10;
      QVERIFY2(std::abs(v.s.Diagram1.Maximum - top) < 1e-9, qPrintable(QString::number(v.s.Diagram1.Maximum)));
      QCOMPARE(v.s.Diagram1.Stap, 0.05);
      if (nr == 9) QCOMPARE(v.s.Diagram2.Maximum, v.s.Diagram1.Maximum);
    }
    QVERIFY(v.berichten.isEmpty());
  }

  // The result table stands clear of the final charts: above the one chart, or for the apples
  // in the band between their two charts, on a small and a wide screen.
  void resultTableLeavesTheChartsFree_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    for (const QSize scherm : {QSize(1024, 768), QSize(1920, 1080)})
      for (int nr = 1; nr <= 9; ++nr)
        QTest::newRow(
            qPrintable(QStringLiteral("experiment %1, %2 x %3").arg(nr).arg(scherm.width()).arg(scherm.height())))
            << nr << scherm.width() << scherm.height();
  }
  void resultTableLeavesTheChartsFree() {
    QFETCH(int, nr);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(nr);
    VornForm& f = *v.f;
    StartEnAfmaken(f, v.s, 200);
    QVERIFY(f.SerieCompleet());
    // The table in the coordinates of the picture side, where the charts are drawn.
    const QRect tabel = EindTabel(f)->geometry().translated(-Plaatje(f)->geometry().topLeft());
    const int M = v.s.Marge, R = v.s.RegelHoogte, th = v.s.TekstBitmap.Height();
    QVERIFY2(tabel.right() < f.width(), qPrintable(QString::number(tabel.right())));
    if (nr == 2) {
      QVERIFY(tabel.bottom() < Plaatje(f)->height());
    } else if (nr == 9) {
      const int bovensteOnder = (th - 2 * M - 5 * R) / 2 + M, ondersteBoven = (th - 2 * M - 4 * R) / 2 + 2 * M + 4 * R;
      QVERIFY2(tabel.top() >= bovensteOnder && tabel.bottom() < ondersteBoven,
               qPrintable(QStringLiteral("table %1 to %2, charts end at %3 and start at %4")
                              .arg(tabel.top())
                              .arg(tabel.bottom())
                              .arg(bovensteOnder)
                              .arg(ondersteBoven)));
    } else {
      QVERIFY2(tabel.bottom() < 2 * M + EindTabel(f)->height(), qPrintable(QString::number(tabel.bottom())));
    }
  }

  // The pauses in which the finish lets the message loop run change none of its draws: paints,
  // the status line and timers between two runs leave the settings and the random draws alone.
  void finishCountsDoNotDependOnItsPauses_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<Pauzes>("pauzes");
    for (int nr = 1; nr <= 9; ++nr) {
      QTest::newRow(qPrintable(QStringLiteral("experiment %1, the window's pauses").arg(nr)))
          << nr << Pauzes::VanHetVenster;
      QTest::newRow(qPrintable(QStringLiteral("experiment %1, messages after every run").arg(nr)))
          << nr << Pauzes::NaElkeRun;
    }
  }
  void finishCountsDoNotDependOnItsPauses() {
    QFETCH(int, nr);
    QFETCH(Pauzes, pauzes);
    int berichten = 0, kaal = 0;
    const std::vector<double> gepauzeerd = AfgemaaktVanZaad(nr, 10000, pauzes, &berichten);
    const std::vector<double> lus = AfgemaaktVanZaad(nr, 10000, Pauzes::Geen, &kaal);
    QVERIFY(!gepauzeerd.empty());
    QCOMPARE(gepauzeerd, lus);
    QVERIFY(berichten > 0);
    if (pauzes == Pauzes::NaElkeRun) QVERIFY(berichten >= 1000);
    QCOMPARE(kaal, 0);
  }

  // From one seed a whole series, its slow and quick runs, a change of speed each way, a finish,
  // an extra batch and its finish, counts what the compact runs alone count from there: every run
  // draws once and in one way, and nothing the window does between runs (its paints, the pauses of
  // the finish, a change of speed, the extra batch) draws or moves what the next run reads.
  void wholeSeriesCountsWhatTheCompactRunsCount_data() {
    QTest::addColumn<int>("nr");
    for (int nr = 1; nr <= 9; ++nr) QTest::newRow(qPrintable(QStringLiteral("experiment %1").arg(nr))) << nr;
  }
  void wholeSeriesCountsWhatTheCompactRunsCount() {
    QFETCH(int, nr);
    Venster v;
    VornForm& f = *v.f;
    f.show();
    (void)QTest::qWaitForWindowExposed(&f);
    v.Kies(nr);
    AantalEdit(f)->setValue(3000);
    f.StartButtonClick();
    Klok(f)->stop();
    while (f.Klokstand().Tag != 0) f.KlokTimer();
    // The compact runs start where the window's second run starts: the seed, the crate, the charts.
    Toestand kaal;
    kaal.SimulatieNr = nr;
    kaal.KopVornWaarde = v.s.KopVornWaarde;
    kaal.Generator = v.s.Generator;
    kaal.WerkRij = v.s.WerkRij;
    kaal.Diagram1 = v.s.Diagram1;
    kaal.Diagram2 = v.s.Diagram2;
    const Instellingen inst = f.LeesInstellingen();

    const auto tikken = [&f](int keer) {
      for (int i = 0; i < keer; ++i) {
        f.KlokTimer();
        QCoreApplication::processEvents();
      }
    };
    const auto afmaken = [&] {
      f.FinishButtonClick();
      for (int i = 0; i < 50 && !f.SerieCompleet(); ++i) tikken(1);
    };
    tikken(37);
    f.QuickButtonClick();
    tikken(60);
    f.SlowButtonClick();
    tikken(60);
    afmaken();
    QVERIFY(f.SerieCompleet());
    ErbijEdit(f)->setValue(500);
    f.StartButtonClick();
    Klok(f)->stop();
    tikken(60);
    afmaken();
    QCOMPARE(v.s.AantalGedaan, 3500);

    for (int run = 2; run <= 3500; ++run) {
      const KaleUitkomst u = KaleRun(kaal, inst);
      TelIn(kaal.Diagram1, u.Categorie);
      if (u.Categorie2 >= 0) TelIn(kaal.Diagram2, u.Categorie2);
    }
    QCOMPARE(Tellingen(v.s), Tellingen(kaal));
    QCOMPARE(v.s.Generator.Seed, kaal.Generator.Seed);
  }

  // A run the slow step had counted but the finish would otherwise count again.
  void finishRecountsFromTheChart() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    for (int i = 0; i < 9; ++i) f.KlokTimer();
    f.FinishButtonClick();
    for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, 100);
    QCOMPARE(Opgeteld(v.s.Diagram1), 100);
  }

  void eindeDuringTheFinishReturnsToTheSettings() {
    Venster v;
    v.Kies(4);
    VornForm& f = *v.f;
    SteenEdit(f)->setValue(7);
    AantalEdit(f)->setValue(10000);
    f.StartButtonClick();
    // A series continued far beyond one request, so that its finish pauses often.
    constexpr int lang = 1'000'000;
    v.s.AantalGevraagd = lang;
    f.FinishButtonClick();
    // Einde is pressed while the loop lets events through.
    QTimer::singleShot(0, &f, [&f] { EindButton(f)->click(); });
    for (int i = 0; i < 50 && v.s.AantalGedaan < lang && !KeuzePanel(f)->isVisibleTo(&f); ++i) f.KlokTimer();
    QVERIFY(v.s.AantalGedaan < lang);
    QCOMPARE(v.s.Afmaken, 0);
    QVERIFY(!Klok(f)->isActive());
    QVERIFY(v.Zichtbaar(KeuzePanel(f)));
    QVERIFY(!f.SerieCompleet());
    QCOMPARE(SteenEdit(f)->value(), 7);
    QCOMPARE(AantalEdit(f)->value(), 10000);
  }

  // The close box while the loop lets events through: the series still runs to its end on the
  // hidden window and completes there, with nothing shown. The main menu comes back meanwhile.
  void closingDuringTheFinishCompletesHidden() {
    Venster v;
    QWidget menu;
    v.f->ZetHoofdVenster(&menu);
    v.f->show();
    v.Kies(1);
    VornForm& f = *v.f;
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    StartEnAfmaken(f, v.s, 10000);
    QVERIFY(!f.isVisible());
    QVERIFY(menu.isVisible());
    QCOMPARE(v.s.AantalGedaan, 10000);
    QCOMPARE(Opgeteld(v.s.Diagram1), 10000);
    QCOMPARE(v.s.Afmaken, 0);
    QVERIFY(!Klok(f)->isActive());
    QVERIFY(f.SerieCompleet());
    QVERIFY(v.berichten.isEmpty());
  }

  void extraRunsAfterTheFinishKeepCounting() {
    Venster v;
    v.Kies(9);
    VornForm& f = *v.f;
    StartEnAfmaken(f, v.s, 300);
    QCOMPARE(v.s.AantalGedaan, 300);
    ErbijEdit(f)->setValue(100);
    f.StartButtonClick();
    f.FinishButtonClick();
    for (int i = 0; i < 60 && Klok(f)->isActive(); ++i) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, 400);
    QCOMPARE(Opgeteld(v.s.Diagram1), 400);
    QCOMPARE(Opgeteld(v.s.Diagram2), 400);
  }

  // While a series waits for its ticks the window makes ready what its end draws the first time:
  // at 3840 × 2160 the end then paints its status line, panel and table from kept captions,
  // making none.
  void theEndIsMadeReadyWhileTheSeriesWaits() {
    QApplication::setStyle(new VornStijl(6.0));
    Venster v(3840, 2160);
    VornForm& f = *v.f;
    v.Kies(1);
    f.show();
    f.StartButtonClick();
    Klok(f)->stop();
    // The wait for its ticks, until the timer has nothing left to make ready: a fixed wait is too
    // short on a busy machine or in the sanitizer build.
    QTRY_VERIFY_WITH_TIMEOUT(!KleurKlok(f)->isActive(), 60000);
    const qsizetype ervoor = VornStijl::BewaardeOpschriftenBytes();
    f.SerieKlaar();
    QApplication::processEvents();
    QCOMPARE(VornStijl::BewaardeOpschriftenBytes(), ervoor);
    QCOMPARE(StatusBalk(f)->text(), QStringLiteral("Geef aantal nieuwe simulaties in"));
    f.hide();
  }

  // The apples' end writes texts beside its final charts; the series makes them ready by writing
  // them where nobody sees them, so they must be the texts the end writes there, in its places.
  void theEndTextsMadeReadyAreThoseTheEndWrites() {
    Venster v(1920, 1080);
    VornForm& f = *v.f;
    v.Kies(9);
    f.show();
    f.StartButtonClick();
    Klok(f)->stop();
    const ExperimentBeschrijving* e = HuidigExperiment(v.s);
    QVERIFY(e && e->EindTeksten);
    using Teksten = QList<std::pair<QRect, QString>>;
    Teksten klaargemaakt, geschreven;
    Bitmap proef(v.s.PlaatjeBitmap.Width(), v.s.PlaatjeBitmap.Height());
    proef.canvas().Font = v.s.PlaatjeBitmap.canvas().Font;
    proef.canvas().ZetTekstMelder([&](const QRect& vak, const QString& t) { klaargemaakt.append({vak, t}); });
    e->EindTeksten(v.s, proef);
    v.s.PlaatjeBitmap.canvas().ZetTekstMelder([&](const QRect& vak, const QString& t) { geschreven.append({vak, t}); });
    f.SerieKlaar();
    v.s.PlaatjeBitmap.canvas().ZetTekstMelder({});
    QCOMPARE(klaargemaakt.size(), 6);
    for (const auto& tekst : klaargemaakt) QVERIFY2(geschreven.contains(tekst), qPrintable(tekst.second));
    f.hide();
  }

  // An end that comes before the wait has made it ready stops making it ready: the rest would
  // only take the turns of the message loop that paint the end.
  void anEndBeforeItIsReadyStopsMakingItReady() {
    Venster v(1024, 768);
    VornForm& f = *v.f;
    v.Kies(5);  // coins: nothing to colour first
    f.show();
    f.StartButtonClick();
    Klok(f)->stop();
    f.SerieKlaar();
    QApplication::processEvents();
    QVERIFY(!f.findChild<QWidget*>(QStringLiteral("EindProef")));
    f.hide();
  }
};

QTEST_MAIN(TestVornFormAfmaken)
#include "tst_vornform_afmaken.moc"
