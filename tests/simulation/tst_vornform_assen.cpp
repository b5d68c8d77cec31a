// SPDX-License-Identifier: GPL-3.0-or-later
// The value axes of the apples' charts and of the binomial against the hypergeometric, as a class
// sees them at the sizes of a classroom's screens: where not every grid line can carry its label,
// every second (third, ...) from the axis start does, evenly spaced.
#include <QtTest>

#include "Venster.h"
#include "VornFormDelen.h"
#include "drawing/Pixels.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {

enum class Scherm { Lopend, Klaar };

// The height of the charts' text, as TekenDiagram sets its font.
int Teksthoogte(const Toestand& s) {
  Bitmap m(1, 1);
  m.canvas().Font = s.PlaatjeBitmap.canvas().Font;
  m.canvas().Font.Size = Rond(s.InhoudSchaal() * 7);
  return m.canvas().TextHeight(QStringLiteral("MALj"));
}

QRect Vak(const TRect& r) { return QRect(r.Left, r.Top, r.Breedte(), r.Hoogte()); }

}  // namespace

Q_DECLARE_METATYPE(Scherm)

class TestVornFormAssen : public QObject {
  Q_OBJECT

 private slots:
  void labelsEvenlySpaced_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("nr");
    QTest::addColumn<Scherm>("scherm");
    for (const auto& [b, h] : {std::pair{640, 480}, std::pair{1366, 768}}) {
      const QString maat = QStringLiteral("%1x%2: ").arg(b).arg(h);
      QTest::newRow(qPrintable(maat + QStringLiteral("apples while the series runs"))) << b << h << 9 << Scherm::Lopend;
      QTest::newRow(qPrintable(maat + QStringLiteral("apples, the final charts"))) << b << h << 9 << Scherm::Klaar;
      QTest::newRow(qPrintable(maat + QStringLiteral("binomial against hypergeometric")))
          << b << h << 10 << Scherm::Klaar;
    }
  }
  void labelsEvenlySpaced() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, nr);
    QFETCH(Scherm, scherm);
    Venster v(breedte, hoogte);
    v.Kies(nr);
    VornForm& f = *v.f;
    QuickRadio(f)->setChecked(true);
    f.StartButtonClick();
    if (nr == 9 && scherm == Scherm::Lopend) {
      for (int i = 0; i < 30; ++i) f.KlokTimer();
    } else if (nr == 9) {
      f.FinishButtonClick();
      for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
      QVERIFY(f.SerieCompleet());
    }
    // While the series runs the two charts stand on the text side; after it, and in the
    // comparison, above each other on the picture side, within its frame.
    const Bitmap& b = scherm == Scherm::Lopend ? v.s.TekstBitmap : v.s.PlaatjeBitmap;
    const int w = b.Width(), h = b.Height();
    const QList<QRect> vakken =
        scherm == Scherm::Lopend ? QList<QRect>{Vak(v.s.TekenVak), Vak(v.s.TekenVak2)}
                                 : QList<QRect>{QRect(1, 1, w - 2, h / 2 - 1), QRect(1, h / 2, w - 2, h - h / 2 - 1)};
    const int th = Teksthoogte(v.s);
    for (const QRect& vak : vakken) {
      const toets::AsLabels a = toets::LeesAsLabels(b, vak, false, th);
      QVERIFY2(a.lijnen.size() >= 4, qPrintable(QString::number(a.lijnen.size())));
      QVERIFY(!a.gelabeld.empty());
      const int stap = a.gelabeld.front();
      QString gevonden;
      for (int l : a.gelabeld) gevonden += QStringLiteral(" %1").arg(l);
      for (int i = 0; i < int(a.gelabeld.size()); ++i)
        QVERIFY2(a.gelabeld[std::size_t(i)] == stap * (i + 1),
                 qPrintable(QStringLiteral("labels at lines%1 of %2").arg(gevonden).arg(a.lijnen.size())));
      QVERIFY2(a.gelabeld.back() + stap > int(a.lijnen.size()), qPrintable(gevonden));
      // Labels a step apart stand clear of each other.
      if (a.gelabeld.size() > 1) QVERIFY(std::abs(a.lijnen[std::size_t(stap)] - a.lijnen[0]) > th);
    }
    QVERIFY(v.berichten.isEmpty());
  }
};

QTEST_MAIN(TestVornFormAssen)
#include "tst_vornform_assen.moc"
