// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded drawing drawn again only where it changed must give the very pixels of drawing it
// whole, whatever changed and whatever was drawn over it in between.
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "Kleur.h"

using namespace vorn;

namespace {

constexpr int Breedte = 160, Hoogte = 120;

// One drawing of a scene: what it does to a canvas.
using Stuk = std::function<void(Canvas&)>;

// A random drawing of every kind a canvas records, with its state.
// A picture may let what lies under it through.
Stuk WillekeurigStuk(QRandomGenerator& toeval, const QImage& plaatje, const QImage& doorzichtig) {
  const auto getal = [&](int van, int tot) { return int(toeval.bounded(van, tot + 1)); };
  const TColor kleuren[] = {clBlack, clRed, clBlue, clYellow, clLime, clBtnFace};
  const TColor kleur = kleuren[getal(0, 5)], ander = kleuren[getal(0, 5)];
  const int x = getal(-10, Breedte), y = getal(-10, Hoogte), w = getal(1, 60), h = getal(1, 50);
  const int dik = getal(0, 3) == 0 ? getal(2, 7) : 1;
  const bool leeg = getal(0, 2) == 0;
  const int soortPen = getal(0, 9);  // now and then a broken pen, or none
  const PenStyle stijl = soortPen == 0 ? PenStyle::Dash : soortPen == 1 ? PenStyle::Clear : PenStyle::Solid;
  auto pen = [=](Canvas& c) {
    c.Pen.Color = kleur;
    c.Pen.Width = dik;
    c.Pen.Style = stijl;
    c.Brush.Color = ander;
    c.Brush.Style = leeg ? BrushStyle::Clear : BrushStyle::Solid;
  };
  switch (getal(0, 8)) {
    case 0:
      return [=](Canvas& c) {
        pen(c);
        c.Brush.Style = BrushStyle::Solid;
        c.FillRect(TRect{x, y, x + w, y + h});
      };
    case 1:  // level, upright and slanted lines
      return [=](Canvas& c) {
        pen(c);
        c.MoveTo(x, y);
        c.LineTo(x + w, y);
        c.LineTo(x + w, y + h);
        c.LineTo(x + w / 3, y + h / 2);
      };
    case 2:
      return [=](Canvas& c) {
        pen(c);
        c.Polygon({QPoint(x, y), QPoint(x + w, y + h / 2), QPoint(x + w / 2, y + h)});
      };
    case 3:
      return [=](Canvas& c) {
        pen(c);
        c.Ellipse(x, y, x + w, y + h);
      };
    case 4:
      return [=](Canvas& c) {
        pen(c);
        c.Arc(x, y, x + w, y + h, x + w, y, x, y + h);
      };
    case 5:
      return [=](Canvas& c) {
        pen(c);
        c.Rectangle(x, y, x + w, y + h);
      };
    case 6:
      return [=](Canvas& c) {
        pen(c);
        c.Polyline({QPoint(x, y), QPoint(x + w, y + 3), QPoint(x + w / 2, y + h), QPoint(x, y + h / 3)});
      };
    case 7: {
      const QImage& bron = getal(0, 1) == 0 ? plaatje : doorzichtig;
      return [=, &bron](Canvas& c) { c.CopyRect(TRect{x, y, x + w, y + h}, bron, TRect{0, 0, 20, 20}); };
    }
    default: {
      const QString tekst = QStringList{QStringLiteral("vorn"), QStringLiteral("0,25"), QStringLiteral("Wj^"),
                                        QStringLiteral("123 %")}[getal(0, 3)];
      const int grootte = getal(5, 30);
      const bool schuin = getal(0, 3) == 0;
      return [=](Canvas& c) {
        pen(c);
        c.Font.Size = grootte;
        c.Font.Italic = schuin;
        c.Font.Color = kleur;
        c.TextOut(x, y, tekst);
      };
    }
  }
}

QImage Plaatje() {
  QImage beeld(20, 20, QImage::Format_RGB32);
  beeld.fill(Qt::darkCyan);
  QPainter p(&beeld);
  p.fillRect(QRect(4, 4, 8, 12), Qt::magenta);
  return beeld;
}

QImage DoorzichtigPlaatje() {
  QImage beeld(20, 20, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.fillRect(QRect(2, 2, 10, 10), QColor(255, 0, 0, 128));
  p.fillRect(QRect(8, 8, 10, 10), Qt::darkGreen);
  return beeld;
}

// How a scene is recorded: whole, now and then in two parts, or as a series of runs.
enum Delen { Heel, InDelen, AlsSerie };

// A scene starts with a fill of all of it, as a chart fills its area first.
void Teken(Canvas& c, const std::vector<Stuk>& stukken) {
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = clBtnFace;
  c.FillRect(TRect{0, 0, Breedte, Hoogte});
  for (const Stuk& s : stukken) s(c);
}

// A bar chart of nine bars, the fourth's top at `top`, recorded as a whole.
void Staven(Canvas& c, int top) {
  const Opnemen opname(c, QRect(0, 0, 200, 200));
  c.Brush.Color = clBtnFace;
  c.FillRect(TRect{0, 0, 200, 200});
  c.Brush.Color = clBlue;
  for (int x = 10; x < 190; x += 20) c.FillRect(TRect{x, x == 70 ? top : 100, x + 15, 180});
  c.Font.Color = clBlack;
  c.TextOut(10, 182, QStringLiteral("Totaal: 12"));
}

}  // namespace

class TestOpname : public QObject {
  Q_OBJECT

 private slots:
  // Scenes changed a little at a time, some with a drawing outside the recording in between:
  // after every change the recorded canvas holds what a fresh canvas drawn whole holds.
  // Some scenes are recorded now whole, now in two parts of their own, as quick runs record the
  // whole picture and a chart within it that slow runs recorded alone. Others are recorded as a
  // series that runs now slowly, now quickly: a slow run records its beginning under the whole
  // picture's key and its chart alone, or draws the rest unrecorded; a quick run records the
  // whole picture with the chart within it.
  void redrawnScenesEqualWholeDrawings_data() {
    QTest::addColumn<quint32>("zaad");
    QTest::addColumn<bool>("ertussen");
    QTest::addColumn<int>("delen");
    for (quint32 zaad : {1u, 2u, 3u, 4u, 5u, 6u}) {
      QTest::newRow(qPrintable(QStringLiteral("scene %1").arg(zaad))) << zaad << false << int(Heel);
      QTest::newRow(qPrintable(QStringLiteral("scene %1, drawn over in between").arg(zaad)))
          << zaad << true << int(Heel);
      QTest::newRow(qPrintable(QStringLiteral("scene %1, now and then in parts").arg(zaad)))
          << zaad << true << int(InDelen);
      QTest::newRow(qPrintable(QStringLiteral("scene %1, as a series now slow, now quick").arg(zaad)))
          << zaad << true << int(AlsSerie);
    }
  }
  void redrawnScenesEqualWholeDrawings() {
    QFETCH(quint32, zaad);
    QFETCH(bool, ertussen);
    QFETCH(int, delen);
    QRandomGenerator toeval(zaad);
    const QImage plaatje = Plaatje(), doorzichtig = DoorzichtigPlaatje();
    std::vector<Stuk> stukken;
    for (int i = 0; i < 40; ++i) stukken.push_back(WillekeurigStuk(toeval, plaatje, doorzichtig));
    Bitmap opgenomen(Breedte, Hoogte);
    Canvas& c = opgenomen.canvas();
    const QRect heel(0, 0, Breedte, Hoogte), links(0, 0, Breedte / 2, Hoogte),
        rechts(Breedte / 2, 0, Breedte / 2, Hoogte);
    for (int ronde = 0; ronde < 60; ++ronde) {
      // Change one drawing, or put one in or take one out.
      const int wat = int(toeval.bounded(4)), waar = int(toeval.bounded(int(stukken.size())));
      if (wat == 0 && stukken.size() > 2)
        stukken.erase(stukken.begin() + waar);
      else if (wat == 1)
        stukken.insert(stukken.begin() + waar, WillekeurigStuk(toeval, plaatje, doorzichtig));
      else
        stukken[std::size_t(waar)] = WillekeurigStuk(toeval, plaatje, doorzichtig);
      if (ertussen && ronde % 3 == 0) WillekeurigStuk(toeval, plaatje, doorzichtig)(c);
      const QImage ervoor = opgenomen.Beeld().copy();
      c.NeemGewijzigd();
      // The scene's first drawings, with its fill, and the rest.
      const std::size_t tot = std::size_t(toeval.bounded(int(stukken.size()) + 1));
      const std::vector<Stuk> begin(stukken.begin(), stukken.begin() + std::ptrdiff_t(tot));
      auto rest = [&] {
        for (std::size_t i = tot; i < stukken.size(); ++i) stukken[i](c);
      };
      const bool anders = toeval.bounded(2) == 0;
      if (delen == InDelen && anders) {
        // The two parts lie within every whole one; each whole one is new, so it has no earlier
        // recording of its own.
        {
          const Opnemen deel(c, links);
          Teken(c, begin);
        }
        const Opnemen deel(c, rechts);
        rest();
      } else if (delen == InDelen) {
        const int rand = ronde + 1;
        const Opnemen geheel(c, heel.adjusted(-rand, -rand, rand, rand));
        Teken(c, stukken);
      } else if (delen == AlsSerie && anders) {
        {
          const Opnemen beginOpname(c, heel);
          Teken(c, begin);
        }
        if (toeval.bounded(2) == 0) {
          const Opnemen grafiek(c, rechts);
          rest();
        } else {
          rest();
        }
      } else if (delen == AlsSerie) {
        const Opnemen geheel(c, heel);
        Teken(c, begin);
        const Opnemen grafiek(c, rechts);
        rest();
      } else {
        const Opnemen geheel(c, heel);
        Teken(c, stukken);
      }
      // The paint box is told of every pixel that changed.
      const QRegion gemeld = c.NeemGewijzigd();
      for (int yy = 0; yy < Hoogte; ++yy)
        for (int xx = 0; xx < Breedte; ++xx)
          if (ervoor.pixel(xx, yy) != opgenomen.Beeld().pixel(xx, yy) && !gemeld.contains(QPoint(xx, yy)))
            QFAIL(qPrintable(QStringLiteral("round %1: pixel %2,%3 changed unannounced").arg(ronde).arg(xx).arg(yy)));
      Bitmap heelGetekend(Breedte, Hoogte);
      Teken(heelGetekend.canvas(), stukken);
      const QImage& a = opgenomen.Beeld();
      const QImage& b = heelGetekend.Beeld();
      if (a != b) {
        int verschil = 0;
        for (int yy = 0; yy < Hoogte; ++yy)
          for (int xx = 0; xx < Breedte; ++xx) verschil += a.pixel(xx, yy) != b.pixel(xx, yy);
        QFAIL(qPrintable(QStringLiteral("round %1: %2 pixels differ").arg(ronde).arg(verschil)));
      }
    }
  }

  // A change in so many places that it is drawn again as its outline still gives the pixels of
  // drawing it whole: the outline takes in pixels that did not change, drawn as they were.
  void aChangeInManyPlacesIsDrawnRight() {
    constexpr int B = 400, H = 300;
    auto teken = [](Canvas& c, int ronde) {
      c.Brush.Color = clBtnFace;
      c.FillRect(TRect{0, 0, B, H});
      c.Pen.Color = clBlack;
      for (int x = 4; x < B; x += 9)
        for (int y = 3; y < H; y += 7) {
          c.Brush.Color = (x + y + ronde) % 3 == 0 ? clRed : clBlue;
          c.FillRect(TRect{x, y, x + 2, y + 2});
          if ((x * y + ronde) % 5 == 0) c.Rectangle(x - 1, y - 1, x + 4, y + 3);
        }
    };
    Bitmap opgenomen(B, H);
    for (int ronde = 0; ronde < 4; ++ronde) {
      {
        const Opnemen opname(opgenomen.canvas(), QRect(0, 0, B, H));
        teken(opgenomen.canvas(), ronde);
      }
      Bitmap heel(B, H);
      teken(heel.canvas(), ronde);
      QCOMPARE(opgenomen.Beeld(), heel.Beeld());
    }
  }

  // The quick runs of a series record the whole picture, the slow runs before them the chart
  // alone: the first whole recording is compared with the chart's, so only what changed is drawn
  // and shown again, and a die drawn outside both stays as the whole drawing leaves it.
  void aFirstWholeRecordingComparesWithTheChartWithinIt() {
    Bitmap b(300, 200);
    Canvas& c = b.canvas();
    const QRect heel(0, 0, 300, 200), grafiek(100, 0, 200, 200);
    auto tekenGrafiek = [&c, grafiek](int top) {
      const Opnemen opname(c, grafiek);
      c.Brush.Color = clBtnFace;
      c.FillRect(TRect{100, 0, 300, 200});
      c.Brush.Color = clBlue;
      for (int x = 110; x < 290; x += 20) c.FillRect(TRect{x, x == 170 ? top : 100, x + 15, 180});
    };
    auto tekenSteen = [&c](TColor kleur) {
      c.Brush.Color = kleur;
      c.FillRect(TRect{10, 10, 60, 60});
    };
    tekenGrafiek(50);
    tekenSteen(clRed);
    c.NeemGewijzigd();
    {
      const Opnemen opname(c, heel);
      tekenSteen(clLime);
      tekenGrafiek(49);
    }
    QCOMPARE(c.NeemGewijzigd(), QRegion(10, 10, 50, 50) + QRegion(170, 49, 15, 1));
    Bitmap ander(300, 200);
    Canvas& a = ander.canvas();
    a.Brush.Color = clLime;
    a.FillRect(TRect{10, 10, 60, 60});
    a.Brush.Color = clBtnFace;
    a.FillRect(TRect{100, 0, 300, 200});
    a.Brush.Color = clBlue;
    for (int x = 110; x < 290; x += 20) a.FillRect(TRect{x, x == 170 ? 49 : 100, x + 15, 180});
    QCOMPARE(b.Beeld(), ander.Beeld());
  }

  // A slow run records its beginning under the whole picture's key and its chart alone, and
  // draws the ball's path between them unrecorded; a quick run records all of it, the chart
  // within. The first quick run after slow ones is compared with both: it draws again the two
  // paths and the grown bar, not the board or the rest of the chart.
  void aQuickRunAfterSlowOnesIsComparedWithTheirBeginningAndChart() {
    const QRect heel(0, 0, 300, 200), grafiek(100, 0, 200, 200);
    // The board and the frame around the picture; the path; the chart in its frame.
    auto begin = [](Canvas& c) {
      c.Brush.Color = clBtnFace;
      c.FillRect(TRect{0, 0, 100, 200});
      c.Brush.Color = clBlue;
      c.FillRect(TRect{10, 10, 60, 60});
      c.Pen.Color = clBlack;
      c.MoveTo(0, 0);
      c.LineTo(299, 0);
      c.LineTo(299, 199);
      c.LineTo(0, 199);
      c.LineTo(0, 0);
    };
    auto pad = [](Canvas& c, int x) {
      c.Brush.Color = clWhite;
      c.FillRect(TRect{x, 20, x + 10, 50});
    };
    auto grafiekAlleen = [](Canvas& c, int top) {
      c.Brush.Color = clBtnFace;
      c.FillRect(TRect{110, 10, 290, 190});
      c.Brush.Color = clBlue;
      for (int x = 120; x < 280; x += 20) c.FillRect(TRect{x, x == 180 ? top : 100, x + 15, 180});
    };
    auto tekenGrafiek = [&](Canvas& c, int top) {
      const Opnemen opname(c, grafiek);
      grafiekAlleen(c, top);
    };
    Bitmap b(300, 200), heelGetekend(300, 200);
    Canvas& c = b.canvas();
    for (int run = 0; run < 2; ++run) {
      {
        const Opnemen opname(c, heel);
        begin(c);
      }
      pad(c, 20);
      tekenGrafiek(c, 50);
    }
    c.NeemGewijzigd();
    {
      const Opnemen opname(c, heel);
      begin(c);
      pad(c, 40);
      tekenGrafiek(c, 49);
    }
    QCOMPARE(c.NeemGewijzigd(), QRegion(20, 20, 10, 30) + QRegion(40, 20, 10, 30) + QRegion(180, 49, 15, 1));
    // The chart is now part of the whole picture: the slow runs' recording of it is not
    // compared with again, so the same quick run once more changes nothing.
    {
      const Opnemen opname(c, heel);
      begin(c);
      pad(c, 40);
      tekenGrafiek(c, 49);
    }
    QVERIFY(c.NeemGewijzigd().isEmpty());
    Canvas& h = heelGetekend.canvas();
    begin(h);
    pad(h, 20);
    grafiekAlleen(h, 50);
    begin(h);
    pad(h, 40);
    grafiekAlleen(h, 49);
    QCOMPARE(b.Beeld(), heelGetekend.Beeld());
  }

  // A drawing recorded for the first time reports the places of its drawings: a column of dice
  // and a line of text across the picture, not the rectangle around both.
  void aFirstRecordingReportsItsDrawingsPlaces() {
    Bitmap b(300, 200);
    Canvas& c = b.canvas();
    c.NeemGewijzigd();
    {
      const Opnemen opname(c, QRect(0, 0, 300, 200));
      c.Brush.Color = clRed;
      c.FillRect(TRect{10, 10, 60, 60});
      c.FillRect(TRect{10, 70, 60, 120});
      c.FillRect(TRect{0, 180, 300, 190});
    }
    QCOMPARE(c.NeemGewijzigd(), QRegion(10, 10, 50, 50) + QRegion(10, 70, 50, 50) + QRegion(0, 180, 300, 10));
  }

  // The lotto's list is wiped every twentieth run and written a row at a time: the run after a
  // wipe leaves the rows as they are and shows again only the row it writes, not the wiped area.
  void aFillGoneLeavesItsPixelsAndShowsOnlyWhatIsDrawn() {
    Bitmap b(300, 200);
    Canvas& c = b.canvas();
    auto teken = [&c](bool wis, int rij) {
      const Opnemen opname(c, QRect(0, 0, 300, 200));
      if (wis) {
        c.Brush.Color = clBtnFace;
        c.FillRect(TRect{0, 0, 300, 200});
      }
      c.Brush.Color = clBlue;
      c.FillRect(TRect{10, 20 * rij, 100, 20 * rij + 10});
    };
    teken(true, 1);
    c.NeemGewijzigd();
    teken(false, 2);
    QCOMPARE(c.NeemGewijzigd(), QRegion(10, 40, 90, 10));
    Bitmap ander(300, 200);
    Canvas& a = ander.canvas();
    a.Brush.Color = clBtnFace;
    a.FillRect(TRect{0, 0, 300, 200});
    a.Brush.Color = clBlue;
    a.FillRect(TRect{10, 20, 100, 30});
    a.FillRect(TRect{10, 40, 100, 50});
    QCOMPARE(b.Beeld(), ander.Beeld());
  }

  // The chart at the end of a series lies elsewhere than the one of its runs: its background is
  // filled, and shown again, only where the canvas does not have that colour yet.
  void aFillIsDrawnOnlyWhereItsColourIsNotYet() {
    Bitmap b(300, 200);
    Canvas& c = b.canvas();
    // The new list starts with a mark that its background covers, so that the two backgrounds
    // are not compared with each other as one fill grown.
    auto teken = [](Canvas& doek, int onder, const TRect& staaf, bool merk = false) {
      if (merk) {
        doek.Brush.Color = clRed;
        doek.FillRect(TRect{5, 5, 15, 15});
      }
      doek.Brush.Color = clBtnFace;
      doek.FillRect(TRect{0, 0, 300, onder});
      doek.Brush.Color = clBlue;
      doek.FillRect(staaf);
    };
    {
      const Opnemen opname(c, QRect(0, 0, 300, 200));
      teken(c, 100, TRect{50, 50, 100, 100});
    }
    c.NeemGewijzigd();
    {
      const Opnemen opname(c, QRect(0, 0, 300, 200));
      teken(c, 200, TRect{150, 120, 200, 180}, true);
    }
    QCOMPARE(c.NeemGewijzigd(), QRegion(50, 50, 50, 50) + QRegion(0, 100, 300, 100));
    Bitmap ander(300, 200);
    teken(ander.canvas(), 100, TRect{50, 50, 100, 100});
    teken(ander.canvas(), 200, TRect{150, 120, 200, 180}, true);
    QCOMPARE(b.Beeld(), ander.Beeld());
  }

  // A bar one pixel longer is drawn again, and shown again, as that pixel row alone.
  void aGrownBarChangesOnlyItsEnd() {
    Bitmap b(200, 200);
    Canvas& c = b.canvas();
    Staven(c, 50);
    c.NeemGewijzigd();
    Staven(c, 49);
    QCOMPARE(c.NeemGewijzigd(), QRegion(70, 49, 15, 1));
    Staven(c, 49);
    QVERIFY(c.NeemGewijzigd().isEmpty());
  }

  // With VORN_ZONDER_OPNAME=1 a canvas records nothing: every drawing is drawn, and once anything
  // is, the whole picture is reported, to the same pixels.
  void withoutRecordingsEverythingIsDrawnAndShown() {
    Bitmap opgenomen(200, 200);
    qputenv("VORN_ZONDER_OPNAME", "1");
    Bitmap zonder(200, 200);
    qunsetenv("VORN_ZONDER_OPNAME");
    Canvas& c = zonder.canvas();
    for (int top : {50, 49, 49}) {
      Staven(opgenomen.canvas(), top);
      c.NeemGewijzigd();
      Staven(c, top);
      QCOMPARE(c.NeemGewijzigd(), QRegion(0, 0, 200, 200));
      QCOMPARE(zonder.Beeld(), opgenomen.Beeld());
    }
    QVERIFY(c.NeemGewijzigd().isEmpty());
  }
};

QTEST_MAIN(TestOpname)
#include "tst_opname.moc"
