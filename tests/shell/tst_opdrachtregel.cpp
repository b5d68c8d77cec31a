// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "Opdrachtregel.h"

using namespace vorn;

class TestOpdrachtregel : public QObject {
  Q_OBJECT

 private slots:
  void answersHelpAndVersionOnly_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QString>("begin");  // empty: the program starts
    const QString versie = QStringLiteral("Vorn & Simulatie " VORN_VERSIE "\n");
    const QString hulp = versie + QStringLiteral("Vornen leren");
    QTest::newRow("no arguments start the program") << QStringList{"vorn"} << QString();
    QTest::newRow("unknown arguments are ignored") << QStringList{"vorn", "-x", "demo1.txt", "--helpme"} << QString();
    QTest::newRow("the program's own name is no option") << QStringList{"--help"} << QString();
    QTest::newRow("--version") << QStringList{"vorn", "--version"} << versie;
    QTest::newRow("--help") << QStringList{"vorn", "--help"} << hulp;
    QTest::newRow("--help after an ignored argument") << QStringList{"vorn", "-x", "--help"} << hulp;
    QTest::newRow("the first of the two counts") << QStringList{"vorn", "--version", "--help"} << versie;
  }
  void answersHelpAndVersionOnly() {
    QFETCH(QStringList, argumenten);
    QFETCH(QString, begin);
    const auto antwoord = Opdrachtregelantwoord(argumenten);
    if (begin.isEmpty()) {
      QVERIFY(!antwoord);
      return;
    }
    QVERIFY(antwoord);
    QVERIFY2(antwoord->startsWith(begin), qPrintable(*antwoord));
    if (begin.endsWith(QLatin1String("Vornen leren"))) {
      QVERIFY(antwoord->contains(QLatin1String("--help")));
      QVERIFY(antwoord->contains(QLatin1String("--version")));
    } else {
      QCOMPARE(*antwoord, begin);
    }
  }
};

QTEST_GUILESS_MAIN(TestOpdrachtregel)
#include "tst_opdrachtregel.moc"
