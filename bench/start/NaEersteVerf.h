// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace vorn {

// Ends the process once the first window on the screen has been painted: a start-up measured
// from outside then runs from the program's start to its first picture on the screen, and no
// further. What the program does after that, and its tear-down, are left out.
class NaEersteVerf : public QObject {
 public:
  NaEersteVerf() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() == QEvent::Paint && !klaar_) {
      if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow()) {
        klaar_ = true;
        // The paint itself runs after this filter; the timer fires when it is on the screen.
        QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
      }
    }
    return false;
  }

 private:
  bool klaar_ = false;
};

}  // namespace vorn
