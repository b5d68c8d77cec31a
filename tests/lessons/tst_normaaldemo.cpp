// SPDX-License-Identifier: GPL-3.0-or-later
// The theory of experiment 11 on the explanation screen: the chooser, the first picture and
// the demonstration step by step to its verdict and the close, for ordinary and edge settings.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "../Modaal.h"
#include "Functies.h"
#include "Hints.h"
#include "TheorieScherm.h"
#include "ZoomGrafiek.h"

using namespace vorn;
using proef::TheorieScherm;

namespace {

const char* kKnop[] = {"", "NormaalButton2", "NormaalButton1", "NormaalButton3"};
// The presses of Doorgaan up to and including the verdict, per kind.
const int kStappen[] = {0, 11, 12, 11};

// Red-ish pixels: the curve, the hatching and the red texts.
bool Rood(TColor c) { return (c & 0xFF) > 160 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100; }
int RodeInkt(const Bitmap& b, const QRect& vak) {
  int n = 0;
  const QRect binnen = vak & b.Beeld().rect().adjusted(1, 1, -1, -1);
  for (int y = binnen.top(); y <= binnen.bottom(); ++y)
    for (int x = binnen.left(); x <= binnen.right(); ++x) n += Rood(b.canvas().Pixel(x, y));
  return n;
}
QRect AlsQRect(const TRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }

// The picture side outside the zoomed chart.
QImage BuitenGrafiek(const TheorieScherm& t, const TRect& grafiek) {
  QImage beeld = t.s.PlaatjeBitmap.Beeld().copy();
  for (int y = grafiek.Top; y < grafiek.Bottom; ++y)
    for (int x = grafiek.Left; x < grafiek.Right; ++x) beeld.setPixel(x, y, 0);
  return beeld;
}

}  // namespace

class TestNormaalDemo : public QObject {
  Q_OBJECT
 private slots:
  void chooserCaptionsCarryK_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("k");
    QTest::newRow("n=30 p=0.4: k=9") << 30 << 0.4 << 9;
    QTest::newRow("n=4 p=0.1: mu-sigma below 1 gives k=1") << 4 << 0.1 << 1;
  }
  void chooserCaptionsCarryK() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, k);
    TheorieScherm t;
    t.Open(11, n, p);
    auto* paneel = t.Kind<QFrame>("NormaalKeuzePanel");
    QVERIFY(paneel->isVisible());
    QCOMPARE(LangeHint(Hint(paneel)), QStringLiteral("Theoretische vornen van welk resultaat? Maak een keuze"));
    QCOMPARE(paneel->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             QStringLiteral("Benaderen met de normale verdeling, drie demonstraties:"));
    QCOMPARE(paneel->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Maak een keuze"));
    const QString tekst[] = {QStringLiteral("P (X = %1 )"), QStringLiteral("P (X <= %1 )"),
                             QStringLiteral("P (X >= %1 )")};
    const int tag[] = {0, -1, 1}, top[] = {70, 105, 140};
    for (int i = 0; i < 3; ++i) {
      auto* knop = paneel->findChild<QPushButton*>(QStringLiteral("NormaalButton%1").arg(i + 1));
      QCOMPARE(knop->text(), tekst[i].arg(k));
      QCOMPARE(knop->property("Tag").toInt(), tag[i]);
      QCOMPARE(knop->y(), int(top[i] * 1.6));
    }
    QVERIFY(ContinueButton(t.h())->isHidden());
    QVERIFY(t.berichten.isEmpty());
  }

  // Each button's first picture, every step to the verdict with the step number going up,
  // and the press after the verdict closing the screen.
  void demonstrationRunsToItsVerdictAndCloses_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    for (int soort = 1; soort <= 3; ++soort) {
      const char* naam[] = {"", "<=", "=", ">="};
      QTest::addRow("n=30 p=0.4 P(X%sk)", naam[soort]) << soort << 30 << 0.4;
      QTest::addRow("n=1000 p=0.5 P(X%sk)", naam[soort]) << soort << 1000 << 0.5;
      QTest::addRow("n=4 p=0.01 k=0 P(X%sk)", naam[soort]) << soort << 4 << 0.01;
      QTest::addRow("n=4 p=0.99 k=n P(X%sk)", naam[soort]) << soort << 4 << 0.99;
      QTest::addRow("n=4 p=0.000001 tiny sigma P(X%sk)", naam[soort]) << soort << 4 << 1e-6;
    }
  }
  void demonstrationRunsToItsVerdictAndCloses() {
    QFETCH(int, soort);
    QFETCH(int, n);
    QFETCH(double, p);
    TheorieScherm t;
    t.Open(11, n, p);
    QTest::mouseClick(t.Kind<QPushButton>(kKnop[soort]), Qt::LeftButton);
    QVERIFY(t.Kind<QFrame>("NormaalKeuzePanel")->isHidden());
    QCOMPARE(t.h().Sectie(), soort);
    QCOMPARE(t.Tag(), 100 * soort);
    QVERIFY(!ContinueButton(t.h())->isHidden());
    QCOMPARE(t.h().focusWidget(), ContinueButton(t.h()));

    // The zoom lies inside the whole chart and holds k.
    const TDiagram& heel = t.s.Diagram1;
    const TDiagram& zoom = t.s.Diagram2;
    const int k =
        (t.p->Uitleg->findChild<QPushButton*>(QStringLiteral("NormaalButton1"))->text().split(u' ')[3]).toInt();
    QVERIFY(heel.Laag <= zoom.Laag && zoom.Laag <= k && k <= zoom.Hoog && zoom.Hoog <= heel.Hoog);
    QVERIFY(zoom.Hoog <= n);
    for (int i = zoom.Laag; i <= zoom.Hoog; ++i) QCOMPARE(zoom.Naam(i), QString::number(i));

    // The curve stays in its chart: nothing red in the free band above the zoomed chart.
    const TRect grafiek = OndersteGrafiekvak(t.s);
    const int R = t.s.RegelHoogte;
    QCOMPARE(RodeInkt(t.s.PlaatjeBitmap, QRect(1, 14 * R + 2, t.s.PlaatjeBitmap.Width() - 2, grafiek.Top - 14 * R - 2)),
             0);
    QCOMPARE(RodeInkt(t.s.PlaatjeBitmap, QRect(1, 1, t.s.PlaatjeBitmap.Width() - 2, t.s.Marge - 2)), 0);

    const QImage buiten = BuitenGrafiek(t, grafiek);
    for (int i = 0; i < kStappen[soort]; ++i) {
      QCOMPARE(t.Tag(), 100 * soort + i);
      ContinueButton(t.h())->click();
      QVERIFY(t.Open());
    }
    // Hatching and bounds stayed inside the zoomed chart, and it did get hatched.
    QCOMPARE(BuitenGrafiek(t, grafiek), buiten);
    QVERIFY(RodeInkt(t.s.PlaatjeBitmap, AlsQRect(grafiek)) > 0);
    // The verdict in red at row 23.5.
    QVERIFY(RodeInkt(t.s.TekstBitmap, QRect(1, Rond(23.5 * R), t.s.TekstBitmap.Width() - 2, R)) > 10);
    QCOMPARE(t.Tag(), 100 * soort + kStappen[soort]);
    QVERIFY(!ContinueButton(t.h())->isHidden());

    ContinueButton(t.h())->click();
    QVERIFY(!t.Open());
    QVERIFY(t.p->SimulatieVenster->isVisible());
    QVERIFY(t.berichten.isEmpty());
  }

  // Each step draws something new on the text side, the hatching steps on the zoomed chart.
  void everyStepDraws() {
    TheorieScherm t;
    t.Open(11);
    t.Kind<QPushButton>("NormaalButton1")->click();
    const TRect grafiek = OndersteGrafiekvak(t.s);
    for (int i = 0; i < kStappen[2]; ++i) {
      const QImage tekst = t.s.TekstBitmap.Beeld().copy();
      const int rood = RodeInkt(t.s.PlaatjeBitmap, AlsQRect(grafiek));
      ContinueButton(t.h())->click();
      QVERIFY2(t.s.TekstBitmap.Beeld() != tekst || RodeInkt(t.s.PlaatjeBitmap, AlsQRect(grafiek)) != rood,
               qPrintable(QString::number(200 + i)));
    }
  }

  // p = 0 and p = 1: all chance on n·p, no curve; the three demonstrations are not offered
  // and a red line on the picture side says why.
  void noSpreadOffersNoDemonstration_data() {
    QTest::addColumn<double>("p");
    QTest::newRow("p=0") << 0.0;
    QTest::newRow("p=1") << 1.0;
  }
  void noSpreadOffersNoDemonstration() {
    QFETCH(double, p);
    TheorieScherm t;
    t.Open(11, 20, p);
    QVERIFY(t.Kind<QFrame>("NormaalKeuzePanel")->isHidden());
    QVERIFY(ContinueButton(t.h())->isHidden());
    QVERIFY(!EindButton(t.h())->isHidden());
    const int R = t.s.RegelHoogte;
    QVERIFY(RodeInkt(t.s.PlaatjeBitmap, QRect(1, 16 * R, t.s.PlaatjeBitmap.Width() - 2, 2 * R)) > 10);
    QCOMPARE(StatusBalk(t.h())->text(), QStringLiteral("Geen demonstratie bij SD = 0"));
    // The chart has its bar and no curve: nothing red inside the upper chart.
    const TRect boven = BovensteGrafiekvak(t.s);
    QCOMPARE(RodeInkt(t.s.PlaatjeBitmap, QRect(QPoint(boven.Left, 2 * R), QPoint(boven.Right - 1, boven.Bottom - 1))),
             0);
    EindButton(t.h())->click();
    QVERIFY(!t.Open());
    QVERIFY(t.berichten.isEmpty());
  }

  // The simulation window's theory button opens the chooser, and the demonstration runs in the
  // screen's own event loop until the press after the verdict closes it.
  void theoryButtonRunsTheDemonstration() {
    TheorieScherm t;
    t.s.SimulatieNr = 11;
    VornForm& f = *t.p->SimulatieVenster;
    f.FormActivate();
    t.VensterKind<QSpinBox>("SteenEdit")->setValue(30);
    t.s.KopVornWaarde = 0.4;
    int stappen = 0;
    proef::Modaal m(
        &t.h(),
        [&] {
          QVERIFY(t.Kind<QFrame>("NormaalKeuzePanel")->isVisible());
          QCOMPARE(t.Kind<QPushButton>("NormaalButton2")->text(), QStringLiteral("P (X <= 9 )"));
          QTest::mouseClick(t.Kind<QPushButton>("NormaalButton2"), Qt::LeftButton);
          while (t.Open() && stappen < 20) {
            QTest::keyClick(ContinueButton(t.h()), Qt::Key_Space);
            ++stappen;
          }
        },
        [] {});
    QTest::mouseClick(t.VensterKind<QPushButton>("TheorieButton"), Qt::LeftButton);
    QVERIFY2(m.Gelukt(), m.Melding());
    QCOMPARE(stappen, 12);
    QVERIFY(t.berichten.isEmpty());
  }

  // After a demonstration the theory opens with its chooser again.
  void reopeningShowsTheChooser() {
    TheorieScherm t;
    t.Open(11);
    t.Kind<QPushButton>("NormaalButton3")->click();
    ContinueButton(t.h())->click();
    EindButton(t.h())->click();
    QVERIFY(!t.Open());
    t.Open(11, 4, 0.1);
    QVERIFY(t.Kind<QFrame>("NormaalKeuzePanel")->isVisible());
    QCOMPARE(t.Kind<QPushButton>("NormaalButton2")->text(), QStringLiteral("P (X <= 1 )"));
    QVERIFY(ContinueButton(t.h())->isHidden());
  }
};

QTEST_MAIN(TestNormaalDemo)
#include "tst_normaaldemo.moc"
