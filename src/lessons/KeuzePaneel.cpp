// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeuzePaneel.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <cmath>

#include "Hints.h"
#include "Kleur.h"

namespace vorn {

namespace {

// Builds a chooser on a panel supplied by the screen and keeps each widget's design data beside
// its pointer, so that a layout never starts from sizes already scaled. Label and Knop add what
// they make to two lists and Plaats walks those lists, so a widget must be added before the call
// that is to place it.
QRect Geschaald(const QRect& r, double schaal) {
  // Each value is cut toward zero on its own: at 1.5, x 5 and width 5 both become 7.
  return QRect(int(r.x() * schaal), int(r.y() * schaal), int(r.width() * schaal), int(r.height() * schaal));
}

}  // namespace

KeuzePaneel::KeuzePaneel(QFrame* paneel, const QRect& ontwerp) : paneel_(paneel), ontwerp_(ontwerp) {
  paneel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  paneel_->setAutoFillBackground(true);
  ZetHint(paneel_, QStringLiteral("|Theoretische vornen van welk resultaat? Maak een keuze"));
  paneel_->hide();
  paneel_->setGeometry(ontwerp_);
}

QLabel* KeuzePaneel::Label(const char* naam, const QString& tekst, Qt::Alignment rand) {
  auto* l = new QLabel(tekst, paneel_);
  l->setObjectName(QString::fromLatin1(naam));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | rand);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, NaarQColor(clBlue));
  l->setPalette(p);
  labels_.emplace_back(l, rand);
  return l;
}

QPushButton* KeuzePaneel::Knop(const char* naam, const QString& tekst, const QRect& ontwerp, int tag) {
  auto* knop = new QPushButton(tekst, paneel_);
  knop->setObjectName(QString::fromLatin1(naam));
  knop->setGeometry(ontwerp);
  knop->setProperty("Tag", tag);
  knoppen_.emplace_back(knop, ontwerp);
  return knop;
}

void KeuzePaneel::Plaats(double schaal) {
  paneel_->setGeometry(Geschaald(ontwerp_, schaal));
  for (const auto& [knop, vak] : knoppen_) knop->setGeometry(Geschaald(vak, schaal));
  // The margin stays at least 2 pixels: scale 0.5 gives 2, scale 1.5 gives 3.
  const int rand = std::max(2, int(2 * schaal)), breedte = paneel_->width() - 2 * rand;
  for (const auto& [l, kant] : labels_) {
    // The height follows from the wrapped text at this width, so a bottom caption grows upward
    // from the margin.
    const int hoogte = l->heightForWidth(breedte);
    const int y = kant & Qt::AlignBottom ? paneel_->height() - rand - hoogte : rand;
    l->setGeometry(rand, y, breedte, hoogte);
  }
}

// A null button gives 0, and so does one without the property, so a Tag of 0 cannot be told from
// either.
int KnopTag(const QPushButton* knop) { return knop ? knop->property("Tag").toInt() : 0; }

}  // namespace vorn
