// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as a large classroom screen shows them: smooth edges, coloured bodies without a
// pale seam between the colour and the outline.
#include <QTest>
#include <algorithm>
#include <vector>

#include "Venster.h"

using namespace vorn;
using proef::Venster;

namespace {

int Licht(QRgb p) { return (qRed(p) * 30 + qGreen(p) * 59 + qBlue(p) * 11) / 100; }

// The first die on the text side: the area of non-background pixels holding the first ink
// pixel from the top left.
QRect VindSteen(const QImage& beeld, QRgb achtergrond) {
  QPoint begin(-1, -1);
  for (int y = 0; y < beeld.height() && begin.x() < 0; ++y)
    for (int x = 0; x < beeld.width() / 2 && begin.x() < 0; ++x)
      if (Licht(beeld.pixel(x, y)) < 60) begin = QPoint(x, y);
  if (begin.x() < 0) return {};
  QRect vak(begin, begin);
  std::vector<char> gezien(std::size_t(beeld.width()) * std::size_t(beeld.height()), 0);
  std::vector<QPoint> stapel{begin};
  while (!stapel.empty()) {
    const QPoint q = stapel.back();
    stapel.pop_back();
    const std::size_t i = std::size_t(q.y()) * std::size_t(beeld.width()) + std::size_t(q.x());
    if (!beeld.valid(q) || gezien[i] || beeld.pixel(q) == achtergrond) continue;
    gezien[i] = 1;
    vak |= QRect(q, q);
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) stapel.push_back(q + d);
  }
  return vak;
}

}  // namespace

class TestPlaatjes : public QObject {
  Q_OBJECT

 private slots:
  // Stretched pixel by pixel, every pixel of the sheet became a block of three on a 2560 x 1440
  // screen, and the die's rounded corner a staircase. Along the corner's arc, the edge (how far
  // into each row the background reaches, in fractions of a pixel) must move on in every row.
  void steenRandZonderTrappen() {
    Venster v(2560, 1440);
    v.Kies(1);
    VornForm& f = *v.f;
    f.QuickImageClick();
    f.StartButtonClick();
    const QImage& beeld = v.s.TekstBitmap.Beeld();
    const QRgb achtergrond = NaarQColor(clBtnFace).rgb();
    const QRect steen = VindSteen(beeld, achtergrond);
    QVERIFY2(steen.width() > 200, "the die is drawn large on this screen");
    int inkt = 255;
    for (int x = steen.left(); x < steen.left() + 10; ++x)
      inkt = std::min(inkt, Licht(beeld.pixel(x, steen.center().y())));
    const int grond = Licht(achtergrond);
    QVERIFY(grond - inkt > 100);
    // The background's share of the pixels before the outline starts, in one row.
    auto rand = [&](int y) {
      double e = 0;
      for (int x = steen.left(); x < steen.left() + steen.width() / 4; ++x) {
        const double deel = std::clamp(double(Licht(beeld.pixel(x, y)) - inkt) / (grond - inkt), 0.0, 1.0);
        if (deel < 0.05) break;
        e += deel;
      }
      return e;
    };
    int langste = 1, trap = 1;
    for (int y = steen.top(); y < steen.top() + steen.height() / 4; ++y) {
      const double hier = rand(y), volgende = rand(y + 1);
      if (volgende < 2.0) break;  // the arc turns upright into the straight side
      trap = std::abs(hier - volgende) < 0.1 ? trap + 1 : 1;
      langste = std::max(langste, trap);
    }
    QVERIFY2(langste <= 2, qPrintable(QStringLiteral("%1 rows on one step").arg(langste)));
  }

  // A coloured body blends into its outline through shades of its own colour: no pixel next to
  // it is paler than both, as the white of the sheet left around the fill would be.
  void lijfZonderBleekRandje_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("640 x 480") << 640 << 480;
    QTest::newRow("1366 x 768") << 1366 << 768;
    QTest::newRow("2560 x 1440") << 2560 << 1440;
  }
  void lijfZonderBleekRandje() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(1);
    VornForm& f = *v.f;
    f.QuickImageClick();
    f.StartButtonClick();
    f.KlokTimer();  // the first die of the second run is yellow
    const QImage& beeld = v.s.TekstBitmap.Beeld();
    const QRect steen = VindSteen(beeld, NaarQColor(clBtnFace).rgb());
    const QRgb geel = NaarQColor(clYellow).rgb();
    int lijf = 0, bleek = 0;
    for (int y = steen.top() + 1; y < steen.bottom(); ++y)
      for (int x = steen.left() + 1; x < steen.right(); ++x) {
        if (beeld.pixel(x, y) != geel) continue;
        ++lijf;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) bleek += qBlue(beeld.pixel(x + dx, y + dy)) > 80;
      }
    QVERIFY2(lijf > steen.width() * steen.height() / 3, qPrintable(QString::number(lijf)));
    QCOMPARE(bleek, 0);
  }
};

QTEST_MAIN(TestPlaatjes)
#include "tst_plaatjes.moc"
