// SPDX-License-Identifier: GPL-3.0-or-later
#include "Velden.h"

#include <QFocusEvent>
#include <algorithm>
#include <optional>

namespace vorn {

namespace {

struct Getypt {
  bool cijfers = false;  // at least one digit
  long long waarde = 0;  // saturated far beyond any int limit
};

// An optional sign and digits, blanks around allowed; nothing else is a whole number being typed.
std::optional<Getypt> LeesGetypt(const QString& tekst) {
  const QString t = tekst.trimmed();
  Getypt g;
  bool negatief = false;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatief = t[i++] == u'-';
  constexpr long long plafond = 1'000'000'000'000LL;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
    g.cijfers = true;
    g.waarde = std::min(plafond, g.waarde * 10 + (t[i].unicode() - u'0'));
  }
  if (negatief) g.waarde = -g.waarde;
  return g;
}

}  // namespace

QValidator::State SpinEdit::validate(QString& tekst, int&) const {
  const std::optional<Getypt> g = LeesGetypt(tekst);
  if (!g) return QValidator::Invalid;
  if (!g->cijfers) return QValidator::Intermediate;
  return g->waarde >= minimum() && g->waarde <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& tekst) const {
  const std::optional<Getypt> g = LeesGetypt(tekst);
  if (!g || !g->cijfers) return;
  tekst = QString::number(std::clamp<long long>(g->waarde, minimum(), maximum()));
}

int SpinEdit::valueFromText(const QString& tekst) const {
  const std::optional<Getypt> g = LeesGetypt(tekst);
  if (!g || !g->cijfers) return value();
  return int(std::clamp<long long>(g->waarde, minimum(), maximum()));
}

void SpinEdit::focusInEvent(QFocusEvent* e) {
  QSpinBox::focusInEvent(e);
  if (SelecteertAlles(e->reason())) selectAll();
}

void EditVeld::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (SelecteertAlles(e->reason())) selectAll();
}

bool SelecteertAlles(Qt::FocusReason reden) { return reden != Qt::MouseFocusReason && reden != Qt::PopupFocusReason; }

}  // namespace vorn
