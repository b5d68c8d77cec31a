// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson reader: which lines of a script's bytes it takes, which it leaves out silently or
// counts as unreadable, the one message about those, and reading from a file.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "LesBestand.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// VORN_LES_FIXTURES must be a string literal, because the compiler joins it to the "/" that
// follows; `naam` is read as Latin-1, so keep fixture names plain ASCII.
QString Fixture(const char* naam) { return QStringLiteral(VORN_LES_FIXTURES "/") + QLatin1String(naam); }

// A whole line of `lengte` characters with a line number.
QByteArray LangeRegel(qsizetype lengte, const QByteArray& staart = {}) {
  // The opening is 8 characters and the closing quote and comma are 2, so the fill makes up the
  // rest: for 4096 that is 8 + 4086 + 2. `staart` comes first in the text and takes its length
  // from the fill, so the total stays `lengte`.
  QByteArray r = "1,,l,1,'" + staart;
  return r + QByteArray(lengte - r.size() - 2, 'x') + "',";
}

}  // namespace

// The column names and types in each _data slot must match the QFETCH calls of its partner; a
// mismatch shows up only when the test runs.
class TestLesBestand : public QObject {
  Q_OBJECT
 private slots:
  void readerTakesTheSoundLinesUpToTheEnd_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<int>("onleesbaar");
    // The first unreadable line, counted from 1 over the file's own lines and not by the lesson
    // number in front; 0 when every line is sound.
    QTest::addColumn<int>("eerste");
    QTest::addColumn<QString>("waarom");
    // The line with the marker is itself kept; only what follows it is dropped, so "3,b" is
    // neither returned nor counted.
    QTest::newRow("nothing after the first line with [end], even in a text")
        << QByteArray("1,a\n2,'[end]' en meer\n3,b") << QStringList{u"1,a"_s, u"2,'[end]' en meer"_s} << 0 << 0
        << u""_s;
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
    // tells the two decodings apart.
    QTest::newRow("Windows-1252") << QByteArray("1,\x80\xe9\xe9n") << QStringList{QStringLiteral("1,€één")} << 0 << 0
                                  << "";
    QTest::newRow("blank lines are left out silently")
        << QByteArray("1,a\r\n\r\n \t \r\n2,b\r\n") << QStringList{u"1,a"_s, u"2,b"_s} << 0 << 0 << u""_s;
    // Here the carriage return comes after the line feed. It must not stick to the next line, or
    // "2,b" would no longer start with its number.
    QTest::newRow("LF CR line ends") << QByteArray("1,a\n\r2,b\n\r3,[end]\n\r")
                                     << QStringList{u"1,a"_s, u"2,b"_s, u"3,[end]"_s} << 0 << 0 << "";
    QTest::newRow("an end line needs no number")
        << QByteArray("1,a\r\n[end]\r\n") << QStringList{u"1,a"_s, u"[end]"_s} << 0 << 0 << u""_s;
    QTest::newRow("lines without a number: counted, the first one named")
        << QByteArray("1,a\r\nx1,b\r\n2,c\r\n,d\r\nzomaar\r\n3,[end]\r\n")
        << QStringList{u"1,a"_s, u"2,c"_s, u"3,[end]"_s} << 3 << 2 << "'x1,b' heeft geen regelnummer";
    QTest::newRow("only the start of a long line is quoted")
        << QByteArray(100, 'y') << QStringList{} << 1 << 1
        << u"'"_s + QString(40, u'y') + u"…' heeft geen regelnummer"_s;
    // The limit counts the characters of the line without its line end: 4096 still passes, and the
    // next row shows that one more is refused.
    QTest::newRow("a line of 4096 characters is read")
        << LangeRegel(4096) + "\r\n2,b" << QStringList{QString::fromLatin1(LangeRegel(4096)), u"2,b"_s} << 0 << 0
        << u""_s;
    QTest::newRow("a line of 4097 characters is not")
        << "1,a\r\n" + LangeRegel(4097) + "\r\n2,b" << QStringList{u"1,a"_s, u"2,b"_s} << 1 << 2
        << "is langer dan 4096 tekens";
    // The marker counts even in a line that is itself too long: the line is reported as
    // unreadable, and "2,b" after it is still not read.
    QTest::newRow("a long line with [end] still ends the lesson")
        << LangeRegel(5000, "[end]") + "\r\n2,b" << QStringList{} << 1 << 1 << "is langer dan 4096 tekens";
  }
  void readerTakesTheSoundLinesUpToTheEnd() {
    QFETCH(QByteArray, inhoud);
    QFETCH(QStringList, regels);
    QFETCH(int, onleesbaar);
    QFETCH(int, eerste);
    QFETCH(QString, waarom);
    const LesInhoud les = LesRegelsUit(inhoud);
    QCOMPARE(les.Regels, regels);
    QCOMPARE(les.Onleesbaar, onleesbaar);
    QCOMPARE(les.EersteOnleesbaar, eerste);
    // The reason is a sentence without its subject, because LeesFoutMelding puts "regel N" in
    // front of it.
    QCOMPARE(les.Waarom, waarom);
  }

  // One message for the whole file: its first unreadable line, and how many more there are.
  void oneMessagePerFile_data() {
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<QString>("melding");
    QTest::newRow("all lines sound") << QByteArray("1,a\r\n\r\n2,[end]") << QString();
    QTest::newRow("one bad line") << QByteArray("1,a\r\nx,b\r\n")
                                  << "Fout in de les \"demo4.txt\": regel 2 'x,b' heeft geen regelnummer. "
                                     "Die regel wordt overgeslagen.";
    // Two lines are unreadable; the first is named, so 1 remains and the singular "regel kan" is
    // used. The blank line between them is not counted.
    QTest::newRow("two") << QByteArray("x,b\r\n\r\ny\r\n")
                         << "Fout in de les \"demo4.txt\": regel 1 'x,b' heeft geen regelnummer, en nog 1 regel kan "
                            "niet gelezen worden. Die regels worden overgeslagen.";
    // One overlong line and 526 lines without a number make 527 unreadable lines, so the message
    // speaks of 526 more, in the plural.
    QByteArray veel = LangeRegel(5000) + "\n";
    for (int i = 0; i < 526; ++i) veel += "?\n";
    QTest::newRow("many") << veel
                          << "Fout in de les \"demo4.txt\": regel 1 is langer dan 4096 tekens, en nog 526 regels "
                             "kunnen niet gelezen worden. Die regels worden overgeslagen.";
  }
  void oneMessagePerFile() {
    QFETCH(QByteArray, inhoud);
    QFETCH(QString, melding);
    QCOMPARE(LeesFoutMelding(QStringLiteral("demo4.txt"), LesRegelsUit(inhoud)), melding);
  }

  void fileReader() {
    const auto les = LeesLesBestand(Fixture("stappen.txt"));
    // This check has to come before the arrow below, since the result may hold no lesson.
    QVERIFY(les);
    QCOMPARE(les->Regels.size(), 8);
    QCOMPARE(les->Regels.constLast(), QStringLiteral("8,[end]"));
    // A missing file, an empty path and a directory each give no result at all, which differs from
    // a lesson without lines.
    QVERIFY(!LeesLesBestand(Fixture("bestaat-niet.txt")));
    QVERIFY(!LeesLesBestand(QString()));
    QVERIFY(!LeesLesBestand(QStringLiteral(VORN_LES_FIXTURES)));
    // Four MiB are read; a file larger than that is no lesson.
    QTemporaryDir map;
    // Declared after the temporary directory, so the file is closed before the directory is
    // removed, also when a failed check returns early.
    QFile groot(map.filePath(QStringLiteral("groot.txt")));
    QVERIFY(groot.open(QIODevice::WriteOnly));
    // This line is 47 bytes with its line end, so 89240 of them fit: 4194280 bytes, 24 short of
    // the limit.
    const QByteArray regel = "1,,l,1,'abcdefghijklmnopqrstuvwxyz',1,Black,,\r\n";
    QByteArray inhoud;
    while (inhoud.size() + regel.size() <= 4 * 1024 * 1024) inhoud += regel;
    groot.write(inhoud);
    // The reader opens the file by name while this handle is still open; without the flush the
    // last buffered bytes would not be there yet.
    groot.flush();
    QCOMPARE(LeesLesBestand(groot.fileName())->Regels.size(), inhoud.size() / regel.size());
    // Adds 24 bytes to reach the limit and one to pass it. They are line feeds, which make only
    // blank lines, so nothing but the size can cause the refusal.
    groot.write(QByteArray(4 * 1024 * 1024 - inhoud.size() + 1, '\n'));
    groot.close();
    QVERIFY(!LeesLesBestand(groot.fileName()));
  }
};

QTEST_GUILESS_MAIN(TestLesBestand)
#include "tst_lesbestand.moc"
