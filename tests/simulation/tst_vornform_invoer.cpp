// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "Getallen.h"
#include "Hints.h"
#include "Invoer.h"
#include "Onderdelen.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using namespace vorn::proef;

namespace {

// Expected texts are written with a comma; the user's separator replaces it.
QString Sep(QString t) { return t.replace(u',', DecimaalTeken()); }

// What the pupil types into the probability or count field, then leaving it.
void Typ(VornForm& f, const QString& tekst) {
  // Setting the text from code does not emit editingFinished, so the signal is sent by hand to run
  // the form's leave handling.
  KopVornEdit(f)->setText(tekst);
  emit KopVornEdit(f)->editingFinished();
}

}  // namespace

// Each test builds its own Venster, picks an experiment by number with Kies and works the form's
// controls, so no form state carries over between tests. Functions ending in _data fill the rows
// for the test of the same name, which runs once per row. The cases pin down the limits that tie
// crate or drum size, the typed value and the number taken together, and when those limits are
// applied: on leaving a field, on a step button or at the start.
class TestVornFormInvoer : public QObject {
  Q_OBJECT

 private slots:
  // A number outside the range goes to the nearest limit, while unreadable text gives the
  // experiment's own fallback. The row order is experiment, raw text, text shown afterwards,
  // stored value.
  void typedValueIsClampedOrFallsBack_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<double>("waarde");
    QTest::newRow("coins: 0,35") << 5 << "0,35"
                                 << "0,3500" << 0.35;
    QTest::newRow("coins: 0.35, the other separator") << 5 << "0.35"
                                                      << "0,3500" << 0.35;
    QTest::newRow("coins: letters give 0,5") << 5 << "veel"
                                             << "0,5000" << 0.5;
    QTest::newRow("coins: empty gives 0,5") << 5 << ""
                                            << "0,5000" << 0.5;
    QTest::newRow("coins: two separators give 0,5") << 5 << "0,3.5"
                                                    << "0,5000" << 0.5;
    QTest::newRow("coins: 1,7 is held at 1") << 5 << "1,7"
                                             << "1,0000" << 1.0;
    QTest::newRow("coins: negative is held at 0") << 5 << "-3"
                                                  << "0,0000" << 0.0;
    // Thirty digits still fit in a double, so this reads as a number and is clamped; 1e999 below
    // does not fit and is treated like letters.
    QTest::newRow("coins: huge is held at 1") << 5 << "123456789012345678901234567890"
                                              << "1,0000" << 1.0;
    QTest::newRow("coins: overflowing exponent gives 0,5") << 5 << "1e999"
                                                           << "0,5000" << 0.5;
    QTest::newRow("Galton: blanks around") << 3 << "  0,25 "
                                           << "0,2500" << 0.25;
    // Only the display is rounded to four decimals. The stored value must stay 0.33333, or leaving
    // the field would change the pupil's probability.
    QTest::newRow("Galton: 0,33333 keeps five digits") << 3 << "0,33333"
                                                       << "0,3333" << 0.33333;
    QTest::newRow("normal: p = 0 is allowed") << 11 << "0"
                                              << "0,0000" << 0.0;
    QTest::newRow("normal: p = 1 is allowed") << 11 << "1"
                                              << "1,0000" << 1.0;
    // The count of lotto numbers runs from 2 to 6 and falls back to 4.
    QTest::newRow("lotto: 9 gives 6") << 7 << "9"
                                      << "6" << 6.0;
    QTest::newRow("lotto: 1 gives 2") << 7 << "1"
                                      << "2" << 2.0;
    QTest::newRow("lotto: letters give 4") << 7 << "vier"
                                           << "4" << 4.0;
    QTest::newRow("lotto: 3,5 is no whole number") << 7 << "3,5"
                                                   << "4" << 4.0;
    // Twenty nines exceed a 64-bit integer. The sign must still decide the limit, so this gives 6
    // and the negative one below gives 2, not the fallback 4.
    QTest::newRow("lotto: huge gives 6") << 7 << "99999999999999999999"
                                         << "6" << 6.0;
    QTest::newRow("lotto: huge negative gives 2") << 7 << "-99999999999999999999"
                                                  << "2" << 2.0;
    QTest::newRow("apples: 7 rotten of 14") << 9 << "7"
                                            << "7" << 7.0;
    // In experiment 9 at most half the crate may be rotten: 14 / 2 = 7, so 8 becomes 7.
    QTest::newRow("apples: 8 is more than half of 14") << 9 << "8"
                                                       << "7" << 7.0;
    QTest::newRow("apples: 0 gives 1") << 9 << "0"
                                       << "1" << 1.0;
    QTest::newRow("apples: empty gives half the crate") << 9 << ""
                                                        << "7" << 7.0;
    // Experiment 10 has a wider limit, the crate less one: 10 - 1 = 9. Unreadable text ends at 9
    // here as well.
    QTest::newRow("crate of 10: 20 rotten gives 9") << 10 << "20"
                                                    << "9" << 9.0;
    QTest::newRow("crate of 10: letters give 9") << 10 << "x"
                                                 << "9" << 9.0;
  }
  void typedValueIsClampedOrFallsBack() {
    QFETCH(int, nr);
    QFETCH(QString, getypt);
    QFETCH(QString, getoond);
    QFETCH(double, waarde);
    Venster v;
    v.Kies(nr);
    // The text goes in without Sep, so both the comma and the point are tried whatever the user's
    // separator is; only the expected text is converted.
    Typ(*v.f, getypt);
    QCOMPARE(KopVornEdit(*v.f)->text(), Sep(getoond));
    QCOMPARE(v.s.KopVornWaarde, waarde);
    // For experiment 11 the label beside the number taken shows q instead, which has to follow the
    // corrected p and not the typed one: "1" gives p = 1 and so q = 0.
    if (nr == 11)
      QCOMPARE(PakAantalLabel(*v.f)->text(),
               QStringLiteral("Pechvorn  q = 1 - p = ") + VasteNotatie(1 - waarde, 4, 5, DecimaalTeken()));
    // The chosen numbers must keep pace with k: typing 9 gives k = 6, and six numbers must then be
    // chosen.
    if (nr == 7) QCOMPARE(int(v.f->LottoGetallen().size()), Rond(waarde));
  }

  // One click moves a probability by 0.05 and a count by 1. At a limit the click changes nothing,
  // and the limits are the same as for typed values.
  void upDownButtonSteps_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<bool>("op");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("Galton: 0,5 up") << 3 << "0,5" << true << "0,5500";
    QTest::newRow("Galton: 1 up stays 1") << 3 << "1" << true << "1,0000";
    QTest::newRow("Galton: 0 down stays 0") << 3 << "0" << false << "0,0000";
    // After a step the field shows two significant decimals padded to four: 0.333 + 0.05 = 0.383
    // appears as 0,3800. The stored value keeps 0.383, which probabilityStepsLandExactly checks.
    QTest::newRow("coins: 0,333 up shows two digits") << 5 << "0,333" << true << "0,3800";
    QTest::newRow("normal: 0,4 down") << 11 << "0,4" << false << "0,3500";
    QTest::newRow("lotto: 6 up stays 6") << 7 << "6" << true << "6";
    QTest::newRow("lotto: 2 down stays 2") << 7 << "2" << false << "2";
    QTest::newRow("lotto: 4 up") << 7 << "4" << true << "5";
    QTest::newRow("apples: 7 of 14 up stays 7") << 9 << "7" << true << "7";
    QTest::newRow("apples: 1 down stays 1") << 9 << "1" << false << "1";
    QTest::newRow("crate of 10: 9 up stays 9") << 10 << "9" << true << "9";
  }
  void upDownButtonSteps() {
    QFETCH(int, nr);
    QFETCH(QString, begin);
    QFETCH(bool, op);
    QFETCH(QString, getoond);
    Venster v;
    v.Kies(nr);
    // Leaving the field first makes begin the current value, so the click steps from there and not
    // from the experiment's default.
    Typ(*v.f, Sep(begin));
    (op ? KopVornSpinButton(*v.f)->Op : KopVornSpinButton(*v.f)->Neer)->click();
    QCOMPARE(KopVornEdit(*v.f)->text(), Sep(getoond));
    if (nr == 11) QCOMPARE(PakAantalLabel(*v.f)->text(), Sep(QStringLiteral("Pechvorn  q = 1 - p = 0,6500")));
  }

  // Steps of 0.05 must land exactly on 0, 1 and the multiples of 0.05: the theory tables and the
  // normal comparison treat p = 0 and p = 1 as certain outcomes only when they are exact.
  void probabilityStepsLandExactly_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("neer");
    QTest::addColumn<double>("waarde");
    // 0.05 has no exact binary form, so plain repeated subtraction may end beside 0 instead of on
    // it.
    QTest::newRow("coins: ten down from 0,5 is 0") << 5 << "0,5" << 0 << 10 << 0.0;
    QTest::newRow("normal: ten down from 0,5 is 0") << 11 << "0,5" << 0 << 10 << 0.0;
    QTest::newRow("Galton: twenty up from 0 is 1") << 3 << "0" << 20 << 0 << 1.0;
    QTest::newRow("coins: seven up from 0 is 0,35") << 5 << "0" << 7 << 0 << 0.35;
    QTest::newRow("coins: up and down again is 0,5") << 5 << "0,5" << 3 << 3 << 0.5;
    // A value off the 0.05 grid must not be pulled onto it: 0.333 becomes 0.383, not 0.35 or 0.4.
    QTest::newRow("coins: 0,333 up keeps its digits") << 5 << "0,333" << 1 << 0 << 0.383;
  }
  void probabilityStepsLandExactly() {
    QFETCH(int, nr);
    QFETCH(QString, begin);
    QFETCH(int, op);
    QFETCH(int, neer);
    QFETCH(double, waarde);
    Venster v;
    v.Kies(nr);
    Typ(*v.f, Sep(begin));
    // All up clicks come before the down clicks, so the row with 3 and 3 goes from 0.5 to 0.65 and
    // back.
    for (int i = 0; i < op; ++i) KopVornSpinButton(*v.f)->Op->click();
    for (int i = 0; i < neer; ++i) KopVornSpinButton(*v.f)->Neer->click();
    QCOMPARE(v.s.KopVornWaarde, waarde);
    // QCOMPARE on doubles forgives a few units in the last place; the certain cases need exactness.
    if (waarde == 0 || waarde == 1) QVERIFY(v.s.KopVornWaarde == waarde);
  }

  // Changing the crate moves two dependent limits: how many may be rotten and how many may be
  // taken. For 8 apples in experiment 9 that is 8 / 2 = 4 rotten and 8 - 1 = 7 taken. Large crates
  // meet a fixed ceiling instead, 10 in experiment 9 and 40 in experiment 10.
  void smallerCrateLowersRottenAndTaken_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("kist");
    QTest::addColumn<QString>("rot");
    QTest::addColumn<int>("pakMax");
    QTest::newRow("14 with 6 rotten lowered to 8: 4 rotten, take at most 7") << 9 << 8 << "4" << 7;
    // A larger crate leaves the 6 rotten apples as they were; only values that no longer fit are
    // changed.
    QTest::newRow("apples: 100 in the crate, take at most 10") << 9 << 100 << "6" << 10;
    QTest::newRow("crate of 10 with 3 rotten lowered to 3: 2 rotten, take 2") << 10 << 3 << "2" << 2;
    // One less than the crate would be 1 here, but the limit stays at 2, which is still no more
    // than the crate holds.
    QTest::newRow("crate of 2: never more taken than in it") << 10 << 2 << "1" << 2;
    QTest::newRow("crate of 5000: take at most 40") << 10 << 5000 << "3" << 40;
  }
  void smallerCrateLowersRottenAndTaken() {
    QFETCH(int, nr);
    QFETCH(int, kist);
    QFETCH(QString, rot);
    QFETCH(int, pakMax);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    // Starting from the highest number taken makes sure that a shrinking crate really has to lower
    // it.
    PakAantal(f)->setValue(PakAantal(f)->maximum());
    SteenEdit(f)->setValue(kist);
    emit SteenEdit(f)->editingFinished();
    QCOMPARE(KopVornEdit(f)->text(), rot);
    QCOMPARE(PakAantal(f)->maximum(), pakMax);
    QVERIFY(PakAantal(f)->value() <= pakMax);
    QVERIFY(PakAantal(f)->value() <= kist);
  }

  // The drum must hold the k balls and the extra ball, or the draw of a run never ends.
  void lottoKeepsTheExtraBallInTheDrum() {
    Venster v;
    v.Kies(7);
    VornForm& f = *v.f;
    // With k at 6, shrinking the drum has to lower k as well as the highest number allowed.
    Typ(f, QStringLiteral("6"));
    SteenEdit(f)->setValue(SteenEdit(f)->minimum());
    // Three balls is the smallest drum that holds the smallest k, 2, and the extra ball.
    QCOMPARE(SteenEdit(f)->value(), 3);
    emit SteenEdit(f)->editingFinished();
    QCOMPARE(KopVornEdit(f)->text(), QStringLiteral("2"));
    std::vector<int> getallen = f.LottoGetallen();
    QCOMPARE(int(getallen.size()), 2);
    QVERIFY(getallen.back() <= 3);
    // Nor can k be raised beyond n − 1 afterwards.
    KopVornSpinButton(f)->Op->click();
    QCOMPARE(KopVornEdit(f)->text(), QStringLiteral("2"));
    Typ(f, QStringLiteral("5"));
    QCOMPARE(KopVornEdit(f)->text(), QStringLiteral("2"));
  }

  // A pupil who only turns the spin edit and presses Start never leaves it; the start still
  // makes the settings fit before the first run.
  void startMendsSettingsThatWereNeverLeft() {
    Venster v;
    v.Kies(7);
    VornForm& f = *v.f;
    // No editingFinished follows, so at the start the drum has 4 balls while k is still 4, leaving
    // no room for the extra ball.
    SteenEdit(f)->setValue(4);
    f.QuickImageClick();
    AantalEdit(f)->setValue(100);
    f.StartButtonClick();
    // The start lowers k to 4 - 1 = 3, and the chosen numbers must shrink with it.
    QCOMPARE(v.s.KopVornWaarde, 3.0);
    const std::vector<int> getallen = f.LottoGetallen();
    QCOMPARE(int(getallen.size()), 3);
    QVERIFY(getallen.back() <= 4);
    // The bound of 200 ticks is ample for 100 quick runs and turns a clock that never stops into a
    // failed check below instead of an endless loop.
    for (int i = 0; i < 200 && Klok(f)->isActive(); ++i) f.KlokTimer();
    QCOMPARE(v.s.AantalGedaan, 100);
  }

  void typedTextThatWasNeverLeftCountsAtStart() {
    Venster v;
    v.Kies(5);
    KopVornEdit(*v.f)->setText(QStringLiteral("0,9"));
    // setText clears the modified flag that real keystrokes set, so it is set again to imitate
    // typing.
    KopVornEdit(*v.f)->setModified(true);
    v.f->StartButtonClick();
    QCOMPARE(v.s.KopVornWaarde, 0.9);
    QCOMPARE(v.f->LeesInstellingen().KopVornTekst, Sep(QStringLiteral("0,9000")));
  }

  void tooLargeLottoNumberIsReplacedWithAWarning() {
    Venster v;
    v.Kies(7);
    VornForm& f = *v.f;
    // The pupil picks 2, 4, 7 and 19 by hand.
    f.VeranderButtonClick();
    // The numbers chosen at the outset are cleared first, whichever they are, so that exactly the
    // four below remain checked.
    for (int g : f.LottoGetallen()) LottoNr(f, g)->click();
    for (int g : {2, 4, 7, 19}) LottoNr(f, g)->click();
    KlaarButton(f)->click();
    QCOMPARE(f.LottoGetallen(), (std::vector<int>{2, 4, 7, 19}));
    // Numbers that all fit: no warning, no new choice.
    SteenEdit(f)->setValue(19);
    emit SteenEdit(f)->editingFinished();
    QVERIFY(v.berichten.isEmpty());
    QCOMPARE(f.LottoGetallen(), (std::vector<int>{2, 4, 7, 19}));
    // One ball fewer makes 19 just too large, while 2, 4 and 7 would still fit; the whole choice
    // is replaced all the same.
    SteenEdit(f)->setValue(18);
    emit SteenEdit(f)->editingFinished();
    QCOMPARE(v.berichten,
             QStringList{QStringLiteral(
                 "Eén (of meer) van jouw gekozen Lotto-getallen is te groot!\r\nIk kies nieuwe getallen!")});
    const std::vector<int> nieuw = f.LottoGetallen();
    QCOMPARE(int(nieuw.size()), 4);
    QVERIFY(nieuw.back() <= 18);
    // Ascending order matters to other tests, which take back() as the highest number, and
    // adjacent_find below finds every duplicate only in a sorted list.
    QVERIFY(std::is_sorted(nieuw.begin(), nieuw.end()));
    QVERIFY(std::adjacent_find(nieuw.begin(), nieuw.end()) == nieuw.end());
  }

  // Follows a choice from VeranderButtonClick to Klaar. While it lasts the settings, start and
  // help are hidden, so no series can start with an incomplete set.
  void choosingLottoNumbersByHand() {
    Venster v;
    v.Kies(7);
    VornForm& f = *v.f;
    SteenEdit(f)->setValue(10);
    emit SteenEdit(f)->editingFinished();
    const std::vector<int> oud = f.LottoGetallen();
    f.VeranderButtonClick();
    QVERIFY(!v.Zichtbaar(KeuzePanel(f)));
    QVERIFY(!v.Zichtbaar(StartButton(f)));
    QVERIFY(!v.Zichtbaar(HelpButton(f)));
    QVERIFY(v.Zichtbaar(KlaarButton(f)));
    QCOMPARE(LangeHint(Hint(KlaarButton(f))), QStringLiteral("Kies jouw 4 Lotto-getallen en druk op \"Klaar\""));
    // There are boxes for 41 numbers, but only those in the drum may be offered: 1 to 10 here.
    for (int n = 1; n <= 41; ++n) QCOMPARE(v.Zichtbaar(LottoNr(*v.f, n)), n <= 10);
    // The current numbers start out checked, so Klaar is usable at once without any change.
    for (int g : oud) QVERIFY(LottoNr(*v.f, g)->isChecked());
    QVERIFY(KlaarButton(f)->isEnabled());
    QCOMPARE(LottoNr(*v.f, oud[0])->palette().color(QPalette::WindowText), NaarQColor(TekstKleur(clRed)));

    // Uncheck all, then pick 9, 2, 7 and 4: Klaar waits for the fourth.
    for (int g : oud) LottoNr(*v.f, g)->click();
    QVERIFY(!KlaarButton(f)->isEnabled());
    for (int g : {9, 2, 7}) LottoNr(*v.f, g)->click();
    QVERIFY(!KlaarButton(f)->isEnabled());
    LottoNr(*v.f, 4)->click();
    QVERIFY(KlaarButton(f)->isEnabled());
    QCOMPARE(LottoNr(*v.f, 9)->palette().color(QPalette::WindowText), NaarQColor(TekstKleur(clRed)));
    KlaarButton(f)->click();
    // Clicked as 9, 2, 7, 4 but stored in ascending order.
    QCOMPARE(f.LottoGetallen(), (std::vector<int>{2, 4, 7, 9}));
    QVERIFY(v.Zichtbaar(KeuzePanel(f)));
    QVERIFY(v.Zichtbaar(StartButton(f)));
    QVERIFY(!v.Zichtbaar(KlaarButton(f)));
    QVERIFY(!v.Zichtbaar(LottoNr(*v.f, 9)));
    QCOMPARE(Hint(Plaatje(f)), ZijdeHint());
  }

  // Both separators are accepted, whatever the user's own is. Rows with false expect no value at
  // all, and their 0.0 is only a filler.
  void readsWhatThePupilTypes_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("reeel");
    QTest::addColumn<double>("waarde");
    QTest::newRow("comma") << "0,25" << true << 0.25;
    QTest::newRow("point") << "0.25" << true << 0.25;
    QTest::newRow("no leading digit") << ",5" << true << 0.5;
    QTest::newRow("exponent") << "2,5E-1" << true << 0.25;
    QTest::newRow("sign") << "+1" << true << 1.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("lone separator") << "," << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("inner blank") << "1 5" << false << 0.0;
  }
  void readsWhatThePupilTypes() {
    QFETCH(QString, tekst);
    QFETCH(bool, reeel);
    QFETCH(double, waarde);
    const std::optional<double> r = LeesReeel(tekst);
    // A mismatch here leaves the function at once, so the value below is read only when there is
    // one.
    QCOMPARE(r.has_value(), reeel);
    if (reeel) QCOMPARE(*r, waarde);
  }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestVornFormInvoer)
#include "tst_vornform_invoer.moc"
