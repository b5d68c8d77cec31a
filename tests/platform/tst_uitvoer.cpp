// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Berichten.h"
#include "Getallen.h"
#include "Uitvoer.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

// The teacher at the save dialog: types the names in turn (none left: cancels) and answers each
// question about an existing file in turn; a box it does not know it closes. After a few seconds
// it cancels whatever comes up, so a test that goes wrong fails instead of waiting.
struct Leraar {
  QStringList namen;
  QList<bool> vervangen;
  QStringList vragen;
  int dialogen = 0;
  QTimer klok;
  QElapsedTimer tijd;

  Leraar(QStringList n, QList<bool> v) : namen(std::move(n)), vervangen(std::move(v)) {
    klok.setInterval(5);
    QObject::connect(&klok, &QTimer::timeout, [this] { Kijk(); });
    klok.start();
    tijd.start();
  }
  // Acts once the look has returned: an action that opens a modal box of its own (a dialog's
  // Save) runs that box's loop, in which the clock must be able to look again.
  void Doe(QWidget* w, std::function<void()> actie) {
    klok.stop();
    QMetaObject::invokeMethod(
        w,
        [this, actie] {
          klok.start();
          actie();
        },
        Qt::QueuedConnection);
  }
  void Kijk() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    const bool laat = tijd.elapsed() > 5000;
    if (laat) {
      // Gone wrong: from now on every dialog is cancelled and every question answered no.
      namen.clear();
      vervangen.clear();
    }
    if (auto* d = qobject_cast<QFileDialog*>(w)) {
      // The teacher looks at the folder before typing: the dialog reads it in the background
      // and selects the name it was given once it is there.
      const auto* model = d->findChild<QFileSystemModel*>();
      if (!laat && (!model || model->rowCount(model->index(d->directory().path())) == 0)) return;
      ++dialogen;
      if (namen.isEmpty()) return Doe(d, [d] { d->reject(); });
      // In the name field, with the focus there, so that a file selected in the list gives way
      // to the typed name.
      auto* veld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QApplication::setActiveWindow(d);
      veld->setFocus();
      veld->setText(namen.takeFirst());
      Doe(d, [d] { static_cast<QDialog*>(d)->accept(); });  // as the Save button does
    } else if (auto* b = qobject_cast<QMessageBox*>(w)) {
      vragen << b->text();
      const bool ja = !vervangen.isEmpty() && vervangen.takeFirst();
      for (QAbstractButton* k : b->buttons())
        if (k->text() == (ja ? QStringLiteral("&Vervangen") : QStringLiteral("&Niet vervangen")))
          return Doe(b, [k] { k->click(); });
      Doe(b, [b] { b->reject(); });
    }
  }
};

QImage Vlak(int breedte, QColor kleur) {
  QImage beeld(breedte, 10, QImage::Format_RGB32);
  beeld.fill(kleur);
  return beeld;
}

}  // namespace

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
    QTest::newRow("comma") << QChar(u',') << QStringLiteral("Som\t2\t3\nTheorie\t0,0278\t0,0556\nSimul.\t1\t12,5%\n");
    QTest::newRow("point") << QChar(u'.') << QStringLiteral("Som\t2\t3\nTheorie\t0.0278\t0.0556\nSimul.\t1\t12.5%\n");
  }
  void tableAsText() {
    QFETCH(QChar, scheiding);
    QFETCH(QString, tekst);
    const TabelRijen t{
        {u"Som"_s, u" 2"_s, u"3 "_s}, {u"Theorie"_s, u" 0,0278"_s, u"0,0556"_s}, {u"Simul."_s, u"1"_s, u"12,5%"_s}};
    QCOMPARE(TabelAlsTekst(t, scheiding), tekst);
    const QString html = TabelAlsHtml(t, scheiding);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
    QCOMPARE(html.count(QStringLiteral("<th>")), 3);
    QCOMPARE(html.count(QStringLiteral("<td>")), 6);
    QVERIFY(html.contains(QStringLiteral("<td>0") + scheiding + QStringLiteral("0278</td>")));
  }

  void htmlIsEscaped() {
    const TabelRijen t{{u"P(X <= k)"_s, u"a & b"_s}};
    QVERIFY(TabelAlsHtml(t, u',').contains(QStringLiteral("<th>P(X &lt;= k)</th><th>a &amp; b</th>")));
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

  // "out2.png" is there. Whether the name is typed with ".png" or without, the teacher is asked
  // before it is replaced; saying no brings the dialog back for another name.
  void savingNeverReplacesAFileUnasked_data() {
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QList<bool>>("vervangen");
    QTest::addColumn<int>("vragen");
    QTest::addColumn<int>("dialogen");
    QTest::addColumn<bool>("oudVervangen");
    QTest::addColumn<QString>("nieuw");  // the file saved besides out2.png, if any
    QTest::newRow("without .png, replace")
        << QStringList{u"out2"_s} << QList<bool>{true} << 1 << 1 << true << QString();
    QTest::newRow("without .png, keep, cancel")
        << QStringList{u"out2"_s} << QList<bool>{false} << 1 << 2 << false << QString();
    QTest::newRow("with .png, keep, another name")
        << QStringList{u"out2.png"_s, u"out3"_s} << QList<bool>{false} << 1 << 2 << false << u"out3.png"_s;
    QTest::newRow("a new name is not asked about")
        << QStringList{u"nieuw"_s} << QList<bool>{} << 0 << 1 << false << u"nieuw.png"_s;
    QTest::newRow("another suffix gets .png")
        << QStringList{u"out2.jpg"_s} << QList<bool>{} << 0 << 1 << false << u"out2.jpg.png"_s;
  }
  void savingNeverReplacesAFileUnasked() {
    QFETCH(QStringList, namen);
    QFETCH(QList<bool>, vervangen);
    QFETCH(int, vragen);
    QFETCH(int, dialogen);
    QFETCH(bool, oudVervangen);
    QFETCH(QString, nieuw);
    QTemporaryDir map;
    const QString oud = map.filePath(QStringLiteral("out2.png"));
    QVERIFY(Vlak(20, Qt::red).save(oud));
    QWidget venster;
    Leraar leraar(namen, vervangen);
    BewaarAfbeelding(&venster, Vlak(30, Qt::blue), map.filePath(QStringLiteral("voorstel.png")));
    QVERIFY2(leraar.vragen.size() == vragen, qPrintable(leraar.vragen.join(u" / "_s)));
    if (vragen) QCOMPARE(leraar.vragen[0], QStringLiteral("\"out2.png\" bestaat al. Wil je het vervangen?"));
    QCOMPARE(leraar.dialogen, dialogen);
    QCOMPARE(QImage(oud).width(), oudVervangen ? 30 : 20);
    QStringList verwacht{QStringLiteral("out2.png")};
    if (!nieuw.isEmpty()) verwacht << nieuw;
    verwacht.sort();
    QCOMPARE(QDir(map.path()).entryList(QDir::Files, QDir::Name), verwacht);
    QVERIFY(berichten.isEmpty());
  }

  void suggestedName() {
    QCOMPARE(VoorgesteldeNaam(QStringLiteral("Som van de Ogen"), QDate(2026, 12, 21)),
             QStringLiteral("Som van de Ogen 2026-12-21.png"));
    QCOMPARE(VoorgesteldeNaam(QStringLiteral("Binomiaal / Hypergeom."), QDate(2026, 1, 2)),
             QStringLiteral("Binomiaal Hypergeom 2026-01-02.png"));
    QCOMPARE(VoorgesteldeNaam(QString(), QDate(2026, 1, 2)), QStringLiteral("Vorn 2026-01-02.png"));
    // Accented letters are letters: a Dutch title keeps its words whole.
    QCOMPARE(VoorgesteldeNaam(QStringLiteral("Eén Paar, mét één steen"), QDate(2026, 1, 2)),
             QStringLiteral("Eén Paar mét één steen 2026-01-02.png"));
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
    getoond = {{u"a"_s, u"1,5"_s}};
    m.Menu();
    QVERIFY(!schakelaar->isChecked());
    QVERIFY(m.KopieerTabelActie->isEnabled());
    QCOMPARE(m.KopieerTabelActie->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    m.KopieerAfbeeldingActie->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image(), beeld);
    m.KopieerTabelActie->trigger();
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(),
             QStringLiteral("a\t1,5\n").replace(u',', DecimaalTeken()));
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
  }

  // Opened near the screen's right edge, by the pointer or at the focus, the menu stands wholly on
  // the screen, with the room it takes for the window's large letters.
  void menuStaysOnTheScreen_data() {
    QTest::addColumn<bool>("bijFocus");
    QTest::newRow("at the pointer") << false;
    QTest::newRow("at the focus") << true;
  }
  void menuStaysOnTheScreen() {
    QFETCH(bool, bijFocus);
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget venster;
    venster.setFont(QFont(QStringLiteral("Arial"), 20));
    venster.setGeometry(scherm);
    auto* veld = new QLineEdit(&venster);
    veld->setGeometry(scherm.width() - 120, 100, 100, 40);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    veld->setFocus();
    UitvoerMenu m(&venster, {&venster},
                  {[] { return QImage(); }, [] { return QStringLiteral("x.png"); }, [] { return TabelRijen{}; }});
    m.VoegSchakelaarToe(
        QStringLiteral("Theoretische vornen in grafiek"), QKeySequence(Qt::Key_T), [] { return false; }, [](bool) {});
    for (int keer = 0; keer < 2; ++keer) {
      if (bijFocus)
        venster.findChild<QAction*>(QStringLiteral("MenuToets"))->trigger();
      else
        emit venster.customContextMenuRequested(QPoint(scherm.width() - 60, 120));
      QMenu* menu = m.Menu();
      QTRY_VERIFY(menu->isVisible());
      QVERIFY2(scherm.contains(menu->geometry()),
               qPrintable(
                   QStringLiteral("%1,%2 %3x%4").arg(menu->x()).arg(menu->y()).arg(menu->width()).arg(menu->height())));
      menu->hide();
    }
  }
};

QTEST_MAIN(TestUitvoer)
#include "tst_uitvoer.moc"
