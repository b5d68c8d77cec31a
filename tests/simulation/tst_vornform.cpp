// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Getallen.h"
#include "Hints.h"
#include "Modaal.h"
#include "Onderdelen.h"
#include "TheorieTabel.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using namespace vorn::proef;

// QtTest stores the cells of a data table as QVariant, so TRect must be a known metatype before
// addColumn<TRect> and QFETCH(TRect, ...) in the drawing area test will compile.
Q_DECLARE_METATYPE(vorn::TRect)

namespace {

// Looks for one pixel of exactly this colour, so a blended edge pixel does not count.
// QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=:
// QRect(0, 16, 230, 16) scans rows 16 to 31. An empty rectangle gives false.
bool HeeftKleur(const Bitmap& b, const QRect& vak, TColor kleur) {
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x)
      if (b.canvas().Pixel(x, y) == kleur) return true;
  return false;
}

// Stands in for the explanation screen: it hides the window that opened it while it is shown.
class Uitleg : public QDialog {
  Q_OBJECT

 public:
  // The opener is kept as a plain pointer and not passed to QDialog as parent, so neither owns the
  // other; the opener must live as long as this dialog can be shown or closed.
  explicit Uitleg(QWidget* opener) : opener_(opener) {}

 protected:
  // The opener disappears only once this dialog handles its own show event, so the window under
  // test gets a real hide while its button handler is still running.
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    opener_->hide();
  }
  // QDialog's accept() and reject() both end in done(), so the opener comes back whichever way the
  // dialog closes. It is shown before the base call ends exec(), so code after exec() already
  // finds it visible.
  void done(int r) override {
    opener_->show();
    QDialog::done(r);
  }

 private:
  QWidget* opener_;
};

}  // namespace

// Drives the experiment window through its handlers and widgets. Each test builds its own Venster,
// which holds the window as f and its shared state as s; Kies(nr) opens experiment nr in it. A
// slot ending in _data fills the rows for the slot of the same name, which then runs once per row.
class TestVornForm : public QObject {
  Q_OBJECT

 private slots:
  // One row per experiment, streamed in the order of the addColumn calls. An empty text means that
  // the control must be hidden, so one column gives both the visibility and the wording. Decimal
  // numbers are written with a comma here and converted by the test.
  void settingsScreenOfEachExperiment_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("stenen");    // empty: SteenEdit hidden
    QTest::addColumn<QString>("kopLabel");  // empty: the edit hidden
    QTest::addColumn<QString>("kopTekst");
    QTest::addColumn<QString>("pakLabel");  // empty: hidden
    QTest::addColumn<bool>("pak");
    QTest::addColumn<QString>("simulaties");  // empty: hidden, and the speed box too
    QTest::addColumn<QString>("extra");       // the box only this experiment shows
    QTest::addColumn<QString>("uitleg");
    QTest::newRow("1 sum of the eyes") << 1 << "Aantal dobbelstenen:"
                                       << ""
                                       << ""
                                       << "" << false << "Aantal simulaties:"
                                       << ""
                                       << "Som van de Ogen";
    QTest::newRow("2 Risk: no dice edit, the radio group") << 2 << ""
                                                           << ""
                                                           << ""
                                                           << "" << false << "Aantal simulaties:"
                                                           << "RiskBox"
                                                           << "Ad en Dik spelen Risk";
    QTest::newRow("3 Galton board, comma separator") << 3 << "Aantal keer vallen:"
                                                     << "Vorn op rechtsaf:"
                                                     << "0,5000"
                                                     << "" << false << "Aantal balletjes:"
                                                     << ""
                                                     << "Het Galtonbord";
    QTest::newRow("4 count the ones") << 4 << "Aantal dobbelstenen:"
                                      << ""
                                      << ""
                                      << "" << false << "Aantal simulaties:"
                                      << ""
                                      << "Enen gooien";
    QTest::newRow("5 coins") << 5 << "Aantal munten:"
                             << "Vorn op kop:"
                             << "0,5000"
                             << "" << false << "Aantal simulaties:"
                             << ""
                             << "Kop of Munt";
    QTest::newRow("6 portraits") << 6 << "Aantal leraren:"
                                 << ""
                                 << ""
                                 << "" << false << "Aantal simulaties:"
                                 << ""
                                 << "Portretten raden";
    QTest::newRow("7 lotto: the number boxes") << 7 << "Aantal lottoballen:"
                                               << "Aantal te trekken:"
                                               << "4"
                                               << "" << false << "Aantal simulaties:"
                                               << "BeeldBox"
                                               << "Lotto";
    QTest::newRow("8 poker: no dice edit") << 8 << ""
                                           << ""
                                           << ""
                                           << "" << false << "Aantal worpen:"
                                           << ""
                                           << "Poker met Dobbelstenen";
    // This row and the next show the label and the edit for the number to take; experiment 11 uses
    // the same label for q and leaves the edit hidden, which is why the label and the edit have
    // separate columns.
    QTest::newRow("9 apples") << 9 << "Aantal appels in kist"
                              << "Aantal rotte appels"
                              << "6"
                              << "Aantal appels pakken" << true << "Aantal simulaties:"
                              << ""
                              << "Vergelijken mét en zonder terugleggen";
    QTest::newRow("10 binomial against hypergeometric: no simulations")
        << 10 << "Aantal appels in kist"
        << "Aantal rotte appels"
        << "3"
        << "Aantal appels pakken" << true << ""
        << ""
        << "Vergelijken Hypergeometrische & Binomiale Verdeling";
    QTest::newRow("11 binomial against normal: q in the label, its edit hidden")
        << 11 << "Aantal experimenten   n = "
        << "Succesvorn                 p = "
        << "0,4000"
        << "Pechvorn  q = 1 - p = 0,6000" << false << ""
        << ""
        << "Vergelijken Binomiale & Normale Verdeling";
  }
  void settingsScreenOfEachExperiment() {
    QFETCH(int, nr);
    QFETCH(QString, stenen);
    QFETCH(QString, kopLabel);
    QFETCH(QString, kopTekst);
    QFETCH(QString, pakLabel);
    QFETCH(bool, pak);
    QFETCH(QString, simulaties);
    QFETCH(QString, extra);
    QFETCH(QString, uitleg);
    Venster v;
    // A value left by another experiment must not leak into this one.
    v.Kies(11);
    v.Kies(nr);
    VornForm& f = *v.f;
    // The title is compared with the state instead of a literal, so this checks that window and
    // state agree, not the wording.
    QCOMPARE(f.windowTitle(), v.s.SimulatieTitel);
    QCOMPARE(v.Zichtbaar(SteenEdit(f)), !stenen.isEmpty());
    QCOMPARE(v.Zichtbaar(StenenLabel(f)), !stenen.isEmpty());
    if (!stenen.isEmpty()) QCOMPARE(StenenLabel(f)->text(), stenen);
    QCOMPARE(v.Zichtbaar(KopVornEdit(f)), !kopLabel.isEmpty());
    QCOMPARE(v.Zichtbaar(KopVornSpinButton(f)), !kopLabel.isEmpty());
    if (!kopLabel.isEmpty()) {
      QCOMPARE(KopVornLabel(f)->text(), kopLabel);
      // The expected text takes the decimal sign in use, so the row holds on any locale: with a
      // point, "0,5000" becomes "0.5000". replace() changes the fetched local copy, not the data
      // table.
      QCOMPARE(KopVornEdit(f)->text(), kopTekst.replace(u',', DecimaalTeken()));
    }
    QCOMPARE(v.Zichtbaar(PakAantalLabel(f)), !pakLabel.isEmpty());
    if (!pakLabel.isEmpty()) QCOMPARE(PakAantalLabel(f)->text(), pakLabel.replace(u',', DecimaalTeken()));
    QCOMPARE(v.Zichtbaar(PakAantal(f)), pak);
    if (pak) QCOMPARE(PakAantal(f)->value(), 5);
    QCOMPARE(v.Zichtbaar(AantalEdit(f)), !simulaties.isEmpty());
    QCOMPARE(v.Zichtbaar(SpeedBox(f)), !simulaties.isEmpty());
    if (!simulaties.isEmpty()) {
      QCOMPARE(SimAantLabel(f)->text(), simulaties);
      QCOMPARE(AantalEdit(f)->value(), 500);
      QVERIFY(SlowRadio(f)->isChecked());
    }
    // Both boxes are checked in each row: with an empty extra neither name matches, so both must
    // be hidden.
    QCOMPARE(v.Zichtbaar(RiskBox(f)), extra == QLatin1String("RiskBox"));
    QCOMPARE(v.Zichtbaar(BeeldBox(f)), extra == QLatin1String("BeeldBox"));
    if (nr == 2) QCOMPARE(RiskBox(f)->ItemIndex(), 0);
    QCOMPARE(f.UitlegTitel(), QStringLiteral("Informatie/Theoretische vornen: ") + uitleg);
    for (QWidget* w : std::initializer_list<QWidget*>{KeuzePanel(f), TheorieButton(f), ErbijPanel(f), StartButton(f)})
      QVERIFY(v.Zichtbaar(w));
    for (QWidget* w : std::initializer_list<QWidget*>{ErbijEdit(f), ErbijLabel(f), StatusPanel(f), EindTabel(f),
                                                      TabelButton(f), KlaarButton(f)})
      QVERIFY(!v.Zichtbaar(w));
    // Opening the settings screen may not set anything running: the clock stands still and no
    // series has been counted as started.
    QVERIFY(!Klok(f)->isActive());
    QCOMPARE(v.s.SerieGestart, 0);
  }

  // Whatever the settings screen lets the pupil choose, the theory table of the end of a series
  // holds one chance per outcome, each from 0 to 1, adding up to 1 but for the rounding of the
  // four (lotto prizes: six) decimals shown; and no chance needs an error box.
  void everyAllowedSettingHasATheoryTable_data() {
    // The rows fix only the experiment and, where it matters, the probability; the test itself
    // steps through the numbers that the edit allows.
    QTest::addColumn<int>("nr");
    QTest::addColumn<double>("kans");  // what the probability edit holds; -1: as the screen sets it
    QTest::newRow("1 sum of the eyes") << 1 << -1.0;
    QTest::newRow("3 Galton board") << 3 << -1.0;
    // At p = 0 and p = 1 one outcome takes the whole chance and the others get 0, the ends where a
    // formula with powers or logarithms of p or 1 - p is most easily upset.
    QTest::newRow("3 Galton board, p = 0") << 3 << 0.0;
    QTest::newRow("3 Galton board, p = 1") << 3 << 1.0;
    QTest::newRow("4 count the ones") << 4 << -1.0;
    QTest::newRow("5 coins, p = 0.3") << 5 << 0.3;
    QTest::newRow("6 portraits") << 6 << -1.0;
    QTest::newRow("7 lotto") << 7 << -1.0;
    QTest::newRow("9 apples") << 9 << -1.0;
  }
  void everyAllowedSettingHasATheoryTable() {
    QFETCH(int, nr);
    QFETCH(double, kans);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    auto* steen = f.findChild<QSpinBox*>(QStringLiteral("SteenEdit"));
    QVERIFY(steen);
    // The limits come from the edit itself, so a change of its range for an experiment changes
    // what is tested along with it.
    for (int n = steen->minimum(); n <= steen->maximum(); ++n) {
      steen->setValue(n);
      // setValue() moves no focus, so the handler for leaving the edit is called by hand, before
      // the settings are read.
      f.SteenEditExit();
      // Written straight into the state, after the exit handler and before the table is made, and
      // again for each n. The -1 of the other rows leaves the value that the screen chose.
      if (kans >= 0) v.s.KopVornWaarde = kans;
      // The table is built without the window's own table widget: the settings as read from the
      // screen go into a fresh TabelOmgeving, and a new QTableWidget for each n keeps no cells of
      // the previous one.
      const Instellingen inst = f.LeesInstellingen();
      TabelOmgeving o;
      o.SteenWaarde = inst.SteenWaarde;
      o.PakWaarde = inst.PakWaarde;
      o.VensterBreedte = f.width();
      QTableWidget tabel;
      VulTheorieTabel(v.s, &tabel, v.s.Diagram1, o);
      // The apples show the chances with replacement in row 1 and without in row 3.
      for (int rij : nr == 9 ? QList<int>{1, 3} : QList<int>{1}) {
        const QString waar = QStringLiteral("n = %1, row %2").arg(n).arg(rij);
        // Two outcomes is the least a table may show, next to column 0, which the sum leaves out.
        // The check also keeps an empty table from reaching the sum.
        QVERIFY2(tabel.columnCount() >= 3, qPrintable(waar));
        // speling is the deviation allowed for the sum. It starts at 1e-9 for the floating point
        // additions and grows with each cell by the rounding that cell can hide.
        double som = 0, speling = 1e-9;
        for (int k = 1; k < tabel.columnCount(); ++k) {
          const QString tekst = tabel.item(rij, k)->text().trimmed();
          bool getal = false;
          const double p = QString(tekst).replace(DecimaalTeken(), u'.').replace(u',', u'.').toDouble(&getal);
          // An empty or unreadable cell leaves getal false and fails here, instead of counting as
          // a chance of 0.
          QVERIFY2(getal && p >= 0 && p <= 1, qPrintable(waar + QStringLiteral(", column %1: '%2'").arg(k).arg(tekst)));
          som += p;
          // Half a unit of the last decimal: "0,1234" has 6 characters and may be off by 0.00005,
          // "0,123456" has 8 and may be off by 0.0000005. Eleven cells of four decimals thus allow
          // the sum to differ from 1 by 0.00055.
          speling += tekst.size() > 6 ? 5e-7 : 5e-5;
        }
        QVERIFY2(std::abs(som - 1) <= speling, qPrintable(waar + QStringLiteral(": sum %1").arg(som, 0, 'g', 10)));
      }
    }
    QVERIFY2(v.berichten.isEmpty(), qPrintable(v.berichten.join(u'|')));
  }

  // The drum holds at most as many balls as there are number boxes to tick.
  void lottoDrumMatchesTheNumberBoxes() {
    Venster v;
    v.Kies(7);
    auto* steen = v.f->findChild<QSpinBox*>(QStringLiteral("SteenEdit"));
    QVERIFY(steen);
    // Counts by name from LottoNr1 up to the first number without a box; with 41 boxes the search
    // for LottoNr42 fails and vakjes stays 41. A gap in the names would end the count early.
    int vakjes = 0;
    while (v.f->findChild<QCheckBox*>(QStringLiteral("LottoNr%1").arg(vakjes + 1))) ++vakjes;
    QCOMPARE(steen->maximum(), vakjes);
  }

  void lottoNumbersAreChosenAtRandom() {
    Venster v;
    v.Kies(7);
    // The draw is random, so only its properties can be checked: the number, the order, no doubles
    // and the range.
    const std::vector<int> getallen = v.f->LottoGetallen();
    QCOMPARE(int(getallen.size()), 4);
    QVERIFY(std::is_sorted(getallen.begin(), getallen.end()));
    // In a sorted list equal numbers are neighbours, so adjacent_find is enough to find a double.
    // For the same reason the first and last number below stand for the range of all four.
    QVERIFY(std::adjacent_find(getallen.begin(), getallen.end()) == getallen.end());
    QVERIFY(getallen.front() >= 1 && getallen.back() <= 20);
  }

  void fitsTheScreenWithItsFrame_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("640x480") << 640 << 480;
    QTest::newRow("800x600") << 800 << 600;
    QTest::newRow("1024x768") << 1024 << 768;
    // Width over height is 1.25 here against 1.33 for the three smaller screens, so a scale taken
    // from one direction alone would not fit both.
    QTest::newRow("1280x1024, taller than wide") << 1280 << 1024;
    QTest::newRow("1920x1080") << 1920 << 1080;
  }
  void fitsTheScreenWithItsFrame() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    Venster v(breedte, hoogte);
    v.Kies(7);
    VornForm& f = *v.f;
    // The window leaves 8 pixels of width and 27 of height for its frame: on 640 x 480 it measures
    // 632 x 453.
    QCOMPARE(f.size(), QSize(breedte - 8, hoogte - 27));
    const QRect venster = f.rect();
    QCOMPARE(StatusBalk(f)->geometry().bottom(), venster.bottom());
    QCOMPARE(StatusBalk(f)->width(), venster.width());
    // The two sides meet, the picture side keeps a margin on the right, the bitmaps match the boxes.
    QCOMPARE(Tekst(f)->geometry().right() + 1, Plaatje(f)->x());
    // right() is the last column inside the box, so 1 is added to get its edge. Two pixels of play
    // are allowed between that edge and the margin.
    QVERIFY(qAbs(Plaatje(f)->geometry().right() + 1 - (venster.width() - v.s.Marge)) <= 2);
    QCOMPARE(v.s.PlaatjeBitmap.Width(), Plaatje(f)->width());
    QCOMPARE(v.s.TekstBitmap.Height(), Tekst(f)->height());
    // Whole division: a height of 403 gives rows of 16, and the 3 pixels left over stay below the
    // 25th row.
    QCOMPARE(v.s.RegelHoogte, Plaatje(f)->height() / 25);
    QVERIFY(Plaatje(f)->geometry().bottom() < StatusBalk(f)->y());
    // Everything of the settings screen lies within the picture side or the status line.
    QVERIFY(Plaatje(f)->geometry().contains(KeuzePanel(f)->geometry()));
    // geometry() is relative to the parent, so what stands in the panel is compared with the
    // panel's own rect(), which starts at 0, 0, and not with its place in the window.
    const QRect paneel = KeuzePanel(f)->rect();
    for (QWidget* w : std::initializer_list<QWidget*>{Bevel1(f), TheorieButton(f), InstelLabel(f), SteenEdit(f),
                                                      KopVornSpinButton(f), SpeedBox(f), BeeldBox(f)})
      QVERIFY2(paneel.contains(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(Bevel1(f)->geometry().contains(BeeldBox(f)->geometry()));
    QCOMPARE(BeeldBox(f)->x(), SpeedBox(f)->geometry().right() + 1 + v.s.Marge);
    QVERIFY(TheorieButton(f)->y() > Bevel1(f)->geometry().bottom());
    // center() rounds to whole pixels, so with an even and an odd width the two centres can differ
    // by one.
    QVERIFY(qAbs(TheorieButton(f)->geometry().center().x() - paneel.center().x()) <= 1);
    for (QWidget* w : std::initializer_list<QWidget*>{EindButton(f), HelpButton(f), TabelButton(f), StatusPanel(f)})
      QVERIFY2(StatusBalk(f)->rect().contains(w->geometry()), qPrintable(w->objectName()));
    QCOMPARE(HelpButton(f)->geometry().right() + 1, venster.width() - v.s.Marge);
    QVERIFY(Tekst(f)->geometry().contains(ErbijPanel(f)->geometry()));
    // The 41 lotto boxes fill the picture side in four columns.
    QVERIFY(Plaatje(f)->geometry().contains(LottoNr(*v.f, 41)->geometry()));
    // Box 5 under box 1 shows that a row holds four boxes; box 41 is then the first of row 11, the
    // lowest one that must still fit.
    QCOMPARE(LottoNr(*v.f, 5)->x(), LottoNr(*v.f, 1)->x());
    QVERIFY(LottoNr(*v.f, 4)->geometry().right() < Plaatje(f)->geometry().right());
    QVERIFY(v.s.BasisTekstGrootte >= 1);
    // The H and the j reach the top and the bottom of a line, so text of the current size does not
    // run into the next row.
    QVERIFY(v.s.TekstBitmap.canvas().TextHeight(QStringLiteral("Hj")) <= v.s.RegelHoogte);
  }

  void designScreenGivesSixteenPixelRows() {
    // No experiment is chosen here: the sizes must already hold once the window has been built,
    // also for boxes that are still hidden.
    Venster v(640, 480);
    QCOMPARE(Plaatje(*v.f)->height(), 403);
    QCOMPARE(v.s.RegelHoogte, 16);
    QCOMPARE(LottoNr(*v.f, 1)->height(), 21);
    // Four columns need five margins of 8, together 40: (395 - 40) / 4 gives boxes 88 wide. Box 6
    // then starts 8 + 8 + 88 = 104 to the right and 8 + 21 + 8 = 37 down.
    const int w = (Plaatje(*v.f)->width() - 40) / 4;
    QCOMPARE(LottoNr(*v.f, 1)->width(), w);
    // Box 6 stands in the second row and column.
    QCOMPARE(LottoNr(*v.f, 6)->geometry().topLeft(),
             Plaatje(*v.f)->geometry().topLeft() + QPoint(8 + 8 + w, 8 + 21 + 8));
    // The lower edge of the button lies exactly on the lower edge of the picture side, at 403.
    QCOMPARE(KlaarButton(*v.f)->y(), 403 - KlaarButton(*v.f)->height());
    QCOMPARE(LottoNr(*v.f, 17)->text(), QStringLiteral(" 17"));
    QVERIFY(LottoNr(*v.f, 17)->isHidden());
  }

  void drawingAreasOfEachExperiment_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<TRect>("vak");
    QTest::addColumn<TRect>("vak2");
    // 640 x 480: picture side 395 x 403, text side 230 x 403, margin 8, rows of 16.
    const TRect geen{-1, -1, -1, -1};
    // The corners follow from the margin: 395 - 8 = 387 on the right and 403 - 8 = 395 at the
    // bottom.
    QTest::newRow("1 the whole picture side") << 1 << TRect{8, 8, 387, 395} << geen;
    QTest::newRow("2 the upper quarter") << 2 << TRect{8, 8, 387, 100} << geen;
    QTest::newRow("3 the board above, the chart below") << 3 << TRect{8, 183, 387, 402} << TRect{8, 8, 387, 269};
    // The text side is 230 wide, so the area ends at 230 - 8 = 222; its top, 88, is the margin
    // plus five rows of 16.
    QTest::newRow("6 the text side below the heading") << 6 << TRect{8, 88, 222, 395} << geen;
    // The upper chart starts one row below the margin, at 24, and 233 - 185 = 48 leaves three rows
    // of 16 between the two charts.
    QTest::newRow("9 two charts on the text side") << 9 << TRect{8, 24, 222, 185} << TRect{8, 233, 222, 395};
  }
  void drawingAreasOfEachExperiment() {
    QFETCH(int, nr);
    QFETCH(TRect, vak);
    QFETCH(TRect, vak2);
    Venster v(640, 480);
    // Preset to a value that no layout gives, so that an experiment with a single area is seen to
    // leave the second one alone.
    v.s.TekenVak2 = TRect{-1, -1, -1, -1};
    v.Kies(nr);
    QCOMPARE(v.s.TekenVak, vak);
    QCOMPARE(v.s.TekenVak2, vak2);
  }

  void introductionOnTheTextSide_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("simulatie");
    QTest::addColumn<bool>("geelKader");
    QTest::newRow("1 sum of the eyes") << 1 << true << false;
    QTest::newRow("9 apples") << 9 << true << false;
    QTest::newRow("10 challenge in a yellow box") << 10 << false << true;
    QTest::newRow("11 challenge in a yellow box") << 11 << false << true;
  }
  void introductionOnTheTextSide() {
    QFETCH(int, nr);
    QFETCH(bool, simulatie);
    QFETCH(bool, geelKader);
    Venster v(640, 480);
    v.Kies(nr);
    const Bitmap& t = v.s.TekstBitmap;
    const int r = v.s.RegelHoogte;
    // "Simulatie" in (the readable shade of) red, twice the base size, from row 1.
    QCOMPARE(HeeftKleur(t, QRect(0, r, t.Width(), r), TekstKleur(clRed)), simulatie);
    QCOMPARE(HeeftKleur(t, QRect(0, 21 * r + r / 2, 14, r), clYellow), geelKader);
    QVERIFY(HeeftKleur(t, QRect(0, 3 * r, t.Width(), 2 * r), clBlue));
    // The picture side is empty but for its frame, under the settings panel.
    QCOMPARE(v.s.PlaatjeBitmap.canvas().Pixel(0, 0), clBlack);
    QCOMPARE(v.s.PlaatjeBitmap.canvas().Pixel(20, 20), KnopKleur());
    // The bitmap is only the drawing; this checks that the widget on the screen was given that
    // same picture.
    QCOMPARE(Tekst(*v.f)->Beeld(), t.Beeld());
  }

  void comparisonsCentreTheirStartPanelInTheBevel() {
    Venster v;
    v.Kies(11);
    VornForm& f = *v.f;
    // Bevel1 lies inside KeuzePanel and ErbijPanel is placed in window coordinates, so the bevel
    // is mapped to the window before the two are compared.
    const QRect bevel(KeuzePanel(f)->mapTo(&f, Bevel1(f)->pos()), Bevel1(f)->size());
    QVERIFY(qAbs(ErbijPanel(f)->geometry().center().x() - KeuzePanel(f)->geometry().center().x()) <= 1);
    QCOMPARE(ErbijPanel(f)->geometry().bottom() + 1, bevel.bottom() + 1 - v.s.Marge);
    // Back to a simulation: the start panel returns to the text side.
    v.Kies(1);
    // The panel must return to its place 4 design pixels from the left, scaled to this screen, and
    // not stay where experiment 11 centred it.
    QCOMPARE(ErbijPanel(f)->x(), Rond(v.s.Schaal * 4));
    QCOMPARE(ErbijPanel(f)->geometry().bottom(), KeuzePanel(f)->geometry().bottom());
  }

  // The close box can end the window in any state; the next visit starts clean.
  void closingMidwayLeavesNothingForTheNextVisit() {
    Venster v;
    v.Kies(7);
    v.f->VeranderButtonClick();
    // reject() is what QDialog calls for its close box, so the window ends here with the lotto
    // boxes still on show, without passing through the button that normally leaves them.
    v.f->reject();
    v.Kies(1);
    QVERIFY(!v.Zichtbaar(LottoNr(*v.f, 1)));
    QVERIFY(!v.Zichtbaar(KlaarButton(*v.f)));
    QVERIFY(v.Zichtbaar(KeuzePanel(*v.f)));
    QVERIFY(v.Zichtbaar(StartButton(*v.f)));
    QCOMPARE(Hint(Plaatje(*v.f)), ZijdeHint());

    // The second round closes the window during a series that was asked to finish. The clock must
    // stop with it, or its ticks would go on in a closed window.
    v.f->StartButtonClick();
    v.f->FinishButtonClick();
    v.f->reject();
    QVERIFY(!Klok(*v.f)->isActive());
    v.Kies(1);
    QCOMPARE(v.s.Afmaken, 0);
    // A hint gets through only while Afmaken and SnelheidWissel are 0, so the text in the status
    // line proves that the request to finish did not survive the visit.
    ToonHintVan(StartButton(*v.f));
    QCOMPARE(StatusBalk(*v.f)->text(), QStringLiteral("Druk op Start om te beginnen"));
  }

  void endButtonReturnsToSettingsThenCloses() {
    Venster v;
    QWidget menu;
    v.f->ZetHoofdVenster(&menu);
    v.s.SimulatieNr = 1;
    VornForm& f = *v.f;
    // exec() does not return before the window closes, so the checks are handed over beforehand
    // and run while it is open; the second function then closes the window.
    proef::Modaal m(
        &f,
        [&] {
          QVERIFY(!menu.isVisible());
          SteenEdit(f)->setValue(3);
          f.StartButtonClick();
          QVERIFY(Klok(f)->isActive());
          // During a series this button only stops it and goes back to the settings, keeping the 3
          // dice. The same call in the closing function below comes from the settings screen and
          // does end the window.
          f.EindButtonClick();
          QVERIFY(f.isVisible());
          QVERIFY(!Klok(f)->isActive());
          QVERIFY(KeuzePanel(f)->isVisible());
          QVERIFY(!StatusPanel(f)->isVisible());
          QCOMPARE(SteenEdit(f)->value(), 3);
        },
        [&] { f.EindButtonClick(); });
    menu.show();
    f.exec();
    // QVERIFY and QCOMPARE return from the function they stand in, here the lambda, so a failure
    // inside it does not stop the test; this line passes it on.
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(!v.f->isVisible());
    QVERIFY(menu.isVisible());
  }

  // Enter confirms what was typed: it may not end the window or start a series.
  void enterInTheEditsKeepsTheWindowOpen() {
    Venster v;
    v.s.SimulatieNr = 3;
    VornForm& f = *v.f;
    proef::Modaal m(
        &f,
        [&] {
          KopVornEdit(f)->setFocus();
          KopVornEdit(f)->setText(QStringLiteral("0,3"));
          // In a QDialog an unhandled Enter presses the default button, so the edit has to keep
          // the key to itself. It also completes the number to four decimals, "0,3" to "0,3000".
          QTest::keyClick(KopVornEdit(f), Qt::Key_Return);
          QCOMPARE(KopVornEdit(f)->text(), QStringLiteral("0,3000"));
          QTest::keyClick(SteenEdit(f), Qt::Key_Enter);
          QTest::keyClick(AantalEdit(f), Qt::Key_Return);
          // Lets anything the keys may have queued, such as a click or a close, take effect before
          // the window is found still open.
          QCoreApplication::processEvents();
          QVERIFY(f.isVisible());
          QVERIFY(!Klok(f)->isActive());
          QCOMPARE(v.s.SerieGestart, 0);
        },
        [&] { f.EindButtonClick(); });
    f.exec();
    QVERIFY2(m.Gelukt(), m.Melding());
  }

  void helpAndTheoryOpenTheExplanationScreen_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("steen");
    QTest::addColumn<int>("risk");
    QTest::addColumn<int>("variant");
    // The risk column holds the index of the radio item, which counts from 0, while the variant
    // counts from 1: index 2 asks for variant 3.
    QTest::newRow("1 three dice: variant 3") << 1 << 3 << 0 << 3;
    QTest::newRow("2 Risk third item: 3") << 2 << 1 << 2 << 3;
    // Eight rows ask for variant 4, the highest for this experiment, while five teachers below
    // still get 5: the limit differs per experiment.
    QTest::newRow("3 eight rows: at most 4") << 3 << 8 << 0 << 4;
    QTest::newRow("5 two coins: 2") << 5 << 2 << 0 << 2;
    QTest::newRow("6 five teachers: 5") << 6 << 5 << 0 << 5;
    QTest::newRow("6 three teachers: 3") << 6 << 3 << 0 << 3;
    QTest::newRow("7 lotto: 1") << 7 << 20 << 0 << 1;
    QTest::newRow("8 poker: 0") << 8 << 1 << 0 << 0;
    QTest::newRow("10 apples: 1") << 10 << 10 << 0 << 1;
    QTest::newRow("11 normal: 0") << 11 << 30 << 0 << 0;
  }
  void helpAndTheoryOpenTheExplanationScreen() {
    QFETCH(int, nr);
    QFETCH(int, steen);
    QFETCH(int, risk);
    QFETCH(int, variant);
    Venster v;
    QString titel;
    // These start values differ from what the checks expect, so a test in which the opener is not
    // called at all fails too.
    int modus = 1;
    int uitleg = 99;
    bool klok = true;
    // No dialog opens: the opener only notes the question. The clock is read inside it because it
    // must stand still at the moment the explanation would appear.
    v.f->ZetUitlegOpener([&](const UitlegVraag& vraag) {
      titel = vraag.Titel;
      modus = vraag.IsHulp() ? -1 : 0;
      uitleg = vraag.Sectie;
      klok = Klok(*v.f)->isActive();
    });
    v.Kies(nr);
    SteenEdit(*v.f)->setValue(steen);
    RiskBox(*v.f)->ZetItemIndex(risk);
    v.f->TheorieButtonClick();
    QCOMPARE(uitleg, variant);
    QCOMPARE(modus, 0);
    QVERIFY(!klok);
    QCOMPARE(titel, v.f->UitlegTitel());
    // The redraw after the visit keeps what the pupil set; only a new activation resets it.
    if (nr != 2 && nr != 8) QCOMPARE(SteenEdit(*v.f)->value(), steen);

    v.f->HelpButtonClick();
    // Help asks for section -1 where theory names a variant from 0 up, so the earlier answer
    // cannot pass for this one.
    QCOMPARE(uitleg, -1);
    QCOMPARE(modus, -1);
    QVERIFY(v.Zichtbaar(KeuzePanel(*v.f)));
  }

  void returningFromTheExplanationScreenKeepsTheSettings_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("theorie");
    // Between them these three use the probability edit, the lotto numbers and the number to take,
    // the settings that differ per experiment.
    for (int nr : {3, 7, 9}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 help").arg(nr))) << nr << false;
      QTest::newRow(qPrintable(QStringLiteral("%1 theory").arg(nr))) << nr << true;
    }
  }
  // The explanation screen hides the window and shows it again, which activates it once more;
  // that visit must not cost the pupil his settings. Only the main menu's activation resets them.
  void returningFromTheExplanationScreenKeepsTheSettings() {
    QFETCH(int, nr);
    QFETCH(bool, theorie);
    Venster v;
    Uitleg uitleg(v.f.get());
    bool uitlegOpen = false;
    v.f->ZetUitlegOpener([&](const UitlegVraag&) {
      proef::Modaal u(&uitleg, {}, [&] { uitleg.accept(); });
      uitleg.exec();
      uitlegOpen = u.Gelukt();
    });
    v.Kies(nr);
    VornForm& f = *v.f;
    // The window must really be on the screen: only then do the hide and show of the explanation
    // dialog give it the new activation that could reset the settings.
    f.show();
    // From here each setting is moved away from what the screen starts with, such as 3 to take
    // instead of 5, 1200 simulations instead of 500 and quick instead of slow, so that a reset
    // would show.
    SteenEdit(f)->setValue(SteenEdit(f)->minimum() + 2);
    f.SteenEditExit();
    f.KopVornSpinButtonDownClick();
    PakAantal(f)->setValue(3);
    AantalEdit(f)->setValue(1200);
    f.QuickImageClick();
    // Read back after all the changes, since the edits and handlers may limit or adjust what was
    // asked; the comparison is with what the screen really held before the visit.
    const int steen = SteenEdit(f)->value(), pak = PakAantal(f)->value();
    const QString kopVorn = KopVornEdit(f)->text();
    const std::vector<int> lotto = f.LottoGetallen();
    theorie ? f.TheorieButtonClick() : f.HelpButtonClick();
    QVERIFY(uitlegOpen);
    QVERIFY(f.isVisible());
    QCOMPARE(SteenEdit(f)->value(), steen);
    QCOMPARE(KopVornEdit(f)->text(), kopVorn);
    QCOMPARE(PakAantal(f)->value(), pak);
    QCOMPARE(AantalEdit(f)->value(), 1200);
    QVERIFY(QuickRadio(f)->isChecked());
    QCOMPARE(f.LottoGetallen(), lotto);
    QVERIFY(v.Zichtbaar(KeuzePanel(f)));
    // The counterpart: choosing the experiment anew does reset the settings, so the checks above
    // did not pass merely because nothing is ever reset.
    v.Kies(nr);
    QCOMPARE(AantalEdit(f)->value(), 500);
    QVERIFY(SlowRadio(f)->isChecked());
  }

  // The explanation screen hides the window behind it while it is open and shows it again when it
  // closes; the window must still be open then, back on its settings screen.
  void windowStaysOpenBehindTheExplanationScreen() {
    Venster v;
    QWidget menu;
    v.f->ZetHoofdVenster(&menu);
    Uitleg uitleg(v.f.get());
    // Becomes true only if the opener ran and the check inside the inner dialog passed, so a help
    // button that does nothing fails the test.
    bool binnen = false;
    v.f->ZetUitlegOpener([&](const UitlegVraag& vraag) {
      uitleg.setWindowTitle(vraag.Titel);
      // A modal dialog within a modal dialog: this inner one runs its whole event loop inside
      // HelpButtonClick(), called from the checks of the outer one.
      proef::Modaal u(
          &uitleg, [&] { QVERIFY(!v.f->isVisible()); }, [&] { uitleg.accept(); });
      uitleg.exec();
      binnen = u.Gelukt();
    });
    v.s.SimulatieNr = 3;
    proef::Modaal m(
        v.f.get(),
        [&] {
          v.f->HelpButtonClick();
          QVERIFY(binnen);
          QVERIFY(v.f->isVisible());
          // Its own event loop runs on after the explanation screen closed.
          QCoreApplication::processEvents();
          QVERIFY(v.f->isVisible());
        },
        [&] { v.f->EindButtonClick(); });
    v.f->exec();
    QVERIFY2(m.Gelukt(), m.Melding());
    QCOMPARE(uitleg.windowTitle(), QStringLiteral("Informatie/Theoretische vornen: Het Galtonbord"));
    QVERIFY(!v.f->isVisible());
  }

  void hintsReachTheStatusLineUnlessRunControlSpeaks() {
    Venster v;
    v.Kies(1);
    ToonHintVan(StartButton(*v.f));
    QCOMPARE(StatusBalk(*v.f)->text(), QStringLiteral("Druk op Start om te beginnen"));
    // A value other than 0 in SnelheidWissel or in Afmaken holds hints back. The two are set one
    // at a time, so each is shown to be enough by itself.
    v.s.SnelheidWissel = -1;
    StatusBalk(*v.f)->setText(QStringLiteral("Serie eerst afmaken"));
    ToonHintVan(EindButton(*v.f));
    QCOMPARE(StatusBalk(*v.f)->text(), QStringLiteral("Serie eerst afmaken"));
    v.s.SnelheidWissel = 0;
    v.s.Afmaken = -1;
    ToonHintVan(EindButton(*v.f));
    QCOMPARE(StatusBalk(*v.f)->text(), QStringLiteral("Serie eerst afmaken"));
    // With both at 0 again the same button does get its hint through, so the silence before came
    // from the two values and not from a missing hint.
    v.s.Afmaken = 0;
    ToonHintVan(EindButton(*v.f));
    QCOMPARE(StatusBalk(*v.f)->text(), QStringLiteral("Klik hier voor Einde"));
    ZetHintHandler({});
  }

  void spriteSheetBackgroundIsButtonFace() {
    Venster v;
    QVERIFY(!v.s.VornPlaatje.Empty());
    QCOMPARE(v.s.VornPlaatje.canvas().Pixel(1, 1), clSilver);
    // The dice keep their white bodies; the sheet is denser than the pixels of its cells.
    const int d = int(v.s.VornPlaatje.Beeld().devicePixelRatio());
    // The place is given in cells of the design and multiplied by the density: at 2 pixels per
    // unit the point 50, 125 is read at 100, 250.
    QCOMPARE(v.s.VornPlaatje.canvas().Pixel(50 * d, 125 * d), clWhite);
  }
};

// Makes the main() that creates the application object and runs the slots. The moc file is
// included after it because the classes with Q_OBJECT are defined in this source and not in a
// header.
QTEST_MAIN(TestVornForm)
#include "tst_vornform.moc"
