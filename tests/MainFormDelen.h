// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main menu's components, found by their objectName.

#include <QByteArray>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Delen.h"
#include "VornMainForm.h"

namespace vorn {

// Lets a test reach the main menu's parts by a typed call instead of a loose string, with the
// lookup left to Deel. StatusBalk, EindButton and HelpButton have namesakes for other windows; the
// parameter's type picks the overload, so one test can include several of these headers.
inline QLabel* StatusBalk(const VornMainForm& m) { return Deel<QLabel>(m, "StatusBalk"); }
inline QPushButton* EindButton(const VornMainForm& m) { return Deel<QPushButton>(m, "EindButton"); }
inline QPushButton* HelpButton(const VornMainForm& m) { return Deel<QPushButton>(m, "HelpButton"); }
inline QFrame* LogoPanel(const VornMainForm& m) { return Deel<QFrame>(m, "LogoPanel"); }
inline QLabel* ZalMetLogo(const VornMainForm& m) { return Deel<QLabel>(m, "ZalMetLogo"); }
inline QFrame* ProgInfoPanel(const VornMainForm& m) { return Deel<QFrame>(m, "ProgInfoPanel"); }
inline QLabel* ProgNaamLabel(const VornMainForm& m) { return Deel<QLabel>(m, "ProgNaamLabel"); }
inline QLabel* Label1(const VornMainForm& m) { return Deel<QLabel>(m, "Label1"); }
inline QLabel* VersieLabel(const VornMainForm& m) { return Deel<QLabel>(m, "VersieLabel"); }
inline QLabel* DatumLabel(const VornMainForm& m) { return Deel<QLabel>(m, "DatumLabel"); }
inline QGroupBox* GroupBox2(const VornMainForm& m) { return Deel<QGroupBox>(m, "GroupBox2"); }
inline QGroupBox* GroupBox1(const VornMainForm& m) { return Deel<QGroupBox>(m, "GroupBox1"); }
// Button1 .. Button11, the experiments' buttons.
inline QPushButton* Button(const VornMainForm& m, int nr) {
  // nr 3 looks up "Button3"; the range isn't checked here, so a number without a button ends in
  // Deel's qFatal. The joined QByteArray lives until the full expression ends, which keeps
  // constData() valid during the search.
  return Deel<QPushButton>(m, ("Button" + QByteArray::number(nr)).constData());
}

}  // namespace vorn
