// SPDX-License-Identifier: GPL-3.0-or-later
// Quick runs draw again only where their pictures changed: run by run, the work bitmaps must
// hold what drawing them whole gives, for every experiment, up to the end of its series.
#include <QImage>
#include <QtTest>
#include <vector>

#include "Experiment.h"
#include "Onderdelen.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {

struct Beelden {
  std::vector<QImage> tekst, plaatje;
  std::vector<QRect> grafieken;  // where the charts stand
  bool grafiekOpTekst = false;
};

QRect Vak(const TRect& r) { return QRect(r.Left, r.Top, r.Breedte(), r.Hoogte()); }

// A quick series of experiment nr from a fixed seed, its pictures after every tick and after
// the finish; `heel` makes every drawing start afresh, as if nothing had been drawn before it.
// With `langzaam` ticks the series starts slowly and is then made quick, as a teacher does.
Beelden SnelleSerie(int nr, int breedte, int hoogte, bool heel, int langzaam = 0) {
  Venster v(breedte, hoogte);
  v.Kies(nr);
  VornForm& f = *v.f;
  v.s.Generator.Seed = 20261221u;
  if (nr == 7) f.KiesLottoGetallen();
  if (langzaam == 0) f.QuickImageClick();
  AantalEdit(f)->setValue(60);
  auto vergeet = [&] {
    if (!heel) return;
    v.s.TekstBitmap.canvas().AllesGewijzigd();
    v.s.PlaatjeBitmap.canvas().AllesGewijzigd();
  };
  Beelden b;
  auto bewaar = [&] {
    b.tekst.push_back(v.s.TekstBitmap.Beeld().copy());
    b.plaatje.push_back(v.s.PlaatjeBitmap.Beeld().copy());
  };
  vergeet();
  f.StartButtonClick();
  Klok(f)->stop();
  for (int tik = 0; tik < langzaam; ++tik) {
    vergeet();
    f.KlokTimer();
  }
  if (langzaam > 0) f.QuickButtonClick();
  for (int tik = 0; tik < 40; ++tik) {
    vergeet();
    f.KlokTimer();
    bewaar();
  }
  vergeet();
  f.FinishButtonClick();
  for (int i = 0; i < 5 && !f.SerieCompleet(); ++i) f.KlokTimer();
  bewaar();
  b.grafieken = {Vak(v.s.TekenVak), Vak(v.s.TekenVak2)};
  b.grafiekOpTekst = HuidigExperiment(v.s)->GrafiekOpTekst;
  return b;
}

// The pixels in which two pictures differ, within `binnen` when it is given.
int Verschil(const QImage& a, const QImage& b, const std::vector<QRect>& binnen) {
  QRegion gebied;
  for (const QRect& r : binnen) gebied += r;
  if (binnen.empty()) gebied = a.rect();
  int n = 0;
  for (const QRect& r : gebied& a.rect())
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

class TestVornFormOpname : public QObject {
  Q_OBJECT

 private slots:
  // Some experiments write texts again on every run where nothing clears them first, such as
  // labels that reach out of a chart's area: drawn whole, those darken run by run, drawn anew
  // they stay as first drawn. Those are compared within their charts, the others throughout.
  void quickRunsShowWhatWholeDrawingsShow_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("langzaam");
    for (int nr = 1; nr <= 9; ++nr) {
      const bool alles = nr != 2 && nr != 4 && nr != 7 && nr != 9;
      QTest::newRow(qPrintable(QStringLiteral("%1 at 1024 x 768").arg(nr))) << nr << 1024 << 768 << alles << 0;
      QTest::newRow(qPrintable(QStringLiteral("%1 at 1920 x 1080").arg(nr))) << nr << 1920 << 1080 << alles << 0;
      // One tick, the start of a slow run, and some slow runs.
      for (int langzaam : {1, 25})
        QTest::newRow(qPrintable(QStringLiteral("%1 at 1024 x 768, %2 slow ticks first").arg(nr).arg(langzaam)))
            << nr << 1024 << 768 << alles << langzaam;
    }
  }
  void quickRunsShowWhatWholeDrawingsShow() {
    QFETCH(int, nr);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(bool, alles);
    QFETCH(int, langzaam);
    const Beelden opgenomen = SnelleSerie(nr, breedte, hoogte, false, langzaam);
    const Beelden heel = SnelleSerie(nr, breedte, hoogte, true, langzaam);
    QCOMPARE(opgenomen.tekst.size(), heel.tekst.size());
    const std::vector<QRect> overal, grafieken = heel.grafieken;
    for (std::size_t i = 0; i < heel.tekst.size(); ++i) {
      const int tekst = Verschil(opgenomen.tekst[i], heel.tekst[i], alles || !heel.grafiekOpTekst ? overal : grafieken);
      const int plaatje =
          Verschil(opgenomen.plaatje[i], heel.plaatje[i], alles || heel.grafiekOpTekst ? overal : grafieken);
      if (alles || heel.grafiekOpTekst)
        QVERIFY2(tekst == 0, qPrintable(QStringLiteral("text side, tick %1: %2 pixels").arg(i).arg(tekst)));
      if (alles || !heel.grafiekOpTekst)
        QVERIFY2(plaatje == 0, qPrintable(QStringLiteral("picture side, tick %1: %2 pixels").arg(i).arg(plaatje)));
    }
  }

  // With VORN_ZONDER_OPNAME=1 the canvases record nothing and every drawing is drawn whole: the
  // work bitmaps hold the same pixels, tick by tick, as with the recordings; but for a label that
  // reaches out of its chart, as at 640 x 480, which drawn whole darkens run by run.
  void withoutRecordingsThePixelsAreTheSame_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<bool>("alles");
    for (int nr : {1, 3, 5, 6, 8}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 at 1024 x 768").arg(nr))) << nr << 1024 << 768 << true;
      QTest::newRow(qPrintable(QStringLiteral("%1 at 640 x 480").arg(nr))) << nr << 640 << 480 << (nr != 3);
    }
    QTest::newRow("6 at 1920 x 1080") << 6 << 1920 << 1080 << true;
  }
  void withoutRecordingsThePixelsAreTheSame() {
    QFETCH(int, nr);
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(bool, alles);
    const Beelden opgenomen = SnelleSerie(nr, breedte, hoogte, false);
    qputenv("VORN_ZONDER_OPNAME", "1");
    const Beelden zonder = SnelleSerie(nr, breedte, hoogte, false);
    qunsetenv("VORN_ZONDER_OPNAME");
    QCOMPARE(zonder.tekst.size(), opgenomen.tekst.size());
    const std::vector<QRect> overal;
    for (std::size_t i = 0; i < opgenomen.tekst.size(); ++i) {
      const int tekst = Verschil(zonder.tekst[i], opgenomen.tekst[i], overal);
      const int plaatje = Verschil(zonder.plaatje[i], opgenomen.plaatje[i], alles ? overal : opgenomen.grafieken);
      QVERIFY2(tekst == 0, qPrintable(QStringLiteral("text side, tick %1: %2 pixels").arg(i).arg(tekst)));
      QVERIFY2(plaatje == 0, qPrintable(QStringLiteral("picture side, tick %1: %2 pixels").arg(i).arg(plaatje)));
    }
  }

  // A paint box repaints what changed in few pieces: a piece costs about as much as copying
  // thousands of pixels more.
  void aPaintBoxRepaintsTheChangeInFewPieces_data() {
    QTest::addColumn<QRegion>("gewijzigd");
    QTest::addColumn<QRegion>("geverfd");
    QTest::newRow("two bar ends side by side, joined")
        << (QRegion(10, 40, 30, 2) + QRegion(50, 40, 30, 2)) << QRegion(10, 40, 70, 2);
    QTest::newRow("two far apart in a tall band, kept apart")
        << (QRegion(0, 0, 20, 100) + QRegion(900, 0, 20, 100)) << (QRegion(0, 0, 20, 100) + QRegion(900, 0, 20, 100));
    QRegion verspreid;
    for (int x = 0; x < 400; x += 40)
      for (int y = 0; y < 400; y += 20) verspreid += QRect(x + y % 7, y, 5, 5);
    QTest::newRow("many small ones, the rectangle around them") << verspreid << QRegion(verspreid.boundingRect());
    QTest::newRow("nothing") << QRegion() << QRegion();
  }
  void aPaintBoxRepaintsTheChangeInFewPieces() {
    QFETCH(QRegion, gewijzigd);
    QFETCH(QRegion, geverfd);
    const QRegion gebied = VerfGebied(gewijzigd);
    QCOMPARE(gebied, geverfd);
    QVERIFY((gewijzigd - gebied).isEmpty());
  }
};

QTEST_MAIN(TestVornFormOpname)
#include "tst_vornform_opname.moc"
