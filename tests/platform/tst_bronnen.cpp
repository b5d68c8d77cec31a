// SPDX-License-Identifier: GPL-3.0-or-later
// Where the data files are taken from: a lesson from the working directory first, but only a
// regular file; the picture bundle never from the working directory.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Bronnen.h"

using namespace vorn;

class TestBronnen : public QObject {
  Q_OBJECT

  QString oud;

 private slots:
  void init() { oud = QDir::currentPath(); }
  void cleanup() { QDir::setCurrent(oud); }

  // The test program lies in a folder without lessons, so what the working directory does not
  // give is not found at all.
  void lessonFromTheWorkingDirectoryOnlyAsAFile_data() {
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("genomen");
    QTest::newRow("a file") << "bestand" << true;
    QTest::newRow("a link to a file") << "koppeling" << true;
    QTest::newRow("a folder") << "map" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a device") << "apparaat" << false;
  }
  void lessonFromTheWorkingDirectoryOnlyAsAFile() {
    QFETCH(QString, soort);
    QFETCH(bool, genomen);
    QTemporaryDir map;
    QVERIFY(QDir::setCurrent(map.path()));
    const QString naam = QStringLiteral("demo5.txt");
    const QString pad = map.filePath(naam);
    if (soort == u"bestand" || soort == u"koppeling") {
      QFile f(map.filePath(QStringLiteral("echt.txt")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("1,[end]\r\n");
      f.close();
      QVERIFY(soort == u"bestand" ? QFile::rename(f.fileName(), pad) : QFile::link(f.fileName(), pad));
    } else if (soort == u"map") {
      QVERIFY(QDir(map.path()).mkdir(naam));
    } else if (soort == u"fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
    } else {
      QVERIFY(QFile::link(QStringLiteral("/dev/null"), pad));
    }
    const QString gevonden = VindDataBestand(naam);
    QCOMPARE(gevonden.isEmpty(), !genomen);
    if (genomen) QCOMPARE(QFileInfo(gevonden).fileName(), soort == u"bestand" ? naam : QStringLiteral("echt.txt"));
  }

  // A bundle in the working directory, as one planted in a shared folder such as /tmp, is not
  // taken; the full path a test gives is.
  void bundleNeverFromTheWorkingDirectory() {
    const QString proef = BundelNaam();
    QVERIFY2(QDir::isAbsolutePath(proef) && QFile::exists(proef), qPrintable(proef));
    QVERIFY(QDir::setCurrent(QFileInfo(proef).path()));
    ZetBundelNaam(QFileInfo(proef).fileName());
    QCOMPARE(VindBundel(), QString());
    QVERIFY(!LaadBronnen());
    ZetBundelNaam(proef);
    QCOMPARE(VindBundel(), QFileInfo(proef).canonicalFilePath());
    QVERIFY(LaadBronnen());
  }
};

QTEST_GUILESS_MAIN(TestBronnen)
#include "tst_bronnen.moc"
