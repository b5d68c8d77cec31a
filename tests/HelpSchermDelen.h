// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The explanation screen's components, found by their objectName.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "Delen.h"
#include "HelpScherm.h"

namespace vorn {

// Gives the tests typed pointers into the explanation screen: each function passes the window, a
// widget type and a name to Deel, which searches the window's object tree anew on every call. The
// component stays owned by its parent, so a pointer is good only while that component exists and a
// test must not delete it. Though the window comes in as const, the component found can be
// changed.
inline QFrame* HelpPanel(const HelpScherm& h) { return Deel<QFrame>(h, "HelpPanel"); }
inline QLabel* ProgramIcon(const HelpScherm& h) { return Deel<QLabel>(h, "ProgramIcon"); }
inline QPlainTextEdit* ProgramMemo(const HelpScherm& h) { return Deel<QPlainTextEdit>(h, "ProgramMemo"); }
inline QPlainTextEdit* Memo1(const HelpScherm& h) { return Deel<QPlainTextEdit>(h, "Memo1"); }
inline QFrame* InvoerPanel(const HelpScherm& h) { return Deel<QFrame>(h, "InvoerPanel"); }
inline QLabel* InvoerLabel(const HelpScherm& h) { return Deel<QLabel>(h, "InvoerLabel"); }
inline QLineEdit* InvoerVeld(const HelpScherm& h) { return Deel<QLineEdit>(h, "InvoerVeld"); }
inline QFrame* GebruikPanel(const HelpScherm& h) { return Deel<QFrame>(h, "GebruikPanel"); }
inline QLabel* InfoLabel(const HelpScherm& h) { return Deel<QLabel>(h, "InfoLabel"); }
// The lower-case i belongs to the name: the search is case-sensitive, so "InfoImage" would not
// match this component.
inline QLabel* infoImage(const HelpScherm& h) { return Deel<QLabel>(h, "infoImage"); }
inline QLabel* StatusBalk(const HelpScherm& h) { return Deel<QLabel>(h, "StatusBalk"); }
inline QPushButton* ContinueButton(const HelpScherm& h) { return Deel<QPushButton>(h, "ContinueButton"); }
inline QPushButton* EindButton(const HelpScherm& h) { return Deel<QPushButton>(h, "EindButton"); }
inline QTableWidget* VornTabel(const HelpScherm& h) { return Deel<QTableWidget>(h, "VornTabel"); }
inline QFrame* PokerKeuzePanel(const HelpScherm& h) { return Deel<QFrame>(h, "PokerKeuzePanel"); }
inline QFrame* NormaalKeuzePanel(const HelpScherm& h) { return Deel<QFrame>(h, "NormaalKeuzePanel"); }
// A timer is no widget; it is found because the search covers QObject children, so it needs a
// parent within the window.
inline QTimer* WaitTimer(const HelpScherm& h) { return Deel<QTimer>(h, "WaitTimer"); }

}  // namespace vorn
