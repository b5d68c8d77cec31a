// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include "Berichten.h"
#include "Getallen.h"
#include "Uitvoer.h"

using namespace vorn;

class TestUitvoer : public QObject {
  Q_OBJECT

  QStringList berichten;

 private slots:
  void init() {
    berichten.clear();
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
  }
  void cleanup() { ZetBerichtOnderschepper({}); }

  // Cells become tab-separated text; numbers take the given decimal separator, words keep theirs.
  void tableAsText_data() {
    QTest::addColumn<QChar>("scheiding");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("comma") << QChar(',') << QStringLiteral("Som\t2\t3\nTheorie\t0,0278\t0,0556\nSimul.\t1\t12,5%\n");
    QTest::newRow("point") << QChar('.') << QStringLiteral("Som\t2\t3\nTheorie\t0.0278\t0.0556\nSimul.\t1\t12.5%\n");
  }
  void tableAsText() {
    QFETCH(QChar, scheiding);
    QFETCH(QString, tekst);
    const TabelRijen t{{"Som", " 2", "3 "}, {"Theorie", " 0,0278", "0,0556"}, {"Simul.", "1", "12,5%"}};
    QCOMPARE(TabelAlsTekst(t, scheiding), tekst);
    const QString html = TabelAlsHtml(t, scheiding);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
    QCOMPARE(html.count(QStringLiteral("<th>")), 3);
    QCOMPARE(html.count(QStringLiteral("<td>")), 6);
    QVERIFY(html.contains(QStringLiteral("<td>0") + scheiding + QStringLiteral("0278</td>")));
  }

  void htmlIsEscaped() {
    const TabelRijen t{{"P(X <= k)", "a & b"}};
    QVERIFY(TabelAlsHtml(t, ',').contains(QStringLiteral("<th>P(X &lt;= k)</th><th>a &amp; b</th>")));
  }

  void saving() {
    QTemporaryDir map;
    QImage beeld(40, 30, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    const QString pad = map.filePath(QStringLiteral("grafiek.png"));
    QVERIFY(BewaarAfbeeldingAls(beeld, pad));
    QCOMPARE(QImage(pad).size(), beeld.size());
    QVERIFY(berichten.isEmpty());
    // A folder that is not there: the pupil is told, and nothing is reported as saved.
    QVERIFY(!BewaarAfbeeldingAls(beeld, map.filePath(QStringLiteral("weg/grafiek.png"))));
    QCOMPARE(berichten.size(), 1);
    QVERIFY(berichten[0].contains(QStringLiteral("niet worden bewaard")));
  }

  void suggestedName() {
    QCOMPARE(VoorgesteldeNaam(QStringLiteral("Som van de Ogen"), QDate(2026, 12, 21)),
             QStringLiteral("Som van de Ogen 2026-12-21.png"));
    QCOMPARE(VoorgesteldeNaam(QStringLiteral("Binomiaal / Hypergeom."), QDate(2026, 1, 2)),
             QStringLiteral("Binomiaal Hypergeom 2026-01-02.png"));
    QCOMPARE(VoorgesteldeNaam(QString(), QDate(2026, 1, 2)), QStringLiteral("Vorn 2026-01-02.png"));
  }

  // The menu: the switch first and checked as its state stands, the table item only with a table,
  // and the picture item putting the picture on the clipboard.
  void menu() {
    QWidget venster;
    auto* plaatje = new QLabel(&venster);
    TabelRijen getoond;
    bool aan = false;
    QImage beeld(20, 10, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    UitvoerMenu m(&venster, {plaatje},
                  {[&] { return beeld; }, [] { return QStringLiteral("x.png"); }, [&] { return getoond; }});
    QAction* schakelaar = m.VoegSchakelaarToe(
        QStringLiteral("Theoretische vornen in grafiek"), QKeySequence(Qt::Key_T), [&] { return aan; },
        [&](bool z) { aan = z; });
    QMenu* menu = m.Menu();
    QCOMPARE(menu->actions().first(), schakelaar);
    QVERIFY(!schakelaar->isChecked());
    QVERIFY(!m.KopieerTabelActie->isEnabled());
    schakelaar->trigger();
    QVERIFY(aan);
    aan = false;
    getoond = {{"a", "1,5"}};
    m.Menu();
    QVERIFY(!schakelaar->isChecked());
    QVERIFY(m.KopieerTabelActie->isEnabled());
    QCOMPARE(m.KopieerTabelActie->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    m.KopieerAfbeeldingActie->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image(), beeld);
    m.KopieerTabelActie->trigger();
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(),
             QStringLiteral("a\t1,5\n").replace(',', DecimaalTeken()));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
  }
};

QTEST_MAIN(TestUitvoer)
#include "tst_uitvoer.moc"
