// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "Berichten.h"
#include "Functies.h"
#include "Getallen.h"
#include "Kleur.h"
#include "TabelRaster.h"
#include "TheorieTabel.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// A chance as the program's own fixed texts write it: a comma whatever the user's separator.
QString MetKomma(double kans) { return QString::number(kans, 'f', 4).replace(u'.', u','); }
// A chance as a computed cell writes it, with the user's separator.
QString MetScheiding(double kans) { return QString::number(kans, 'f', 4).replace(u'.', DecimaalTeken()); }
// Expected cells written with a comma, turned into what computed cells show.
QStringList Scheiding(QStringList teksten) {
  // A text without a comma, such as " 0 " or " 1 ", passes through unchanged, and where the user's
  // separator is a comma itself the whole list does.
  for (QString& t : teksten) t.replace(u',', DecimaalTeken());
  return teksten;
}

// Calls f with every throw of `aantal` dice, each throw as its list of eyes.
template <class F>
void ElkeWorp(int aantal, F&& f) {
  // Works like an odometer whose first die turns fastest: (1,1), (2,1) up to (6,1), then (1,2).
  // The same vector is handed to f each time and changed afterwards, so f must take what it needs
  // during the call and not keep a reference.
  std::vector<int> ogen(std::size_t(aantal), 1);
  for (;;) {
    f(ogen);
    // The carry: leading sixes fall back to 1 and the first die below six goes up, so (6,6,2)
    // becomes (1,1,3). When all dice were six, i runs off the end; that was the last throw, and
    // the loop stops after 6^aantal calls.
    std::size_t i = 0;
    while (i < ogen.size() && ogen[i] == 6) ogen[i++] = 1;
    if (i == ogen.size()) return;
    ++ogen[i];
  }
}

// The poker category of five dice, as the table's columns 1 to 9 name them.
int PokerKolom(const std::vector<int>& ogen) {
  // Indexed by the eyes themselves, so it has seven entries and entry 0 stays unused.
  std::array<int, 7> keer{};
  for (int o : ogen) ++keer[std::size_t(o)];
  std::vector<int> groepen;
  for (int f = 1; f <= 6; ++f)
    if (keer[std::size_t(f)]) groepen.push_back(keer[std::size_t(f)]);
  // Largest group first, so the pattern can be read from the front: a full house gives {3,2}, two
  // pairs {2,2,1}, one pair {2,1,1,1}. The tests below rely on this order and on each other's
  // order.
  std::sort(groepen.rbegin(), groepen.rend());
  if (groepen[0] == 5) return 1;
  if (groepen[0] == 4) return 2;
  // Five different eyes leave out exactly one face. Without a 1 the throw is 2 to 6 (column 3),
  // without a 6 it is 1 to 5 (column 4); a gap anywhere between, as in 1 2 3 5 6, is no straight
  // and goes to column 9.
  if (groepen.size() == 5) return keer[1] == 0 ? 3 : keer[6] == 0 ? 4 : 9;
  // Four and five of a kind have already returned, so a group of three leaves two dice and
  // groepen[1] exists: 2 for a pair, 1 for two loose dice.
  if (groepen[0] == 3) return groepen[1] == 2 ? 5 : 6;
  // Only a largest group of two is left here, since five single dice returned above.
  return groepen[1] == 2 ? 7 : 8;
}

// Where the grid stands vertically.
enum class Hoogte { BovenInPlaatje, OnderInPlaatje, Midden };

}  // namespace

// Lets a Hoogte travel through a QTest data column and QFETCH. The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Hoogte)

class TstTheorieTabel : public QObject {
  Q_OBJECT

  std::unique_ptr<Toestand> s;
  std::unique_ptr<QTableWidget> tabel;
  TabelOmgeving omgeving;
  QStringList berichten;

  // QRect::right() is left + width - 1, so this area ends at x = 631 and the first pixel beside it
  // is 632; the + 1 in placeAndSize_data comes from that.
  static constexpr QRect PlaatjeVak{320, 40, 312, 400};

  // The one way the tests fill the table. What kopVorn means depends on the experiment: the chance
  // p for the Galton board and the coins, the numbers on a ticket for the lotto, the rotten apples
  // for 9. Anything else the table reads, such as RiskItem, PakWaarde, the diagrams and the run
  // count, must be set before this call.
  void Vul(int nr, int n, double kopVorn = 0) {
    s->SimulatieNr = nr;
    s->KopVornWaarde = kopVorn;
    omgeving.SteenWaarde = n;
    VulTheorieTabel(*s, tabel.get(), s->Diagram1, omgeving);
  }
  // A cell as the table was filled, wherever a block of columns shows it.
  QString Cel(int kolom, int rij) const {
    // A cell outside the grid becomes a readable text, so a wrong table size shows up as a failed
    // comparison instead of an index out of range.
    if (kolom >= Kolommen() || rij >= Rijen()) return QStringLiteral("<geen cel>");
    return RasterTekst(*tabel, kolom, rij);
  }
  // Counts the columns of the logical grid. A table standing in blocks has fewer columns in the
  // widget than here, which is why tests that may meet blocks use this and not columnCount(). An
  // empty grid counts 0, because value(0) then gives an empty list.
  int Kolommen() const { return int(RasterRijen(*tabel).value(0).size()); }
  int Rijen() const { return int(RasterRijen(*tabel).size()); }
  QStringList Rij(int rij) const {
    QStringList teksten;
    // Starts at 1: column 0 holds the row's label and is compared separately through Cel.
    for (int k = 1; k < Kolommen(); ++k) teksten << Cel(k, rij);
    return teksten;
  }
  // A column's width in the widget includes one grid line, which is not room for text. Column 0
  // can stand for the others because the columns are equally wide, as placeAndSize checks.
  int KolomBreedte() const { return tabel->columnWidth(0) - TabelGridLijn; }

 private slots:
  void initTestCase() {
    // Both handlers collect into the same list, which cleanup() requires to be empty after each
    // test. They hold this, and are installed once for the whole run, so init() may empty the list
    // but the object has to stay.
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& tekst) { berichten << tekst; });
    ZetRekenFoutMelder([this](const QString& tekst) { berichten << tekst; });
  }

  // QTest calls this before each data row as well as each test, so diagram values, run counts and
  // the Risk choice of one row do not reach the next. A test that needs other surroundings changes
  // omgeving after this and before Vul.
  void init() {
    s = std::make_unique<Toestand>();
    tabel = std::make_unique<QTableWidget>();
    omgeving = TabelOmgeving{};
    omgeving.Plaatje = PlaatjeVak;
    omgeving.VensterBreedte = 640;
    omgeving.LabelFontPixels = 17;
    // Needed although cleanup() checks the list: a failed check leaves its messages standing, and
    // without this they would fail the following tests too.
    berichten.clear();
  }

  // No table may show a message: not even a binomial cell at p = 0 or p = 1.
  void cleanup() { QVERIFY2(berichten.isEmpty(), qPrintable(berichten.join(QStringLiteral(" | ")))); }

  void sumOfTheEyes_data() {
    QTest::addColumn<int>("aantal");
    QTest::newRow("een steen, vaste teksten") << 1;
    QTest::newRow("twee stenen, berekend") << 2;
    QTest::newRow("drie stenen, vaste teksten") << 3;
  }
  void sumOfTheEyes() {
    QFETCH(int, aantal);
    std::map<int, int> keer;
    ElkeWorp(aantal, [&](const std::vector<int>& ogen) { ++keer[std::accumulate(ogen.begin(), ogen.end(), 0)]; });
    const double worpen = std::pow(6.0, aantal);

    Vul(1, aantal);
    // The sums run from aantal to 6 * aantal, which is 5 * aantal + 1 outcomes, plus the label
    // column: two dice give 11 sums and 12 columns.
    QCOMPARE(Kolommen(), 5 * aantal + 2);
    QCOMPARE(Rijen(), 2);
    QCOMPARE(Cel(0, 0), QStringLiteral(" Som"));
    QCOMPARE(Cel(0, 1), QStringLiteral(" Vorn"));
    for (int c = 1; c < Kolommen(); ++c) {
      // Column 1 holds the lowest sum, all ones. With three dice column 1 is sum 3 and column 16
      // is sum 18.
      const int som = aantal + c - 1;
      QCOMPARE(Cel(c, 0), QString::number(som));
      const double kans = keer[som] / worpen;
      QCOMPARE(Cel(c, 1), QStringLiteral(" ") + (aantal == 2 ? MetScheiding(kans) : MetKomma(kans)) + u" "_s);
    }
  }

  void risk_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("adStenen");
    QTest::addColumn<int>("dikStenen");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("dik");
    QTest::newRow("2 tegen 1") << 0 << 2 << 1 << " Ad (2 stenen)"
                               << " Dik (1 steen)";
    QTest::newRow("3 tegen 1") << 1 << 3 << 1 << " Ad (3 stenen)"
                               << " Dik (1 steen)";
    QTest::newRow("3 tegen 2") << 2 << 3 << 2 << " Ad (3 stenen)"
                               << " Dik (2 stenen)";
  }
  void risk() {
    QFETCH(int, item);
    QFETCH(int, adStenen);
    QFETCH(int, dikStenen);
    QFETCH(QString, ad);
    QFETCH(QString, dik);
    // Counted over all throws instead of taken from a formula. For 2 against 1, Ad wins 36 - d * d
    // throws against Dik's eye d, together 216 - 91 = 125 of 216: 0,5787 for Ad and 0,4213 for
    // Dik.
    int winst = 0, worpen = 0;
    ElkeWorp(adStenen + dikStenen, [&](const std::vector<int>& ogen) {
      const auto grens = ogen.begin() + adStenen;
      // The higher highest die wins; a tie goes to Dik.
      winst += *std::max_element(ogen.begin(), grens) > *std::max_element(grens, ogen.end());
      ++worpen;
    });

    omgeving.RiskItem = item;
    Vul(2, 0);
    QCOMPARE(tabel->columnCount(), 3);
    QCOMPARE(Cel(0, 0), QStringLiteral(" Winnaar"));
    QCOMPARE(Cel(1, 0), ad);
    QCOMPARE(Cel(2, 0), dik);
    QCOMPARE(Cel(1, 1), u" "_s + MetKomma(double(winst) / worpen) + u" "_s);
    QCOMPARE(Cel(2, 1), u" "_s + MetKomma(double(worpen - winst) / worpen) + u" "_s);
  }

  void pokerDice() {
    // Ten entries so that a column number is its own index; entry 0 stays empty. The counts add up
    // to 6^5 = 7776, so five equal dice, 6 throws, give 0,0008.
    std::array<int, 10> keer{};
    ElkeWorp(5, [&](const std::vector<int>& ogen) { ++keer[std::size_t(PokerKolom(ogen))]; });

    Vul(8, 0);
    QCOMPARE(tabel->columnCount(), 10);
    QCOMPARE(Cel(0, 0), QStringLiteral("Resultaat"));
    QCOMPARE(Rij(0), (QStringList{u"Poker"_s, u"Carré"_s, u"Gr.Str"_s, u"Kl.Str"_s, u"FullH"_s, u"3-tal"_s, u"2 paar"_s,
                                  u"1 paar"_s, u"Rommel"_s}));
    for (int c = 1; c <= 9; ++c) QCOMPARE(Cel(c, 1), u" "_s + MetKomma(keer[std::size_t(c)] / 7776.0));
  }

  void binomialTables_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("p");
    QTest::addColumn<QString>("kop");
    QTest::addColumn<QStringList>("koppen");
    QTest::addColumn<QStringList>("kansen");
    // Four rows have five bins: i steps to the right end in bin i + 1, so the headers start at 1.
    // The outer bins each get 0.5^4 = 0,0625.
    QTest::newRow("galton 4 rijen, p 0,5")
        << 3 << 4 << 0.5 << u" Bakje "_s << QStringList{u" 1 "_s, u" 2 "_s, u" 3 "_s, u" 4 "_s, u" 5 "_s}
        << Scheiding({u" 0,0625"_s, u" 0,2500"_s, u" 0,3750"_s, u" 0,2500"_s, u" 0,0625"_s});
    // At p = 0 and p = 1 the cells are a bare 0 or 1 without decimals, so these rows have no
    // separator to convert.
    QTest::newRow("galton p 1: alles in het laatste bakje")
        << 3 << 3 << 1.0 << u" Bakje "_s << QStringList{u" 1 "_s, u" 2 "_s, u" 3 "_s, u" 4 "_s}
        << QStringList{u" 0 "_s, u" 0 "_s, u" 0 "_s, u" 1 "_s};
    QTest::newRow("galton p 0: alles in het eerste bakje")
        << 3 << 3 << 0.0 << u" Bakje "_s << QStringList{u" 1 "_s, u" 2 "_s, u" 3 "_s, u" 4 "_s}
        << QStringList{u" 1 "_s, u" 0 "_s, u" 0 "_s, u" 0 "_s};
    QTest::newRow("munten p 0,3") << 5 << 2 << 0.3 << u" Kop "_s << QStringList{u" 0 "_s, u" 1 "_s, u" 2 "_s}
                                  << Scheiding({u" 0,4900"_s, u" 0,4200"_s, u" 0,0900"_s});
    // Here 5 * 0.7 * 0.3^4 is exactly 0.02835 and 5 * 0.7^4 * 0.3 exactly 0.36015. A double holds
    // neither exactly, so plain formatting could land on either side; the table has to show 0,0284
    // and 0,3602.
    QTest::newRow("munten p 0,7: exacte helften ronden naar boven")
        << 5 << 5 << 0.7 << u" Kop "_s << QStringList{u" 0 "_s, u" 1 "_s, u" 2 "_s, u" 3 "_s, u" 4 "_s, u" 5 "_s}
        << Scheiding({u" 0,0024"_s, u" 0,0284"_s, u" 0,1323"_s, u" 0,3087"_s, u" 0,3602"_s, u" 0,1681"_s});
    QTest::newRow("munten p 1: altijd kop") << 5 << 2 << 1.0 << u" Kop "_s << QStringList{u" 0 "_s, u" 1 "_s, u" 2 "_s}
                                            << QStringList{u" 0 "_s, u" 0 "_s, u" 1 "_s};
    // The p of 0.0 plays no part for the ones: the expected cells are those of 1/6, namely 25/36,
    // 10/36 and 1/36.
    QTest::newRow("enen bij 2 stenen") << 4 << 2 << 0.0 << u" Enen "_s << QStringList{u" 0 "_s, u" 1 "_s, u" 2 "_s}
                                       << Scheiding({u" 0,6944"_s, u" 0,2778"_s, u" 0,0278"_s});
  }
  void binomialTables() {
    QFETCH(int, nr);
    QFETCH(int, n);
    QFETCH(double, p);
    QFETCH(QString, kop);
    QFETCH(QStringList, koppen);
    QFETCH(QStringList, kansen);
    Vul(nr, n, p);
    QCOMPARE(tabel->columnCount(), n + 2);
    QCOMPARE(Cel(0, 0), kop);
    QCOMPARE(Rij(0), koppen);
    QCOMPARE(Rij(1), kansen);
  }

  void portraits_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("vast");
    // The four-portrait row is the one the lesson works out by hand.
    QTest::newRow("2 portretten") << 2 << QStringList{};
    // Of the 24 orders 9, 8, 6, 0 and 1 have 0 to 4 portraits right. Three right cannot happen,
    // since the fourth is then right as well, and its cell still reads 0,0000.
    QTest::newRow("4 portretten") << 4
                                  << Scheiding({u" 0,3750"_s, u" 0,3333"_s, u" 0,2500"_s, u" 0,0000"_s, u" 0,0417"_s});
    QTest::newRow("7 portretten") << 7 << QStringList{};
  }
  void portraits() {
    QFETCH(int, n);
    QFETCH(QStringList, vast);
    std::vector<int> plaats(static_cast<std::size_t>(n));
    // std::next_permutation visits all n! orders only when it starts from the sorted one; it
    // returns false after the last, which ends the loop below.
    std::iota(plaats.begin(), plaats.end(), 0);
    std::vector<int> keer(std::size_t(n) + 1);
    int verdelingen = 0;
    do {
      int goed = 0;
      for (int i = 0; i < n; ++i) goed += plaats[std::size_t(i)] == i;
      ++keer[std::size_t(goed)];
      ++verdelingen;
    } while (std::next_permutation(plaats.begin(), plaats.end()));

    Vul(6, n);
    QCOMPARE(tabel->columnCount(), n + 2);
    QCOMPARE(Cel(0, 0), QStringLiteral(" Goed "));
    QStringList verwacht;
    for (int i = 0; i <= n; ++i) {
      QCOMPARE(Cel(i + 1, 0), QStringLiteral(" %1 ").arg(i));
      verwacht << u" "_s + MetScheiding(double(keer[std::size_t(i)]) / verdelingen);
    }
    QCOMPARE(Rij(1), verwacht);
    // A second check against figures that do not come from the counting above, so an error shared
    // by table and count would still show.
    if (!vast.isEmpty()) QCOMPARE(Rij(1), vast);
  }

  void lotto_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("kolom");
    QTest::addColumn<QString>("verwacht");
    // There are 4496388 tickets of 6 out of 41. One wins the first prize, about 0,0000002; six win
    // the second, about 0,0000013, which is just visible in six decimals. Five right without the
    // extra ball is 6 * 34 tickets, 0,000045, and vanishes in four.
    QTest::newRow("6 uit 41: eerste prijs onder de zes decimalen") << 6 << 41 << 7 << " 0,000000";
    QTest::newRow("6 uit 41: tweede prijs") << 6 << 41 << 8 << " 0,000001";
    QTest::newRow("6 uit 41: 5 goed") << 6 << 41 << 6 << " 0,0000";
    // 4 of 10: 24 of the 210 tickets have 3 right, 4 of them with the extra ball.
    QTest::newRow("4 uit 10: 3 goed zonder de tweede prijs") << 4 << 10 << 4 << " 0,0952";
    QTest::newRow("4 uit 10: tweede prijs") << 4 << 10 << 6 << " 0,019048";
    QTest::newRow("4 uit 10: eerste prijs") << 4 << 10 << 5 << " 0,004762";
    QTest::newRow("4 uit 10: 2 goed") << 4 << 10 << 3 << " 0,4286";
    QTest::newRow("4 uit 10: niets goed") << 4 << 10 << 1 << " 0,0714";
  }
  void lotto() {
    QFETCH(int, k);
    QFETCH(int, N);
    QFETCH(int, kolom);
    QFETCH(QString, verwacht);
    Vul(7, N, k);
    QCOMPARE(tabel->columnCount(), k + 3);
    QCOMPARE(Cel(0, 0), QStringLiteral(" Goed "));
    QCOMPARE(Cel(1, 0), QStringLiteral(" 0 "));
    // Column c shows c - 1 right up to column k; the two prizes follow, so k right stands under
    // the first prize and has no numbered column.
    QCOMPARE(Cel(k, 0), QStringLiteral(" %1 ").arg(k - 1));
    QCOMPARE(Cel(k + 1, 0), QStringLiteral("1e prijs"));
    QCOMPARE(Cel(k + 2, 0), QStringLiteral("2e prijs"));
    QCOMPARE(Cel(kolom, 1), verwacht.replace(u',', DecimaalTeken()));
  }

  void simulationRow_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("kopVorn");
    QTest::addColumn<QList<double>>("waarden");
    QTest::addColumn<int>("kolom");
    QTest::addColumn<QString>("verwacht");
    // These add up to the 1000 runs set below. Waarden starts at the first outcome, so entry i
    // belongs to column i + 1: column 6, sum 7, reads 167 / 1000 = 0,1670.
    const QList<double> sommen{28, 56, 83, 111, 139, 167, 139, 111, 83, 56, 27};
    QTest::newRow("twee stenen: zeven") << 1 << 2 << 0.0 << sommen << 6 << " 0,1670";
    QTest::newRow("twee stenen: twaalf") << 1 << 2 << 0.0 << sommen << 11 << " 0,0270";
    const QList<double> lotto{400, 420, 150, 25, 4, 0, 1, 0};
    QTest::newRow("lotto: 4 goed in vier decimalen") << 7 << 41 << 6.0 << lotto << 5 << " 0,0040";
    QTest::newRow("lotto: eerste prijs in zes decimalen") << 7 << 41 << 6.0 << lotto << 7 << " 0,001000";
    QTest::newRow("lotto: tweede prijs in zes decimalen") << 7 << 41 << 6.0 << lotto << 8 << " 0,000000";
  }
  void simulationRow() {
    QFETCH(int, nr);
    QFETCH(int, n);
    QFETCH(double, kopVorn);
    QFETCH(QList<double>, waarden);
    QFETCH(int, kolom);
    QFETCH(QString, verwacht);
    std::copy(waarden.begin(), waarden.end(), s->Diagram1.Waarden.begin());
    s->AantalGedaan = 1000;
    // A started series, marked -1, is what adds the third row; with 0 the table keeps two rows, as
    // reusedTable shows.
    s->SerieGestart = -1;
    Vul(nr, n, kopVorn);
    QCOMPARE(tabel->rowCount(), 3);
    QCOMPARE(Cel(0, 1), QStringLiteral("Theorie"));
    QCOMPARE(Cel(kolom, 2), verwacht.replace(u',', DecimaalTeken()));
  }

  // The simulated row is called "Simulatie" exactly when that word fits the column in the
  // fitted font; over this range of window widths both labels occur.
  void simulationLabel() {
    s->Diagram1.Waarden.fill(1000.0 / 11);
    s->AantalGedaan = 1000;
    s->SerieGestart = -1;
    QSet<QString> gezien;
    omgeving.Plaatje = QRect();  // the window's width alone bounds the table
    for (int breedte = 400; breedte <= 1280; breedte += 4) {
      omgeving.VensterBreedte = breedte;
      Vul(1, 2);
      // Measured with the font the table ended up with, after Vul, because the width of the window
      // changes both the font and the column. The padding counts on both sides of the word.
      const bool past = QFontMetrics(tabel->font()).horizontalAdvance(QStringLiteral("Simulatie")) +
                            2 * CelRand(tabel->font().pixelSize()) <=
                        KolomBreedte();
      const QString label = past ? QStringLiteral("Simulatie") : QStringLiteral("Simul.");
      QVERIFY2(Cel(0, 2) == label, qPrintable(QStringLiteral("venster %1 breed: %2").arg(breedte).arg(Cel(0, 2))));
      gezien << label;
    }
    // Makes sure the widths really cross the point where the label changes; otherwise the loop
    // could pass having tested one label only.
    QCOMPARE(gezien.size(), 2);
  }

  void apples_data() {
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("R");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("gedaan");
    QTest::addColumn<QList<double>>("met");
    QTest::addColumn<QList<double>>("zonder");
    QTest::addColumn<QStringList>("rij1");
    QTest::addColumn<QStringList>("rij2");
    QTest::addColumn<QStringList>("rij3");
    QTest::addColumn<QStringList>("rij4");
    // Expected in the simulated rows as long as no run is done, even though apples() marks the
    // series as started.
    const QStringList leeg3{u""_s, u""_s, u""_s};
    // A lesson's "[tabel]" before any series has nothing to divide by.
    QTest::newRow("nog geen serie: gesimuleerde rijen leeg")
        << 10 << 3.0 << 2 << 0 << QList<double>{} << QList<double>{}
        << Scheiding({u" 0,4900"_s, u" 0,4200"_s, u" 0,0900"_s}) << leeg3
        << Scheiding({u" 0,4667"_s, u" 0,4667"_s, u" 0,0667"_s}) << leeg3;
    QTest::newRow("na 100 runs") << 10 << 3.0 << 2 << 100 << QList<double>{50, 40, 10} << QList<double>{45, 48, 7}
                                 << Scheiding({u" 0,4900"_s, u" 0,4200"_s, u" 0,0900"_s})
                                 << Scheiding({u" 0,5000"_s, u" 0,4000"_s, u" 0,1000"_s})
                                 << Scheiding({u" 0,4667"_s, u" 0,4667"_s, u" 0,0667"_s})
                                 << Scheiding({u" 0,4500"_s, u" 0,4800"_s, u" 0,0700"_s});
    // Unlike the Galton and coin tables, the apples write a certain or impossible outcome in four
    // decimals.
    QTest::newRow("geen rotte appels") << 10 << 0.0 << 2 << 0 << QList<double>{} << QList<double>{}
                                       << Scheiding({u" 1,0000"_s, u" 0,0000"_s, u" 0,0000"_s}) << leeg3
                                       << Scheiding({u" 1,0000"_s, u" 0,0000"_s, u" 0,0000"_s}) << leeg3;
    QTest::newRow("alleen rotte appels") << 5 << 5.0 << 2 << 0 << QList<double>{} << QList<double>{}
                                         << Scheiding({u" 0,0000"_s, u" 0,0000"_s, u" 1,0000"_s}) << leeg3
                                         << Scheiding({u" 0,0000"_s, u" 0,0000"_s, u" 1,0000"_s}) << leeg3;
  }
  void apples() {
    QFETCH(int, N);
    QFETCH(double, R);
    QFETCH(int, m);
    QFETCH(int, gedaan);
    QFETCH(QList<double>, met);
    QFETCH(QList<double>, zonder);
    // The first diagram holds the draws with replacement, row 2, and the second those without, row
    // 4. The empty lists of the rows without runs copy nothing.
    std::copy(met.begin(), met.end(), s->Diagram1.Waarden.begin());
    std::copy(zonder.begin(), zonder.end(), s->Diagram2.Waarden.begin());
    s->AantalGedaan = gedaan;
    // The apples keep their own row labels, series or not.
    s->SerieGestart = -1;
    omgeving.PakWaarde = m;
    Vul(9, N, R);
    QCOMPARE(tabel->rowCount(), 5);
    QCOMPARE(tabel->columnCount(), m + 2);
    QCOMPARE(Cel(0, 0), QStringLiteral("Rot"));
    QCOMPARE(Rij(0), (QStringList{u" 0"_s, u" 1"_s, u" 2"_s}));
    const QStringList labels{Cel(0, 1), Cel(0, 2), Cel(0, 3), Cel(0, 4)};
    QCOMPARE(labels, (QStringList{u"(M)Theorie"_s, u"(M)Simul."_s, u"(Z)Theorie"_s, u"(Z)Simul."_s}));
    QTEST(Rij(1), "rij1");
    QTEST(Rij(2), "rij2");
    QTEST(Rij(3), "rij3");
    QTEST(Rij(4), "rij4");
  }

  void placeAndSize_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<Hoogte>("hoogte");
    // Written as a number because QTest calls a data function before init(), when s need not exist
    // yet. It has to equal the Marge that placeAndSize reads from the state.
    const int M = 8;
    const QRect P = PlaatjeVak;
    // Window-wide tables end a margin inside the picture side's frame line.
    const int vensterBreed = std::min(640 - M, P.right() + 1 - M) - M;
    QTest::newRow("som: vensterbreed, boven in het plaatje") << 1 << 2 << M << vensterBreed << Hoogte::BovenInPlaatje;
    QTest::newRow("risk: plaatjebreed, onder in het plaatje")
        << 2 << 0 << P.left() + M << P.width() - 2 * M << Hoogte::OnderInPlaatje;
    QTest::newRow("appels: vensterbreed, vijf rijen in het midden") << 9 << 10 << M << vensterBreed << Hoogte::Midden;
  }
  void placeAndSize() {
    QFETCH(int, nr);
    QFETCH(int, n);
    QFETCH(int, links);
    QFETCH(int, breedte);
    QFETCH(Hoogte, hoogte);
    omgeving.PakWaarde = 2;
    Vul(nr, n, nr == 9 ? 3.0 : 0.0);
    QVERIFY(tabel->isVisible());
    QVERIFY(tabel->horizontalHeader()->isHidden());
    QVERIFY(tabel->verticalHeader()->isHidden());
    QCOMPARE(tabel->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(tabel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const int kolommen = tabel->columnCount(), rijen = tabel->rowCount();
    QCOMPARE(rijen, nr == 9 ? 5 : 2);
    // nearbyint takes a half to the even number in the default rounding mode, where std::round
    // would go away from zero, so the two can differ by a pixel here.
    const int rijHoogte = int(std::nearbyint(1.1 * QFontMetrics(tabel->font()).height()));
    for (int r = 0; r < rijen; ++r) QCOMPARE(tabel->rowHeight(r), rijHoogte + TabelGridLijn);
    // The division drops its remainder, so the columns together may be slightly narrower than the
    // table. Each width includes a grid line, also the last one, whose line may fall just outside
    // the table.
    for (int k = 0; k < kolommen; ++k)
      QCOMPARE(tabel->columnWidth(k), (breedte - (kolommen - 1) * TabelGridLijn) / kolommen + TabelGridLijn);
    const int h = (rijHoogte + TabelGridLijn) * rijen;
    const QRect P = PlaatjeVak;
    // With a margin of 8 the three cases come to 48, 344 - h and (400 - h) / 2.
    const int boven = hoogte == Hoogte::BovenInPlaatje   ? P.top() + s->Marge
                      : hoogte == Hoogte::OnderInPlaatje ? P.height() - P.top() - 2 * s->Marge - h
                                                         : (P.height() - h) / 2;
    QCOMPARE(tabel->geometry(), QRect(links, boven, breedte, h));

    const QColor knop = NaarQColor(clBtnFace), wit(Qt::white);
    for (int r = 0; r < rijen; ++r)
      for (int k = 0; k < kolommen; ++k)
        QCOMPARE(tabel->item(r, k)->background().color(), r == 0 || k == 0 ? knop : wit);
  }

  // Every cell, headers included, fits its column with the painter's padding, in the largest font
  // that allows it; the font stays at 11 pixels or more at the design size, and a table that does
  // not fit at that size stands in blocks of columns.
  void lettersFit_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("kopVorn");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<bool>("serie");
    QTest::addColumn<bool>("blokken");
    QTest::newRow("10 portretten in een smal venster") << 6 << 10 << 0.0 << 320 << false << true;
    QTest::newRow("lotto 6 uit 41") << 7 << 41 << 6.0 << 640 << false << false;
    QTest::newRow("lotto 6 uit 41 na een serie") << 7 << 41 << 6.0 << 640 << true << false;
    QTest::newRow("drie stenen") << 1 << 3 << 0.0 << 640 << false << true;
    QTest::newRow("16 dobbelstenen na een serie") << 4 << 16 << 0.0 << 640 << true << true;
    QTest::newRow("12 munten na een serie") << 5 << 12 << 0.3 << 640 << true << false;
    QTest::newRow("twee stenen na een serie, smal venster") << 1 << 2 << 0.0 << 480 << true << true;
    QTest::newRow("poker in een breed venster") << 8 << 0 << 0.0 << 1280 << false << false;
    QTest::newRow("poker") << 8 << 0 << 0.0 << 640 << true << false;
  }
  void lettersFit() {
    QFETCH(int, nr);
    QFETCH(int, n);
    QFETCH(double, kopVorn);
    QFETCH(int, breedte);
    QFETCH(bool, serie);
    QFETCH(bool, blokken);
    // Over three runs this makes each simulated cell 0,1111, so the simulated row has texts of
    // full length to fit.
    s->Diagram1.Waarden.fill(1.0 / 3);
    s->AantalGedaan = serie ? 3 : 0;
    s->SerieGestart = serie ? -1 : 0;
    omgeving.VensterBreedte = breedte;
    Vul(nr, n, kopVorn);

    // Read after Vul, which leaves the font it fitted on this canvas; the next line checks that
    // the widget uses the same size.
    const TFont passend = s->TekstBitmap.canvas().Font;
    QCOMPARE(tabel->font().pixelSize(), passend.PixelHoogte());
    QVERIFY2(passend.PixelHoogte() >= 11, qPrintable(QString::number(passend.PixelHoogte())));
    QCOMPARE(RasterBlokken(*tabel) > 1, blokken);
    // A bitmap of its own for measuring, so trying other fonts leaves the canvas of the state
    // alone.
    Bitmap meetlat;
    Canvas& maat = meetlat.canvas();
    auto PastAlles = [&](const TFont& f) {
      maat.Font = f;
      for (int r = 0; r < tabel->rowCount(); ++r)
        for (int k = 0; k < tabel->columnCount(); ++k)
          if (maat.TextWidth(tabel->item(r, k)->text().trimmed()) + 2 * CelRand(f.PixelHoogte()) > KolomBreedte())
            return false;
      return true;
    };
    QVERIFY(PastAlles(passend));
    TFont groter = passend;
    groter.ZetPixelHoogte(passend.PixelHoogte() + 1);
    // One pixel more must make some cell too wide, or the font was not the largest. Above 17, the
    // label size set in init(), that no longer holds because the font may have stopped at that
    // limit, and a table in blocks is left out of this check.
    if (groter.PixelHoogte() <= 17 && !blokken) QVERIFY(!PastAlles(groter));
    // The blocks stay inside the table's area.
    QVERIFY(tabel->columnCount() * tabel->columnWidth(0) <= tabel->width() + TabelGridLijn);
  }

  // Fills the same widget twice, first with a large table and then with a small one: rows,
  // columns, labels and colours of the lotto must not remain under the Risk table.
  void reusedTable() {
    s->SerieGestart = -1;
    s->AantalGedaan = 10;
    Vul(7, 41, 6.0);
    QCOMPARE(tabel->rowCount(), 3);
    s->SerieGestart = 0;
    omgeving.RiskItem = 1;
    Vul(2, 0);
    QCOMPARE(tabel->columnCount(), 3);
    QCOMPARE(tabel->rowCount(), 2);
    QCOMPARE(Cel(0, 1), QStringLiteral(" Vorn"));
    QCOMPARE(tabel->item(1, 1)->background().color(), QColor(Qt::white));
  }

  void aMarginAboveWhereItMustEnd() {
    Vul(1, 2);
    const QRect oud = tabel->geometry();
    // Only the top moves. With a margin of 8 the table's lower edge comes to 442, while left side,
    // width and height stay as Vul made them.
    ZetTabelBoven(*s, tabel.get(), 450);
    QCOMPARE(tabel->geometry(), QRect(oud.left(), 450 - s->Marge - oud.height(), oud.width(), oud.height()));
  }
};

QTEST_MAIN(TstTheorieTabel)
#include "tst_theorietabel.moc"
