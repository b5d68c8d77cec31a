// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the settings screen's spin edits and edit field with real keystrokes, as a pupil does.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "Onderdelen.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using namespace vorn::proef;

namespace {

// How the edit is left: by Tab, by Enter, by clicking START, or not at all (START by its shortcut).
enum class Verlaten { Tab, Enter, Start, StartToets };

// The window shown and active, so that the focus moves as on a desktop.
void Toon(Venster& v, int nr) {
  v.f->show();
  QVERIFY(QTest::qWaitForWindowActive(v.f.get()));
  v.Kies(nr);
}

// A series of 100 quick runs to its end, so that "Hoeveel erbij" is offered.
void MaakSerie(Venster& v) {
  VornForm& f = *v.f;
  f.QuickImageClick();
  AantalEdit(f)->setValue(100);
  f.StartButtonClick();
  for (int i = 0; i < 200 && Klok(f)->isActive(); ++i) f.KlokTimer();
  QVERIFY(f.SerieCompleet());
}

// The text line of an edit field, or the one inside a spin edit.
QLineEdit* Regel(QWidget* veld) {
  if (auto* regel = qobject_cast<QLineEdit*>(veld)) return regel;
  return veld->findChild<QLineEdit*>();
}

// Replaces the edit's text by what the pupil types, key by key.
void Typ(QWidget* veld, const QString& tekst) {
  veld->setFocus(Qt::MouseFocusReason);
  Regel(veld)->selectAll();
  QTest::keyClicks(veld, tekst);
}

}  // namespace

Q_DECLARE_METATYPE(Verlaten)

class TestVornFormVelden : public QObject {
  Q_OBJECT

 private slots:
  // Out-of-range numbers are clamped to the limits, not cut by a refused keystroke.
  void typedNumberIsClampedWhenLeft_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<Verlaten>("verlaten");
    QTest::addColumn<int>("waarde");
    struct Spin {
      int nr;
      const char* veld;
      int min, max, midden;
    };
    // Every spin edit of every settings screen, with the limits it has there.
    const Spin spins[] = {
        {1, "SteenEdit", 1, 3, 2},
        {1, "AantalEdit", 100, 10000, 2500},
        {2, "AantalEdit", 100, 10000, 700},
        {3, "SteenEdit", 2, 8, 7},
        {3, "AantalEdit", 100, 10000, 300},
        {4, "SteenEdit", 1, 16, 12},
        {4, "AantalEdit", 100, 10000, 9999},
        {5, "SteenEdit", 2, 12, 10},
        {5, "AantalEdit", 100, 10000, 100},
        {6, "SteenEdit", 2, 10, 9},
        {6, "AantalEdit", 100, 10000, 4321},
        {7, "SteenEdit", 3, 41, 33},
        {7, "AantalEdit", 100, 10000, 10000},
        {8, "AantalEdit", 100, 10000, 1234},
        {9, "SteenEdit", 4, 100, 88},
        {9, "PakAantal", 2, 10, 8},
        {9, "AantalEdit", 100, 10000, 600},
        {10, "SteenEdit", 2, 10000, 5000},
        {10, "PakAantal", 2, 9, 7},
        {11, "SteenEdit", 4, 1000, 250},
        {1, "ErbijEdit", 100, 1000, 350},
        {9, "ErbijEdit", 100, 1000, 1000},
    };
    for (const Spin& s : spins) {
      const auto rij = [&](const QString& getypt, Verlaten verlaten, int waarde, const char* wat) {
        QTest::addRow("%d %s: %s", s.nr, s.veld, wat)
            << s.nr << QString::fromLatin1(s.veld) << getypt << verlaten << waarde;
      };
      rij(QString::number(s.midden), Verlaten::Tab, s.midden, "within the limits");
      rij(QString::number(s.max + 1), Verlaten::Tab, s.max, "one above the maximum");
      rij(QStringLiteral("25000"), Verlaten::Enter, s.max, "25000");
      rij(QStringLiteral("0"), Verlaten::Tab, s.min, "0 gives the minimum");
      rij(QStringLiteral("-5"), Verlaten::Start, s.min, "-5 gives the minimum");
    }
    // The cases a pupil met, each left the way it was.
    QTest::newRow("25000 runs at START") << 1 << "AantalEdit"
                                         << "25000" << Verlaten::Start << 10000;
    QTest::newRow("10001 runs") << 1 << "AantalEdit"
                                << "10001" << Verlaten::Tab << 10000;
    QTest::newRow("1001 extra runs at START") << 1 << "ErbijEdit"
                                              << "1001" << Verlaten::Start << 1000;
    QTest::newRow("17 dice") << 4 << "SteenEdit"
                             << "17" << Verlaten::Tab << 16;
    QTest::newRow("42 lotto balls") << 7 << "SteenEdit"
                                    << "42" << Verlaten::Enter << 41;
    QTest::newRow("25000 runs, START while still typing") << 1 << "AantalEdit"
                                                          << "25000" << Verlaten::StartToets << 10000;
    QTest::newRow("1001 extra runs, START while still typing") << 5 << "ErbijEdit"
                                                               << "1001" << Verlaten::StartToets << 1000;
    QTest::newRow("0 coins, START while still typing") << 5 << "SteenEdit"
                                                       << "0" << Verlaten::StartToets << 2;
    QTest::newRow("a number beyond any int") << 1 << "AantalEdit"
                                             << "99999999999999999999" << Verlaten::Tab << 10000;
  }
  void typedNumberIsClampedWhenLeft() {
    QFETCH(int, nr);
    QFETCH(QString, veld);
    QFETCH(QString, getypt);
    QFETCH(Verlaten, verlaten);
    QFETCH(int, waarde);
    Venster v;
    Toon(v, nr);
    VornForm& f = *v.f;
    if (veld == QLatin1String("ErbijEdit")) MaakSerie(v);
    auto* spin = f.findChild<QSpinBox*>(veld);
    QVERIFY(spin);
    QVERIFY(v.Zichtbaar(spin));
    const int gedaan = v.s.AantalGedaan;
    Typ(spin, getypt);
    QCOMPARE(Regel(spin)->text(), getypt);
    switch (verlaten) {
      case Verlaten::Tab:
        QTest::keyClick(spin, Qt::Key_Tab);
        QVERIFY(!spin->hasFocus());
        break;
      case Verlaten::Enter:
        QTest::keyClick(spin, Qt::Key_Return);
        break;
      case Verlaten::Start:
        QTest::mouseClick(StartButton(f), Qt::LeftButton);
        break;
      case Verlaten::StartToets:
        f.StartButtonClick();
        break;
    }
    QCOMPARE(spin->value(), waarde);
    QCOMPARE(spin->text(), QString::number(waarde));
    if (verlaten != Verlaten::Start && verlaten != Verlaten::StartToets) return;
    // The series runs what the edit shows.
    if (veld == QLatin1String("AantalEdit")) QCOMPARE(v.s.AantalGevraagd, waarde);
    if (veld == QLatin1String("ErbijEdit")) QCOMPARE(v.s.AantalGevraagd, gedaan + waarde);
  }

  // A text that is no number at all is refused key by key; an emptied edit keeps its value.
  void lettersAreRefusedAndEmptyKeepsTheValue() {
    Venster v;
    Toon(v, 4);
    VornForm& f = *v.f;
    Typ(SteenEdit(f), QStringLiteral("1x2"));
    QCOMPARE(Regel(SteenEdit(f))->text(), QStringLiteral("12"));
    QTest::keyClick(SteenEdit(f), Qt::Key_Tab);
    QCOMPARE(SteenEdit(f)->value(), 12);
    Typ(SteenEdit(f), QString());
    QTest::keyClick(Regel(SteenEdit(f)), Qt::Key_Backspace);
    QTest::keyClick(SteenEdit(f), Qt::Key_Tab);
    QCOMPARE(SteenEdit(f)->value(), 12);
    QCOMPARE(SteenEdit(f)->text(), QStringLiteral("12"));
  }

  // An up step from a typed number beyond the maximum starts from the clamped value.
  void stepAfterTypingStartsFromTheClampedValue() {
    Venster v;
    Toon(v, 1);
    VornForm& f = *v.f;
    Typ(AantalEdit(f), QStringLiteral("25000"));
    QTest::keyClick(AantalEdit(f), Qt::Key_Down);
    QVERIFY(AantalEdit(f)->value() <= 10000);
    QVERIFY(AantalEdit(f)->value() >= 9900);
  }

  // After a series "Hoeveel erbij" has the focus with its whole text selected: typing replaces it.
  void extraRunsFieldIsSelectedAfterASeries_data() {
    QTest::addColumn<int>("series");
    QTest::newRow("after the first series") << 1;
    QTest::newRow("after an extra batch, still focused") << 2;
  }
  void extraRunsFieldIsSelectedAfterASeries() {
    QFETCH(int, series);
    Venster v;
    Toon(v, 1);
    VornForm& f = *v.f;
    MaakSerie(v);
    for (int i = 1; i < series; ++i) {
      f.StartButtonClick();
      for (int t = 0; t < 200 && Klok(f)->isActive(); ++t) f.KlokTimer();
      ErbijEdit(f)->setFocus();
    }
    QVERIFY(ErbijEdit(f)->hasFocus());
    QCOMPARE(Regel(ErbijEdit(f))->selectedText(), ErbijEdit(f)->text());
    QTest::keyClicks(ErbijEdit(f), QStringLiteral("500"));
    QCOMPARE(ErbijEdit(f)->text(), QStringLiteral("500"));
  }

  // The numbers shown on the settings screen are the ones played, however the count was left.
  void lottoNumbersStayAsShown_data() {
    QTest::addColumn<int>("ballen");
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<int>("k");
    QTest::newRow("4 typed again, Enter, START") << 20 << "4" << 4;
    QTest::newRow("41 balls, 6 typed, Enter, START") << 41 << "6" << 6;
    QTest::newRow("5 typed, Enter, START") << 20 << "5" << 5;
  }
  void lottoNumbersStayAsShown() {
    QFETCH(int, ballen);
    QFETCH(QString, getypt);
    QFETCH(int, k);
    Venster v;
    Toon(v, 7);
    VornForm& f = *v.f;
    Typ(SteenEdit(f), QString::number(ballen));
    QTest::keyClick(SteenEdit(f), Qt::Key_Tab);
    QCOMPARE(SteenEdit(f)->value(), ballen);
    Typ(KopVornEdit(f), getypt);
    QTest::keyClick(KopVornEdit(f), Qt::Key_Return);
    const std::vector<int> gezien = f.LottoGetallen();
    QCOMPARE(int(gezien.size()), k);
    QTest::mouseClick(StartButton(f), Qt::LeftButton);
    QVERIFY(Klok(f)->isActive());
    QCOMPARE(f.LottoGetallen(), gezien);
    std::vector<int> gespeeld;
    for (int n = 1; n <= 41; ++n)
      if (f.LeesInstellingen().LottoGekozen[std::size_t(n)]) gespeeld.push_back(n);
    QCOMPARE(gespeeld, gezien);
  }

  // An up or down step that cannot change the count keeps the numbers; one that does draws anew.
  void lottoStepAtItsLimitKeepsTheNumbers_data() {
    QTest::addColumn<QString>("begin");
    QTest::addColumn<bool>("op");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("zelfde");
    QTest::newRow("6 up stays 6") << "6" << true << 6 << true;
    QTest::newRow("2 down stays 2") << "2" << false << 2 << true;
    QTest::newRow("4 up gives 5 new numbers") << "4" << true << 5 << false;
  }
  void lottoStepAtItsLimitKeepsTheNumbers() {
    QFETCH(QString, begin);
    QFETCH(bool, op);
    QFETCH(int, k);
    QFETCH(bool, zelfde);
    Venster v;
    v.Kies(7);
    VornForm& f = *v.f;
    KopVornEdit(f)->setText(begin);
    f.KopVornEditExit();
    const std::vector<int> oud = f.LottoGetallen();
    (op ? KopVornSpinButton(f)->Op : KopVornSpinButton(f)->Neer)->click();
    QCOMPARE(int(f.LottoGetallen().size()), k);
    if (zelfde) QCOMPARE(f.LottoGetallen(), oud);
  }

  // Reaching a field by Tab or from the program selects its text; a click places the caret.
  void focusSelectsTheWholeText_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<Qt::FocusReason>("reden");
    QTest::addColumn<bool>("alles");
    QTest::newRow("probability field by Tab") << "KopVornEdit" << Qt::TabFocusReason << true;
    QTest::newRow("probability field by the program") << "KopVornEdit" << Qt::OtherFocusReason << true;
    QTest::newRow("probability field by Shift+Tab") << "KopVornEdit" << Qt::BacktabFocusReason << true;
    QTest::newRow("probability field by a click") << "KopVornEdit" << Qt::MouseFocusReason << false;
    QTest::newRow("coins by the program") << "SteenEdit" << Qt::OtherFocusReason << true;
    QTest::newRow("runs by Tab") << "AantalEdit" << Qt::TabFocusReason << true;
    QTest::newRow("runs by a click") << "AantalEdit" << Qt::MouseFocusReason << false;
  }
  void focusSelectsTheWholeText() {
    QFETCH(QString, veld);
    QFETCH(Qt::FocusReason, reden);
    QFETCH(bool, alles);
    Venster v;
    Toon(v, 5);
    VornForm& f = *v.f;
    QWidget* w = f.findChild<QWidget*>(veld);
    QVERIFY(w);
    QLineEdit* regel = Regel(w);
    StartButton(f)->setFocus();
    regel->deselect();
    w->setFocus(reden);
    QVERIFY(w->hasFocus());
    QCOMPARE(regel->selectedText() == regel->text(), alles);
  }
};

QTEST_MAIN(TestVornFormVelden)
#include "tst_vornform_velden.moc"
