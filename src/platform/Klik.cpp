// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klik.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vorn {

namespace {
// Turns a left-button release on a widget into a call of a stored function, through an event
// filter that the widget owns as its child.
class KlikFilter : public QObject {
  Q_OBJECT

 public:
  KlikFilter(QObject* ouder, std::function<void()> handler) : QObject(ouder), handler_(std::move(handler)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      handler_();
      // True stops the release here: neither the widget nor a filter installed on it earlier
      // receives it.
      return true;
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};
}  // namespace

void BijKlik(QWidget* control, std::function<void()> handler) {
  control->installEventFilter(new KlikFilter(control, std::move(handler)));
}

}  // namespace vorn

#include "Klik.moc"
