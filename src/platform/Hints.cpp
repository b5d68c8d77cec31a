// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vorn {

namespace {

const char* const hintEigenschap = "vornHint";
HintHandler handler;
QString huidige;

class HintFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Enter && o->isWidgetType()) ToonHintVan(static_cast<QWidget*>(o));
    return false;
  }
};

HintFilter* filter = nullptr;

}  // namespace

void ZetHint(QWidget* control, const QString& hint) { control->setProperty(hintEigenschap, hint); }

QString Hint(const QWidget* control) { return control->property(hintEigenschap).toString(); }

QString LangeHint(const QString& hint) {
  const qsizetype p = hint.indexOf(u'|');
  return p < 0 ? hint : hint.mid(p + 1);
}

void ZetHintHandler(HintHandler h) { handler = std::move(h); }

QString HuidigeHint() { return huidige; }

void HintsAan() {
  if (filter || !QCoreApplication::instance()) return;
  filter = new HintFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

void ToonHintVan(const QWidget* control) {
  const QWidget* w = control;
  while (w && Hint(w).isEmpty()) w = w->parentWidget();
  const QString lang = w ? LangeHint(Hint(w)) : QString();
  huidige = lang;
  if (handler) handler(lang);
}

}  // namespace vorn

#include "Hints.moc"
