// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson interpreter on fixture scripts and single lines: where steps end, help and theory
// mode, the text position, and every drawing command's pixels where its formula puts them.
#include <QTest>

#include "Les.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using proef::Les;

namespace {

// VORN_LES_FIXTURES has to be a string literal: the compiler joins it to "/" before QStringLiteral
// sees it, so a bare path without quotes would not compile.
QString Fixture(const char* naam) { return QStringLiteral(VORN_LES_FIXTURES "/") + QLatin1String(naam); }

// Measures with the canvas of the bitmap that was drawn on, so the expected width comes from the
// same font as the drawn text. It changes the canvas font and does not restore it, so call it only
// after the lesson has drawn. Sizes follow the script's size field times 12: 1 gives 12, 1.5 gives
// 18, 2 gives 24.
int Breedte(Bitmap& b, const QString& tekst, int grootte, bool vet = false) {
  b.canvas().Font.Size = grootte;
  b.canvas().Font.Bold = vet;
  return b.canvas().TextWidth(tekst);
}

}  // namespace

// Each test builds its own Les, so no text position, font or drawing carries over from one test or
// data row to the next.
class TestLesUitvoerder : public QObject {
  Q_OBJECT
 private slots:
  // One Doorgaan runs lines until a command ends the step, and RegelNummer then gives the script's
  // own number of that line, not its index in the list.
  void eachEndingCommandEndsAStep() {
    Les l;
    l.les.ZetRegels(LeesLesBestand(Fixture("stappen.txt"))->Regels);
    struct Verwacht {
      StapEinde einde;
      int nummer;
    };
    const Verwacht stappen[] = {{StapEinde::Toets, 2}, {StapEinde::Tabel, 4}, {StapEinde::Invoer, 5},
                                {StapEinde::Wacht, 6}, {StapEinde::Einde, 8}, {StapEinde::Einde, 8}};
    for (const Verwacht& v : stappen) {
      const Stap stap = l.les.Doorgaan();
      QCOMPARE(int(stap.Einde), int(v.einde));
      QCOMPARE(l.les.RegelNummer(), v.nummer);
      // The question's kind, row and text are compared only for the step that ends in a question;
      // likewise the waiting time only for a wait.
      if (stap.Einde == StapEinde::Invoer) {
        QCOMPARE(stap.InvoerSoort, 1);
        QCOMPARE(stap.InvoerRij, 10.0);
        QCOMPARE(stap.Vraag, QStringLiteral("Hoeveel"));
      }
      if (stap.Einde == StapEinde::Wacht) QCOMPARE(stap.WachtMs, 250);
    }
    // Reaching the end empties the line list, which is how other code can tell a finished lesson
    // from a paused one.
    QVERIFY(l.les.Regels().isEmpty());
  }

  // The script writes its seconds with a point, so 1.5 must become 1500 ms even when the separator
  // in force is a comma.
  void waitReadsItsPointUnderEitherSeparator_data() {
    QTest::addColumn<QChar>("scheiding");
    QTest::newRow("comma") << QChar(u',');
    QTest::newRow("point") << QChar(u'.');
  }
  void waitReadsItsPointUnderEitherSeparator() {
    QFETCH(QChar, scheiding);
    Les l;
    l.les.ZetScheiding(scheiding);
    const Stap stap = l.Draai({u"5,[wait],1.5,0,'',1,Black,,"_s});
    QCOMPARE(int(stap.Einde), int(StapEinde::Wacht));
    QCOMPARE(stap.WachtMs, 1500);
  }

  // A misspelt command is text and does not stop; without "[end]" the list running out ends it.
  void listRunningOutEndsTheLesson() {
    Les l;
    const Stap stap = l.Draai({u"1,[Toets],l,1,'a',1,Black,,"_s, u"2,,l,2,'b',1,Black,,"_s});
    QCOMPARE(int(stap.Einde), int(StapEinde::Einde));
    QCOMPARE(l.les.RegelNummer(), 2);
    // The rectangle spans the text bitmap, 229 wide, so ink anywhere on it proves that the lines
    // were drawn.
    QVERIFY(proef::TelInkt(l.s.TekstBitmap, QRect(0, 0, 229, 403)) > 0);
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Einde));
  }

  // No ZetSectie here: a new Les starts in help mode, where the first line numbered 100 or higher
  // ends the lesson.
  void helpModeEndsAtLine100() {
    Les l;
    l.les.ZetRegels(LeesLesBestand(Fixture("secties.txt"))->Regels);
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Toets));
    QCOMPARE(l.les.RegelNummer(), 20);
    const int inkt = proef::TelInkt(l.s.TekstBitmap, QRect(0, 0, 229, 403));
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Einde));
    QCOMPARE(l.les.RegelNummer(), 100);
    QCOMPARE(proef::TelInkt(l.s.TekstBitmap, QRect(0, 0, 229, 403)), inkt);
  }

  // Section 3 runs alone; the "[pos]" of section 2, passed over, still sets where "p" goes on.
  void theoryPassesOtherSectionsOver_data() {
    // A line belongs to the section its number divided by 100 gives, so 202 is in section 2 and
    // 302 in section 3. The row column is where the text must land: row 3 is y = 48 and row 4 is y
    // = 64 at 16 pixels a row.
    QTest::addColumn<int>("sectie");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("rij");
    QTest::newRow("section 2 draws at its [pos]") << 2 << 202 << 3;
    QTest::newRow("section 3 continues at section 2's [pos]") << 3 << 302 << 4;
  }
  void theoryPassesOtherSectionsOver() {
    QFETCH(int, sectie);
    QFETCH(int, nummer);
    QFETCH(int, rij);
    Les l;
    // The first argument chooses help mode; false selects the theory, and only then does the
    // section number count.
    l.les.ZetSectie(false, sectie);
    l.les.ZetRegels(LeesLesBestand(Fixture("secties.txt"))->Regels);
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Toets));
    QCOMPARE(l.les.RegelNummer(), nummer);
    // The help lines below 100 are passed over in theory mode, so the text side must stay blank.
    QCOMPARE(proef::TelInkt(l.s.TekstBitmap, QRect(0, 0, 229, 403)), 0);
    // The x of "[pos]" 1/2: half of 403 is 201.5, rounded to 202, plus the margin of 8 gives 210.
    // Integer division gives 201, hence the + 1.
    const int links = l.s.Marge + 403 / 2 + 1;
    Bitmap& p = l.s.PlaatjeBitmap;
    const int y = rij * l.s.RegelHoogte;
    QCOMPARE(proef::TelInkt(p, QRect(0, 0, links - 1, 403)), 0);
    // The probe begins one pixel left of the computed x, and the empty check above stops just
    // before it, so a glyph that starts a pixel early still passes.
    QVERIFY(proef::TelInkt(p, QRect(links - 1, y, 60, l.s.RegelHoogte)) > 5);
    QCOMPARE(l.les.TekstY(), y);
  }

  // Whether opening the lesson would run any line of its section, or end at once.
  void sectionIsThereOnlyWhenALineOfItIsReached_data() {
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("sectie");
    QTest::addColumn<bool>("daar");
    const QStringList les{u"1,,l,1,'a',1,Black,,"_s, u"2,[toets]"_s, u"301,,l,1,'b',1,Black,,"_s, u"999,[end]"_s};
    QTest::newRow("help: section 0 heads the file") << les << true << -1 << true;
    QTest::newRow("theory: section 3 is there") << les << false << 3 << true;
    QTest::newRow("theory: section 4 is not") << les << false << 4 << false;
    QTest::newRow("no lines at all") << QStringList{} << false << 3 << false;
    // Help mode stops at the first line from 100 up, so help lines that come after a theory line
    // are never reached.
    QTest::newRow("help: the theory comes first")
        << QStringList{u"101,[toets]"_s, u"1,[toets]"_s} << true << -1 << false;
    // The end line stops the search even when its number lies outside the section asked for; it is
    // not passed over like an ordinary line of another section.
    QTest::newRow("theory: after the end line") << QStringList{u"99,[end]"_s, u"301,[toets]"_s} << false << 3 << false;
    QTest::newRow("the end line alone is no section") << QStringList{u"399,[end]"_s} << false << 3 << false;
    QTest::newRow("a line without a number is passed over")
        << QStringList{u"x,[toets]"_s, u"302,[toets]"_s} << false << 3 << true;
  }
  void sectionIsThereOnlyWhenALineOfItIsReached() {
    QFETCH(QStringList, regels);
    QFETCH(bool, help);
    QFETCH(int, sectie);
    QFETCH(bool, daar);
    Les l;
    l.les.ZetSectie(help, sectie);
    l.les.ZetRegels(regels);
    QCOMPARE(l.les.HeeftSectie(), daar);
    // Asking must not use up the list: the step below still has to start from the first line.
    QCOMPARE(l.les.Regels(), regels);
    // What the first step does agrees: without the section it ends the lesson at once.
    if (!daar) QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Einde));
  }

  void textPositionFollowsTheAlignment_data() {
    // The expected TekstX is the start x plus the width of the last text. Two cases differ: -1
    // means the start itself must be measured, and vanafRechts means the value is already the
    // right-hand end.
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<QString>("tekst");  // the last line's text, measured for the expected x
    QTest::addColumn<int>("verwacht");   // TekstX after the lines, with w the text's width
    QTest::addColumn<bool>("vanafRechts");
    QTest::newRow("l starts at the margin")
        << QStringList{u"1,,l,3,'AB',1,Black,,"_s} << false << u"AB"_s << 8 << false;
    QTest::newRow("p continues after the text before")
        << QStringList{u"1,,l,3,'AB',1,Black,,"_s, u"2,,p,3,'CD',1,Black,,"_s} << false << u"CD"_s << -1 << false;
    // Right-aligned text ends at 403 - 8 = 395 whatever its width, so no width is added to the
    // expected value.
    QTest::newRow("r ends a margin from the right")
        << QStringList{u"1,,r,3,'Rechts',1,Black,,R"_s} << true << u"Rechts"_s << 403 - 8 << true;
    // The "[pos]" line draws its own text too, so TekstX ends at 210 plus the width of 'x', not at
    // 210.
    QTest::newRow("[pos] 1/2 then text") << QStringList{u"3,[pos],1/2,4,'x',1,Black,,R"_s} << true << u"x"_s << 8 + 202
                                         << false;
    QTest::newRow("unknown alignment starts at the margin")
        << QStringList{u"1,,q,3,'AB',1.5,Black,Vet,"_s} << false << u"AB"_s << 8 << false;
  }
  void textPositionFollowsTheAlignment() {
    QFETCH(QStringList, regels);
    QFETCH(bool, rechts);
    QFETCH(QString, tekst);
    QFETCH(int, verwacht);
    QFETCH(bool, vanafRechts);
    Les l;
    // The closing "[toets]" makes the step end in Toets; a result of Einde would mean that the
    // lesson had stopped in some other way.
    regels << u"9,[toets]"_s;
    QCOMPARE(int(l.Draai(regels).Einde), int(StapEinde::Toets));
    Bitmap& b = l.Doel(rechts);
    const bool groot = regels.first().contains(QLatin1String("1.5"));
    const int w = Breedte(b, tekst, groot ? 18 : 12, groot);
    // For "p" the start is the margin plus the width of 'AB', measured on the same bitmap; the
    // width of 'CD' is added below.
    if (verwacht == -1) verwacht = 8 + Breedte(b, QStringLiteral("AB"), 12);
    QCOMPARE(l.s.TekstX, vanafRechts ? verwacht : verwacht + w);
  }

  // Size 2 is measured at 24. Had the centring used the width of another size, the start, and with
  // it TekstX, would be off.
  void centredTextMeasuresItsFont() {
    Les l;
    QCOMPARE(int(l.Draai({u"1,,c,3,'Midden',2,Black,,R"_s, u"2,[toets]"_s}).Einde), int(StapEinde::Toets));
    const int w = Breedte(l.s.PlaatjeBitmap, QStringLiteral("Midden"), 24);
    QCOMPARE(l.s.TekstX, (403 - w) / 2 + w);
  }

  // Each drawing command puts its colour where its formula says, and nothing where it does not
  // reach. The bitmaps are 229 and 403 wide, rows 16 pixels, the margin 8.
  void drawingCommandsPutPixelsWhereTheirFormulaSays_data() {
    // Each row gives a probe rectangle that must hold at least minstens pixels of the colour, and
    // a second one, leeg, that must hold no ink of any colour.
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<QRect>("vak");
    QTest::addColumn<uint>("kleur");
    QTest::addColumn<int>("minstens");
    QTest::addColumn<QRect>("leeg");
    const uint inkt = 0xFFFFFFFF;  // anything but the background
    QTest::newRow("plain text bold blue at the margin, row 3")
        << QStringList{u"7,,l,3,'Hallo',1,Blue,Vet,"_s} << false << QRect(8, 48, 40, 16) << uint(clBlue) << 10
        << QRect(0, 40, 7, 30);
    QTest::newRow("the same with target R") << QStringList{u"7,,l,3,'Hallo',1,Blue,Vet,R"_s} << true
                                            << QRect(8, 48, 40, 16) << uint(clBlue) << 10 << QRect(0, 0, 229, 40);
    // 10 and 90 % of 403 are 40.3 and 362.7. The probe covers x = 41 to 360, just inside both
    // ends, and all 320 pixels must be red, so a gap fails.
    QTest::newRow("[lijn] 10..90 % on row 2") << QStringList{u"1,[lijn],10,2,'90',2,Red,1,R"_s} << true
                                              << QRect(41, 32, 320, 1) << uint(clRed) << 320 << QRect(0, 28, 39, 8);
    // Rows 2 to 6 run from y = 32 to 96. The probe checks the top edge, and the empty rectangle
    // lies inside the frame, so a filled box fails.
    QTest::newRow("[box] rows 2..6, 10..50 %") << QStringList{u"1,[box],2,6,'10',50,Red,1,R"_s} << true
                                               << QRect(41, 32, 160, 1) << uint(clRed) << 160 << QRect(45, 40, 150, 50);
    // The thick red line is drawn first to give "[schoon]" something to wipe. Column 0 must keep
    // its 16 red pixels while the area from x = 1 is cleared.
    QTest::newRow("[schoon] rows 2..4 keeps the edge column")
        << QStringList{u"1,[lijn],0,3,'100',3,Red,20,R"_s, u"2,[schoon],2,4,'',1,Black,,R"_s} << true
        << QRect(0, 40, 1, 16) << uint(clRed) << 16 << QRect(1, 33, 400, 32);
    // 42 % of 403 is 169 and 16 % is 64, the middle of this 5 by 5 probe. Asking for 20 of the 25
    // pixels leaves room for the ball's outline.
    QTest::newRow("[vaas] ball at 42 %, 16 %") << QStringList{u"1,[vaas],0,0,'',1,Black,,R"_s} << true
                                               << QRect(167, 62, 5, 5) << uint(clLime) << 20 << QRect(0, 80, 403, 300);
    QTest::newRow("[vaas] rim at 40..60 %, 2 %") << QStringList{u"1,[vaas],0,0,'',1,Black,,R"_s} << true
                                                 << QRect(170, 8, 60, 1) << uint(clBlack) << 60 << QRect(0, 0, 120, 80);
    QTest::newRow("[ogen] 0/1, three in a row, red body")
        << QStringList{u"1,[ogen],0/1,2,'1',3,Red,,R"_s} << true << QRect(8 + 10, 40 + 10, 30, 10) << uint(clRed) << 200
        << QRect(140, 0, 263, 403);
    QTest::newRow("[ogen] 2/3 of the width")
        << QStringList{u"1,[ogen],2/3,2,'1',3,Red,,R"_s} << true << QRect(255 + 10, 40 + 10, 30, 10) << uint(clRed)
        << 200 << QRect(0, 0, 250, 403);
    // Starting at 8, a coin 124 wide ends at 132, so nothing may appear from x = 140. The probe is
    // inset by 20 on each side, which leaves 84.
    QTest::newRow("[munt] heads, 124 square")
        << QStringList{u"1,[munt],0/1,2,'K',3,Black,,R"_s} << true << QRect(8 + 20, 40 + 20, 84, 84) << inkt << 2000
        << QRect(140, 0, 263, 403);
    // The target field is empty, yet the board belongs on the picture side, so the row looks
    // there.
    QTest::newRow("[galtonbord] 4 rows in the lower half")
        << QStringList{u"1,[galtonbord],4,0,'',1,Black,,"_s} << true << QRect(0, 201, 403, 202) << uint(clBlue) << 200
        << QRect(0, 0, 403, 195);
    // The route needs the board from the line before it; its text has four digits for the board's
    // four rows.
    QTest::newRow("[galtonroute] white path")
        << QStringList{u"1,[galtonbord],4,0,'',1,Black,,"_s, u"2,[galtonroute],0,0,'1010',1,Black,,"_s} << true
        << QRect(0, 201, 403, 202) << uint(clWhite) << 100 << QRect(0, 0, 403, 195);
    // Formulas are probed for red as TekstKleur turns it out, unlike "[lijn]" and "[box]", which
    // are probed for clRed itself.
    QTest::newRow("[breuk] 1/2 at the margin, row 5")
        << QStringList{u"1,[breuk],l,5,'1/2',1,Red,,"_s} << false << QRect(8, 80, 30, 40) << uint(TekstKleur(clRed))
        << 5 << QRect(0, 0, 229, 60);
    QTest::newRow("[breukmacht]") << QStringList{u"1,[breukmacht],l,5,'1/6',1,Red,3,"_s} << false
                                  << QRect(8, 70, 60, 50) << uint(TekstKleur(clRed)) << 10 << QRect(0, 0, 229, 60);
    // The exponent sits in the field that holds the style for plain text. Row 5 starts at y = 80
    // and the probe covers 72 to 79, so it catches only ink raised above the row.
    QTest::newRow("[macht] base and raised exponent")
        << QStringList{u"1,[macht],l,5,'6',1,Red,3,"_s} << false << QRect(8, 72, 30, 8) << uint(TekstKleur(clRed)) << 3
        << QRect(0, 0, 229, 64);
    QTest::newRow("[boven] 5/2") << QStringList{u"1,[boven],l,5,'5/2',1,Red,,"_s} << false << QRect(8, 70, 60, 50)
                                 << uint(TekstKleur(clRed)) << 10 << QRect(0, 0, 229, 60);
    QTest::newRow("[wortel] 36") << QStringList{u"1,[wortel],l,5,'36',1,Red,,"_s} << false << QRect(8, 70, 60, 40)
                                 << uint(TekstKleur(clRed)) << 10 << QRect(0, 0, 229, 60);
    QTest::newRow("[ongeveer] 0,5") << QStringList{u"1,[ongeveer],l,5,'0,5',1,Red,,"_s} << false << QRect(8, 70, 60, 40)
                                    << uint(TekstKleur(clRed)) << 5 << QRect(0, 0, 229, 60);
  }
  void drawingCommandsPutPixelsWhereTheirFormulaSays() {
    QFETCH(QStringList, regels);
    QFETCH(bool, rechts);
    QFETCH(QRect, vak);
    QFETCH(uint, kleur);
    QFETCH(int, minstens);
    QFETCH(QRect, leeg);
    Les l;
    regels << u"99,[toets]"_s;
    const Stap stap = l.Draai(regels);
    QVERIFY2(stap.Einde == StapEinde::Toets, qPrintable(stap.Melding));
    const Bitmap& b = l.Doel(rechts);
    // The all-ones value is no colour to look for but selects the count of any ink, as the coin's
    // row needs.
    const int n = kleur == 0xFFFFFFFF ? proef::TelInkt(b, vak) : proef::TelTint(b, vak, TColor(kleur));
    QVERIFY2(n >= minstens, qPrintable(QStringLiteral("%1 pixels").arg(n)));
    QCOMPARE(proef::TelInkt(b, leeg), 0);
  }
};

// Creates the application object that Qt's fonts need before a test can draw or measure text. The
// .moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLesUitvoerder)
#include "tst_lesuitvoerder.moc"
