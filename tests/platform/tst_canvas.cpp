// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QtTest>

#include "Beeldverschil.h"
#include "Canvas.h"
#include "Kleur.h"

using namespace vorn;

namespace {
// The number of pixels of one colour inside a rectangle.
int Tel(const Bitmap& b, TColor kleur, QRect vak) {
  int n = 0;
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x) n += b.canvas().Pixel(x, y) == kleur;
  return n;
}
}  // namespace

class TestCanvas : public QObject {
  Q_OBJECT

 private slots:
  void coloursKeepRedInTheLowByte() {
    Bitmap b(4, 4);
    b.canvas().ZetPixel(1, 1, clRed);
    QCOMPARE(QColor(b.Beeld().pixel(1, 1)), QColor(255, 0, 0));
    QCOMPARE(b.canvas().Pixel(1, 1), clRed);
    QCOMPARE(RGB(0x12, 0x34, 0x56), TColor(0x563412));
    QCOMPARE(b.canvas().Pixel(9, 9), TColor(0xFFFFFFFF));
  }

  void buttonFaceFollowsTheApplicationColour() {
    const TColor oud = KnopKleur();
    ZetKnopKleur(clSilver);
    Bitmap b(3, 3);
    b.canvas().Brush.Color = clBtnFace;
    b.canvas().FillRect(TRect{0, 0, 3, 3});
    QCOMPARE(b.canvas().Pixel(2, 2), clSilver);
    ZetKnopKleur(oud);
  }

  void rectangleStopsBeforeRightAndBottom() {
    Bitmap b(20, 20);
    Canvas& c = b.canvas();
    c.Pen.Color = clBlack;
    c.Brush.Color = clRed;
    c.Rectangle(2, 3, 12, 9);
    QCOMPARE(c.Pixel(2, 3), clBlack);   // outline at left, top
    QCOMPARE(c.Pixel(11, 8), clBlack);  // and at right − 1, bottom − 1
    QCOMPARE(c.Pixel(12, 8), clWhite);  // right itself is outside
    QCOMPARE(c.Pixel(11, 9), clWhite);
    QCOMPARE(c.Pixel(6, 6), clRed);  // filled inside
    QCOMPARE(Tel(b, clRed, QRect(3, 4, 8, 4)), 8 * 4);
  }

  void clearBrushLeavesTheInside() {
    Bitmap b(20, 20);
    b.canvas().Brush.Style = BrushStyle::Clear;
    b.canvas().Rectangle(0, 0, 20, 20);
    QCOMPARE(b.canvas().Pixel(10, 10), clWhite);
    QCOMPARE(b.canvas().Pixel(0, 10), clBlack);
  }

  void linesAreCrispAndFollowThePen() {
    Bitmap b(30, 30);
    Canvas& c = b.canvas();
    c.Pen.Color = clBlue;
    c.MoveTo(2, 10);
    c.LineTo(25, 10);
    QCOMPARE(c.PenPos(), QPoint(25, 10));
    QCOMPARE(Tel(b, clBlue, QRect(2, 10, 23, 1)), 23);
    QCOMPARE(Tel(b, clBlue, QRect(0, 9, 30, 1)) + Tel(b, clBlue, QRect(0, 11, 30, 1)), 0);
    c.Pen.Width = 5;
    c.MoveTo(15, 0);
    c.LineTo(15, 29);
    QCOMPARE(Tel(b, clBlue, QRect(13, 20, 5, 1)), 5);
  }

  // Counter-clockwise from the ray through the start point to the ray through the end point.
  void arcRunsCounterClockwise_data() {
    QTest::addColumn<QPoint>("begin");
    QTest::addColumn<QPoint>("eind");
    QTest::addColumn<QPoint>("getekend");
    QTest::addColumn<QPoint>("leeg");
    // Box (0, 0, 101, 101), centre (50, 50), radius 50.
    QTest::newRow("right to top: upper right quarter")
        << QPoint(100, 50) << QPoint(50, 0) << QPoint(85, 15) << QPoint(15, 85);
    QTest::newRow("top to right: three quarters")
        << QPoint(50, 0) << QPoint(100, 50) << QPoint(15, 85) << QPoint(85, 15);
    QTest::newRow("far points on the rays count")
        << QPoint(500, 50) << QPoint(50, -300) << QPoint(85, 15) << QPoint(85, 85);
    QTest::newRow("left bracket: top to bottom over the left")
        << QPoint(50, 0) << QPoint(50, 100) << QPoint(15, 15) << QPoint(85, 50);
  }
  void arcRunsCounterClockwise() {
    QFETCH(QPoint, begin);
    QFETCH(QPoint, eind);
    QFETCH(QPoint, getekend);
    QFETCH(QPoint, leeg);
    Bitmap b(101, 101);
    b.canvas().Pen.Width = 3;
    b.canvas().Arc(0, 0, 101, 101, begin.x(), begin.y(), eind.x(), eind.y());
    auto donker = [&](QPoint p) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (QColor(b.Beeld().pixel(p.x() + dx, p.y() + dy)).lightness() < 128) return true;
      return false;
    };
    QVERIFY(donker(getekend));
    QVERIFY(!donker(leeg));
  }

  void floodFillStaysInItsArea() {
    Bitmap b(40, 40);
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(5, 5, 25, 25);  // a closed black frame in white
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clYellow;
    c.FloodFill(10, 10, clWhite);
    QCOMPARE(Tel(b, clYellow, QRect(0, 0, 40, 40)), 18 * 18);
    QCOMPARE(c.Pixel(30, 30), clWhite);
    QCOMPARE(c.Pixel(5, 5), clBlack);
    // A start not of the colour, or off the bitmap (just beside white pixels, which a clamped
    // start would fill), leaves every pixel as it was.
    const QImage gevuld = b.Beeld().copy();
    c.Brush.Color = clBlue;
    c.FloodFill(10, 10, clWhite);
    QCOMPARE(b.Beeld(), gevuld);
    for (QPoint buiten : {QPoint(-1, 30), QPoint(30, 40), QPoint(-1, 500)}) {
      c.FloodFill(buiten.x(), buiten.y(), clWhite);
      QCOMPARE(b.Beeld(), gevuld);
    }
  }

  void floodFillIsFourConnected() {
    Bitmap b(3, 3);
    Canvas& c = b.canvas();
    for (QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(2, 1), QPoint(1, 2)}) c.ZetPixel(p.x(), p.y(), clBlack);
    c.Brush.Color = clRed;
    c.FloodFill(1, 1, clWhite);
    QCOMPARE(c.Pixel(1, 1), clRed);
    QCOMPARE(c.Pixel(0, 0), clWhite);  // only diagonally connected
  }

  void stretchDrawScalesSmoothly() {
    // Black and white stripes one pixel wide: shrunk to half they average to grey.
    Bitmap bron(4, 4);
    for (int x = 0; x < 4; x += 2)
      for (int y = 0; y < 4; ++y) bron.canvas().ZetPixel(x, y, clBlack);
    Bitmap doel(10, 10);
    doel.canvas().StretchDraw(TRect{2, 2, 4, 4}, bron.Beeld());
    const QColor grijs(doel.Beeld().pixel(2, 2));
    QVERIFY2(grijs.lightness() > 100 && grijs.lightness() < 155, qPrintable(grijs.name()));
    QCOMPARE(doel.canvas().Pixel(4, 4), clWhite);
    QCOMPARE(doel.canvas().Pixel(1, 1), clWhite);
    // At its own size a part is copied exactly, and nothing of its neighbours bleeds in.
    doel.canvas().CopyRect(TRect{5, 5, 6, 9}, bron.Beeld(), TRect{1, 0, 2, 4});
    QCOMPARE(Tel(doel, clWhite, QRect(5, 5, 1, 4)), 4);
    doel.canvas().CopyRect(TRect{6, 0, 9, 9}, bron.Beeld(), TRect{1, 1, 2, 2});
    QCOMPARE(Tel(doel, clWhite, QRect(6, 0, 3, 9)), 27);
  }

  // A picture drawn denser than its layout: its parts are named in the layout's pixels.
  void copyRectCountsLayoutPixels() {
    QImage dicht(40, 20, QImage::Format_RGB32);
    dicht.fill(Qt::white);
    QPainter(&dicht).fillRect(QRect(20, 0, 20, 20), Qt::red);
    dicht.setDevicePixelRatio(4);
    Bitmap doel(10, 10);
    doel.canvas().CopyRect(TRect{0, 0, 5, 5}, dicht, TRect{5, 0, 10, 5});
    QCOMPARE(Tel(doel, clRed, QRect(0, 0, 5, 5)), 25);
    doel.canvas().StretchDraw(TRect{0, 5, 10, 10}, dicht);
    QCOMPARE(Tel(doel, clRed, QRect(5, 5, 5, 5)), 25);
    QCOMPARE(Tel(doel, clWhite, QRect(0, 5, 5, 5)), 25);
  }

  // The soft rim between a white area and its dark outline takes the fill by how white it is;
  // the outline itself, and a light detail behind it, keep their colours.
  void floodFillMetRandKleurtDeZachteRand() {
    Bitmap b(7, 1);
    Canvas& c = b.canvas();
    const TColor rij[] = {clWhite, clWhite, RGB(128, 128, 128), clBlack, RGB(128, 128, 128), RGB(230, 230, 230),
                          clWhite};
    for (int x = 0; x < 7; ++x) c.ZetPixel(x, 0, rij[x]);
    c.Brush.Color = clRed;
    c.FloodFillMetRand(0, 0, clWhite);
    QCOMPARE(c.Pixel(1, 0), clRed);
    const QColor rand(b.Beeld().pixel(2, 0));
    QVERIFY2(rand.red() > 100 && rand.green() < 60 && rand.blue() < 60, qPrintable(rand.name()));
    QCOMPARE(c.Pixel(3, 0), clBlack);
    QCOMPARE(c.Pixel(4, 0), RGB(128, 128, 128));
    QCOMPARE(c.Pixel(5, 0), RGB(230, 230, 230));
    QCOMPARE(c.Pixel(6, 0), clWhite);
  }

  // A fill marks for the paint box only what it changed, its rim included.
  void floodFillMarksOnlyItsArea() {
    Bitmap b(60, 60);
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(10, 10, 30, 30);
    c.NeemGewijzigd();
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clYellow;
    c.FloodFill(15, 15, clWhite);
    QCOMPARE(c.NeemGewijzigd(), QRect(11, 11, 18, 18));
    c.Brush.Color = clRed;
    c.FloodFillMetRand(15, 15, clYellow);
    QCOMPARE(c.NeemGewijzigd(), QRect(9, 9, 22, 22));
  }

  // A fill in the colour the image already has where nothing was drawn since changes only what
  // was drawn, and is reported only there; whatever else touched the image, the fill covers it.
  void fillOverAPlainImageDrawsOnlyWhatWasDrawnSince_data() {
    QTest::addColumn<int>("tussendoor");
    QTest::addColumn<QRect>("gewijzigd");
    QTest::newRow("nothing") << 0 << QRect();
    QTest::newRow("a line") << 1 << QRect(9, 9, 13, 3);
    QTest::newRow("a pixel") << 2 << QRect(30, 30, 1, 1);
    QTest::newRow("a fill in another colour") << 3 << QRect(40, 40, 10, 10);
    QTest::newRow("the image itself") << 4 << QRect(0, 0, 60, 60);
    QTest::newRow("a recording leaves its plain fill") << 5 << QRect(9, 39, 13, 3);
  }
  void fillOverAPlainImageDrawsOnlyWhatWasDrawnSince() {
    QFETCH(int, tussendoor);
    QFETCH(QRect, gewijzigd);
    Bitmap b(60, 60);
    Canvas& c = b.canvas();
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clSilver;
    c.FillRect(TRect{0, 0, 60, 60});
    c.Pen.Color = clBlack;
    if (tussendoor == 1) {
      c.MoveTo(10, 10);
      c.LineTo(20, 10);
    }
    if (tussendoor == 2) c.ZetPixel(30, 30, clRed);
    if (tussendoor == 3) {
      c.Brush.Color = clRed;
      c.FillRect(TRect{40, 40, 50, 50});
    }
    if (tussendoor == 4) b.BeeldVoorSchrijven().setPixel(5, 5, qRgb(1, 2, 3));
    if (tussendoor == 5) {
      // A chart's background with a line on it, its fill left plain where the line is not.
      const Opnemen opname(c, QRect(0, 30, 60, 30));
      c.Brush.Color = clSilver;
      c.FillRect(TRect{0, 30, 60, 60});
      c.MoveTo(10, 40);
      c.LineTo(20, 40);
    }
    c.NeemGewijzigd();
    c.Brush.Color = clSilver;
    c.FillRect(TRect{0, 0, 60, 60});
    QCOMPARE(c.NeemGewijzigd().boundingRect(), gewijzigd);
    QCOMPARE(Tel(b, clSilver, QRect(0, 0, 60, 60)), 3600);
  }

  // A series' dice at 3840 × 2160 are a megabyte a copy: scaled copies, white areas and coloured
  // copies of many sizes stay within their budgets together, and without the coloured ones and
  // the white areas once a window lets them go.
  void storesStayWithinTheirBudgets() {
    QImage bron(100, 100, QImage::Format_RGB32);
    bron.fill(Qt::white);
    {
      QPainter p(&bron);
      p.setPen(QPen(Qt::black, 4));
      p.drawRect(10, 10, 80, 80);
    }
    Bitmap b(700, 700);
    for (int maat = 400; maat < 440; ++maat) {
      b.canvas().CopyRect(TRect{0, 0, maat, maat}, bron, TRect{0, 0, 100, 100});
      b.canvas().KleurKopie(TRect{0, 0, maat, maat}, bron, TRect{0, 0, 100, 100}, QPoint(maat / 2, maat / 2), clRed);
    }
    QVERIFY2(Canvas::BewaardeBytes() <= 48 << 20, qPrintable(QString::number(Canvas::BewaardeBytes())));
    Canvas::VergeetKopieen();
    QVERIFY2(Canvas::BewaardeBytes() <= 8 << 20, qPrintable(QString::number(Canvas::BewaardeBytes())));
  }

  // A coloured copy is the copy with its white area filled, whether made or kept; one whose fill
  // ran out of it into the white around is made afresh wherever it stands.
  void colouredCopiesMatchCopyAndFill_data() {
    QTest::addColumn<QRect>("cel");
    QTest::addColumn<bool>("loopt");
    QTest::newRow("closed body") << QRect(0, 0, 20, 20) << false;
    QTest::newRow("body open to the edge") << QRect(20, 0, 20, 20) << true;
  }
  void colouredCopiesMatchCopyAndFill() {
    QFETCH(QRect, cel);
    QFETCH(bool, loopt);
    QImage blad(40, 20, QImage::Format_RGB32);
    blad.fill(QColor(Qt::lightGray));
    QPainter p(&blad);
    p.fillRect(QRect(2, 2, 16, 16), Qt::black);
    p.fillRect(QRect(4, 4, 12, 12), Qt::white);
    p.fillRect(QRect(20, 0, 20, 20), Qt::white);
    p.fillRect(QRect(34, 14, 4, 4), Qt::black);
    p.end();
    const TRect bron{cel.left(), cel.top(), cel.right() + 1, cel.bottom() + 1};
    const TRect doel{10, 10, 40, 40};
    // The same part in other colours after the first, white (nothing to fill) among them.
    for (TColor achter : {clWhite, clBtnFace, clWhite})
      for (TColor kleur : {clRed, clBlue, clWhite, clRed}) {
        Bitmap gekleurd(60, 60), verwacht(60, 60);
        for (Bitmap* b : {&gekleurd, &verwacht}) {
          b->canvas().Brush.Color = achter;
          b->canvas().FillRect(TRect{0, 0, 60, 60});
        }
        gekleurd.canvas().KleurKopie(doel, blad, bron, QPoint(15, 15), kleur);
        Canvas& c = verwacht.canvas();
        c.CopyRect(doel, blad, bron);
        c.Brush.Color = kleur;
        c.FloodFillMetRand(25, 25, clWhite);
        QCOMPARE(gekleurd.Beeld(), verwacht.Beeld());
        if (kleur != clWhite) QCOMPARE(gekleurd.canvas().Pixel(5, 5) == kleur, loopt && achter == clWhite);
      }
  }

  void fontSizeIsPointsAt96Dpi() {
    TFont f;
    f.Size = 12;
    QCOMPARE(f.PixelHoogte(), 16);
    f.ZetPixelHoogte(17);
    QCOMPARE(f.Size, 13);
    Bitmap b(10, 10);
    b.canvas().Font.Size = 24;
    const int groot = b.canvas().TextHeight(QStringLiteral("Hj"));
    b.canvas().Font.Size = 12;
    QVERIFY(b.canvas().TextHeight(QStringLiteral("Hj")) < groot);
    QVERIFY(b.canvas().TextWidth(QStringLiteral("MMMM")) > b.canvas().TextWidth(QStringLiteral("ii")));
  }

  void textOutDrawsAtTheTopLeft() {
    Bitmap b(200, 60);
    Canvas& c = b.canvas();
    c.Font.Size = 20;
    c.Font.Color = clRed;
    c.Brush.Color = clYellow;
    c.TextOut(10, 10, QStringLiteral("HHH"));
    const int w = c.TextWidth(QStringLiteral("HHH")), h = c.TextHeight(QStringLiteral("HHH"));
    QCOMPARE(c.Pixel(10, 10), clYellow);  // an opaque box of the text's size
    QCOMPARE(c.Pixel(10 + w, 10), clWhite);
    QCOMPARE(c.Pixel(10, 10 + h), clWhite);
    // In the program's readable shade of red.
    QVERIFY(Tel(b, TekstKleur(clRed), QRect(10, 10, w, h)) > 20);
    QCOMPARE(Tel(b, TekstKleur(clRed), QRect(0, 0, 200, 10)), 0);
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(10, 40, QStringLiteral("H"));
    QCOMPARE(c.Pixel(10, 40), clWhite);
  }

  // A text too long for the image stops `rand` pixels inside its edge, where a frame runs, drawn
  // at once or from a recording, in small or kept large letters, with or without a box; the
  // canvas still reports where the whole text went.
  void textEdgeCutsTextsOffInsideTheFrame_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("opname");
    QTest::addColumn<bool>("doos");
    QTest::newRow("drawn at once") << 20 << false << false;
    QTest::newRow("from a recording") << 20 << true << false;
    QTest::newRow("in large letters") << 90 << false << false;
    QTest::newRow("with a box") << 20 << false << true;
  }
  void textEdgeCutsTextsOffInsideTheFrame() {
    QFETCH(int, pixels);
    QFETCH(bool, opname);
    QFETCH(bool, doos);
    Bitmap b(300, 120);
    Canvas& c = b.canvas();
    c.ZetTekstRand(2);
    QRect gemeld;
    c.ZetTekstMelder([&](const QRect& vak, const QString&) { gemeld = vak; });
    c.Font.ZetPixelHoogte(pixels);
    c.Font.Color = clRed;
    c.Brush.Color = clYellow;
    c.Brush.Style = doos ? BrushStyle::Solid : BrushStyle::Clear;
    const QString tekst = QStringLiteral("WWWWWWWWWWWW");
    if (opname) c.BeginOpname(QRect(0, 0, 300, 120));
    c.TextOut(-20, 0, tekst);
    if (opname) c.EindOpname();
    QCOMPARE(gemeld, QRect(-20, 0, c.TextWidth(tekst), c.TextHeight(tekst)));
    QCOMPARE(Tel(b, clWhite, QRect(0, 0, 2, 120)) + Tel(b, clWhite, QRect(298, 0, 2, 120)), 4 * 120);
    QCOMPARE(Tel(b, clWhite, QRect(0, 0, 300, 2)), 2 * 300);
    QVERIFY(Tel(b, doos ? clYellow : TekstKleur(clRed), QRect(2, 2, 296, 116)) > 50);
  }

  // A canvas text looks as Qt's own drawing of it, at every size and also the second time: small
  // letters within a few steps of rounding in the smoothing, large ones from kept letters.
  void largeTextLooksAsQtDrawsIt_data() {
    QTest::addColumn<int>("pixels");
    for (int pixels : {40, 64, 65, 100, 180}) QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(pixels))) << pixels;
  }
  void largeTextLooksAsQtDrawsIt() {
    QFETCH(int, pixels);
    const QString tekst = QStringLiteral("Klaar ! 0,25");
    for (int keer = 0; keer < 2; ++keer) {
      Bitmap b(1400, 300);
      Canvas& c = b.canvas();
      c.Font.ZetPixelHoogte(pixels);
      c.Font.Color = clRed;
      c.Brush.Style = BrushStyle::Clear;
      c.TextOut(10, 20, tekst);
      QImage qt(1400, 300, QImage::Format_RGB32);
      qt.fill(Qt::white);
      QPainter p(&qt);
      QFont font(c.Font.Name);
      font.setPixelSize(c.Font.PixelHoogte());
      font.setStyleStrategy(QFont::PreferAntialias);
      p.setFont(font);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setPen(NaarQColor(TekstKleur(clRed)));
      p.drawText(QPoint(10, 20 + QFontMetrics(font).ascent()), tekst);
      p.end();
      int inkt = 0;
      for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 1400; ++x) inkt += qt.pixel(x, y) != qRgb(255, 255, 255);
      const int grootste = proef::GrootsteVerschil(b.Beeld(), qt);
      QVERIFY(inkt > pixels * 20);
      // Large letters are kept images placed to a quarter pixel (see tst_groteletters).
      const int toegestaan = pixels > GrootsteLetterbeeld ? 64 : 4;
      QVERIFY2(grootste <= toegestaan, qPrintable(QString::number(grootste)));
    }
  }

  void ellipseIsFilled() {
    Bitmap b(40, 40);
    b.canvas().Brush.Color = clRed;
    b.canvas().Pen.Color = clRed;
    b.canvas().Ellipse(10, 10, 30, 30);
    QCOMPARE(b.canvas().Pixel(20, 20), clRed);
    QCOMPARE(b.canvas().Pixel(11, 11), clWhite);  // the corner of the box stays free
    QCOMPARE(b.canvas().Pixel(31, 20), clWhite);
  }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
