// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include "Tekst1252.h"

using namespace Qt::StringLiterals;

using namespace vorn;

// Checks the decoding of Windows-1252 bytes into QString and the splitting of files into lines.
// The decoding slots pass bytes straight to VanWindows1252 and compare code points, first with a
// hand-written table and then with the system's own converter if there is one. The line slots go
// through the disk: Bestand writes a row's bytes to a fresh file in the shared temporary folder,
// and LeesRegels1252 reads them back as a list, with a flag telling whether the reading succeeded.
class TestTekst1252 : public QObject {
  Q_OBJECT

  QTemporaryDir map_;

  // The counter gives each call its own file, so no row reads what an earlier one wrote. Opened
  // without QIODevice::Text, the file keeps CR and LF exactly as given. `f` closes on return,
  // which flushes the bytes before the caller opens the path.
  QString Bestand(const QByteArray& inhoud) {
    static int nummer = 0;
    const QString pad = map_.filePath(QStringLiteral("les%1.txt").arg(++nummer));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size()) qFatal("cannot write %s", qPrintable(pad));
    return pad;
  }

 private slots:
  void typographicRange_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codepunt");
    // The position is the code: entry i belongs to byte 0x80 + i, so the order must stay. Entry
    // 19, for instance, is byte 0x93 and expects U+201C.
    const std::pair<const char*, int> tekens[32] = {
        {"euro", 0x20AC},
        {"onbepaald 81", 0x0081},
        {"laag enkel aanhalingsteken", 0x201A},
        {"florijn", 0x0192},
        {"laag dubbel aanhalingsteken", 0x201E},
        {"beletselteken", 0x2026},
        {"kruisje", 0x2020},
        {"dubbel kruisje", 0x2021},
        {"accent circonflexe", 0x02C6},
        {"promille", 0x2030},
        {"S met haček", 0x0160},
        {"enkel punthaakje links", 0x2039},
        {"OE", 0x0152},
        {"onbepaald 8D", 0x008D},
        {"Z met haček", 0x017D},
        {"onbepaald 8F", 0x008F},
        {"onbepaald 90", 0x0090},
        {"enkel aanhalingsteken links", 0x2018},
        {"apostrof", 0x2019},
        {"dubbel aanhalingsteken links", 0x201C},
        {"dubbel aanhalingsteken rechts", 0x201D},
        {"opsommingsteken", 0x2022},
        {"kort streepje", 0x2013},
        {"lang streepje", 0x2014},
        {"tilde", 0x02DC},
        {"handelsmerk", 0x2122},
        {"s met haček", 0x0161},
        {"enkel punthaakje rechts", 0x203A},
        {"oe", 0x0153},
        {"onbepaald 9D", 0x009D},
        {"z met haček", 0x017E},
        {"Y met trema", 0x0178},
    };
    for (int i = 0; i < 32; ++i) QTest::addRow("%02X %s", 0x80 + i, tekens[i].first) << 0x80 + i << tekens[i].second;
    QTest::newRow("A0 harde spatie") << 0xA0 << 0x00A0;
    QTest::newRow("E9 e met accent aigu") << 0xE9 << 0x00E9;
    QTest::newRow("EB e met trema") << 0xEB << 0x00EB;
    QTest::newRow("7F") << 0x7F << 0x007F;
  }
  void typographicRange() {
    QFETCH(int, byte);
    QFETCH(int, codepunt);
    const QString s = VanWindows1252(QByteArray(1, char(byte)));
    QCOMPARE(s.size(), 1);
    QCOMPARE(int(s.at(0).unicode()), codepunt);
  }

  // Where the system has a converter of its own, all 251 defined codes must agree with it.
  void agreesWithTheSystemConverter() {
    QStringDecoder systeem("windows-1252");
    if (!systeem.isValid()) QSKIP("no Windows-1252 converter on this system");
    for (int b = 0; b < 256; ++b) {
      // These five codes have no character in Windows-1252, so converters may differ on them;
      // typographicRange pins them to the code point of the same number.
      if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
      const QByteArray een(1, char(b));
      QCOMPARE(VanWindows1252(een), QString(systeem.decode(een)));
    }
  }

  void dutchText() {
    // The literal is split before the 5 because a hex escape takes every hex digit that follows:
    // "\x805" would be one escape, too large for a char.
    QCOMPARE(VanWindows1252("\x93\xE9\xE9n\x94 \x96 \x80"
                            "5"),
             QString::fromUtf8("“één” – €5"));
  }

  void lineEnds_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("regels");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("gemengd") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("laatste regel zonder einde") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lege regels blijven") << QByteArray("a\r\n\r\n\r\nb\r\n")
                                         << QStringList{u"a"_s, u""_s, u""_s, u"b"_s};
    // The LF ends "a", the CR then ends an empty line, and "b" runs to the end of the file.
    QTest::newRow("LF CR is twee einden") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s};
    QTest::newRow("lege regel aan het eind") << QByteArray("a\r\n\r\n") << QStringList{u"a"_s, u""_s};
    // No bytes means no lines, yet lineEnds still expects the reading to count as successful.
    QTest::newRow("leeg bestand") << QByteArray() << QStringList{};
    QTest::newRow("spaties blijven") << QByteArray(" x \r\n") << QStringList{u" x "_s};
    QTest::newRow("1252 in een regel") << QByteArray(
                                              "\x84"
                                              "ja\x93\r\n")
                                       << QStringList{QString::fromUtf8("„ja“")};
  }
  void lineEnds() {
    QFETCH(QByteArray, inhoud);
    bool gelukt = false;
    QTEST(LeesRegels1252(Bestand(inhoud), &gelukt), "regels");
    QVERIFY(gelukt);
  }

  void missingFileGivesNothing() {
    // Starts as true, the opposite of what is expected, so the check fails if the flag is left
    // untouched.
    bool gelukt = true;
    QCOMPARE(LeesRegels1252(map_.filePath(QStringLiteral("demo99.txt")), &gelukt), QStringList{});
    QVERIFY(!gelukt);
    QCOMPARE(LeesRegels1252(map_.filePath(QStringLiteral("demo99.txt"))), QStringList{});
  }
};

QTEST_GUILESS_MAIN(TestTekst1252)
#include "tst_tekst1252.moc"
