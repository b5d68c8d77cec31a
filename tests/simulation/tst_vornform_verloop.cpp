// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a relative frequency in the simulation window: what it keeps of a series, the
// teacher's menu item that shows it in place of the bar chart, and back.
#include <QAction>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {

QAction* VerloopActie(VornForm& f) { return f.findChild<QAction*>(QStringLiteral("VerloopActie")); }

// The white of the band between the vorn's two standard errors: nothing else white is drawn
// where the running charts stand.
int Wit(const Bitmap& b, const TRect& vak) {
  int n = 0;
  for (int y = vak.Top; y < vak.Bottom; ++y)
    for (int x = vak.Left; x < vak.Right; ++x) n += b.canvas().Pixel(x, y) == clWhite;
  return n;
}

void Afmaken(VornForm& f) {
  f.FinishButtonClick();
  for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
}

}  // namespace

class TestVornFormVerloop : public QObject {
  Q_OBJECT

 private slots:
  // A seeded quick series counted run by run, then finished: after every run its course holds
  // the followed category's count, the fixed red bar or else the one with the largest vorn.
  void courseIsTheRunningCount_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("gevolgd");
    QTest::newRow("sum of two dice: 7") << 1 << 7;
    QTest::newRow("Risk: Dik's red bar") << 2 << 1;
    QTest::newRow("lotto 4 of 20: 1 right") << 7 << 1;
    QTest::newRow("apples: 2 rotten, both ways") << 9 << 2;
  }
  void courseIsTheRunningCount() {
    QFETCH(int, nr);
    QFETCH(int, gevolgd);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    v.s.Generator.Seed = 271828u;
    f.QuickImageClick();
    constexpr int runs = 1500, geteld = 150;
    AantalEdit(f)->setValue(runs);
    f.StartButtonClick();
    std::vector<TDiagram*> grafieken{&v.s.Diagram1};
    if (nr == 9) grafieken.push_back(&v.s.Diagram2);
    std::vector<std::vector<double>> tellingen(grafieken.size());
    for (int run = 1; run <= geteld; ++run) {
      QCOMPARE(v.s.AantalGedaan, run);
      for (std::size_t g = 0; g < grafieken.size(); ++g) tellingen[g].push_back(grafieken[g]->Waarde(gevolgd));
      if (run < geteld) f.KlokTimer();
    }
    Afmaken(f);
    QVERIFY(f.SerieCompleet());
    for (std::size_t g = 0; g < grafieken.size(); ++g) {
      const TVerloop& verloop = grafieken[g]->Verloop;
      QCOMPARE(verloop.Categorie, gevolgd);
      QCOMPARE(verloop.Runs(), runs);
      for (int r : {1, 2, 3, 10, 99, 100, geteld}) QCOMPARE(verloop.Waarde(r), tellingen[g][std::size_t(r - 1)] / r);
      // The finish counts as the clock does: each run adds nothing or one, up to the final count.
      for (int r = geteld + 1; r <= runs; ++r) {
        const int stap = verloop.Tellingen[std::size_t(r - 1)] - verloop.Tellingen[std::size_t(r - 2)];
        QVERIFY2(stap == 0 || stap == 1, qPrintable(QString::number(r)));
      }
      QCOMPARE(verloop.Waarde(runs), grafieken[g]->Waarde(gevolgd) / runs);
    }
    QVERIFY(v.berichten.isEmpty());
  }

  // The longest series keeps its course in 100 kB: one count of four bytes per run, the room
  // for it taken once when the series starts and once for each extra batch.
  void longestSeriesInAHundredKilobytes() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    AantalEdit(f)->setValue(10000);
    f.StartButtonClick();
    Afmaken(f);
    for (int batch = 0; batch < 15 && v.s.AantalGedaan < MaxSerie; ++batch) {
      ErbijEdit(f)->setValue(1000);
      f.StartButtonClick();
      Afmaken(f);
    }
    QCOMPARE(v.s.AantalGedaan, MaxSerie);
    const TVerloop& verloop = v.s.Diagram1.Verloop;
    QCOMPARE(verloop.Runs(), MaxSerie);
    QVERIFY2(verloop.Tellingen.capacity() * sizeof(verloop.Tellingen[0]) <= 100000,
             qPrintable(QString::number(verloop.Tellingen.capacity())));
  }

  // "Verloop van de rel. freq." (V) shows the course where the running chart stands, on the
  // picture side or on the text side, at the next chart of a slow or quick series; the same item
  // brings the bar chart back. A finished series shows it at once, in what is copied too.
  void menuItemSwitchesChartAndCourse_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("snel");
    QTest::newRow("sum of the eyes, quick") << 1 << true;
    QTest::newRow("sum of the eyes, slow") << 1 << false;
    QTest::newRow("portraits, on the text side, quick") << 6 << true;
  }
  void menuItemSwitchesChartAndCourse() {
    QFETCH(int, nr);
    QFETCH(bool, snel);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    f.show();
    QAction* actie = VerloopActie(f);
    QVERIFY(actie);
    QCOMPARE(actie->shortcut(), QKeySequence(Qt::Key_V));
    QVERIFY(!actie->isChecked());
    if (snel) f.QuickImageClick();
    AantalEdit(f)->setValue(300);
    f.StartButtonClick();
    Bitmap& grafiek = nr == 6 ? v.s.TekstBitmap : v.s.PlaatjeBitmap;
    const auto tik = [&](bool band) {
      for (int i = 0; i < 30; ++i) {
        f.KlokTimer();
        if ((Wit(grafiek, v.s.TekenVak) > 0) == band) return true;
      }
      return false;
    };
    QVERIFY(tik(false));
    actie->trigger();
    QVERIFY(v.s.VerloopTonen);
    QVERIFY(tik(true));
    actie->trigger();
    QVERIFY(!v.s.VerloopTonen);
    QVERIFY(tik(false));

    Afmaken(f);
    QVERIFY(f.SerieCompleet());
    QApplication::processEvents();
    const QImage staven = f.SchermAfbeelding();
    actie->trigger();
    const TRect plaatje{0, 0, v.s.PlaatjeBitmap.Width(), v.s.PlaatjeBitmap.Height()};
    QVERIFY(Wit(v.s.PlaatjeBitmap, plaatje) > 0);
    QApplication::processEvents();
    QVERIFY(f.SchermAfbeelding() != staven);
    actie->trigger();
    QApplication::processEvents();
    QCOMPARE(f.SchermAfbeelding(), staven);
    f.hide();
    QVERIFY(v.berichten.isEmpty());
  }
};

QTEST_MAIN(TestVornFormVerloop)
#include "tst_vornform_verloop.moc"
