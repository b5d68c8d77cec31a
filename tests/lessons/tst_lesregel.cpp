// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson line splitter and its number conversions, on their own.
#include <QTest>

#include "LesRegel.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// A line before the one under test, so that what a short line keeps can be seen.
LesRegel Vorige() {
  LesRegel v;
  // Every field but the command gets a value, so a kept field can be told from one that was
  // emptied. The size is stored as "1,5", because the separator here is a comma.
  LeesRegel(QStringLiteral("1,,c,2,'Vorige',1.5,Red,Vet,R"), u',', v);
  return v;
}

}  // namespace

// Splitting and converting are tested apart: LeesRegel stores the fields as text, and whether a
// field is a usable number is decided only by LeesHeelGetal or LeesReeelGetal.
class TestLesRegel : public QObject {
  Q_OBJECT
 private slots:
  void splitsInNineFields_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<QChar>("scheiding");
    QTest::addColumn<QStringList>("velden");  // number to target
    QTest::addColumn<uint>("kleur");
    using L = QStringList;
    // The quotes around the text are dropped, and an empty target replaces the R of the line
    // before.
    QTest::newRow("full line, empty command, text target")
        << u"7,,l,3,'Hallo',1,Blue,Vet,"_s << QChar(u',')
        << L{u"7"_s, u""_s, u"l"_s, u"3"_s, u"Hallo"_s, u"1"_s, u"Blue"_s, u"Vet"_s, u""_s} << uint(clBlue);
    QTest::newRow("target R selects the picture side")
        << u"7,,l,3,'Hallo',1,Blue,Vet,R"_s << QChar(u',')
        << L{u"7"_s, u""_s, u"l"_s, u"3"_s, u"Hallo"_s, u"1"_s, u"Blue"_s, u"Vet"_s, u"R"_s} << uint(clBlue);
    // With a single comma only the number and the command are replaced; the other seven fields and
    // the colour value stay as the previous line left them.
    QTest::newRow("short line keeps every other field and the colour")
        << u"12,[toets]"_s << QChar(u',')
        << L{u"12"_s, u"[toets]"_s, u"c"_s, u"2"_s, u"Vorige"_s, u"1,5"_s, u"Red"_s, u"Vet"_s, u"R"_s} << uint(clRed);
    // Only the first point changes, so 2.5.1 becomes "2,5.1". The points in the text and in the
    // style stay, as those fields are not among the three converted.
    QTest::newRow("first point of x, y and size becomes a comma")
        << "5,[wait],1.5,0.25,'a.b',2.5.1,Black,1.5," << QChar(u',')
        << L{u"5"_s, u"[wait]"_s, u"1,5"_s, u"0,25"_s, u"a.b"_s, u"2,5.1"_s, u"Black"_s, u"1.5"_s, u""_s}
        << uint(clBlack);
    QTest::newRow("point separator leaves the points")
        << u"5,[wait],1.5,0,'',1,Black,,"_s << QChar(u'.')
        << L{u"5"_s, u"[wait]"_s, u"1.5"_s, u"0"_s, u""_s, u"1"_s, u"Black"_s, u""_s, u""_s} << uint(clBlack);
    // The text ends at the second quote, giving "it", and the character after it is skipped as if
    // it were the comma. The size is then "'", the colour "1", the style "Red", and the target
    // takes the remaining ",". Since "1" is no colour word, the colour is white.
    QTest::newRow("quote inside the text shifts the rest")
        << u"3,,l,1,'it's',1,Red,,"_s << QChar(u',')
        << L{u"3"_s, u""_s, u"l"_s, u"1"_s, u"it"_s, u"'"_s, u"1"_s, u"Red"_s, u","_s} << uint(clWhite);
    // A field whose closing comma is missing becomes empty and leaves its characters in place. No
    // comma follows Blue, so colour and style stay empty and the target, which takes all that
    // remains, gets the word.
    QTest::newRow("missing separators shift a colour word into target")
        << u"4,,l,2,'Hoi',1,Blue"_s << QChar(u',')
        << L{u"4"_s, u""_s, u"l"_s, u"2"_s, u"Hoi"_s, u"1"_s, u""_s, u""_s, u"Blue"_s} << uint(clWhite);
    // A second comma is enough to make this a full line: unlike "12,[toets]", it keeps nothing of
    // the line before. The x has no closing comma, so "1/2" ends up in the target.
    QTest::newRow("line that stops after x")
        << u"4,[pos],1/2"_s << QChar(u',') << L{u"4"_s, u"[pos]"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"1/2"_s}
        << uint(clWhite);
    // Without a comma the number is emptied, not kept, and the whole line becomes the command; the
    // fields after it keep their old values.
    QTest::newRow("no comma at all is a command")
        << u"[end]"_s << QChar(u',')
        << L{u""_s, u"[end]"_s, u"c"_s, u"2"_s, u"Vorige"_s, u"1,5"_s, u"Red"_s, u"Vet"_s, u"R"_s} << uint(clRed);
    // Blanks are not trimmed, so " Red" matches no colour word and gives white, and "R " is stored
    // with its blank.
    QTest::newRow("blanks belong to the fields")
        << "8, [toets] , r ,1,' x ',1, Red,Vet ,R " << QChar(u',')
        << L{u"8"_s, u" [toets] "_s, u" r "_s, u"1"_s, u" x "_s, u"1"_s, u" Red"_s, u"Vet "_s, u"R "_s}
        << uint(clWhite);
  }
  void splitsInNineFields() {
    QFETCH(QString, regel);
    QFETCH(QChar, scheiding);
    QFETCH(QStringList, velden);
    QFETCH(uint, kleur);
    // LeesRegel writes into an existing line, so the values from Vorige are what a short line
    // falls back on.
    LesRegel v = Vorige();
    LeesRegel(regel, scheiding, v);
    // The extra parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    QCOMPARE((QStringList{v.Nummer, v.Commando, v.X, v.Y, v.Tekst, v.Grootte, v.Kleur, v.Stijl, v.Doel}), velden);
    QCOMPARE(uint(v.KleurWaarde), kleur);
  }

  void colourWords_data() {
    QTest::addColumn<QString>("woord");
    QTest::addColumn<uint>("kleur");
    // Colour words are matched by case: "Blue" is blue, but "blue" gives white, just like an
    // unknown or empty word. "Blank" stands for the button face colour.
    const std::pair<const char*, TColor> tabel[] = {
        {"Blue", RGB(0, 0, 255)},      {"Red", RGB(255, 0, 0)},
        {"Black", RGB(0, 0, 0)},       {"Yellow", RGB(255, 255, 0)},
        {"Fuchsia", RGB(255, 0, 255)}, {"Purple", RGB(128, 0, 128)},
        {"Olive", RGB(128, 128, 0)},   {"Lime", RGB(0, 255, 0)},
        {"Aqua", RGB(0, 255, 255)},    {"Blank", clBtnFace},
        {"Gray", RGB(128, 128, 128)},  {"Teal", RGB(0, 128, 128)},
        {"Green", RGB(0, 128, 0)},     {"blue", clWhite},
        {"Orange", clWhite},           {"", clWhite},
    };
    // The empty word gets a name of its own, so that its row can be recognised in the results.
    for (const auto& [woord, kleur] : tabel)
      QTest::newRow(*woord ? woord : "empty") << QString::fromLatin1(woord) << uint(kleur);
  }
  void colourWords() {
    QFETCH(QString, woord);
    QFETCH(uint, kleur);
    QCOMPARE(uint(LesKleur(woord)), kleur);
  }

  void wholeNumbers_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<int>("waarde");
    QTest::newRow("plain") << "30" << true << 30;
    QTest::newRow("blanks before") << "  30" << true << 30;
    QTest::newRow("sign") << "-7" << true << -7;
    QTest::newRow("plus sign") << "+7" << true << 7;
    // Blanks are accepted before a whole number but not after it; the decimal conversion further
    // down accepts them on both sides.
    QTest::newRow("blank after") << "30 " << false << 0;
    QTest::newRow("decimal comma") << "3,5" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("word") << "abc" << false << 0;
    QTest::newRow("largest int") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit in an int and the minus sign is
    // applied only after the literal is read.
    QTest::newRow("smallest int") << "-2147483648" << true << int(-2147483647 - 1);
    // One past the largest int is refused; it must not wrap round to a negative number.
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
  }
  void wholeNumbers() {
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    QFETCH(int, waarde);
    int w = 0;
    QCOMPARE(LeesHeelGetal(tekst, w), goed);
    // The value is compared only after success; the 0 in the failing rows is a filler and says
    // nothing about what `w` holds then.
    if (goed) QCOMPARE(w, waarde);
  }

  // A field in a message: whole up to 40 characters, else its first 40 and "…", never half a
  // surrogate pair.
  void quotedFields_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("citaat");
    const QString veertig(40, u'a');
    QTest::newRow("empty") << ""
                           << "''";
    QTest::newRow("40 characters") << veertig << u"'"_s + veertig + u"'"_s;
    // The ellipsis comes on top of the 40 characters, so a field of 41 is quoted at the same
    // length, with its last character replaced.
    QTest::newRow("41 characters") << veertig + u"b"_s << u"'"_s + veertig + u"…'"_s;
    const QString paar = QStringLiteral("\U0001F3B2");  // a die: two UTF-16 units
    // The pair takes units 40 and 41, so a cut after 40 would split it. The quote therefore stops
    // at 39 characters and leaves out the whole die.
    QTest::newRow("a pair across the cut") << QString(39, u'a') + paar + u"b"_s << u"'"_s + QString(39, u'a') + u"…'"_s;
  }
  void quotedFields() {
    QFETCH(QString, veld);
    QFETCH(QString, citaat);
    QCOMPARE(Citaat(veld), citaat);
  }

  void decimalNumbers_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QChar>("scheiding");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<double>("waarde");
    QTest::newRow("comma separator") << "1,5" << QChar(u',') << true << 1.5;
    QTest::newRow("point separator") << "1.5" << QChar(u'.') << true << 1.5;
    // The separator must match exactly. Lesson fields still pass, because LeesRegel has by then
    // turned the first point of x, y and size into a comma.
    QTest::newRow("point under a comma separator") << "1.5" << QChar(u',') << false << 0.0;
    QTest::newRow("blanks around") << " 2 " << QChar(u',') << true << 2.0;
    QTest::newRow("empty") << "" << QChar(u',') << false << 0.0;
    QTest::newRow("word") << "abc" << QChar(u',') << false << 0.0;
    // Too large for a double, so it would become infinity; that is refused just like a word.
    QTest::newRow("infinity") << "1e999" << QChar(u',') << false << 0.0;
    // A NaN must not get through as a number: each ordering comparison with it is false, so later
    // range checks could miss it.
    QTest::newRow("not a number") << "nan" << QChar(u',') << false << 0.0;
  }
  void decimalNumbers() {
    QFETCH(QString, tekst);
    QFETCH(QChar, scheiding);
    QFETCH(bool, goed);
    QFETCH(double, waarde);
    double w = 0.0;
    QCOMPARE(LeesReeelGetal(tekst, scheiding, w), goed);
    if (goed) QCOMPARE(w, waarde);
  }
};

// No application object is made, so the functions tested here must not come to depend on one.
QTEST_APPLESS_MAIN(TestLesRegel)
#include "tst_lesregel.moc"
