// SPDX-License-Identifier: GPL-3.0-or-later
#include "VornForm.h"

#include "Hints.h"
#include "Toestand.h"
#include "Vorm.h"

#include <QLabel>
#include <QPushButton>

namespace vorn {

VornForm::VornForm(Toestand& s) : QDialog(nullptr), s_(s) {
  setObjectName(QStringLiteral("VornForm"));
  setWindowTitle(QStringLiteral("Vornen Berekenen"));
  setFont(ArialFont(16));
  ZetHint(this, QStringLiteral("|"));
  resize(640, 480);
  StatusBalk = new QLabel(this);
  StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
  StatusBalk->setGeometry(0, 480 - 44, 640, 44);
  StatusBalk->setFont(ArialFont(17, false, true));
  StatusBalk->setAlignment(Qt::AlignCenter);
  StatusBalk->setFrameStyle(QFrame::Panel | QFrame::Raised);
  EindButton = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
  EindButton->setObjectName(QStringLiteral("EindButton"));
  EindButton->setGeometry(3, 4, 78, 36);
  EindButton->setFont(ArialFont(20, false, true));
  ZetHint(EindButton, QStringLiteral("|Klik hier voor Einde"));
  connect(EindButton, &QPushButton::clicked, this, [this] { EindButtonClick(); });
  FormCreate();
}

void VornForm::FormCreate() {
  PasAanScherm(this, s_.SchermBreedte, s_.SchermHoogte);
  StatusBalk->setGeometry(0, height() - StatusBalk->height(), width(), StatusBalk->height());
}

void VornForm::FormActivate() {
  if (hoofdVenster_) hoofdVenster_->hide();
  StatusBalk->clear();
  move(0, 0);
  ZetHintHandler([this](const QString& hint) { ToonHint(hint); });
  setWindowTitle(s_.SimulatieTitel);
  s_.SerieGestart = 0;
}

void VornForm::EindButtonClick() { accept(); }

void VornForm::ToonHint(const QString& hint) { StatusBalk->setText(hint); }

void VornForm::FormClose() {
  if (hoofdVenster_) hoofdVenster_->show();
}

void VornForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormActivate();
}

void VornForm::done(int r) {
  FormClose();
  QDialog::done(r);
}

}  // namespace vorn
