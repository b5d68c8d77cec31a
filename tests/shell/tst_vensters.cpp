// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows with their frames on a desktop: nothing may run off the usable screen.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "Berichten.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "MainFormDelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornMainForm.h"

using namespace vorn;

Q_DECLARE_METATYPE(VensterRand)

namespace {

// Every visible control of the window lies inside its client area (nested ones are clipped by theirs).
bool BinnenVenster(const QWidget* venster, QString* fout) {
  for (const QWidget* w : venster->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(venster) || w->isWindow()) continue;
    const QRect vak(w->mapTo(venster, QPoint(0, 0)), w->size());
    if (!venster->rect().contains(vak)) {
      *fout = w->objectName();
      return false;
    }
  }
  return true;
}

}  // namespace

class TestVensters : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ZetBerichtOnderschepper([](BerichtSoort, const QString&) {});
  }
  void cleanup() {
    ZetScherm(std::nullopt);
    ZetBerichtOnderschepper({});
  }

  // The frame, title bar included, is added to the client area and the whole fills the usable
  // screen; the simulation window keeps at least its design's room of 8 × 27 for a frame.
  void framesFitTheUsableScreen_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("paneel");
    QTest::addColumn<int>("boven");
    QTest::addColumn<VensterRand>("rand");
    QTest::newRow("no window manager: the client fills the screen") << 1024 << 768 << 0 << 0 << VensterRand{};
    QTest::newRow("1366x768, 21-pixel title bar, 40-pixel panel") << 1366 << 768 << 40 << 0 << VensterRand{1, 21, 1, 1};
    QTest::newRow("1920x1080, wide frame taller than the design's room")
        << 1920 << 1080 << 48 << 0 << VensterRand{6, 32, 6, 6};
    QTest::newRow("640x480, thin frame") << 640 << 480 << 0 << 0 << VensterRand{2, 18, 2, 2};
    QTest::newRow("1366x768, a panel along the top") << 1366 << 768 << 0 << 32 << VensterRand{1, 21, 1, 1};
  }
  void framesFitTheUsableScreen() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, paneel);
    QFETCH(int, boven);
    QFETCH(VensterRand, rand);
    SchermMaten maten{breedte, hoogte, {}};
    if (paneel > 0) maten.TaakbalkTop = hoogte - paneel;
    maten.Rand = rand;
    maten.BruikbaarBoven = boven;
    ZetScherm(maten);
    Toestand s;
    Programma p(s);
    const QSize bruikbaar(breedte, hoogte - paneel - boven);
    const QSize randMaat(rand.Links + rand.Rechts, rand.Boven + rand.Onder);
    QCOMPARE(s.SchermHoogte, bruikbaar.height());
    // The scale follows the width of the window with its frame, as on a screen without frames.
    QCOMPARE(s.Schaal, breedte / 640.0);
    QCOMPARE(p.MainForm->size() + randMaat, bruikbaar);
    QCOMPARE(p.Uitleg->size() + randMaat, bruikbaar);
    const QSize simulatieRand(std::max(randMaat.width(), 8), std::max(randMaat.height(), 27));
    QCOMPARE(p.SimulatieVenster->size() + simulatieRand, bruikbaar);
    for (const QWidget* venster :
         std::initializer_list<const QWidget*>{p.MainForm.get(), p.SimulatieVenster.get(), p.Uitleg.get()}) {
      QString fout;
      QVERIFY2(BinnenVenster(venster, &fout), qPrintable(venster->objectName() + QLatin1Char(' ') + fout));
    }
    // The bottom row of the main menu, Einde and the information button, stays on the screen.
    QCOMPARE(StatusBalk(*p.MainForm)->geometry().bottom(), p.MainForm->height() - 1);
    QVERIFY(EindButton(*p.MainForm)->isVisibleTo(p.MainForm.get()));
    // Shown, each window's frame starts at the usable screen's top-left corner.
    p.MainForm->show();
    QVERIFY(QTest::qWaitForWindowActive(p.MainForm.get()));
    QCOMPARE(p.MainForm->pos(), QPoint(0, boven));
    p.MainForm->hide();
    p.Uitleg->FormActivate();
    QCOMPARE(p.Uitleg->pos(), QPoint(0, boven));
  }
};

QTEST_MAIN(TestVensters)
#include "tst_vensters.moc"
