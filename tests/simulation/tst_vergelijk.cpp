// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "Berichten.h"
#include "Functies.h"
#include "Getallen.h"
#include "Kleur.h"
#include "Tekenen.h"
#include "TheorieTabel.h"
#include "Vergelijk.h"
#include "VergelijkTabel.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// Exact fractions for the apples: the binomial and hypergeometric chances as quotients of
// whole numbers, so that the program's reals are checked against something it cannot share.
using Groot = unsigned __int128;

// An impossible choice counts as 0 instead of failing, which is how ZonderTerugleggen gives chance
// 0 to more rotten apples than the crate holds: with 3 rotten ones, Combinaties(3, 4) is 0.
Groot Combinaties(int n, int k) {
  if (k < 0 || k > n) return 0;
  Groot c = 1;
  // Multiplying before dividing keeps the division free of a remainder. For C(5, 2): 1 · 5 / 1 =
  // 5, then 5 · 4 / 2 = 10.
  for (int j = 0; j < k; ++j) c = c * Groot(n - j) / Groot(j + 1);  // exact: c is C(n, j + 1)
  return c;
}
// Exponent 0 gives 1, also for base 0, so the factors for no rotten or no good apples drop out of
// the product. Groot wraps silently above about 3.4 · 10^38. The largest crate used here, 30
// apples with 25 taken, has 30^25 ≈ 8.5 · 10^36 as denominator; a larger one needs this checked
// again, as Procent multiplies the numerator by 100.
Groot Macht(Groot a, int e) {
  Groot m = 1;
  while (e-- > 0) m *= a;
  return m;
}

// An unreduced quotient of whole numbers. The denominator must not be 0, as Procent and
// TweeCijfers divide by it.
struct Breuk {
  Groot teller, noemer;
};
// Counts ordered draws: the places of the i rotten apples, times the rotten and the good apple for
// each place, out of N^k. Crate 10, 3 rotten, 2 taken, i = 1: 2 · 3 · 7 / 100 = 42/100.
Breuk MetTerugleggen(int N, int R, int k, int i) {
  return {Combinaties(k, i) * Macht(Groot(R), i) * Macht(Groot(N - R), k - i), Macht(Groot(N), k)};
}
// Counts unordered selections, so the order of taking plays no part. Crate 10, 3 rotten, 2 taken,
// i = 1: 3 · 7 / 45 = 21/45.
Breuk ZonderTerugleggen(int N, int R, int k, int i) {
  return {Combinaties(R, i) * Combinaties(N - R, k - i), Combinaties(N, k)};
}

// Round(100 · b) halves to even; an exact half may also come out on the other side in reals.
QList<int> Procent(Breuk b) {
  // Stays in whole numbers and compares twice the remainder with the denominator, so a half is
  // recognised exactly. 21/45: 2100 / 45 = 46 remainder 30, and 60 > 45 gives 47. 27/216: 2700 /
  // 216 = 12 remainder 108, and 216 = 216 gives both 12 and 13.
  const Groot t = 100 * b.teller;
  const int heel = int(t / b.noemer);
  const Groot rest2 = 2 * (t % b.noemer);
  if (rest2 < b.noemer) return {heel};
  if (rest2 > b.noemer) return {heel + 1};
  return {heel, heel + 1};
}

// The number comes in as a count of units of the last decimal. Padding to one digit more than the
// decimals guarantees a digit before the point: 67000 with 6 decimals becomes 0067000 and then
// 0,067000.
QString Tekst(Groot eenheden, int decimalen) {
  QString cijfers = QString::number(quint64(eenheden)).rightJustified(decimalen + 1, u'0');
  cijfers.insert(cijfers.size() - decimalen, DecimaalTeken());
  return cijfers;
}

// b (at most 1) rounded to two significant digits and written with `decimalen` decimals;
// both neighbours when b lies exactly halfway.
QStringList TweeCijfers(Breuk b, int decimalen) {
  // Zero has no significant digit, so the long division below would go on forever.
  if (b.teller == 0) return {Tekst(0, decimalen)};
  // A chance of 1 would make the first step of the division yield 10, which is no digit.
  if (b.teller >= b.noemer) return {Tekst(Macht(10, decimalen), decimalen)};
  // Long division: the digits after the point until two significant ones and the next.
  Groot rest = b.teller;
  // The first digit that is not 0 fixes `eerste`, the next one completes the two-digit number m,
  // and the one after that decides the rounding. 21/45 = 0,4666… gives eerste = 1, m = 46,
  // volgende = 6. 3/45 = 0,0666… gives eerste = 2, m = 66, volgende = 6.
  int plaats = 0, eerste = 0, m = 0, volgende = 0;
  for (;;) {
    rest *= 10;
    const int cijfer = int(rest / b.noemer);
    rest %= b.noemer;
    ++plaats;
    // Leading zeros advance `plaats` but are not significant; `eerste` stays 0 until a real digit
    // comes.
    if (eerste == 0 && cijfer == 0) continue;
    if (eerste == 0) {
      eerste = plaats;
      m = cijfer;
    } else if (plaats == eerste + 1) {
      m = 10 * m + cijfer;
    } else {
      volgende = cijfer;
      break;
    }
  }
  const int e = eerste + 1;  // b ≈ m · 10^−e
  // Accepts 100 as well, which arises when 99 is rounded up: with e = 2 and six decimals that is
  // 100 · 10^4 units, written as 1,000000.
  auto Schrijf = [&](int mm) {
    if (e <= decimalen) return Tekst(Groot(mm) * Macht(10, decimalen - e), decimalen);
    // Fewer decimals than digits: only a half or more of the last decimal is seen.
    const Groot deler = Macht(10, e - decimalen);
    // Adding half the divisor makes the whole-number division round to nearest. With e = 7 and six
    // decimals the divisor is 10, so 47 becomes (47 + 5) / 10 = 5 units: 0,000005.
    return Tekst((Groot(mm) + deler / 2) / deler, decimalen);
  };
  // A next digit 5 means more than half only if something is left after it. 1/8 = 0,125 leaves
  // nothing and falls through to the last return, which accepts 0,120000 and 0,130000.
  if (volgende > 5 || (volgende == 5 && rest != 0)) return {Schrijf(m + 1)};
  if (volgende < 5) return {Schrijf(m)};
  return {Schrijf(m), Schrijf(m + 1)};
}

// The binomial and normal chances computed another way: logarithms of factorials and erfc.
double Binom(int n, int k, double p) {
  // The two certain cases must be taken out first: below, p = 0 with k = 0 would multiply 0 by the
  // infinite logarithm of 0, which is not a number, and p = 1 does the same through log1p.
  if (p == 0) return k == 0 ? 1 : 0;
  if (p == 1) return k == n ? 1 : 0;
  // lgamma(n + 1) is the logarithm of n!. Adding logarithms keeps n = 1000 within range, where
  // 1000! itself would overflow a double.
  const long double l = std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                        k * std::log((long double)p) + (n - k) * std::log1p(-(long double)p);
  return double(std::exp(l));
}
// The normal chance of at most x, for mean e. At x = e it is 0.5 · erfc(0) = 0.5. It divides by
// sd, so callers must keep p = 0 and p = 1 away from it.
double Phi(double x, double e, double sd) { return 0.5 * std::erfc(-(x - e) / (sd * std::sqrt(2.0))); }
// Each whole k receives the normal chance between k − 0.5 and k + 0.5, while 0 and n also take the
// whole tail beyond them. For n = 30 the value 0 gets everything below 0.5 and 30 everything above
// 29.5, so that the chances together make 1. Needs 0 < p < 1.
double Normaal(int n, int k, double p) {
  const double e = n * p, sd = std::sqrt(n * p * (1 - p));
  if (k == 0) return Phi(0.5, e, sd);
  if (k == n) return 1 - Phi(n - 0.5, e, sd);
  return Phi(k + 0.5, e, sd) - Phi(k - 0.5, e, sd);
}
// Two significant digits, four decimals.
QString G(double x) {
  // The logarithm below needs a positive number.
  if (x <= 0) return QStringLiteral("0") + DecimaalTeken() + QStringLiteral("0000");
  // The unit of the second significant digit. For 0.0456 the floor of the logarithm is −2, so the
  // unit is 10^−3; 45.6 units round to 46 and the text becomes 0,0460.
  const double schaal = std::pow(10.0, std::floor(std::log10(x)) - 1);
  return QString::number(std::round(x / schaal) * schaal, 'f', 4).replace(u'.', DecimaalTeken());
}
double AlsGetal(QString tekst) { return tekst.replace(DecimaalTeken(), u'.').trimmed().toDouble(); }

constexpr TColor Rood = clRed;

}  // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. init rebuilds the state and the widgets before each row; a test then calls Hyper or
// Normaal, which fill the two diagrams and draw the picture, and may follow with
// ToonVerdelingTabel, which fills the grid from that same state.
class TstVergelijk : public QObject {
  Q_OBJECT

  std::unique_ptr<Toestand> s;
  // Owns the three widgets below as their Qt parent. Replacing it deletes them, so the bare
  // pointers, and their copies in w, must be set again at once, as init does.
  std::unique_ptr<QWidget> venster;
  QWidget* keuzePanel = nullptr;
  QTableWidget* tabel = nullptr;
  QPushButton* knop = nullptr;
  VergelijkWidgets w;
  VergelijkInvoer in;
  // Collects what both message hooks report. cleanup demands that it is empty after every row, so
  // any test fails on a message, even one that checks nothing about messages itself.
  QStringList berichten;

  // Runs the apple comparison. The input fields are shared with the other comparison: here
  // SteenWaarde holds the crate size and KopVornWaarde the number of rotten apples. R is a double
  // so that crateOutOfRange can pass its values unchanged.
  void Hyper(int N, double R, int k) {
    s->SimulatieNr = 10;
    s->KopVornWaarde = R;
    in.SteenWaarde = N;
    in.PakWaarde = k;
    VergelijkBinomHyper(*s, in, w);
  }
  // Runs the comparison with the normal distribution, where KopVornWaarde holds the chance p and
  // SteenWaarde the number n. This member hides the free function Normaal inside the class, which
  // is why the tests write ::Normaal for the expected value.
  void Normaal(int n, double p, bool volledig = true) {
    s->SimulatieNr = 11;
    s->KopVornWaarde = p;
    in.SteenWaarde = n;
    VergelijkBinomNormaal(*s, in, w, volledig);
  }
  // Takes column before row, the other way round from QTableWidget::item. A cell without an item
  // gives a marker text, so tests that expect an empty cell also demand that the item exists.
  QString Cel(int kolom, int rij) const {
    const QTableWidgetItem* item = tabel->item(rij, kolom);
    return item ? item->text() : QStringLiteral("<geen cel>");
  }
  // The set column width includes a grid line; the tests compare the room left without it.
  int KolomBreedte() const { return tabel->columnWidth(0) - TabelGridLijn; }
  // Must follow the layout of the drawing code, because the pixel tests search in it. With height
  // 645, margin 13 and line height 25 the bottom is (645 − 26 − 125) / 2 + 13 = 260.
  TRect Boven() const {
    return {s->Marge, s->Marge, s->PlaatjeBitmap.Width() - s->Marge,
            (s->TekstBitmap.Height() - 2 * s->Marge - 5 * s->RegelHoogte) / 2 + s->Marge};
  }
  // The lower chart, below the upper one and the text lines between them. With the same sizes its
  // top is 519 / 2 + 26 + 100 = 385 and its bottom 645 − 13 = 632.
  TRect Onder() const {
    return {s->Marge,
            (s->TekstBitmap.Height() - 2 * s->Marge - 4 * s->RegelHoogte) / 2 + 2 * s->Marge + 4 * s->RegelHoogte,
            s->PlaatjeBitmap.Width() - s->Marge, s->TekstBitmap.Height() - s->Marge};
  }
  // Counts exact matches of the colour, so a blended shade does not count. Right and bottom edges
  // are excluded, which lets a rectangle one pixel high cover a single row.
  int Pixels(const TRect& vak, TColor kleur) const {
    int aantal = 0;
    for (int y = vak.Top; y < vak.Bottom; ++y)
      for (int x = vak.Left; x < vak.Right; ++x) aantal += s->PlaatjeBitmap.canvas().Pixel(x, y) == kleur;
    return aantal;
  }
  // Forbids the minus sign too, so a negative chance is caught as well as a value that is no
  // number. A failure here leaves this helper alone; the calling test continues, though it is
  // recorded as failed.
  void GeenOngeldigeTekst() const {
    for (int r = 0; r < tabel->rowCount(); ++r)
      for (int k = 0; k < tabel->columnCount(); ++k) {
        const QString t = Cel(k, r).toLower();
        QVERIFY2(!t.contains(u"nan") && !t.contains(u"inf") && !t.contains(u'-'), qPrintable(t));
      }
  }

 private slots:
  // Runs once, before the first init. The hooks stay in place for all tests and append to one
  // list, which init empties.
  void initTestCase() {
    ZetKnopKleur(clSilver);
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& tekst) { berichten << tekst; });
    ZetRekenFoutMelder([this](const QString& tekst) { berichten << tekst; });
  }

  // The shared state as the simulation window leaves it on a 1024 × 768 screen.
  void init() {
    s = std::make_unique<Toestand>();
    s->Schaal = 1.6;
    s->Marge = 13;
    // Both bitmaps get this one height. Boven and Onder rely on that, as they take the width from
    // one and the height from the other.
    const int hoogte = Rond(403 * s->Schaal);
    s->PlaatjeBitmap.ZetGrootte(hoogte, hoogte);
    s->TekstBitmap.ZetGrootte(Rond(229 * s->Schaal), hoogte);
    s->RegelHoogte = hoogte / 25;
    // The font comes before PasTekstGrootteAan, which receives this canvas together with the line
    // height.
    s->TekstBitmap.canvas().Font.ZetPixelHoogte(Rond(17 * s->Schaal));
    s->BasisTekstGrootte = PasTekstGrootteAan(s->TekstBitmap.canvas(), s->RegelHoogte);

    venster = std::make_unique<QWidget>();
    keuzePanel = new QWidget(venster.get());
    tabel = new QTableWidget(venster.get());
    tabel->hide();
    knop = new QPushButton(QStringLiteral("&Tabel"), venster.get());
    knop->hide();
    w = VergelijkWidgets{keuzePanel, tabel, knop};
    in = VergelijkInvoer{};
    in.ClientBreedte = 1011;
    in.ClientHoogte = 725;
    in.StatusBalkHoogte = 70;
    in.LabelFontPixels = 27;
    berichten.clear();
  }

  // Not one input may bring up a message: no power of 0, no division by 0.
  void cleanup() { QVERIFY2(berichten.isEmpty(), qPrintable(berichten.join(QStringLiteral(" | ")))); }

  // The case worked out by hand: 49, 42 and 9 of 100 with replacement, and 21, 21 and 3 of 45
  // without. Each bar is rounded on its own, so the second chart shows 47 + 47 + 7 = 101 percent.
  void crateOfTenThreeRottenTwoTaken() {
    Hyper(10, 3, 2);
    QCOMPARE((QList<double>{s->Diagram1.Waarden[0], s->Diagram1.Waarden[1], s->Diagram1.Waarden[2]}),
             (QList<double>{49, 42, 9}));
    QCOMPARE((QList<double>{s->Diagram2.Waarden[0], s->Diagram2.Waarden[1], s->Diagram2.Waarden[2]}),
             (QList<double>{47, 47, 7}));
    QCOMPARE(s->Diagram1.Maximum, 0.5);
    QCOMPARE(s->Diagram2.Stap, 0.05);
    ToonVerdelingTabel(*s, in, w);
    // Lets the expected texts be written with a comma whatever decimal sign is in force.
    auto Met = [](const char* t) { return QString::fromLatin1(t).replace(u',', DecimaalTeken()); };
    QCOMPARE((QStringList{Cel(1, 2), Cel(1, 3), Cel(1, 4)}),
             (QStringList{Met(" 0,490000"), Met(" 0,420000"), Met(" 0,090000")}));
    QCOMPARE((QStringList{Cel(2, 2), Cel(2, 3), Cel(2, 4)}),
             (QStringList{Met(" 0,470000"), Met(" 0,470000"), Met(" 0,067000")}));
  }

  void binomialAgainstHypergeometric_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("maximum");
    QTest::newRow("kist 10, 3 rot, 2 pakken") << 10 << 3 << 2 << 0.5;
    QTest::newRow("3 rot, 5 pakken: 4 en 5 rot kan niet") << 10 << 3 << 5 << 0.5;
    // Without replacement, one rotten apple of three taken has 3 · 3 = 9 of the 20 selections,
    // exactly 45 %. The rows with high bars test the end of the axis through a whole run; axisEnd
    // tests it directly.
    QTest::newRow("hoogste staaf 45 %: as tot 50 %") << 6 << 3 << 3 << 0.5;
    QTest::newRow("hoogste staaf 95 %: as tot 100 %") << 10000 << 253 << 2 << 1.0;
    QTest::newRow("hoogste staaf 100 %: as tot 100 %") << 10000 << 1 << 2 << 1.0;
    QTest::newRow("25 pakken: twee blokken in 7 kolommen") << 30 << 9 << 25 << 0.4;
  }
  void binomialAgainstHypergeometric() {
    QFETCH(int, N);
    QFETCH(int, R);
    QFETCH(int, k);
    QFETCH(double, maximum);
    Hyper(N, R, k);

    QCOMPARE(s->SerieGestart, -1);
    QVERIFY(keuzePanel->isHidden());
    // The window itself is not shown, so isVisible would be false for its children in any case;
    // isHidden tells whether the widget was itself hidden.
    QVERIFY(!knop->isHidden());
    for (const TDiagram* d : {&s->Diagram1, &s->Diagram2}) {
      QCOMPARE(d->Laag, 0);
      QCOMPARE(d->Hoog, k);
      QCOMPARE(d->Maximum, maximum);
      QCOMPARE(d->Stap, 0.05);
      QCOMPARE(d->Tussenruimte, 3);
      QVERIFY(d->Procent && !d->Liggend && !d->Absoluut);
      QCOMPARE(d->AsNaam, QStringLiteral(" Rot"));
      QCOMPARE(d->WaardeNaam, QStringLiteral("rel. freq."));
    }
    for (int i = 0; i <= k; ++i) {
      QCOMPARE(s->Diagram1.Naam(i), QString::number(i));
      // The fraction yields one acceptable percentage, or two at an exact half, where the
      // program's real may fall on either side.
      QVERIFY2(Procent(MetTerugleggen(N, R, k, i)).contains(int(s->Diagram1.Waarde(i))),
               qPrintable(QString::number(i)));
      QVERIFY2(Procent(ZonderTerugleggen(N, R, k, i)).contains(int(s->Diagram2.Waarde(i))),
               qPrintable(QString::number(i)));
    }

    ToonVerdelingTabel(*s, in, w);
    QVERIFY(tabel->isVisible() || !tabel->isHidden());
    // A block holds 21 values under two heading rows, hence 23 rows. From k = 21 on a second block
    // of three columns follows after an empty column: 3 + 1 + 3 = 7.
    QCOMPARE(tabel->columnCount(), k > 20 ? 7 : 3);
    QCOMPARE(tabel->rowCount(), 23);
    // A seventh of the width per column, whatever their number.
    QCOMPARE(KolomBreedte(), (in.ClientBreedte - (tabel->columnCount() + 1) * TabelGridLijn) / 7);
    QVERIFY(QFontMetrics(tabel->font()).horizontalAdvance(QStringLiteral("   0,999999   ")) <= KolomBreedte() + 1);
    for (int b = 0; b <= k / 21; ++b) {
      QCOMPARE(Cel(4 * b, 1), QStringLiteral("     k"));
      QCOMPARE(Cel(4 * b + 1, 0), QStringLiteral(" Binom"));
      QCOMPARE(Cel(4 * b + 2, 0), QStringLiteral(" Hyperg"));
      QCOMPARE(Cel(4 * b + 1, 1), QStringLiteral(" P(X=k)"));
      QCOMPARE(Cel(4 * b + 2, 1), QStringLiteral(" P(X=k)"));
    }
    for (int i = 0; i <= k; ++i) {
      // Finds block and row of a value: i = 22 goes to 22 / 21 = 1, so column 4, and row 22 % 21 +
      // 2 = 3.
      const int kol = 4 * (i / 21), rij = i % 21 + 2;
      QCOMPARE(Cel(kol, rij), QStringLiteral("     ") + QString::number(i));
      QStringList binom = TweeCijfers(MetTerugleggen(N, R, k, i), 6);
      for (QString& t : binom) t.prepend(u' ');
      QVERIFY2(binom.contains(Cel(kol + 1, rij)), qPrintable(Cel(kol + 1, rij) + u" i="_s + QString::number(i)));
      // More rotten apples than there are is shown in words, though the chance with replacement
      // beside it can still be positive.
      if (i > R) {
        QCOMPARE(Cel(kol + 2, rij), QStringLiteral(" Kan niet"));
      } else {
        // The other impossible case, too few good apples, is expected as a plain zero. In the
        // crate of 30 with 9 rotten and 25 taken, i = 3 needs 22 good ones out of 21, so the cell
        // reads 0,000000.
        QStringList hyper = TweeCijfers(ZonderTerugleggen(N, R, k, i), 6);
        for (QString& t : hyper) t.prepend(u' ');
        QVERIFY2(hyper.contains(Cel(kol + 2, rij)), qPrintable(Cel(kol + 2, rij) + u" i="_s + QString::number(i)));
      }
    }
    // Nothing beyond the last value, and the column between the blocks stays empty.
    for (int i = k + 1; i < 21 * (k / 21 + 1); ++i) QCOMPARE(Cel(4 * (i / 21) + 1, i % 21 + 2), QString());
    if (k > 20)
      for (int r = 0; r < 23; ++r) QCOMPARE(Cel(3, r), QString());
  }

  // Whatever comes in, C(N, k) stays positive and every chance a number.
  void crateOutOfRange_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("R");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("hoog");
    // The last column is the highest value expected on the axis: the number taken is cut to the
    // crate size, to 40 and to no less than 0. For the empty crate the row expects 1.
    QTest::newRow("meer pakken dan appels") << 5 << 2.0 << 8 << 5;
    QTest::newRow("meer rot dan appels") << 5 << 9.0 << 3 << 3;
    QTest::newRow("negatief aantal rot") << 10 << -3.0 << 2 << 2;
    QTest::newRow("geen appels") << 0 << 0.0 << 2 << 1;
    QTest::newRow("45 pakken: niet meer dan 40") << 100 << 30.0 << 45 << 40;
    QTest::newRow("negatief aantal pakken") << 10 << 3.0 << -2 << 0;
  }
  // No exact chances are compared here; each must be finite and the bars must add up to 100 within
  // the rounding allowance, for both charts.
  void crateOutOfRange() {
    QFETCH(int, N);
    QFETCH(double, R);
    QFETCH(int, k);
    QFETCH(int, hoog);
    Hyper(N, R, k);
    for (const TDiagram* d : {&s->Diagram1, &s->Diagram2}) {
      QCOMPARE(d->Hoog, hoog);
      double som = 0;
      for (int i = 0; i <= hoog; ++i) {
        QVERIFY(std::isfinite(d->Waarde(i)));
        som += d->Waarde(i);
      }
      // Whole percents: each bar is off by half a percent at most.
      QVERIFY2(std::abs(som - 100) <= 0.5 * (hoog + 1), qPrintable(QString::number(som)));
      QVERIFY(d->Maximum > 0);
    }
    ToonVerdelingTabel(*s, in, w);
    GeenOngeldigeTekst();
  }

  // EindTabel shows the theory table of a series and the comparison tables in turn: the theory
  // table's label column is raised like its heading row, the comparison's column 0 holds values.
  void oneGridForBothTables() {
    // Fills the same grid three times without rebuilding it: theory, comparison, theory. Colours
    // left behind by the previous filling would show up in the pixels.
    const QColor knopKleur = NaarQColor(clBtnFace), wit(Qt::white);
    // Reads the colour from a rendered image, since grab also draws a widget that is hidden.
    auto KleurIn = [this](int kolom, int rij) {
      const QRect vak = tabel->visualRect(tabel->model()->index(rij, kolom));
      // Right of the text and clear of the raised edge.
      return tabel->grab().toImage().pixelColor(vak.right() - 3, vak.center().y());
    };
    TabelOmgeving omgeving;
    omgeving.SteenWaarde = 2;
    omgeving.Plaatje = QRect(368, 5, 636, 661);
    omgeving.VensterBreedte = in.ClientBreedte;
    s->SimulatieNr = 1;
    VulTheorieTabel(*s, tabel, s->Diagram1, omgeving);
    QCOMPARE(KleurIn(0, 1), knopKleur);
    QCOMPARE(KleurIn(1, 0), knopKleur);
    QCOMPARE(KleurIn(1, 1), wit);

    Hyper(10, 3, 2);
    ToonVerdelingTabel(*s, in, w);
    QCOMPARE(KleurIn(1, 0), knopKleur);
    QCOMPARE(KleurIn(0, 3), wit);

    // Hyper has set SimulatieNr to 10, so it must go back to 1 before the theory table is filled
    // again.
    s->SimulatieNr = 1;
    VulTheorieTabel(*s, tabel, s->Diagram1, omgeving);
    QCOMPARE(KleurIn(0, 1), knopKleur);
  }

  void tableButtonToggles() {
    Hyper(10, 3, 5);
    // A deep copy, so that drawing during the clicks cannot change the picture it is compared with
    // at the end.
    const QImage grafieken = s->PlaatjeBitmap.Beeld().copy();
    // The function returns whether the table is now shown, and the caller has to hand that back at
    // the next click.
    const bool getoond = TabelButtonClick(*s, in, w, false);
    QCOMPARE(knop->text(), QStringLiteral("&Histogram"));
    QVERIFY(!tabel->isHidden());
    QCOMPARE(tabel->geometry(), QRect(0, 0, in.ClientBreedte, in.ClientHoogte - in.StatusBalkHoogte));
    TabelButtonClick(*s, in, w, getoond);
    QCOMPARE(knop->text(), QStringLiteral("&Tabel"));
    QVERIFY(tabel->isHidden());
    QCOMPARE(s->PlaatjeBitmap.Beeld(), grafieken);
  }

  void binomialAgainstNormal_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("laag");
    QTest::addColumn<int>("hoog");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("stap");
    QTest::addColumn<QStringList>("blauw");
    QTest::addColumn<QStringList>("rood");
    // Builds the expected texts of both columns from short strings with commas, then puts in the
    // decimal sign in force; `extra` is the fourth red line, present where the standard deviation
    // is 0.
    auto Rij = [](const char* naam, int n, double p, int laag, int hoog, double maximum, double stap, const char* pt,
                  const char* qt, const char* e, const char* sd, const char* extra = nullptr) {
      QStringList rood{QStringLiteral("Normale benadering:"), QStringLiteral("E(X) = n · p = ") + QString::fromUtf8(e),
                       QStringLiteral("SD(X) = wortel(n·p·q) = ") + QString::fromUtf8(sd)};
      if (extra) rood << QString::fromUtf8(extra);
      for (QString& t : rood) t.replace(u',', DecimaalTeken());
      QStringList blauw{QStringLiteral("Binomiale stochast X: "), QStringLiteral("n = %1").arg(n),
                        QStringLiteral("p = ") + QString::fromUtf8(pt), QStringLiteral("q = ") + QString::fromUtf8(qt)};
      for (QString& t : blauw) t.replace(u',', DecimaalTeken());
      QTest::newRow(naam) << n << p << laag << hoog << maximum << stap << blauw << rood;
    };
    Rij("n 30, p 0,4: 0 tot n, as tot 20 %", 30, 0.4, 0, 30, 0.2, 0.05, "0,4000", "0,6000", "12,0000", "2,68328");
    Rij("n 1000, p 0,5: 480 tot 520", 1000, 0.5, 480, 520, 0.1, 0.05, "0,5000", "0,5000", "500,0000", "15,81139");
    // The window starts 20 below the mean. Here 10 − 20 falls below 0, so 0 to 40 is expected and
    // 41 values remain. At the upper end it is cut off at n instead: n = 1000 with p = 1 gives 980
    // to 1000.
    Rij("n 100, p 0,1: 0 tot 40", 100, 0.1, 0, 40, 0.2, 0.05, "0,1000", "0,9000", "10,0000", "3,00000");
    Rij("n 4, p 0,3: as tot 50 %, lijnen per 5 %", 4, 0.3, 0, 4, 0.5, 0.05, "0,3000", "0,7000", "1,2000", "0,91652");
    Rij("n 4, p 0,05: as boven 50 %, lijnen per 10 %", 4, 0.05, 0, 4, 0.9, 0.1, "0,0500", "0,9500", "0,2000",
        "0,43589");
    Rij("p 0: alles bij 0, geen kromme", 30, 0.0, 0, 30, 1.0, 0.1, "0,0000", "1,0000", "0,0000", "0,00000",
        "SD = 0: geen kromme, X is altijd 0");
    Rij("p 1: alles bij n, geen kromme", 30, 1.0, 10, 30, 1.0, 0.1, "1,0000", "0,0000", "30,0000", "0,00000",
        "SD = 0: geen kromme, X is altijd 30");
    Rij("n 1000, p 1: 980 tot 1000", 1000, 1.0, 980, 1000, 1.0, 0.1, "1,0000", "0,0000", "1000,0000", "0,00000",
        "SD = 0: geen kromme, X is altijd 1000");
  }
  void binomialAgainstNormal() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, laag);
    QFETCH(int, hoog);
    QFETCH(double, maximum);
    QFETCH(double, stap);
    QFETCH(QStringList, blauw);
    QFETCH(QStringList, rood);
    Normaal(n, p);

    QCOMPARE(s->SerieGestart, -1);
    QVERIFY(keuzePanel->isHidden());
    QVERIFY(!knop->isHidden());
    for (const TDiagram* d : {&s->Diagram1, &s->Diagram2}) {
      QCOMPARE(d->Laag, laag);
      QCOMPARE(d->Hoog, hoog);
      QCOMPARE(d->Maximum, maximum);
      QCOMPARE(d->Stap, stap);
      QCOMPARE(d->Tussenruimte, 0);
      QCOMPARE(d->WaardeNaam, QStringLiteral("Vorn"));
      QCOMPARE(d->AsNaam, QString());
    }
    // With p at 0 or 1 the standard deviation is 0 and Phi would divide by it, so the expected
    // normal chance is put whole on k = n · p.
    const bool ontaard = p == 0 || p == 1;
    double somNormaal = 0;
    for (int k = laag; k <= hoog; ++k) {
      QCOMPARE(s->Diagram1.Naam(k), QString::number(k));
      const double binom = 100 * Binom(n, k, p);
      // The allowance is relative for bars above 1 percent and a fixed 1e-9 below that, since tiny
      // chances leave no room for a relative one.
      QVERIFY2(std::abs(s->Diagram1.Waarde(k) - binom) <= 1e-9 * std::max(1.0, binom), qPrintable(QString::number(k)));
      const double normaal = ontaard ? (k == Rond(n * p) ? 100 : 0) : 100 * ::Normaal(n, k, p);
      // Φ comes from an approximation good to about 1e-5.
      QVERIFY2(std::abs(s->Diagram2.Waarde(k) - normaal) <= (ontaard ? 0 : 3e-3), qPrintable(QString::number(k)));
      // Neighbouring values share a boundary, so an error in Φ there cancels in the sum. That is
      // why the total is held to 1e-9 while a single bar is allowed 3e-3.
      somNormaal += s->Diagram2.Waarde(k);
    }
    // With every category shown, the two tails make the normal chances add up to exactly 1.
    if (laag == 0 && hoog == n) QVERIFY2(std::abs(somNormaal - 100) < 1e-9, qPrintable(QString::number(somNormaal)));

    const ParameterTeksten teksten = Parameters(Binomiaal::Uit(n, p), DecimaalTeken());
    QCOMPARE(teksten.Blauw, blauw);
    QCOMPARE(teksten.Rood, rood);
  }

  // The line that says where all chance lies stays whole on a picture side of any width: in the
  // red column where it fits, further left where it fits there, else broken after its comma.
  void sigmaZeroLineFitsItsSide_data() {
    QTest::addColumn<int>("extra");  // the side's width beyond what the line needs from the blue column
    QTest::addColumn<int>("regels");
    QTest::addColumn<bool>("midden");
    QTest::newRow("wide: in the red column") << 1000 << 1 << true;
    QTest::newRow("narrower: moved left") << 10 << 1 << false;
    QTest::newRow("narrow: two lines, the first in the red column") << -10 << 2 << true;
  }
  void sigmaZeroLineFitsItsSide() {
    QFETCH(int, extra);
    QFETCH(int, regels);
    QFETCH(bool, midden);
    const QString zin = QStringLiteral("SD = 0: geen kromme, X is altijd 1000");
    Canvas& c = s->PlaatjeBitmap.canvas();
    // The font must be set before the sentence is measured, or the width would not match the drawn
    // text.
    c.Font.Size = TekstGrootte(*s, c, 1);
    // The line needs its own width plus two margins on the left and one on the right. An `extra`
    // of −10 leaves it ten pixels short, so it has to break.
    const int M = s->Marge, breedte = c.TextWidth(zin) + 3 * M + extra;
    s->PlaatjeBitmap.ZetGrootte(breedte, s->PlaatjeBitmap.Height());
    std::vector<std::pair<QRect, QString>> teksten;
    // Must be installed before Normaal draws, for it records each text with its rectangle at the
    // moment of drawing. The filter keeps the whole sentence or its two halves.
    c.ZetTekstMelder([&](const QRect& vak, const QString& t) {
      if (t.startsWith(QStringLiteral("SD = 0")) || t.startsWith(QStringLiteral("X is"))) teksten.emplace_back(vak, t);
    });
    Normaal(1000, 1.0);
    QCOMPARE(int(teksten.size()), regels);
    QStringList delen;
    for (const auto& [vak, t] : teksten) {
      delen << t;
      QVERIFY2(vak.x() >= 2 * M && vak.x() + vak.width() <= breedte - M, qPrintable(t));
    }
    // Joined with a space the parts must give the sentence back, so nothing is lost or repeated at
    // the break.
    QCOMPARE(delen.join(u' '), zin);
    // Half the width less four margins is where the red column starts.
    QCOMPARE(teksten.front().first.x() == breedte / 2 - 4 * M, midden);
    if (regels == 2) QCOMPARE(teksten.back().first.y(), teksten.front().first.y() + s->RegelHoogte);
  }

  void binomialAgainstNormalTable_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("kolommen");
    QTest::newRow("n 30, p 0,4: twee blokken") << 30 << 0.4 << 11;
    QTest::newRow("n 1000, p 0,5: cumulatief vanaf de kans onder 480") << 1000 << 0.5 << 11;
    QTest::newRow("n 100, p 0,1: 41 waarden in twee blokken") << 100 << 0.1 << 11;
    QTest::newRow("n 4, p 0,3: één blok van 5 kolommen") << 4 << 0.3 << 5;
    QTest::newRow("p 0: de normale kans ligt helemaal bij 0") << 30 << 0.0 << 11;
    // The values 10 to 30 are 21 in number and just fill one block; the 31 values of the row for p
    // = 0 need two, which makes 5 + 1 + 5 = 11 columns.
    QTest::newRow("p 1: de normale kans ligt helemaal bij n") << 30 << 1.0 << 5;
  }
  void binomialAgainstNormalTable() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(int, kolommen);
    Normaal(n, p);
    ToonVerdelingTabel(*s, in, w);

    QCOMPARE(tabel->columnCount(), kolommen);
    QCOMPARE(KolomBreedte(), (in.ClientBreedte - (kolommen + 1) * TabelGridLijn) / 11);
    QVERIFY(QFontMetrics(tabel->font()).horizontalAdvance(QStringLiteral(" P(x<=k) ")) <= KolomBreedte() + 1);
    const int eerste = s->Diagram1.Laag, laatste = s->Diagram1.Hoog;
    for (int b = 0; b <= (laatste - eerste) / 21; ++b) {
      QCOMPARE((QStringList{Cel(6 * b, 1), Cel(6 * b + 1, 1), Cel(6 * b + 2, 1), Cel(6 * b + 3, 1), Cel(6 * b + 4, 1)}),
               (QStringList{u"k"_s, u"P(X=k)"_s, u"P(X<=k)"_s, u"P(X=k)"_s, u"P(X<=k)"_s}));
      QCOMPARE(Cel(6 * b + 1, 0), QStringLiteral("Binom"));
      QCOMPARE(Cel(6 * b + 3, 0), QStringLiteral("Normaal"));
    }
    const bool ontaard = p == 0 || p == 1;
    double som = 0;
    // The cumulative column counts from 0, not from the first row shown. For n = 1000 the chances
    // of 0 to 479 must be in the sum before row 480 is checked.
    for (int k = 0; k < eerste; ++k) som += Binom(n, k, p);
    for (int k = eerste; k <= laatste; ++k) {
      // Same layout as the other table but with six columns from block to block. Starting at 480,
      // k = 501 is 21 further and opens the second block: column 6, row 2.
      const int kol = 6 * ((k - eerste) / 21), rij = (k - eerste) % 21 + 2;
      const QString waar = QStringLiteral(" k=%1").arg(k);
      som += Binom(n, k, p);
      QCOMPARE(Cel(kol, rij), QString::number(k));
      QCOMPARE(Cel(kol + 1, rij), G(Binom(n, k, p)));
      QCOMPARE(Cel(kol + 2, rij), G(std::min(som, 1.0)));
      if (ontaard) {
        QCOMPARE(Cel(kol + 3, rij), G(k == Rond(n * p) ? 1 : 0));
        QCOMPARE(Cel(kol + 4, rij), G(k >= Rond(n * p) ? 1 : 0));
      } else {
        // Two significant digits of an approximated Φ: within 5 % and half the last decimal.
        const double normaal = ::Normaal(n, k, p), tot = Phi(k + 0.5, n * p, std::sqrt(n * p * (1 - p)));
        // Rounding to two significant digits shifts a number by at most 5 %, as with 0.105 to
        // 0.11. The fixed part is half a unit of the fourth decimal, 5e-5, plus 1e-5 for Φ.
        QVERIFY2(std::abs(AlsGetal(Cel(kol + 3, rij)) - normaal) <= 0.05 * normaal + 6e-5,
                 qPrintable(Cel(kol + 3, rij) + waar));
        QVERIFY2(std::abs(AlsGetal(Cel(kol + 4, rij)) - tot) <= 0.05 * tot + 6e-5,
                 qPrintable(Cel(kol + 4, rij) + waar));
      }
    }
    // The rest of the last block must hold empty items, so that no values of an earlier table stay
    // behind.
    for (int k = laatste + 1; k < eerste + 21 * ((laatste - eerste) / 21 + 1); ++k)
      QCOMPARE(Cel(6 * ((k - eerste) / 21), (k - eerste) % 21 + 2), QString());
    if (kolommen == 11)
      for (int r = 0; r < 23; ++r) QCOMPARE(Cel(5, r), QString());
    GeenOngeldigeTekst();
  }

  // The red density curve is drawn over the upper chart only where there is one.
  void curve_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<bool>("kromme");
    QTest::newRow("n 30, p 0,4") << 30 << 0.4 << true;
    QTest::newRow("p 0") << 30 << 0.0 << false;
    QTest::newRow("p 1") << 30 << 1.0 << false;
  }
  void curve() {
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(bool, kromme);
    Normaal(n, p);
    TRect grafiek = Boven();
    // The heading is drawn in the same red as the curve and would be counted as curve.
    grafiek.Top += 2 * s->RegelHoogte;  // below the red heading
    QCOMPARE(Pixels(grafiek, Rood) > 0, kromme);
    // Whole percents are no counts: no count row and no total that would run into the texts below.
    const TRect onderrand{Boven().Left, Boven().Bottom - s->RegelHoogte / 2, Boven().Right, Boven().Bottom};
    QCOMPARE(Pixels(onderrand, clBlack), 0);
  }

  // A density far above the axis is cut off there and never crosses the frame or the headings.
  void narrowCurveStaysInTheChart() {
    // The standard deviation is √(4 · 0.01 · 0.99) ≈ 0.2, so the density peaks near 0.4 / 0.2 = 2,
    // twice the height of an axis that ends at 100 %.
    Normaal(4, 0.01);
    QVERIFY(Pixels(Boven(), Rood) > 0);
    QCOMPARE(Pixels(TRect{0, 0, s->PlaatjeBitmap.Width(), 1}, Rood), 0);
    // The top pixel row is the frame; it must be black over its full width, so the curve has not
    // painted over it.
    QCOMPARE(Pixels(TRect{0, 0, s->PlaatjeBitmap.Width(), 1}, clBlack), s->PlaatjeBitmap.Width());
  }

  // The explanation screen passes no widgets and wants only the upper chart.
  void onlyTheUpperChart() {
    // With empty widgets the calculation and the upper chart must still work.
    w = VergelijkWidgets{};
    Normaal(30, 0.4, false);
    const TRect binnen{Onder().Left, Onder().Top, Onder().Right, Onder().Bottom};
    const int vlak = binnen.Breedte() * binnen.Hoogte();
    // The colour goes through QColor and back so that it is compared as a plain colour value.
    // Every pixel of the lower area must have it, so nothing was drawn there.
    QCOMPARE(Pixels(binnen, VanQColor(NaarQColor(clBtnFace))), vlak);
    QVERIFY(Pixels(Boven(), clBlue) > 0);
    QCOMPARE(s->Diagram1.Hoog, 30);

    w = VergelijkWidgets{keuzePanel, tabel, knop};
    Normaal(30, 0.4, true);
    QVERIFY(Pixels(binnen, Rood) > 0);
  }

  // The row names give the rule: Round(m / 10 + 0.5), halves to even, in tenths. So 54 gives 5.9
  // and then 0.6, and 100 gives 10.5 and then 1.0. Two rows depart from it: 20.3 lies above the 20
  // % its m would give and moves up to 0.3, and 0 still gets an axis of 0.1.
  void axisEnd_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<double>("hoogste");
    QTest::addColumn<double>("maximum");
    QTest::newRow("45 %: Round(5,0)") << 45 << 45.0 << 0.5;
    QTest::newRow("54 %: Round(5,9)") << 54 << 54.0 << 0.6;
    QTest::newRow("95 %: Round(10,0)") << 95 << 95.0 << 1.0;
    QTest::newRow("100 %: Round(10,5) is even") << 100 << 100.0 << 1.0;
    QTest::newRow("20 % precies past") << 20 << 20.0 << 0.2;
    QTest::newRow("20,3 % zou eraf vallen") << 20 << 20.3 << 0.3;
    QTest::newRow("0 %: toch een as") << 0 << 0.0 << 0.1;
  }
  void axisEnd() {
    QFETCH(int, m);
    QFETCH(double, hoogste);
    QFETCH(double, maximum);
    QCOMPARE(AsEinde(m, hoogste), maximum);
  }

  // Both functions keep two significant digits and differ in the number of decimals. 0.99876
  // rounds up into a new digit and becomes 1,0000; a tiny negative remainder of a calculation must
  // come out as zero without a minus sign.
  void tableNumbers_data() {
    QTest::addColumn<double>("kans");
    QTest::addColumn<int>("decimalen");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("21/45 met zes decimalen") << 21.0 / 45 << 6 << "0,470000";
    QTest::newRow("3/45 met zes decimalen") << 3.0 / 45 << 6 << "0,067000";
    QTest::newRow("0,09") << 0.09 << 6 << "0,090000";
    QTest::newRow("1") << 1.0 << 6 << "1,000000";
    QTest::newRow("0,2508 met vier decimalen") << 0.2508 << 4 << "0,2500";
    QTest::newRow("0,99876 wordt 1") << 0.99876 << 4 << "1,0000";
    QTest::newRow("een hele kleine min wordt 0") << -1e-12 << 4 << "0,0000";
  }
  void tableNumbers() {
    QFETCH(double, kans);
    QFETCH(int, decimalen);
    QFETCH(QString, tekst);
    // The decimal sign is passed in here, so the expected texts hold under any locale.
    QCOMPARE(decimalen == 6 ? TabelKans6(kans, u',') : TabelKans4(kans, u','), tekst);
  }
};

// Supplies main with the application object that the widgets need. The moc output is included
// below it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstVergelijk)
#include "tst_vergelijk.moc"
