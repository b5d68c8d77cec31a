// SPDX-License-Identifier: GPL-3.0-or-later
#include "Velden.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QVariant>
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

// Where the field keeps whether the pupil made its selection.
const char* const eigenEigenschap = "vornEigenSelectie";

// Follows the pupil's hand in a field: what selects text makes the selection the pupil's, any other
// key or click and getting the focus make it not. Keys reach a spin box, clicks its edit.
class SelectieWacht : public QObject {
 public:
  SelectieWacht(QObject* ouder, QLineEdit* regel) : QObject(ouder), regel_(regel) {
    regel_->setProperty(eigenEigenschap, false);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
        Zet(false);
        break;
      case QEvent::MouseButtonDblClick:
        Zet(true);
        break;
      case QEvent::MouseButtonPress:
        Zet(static_cast<QMouseEvent*>(e)->modifiers() & Qt::ShiftModifier);
        break;
      case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton) Zet(true);
        break;
      case QEvent::KeyPress:
        Toets(static_cast<QKeyEvent*>(e));
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Zet(bool eigen) { regel_->setProperty(eigenEigenschap, eigen); }
  void Toets(QKeyEvent* e) {
    static constexpr QKeySequence::StandardKey selecteren[] = {
        QKeySequence::SelectAll,       QKeySequence::SelectNextChar,     QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,  QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock};
    for (QKeySequence::StandardKey k : selecteren)
      if (e->matches(k)) return Zet(true);
    // Shift or Ctrl alone, and copying, leave the selection as it is.
    const int toets = e->key();
    if (e->matches(QKeySequence::Copy) || toets == Qt::Key_Shift || toets == Qt::Key_Control || toets == Qt::Key_Alt ||
        toets == Qt::Key_Meta)
      return;
    Zet(false);
  }

  QLineEdit* regel_;
};

}  // namespace

SpinEdit::SpinEdit(QWidget* ouder) : QSpinBox(ouder) {
  auto* wacht = new SelectieWacht(this, lineEdit());
  installEventFilter(wacht);
  lineEdit()->installEventFilter(wacht);
}

EditVeld::EditVeld(QWidget* ouder) : QLineEdit(ouder) { installEventFilter(new SelectieWacht(this, this)); }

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

bool EigenSelectie(const QWidget* veld) {
  const QLineEdit* regel = qobject_cast<const QLineEdit*>(veld);
  if (!regel && veld) regel = veld->findChild<const QLineEdit*>();
  if (!regel || !regel->hasSelectedText()) return false;
  const QVariant eigen = regel->property(eigenEigenschap);
  return !eigen.isValid() || eigen.toBool();
}

}  // namespace vorn
