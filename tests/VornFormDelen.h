// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simulation window's components, found by their objectName as accessibility tools and a
// pupil's eye find them; a missing name stops the test at once with that name.

#include <QButtonGroup>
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
#include <QtGlobal>

#include "Delen.h"
#include "Onderdelen.h"
#include "VornForm.h"

namespace vorn {

// Connects the tests to the live controls of the simulation window: the function chosen fixes the
// name and the widget type, and Deel searches the window's descendants at the moment of the call.
// Type and objectName must both fit, so renaming a control or giving it an unrelated class means
// changing its function here too. The compiler can't notice such a mismatch; it shows only when a
// test makes the call. Nothing is cached, so a test may keep the pointer or ask again while the
// control exists.
inline VerfVak* Tekst(const VornForm& f) { return Deel<VerfVak>(f, "Tekst"); }
inline VerfVak* Plaatje(const VornForm& f) { return Deel<VerfVak>(f, "Plaatje"); }
inline QLabel* StatusBalk(const VornForm& f) { return Deel<QLabel>(f, "StatusBalk"); }
inline QPushButton* EindButton(const VornForm& f) { return Deel<QPushButton>(f, "EindButton"); }
inline QFrame* StatusPanel(const VornForm& f) { return Deel<QFrame>(f, "StatusPanel"); }
inline QLabel* TotFreqLabel(const VornForm& f) { return Deel<QLabel>(f, "TotFreqLabel"); }
// A QToolButton, where HelpButton is a QPushButton. The two classes are siblings under
// QAbstractButton, so asking for the wrong one gives null and stops the test even when the name is
// right.
inline QToolButton* SlowButton(const VornForm& f) { return Deel<QToolButton>(f, "SlowButton"); }
inline QToolButton* QuickButton(const VornForm& f) { return Deel<QToolButton>(f, "QuickButton"); }
inline QToolButton* FinishButton(const VornForm& f) { return Deel<QToolButton>(f, "FinishButton"); }
inline QPushButton* HelpButton(const VornForm& f) { return Deel<QPushButton>(f, "HelpButton"); }
inline QPushButton* TabelButton(const VornForm& f) { return Deel<QPushButton>(f, "TabelButton"); }
inline QFrame* KeuzePanel(const VornForm& f) { return Deel<QFrame>(f, "KeuzePanel"); }
inline QLabel* InstelLabel(const VornForm& f) { return Deel<QLabel>(f, "InstelLabel"); }
inline QFrame* Bevel1(const VornForm& f) { return Deel<QFrame>(f, "Bevel1"); }
inline QLabel* StenenLabel(const VornForm& f) { return Deel<QLabel>(f, "StenenLabel"); }
inline QSpinBox* SteenEdit(const VornForm& f) { return Deel<QSpinBox>(f, "SteenEdit"); }
inline QLabel* KopVornLabel(const VornForm& f) { return Deel<QLabel>(f, "KopVornLabel"); }
// A QLineEdit, where SteenEdit, PakAantal and AantalEdit are spin boxes: a test reads and writes
// text here and has no setValue to use.
inline QLineEdit* KopVornEdit(const VornForm& f) { return Deel<QLineEdit>(f, "KopVornEdit"); }
inline OpNeerKnop* KopVornSpinButton(const VornForm& f) { return Deel<OpNeerKnop>(f, "KopVornSpinButton"); }
inline QLabel* PakAantalLabel(const VornForm& f) { return Deel<QLabel>(f, "PakAantalLabel"); }
inline QSpinBox* PakAantal(const VornForm& f) { return Deel<QSpinBox>(f, "PakAantal"); }
inline QLabel* SimAantLabel(const VornForm& f) { return Deel<QLabel>(f, "SimAantLabel"); }
inline QSpinBox* AantalEdit(const VornForm& f) { return Deel<QSpinBox>(f, "AantalEdit"); }
// The search tells a KeuzeGroep from other widgets by its meta-object, so that class needs
// Q_OBJECT, as do VerfVak and OpNeerKnop.
inline KeuzeGroep* RiskBox(const VornForm& f) { return Deel<KeuzeGroep>(f, "RiskBox"); }
inline QGroupBox* SpeedBox(const VornForm& f) { return Deel<QGroupBox>(f, "SpeedBox"); }
inline QRadioButton* SlowRadio(const VornForm& f) { return Deel<QRadioButton>(f, "SlowRadio"); }
inline QRadioButton* QuickRadio(const VornForm& f) { return Deel<QRadioButton>(f, "QuickRadio"); }
inline QLabel* SlowImage(const VornForm& f) { return Deel<QLabel>(f, "SlowImage"); }
inline QLabel* QuickImage(const VornForm& f) { return Deel<QLabel>(f, "QuickImage"); }
inline QGroupBox* BeeldBox(const VornForm& f) { return Deel<QGroupBox>(f, "BeeldBox"); }
inline QTableWidget* LottoTabel(const VornForm& f) { return Deel<QTableWidget>(f, "LottoTabel"); }
inline QPushButton* VeranderButton(const VornForm& f) { return Deel<QPushButton>(f, "VeranderButton"); }
inline QPushButton* TheorieButton(const VornForm& f) { return Deel<QPushButton>(f, "TheorieButton"); }
inline QFrame* ErbijPanel(const VornForm& f) { return Deel<QFrame>(f, "ErbijPanel"); }
// Easily confused with SimAantLabel: both are QLabels, so a mix-up compiles and finds a component,
// but the other one.
inline QLabel* SimuLabel(const VornForm& f) { return Deel<QLabel>(f, "SimuLabel"); }
inline QLabel* ErbijLabel(const VornForm& f) { return Deel<QLabel>(f, "ErbijLabel"); }
inline QSpinBox* ErbijEdit(const VornForm& f) { return Deel<QSpinBox>(f, "ErbijEdit"); }
inline QToolButton* StartButton(const VornForm& f) { return Deel<QToolButton>(f, "StartButton"); }
inline QTableWidget* EindTabel(const VornForm& f) { return Deel<QTableWidget>(f, "EindTabel"); }
inline QPushButton* KlaarButton(const VornForm& f) { return Deel<QPushButton>(f, "KlaarButton"); }
// The whole name is compared, so "Klok" does not pick up KleurKlok, a QTimer in the same window.
inline QTimer* Klok(const VornForm& f) { return Deel<QTimer>(f, "Klok"); }
// The zero-interval timer that makes the coloured copies and then the end of a series ready.
inline QTimer* KleurKlok(const VornForm& f) { return Deel<QTimer>(f, "KleurKlok"); }
// LottoNr1 .. LottoNr41, the boxes the pupil picks the lotto numbers with.
inline QCheckBox* LottoNr(const VornForm& f, int n) {
  // For n = 7 the name is "LottoNr7", without a leading zero. n isn't checked here: a number
  // without a box leads to Deel's qFatal, which aborts the whole test program rather than failing
  // one test.
  return Deel<QCheckBox>(f, ("LottoNr" + QByteArray::number(n)).constData());
}

}  // namespace vorn
