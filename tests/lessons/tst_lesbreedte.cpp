// SPDX-License-Identifier: GPL-3.0-or-later
// Every lesson as the pupil opens it, at the screen sizes classrooms have: every text its steps
// draw lies in its side and ends a margin inside it, as the canvas reports where each text went.
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "AlsLeerling.h"
#include "Berichten.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "Hints.h"
#include "Kleur.h"
#include "MainFormDelen.h"
#include "Modaal.h"
#include "Onderdelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"
#include "Vragen.h"

using namespace vorn;

namespace {

struct Maat {
  int Breedte, Hoogte;
};
constexpr Maat Maten[] = {{640, 480},  {800, 600},   {1024, 768},  {1280, 800}, {1280, 1024},
                          {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
// The size at which the columns beside the frames are looked at pixel by pixel.
constexpr Maat PixelMaat{1920, 1080};

// The sections of each script, in the order the theory button and the poker chooser reach them;
// for experiment 11 the three choices of the normal demonstration.
const std::vector<std::vector<int>>& Secties() {
  static const std::vector<std::vector<int>> s = {
      {},  {1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4}, {2, 3, 4, 5}, {1}, {1, 2, 3, 5, 6, 7, 8, 9},
      {1}, {1},       {1, 2, 3}};
  return s;
}

// The program on a screen of one size, made once for all the lessons at that size.
struct Opstelling {
  Maat maat;
  Toestand s;
  std::unique_ptr<Programma> p;
  QStringList berichten;
  explicit Opstelling(Maat m) : maat(m) {
    ZetKnopKleur(clSilver);
    ZetScherm(SchermMaten{m.Breedte, m.Hoogte, {}});
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
    p = std::make_unique<Programma>(s);
  }
  ~Opstelling() {
    ZetHintHandler({});
    p.reset();
    ZetBerichtOnderschepper({});
    ZetScherm(std::nullopt);
  }
};

// A text that ends past its side's width less the margin, or starts outside its side.
struct Uitloop {
  QString Zijde;
  int Regel;
  QString Tekst;
  int Pixels;  // beyond the margin
};

}  // namespace

class LesBreedte : public QObject {
  Q_OBJECT

  std::unique_ptr<Opstelling> opstelling;

  Opstelling& Voor(Maat m) {
    if (!opstelling || opstelling->maat.Breedte != m.Breedte || opstelling->maat.Hoogte != m.Hoogte) {
      opstelling.reset();
      opstelling = std::make_unique<Opstelling>(m);
    }
    opstelling->berichten.clear();
    return *opstelling;
  }

 private slots:
  void cleanupTestCase() { opstelling.reset(); }

  void everyTextEndsAMarginInsideItsSide_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("sectie");  // -1: the help of the screen
    for (const Maat& m : Maten)
      for (int nr = 0; nr <= 11; ++nr) {
        QTest::addRow("%dx%d demo%d help", m.Breedte, m.Hoogte, nr) << m.Breedte << m.Hoogte << nr << -1;
        for (int s : Secties()[std::size_t(nr)])
          QTest::addRow(nr == 11 ? "%dx%d demo%d normaal %d" : "%dx%d demo%d sectie %d", m.Breedte, m.Hoogte, nr, s)
              << m.Breedte << m.Hoogte << nr << s;
      }
  }
  void everyTextEndsAMarginInsideItsSide() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, nr);
    QFETCH(int, sectie);
    Opstelling& o = Voor({breedte, hoogte});
    Toestand& s = o.s;
    Programma& p = *o.p;
    HelpScherm& h = *p.Uitleg;
    const bool pixels = breedte == PixelMaat.Breedte && hoogte == PixelMaat.Hoogte;

    std::vector<Uitloop> uitlopen;
    auto melder = [&](Bitmap& b, const char* zijde) {
      return [&b, &s, &h, &uitlopen, zijde](const QRect& vak, const QString& tekst) {
        const int over = vak.x() + vak.width() - (b.Width() - ZijMarge(s, b.canvas()));
        const bool binnen = vak.x() >= 0 && vak.y() >= 0 && vak.y() + vak.height() <= b.Height();
        if (over > 0 || !binnen)
          uitlopen.push_back({QString::fromLatin1(zijde), h.Les().RegelNummer(), tekst, std::max(over, 0)});
      };
    };
    s.TekstBitmap.canvas().ZetTekstMelder(melder(s.TekstBitmap, "links"));
    s.PlaatjeBitmap.canvas().ZetTekstMelder(melder(s.PlaatjeBitmap, "rechts"));
    QStringList vlekken;
    // Nothing but the background beside the frame: the text side's last column meets the picture
    // side's frame on the screen, and the picture side's own column inside its frame.
    auto kijkNaastKaders = [&] {
      const int tw = s.TekstBitmap.Width(), pw = s.PlaatjeBitmap.Width();
      for (int y = 1; y < s.PlaatjeBitmap.Height() - 1; ++y) {
        if (s.TekstBitmap.canvas().Pixel(tw - 1, y) != clSilver)
          vlekken << QStringLiteral("links, regel %1, y %2").arg(h.Les().RegelNummer()).arg(y);
        if (s.PlaatjeBitmap.canvas().Pixel(pw - 2, y) != clSilver)
          vlekken << QStringLiteral("rechts, regel %1, y %2").arg(h.Les().RegelNummer()).arg(y);
      }
    };

    // The table of "[tabel]" stands a margin inside the picture side's frame, its right and its
    // bottom line, and hides nothing the lesson drew on either side.
    QStringList tabel;
    auto kijkNaarTabel = [&] {
      if (!VornTabel(h)->isVisible()) return;
      const QRect t = VornTabel(h)->geometry();
      const QPoint plek = h.PlaatjePlek();
      const int m = s.Marge, w = s.PlaatjeBitmap.Width(), hoog = s.PlaatjeBitmap.Height();
      if (t.right() + 1 > plek.x() + w - m || t.bottom() + 1 > plek.y() + hoog - 1 - m)
        tabel << QStringLiteral("regel %1: de tabel %2, %3 tot %4, %5 in een kader tot %6, %7")
                     .arg(h.Les().RegelNummer())
                     .arg(t.left())
                     .arg(t.top())
                     .arg(t.right())
                     .arg(t.bottom())
                     .arg(plek.x() + w - 1)
                     .arg(plek.y() + hoog - 1);
      int onder = 0;
      for (int y = t.top(); y <= t.bottom(); ++y)
        for (int x = t.left(); x <= t.right(); ++x) {
          const bool links = x < plek.x();
          const Bitmap& b = links ? s.TekstBitmap : s.PlaatjeBitmap;
          const QPoint q(links ? x : x - plek.x(), y - plek.y());
          const bool kader = !links && (q.x() == 0 || q.x() == w - 1 || q.y() == 0 || q.y() == hoog - 1);
          if (!kader && b.Beeld().valid(q) && b.canvas().Pixel(q.x(), q.y()) != clSilver) ++onder;
        }
      if (onder > 0)
        tabel << QStringLiteral("regel %1: %2 pixels onder de tabel").arg(h.Les().RegelNummer()).arg(onder);
    };

    p.MainForm->show();
    QApplication::processEvents();
    p.MainForm->FormActivate();
    int stappen = 0;
    proef::Modaal les(&h, [&] {
      if (nr == 8 && sectie > 0) {
        auto* knop = h.findChild<QPushButton*>(QString::fromLatin1(proef::PokerKnop(sectie)));
        QVERIFY(knop);
        knop->click();
      }
      if (nr == 11 && sectie > 0) {
        auto* knop = h.findChild<QPushButton*>(QStringLiteral("NormaalButton%1").arg(sectie));
        QVERIFY(knop);
        knop->click();
      }
      for (; stappen < 400 && h.isVisible(); ++stappen) {
        if (pixels) kijkNaastKaders();
        kijkNaarTabel();
        if (h.VraagOpen()) {
          // A long wrong answer: its echo and the worked answer are the widest a pupil can make.
          const BekendeVraag* v = ZoekVraag(nr, h.Les().RegelNummer());
          InvoerVeld(h)->setText(QString::number((v ? v->Antwoord : 99) * 10 + 9));
        }
        ContinueButton(h)->click();
        QApplication::processEvents();
      }
    });
    const QString venster = proef::OpenAlsLeerling(p, nr, sectie);
    QVERIFY2(venster.isEmpty(), qPrintable(venster));
    s.TekstBitmap.canvas().ZetTekstMelder({});
    s.PlaatjeBitmap.canvas().ZetTekstMelder({});
    QVERIFY2(les.Gelukt(), les.Melding());
    QVERIFY2(o.berichten.isEmpty(), qPrintable(o.berichten.join(u'\n')));
    QVERIFY2(stappen < 400, "the lesson did not end");

    QStringList fout;
    for (const Uitloop& u : uitlopen)
      fout << QStringLiteral("%1, regel %2: \"%3\" %4 px").arg(u.Zijde).arg(u.Regel).arg(u.Tekst).arg(u.Pixels);
    QVERIFY2(vlekken.isEmpty(), qPrintable(vlekken.mid(0, 10).join(u'\n')));
    QVERIFY2(tabel.isEmpty(), qPrintable(tabel.mid(0, 10).join(u'\n')));
    QVERIFY2(fout.isEmpty(), qPrintable(fout.join(u'\n')));
  }
};

QTEST_MAIN(LesBreedte)
#include "tst_lesbreedte.moc"
