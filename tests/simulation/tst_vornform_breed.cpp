// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and lotto screens on screens of every shape: what the window gains in width on a
// wide screen goes to both sides of a row, never into one box or to one edge.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using namespace vorn::proef;

class TestVornFormBreed : public QObject {
  Q_OBJECT

 private slots:
  void schermen_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("640x480, the design") << 640 << 480;
    QTest::newRow("1024x768, 4 : 3") << 1024 << 768;
    QTest::newRow("1366x768, 16 : 9") << 1366 << 768;
    QTest::newRow("1920x1080, 16 : 9") << 1920 << 1080;
    QTest::newRow("2560x1440, 16 : 9") << 2560 << 1440;
  }

  void speedAndLottoBoxesKeepTheirContentsTogether_data() { schermen_data(); }
  void speedAndLottoBoxesKeepTheirContentsTogether() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(7);
    VornForm& f = *v.f;
    QVERIFY(v.Zichtbaar(SpeedBox(f)) && v.Zichtbaar(BeeldBox(f)));
    const int m = v.s.Marge;
    // A box wider than its contents shows an empty strip beside them.
    const int snelheidLeeg = SpeedBox(f)->width() - (SlowImage(f)->geometry().right() + 1) + SlowRadio(f)->x();
    QVERIFY2(snelheidLeeg <= 2 * m, qPrintable(QStringLiteral("empty in SpeedBox: %1").arg(snelheidLeeg)));
    const int lottoLeeg = BeeldBox(f)->width() - LottoTabel(f)->width();
    QVERIFY2(lottoLeeg <= 2 * m, qPrintable(QStringLiteral("empty in BeeldBox: %1").arg(lottoLeeg)));
    // The pair stands centred under the inputs, as the panel's other rows do.
    const int paar = (SpeedBox(f)->x() + BeeldBox(f)->geometry().right()) / 2;
    const int invoer = (StenenLabel(f)->x() + SteenEdit(f)->geometry().right()) / 2;
    QVERIFY2(qAbs(paar - KeuzePanel(f)->rect().center().x()) <= m, qPrintable(QString::number(paar)));
    QVERIFY2(qAbs(paar - invoer) <= 2 * m, qPrintable(QStringLiteral("%1 against %2").arg(paar).arg(invoer)));
  }

  void klaarStandsUnderItsInstruction_data() { schermen_data(); }
  void klaarStandsUnderItsInstruction() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(7);
    VornForm& f = *v.f;
    VeranderButton(f)->click();
    QVERIFY(v.Zichtbaar(KlaarButton(f)));
    // The instruction is the only red on the picture side while the numbers are chosen.
    const Bitmap& b = v.s.PlaatjeBitmap;
    int links = b.Width(), rechts = -1;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.canvas().Pixel(x, y) == TekstKleur(clRed)) links = std::min(links, x), rechts = std::max(rechts, x);
    QVERIFY(rechts > links);
    const int midden = Plaatje(f)->x() + (links + rechts) / 2;
    const int klaar = KlaarButton(f)->geometry().center().x();
    QVERIFY2(qAbs(klaar - midden) <= v.s.Marge, qPrintable(QStringLiteral("%1 against %2").arg(klaar).arg(midden)));
  }
};

QTEST_MAIN(TestVornFormBreed)
#include "tst_vornform_breed.moc"
