// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QSpinBox>

namespace vorn {

// A spin edit that takes any whole number while it is typed and clamps it to its limits when the
// field is left, Enter is pressed or interpretText() is called: 25000 with a maximum of 10000 gives
// 10000, 0 or -5 gives the minimum. Qt's own spin box refuses the keystroke that would pass the
// maximum, which cuts 25000 to 2500. No prefix or suffix; empty text keeps the old value.
class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* ouder = nullptr);

  QValidator::State validate(QString& tekst, int& positie) const override;
  void fixup(QString& tekst) const override;

 protected:
  int valueFromText(const QString& tekst) const override;
  void focusInEvent(QFocusEvent* e) override;
};

// An edit field whose whole text is selected when it gets the focus by keyboard or from the
// program, so what the pupil types replaces it; a mouse click places the caret as usual.
class EditVeld : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditVeld(QWidget* ouder = nullptr);

 protected:
  void focusInEvent(QFocusEvent* e) override;
};

// Whether a focus change of this reason selects the whole text of the field that gets it.
bool SelecteertAlles(Qt::FocusReason reden);

// Whether text in the field (an edit or a spin box) is selected by the pupil: with the mouse, with
// Shift and a movement key, or with Ctrl+A. In the two fields above, the whole text selected when
// the field gets the focus, so that typing replaces it, does not count; in other edits any
// selection does.
bool EigenSelectie(const QWidget* veld);

}  // namespace vorn
