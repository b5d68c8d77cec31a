// SPDX-License-Identifier: GPL-3.0-or-later
// The theory of experiment 8 on the explanation screen: the introduction, the nine results'
// buttons and the sections they run.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "../Modaal.h"
#include "Functies.h"
#include "Hints.h"
#include "TheorieScherm.h"

using namespace vorn;
using proef::TheorieScherm;

namespace {

// Text pixels of one colour: anti-aliased, so counted by their hue rather than exactly.
bool Lijkt(TColor c, TColor kleur) {
  // A TColor keeps red in its lowest byte and blue in its third, the reverse of the usual RGB
  // order.
  const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
  // Only clearly coloured pixels pass. A red one mixed half and half with silver is about (223,
  // 96, 96) and is not counted, so the count comes out lower than the number of pixels touched.
  if (kleur == clRed) return r > 160 && g < 90 && b < 90;
  if (kleur == clBlue) return b > 160 && r < 90 && g < 90;
  // Every colour other than red and blue ends here and is judged as black, so a new colour in a
  // table needs its own line above.
  return r < 70 && g < 70 && b < 70;
}
// Counts the pixels of vak that resemble the colour. The rectangle may reach past the bitmap, as
// the callers' do when they start at x and still pass the full width.
int Inkt(const Bitmap& bm, const QRect& vak, TColor kleur) {
  int n = 0;
  // The outermost pixel on each side is left out, because the black frame there would count as
  // black text.
  const QRect binnen = vak & bm.Beeld().rect().adjusted(1, 1, -1, -1);
  // bottom() and right() are the last pixels inside a QRect, hence <=. An empty intersection gives
  // no turns and a count of 0.
  for (int y = binnen.top(); y <= binnen.bottom(); ++y)
    for (int x = binnen.left(); x <= binnen.right(); ++x) n += Lijkt(bm.canvas().Pixel(x, y), kleur);
  return n;
}

}  // namespace

// Each test builds its own TheorieScherm, so no lesson state passes from one to the next. Open(8)
// brings up the chooser, a button starts a section, and Open() without a number tells whether the
// screen is still there.
class TestPokerKeuze : public QObject {
  Q_OBJECT
 private slots:
  void nineButtonsRunTheirSection_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("tekst");
    // The tops are in design pixels, 35 apart, and are scaled in the test.
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("sectie");
    QTest::newRow("Poker") << "PokerButton"
                           << "Poker" << 90 << 1;
    QTest::newRow("Carre") << "CarreButton"
                           << "Carré" << 125 << 2;
    QTest::newRow("Grote Straat") << "GrStraatButton"
                                  << "Grote Straat" << 160 << 3;
    QTest::newRow("Kleine Straat runs the straights' section 3") << "KlStraatButton"
                                                                 << "Kleine Straat" << 195 << 3;
    QTest::newRow("Full House skips section 4") << "FullHouseButton"
                                                << "Full House" << 230 << 5;
    QTest::newRow("Drie Dezelfde") << "DrieTalButton"
                                   << "Drie Dezelfde" << 265 << 6;
    QTest::newRow("Twee Paar") << "TweePaarButton"
                               << "Twee Paar" << 300 << 7;
    QTest::newRow("Een Paar") << "EenPaarButton"
                              << "Eén Paar" << 335 << 8;
    QTest::newRow("Rommel") << "RommelButton"
                            << "Rommel" << 370 << 9;
  }
  void nineButtonsRunTheirSection() {
    QFETCH(QString, naam);
    QFETCH(QString, tekst);
    QFETCH(int, top);
    QFETCH(int, sectie);
    TheorieScherm t;
    t.Open(8);
    auto* paneel = t.Kind<QFrame>("PokerKeuzePanel");
    auto* knop = paneel->findChild<QPushButton*>(naam);
    QVERIFY(knop);
    QVERIFY(knop->isVisible());
    QCOMPARE(knop->text(), tekst);
    // The section number travels in the button's Tag property; after the click below, the lesson
    // must be in that same section.
    QCOMPARE(knop->property("Tag").toInt(), sectie);
    // 1024 × 768 is 1.6 times the design size.
    QCOMPARE(paneel->geometry(), QRect(48, 8, 265, 641));
    // For the second button 125 x 1.6 = 200. Every top in the table gives a whole number, so int()
    // cuts nothing off.
    QCOMPARE(knop->geometry(), QRect(12, int(top * 1.6), 240, 41));
    // Checked before the click, so that a message caused by opening the screen is not blamed on
    // the section.
    QVERIFY(t.berichten.isEmpty());

    QTest::mouseClick(knop, Qt::LeftButton);
    QVERIFY(paneel->isHidden());
    QCOMPARE(t.h().Sectie(), sectie);
    QCOMPARE(t.Tag(), 100 * sectie + 1);  // up to the section's [toets]
    // The button comes back with the section; while the chooser stands open it is hidden.
    QVERIFY(!ContinueButton(t.h())->isHidden());
    // Its last step ends the lesson and closes the screen.
    t.h().ContinueButtonClick();
    QVERIFY(!t.Open());
  }

  void chooserCarriesItsCaptionAndHint() {
    TheorieScherm t;
    t.Open(8);
    auto* paneel = t.Kind<QFrame>("PokerKeuzePanel");
    QVERIFY(paneel->isVisible());
    QCOMPARE(paneel->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Theoretische vornen van welk resultaat? Maak een keuze ..."));
    // The hint is the label's sentence without the closing dots, so the two texts are compared
    // separately.
    QCOMPARE(LangeHint(Hint(paneel)), QStringLiteral("Theoretische vornen van welk resultaat? Maak een keuze"));
    QCOMPARE(StatusBalk(t.h())->text(), QStringLiteral("Maak jouw keuze"));
    // While the chooser is open the lesson goes on through one of the nine buttons, not through
    // this one.
    QVERIFY(ContinueButton(t.h())->isHidden());
  }

  // Every line of the introduction stands at its row in its colour, the fraction's bar at row
  // 20.5 ten margins in, nothing on the text side.
  void introductionAtItsRows_data() {
    // rij counts in text rows from the top of the picture and grootte is the letter size in rows,
    // which also sets the height of the strip that is searched.
    QTest::addColumn<double>("rij");
    QTest::addColumn<double>("grootte");
    QTest::addColumn<TColor>("kleur");
    QTest::newRow("title, red, size 2") << 0.25 << 2.0 << clRed;
    QTest::newRow("Uitleg theoretische vornen, blue") << 2.0 << 1.5 << clBlue;
    QTest::newRow("Algemeen, blue") << 3.5 << 1.5 << clBlue;
    QTest::newRow("6 x 6 x 6 x 6 x 6, black") << 6.0 << 1.0 << clBlack;
    QTest::newRow("met 5 dobbelstenen, black") << 7.0 << 1.0 << clBlack;
    QTest::newRow("two questions, blue") << 9.0 << 1.0 << clBlue;
    QTest::newRow("soorten, red") << 11.5 << 1.0 << clRed;
    QTest::newRow("rangschikkingen, red") << 12.5 << 1.0 << clRed;
    QTest::newRow("the total, black") << 15.5 << 1.0 << clBlack;
    QTest::newRow("soorten x rangschikkingen, blue") << 16.5 << 1.0 << clBlue;
    QTest::newRow("De vorn is dan, black") << 18.5 << 1.0 << clBlack;
    QTest::newRow("closing lines, red") << 22.5 << 1.0 << clRed;
    QTest::newRow("closing lines, red, second") << 23.5 << 1.0 << clRed;
  }
  void introductionAtItsRows() {
    QFETCH(double, rij);
    QFETCH(double, grootte);
    QFETCH(TColor, kleur);
    TheorieScherm t;
    t.Open(8);
    const Bitmap& b = t.s.PlaatjeBitmap;
    const int R = t.s.RegelHoogte;
    // The row is turned into pixels with the current line height, so the test does not depend on
    // the size of the screen.
    const int boven = Rond(rij * R);
    // More than ten pixels, not an exact count: the number depends on the font and its smoothing.
    QVERIFY(Inkt(b, QRect(0, boven, b.Width(), Rond(R * grootte)), kleur) > 10);
    // The text side may not hold a single pixel of the row's colour. Inkt skips the edge, so a
    // frame does not count.
    QCOMPARE(Inkt(t.s.TekstBitmap, t.s.TekstBitmap.Beeld().rect(), kleur), 0);
  }

  void fractionOverSevenThousand() {
    TheorieScherm t;
    t.Open(8);
    const Bitmap& b = t.s.PlaatjeBitmap;
    const int R = t.s.RegelHoogte, y = Rond(20.5 * R), x = 10 * t.s.Marge;
    // The bar: an unbroken blue line starting at x, between the numerator and the denominator.
    auto streep = [&](int rij) {
      // Compared exactly and not through Lijkt, since a drawn line has the pure colour; 31 pixels
      // in a row are more than the letters around it are expected to give.
      for (int dx = 0; dx <= 30; ++dx)
        if (b.canvas().Pixel(x + dx, rij) != clBlue) return false;
      return true;
    };
    int balk = -1;
    // Looks down from row 20.5 over the height of one row and stops at the first match. The bar
    // may stand a little below the row's top, and balk stays -1 if there is none.
    for (int dy = 0; dy < R && balk < 0; ++dy)
      if (streep(y + dy)) balk = y + dy;
    QVERIFY(balk > y);
    // Two pixels to the left is still background, so the bar starts at the margin and does not run
    // through from the edge.
    QCOMPARE(b.canvas().Pixel(x - 2, balk), clSilver);
    QVERIFY(Inkt(b, QRect(x, y - R, b.Width(), R), clBlue) > 10);     // soorten x rangschikkingen
    QVERIFY(Inkt(b, QRect(x, balk + 1, b.Width(), R), clBlue) > 10);  // 7776
  }

  // The simulation window's theory button opens the chooser; a choice runs its section in the
  // screen's own event loop.
  void theoryButtonOpensTheChooser() {
    TheorieScherm t;
    t.s.SimulatieNr = 8;
    VornForm& f = *t.p->SimulatieVenster;
    f.FormActivate();
    // Prepared before the click, because the click below does not return until the theory screen
    // closes. The first function does the checks while that screen is open; the second presses the
    // end button so that the loop can finish.
    proef::Modaal m(
        &t.h(),
        [&] {
          QVERIFY(t.Kind<QFrame>("PokerKeuzePanel")->isVisible());
          QCOMPARE(t.h().Sectie(), 0);
          QTest::mouseClick(t.Kind<QPushButton>("KlStraatButton"), Qt::LeftButton);
          // Kleine Straat runs section 3, so the lesson halts at 100 x 3 + 1.
          QCOMPARE(t.Tag(), 301);
        },
        [&] { EindButton(t.h())->click(); });
    QTest::mouseClick(t.VensterKind<QPushButton>("TheorieButton"), Qt::LeftButton);
    // A QVERIFY that fails inside the function above leaves only that function, so the outcome of
    // the run is asked for separately here.
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(!t.Open());
  }

  // The choice clears the picture side; the text side keeps what it had.
  void choiceClearsThePictureSideOnly() {
    TheorieScherm t;
    t.Open(8);
    Bitmap& tekst = t.s.TekstBitmap;
    // A marker pixel on the text side: had the choice cleared that bitmap as well, it would be
    // gone.
    tekst.canvas().ZetPixel(5, 5, clRed);
    t.Kind<QPushButton>("CarreButton")->click();
    QCOMPARE(tekst.canvas().Pixel(5, 5), clRed);
    const Bitmap& plaatje = t.s.PlaatjeBitmap;
    // Leaves out one pixel at the left and top and two at the right and bottom, which keeps the
    // frame out of the count.
    const QRect binnen = plaatje.Beeld().rect().adjusted(1, 1, -2, -2);
    // The silver pixels must equal the whole area, so not one pixel of the introduction may
    // remain.
    QCOMPARE(proef::Telling(plaatje, binnen, clSilver), binnen.width() * binnen.height());
    QCOMPARE(plaatje.canvas().Pixel(0, 0), clBlack);
    QCOMPARE(plaatje.canvas().Pixel(plaatje.Width() - 1, plaatje.Height() - 1), clBlack);
  }

  // However the last lesson ended, the theory opens with the introduction and the buttons.
  void reopeningShowsTheIntroductionAgain_data() {
    // The two ways to leave a lesson: broken off by the end button, or run on from its halt to the
    // last step.
    QTest::addColumn<bool>("metEinde");
    QTest::newRow("after Einde in the middle of a section") << true;
    QTest::newRow("after the lesson's end") << false;
  }
  void reopeningShowsTheIntroductionAgain() {
    QFETCH(bool, metEinde);
    TheorieScherm t;
    t.Open(8);
    t.Kind<QPushButton>("FullHouseButton")->click();
    if (metEinde)
      EindButton(t.h())->click();
    else
      t.h().ContinueButtonClick();
    QVERIFY(!t.Open());
    // The same object is opened again on purpose; a hidden chooser or an old section number left
    // from the first lesson would show here.
    t.Open(8);
    QVERIFY(t.Kind<QFrame>("PokerKeuzePanel")->isVisible());
    QVERIFY(ContinueButton(t.h())->isHidden());
    QCOMPARE(t.h().Sectie(), 0);
    const Bitmap& b = t.s.PlaatjeBitmap;
    // The title is the only part of the introduction checked, in the top two rows, where it starts
    // at row 0.25.
    QVERIFY(Inkt(b, QRect(0, 0, b.Width(), 2 * t.s.RegelHoogte), clRed) > 10);
  }
};

// Widgets and mouse clicks need a full QApplication, which this macro provides.
QTEST_MAIN(TestPokerKeuze)
#include "tst_pokerkeuze.moc"
