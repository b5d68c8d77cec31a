// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeuzePaneel.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

#include "Hints.h"

namespace vorn {

QFrame* MaakKeuzePaneel(QWidget* ouder, const char* naam, const QRect& vak) {
  auto* paneel = new QFrame(ouder);
  paneel->setObjectName(QString::fromLatin1(naam));
  paneel->setGeometry(vak);
  paneel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  paneel->setAutoFillBackground(true);
  ZetHint(paneel, QStringLiteral("|Theoretische vornen van welk resultaat? Maak een keuze"));
  paneel->hide();
  return paneel;
}

QLabel* MaakKeuzeLabel(QFrame* paneel, const char* naam, const QString& tekst, Qt::Alignment rand) {
  auto* l = new QLabel(tekst, paneel);
  l->setObjectName(QString::fromLatin1(naam));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | rand);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 255));
  l->setPalette(p);
  const int rand2 = 2, breedte = paneel->width() - 2 * rand2;
  const int hoogte = l->heightForWidth(breedte);
  const int y = rand & Qt::AlignBottom ? paneel->height() - rand2 - hoogte : rand2;
  l->setGeometry(rand2, y, breedte, hoogte);
  return l;
}

QPushButton* MaakKeuzeKnop(QFrame* paneel, const char* naam, const QString& tekst, const QRect& vak, int tag) {
  auto* knop = new QPushButton(tekst, paneel);
  knop->setObjectName(QString::fromLatin1(naam));
  knop->setGeometry(vak);
  knop->setProperty("Tag", tag);
  return knop;
}

int KnopTag(const QPushButton* knop) { return knop ? knop->property("Tag").toInt() : 0; }

}  // namespace vorn
