// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "Functies.h"
#include "Pixels.h"
#include "Tekenen.h"

using namespace vorn;
using namespace vorn::toets;

namespace {

// Picks the formula by which schrijfTekstPlacesTheText works out the expected left edge: x itself,
// half the free width, or the free width less the margin.
enum class Plek { Gewoon, Midden, Rechts };

// The width of a text in the font SchrijfTekst gives it.
int Breedte(const Toestand& s, const QString& tekst, double grootte = 1, bool vet = false) {
  // The one-pixel bitmap only supplies a canvas to measure on; nothing is drawn. The size must be
  // worked out as SchrijfTekst does it, or every expected TekstX below shifts.
  Bitmap b(1, 1);
  b.canvas().Font.Size = Rond(s.BasisTekstGrootte * grootte);
  b.canvas().Font.Bold = vet;
  return b.canvas().TextWidth(tekst);
}

// Round numbers keep the expected pixels easy to work out: row 2 starts at 2 * 16 = 32, and a size
// factor of 1.5 gives font size 18. Tests that need another scale or colour set it after this
// call.
void Standaard(Toestand& s) {
  s.Schaal = 1;
  s.Marge = 8;
  s.RegelHoogte = 16;
  s.BasisTekstGrootte = 12;
  s.HelpKleur = clBtnFace;
}

}  // namespace
// Must stand at global scope, outside the unnamed namespace, and before the first addColumn<Plek>
// or QFETCH of a Plek.
Q_DECLARE_METATYPE(Plek)

class TestTekenen : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first test, so the colour holds for the whole class.
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  // Only exactly −1 and −2 align; the text never starts left of the target's edge then.
  void schrijfTekstPlacesTheText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("doelBreedte");
    QTest::addColumn<Plek>("plek");
    const QString kort = QStringLiteral("Som van de Ogen");
    const QString lang = QStringLiteral("Een heel lange regel die niet past");
    QTest::newRow("x = 10 is the left edge") << 10.0 << kort << 300 << Plek::Gewoon;
    QTest::newRow("x = -1 centres") << -1.0 << kort << 300 << Plek::Midden;
    QTest::newRow("x = -2 right-aligns a margin from the edge") << -2.0 << kort << 300 << Plek::Rechts;
    QTest::newRow("x = -1 with a text wider than the target: at 0") << -1.0 << lang << 120 << Plek::Midden;
    QTest::newRow("x = -2 with a text wider than the target: at 0") << -2.0 << lang << 120 << Plek::Rechts;
    QTest::newRow("x = -1.0001 is a position, not a code") << -1.0001 << kort << 300 << Plek::Gewoon;
    QTest::newRow("x = -2.5 is a position, not a code") << -2.5 << kort << 300 << Plek::Gewoon;
    QTest::newRow("x = 20.5 rounds half to even") << 20.5 << kort << 300 << Plek::Gewoon;
  }
  // Qt Test runs this once for each row of the _data slot with the same name. The QFETCH names and
  // types must match the columns there.
  void schrijfTekstPlacesTheText() {
    QFETCH(double, x);
    QFETCH(QString, tekst);
    QFETCH(int, doelBreedte);
    QFETCH(Plek, plek);
    Toestand s;
    Standaard(s);
    Bitmap b(doelBreedte, 100);
    b.canvas().Brush.Color = Achtergrond;
    b.canvas().FillRect({0, 0, b.Width(), b.Height()});
    const int w = Breedte(s, tekst);
    double links = x;
    // With a target of 300 and a text of 100 the left edge is 100. A text of 200 in a target of
    // 120 would give −40, which becomes 0.
    if (plek == Plek::Midden) links = std::max(0.0, (doelBreedte - w) * 0.5);
    // With the same 300 and 100 the left edge is 300 − 100 − 8 = 192, so the margin stays free on
    // the right.
    if (plek == Plek::Rechts) links = std::max(0.0, double(doelBreedte - w - s.Marge));

    // Passes the raw x, not links: the function has to work out the alignment itself.
    SchrijfTekst(s, tekst, clBlack, false, x, 2, 1, &b);

    // The sum is rounded, not the left edge alone. With half to even, 20.5 + 100 gives 120, but
    // 20.5 + 101 gives 122.
    QCOMPARE(s.TekstX, Rond(links + w));
    const QRect inkt = InktVak(b, QRect(0, 0, b.Width(), b.Height()));
    QVERIFY(!inkt.isNull());
    // Glyphs start a little right of their origin; they never start left of it.
    QVERIFY2(inkt.left() >= std::max(0, Rond(links) - 1) && inkt.left() <= std::max(0, Rond(links)) + 3,
             qPrintable(QStringLiteral("ink starts at %1, text at %2").arg(inkt.left()).arg(links)));
    // One pixel of room, as the glyphs may reach slightly past the measured width.
    QVERIFY(inkt.right() <= Rond(links) + w + 1);
    // Row 2 of 16 pixels: the text's top is at 32.
    QVERIFY(inkt.top() >= 32 && inkt.bottom() < 32 + 2 * s.RegelHoogte);
  }

  void schrijfTekstSetsTheFontAndLeavesTheBrushClear() {
    Toestand s;
    Standaard(s);
    s.HelpKleur = clYellow;
    Bitmap b(200, 60);
    // The solid brush and the italic font are set on purpose, so that the checks below only pass
    // if SchrijfTekst changes both.
    b.canvas().Brush.Style = BrushStyle::Solid;
    b.canvas().Font.Italic = true;
    SchrijfTekst(s, QStringLiteral("Kop"), clBlue, true, 5, 0.5, 1.5, &b.canvas());
    const Canvas& c = b.canvas();
    // Base size 12 times the factor 1.5.
    QCOMPARE(c.Font.Size, 18);
    QVERIFY(c.Font.Bold);
    QVERIFY(!c.Font.Italic);
    QCOMPARE(c.Font.Color, clBlue);
    QCOMPARE(c.Brush.Style, BrushStyle::Clear);
    QCOMPARE(c.Brush.Color, clYellow);
    QCOMPARE(s.TekstX, 5 + Breedte(s, QStringLiteral("Kop"), 1.5, true));
    // The text has no box behind it.
    QCOMPARE(TelKleur(b, QRect(0, 0, 200, 60), clYellow), 0);
  }

  void schrijfTekstWithoutATargetDrawsNothing() {
    Toestand s;
    Standaard(s);
    // An arbitrary value that must survive all three calls: without a target, TekstX may not move
    // either.
    s.TekstX = 1234;
    // The casts choose the Canvas and the Bitmap overload. The bare nullptr further down fits both
    // pointer types equally well, so it relies on an overload that prefers it.
    SchrijfTekst(s, QStringLiteral("niets"), clRed, false, 10, 1, 1, static_cast<Canvas*>(nullptr));
    SchrijfTekst(s, QStringLiteral("niets"), clRed, false, 10, 1, 1, static_cast<Bitmap*>(nullptr));
    SchrijfTekst(s, QStringLiteral("niets"), clRed, false, 10, 1, 1, nullptr);
    QCOMPARE(s.TekstX, 1234);
  }

  // A line continued after a scaled text: the sign and its text move TekstX on together.
  void schrijfOngeveerContinuesAfterTheText() {
    Toestand s;
    Standaard(s);
    Bitmap b(300, 60);
    VulBitmap(s, b, Achtergrond);
    const QString begin = QStringLiteral("P(X = 3)");
    SchrijfTekst(s, begin, clBlue, false, 10, 1, 1, &b);
    const int na = 10 + Breedte(s, begin);
    QCOMPARE(s.TekstX, na);
    SchrijfOngeveer(s, QStringLiteral("0,5"), clRed, b, s.TekstX, 1, 1);
    // The end is measured with a plain "=" in the text: the approximation sign takes the same room
    // as " =", so a line has the same length with either sign.
    QCOMPARE(s.TekstX, na + Breedte(s, QStringLiteral(" = 0,5")));
    // The tildes stand in the room of " =", the number after " = ".
    const int is = Breedte(s, QStringLiteral(" = "));
    QVERIFY(Tel(b, QRect(na, 0, Breedte(s, QStringLiteral(" ~")), 60), Rood) > 0);
    // The search starts past " = ", so the tildes to its left cannot be taken for the number.
    const QRect getal = InktVak(b, QRect(na + is, 0, 300 - na - is, 60));
    QVERIFY(!getal.isNull());
    QVERIFY(getal.left() <= na + is + 3);
  }

  void continuedTextMovesOn() {
    Toestand s;
    Standaard(s);
    Bitmap b(200, 40);
    VulBitmap(s, b, Achtergrond);
    // The same size as the base size in Standaard, so Breedte measures in the font that
    // TekstVerder draws with here.
    b.canvas().Font.Size = 12;
    int x = 7;
    TekstVerder(s, x, 5, QStringLiteral("ab"), b, clBlack);
    QCOMPARE(x, 7 + Breedte(s, QStringLiteral("ab")));
    TekstVerder(s, x, 5, QStringLiteral("cd"), b, clBlack);
    // x is moved by the first call and is the start of the second. The two widths are added, not
    // measured as one "abcd", because each piece is placed on its own.
    QCOMPARE(x, 7 + Breedte(s, QStringLiteral("ab")) + Breedte(s, QStringLiteral("cd")));
    QCOMPARE(b.canvas().Brush.Style, BrushStyle::Clear);
    QCOMPARE(InktVak(b, QRect(0, 0, 200, 40)).left() >= 7, true);
  }

  // The one-pixel frame of KaderBitmap survives every band that is cleared.
  void wisRegelsKeepsTheFrame_data() {
    QTest::addColumn<double>("van");
    QTest::addColumn<double>("tot");
    QTest::addColumn<int>("eersteGewist");
    QTest::addColumn<int>("laatsteGewist");
    // A band runs from van * 16 + 1 up to and including tot * 16: here 33 to 64. In the last row
    // of this table 1.5 * 16 = 24 gives 25, and 2.25 * 16 = 36. Ends beyond the bitmap stop at 98,
    // just above the edge at 99.
    QTest::newRow("rows 2 to 4") << 2.0 << 4.0 << 33 << 64;
    QTest::newRow("from row 0 the top edge stays") << 0.0 << 1.0 << 1 << 16;
    QTest::newRow("beyond the bottom stops above the bottom edge") << 3.0 << 30.0 << 49 << 98;
    QTest::newRow("fractions of rows round") << 1.5 << 2.25 << 25 << 36;
  }
  // The rows of 16 leave a strip of 20 pixels below the 25th in a bitmap of 420: a band to the last
  // row clears it too, one that stops short of it leaves it.
  void wisRegelsTakesTheStripBelowTheLastRow_data() {
    QTest::addColumn<double>("tot");
    QTest::addColumn<int>("laatsteGewist");
    // Row 25 ends at 25 * 16 = 400, yet clearing goes on to 418, the last line above the frame at
    // 419. At 24.5 the band ends at 392 and everything below stays.
    QTest::newRow("to row 25: to the frame") << 25.0 << 418;
    QTest::newRow("beyond it: to the frame") << 40.0 << 418;
    QTest::newRow("to row 24.5: the strip stays") << 24.5 << 392;
  }
  void wisRegelsTakesTheStripBelowTheLastRow() {
    QFETCH(double, tot);
    QFETCH(int, laatsteGewist);
    Toestand s;
    Standaard(s);
    Bitmap b(100, 420);
    VulBitmap(s, b, clRed);
    // The frame comes after the fill, which would otherwise paint over it.
    KaderBitmap(s, b, clBlack);
    WisRegels(s, b, 20, tot);
    const Canvas& c = b.canvas();
    QCOMPARE(c.Pixel(50, laatsteGewist), Achtergrond);
    // One line past the band is either the black frame, at 419, or red that was never cleared, at
    // 393.
    QCOMPARE(c.Pixel(50, laatsteGewist + 1), laatsteGewist == 418 ? clBlack : clRed);
  }
  void wisRegelsKeepsTheFrame() {
    QFETCH(double, van);
    QFETCH(double, tot);
    QFETCH(int, eersteGewist);
    QFETCH(int, laatsteGewist);
    Toestand s;
    Standaard(s);
    Bitmap b(100, 100);
    VulBitmap(s, b, clRed);
    KaderBitmap(s, b, clBlack);
    WisRegels(s, b, van, tot);
    const Canvas& c = b.canvas();
    for (int y = 0; y < 100; ++y) {
      const bool gewist = y >= eersteGewist && y <= laatsteGewist;
      const bool rand = y == 0 || y == 99;
      // Column 50 is followed over the full height, so a band that is one line too long or too
      // short fails. The edge is tested first, as it must stay black even where a band touches it.
      QCOMPARE(c.Pixel(50, y), rand ? clBlack : gewist ? Achtergrond : clRed);
      QCOMPARE(c.Pixel(0, y), clBlack);
      QCOMPARE(c.Pixel(99, y), clBlack);
    }
    // Checks the corners of the band: clearing has to reach columns 1 and 98, right up to the
    // frame on both sides.
    QCOMPARE(c.Pixel(1, eersteGewist), Achtergrond);
    QCOMPARE(c.Pixel(98, laatsteGewist), Achtergrond);
  }

  void kaderBitmapDrawsTheEdgeAndKeepsThePenColour() {
    Toestand s;
    Standaard(s);
    Bitmap b(30, 20);
    VulBitmap(s, b, Achtergrond);
    b.canvas().Pen.Color = clGreen;
    b.canvas().Pen.Width = 4;
    KaderBitmap(s, b, clRed);
    QCOMPARE(b.canvas().Pen.Color, clGreen);
    // Unlike the colour, the pen width is not put back: it was 4 and stays at 1 afterwards.
    QCOMPARE(b.canvas().Pen.Width, 1);
    // The four corners belong to two sides each, hence the −4: 60 + 40 − 4 = 96 pixels.
    QCOMPARE(TelKleur(b, QRect(0, 0, 30, 20), clRed), 2 * 30 + 2 * 20 - 4);
    QCOMPARE(TelKleur(b, QRect(1, 1, 28, 18), clRed), 0);
  }

  void percentLineInPercentAndDesignPixels() {
    Toestand s;
    Standaard(s);
    // Design pixels are multiplied by the scale, so the width of 2 becomes 3. The end points are
    // percentages and do not depend on it.
    s.Schaal = 1.5;
    Bitmap b(200, 100);
    VulBitmap(s, b, Achtergrond);
    ProcentLijn(s, b, 10, 50, 90, 50, 2, clBlue);  // from (20, 50) to (180, 50), 3 pixels wide
    QCOMPARE(b.canvas().Pen.Width, 3);
    QCOMPARE(TelKleur(b, QRect(100, 0, 1, 100), clBlue), 3);
    QCOMPARE(b.canvas().Pixel(100, 50), clBlue);
    QCOMPARE(b.canvas().Pixel(25, 50), clBlue);
    QCOMPARE(b.canvas().Pixel(175, 50), clBlue);
    // The outer strips begin a few pixels beyond the ends at 20 and 180, which leaves room for the
    // pen's line caps.
    QCOMPARE(TelKleur(b, QRect(0, 0, 15, 100), clBlue) + TelKleur(b, QRect(186, 0, 14, 100), clBlue), 0);
  }

  // A letter sits on a disc as large as the letter; '.' is a small dot with no text.
  void letterBall_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<bool>("metTekst");
    QTest::newRow("'.' at scale 1: radius 4") << QChar(u'.') << 1.0 << false;
    QTest::newRow("'.' at scale 2.5: radius 10") << QChar(u'.') << 2.5 << false;
    QTest::newRow("'W' wider than high") << QChar(u'W') << 1.0 << true;
    QTest::newRow("'i' higher than wide") << QChar(u'i') << 1.0 << true;
  }
  void letterBall() {
    QFETCH(QChar, letter);
    QFETCH(double, schaal);
    QFETCH(bool, metTekst);
    Toestand s;
    Standaard(s);
    s.Schaal = schaal;
    Bitmap b(120, 120);
    VulBitmap(s, b, Achtergrond);
    // Set before measuring and before LetterBal, so that w and h belong to the font the letter is
    // drawn in.
    b.canvas().Font.Size = 14;
    const int w = b.canvas().TextWidth(QString(letter)), h = b.canvas().TextHeight(QString(letter));
    // A letter's disc takes half of its larger side, so 'W' goes by its width and 'i' by its
    // height. The dot follows the scale only: 4 * 2.5 = 10.
    const int r = metTekst ? Rond(0.5 * std::max(w, h)) : Rond(4 * schaal);
    LetterBal(s, 60, 60, letter, b, clYellow);
    const Canvas& c = b.canvas();
    for (const QPoint binnen :
         {QPoint(60 - r + 2, 60), QPoint(60 + r - 2, 60), QPoint(60, 60 - r + 2), QPoint(60, 60 + r - 2)})
      QVERIFY2(c.Pixel(binnen.x(), binnen.y()) != Achtergrond, "the disc reaches its radius");
    // The left and top points lie one pixel further out than the right and bottom ones, which
    // leaves room for how a disc falls on whole pixels. For r = 4 they are at 54 and 65.
    for (const QPoint buiten :
         {QPoint(60 - r - 2, 60), QPoint(60 + r + 1, 60), QPoint(60, 60 - r - 2), QPoint(60, 60 + r + 1)})
      QCOMPARE(c.Pixel(buiten.x(), buiten.y()), Achtergrond);
    // Lightness runs from 0 to 255 and pure yellow is near 127, so a value below 80 can only come
    // from the letter, not from the disc.
    auto donker = [](const Bitmap& bm, int x, int y) { return Kleur(bm, x, y).lightness() < 80; };
    QCOMPARE(Tel(b, QRect(0, 0, 120, 120), donker) > 0, metTekst);
    QCOMPARE(c.Brush.Style, BrushStyle::Clear);
  }

  // A line that just fits the text side at 640 × 480, written from the side's margin, ends
  // within the margin wherever the side grows, in every size factor: the letters and the margin
  // grow with the side, however much larger the rows let the letters be.
  void aLineThatFitsAtTheDesignFitsAtEverySize_data() {
    QTest::addColumn<int>("breedte");  // the text side, as the simulation window lays it out
    QTest::addColumn<int>("regelHoogte");
    QTest::addColumn<int>("marge");
    QTest::addColumn<int>("statusPixels");  // the status line's letters, from which the base size is fitted
    QTest::newRow("640 x 480") << 230 << 16 << 8 << 17;
    QTest::newRow("1024 x 768") << 368 << 26 << 13 << 27;
    QTest::newRow("1280 x 1024") << 460 << 35 << 16 << 34;
    QTest::newRow("1366 x 768") << 368 << 26 << 17 << 27;
    QTest::newRow("1920 x 1080") << 517 << 37 << 24 << 38;
    QTest::newRow("3840 x 2160") << 1035 << 76 << 48 << 76;
  }
  void aLineThatFitsAtTheDesignFitsAtEverySize() {
    QFETCH(int, breedte);
    QFETCH(int, regelHoogte);
    QFETCH(int, marge);
    QFETCH(int, statusPixels);
    // Lays out a text side of 25 rows. The pixel height must be set before PasTekstGrootteAan,
    // which lowers the font from that start, and MeetZijden comes last, when size, margin and
    // letters are all known.
    auto zijde = [](Toestand& s, int w, int r, int m, int pixels) {
      s.TekstBitmap.ZetGrootte(w, 25 * r);
      s.RegelHoogte = r;
      s.Marge = m;
      Canvas& c = s.TekstBitmap.canvas();
      c.Font.ZetPixelHoogte(pixels);
      s.BasisTekstGrootte = PasTekstGrootteAan(c, r);
      MeetZijden(s, 17);
    };
    Toestand ontwerp, s;
    zijde(ontwerp, OntwerpTekstBreedte, OntwerpRegelHoogte, OntwerpMarge, 17);
    zijde(s, breedte, regelHoogte, marge, statusPixels);
    const QString zin =
        QStringLiteral("Hoeveel rangschikkingen heeft een worp met vijf stenen, als er twee paren in zitten?");
    // Each factor starts again from the full sentence and gets its own longest fitting line, so
    // the comparison is tight at every size.
    for (double grootte : {0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 2.0}) {
      QString regel = zin;
      const int rand = OntwerpTekstBreedte - OntwerpMarge;
      // Drops one character at a time until the text ends within the design margin. SchrijfTekst
      // serves as the ruler here: only TekstX is read, so it does not matter that the attempts are
      // drawn over each other.
      for (;;) {
        SchrijfTekst(ontwerp, regel, clBlack, false, OntwerpMarge, 1, grootte, &ontwerp.TekstBitmap);
        if (ontwerp.TekstX <= rand) break;
        regel.chop(1);
      }
      // The margin measured for this side is used on the left as the start and on the right as the
      // limit.
      const int m = ZijMarge(s, s.TekstBitmap.canvas());
      SchrijfTekst(s, regel, clBlack, false, m, 1, grootte, &s.TekstBitmap);
      // Text widths are whole pixels: a line that exactly fits may grow a pixel more than its side.
      QVERIFY2(s.TekstX <= breedte - m + 1,
               qPrintable(QStringLiteral("size %1: %2 past %3").arg(grootte).arg(s.TekstX).arg(breedte - m)));
    }
  }

  // The base text size: lowered from its start until "Hj" fits a text row.
  void textSizeIsFitted_data() {
    QTest::addColumn<int>("regelHoogte");
    QTest::addColumn<int>("begin");
    QTest::newRow("row of 16 from 13") << 16 << 13;
    QTest::newRow("row of 25 from 20") << 25 << 20;
    QTest::newRow("row of 48 from 38") << 48 << 38;
    QTest::newRow("a start that fits stays") << 48 << 10;
    QTest::newRow("a row too small for any size stops at 1") << 0 << 8;
  }
  void textSizeIsFitted() {
    QFETCH(int, regelHoogte);
    QFETCH(int, begin);
    Bitmap b(1, 1);
    Canvas& c = b.canvas();
    c.Font.Size = begin;
    const int grootte = PasTekstGrootteAan(c, regelHoogte);
    // The function also leaves the canvas font at the size it returns.
    QCOMPARE(c.Font.Size, grootte);
    QVERIFY(grootte >= 1 && grootte <= begin);
    // Size 1 is exempt: it is the lower limit and is returned even if the row is too small for it,
    // as with a row of 0.
    if (grootte > 1) QVERIFY(c.TextHeight(QStringLiteral("Hj")) <= regelHoogte);
    // If the size was lowered, one size larger must not fit, which proves that it went down no
    // further than needed. A start that fits at once has no such proof to give and skips this.
    if (grootte < begin) {
      c.Font.Size = grootte + 1;
      QVERIFY(c.TextHeight(QStringLiteral("Hj")) > regelHoogte);
    }
  }
};

// Supplies main() with the application object that fonts and bitmaps need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTekenen)
#include "tst_tekenen.moc"
