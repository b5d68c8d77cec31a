// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toetsen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace vorn {

namespace {

// Turns a plain Enter press on a focused, enabled and visible push or tool button into a click,
// through one event filter on the application object; other events pass on untouched.
class EnterFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* toets = static_cast<QKeyEvent*>(e);
    const bool enter = toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out. A held key clicks
    // once: its repeats are not turned into clicks.
    if (!enter || (toets->modifiers() & ~Qt::KeypadModifier) || toets->isAutoRepeat()) return false;
    auto* knop = qobject_cast<QAbstractButton*>(o);
    if (!knop || !(qobject_cast<QPushButton*>(o) || qobject_cast<QToolButton*>(o))) return false;
    if (!knop->hasFocus() || !knop->isEnabled() || !knop->isVisible()) return false;
    knop->click();
    return true;
  }
};

EnterFilter* filter = nullptr;

}  // namespace

void EnterDruktKnoppen() {
  if (filter || !qApp) return;
  filter = new EnterFilter(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace vorn
