// SPDX-License-Identifier: GPL-3.0-or-later
// The judged questions: every row of the table, right and wrong, drawn as its own text in its
// own place and colour after the echo of the answer.
#include <QTest>

#include "Functies.h"
#include "Les.h"
#include "Vragen.h"

using namespace vorn;
using proef::Les;

namespace {

// One question with both verdicts, stored as UTF-8 because of the accents. A margeRij above 0 puts
// the verdict at the left margin of that row instead of behind the echo.
struct Rij {
  int experiment, nummer, antwoord;
  const char* goed;
  const char* fout;
  double margeRij;  // 0: after the echo
  TColor goedKleur, foutKleur;
};

// The table as the lessons were written against it.
const Rij Tabel[] = {
    {7, 105, 24, "Goed!", "Nee, 4! = 24.", 0, clBlack, clBlack},
    {7, 111, 4, "  Goed, 4 stuks !", "  Nee, 4 stuks: gggf ggfg gfgg fggg.", 13, clRed, clRed},
    {7, 121, 6, "  Goed, 6 stuks !", "  Nee, 6 stuks: ggff gfgf gffg fgfg fggf ffgg", 23.5, clRed, clRed},
    {7, 126, 4, "  Goed, 4 stuks !", "  Nee, 4 stuks: gfff fgff ffgf fffg", 23.5, clRed, clRed},
    {8, 103, 1, "Goed!", "Nee, het is er maar één !", 0, clBlack, clBlack},
    {8, 203, 30, "Prima!", "Nee, het zijn er 6 x 5 = 30.", 0, clBlack, clBlack},
    {8, 206, 150, "Zeer goed!", "Nee, het zijn er 30 x 5 = 150.", 0, clBlack, clBlack},
    {8, 305, 120, "Goed.", "Nee, 5 x 4 x 3 x 2 x 1 = 120.", 0, clBlack, clBlack},
    {8, 503, 30, "Perfect!", "Nee, dat is 6 x 5 = 30.", 0, clBlack, clBlack},
    {8, 505, 10, "Fantastisch!", "Nee, dat is 5-boven-2, dus 10  (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 506, 300, "Prima!", "Nee, dat is 30 x 10 = 300.", 0, clBlack, clBlack},
    {8, 603, 60, "Magnifiek!", "Nee, dat is 6 x (5-boven-2) = 60 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 605, 20, "Prima!", "Nee, dat is 5 x 4 = 20 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 606, 1200, "Goed!", "Nee, dat is 60 x 20 = 1200.", 0, clBlack, clBlack},
    {8, 703, 60, "Ongelooflijk!", "Nee, dat is (6-boven-2) x 4 = 60 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 705, 30, "Je bent de beste!", "Nee, dat is 5 x (4-boven-2) = 30 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 706, 1800, "Goed zo!", "Nee, dat is 60 x 30 = 1800.", 0, clBlack, clBlack},
    {8, 803, 60, "Super!", "Nee, dat is 6 x (5-boven-3) = 60 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 805, 60, "Uitstekend!", "Nee, dat is 5 x 4 x 3 = 60 (of maak rijtjes).", 0, clBlack, clBlack},
    {8, 806, 3600, "Prima!", "Nee, dat is 60 x 60 = 3600.", 0, clBlack, clBlack},
    {8, 903, 4, "Goed!", "Nee, 4.", 0, clBlack, clBlack},
    {8, 904, 120, "Juist!", "Nee, dat is 5! = 120.", 0, clBlack, clBlack},
    {8, 905, 480, "Goed!", "Nee, dat is 4 x 120 = 480.", 0, clBlack, clBlack},
    {9, 159, 3003, " Goed!", " Nee, 15 nCr 5 = 3003 stuks!", 0, clBlack, clRed},
};

// A question line of the experiment's section after a line of text on the picture side.
void StelVraag(Les& l, int experiment, int nummer) {
  // The experiment and the section are set before any line runs. The section follows from the
  // number: 203 belongs to section 2, and its text line becomes 200.
  l.s.SimulatieNr = experiment;
  l.les.ZetSectie(false, nummer / 100);
  const int sectie = nummer / 100 * 100;
  const Stap stap = l.Draai({QStringLiteral("%1,,l,6,'Hoeveel zijn er?',1,Blue,,R").arg(sectie),
                             QStringLiteral("%1,[invoer],1,10,'Antwoord',1,Black,,R").arg(nummer)});
  // The lines must halt at the input, otherwise there is no question to answer. A failure here
  // leaves only this helper; the calling test goes on.
  QCOMPARE(int(stap.Einde), int(StapEinde::Invoer));
}

}  // namespace

// The drawing tests put the same question in two separate lessons, let the program answer in one,
// draw the expected result by hand in the other and compare the pictures pixel by pixel.
class TestVragen : public QObject {
  Q_OBJECT
 private slots:
  void tableHoldsTheQuestions() {
    const auto& vragen = BekendeVragen();
    // Equal sizes, together with finding every row below, mean that the program's table holds no
    // question that is missing here.
    QCOMPARE(vragen.size(), std::size(Tabel));
    for (const Rij& r : Tabel) {
      const BekendeVraag* v = ZoekVraag(r.experiment, r.nummer);
      QVERIFY(v);
      QCOMPARE(v->Antwoord, r.antwoord);
    }
    // An unknown number gives null. Number 203 does exist for experiment 8, so the second line
    // shows that the experiment is part of the key.
    QVERIFY(!ZoekVraag(8, 104));
    QVERIFY(!ZoekVraag(7, 203));
  }

  void verdictIsDrawnInItsPlace_data() {
    QTest::addColumn<int>("rij");
    QTest::addColumn<bool>("goed");
    // The index goes into the data and not the row itself, so Rij need not be registered as a Qt
    // metatype.
    for (int i = 0; i < int(std::size(Tabel)); ++i) {
      const Rij& r = Tabel[i];
      for (const bool goed : {true, false})
        QTest::addRow("%d/%d %s", r.experiment, r.nummer, goed ? "right" : "wrong") << i << goed;
    }
  }
  void verdictIsDrawnInItsPlace() {
    QFETCH(int, rij);
    QFETCH(bool, goed);
    const Rij& r = Tabel[rij];
    // One too many is wrong for every question: 25 where 24 is asked.
    const int antwoord = goed ? r.antwoord : r.antwoord + 1;
    Les l;
    StelVraag(l, r.experiment, r.nummer);
    Les ref;
    StelVraag(ref, r.experiment, r.nummer);
    // Both lessons must start from the same picture, or a later difference would say nothing about
    // the answer.
    QCOMPARE(l.s.PlaatjeBitmap.Beeld(), ref.s.PlaatjeBitmap.Beeld());

    l.les.SchrijfAntwoord(antwoord);
    // The same drawn by hand: the echo after the question's text, then the verdict.
    Toestand& s = ref.s;
    // Kept for the verdict too, which stands on the same line as the echo when it has no row of
    // its own.
    const int y = ref.les.TekstY();
    // The echo moves s.TekstX along, and the verdict below starts from that new place; the order
    // of the two cannot be changed.
    TekstVerder(s, s.TekstX, y, QStringLiteral(" %1  ").arg(antwoord), s.PlaatjeBitmap, clBlack);
    // A deep copy, so that drawing the verdict does not alter it.
    const QImage alleenEcho = s.PlaatjeBitmap.Beeld().copy();
    const QString oordeel = QString::fromUtf8(goed ? r.goed : r.fout);
    // Only question 159 of experiment 9 has different colours for right and wrong.
    const TColor kleur = goed ? r.goedKleur : r.foutKleur;
    if (r.margeRij > 0)
      SchrijfTekst(s, oordeel, kleur, false, s.Marge, r.margeRij, 1, &s.PlaatjeBitmap);
    else
      TekstVerder(s, s.TekstX, y, oordeel, s.PlaatjeBitmap, kleur);
    // Without this, a verdict that draws nothing on either side would pass the comparison below.
    QVERIFY(s.PlaatjeBitmap.Beeld() != alleenEcho);
    QCOMPARE(l.s.PlaatjeBitmap.Beeld(), s.PlaatjeBitmap.Beeld());
    // The text position must agree as well, since text that follows is placed from it.
    QCOMPARE(l.s.TekstX, s.TekstX);
    // The verdict's colour is there, on its row, in the shade text is written in.
    const int top = r.margeRij > 0 ? Rond(r.margeRij * s.RegelHoogte) : y;
    // TekstKleur turns the table's colour into the shade that is really drawn, so the pure colour
    // is not searched for.
    QVERIFY(proef::TelTint(l.s.PlaatjeBitmap, QRect(0, top, 403, s.RegelHoogte), TekstKleur(kleur)) > 5);
  }

  void unknownQuestionGetsTheEchoOnly() {
    Les l, ref;
    // 104 is not in the table for experiment 8, so the answer 30 must appear in black and nothing
    // may follow it.
    StelVraag(l, 8, 104);
    StelVraag(ref, 8, 104);
    l.les.SchrijfAntwoord(30);
    TekstVerder(ref.s, ref.s.TekstX, ref.les.TekstY(), QStringLiteral(" 30  "), ref.s.PlaatjeBitmap, clBlack);
    QCOMPARE(l.s.PlaatjeBitmap.Beeld(), ref.s.PlaatjeBitmap.Beeld());
  }
};

// Drawing text with fonts needs the GUI application that this macro sets up.
QTEST_MAIN(TestVragen)
#include "tst_vragen.moc"
