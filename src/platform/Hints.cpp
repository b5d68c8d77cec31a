// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vorn {

namespace {

// Hints live as a property on the widgets themselves. One filter on the application object turns
// the pointer's Enter and Leave events into a search up the parents for the nearest hint, whose
// long part goes to the handler. Handler, fallback and last hint are shared by the whole program,
// so setting a new handler pair replaces the previous one.
const char* const hintEigenschap = "vornHint";
HintHandler handler;
std::function<void()> geenHint;
QString huidige;

class HintFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (e->type() == QEvent::Enter) ToonHintVan(w);
    // Back over the parent, which gets no Enter of its own; a sibling entered next has the last word.
    if (e->type() == QEvent::Leave && w->parentWidget()) ToonHintVan(w->parentWidget());
    return false;
  }
};

HintFilter* filter = nullptr;

}  // namespace

void ZetHint(QWidget* control, const QString& hint) { control->setProperty(hintEigenschap, hint); }

QString Hint(const QWidget* control) { return control->property(hintEigenschap).toString(); }

QString LangeHint(const QString& hint) {
  // Without a '|' the whole text serves as the long part; "Open|Open a file" gives "Open a file".
  const qsizetype p = hint.indexOf(u'|');
  return p < 0 ? hint : hint.mid(p + 1);
}

void ZetHintHandler(HintHandler h, std::function<void()> zonderHint) {
  handler = std::move(h);
  geenHint = std::move(zonderHint);
}

QString HuidigeHint() { return huidige; }

void HintsAan() {
  if (filter || !QCoreApplication::instance()) return;
  filter = new HintFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

void ToonHintVan(const QWidget* control) {
  const QWidget* w = control;
  while (w && Hint(w).isEmpty()) w = w->parentWidget();
  if (!w) {
    huidige.clear();
    if (geenHint) geenHint();
    return;
  }
  // Stored before the handler runs, so HuidigeHint already gives the new text inside it.
  huidige = LangeHint(Hint(w));
  if (handler) handler(huidige);
}

}  // namespace vorn

#include "Hints.moc"
