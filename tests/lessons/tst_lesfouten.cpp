// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson lines the interpreter cannot carry out: one clear message naming the line and the
// field, the rest of the step abandoned, and Doorgaan going on with the next line; numbers far
// out of range are kept drawable and never overflow.
#include <QTest>

#include "Les.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using proef::Les;

class TestLesFouten : public QObject {
  Q_OBJECT
 private slots:
  void badFieldsReportTheLineAndGoOn_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QString>("melding");
    QTest::newRow("[wait] with an empty x") << "5,[wait],,0,'',1,Black,,"
                                            << "Fout in lesregel 5: '' is geen getal (veld x)";
    QTest::newRow("a word in the text of [lijn]") << "6,[lijn],10,2,'abc',2,Red,1,R"
                                                  << "Fout in lesregel 6: 'abc' is geen heel getal (veld text)";
    QTest::newRow("a decimal point in style") << "6,[lijn],10,2,'90',2,Red,1.5,R"
                                              << "Fout in lesregel 6: '1.5' is geen heel getal (veld style)";
    QTest::newRow("a word in y") << "4,,l,abc,'a',1,Black,,"
                                 << "Fout in lesregel 4: 'abc' is geen getal (veld y)";
    QTest::newRow("[pos] with b = 0") << "7,[pos],1/0,4,'x',1,Black,,R"
                                      << "Fout in lesregel 7: deling door nul in '1/0' (veld x)";
    QTest::newRow("[pos] without a fraction") << "7,[pos],half,4,'x',1,Black,,R"
                                              << "Fout in lesregel 7: 'half' is geen breuk a/b (veld x)";
    QTest::newRow("[ogen] with size 0") << "8,[ogen],0/1,2,'1',0,Red,,R"
                                        << "Fout in lesregel 8: deling door nul: '0' op een rij (veld size)";
    QTest::newRow("[munt] with b = 0") << "8,[munt],1/0,2,'K',3,Red,,R"
                                       << "Fout in lesregel 8: deling door nul in '1/0' (veld x)";
    QTest::newRow("a number that is no whole number") << "x1,,l,1,'a',1,Black,,"
                                                      << "Fout in een lesregel: 'x1' is geen regelnummer";
    // A huge field is quoted by its first 40 characters: the whole of it would stall the box.
    const QString veertig = QString(40, u'9');
    QTest::newRow("a huge field") << u"5,[wait],"_s + veertig + QString(100000, u'x') + u",0,'',1,Black,,"_s
                                  << u"Fout in lesregel 5: '"_s + veertig + u"…' is geen getal (veld x)"_s;
    QTest::newRow("a huge number") << QString(5000, u'x') + u",,l,1,'a',1,Black,,"_s
                                   << u"Fout in een lesregel: '"_s + QString(40, u'x') + u"…' is geen regelnummer"_s;
  }
  void badFieldsReportTheLineAndGoOn() {
    QFETCH(QString, regel);
    QFETCH(QString, melding);
    Les l;
    // The error abandons the step: "niet" after it is not drawn, "verder" in the next step is.
    // The lines go straight into the list: the reader leaves out a line without a number, but
    // the interpreter, given one all the same, reports it.
    l.les.ZetRegels(
        {regel, u"9,,l,20,'niet',1,Black,,"_s, u"10,[toets]"_s, u"11,,l,22,'verder',1,Black,,R"_s, u"12,[toets]"_s});
    const Stap fout = l.les.Doorgaan();
    QCOMPARE(int(fout.Einde), int(StapEinde::Fout));
    QCOMPARE(fout.Melding, melding);
    QCOMPARE(proef::TelInkt(l.s.TekstBitmap, QRect(0, 20 * 16, 229, 16)), 0);
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Toets));
    QCOMPARE(l.les.RegelNummer(), 10);
    QCOMPARE(int(l.les.Doorgaan().Einde), int(StapEinde::Toets));
    QVERIFY(proef::TelInkt(l.s.PlaatjeBitmap, QRect(0, 22 * 16, 403, 16)) > 0);
  }

  // Each line draws something clipped or nothing, never crashes (the sanitizer build checks
  // the conversions), and the step goes on to its "[toets]".
  void outOfRangeNumbersStayDrawable_data() {
    QTest::addColumn<QString>("regel");
    QTest::newRow("row 10^9") << "8,,l,1e9,'ver weg',1,Black,,";
    QTest::newRow("size 10^300") << "11,,l,1,'groot',1e300,Black,,";
    QTest::newRow("pen width 10^6") << "7,[lijn],10,2,'90',2,Red,1000000,R";
    QTest::newRow("negative pen width") << "7,[box],1,2,'10',20,Red,-5,R";
    QTest::newRow("box far outside") << "15,[box],1e308,-1e308,'2147483647',-1e308,Red,1,R";
    QTest::newRow("die far outside") << "9,[ogen],2147483647/1,1e9,'9',1000000,Red,,R";
    QTest::newRow("die with negative b") << "9,[ogen],1/-2147483648,1,'3',3,Red,,R";
    QTest::newRow("clear far outside") << "10,[schoon],-1e300,1e300,'',1,Black,,";
    QTest::newRow("[pos] at the largest int") << "14,[pos],2147483647/1,1,'x',1,Black,,R";
    QTest::newRow("Galton path far below") << "12,[galtonweg],100000,-5,'1',1,Black,,";
    QTest::newRow("long Galton route") << "13,[galtonroute],0,0,'1111111111111111111111111111111',1,Black,,";
    QTest::newRow("vase pen 10^6") << "16,[vaas],0,0,'',1000000,Red,,R";
  }
  void outOfRangeNumbersStayDrawable() {
    QFETCH(QString, regel);
    Les l;
    const Stap stap = l.Draai({u"1,[galtonbord],4,0,'',1,Black,,"_s, regel, u"99,[toets]"_s});
    QVERIFY2(stap.Einde == StapEinde::Toets, qPrintable(stap.Melding));
  }

  void waitAndGaltonRowsAreClamped() {
    Les l;
    Stap stap = l.Draai({u"5,[wait],1000000000,0,'',1,Black,,"_s});
    QCOMPARE(int(stap.Einde), int(StapEinde::Wacht));
    QCOMPARE(stap.WachtMs, 60000);
    stap = l.Draai({u"5,[wait],-3,0,'',1,Black,,"_s});
    QCOMPARE(stap.WachtMs, 0);
    l.Draai({u"6,[galtonbord],1000,0,'',1,Black,,"_s, u"7,[toets]"_s});
    QCOMPARE(l.s.GaltonHoogte, 15);
    stap = l.Draai({u"8,[invoer],1,1e9,'Vraag',1,Black,,"_s});
    QCOMPARE(int(stap.Einde), int(StapEinde::Invoer));
    QCOMPARE(stap.InvoerRij, 100.0);
  }
};

QTEST_MAIN(TestLesFouten)
#include "tst_lesfouten.moc"
