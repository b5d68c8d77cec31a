// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window's texts at the screen sizes classrooms have: on the settings screen, in
// the first slow runs and on the finished screen of every experiment, every text lies in its side
// and ends a margin inside it, as the canvas reports where each text went, and the result table
// stands inside the picture side's frame.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <vector>

#include "Getallen.h"
#include "Tekenen.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using namespace vorn::proef;

namespace {

struct Maat {
  int Breedte, Hoogte;
};
constexpr Maat Maten[] = {{640, 480},  {800, 600},   {1024, 768},  {1280, 800}, {1280, 1024},
                          {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

// Collects the texts that leave their side, or end within its margin, while it lives.
struct TekstWacht {
  Toestand& s;
  QStringList fouten;
  QStringList rechts;  // every text of the picture side, in order
  explicit TekstWacht(Toestand& t) : s(t) {
    for (Bitmap* b : {&s.TekstBitmap, &s.PlaatjeBitmap})
      b->canvas().ZetTekstMelder([this, b](const QRect& vak, const QString& tekst) {
        // The charts letter their axes in a font of their own, 7 design points grown with the
        // window, laid out within the chart's rectangle: such letters keep inside the frame.
        const bool grafiek = b->canvas().Font.Size <= Rond(7 * s.InhoudSchaal());
        if (b == &s.PlaatjeBitmap) rechts << tekst;
        const int rand = b->Width() - (grafiek ? 1 : ZijMarge(s, b->canvas()));
        if (vak.x() < 0 || vak.y() < 0 || vak.y() + vak.height() > b->Height() || vak.x() + vak.width() > rand)
          fouten << QStringLiteral("%1: \"%2\" from %3 to %4 of %5")
                        .arg(b == &s.TekstBitmap ? QStringLiteral("links") : QStringLiteral("rechts"), tekst)
                        .arg(vak.x())
                        .arg(vak.x() + vak.width())
                        .arg(rand);
      });
  }
  ~TekstWacht() {
    for (Bitmap* b : {&s.TekstBitmap, &s.PlaatjeBitmap}) b->canvas().ZetTekstMelder({});
  }
  TekstWacht(const TekstWacht&) = delete;
  TekstWacht& operator=(const TekstWacht&) = delete;
};

}  // namespace

class TestZijdeTekst : public QObject {
  Q_OBJECT

 private slots:
  void everyTextEndsAMarginInsideItsSide_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("nr");
    for (const Maat& m : Maten)
      for (int nr = 1; nr <= 11; ++nr)
        QTest::addRow("%dx%d experiment %d", m.Breedte, m.Hoogte, nr) << m.Breedte << m.Hoogte << nr;
  }
  void everyTextEndsAMarginInsideItsSide() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, nr);
    Venster v(breedte, hoogte);
    VornForm& f = *v.f;
    TekstWacht wacht(v.s);
    v.Kies(nr);
    if (nr <= 9) {
      AantalEdit(f)->setValue(100);
      f.StartButtonClick();
      for (int tik = 0; tik < 8; ++tik) f.KlokTimer();
      f.FinishButtonClick();
      for (int i = 0; i < 100 && Klok(f)->isActive(); ++i) f.KlokTimer();
      QVERIFY(!Klok(f)->isActive());
      // The result table stands a margin inside the picture side's frame.
      const QRect t = EindTabel(f)->geometry(), p = Plaatje(f)->geometry();
      const int m = v.s.Marge;
      QVERIFY(v.Zichtbaar(EindTabel(f)));
      QVERIFY2(t.top() >= p.top() + m && t.right() + m <= p.right() && t.bottom() + m <= p.bottom(),
               qPrintable(QStringLiteral("%1, %2 to %3, %4 in a frame to %5, %6")
                              .arg(t.left())
                              .arg(t.top())
                              .arg(t.right())
                              .arg(t.bottom())
                              .arg(p.right())
                              .arg(p.bottom())));
    } else {
      f.StartButtonClick();
    }
    QVERIFY2(wacht.fouten.isEmpty(), qPrintable(wacht.fouten.join(u'\n')));
    QVERIFY2(v.berichten.isEmpty(), qPrintable(v.berichten.join(u'\n')));
  }

  // Without spread the comparison says where all chance lies: the whole sentence, the whole
  // number in it, within the picture side at every size, in two lines where one does not fit.
  void sigmaZeroLineShowsTheWholeNumber_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    for (const Maat& m : Maten) QTest::addRow("%dx%d", m.Breedte, m.Hoogte) << m.Breedte << m.Hoogte;
  }
  void sigmaZeroLineShowsTheWholeNumber() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    VornForm& f = *v.f;
    v.Kies(11);
    SteenEdit(f)->setValue(1000);
    f.SteenEditExit();
    KopVornEdit(f)->setText(QStringLiteral("1") + DecimaalTeken() + QStringLiteral("0000"));
    f.KopVornEditExit();
    QCOMPARE(v.s.KopVornWaarde, 1.0);
    TekstWacht wacht(v.s);
    f.StartButtonClick();
    QVERIFY2(wacht.fouten.isEmpty(), qPrintable(wacht.fouten.join(u'\n')));
    const qsizetype begin = wacht.rechts.indexOf(QStringLiteral("SD = 0: geen kromme, X is altijd 1000"));
    if (begin < 0) {
      const qsizetype eerste = wacht.rechts.indexOf(QStringLiteral("SD = 0: geen kromme,"));
      QVERIFY2(eerste >= 0 && wacht.rechts.value(eerste + 1) == QStringLiteral("X is altijd 1000"),
               qPrintable(wacht.rechts.join(u'|')));
    }
  }
};

QTEST_MAIN(TestZijdeTekst)
#include "tst_zijdetekst.moc"
