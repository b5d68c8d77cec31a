// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what it answers before any window, and the program itself started with it,
// with and without a display.
#include <QProcess>
#include <QtTest>

#include "Opdrachtregel.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// The closing newline counts: the version rows compare the whole text with this, while the help
// rows only need it as their beginning.
const QString Versie = QStringLiteral("Vorn & Simulatie " VORN_VERSIE "\n");

}  // namespace

// Two data-driven tests look at the same command line from both sides. The first calls
// Opdrachtregelantwoord directly and checks the code and text it returns; the second starts the
// built program as a child process and checks its exit code and on which stream the text arrives.
class TestOpdrachtregel : public QObject {
  Q_OBJECT

 private slots:
  void answersBeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<int>("code");       // -1: the program starts
    QTest::addColumn<QString>("begin");  // how the text begins
    const QString hulp = Versie + QStringLiteral("Vornen leren");
    QTest::newRow("no arguments start the program") << QStringList{u"vorn"_s} << -1 << QString();
    // The first element of the list is taken as the program's name, so --help in that place gives
    // no answer.
    QTest::newRow("the program's own name is no option") << QStringList{u"--help"_s} << -1 << QString();
    // The words after -platform, -style and --session are the values of those options and must not
    // be refused as stray arguments; -reverse takes none.
    QTest::newRow("Qt's own options start it too")
        << QStringList{u"vorn"_s,   u"-platform"_s, u"offscreen"_s, u"-style"_s,
                       u"Fusion"_s, u"-reverse"_s,  u"--session"_s, u"1a2b"_s}
        << -1 << QString();
    QTest::newRow("--version") << QStringList{u"vorn"_s, u"--version"_s} << 0 << Versie;
    QTest::newRow("-v") << QStringList{u"vorn"_s, u"-v"_s} << 0 << Versie;
    QTest::newRow("--help") << QStringList{u"vorn"_s, u"--help"_s} << 0 << hulp;
    QTest::newRow("-h") << QStringList{u"vorn"_s, u"-h"_s} << 0 << hulp;
    QTest::newRow("the first of the two counts") << QStringList{u"vorn"_s, u"--version"_s, u"--help"_s} << 0 << Versie;
    // The mistake comes first, so the --help after it no longer counts.
    QTest::newRow("an unknown option") << QStringList{u"vorn"_s, u"-x"_s, u"--help"_s} << 2
                                       << u"vorn: onbekende optie 'x'\n"_s;
    // A longer word that merely begins with a known option is not taken for that option.
    QTest::newRow("an unknown long option")
        << QStringList{u"vorn"_s, u"--helpme"_s} << 2 << u"vorn: onbekende optie 'helpme'\n"_s;
    QTest::newRow("a stray argument") << QStringList{u"vorn"_s, u"demo1.txt"_s} << 2
                                      << "vorn: onbekend argument 'demo1.txt'\n";
    QTest::newRow("after --") << QStringList{u"vorn"_s, u"--"_s, u"-h"_s} << 2 << u"vorn: onbekend argument '-h'\n"_s;
    QTest::newRow("a Qt option without its value")
        << QStringList{u"vorn"_s, u"-platform"_s} << 2 << u"vorn: de optie '-platform' vraagt een waarde\n"_s;
  }
  void answersBeforeAnyWindow() {
    QFETCH(QStringList, argumenten);
    QFETCH(int, code);
    QFETCH(QString, begin);
    const auto antwoord = Opdrachtregelantwoord(argumenten);
    // Code -1 stands for an empty optional. Such a row ends here, as there is no code or text to
    // compare.
    QCOMPARE(antwoord.has_value(), code >= 0);
    if (!antwoord) return;
    QCOMPARE(antwoord->Code, code);
    QVERIFY2(antwoord->Tekst.startsWith(begin), qPrintable(antwoord->Tekst));
    // Help and every mistake show how the program is used.
    if (begin != Versie) {
      // The help rows come here too, because their beginning is Versie with more text after it.
      // Only the version rows reach the else branch, where nothing may follow the version line.
      QVERIFY2(antwoord->Tekst.contains(QLatin1String("Gebruik: vorn")), qPrintable(antwoord->Tekst));
      QVERIFY(antwoord->Tekst.contains(QLatin1String("-h, --help")));
      QVERIFY(antwoord->Tekst.contains(QLatin1String("-v, --version")));
    } else {
      QCOMPARE(antwoord->Tekst, Versie);
    }
  }

  // The program as a user starts it. Without a display (none named, and the X11 platform asked
  // for) it says in one Dutch line that it needs a graphical session, where Qt would abort.
  void theProgramItself_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<bool>("scherm");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("uit");   // standard output begins so
    QTest::addColumn<QString>("fout");  // standard error begins so
    QTest::newRow("help without a display") << QStringList{u"--help"_s} << false << 0 << Versie << QString();
    QTest::newRow("version without a display") << QStringList{u"-v"_s} << false << 0 << Versie << QString();
    QTest::newRow("a mistake without a display")
        << QStringList{u"--bogus"_s} << false << 2 << QString() << u"vorn: onbekende optie 'bogus'\n\nGebruik: vorn"_s;
    QTest::newRow("no display") << QStringList{} << false << 1 << QString() << GeenSchermTekst();
    // The option has to win over the environment, in which the test asks for xcb without a
    // display.
    QTest::newRow("Qt's -platform reaches the application")
        << QStringList{u"-platform"_s, u"offscreen"_s} << false << 0 << u"hoofdmenu: zichtbaar"_s << QString();
  }
  void theProgramItself() {
    QFETCH(QStringList, argumenten);
    QFETCH(bool, scherm);
    QFETCH(int, code);
    QFETCH(QString, uit);
    QFETCH(QString, fout);
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    if (!scherm) {
      omgeving.remove(QStringLiteral("DISPLAY"));
      omgeving.remove(QStringLiteral("WAYLAND_DISPLAY"));
      omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // A program that starts reports what it found and ends at once.
    omgeving.insert(QStringLiteral("VORN_ZELFTEST"), QStringLiteral("1"));
    QProcess vorn;
    vorn.setProcessEnvironment(omgeving);
    vorn.start(QStringLiteral(VORN_PROGRAMMA), argumenten);
    // This also fails when the program cannot be started at all, not only after the 60 seconds.
    QVERIFY(vorn.waitForFinished(60000));
    const QString o = QString::fromLocal8Bit(vorn.readAllStandardOutput());
    const QString e = QString::fromLocal8Bit(vorn.readAllStandardError());
    // An abort inside Qt would show here as a crash; the exit code below means something only
    // after a normal exit.
    QCOMPARE(vorn.exitStatus(), QProcess::NormalExit);
    QVERIFY2(vorn.exitCode() == code, qPrintable(QStringLiteral("%1\n%2%3").arg(vorn.exitCode()).arg(o, e)));
    // Every text starts with an empty string, so an empty expectation needs the second half: for
    // --bogus, standard output must stay empty.
    QVERIFY2(o.startsWith(uit) && (!uit.isEmpty() || o.isEmpty()), qPrintable(o));
    // The message about the missing display must be the whole of standard error; after a mistake
    // the usage text follows, so only the beginning is compared. With code 0 standard error is not
    // compared.
    if (code == 1)
      QCOMPARE(e, fout);
    else if (code == 2)
      QVERIFY2(e.startsWith(fout), qPrintable(e));
  }
};

// Without a GUI application of its own, the test runs where there is no display.
QTEST_GUILESS_MAIN(TestOpdrachtregel)
#include "tst_opdrachtregel.moc"
