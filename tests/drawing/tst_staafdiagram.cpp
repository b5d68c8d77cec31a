// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "Getallen.h"
#include "Grafiek.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using namespace vorn::toets;

using Waarden = QList<double>;
using Vlaggen = QList<bool>;

class TestStaafdiagram : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ZetKnopKleur(Achtergrond); }

  // A bar's length is its share of the total over Maximum, times the axis length.
  void barLengthFollowsTheShare_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<bool>("absoluut");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<Waarden>("waarden");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<Waarden>("aandelen");
    QTest::newRow("counts 1 to 4: tenths of the total")
        << false << true << 1.0 << Waarden{1, 2, 3, 4} << 0.4 << Waarden{0.1, 0.2, 0.3, 0.4};
    QTest::newRow("percentages are shares of 100")
        << false << false << 1.0 << Waarden{5, 10, 20} << 0.4 << Waarden{0.05, 0.1, 0.2};
    QTest::newRow("counts are shares of their rounded sum")
        << false << true << 1.0 << Waarden{1.4, 1.4, 2.2} << 1.0 << Waarden{0.35, 0.35, 0.55};
    QTest::newRow("at scale 2") << false << true << 2.0 << Waarden{2, 6, 8, 4} << 0.5 << Waarden{0.1, 0.3, 0.4, 0.2};
    QTest::newRow("horizontal counts") << true << true << 1.0 << Waarden{1, 2, 3, 4} << 0.4
                                       << Waarden{0.1, 0.2, 0.3, 0.4};
    QTest::newRow("horizontal percentages")
        << true << false << 1.0 << Waarden{30, 15, 45} << 0.6 << Waarden{0.3, 0.15, 0.45};
  }
  void barLengthFollowsTheShare() {
    QFETCH(bool, liggend);
    QFETCH(bool, absoluut);
    QFETCH(double, schaal);
    QFETCH(Waarden, waarden);
    QFETCH(double, maximum);
    QFETCH(Waarden, aandelen);
    Grafiek g(schaal);
    g.d.Liggend = liggend;
    g.d.Absoluut = absoluut;
    g.d.Maximum = maximum;
    g.d.Tussenruimte = 4;
    g.Vul(0, waarden);
    g.Teken();
    const auto balken = liggend ? g.LiggendeBalken() : g.Balken();
    QCOMPARE(int(balken.size()), int(waarden.size()));
    const int as = liggend ? g.LiggendeAsLengte() : g.AsLengte();
    for (int i = 0; i < int(balken.size()); ++i) {
      const int lengte = liggend ? g.Lengte(Midden(balken[std::size_t(i)])) : g.Hoogte(Midden(balken[std::size_t(i)]));
      QVERIFY2(std::abs(lengte - aandelen[i] / maximum * as) <= 1.5,
               qPrintable(QStringLiteral("bar %1: %2 pixels of %3").arg(i).arg(lengte).arg(as)));
    }
  }

  // A share beyond Maximum: the bar ends at the axis end with an overflow mark in its colour.
  void overflow_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<Waarden>("waarden");
    QTest::addColumn<bool>("teken");
    QTest::newRow("vertical, three quarters of a half axis: '^' twice") << false << Waarden{1, 3} << true;
    QTest::newRow("vertical, exactly Maximum: no mark") << false << Waarden{1, 1} << false;
    QTest::newRow("horizontal, beyond Maximum: '=>'") << true << Waarden{1, 3} << true;
    QTest::newRow("horizontal, exactly Maximum: no mark") << true << Waarden{1, 1} << false;
  }
  void overflow() {
    QFETCH(bool, liggend);
    QFETCH(Waarden, waarden);
    QFETCH(bool, teken);
    Grafiek g;
    g.d.Liggend = liggend;
    g.d.Maximum = 0.5;
    g.Vul(0, waarden);
    g.Teken(1);  // the bar that may overflow is red
    const int th = g.th();
    if (liggend) {
      const auto balk = g.LiggendeBalken().at(1);
      QCOMPARE(g.Lengte(Midden(balk)), g.LiggendeAsLengte());
      const int eind = g.As().x + g.LiggendeAsLengte();
      QCOMPARE(Tel(g.b, QRect(eind, balk.first, 40, g.s.RegelHoogte / 2 + th + 2), Rood) > 0, teken);
    } else {
      const auto balk = g.Balken().at(1);
      QCOMPARE(g.Hoogte(Midden(balk)), g.AsLengte());
      const int top = g.y0() - g.AsLengte();
      QCOMPARE(
          Tel(g.b,
              QRect(balk.first, top - g.s.RegelHoogte - th, balk.second - balk.first + 1, g.s.RegelHoogte + th - 1),
              Rood) > 0,
          teken);
      // Twice: two separate marks one above the other.
      if (teken)
        QCOMPARE(int(StukkenY(g.b, balk.first, balk.second, top - g.s.RegelHoogte - th, top - 2, 1).size()), 2);
    }
  }

  // No more than 21 labels: the smallest step s with Count / s ≤ 21, on multiples of s; with
  // more than one step no counts are written.
  void labelStep_data() {
    QTest::addColumn<int>("laag");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("stap");
    QTest::newRow("21 categories: every label and count") << 0 << 21 << 1;
    QTest::newRow("22 categories: every second") << 0 << 22 << 2;
    QTest::newRow("40 categories: the even ones") << 0 << 40 << 2;
    QTest::newRow("40 categories from 1: the even ones, not the first") << 1 << 40 << 2;
    QTest::newRow("43 categories: every third") << 0 << 43 << 3;
    QTest::newRow("51 categories from 5: multiples of 3") << 5 << 51 << 3;
  }
  void labelStep() {
    QFETCH(int, laag);
    QFETCH(int, aantal);
    QFETCH(int, stap);
    Grafiek g;
    g.vak = TRect{10, 10, 1590, 410};
    g.b.ZetGrootte(1600, 420);
    VulBitmap(g.s, g.b, Achtergrond);
    g.d.Maximum = 0.1;
    g.Vul(laag, Waarden(aantal, 1.0));
    g.Teken();
    const auto balken = g.Balken();
    QCOMPARE(int(balken.size()), aantal);
    const int y0 = g.y0(), th = g.th();
    for (int k = 0; k < aantal; ++k) {
      const int i = laag + k, x = Midden(balken[std::size_t(k)]);
      const bool label = TelInkt(g.b, QRect(x - 1, y0 + 2, 3, th - 3)) > 0;
      QVERIFY2(label == (i % stap == 0), qPrintable(QStringLiteral("category %1").arg(i)));
      const bool telling = TelInkt(g.b, QRect(x - 1, y0 + th + 2, 3, th - 3)) > 0;
      QCOMPARE(telling, stap == 1);
    }
  }

  // A first label wider than a bar and its gap thins the labels further.
  void widerLabelsThinOutTheLabels() {
    Grafiek g;
    g.vak = TRect{10, 10, 250, 410};
    g.Vul(0, Waarden(11, 1.0));
    g.d.Namen[0] = QStringLiteral("Kleine Straat");
    g.Teken();
    const auto labels = g.Labels();
    QVERIFY2(labels.size() < 11 && labels.size() >= 2, qPrintable(QString::number(labels.size())));
    // Thinned labels mean no counts.
    QCOMPARE(TelInkt(g.b, QRect(g.As().x + 1, g.y0() + g.th() + 2, 200, g.th() - 3)), 0);
  }

  // Callers give a gap already scaled, which the chart scales again: with many categories on a
  // large screen the bars still show, at least as wide as their gaps.
  void manyCategoriesOnALargeScreen() {
    Grafiek g(3);
    g.vak = TRect{10, 10, 700, 410};
    g.d.Tussenruimte = 6;
    g.d.Maximum = 0.1;
    g.Vul(0, Waarden(43, 1.0));
    g.Teken();
    const auto balken = g.Balken();
    QCOMPARE(int(balken.size()), 43);
    for (std::size_t k = 1; k < balken.size(); ++k) {
      const int breedte = balken[k].second - balken[k].first + 1, tussen = balken[k].first - balken[k - 1].second - 1;
      QVERIFY(breedte >= tussen);
      QVERIFY(tussen >= 1);
    }
  }

  // Grid lines at Stap, 2 × Stap, … as long as they are not beyond Maximum.
  void gridLines_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<double>("stap");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("lijnen");
    QTest::newRow("0.1 up to 0.5") << false << 0.1 << 0.5 << 5;
    QTest::newRow("0.25 up to 0.5") << false << 0.25 << 0.5 << 2;
    QTest::newRow("0.2 up to 0.5: none at the axis end") << false << 0.2 << 0.5 << 2;
    QTest::newRow("a step larger than Maximum: none") << false << 0.6 << 0.5 << 0;
    QTest::newRow("3 × 0.1 is Maximum 0.3 within the reals' precision") << false << 0.1 << 0.3 << 3;
    QTest::newRow("as is 7 × 0.1 for Maximum 0.7") << true << 0.1 << 0.7 << 7;
    QTest::newRow("horizontal 0.05 up to 0.2") << true << 0.05 << 0.2 << 4;
    QTest::newRow("horizontal, a step larger than Maximum: none") << true << 0.3 << 0.25 << 0;
  }
  void gridLines() {
    QFETCH(bool, liggend);
    QFETCH(double, stap);
    QFETCH(double, maximum);
    QFETCH(int, lijnen);
    Grafiek g;
    g.d.Liggend = liggend;
    g.d.Stap = stap;
    g.d.Maximum = maximum;
    g.Vul(0, Waarden(5, 0.0));
    g.Teken();
    const Kader as = g.As();
    if (liggend) {
      // Across the bars, just under the frame's top.
      int n = 0;
      for (int x = as.x + 1; x < g.vak.Right; ++x) n += Zwart(g.b, x, as.boven + 2);
      QCOMPARE(n, lijnen);
      const int th = g.th();
      QCOMPARE(TelInkt(g.b, QRect(as.x + 1, as.onder + 2, g.vak.Right - as.x - 1, th - 2)) > 0, lijnen > 0);
    } else {
      // Down the plot, just left of the value axis and inside the frame.
      int n = 0;
      for (int y = g.vak.Top; y < as.onder; ++y) n += Zwart(g.b, as.x + 5, y);
      QCOMPARE(n, lijnen);
      // The value labels stand left of the axis, under the caption at the top.
      QCOMPARE(TelInkt(g.b, QRect(g.vak.Left, as.boven - g.th() / 2, as.x - g.vak.Left - 3, as.onder - as.boven)) > 0,
               lijnen > 0);
    }
  }

  // Value labels: whole percentages with "%", or fractions with four decimals and the
  // program's decimal separator.
  void valueLabels_data() {
    QTest::addColumn<bool>("procent");
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<double>("stap");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QStringList>("wel");
    QTest::addColumn<QStringList>("niet");
    const QChar c = DecimaalTeken();
    auto f = [c](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char(','), c); };
    QTest::newRow("percentages") << true << false << 0.25 << 0.5 << QStringList{u"25%"_s, u"50%"_s}
                                 << QStringList{f("0,2500")};
    QTest::newRow("fractions") << false << false << 0.25 << 0.5 << QStringList{f("0,2500"), f("0,5000")}
                               << QStringList{u"25%"_s};
    QTest::newRow("steps of 5 %") << true << false << 0.05 << 0.15 << QStringList{u"5%"_s, u"10%"_s, u"15%"_s}
                                  << QStringList{u"20%"_s};
    QTest::newRow("horizontal percentages")
        << true << true << 0.5 << 1.0 << QStringList{u"50%"_s, u"100%"_s} << QStringList{f("0,5000")};
  }
  void valueLabels() {
    QFETCH(bool, procent);
    QFETCH(bool, liggend);
    QFETCH(double, stap);
    QFETCH(double, maximum);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    Grafiek g;
    g.d.Procent = procent;
    g.d.Liggend = liggend;
    g.d.Stap = stap;
    g.d.Maximum = maximum;
    g.Vul(0, Waarden{1, 2});
    g.Teken();
    for (const QString& t : wel) QVERIFY2(g.Bevat(t, g.Vak()), qPrintable(t));
    for (const QString& t : niet) QVERIFY2(!g.Bevat(t, g.Vak()), qPrintable(t));
  }

  // Mode 0 marks bar Mark, a negative mode the bars up to it, a positive one those from it;
  // only Mark's own label and count take the mark colour.
  void marking_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<int>("markering");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("tot");
    QTest::newRow("mode -1, mark 4: bars 2 to 4") << false << 4 << -1 << 2 << 4;
    QTest::newRow("mode 0, mark 4: bar 4") << false << 4 << 0 << 4 << 4;
    QTest::newRow("mode 1, mark 4: bars 4 to 12") << false << 4 << 1 << 4 << 12;
    QTest::newRow("mode 3 counts as positive") << false << 4 << 3 << 4 << 12;
    QTest::newRow("mode 0, mark below the chart: none") << false << 1 << 0 << 99 << 0;
    QTest::newRow("mode 1, mark beyond the chart: none") << false << 13 << 1 << 99 << 0;
    QTest::newRow("mode -1, mark beyond the chart: all") << false << 13 << -1 << 2 << 12;
    QTest::newRow("horizontal, mode -1, mark 7: bars 2 to 7") << true << 7 << -1 << 2 << 7;
  }
  void marking() {
    QFETCH(bool, liggend);
    QFETCH(int, markering);
    QFETCH(int, modus);
    QFETCH(int, van);
    QFETCH(int, tot);
    Grafiek g;
    g.d.Liggend = liggend;
    g.d.Maximum = 0.2;
    g.Vul(2, Waarden(11, 5.0));
    g.Teken(markering, modus);
    const auto balken = liggend ? g.LiggendeBalken() : g.Balken();
    QCOMPARE(int(balken.size()), 11);
    const int th = g.th();
    for (int i = 2; i <= 12; ++i) {
      const auto& balk = balken[std::size_t(i - 2)];
      const TColor kleur =
          liggend ? g.b.canvas().Pixel(g.As().x + 4, Midden(balk)) : g.b.canvas().Pixel(Midden(balk), g.y0() - 4);
      QCOMPARE(kleur, i >= van && i <= tot ? clRed : clBlue);
      // Label and count of the bar: under it, or at the left of its row.
      const QRect teksten =
          liggend ? QRect(g.vak.Left, balk.first - th, g.As().x - g.vak.Left - 1, balk.second - balk.first + 2 * th)
                  : QRect(balk.first - 4, g.y0() + 2, balk.second - balk.first + 9, 2 * th);
      QCOMPARE(Tel(g.b, teksten, Rood) > 0, i == markering);
    }
  }

  // Counts and the total are written only while every value is whole.
  void countsOnlyWhenWhole_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<Waarden>("waarden");
    QTest::addColumn<Vlaggen>("tellingen");
    QTest::addColumn<bool>("totaal");
    QTest::newRow("3, 5, 2: every count and the total")
        << false << Waarden{3, 5, 2} << Vlaggen{true, true, true} << true;
    QTest::newRow("3, 5, 2.5: none from the fraction on, no total")
        << false << Waarden{3, 5, 2.5} << Vlaggen{true, true, false} << false;
    QTest::newRow("2.5, 3, 5: a first fraction stops them all")
        << false << Waarden{2.5, 3, 5} << Vlaggen{false, false, false} << false;
    QTest::newRow("no runs yet: zeros and a total of 0")
        << false << Waarden{0, 0, 0} << Vlaggen{true, true, true} << true;
    QTest::newRow("horizontal 3, 5, 2") << true << Waarden{3, 5, 2} << Vlaggen{true, true, true} << true;
    QTest::newRow("horizontal 3, 5, 2.5") << true << Waarden{3, 5, 2.5} << Vlaggen{true, true, false} << false;
  }
  void countsOnlyWhenWhole() {
    QFETCH(bool, liggend);
    QFETCH(Waarden, waarden);
    QFETCH(Vlaggen, tellingen);
    QFETCH(bool, totaal);
    Grafiek g;
    g.d.Liggend = liggend;
    g.d.AsNaam.clear();
    g.d.WaardeNaam.clear();
    g.Vul(0, waarden);
    g.Teken();
    const int th = g.th(), L = g.vak.Left, B = g.vak.Bottom;
    const Kader as = g.As();
    // The labels are always written; they tell where each category is.
    const auto labels = liggend ? g.LiggendeLabels() : g.Labels();
    QCOMPARE(int(labels.size()), int(waarden.size()));
    for (int i = 0; i < int(labels.size()); ++i) {
      const int m = Midden(labels[std::size_t(i)]);
      const QRect telling = liggend ? QRect(L, m - th / 2, 25, th) : QRect(m - 2, g.y0() + th + 2, 5, th - 3);
      QVERIFY2((TelInkt(g.b, telling) > 0) == tellingen[i], qPrintable(QString::number(i)));
    }
    QCOMPARE(TelInkt(g.b, QRect(L, B - th + 1, 60, th - 1)) > 0, totaal);
    if (liggend)
      QCOMPARE(TelInkt(g.b, QRect(L, g.vak.Top, 25, th - 1)) > 0, totaal);  // "frq." over the counts
    else
      QCOMPARE(TelInkt(g.b, QRect(L, g.y0() + th + 2, as.x - L - 3, th - 3)) > 0, totaal);  // "abs.freq:"
  }

  // A short category caption stands left of the labels as "name:", a long one only at the
  // bottom right.
  void axisName_data() {
    QTest::addColumn<QString>("asNaam");
    QTest::addColumn<QString>("links");
    QTest::newRow("'    som' fits: 'som:'") << QStringLiteral("    som") << QStringLiteral("som:");
    QTest::newRow("20 characters do not fit") << QStringLiteral("een heel lange naam!") << QString();
    QTest::newRow("an empty caption writes no colon") << QString() << QString();
  }
  void axisName() {
    QFETCH(QString, asNaam);
    QFETCH(QString, links);
    Grafiek g;
    g.d.AsNaam = asNaam;
    g.Vul(0, Waarden(21, 1.0));
    g.d.Waarden[3] = 0.5;  // no counts, so the label row is alone
    g.Teken();
    const int th = g.th(), y0 = g.y0();
    const QRect naastLabels(g.vak.Left, y0 + 1, g.As().x - g.vak.Left - 2, th);
    QCOMPARE(TelInkt(g.b, naastLabels) > 0, !links.isEmpty());
    if (!links.isEmpty()) QVERIFY(g.Bevat(links, naastLabels.adjusted(0, -2, 0, 0)));
    const QRect rechtsOnder(g.vak.Right - 200, g.vak.Bottom - th, 200, th);
    QCOMPARE(TelInkt(g.b, rechtsOnder) > 0, !asNaam.isEmpty());
  }

  // The empty range and more categories than the description holds draw nothing wrong.
  void edgeCases() {
    Grafiek g;
    g.d.Laag = 5;
    g.d.Hoog = 4;
    g.Teken();
    QCOMPARE(TelInkt(g.b, QRect(0, 0, 800, 420)), 0);
    g.d.Laag = 0;
    g.d.Hoog = 80;
    for (auto& w : g.d.Waarden) w = 1;
    g.Teken();
    QCOMPARE(int(g.Balken().size()), MaxCategorieen);
  }

  void maxValue_data() {
    QTest::addColumn<int>("laag");
    QTest::addColumn<Waarden>("waarden");
    QTest::addColumn<int>("max");
    QTest::newRow("0.4 and 0.3: all below a half, 0") << 0 << Waarden{0.4, 0.3} << 0;
    QTest::newRow("2.5 alone: halves to even, 2") << 0 << Waarden{2.5} << 2;
    QTest::newRow("3.5 alone: 4") << 0 << Waarden{3.5} << 4;
    QTest::newRow("7.6 and 7.2: 8") << 0 << Waarden{7.6, 7.2} << 8;
    QTest::newRow("7.2 then 7.6: 8") << 0 << Waarden{7.2, 7.6} << 8;
    QTest::newRow("the last category counts") << 3 << Waarden{1, 2, 40} << 40;
    QTest::newRow("negative values: never below 0") << 0 << Waarden{-3, -1} << 0;
    QTest::newRow("no categories: 0") << 0 << Waarden{} << 0;
  }
  void maxValue() {
    QFETCH(int, laag);
    QFETCH(Waarden, waarden);
    QFETCH(int, max);
    Toestand s;
    TDiagram& d = s.Diagram1;
    d.Waarden.fill(99);  // values outside Laag..Hoog are not looked at
    d.Laag = laag;
    d.Hoog = laag + int(waarden.size()) - 1;
    for (int i = 0; i < int(waarden.size()); ++i) d.Waarden[std::size_t(i)] = waarden[i];
    QCOMPARE(MaxWaarde(s, d), max);
  }

  // The theoretical chance of each category is a red mark over its bar, at the height of that
  // chance; one beyond Maximum stays inside the chart, at the axis end. Switched off, no mark.
  void theoryMarks_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<bool>("aan");
    QTest::addColumn<Waarden>("theorie");
    QTest::newRow("vertical") << false << true << Waarden{0.25, 0.1, 0.45, 0.3};
    QTest::newRow("vertical, one beyond Maximum") << false << true << Waarden{0.25, 0.1, 0.8, 0.3};
    QTest::newRow("horizontal") << true << true << Waarden{0.25, 0.1, 0.45, 0.3};
    QTest::newRow("horizontal, one beyond Maximum") << true << true << Waarden{0.25, 0.1, 0.8, 0.3};
    QTest::newRow("switched off") << false << false << Waarden{0.25, 0.1, 0.45, 0.3};
  }
  void theoryMarks() {
    QFETCH(bool, liggend);
    QFETCH(bool, aan);
    QFETCH(Waarden, theorie);
    Grafiek g;
    g.d.Liggend = liggend;
    g.d.Maximum = 0.5;
    g.d.Tussenruimte = 4;
    g.Vul(0, Waarden{1, 2, 3, 4});
    for (int i = 0; i < int(theorie.size()); ++i) g.d.Theorie[std::size_t(i)] = theorie[i];
    g.d.TheorieTonen = aan;
    g.Teken(-1000, 0, clBlue, clBlue);
    const auto balken = liggend ? g.LiggendeBalken() : g.Balken();
    QCOMPARE(int(balken.size()), int(theorie.size()));
    const int as = liggend ? g.LiggendeAsLengte() : g.AsLengte();
    for (int i = 0; i < int(theorie.size()); ++i) {
      const int midden = Midden(balken[std::size_t(i)]);
      // The red pixels across the bar's middle line, along the value axis.
      std::vector<int> rood;
      for (int t = 0; t < (liggend ? g.vak.Breedte() : g.vak.Hoogte()); ++t) {
        const int x = liggend ? g.vak.Left + t : midden, y = liggend ? midden : g.vak.Top + t;
        if (Rood(g.b, x, y)) rood.push_back(liggend ? x : y);
      }
      if (!aan) {
        QVERIFY2(rood.empty(), qPrintable(QStringLiteral("bar %1 has a mark").arg(i)));
        continue;
      }
      QVERIFY2(!rood.empty(), qPrintable(QStringLiteral("bar %1 has no mark").arg(i)));
      const double lengte = std::min(theorie[i], 0.5) / 0.5 * as;
      const double verwacht = liggend ? g.As().x + lengte : g.As().onder - lengte;
      const double gevonden = (rood.front() + rood.back()) / 2.0;
      if (theorie[i] <= 0.5)
        QVERIFY2(std::abs(gevonden - verwacht) <= 2,
                 qPrintable(QStringLiteral("bar %1: mark at %2, expected %3").arg(i).arg(gevonden).arg(verwacht)));
      else {
        // The mark lies at the axis end, the arrow beyond it, both inside the chart.
        const int mark = liggend ? rood.front() : rood.back();
        QVERIFY2(std::abs(mark - verwacht) <= 2 && rood.size() > 2,
                 qPrintable(QStringLiteral("bar %1: mark at %2, axis end %3").arg(i).arg(mark).arg(verwacht)));
        QVERIFY(liggend ? rood.back() <= g.vak.Right : rood.front() >= g.vak.Top);
      }
    }
  }

  // Where the value labels would touch, every second (third, ...) grid line from the axis start
  // keeps its label, so those written are evenly spaced; every grid line stays. Where they fit,
  // every line has one.
  void valueLabelsEvenlySpaced_data() {
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<int>("maat");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("alle");
    QTest::newRow("steps of 5 % up to 50 % on a short chart") << false << 150 << 0.5 << false;
    QTest::newRow("steps of 5 % up to 100 % on a short chart") << false << 200 << 1.0 << false;
    QTest::newRow("steps of 5 % up to 100 % on a very short chart") << false << 110 << 1.0 << false;
    QTest::newRow("room for every label") << false << 400 << 0.25 << true;
    QTest::newRow("horizontal, steps of 5 % up to 100 % on a narrow chart") << true << 300 << 1.0 << false;
    QTest::newRow("horizontal, room for every label") << true << 780 << 0.3 << true;
  }
  void valueLabelsEvenlySpaced() {
    QFETCH(bool, liggend);
    QFETCH(int, maat);
    QFETCH(double, maximum);
    QFETCH(bool, alle);
    Grafiek g;
    g.d.Liggend = liggend;
    if (liggend)
      g.vak.Right = g.vak.Left + maat;
    else
      g.vak.Bottom = g.vak.Top + maat;
    g.d.Stap = 0.05;
    g.d.Maximum = maximum;
    g.Vul(0, Waarden(3, 0.0));
    g.Teken();
    const int lijnen = Rond(maximum / 0.05);
    const AsLabels a = LeesAsLabels(g.b, g.Vak(), liggend, g.th());
    QCOMPARE(int(a.lijnen.size()), lijnen);
    QVERIFY(!a.gelabeld.empty());
    const int m = a.gelabeld.front();
    for (int i = 0; i < int(a.gelabeld.size()); ++i)
      QVERIFY2(
          a.gelabeld[std::size_t(i)] == m * (i + 1),
          qPrintable(QStringLiteral("label %1 at line %2, step %3").arg(i).arg(a.gelabeld[std::size_t(i)]).arg(m)));
    QVERIFY(a.gelabeld.back() + m > lijnen);
    QCOMPARE(m == 1, alle);
    // The labels that stand are whole multiples of the step.
    QVERIFY(g.Bevat(QString::number(Rond(m * 5)) + QLatin1Char('%'), g.Vak()));
  }

  // The grid lines of a horizontal chart stop above the labels under them, also on a wide screen,
  // where the text follows the smaller height ratio and the lines the width ratio.
  void horizontalChartGridStopsAboveLabels() {
    Grafiek g(3);
    g.s.SchermHoogte = 1080;
    g.d.Liggend = true;
    g.d.Stap = 0.1;
    g.d.Maximum = 1;
    g.Vul(0, Waarden{1, 2});
    g.Teken();
    const Kader as = g.As();
    int gevonden = 0;
    for (int x = as.x + 2; x < g.vak.Right; ++x) {
      const auto lijn = ZwarteLoopY(g.b, x, g.vak.Top, g.vak.Bottom);
      if (lijn.second - lijn.first < (as.onder - as.boven) / 2) continue;
      ++gevonden;
      // The line ends before the row where the labels under it begin.
      QVERIFY2(lijn.second < Rond(g.vak.Bottom - 1.75 * g.th()), qPrintable(QString::number(x)));
    }
    QVERIFY(gevonden >= 10);
  }

  // Counts too wide for their bars are written smaller, then on two rows, never on top of each
  // other or of the caption before them.
  void countsDoNotOverlap_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<Waarden>("waarden");
    QTest::newRow("three digits each, wide enough") << 780 << Waarden{105, 128, 100, 60, 7};
    QTest::newRow("three digits each, narrow") << 150 << Waarden{105, 128, 100, 60, 7, 1, 2, 3};
    QTest::newRow("a four-digit first count beside the caption") << 180 << Waarden{1050, 1280, 1000, 600, 70};
  }
  void countsDoNotOverlap() {
    QFETCH(int, breedte);
    QFETCH(Waarden, waarden);
    Grafiek g;
    g.vak.Right = g.vak.Left + breedte;
    g.d.Maximum = 0.5;
    g.Vul(0, waarden);
    g.Teken();
    const Kader as = g.As();
    const int th = g.th(), basis = Rond(g.s.InhoudSchaal() * 7);
    const QRect band(g.vak.Left, as.onder + th / 2, breedte, 3 * th);
    auto gevonden = [&](const QString& t) {
      for (int grootte = basis; grootte >= Rond(0.8 * basis); --grootte)
        if (g.Bevat(t, band, grootte)) return true;
      return false;
    };
    QVERIFY(g.Bevat(QStringLiteral("abs.freq:"), band));
    for (const double w : waarden) QVERIFY2(gevonden(QString::number(w)), qPrintable(QString::number(w)));
  }
};

QTEST_MAIN(TestStaafdiagram)
#include "tst_staafdiagram.moc"
