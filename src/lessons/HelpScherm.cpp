// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpScherm.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Hints.h"
#include "Toestand.h"
#include "Vorm.h"

namespace vorn {

namespace {

QPlainTextEdit* MaakMemo(QWidget* ouder, const char* naam, const QRect& vak, const QStringList& regels) {
  auto* memo = new QPlainTextEdit(ouder);
  memo->setObjectName(QString::fromLatin1(naam));
  memo->setGeometry(vak);
  memo->setReadOnly(true);
  memo->setFrameStyle(QFrame::NoFrame);
  memo->setPlainText(regels.join(u'\n'));
  memo->setBackgroundRole(QPalette::Window);
  // Lines wrap at the memo's width, and the text scales with the window, so it always fits:
  // scroll bars would only clutter the panel.
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return memo;
}

}  // namespace

HelpScherm::HelpScherm(Toestand& s) : QDialog(nullptr), s_(s) {
  setObjectName(QStringLiteral("HelpScherm"));
  setFont(ArialFont(17));
  resize(640, 480);

  HelpPanel = new QFrame(this);
  HelpPanel->setObjectName(QStringLiteral("HelpPanel"));
  HelpPanel->setGeometry(0, 0, 640, 436);
  HelpPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  HelpPanel->setFont(ArialFont(23));
  ProgramIcon = new QLabel(HelpPanel);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(12, 12, 240, 208);
  ProgramMemo =
      MaakMemo(HelpPanel, "ProgramMemo", QRect(264, 12, 364, 208),
               {QStringLiteral("Vorn & Simulatie"), QString(), QStringLiteral("Kansen om te zien en te proberen:"),
                QStringLiteral("simulaties en uitleg."), QString(), QString()});
  Memo1 = MaakMemo(HelpPanel, "Memo1", QRect(12, 232, 616, 200),
                   {QStringLiteral("Kies in het hoofdmenu een van de elf vornen."),
                    QStringLiteral("Bij elke simulatie legt de knop met de i uit wat er op het scherm gebeurt;"),
                    QStringLiteral("de knop \"De theoretische vornen\" laat de theorie erachter zien."),
                    QStringLiteral("Je docent vertelt je hoe je het programma in de les gebruikt.")});
  Memo1->setFont(ArialFont(17));

  StatusBalk = new QLabel(this);
  StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
  StatusBalk->setGeometry(0, 480 - 44, 640, 44);
  StatusBalk->setFont(ArialFont(17, false, true));
  StatusBalk->setAlignment(Qt::AlignCenter);
  StatusBalk->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ContinueButton = new QPushButton(QStringLiteral("&Doorgaan"), StatusBalk);
  ContinueButton->setObjectName(QStringLiteral("ContinueButton"));
  ContinueButton->setGeometry(96, 4, 536, 36);
  ContinueButton->hide();
  EindButton = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
  EindButton->setObjectName(QStringLiteral("EindButton"));
  EindButton->setGeometry(3, 4, 78, 36);
  ZetHint(EindButton, QStringLiteral("|Klik voor Einde"));
  connect(EindButton, &QPushButton::clicked, this, [this] { EindButtonClick(); });

  VornTabel = new QTableWidget(this);
  VornTabel->setObjectName(QStringLiteral("VornTabel"));
  VornTabel->hide();
  VornTabel->setEnabled(false);
  FormCreate();
}

void HelpScherm::ZetVensters(QWidget* hoofdVenster, QWidget* vornForm) {
  hoofdVenster_ = hoofdVenster;
  vornForm_ = vornForm;
}

void HelpScherm::ZetLogo(const QPixmap& logo) { ProgramIcon->setPixmap(logo); }

void HelpScherm::FormCreate() {
  PasAanScherm(this, s_.SchermBreedte, s_.SchermHoogte);
  StatusBalk->setGeometry(0, height() - StatusBalk->height(), width(), StatusBalk->height());
  HelpPanel->setGeometry(0, 0, width(), StatusBalk->y() - 1);
  Memo1->resize(Memo1->width(), HelpPanel->height() - 1 - Memo1->y());
  QStringList regels = ProgramMemo->toPlainText().split(u'\n');
  while (regels.size() < 6) regels << QString();
  regels[4] = QStringLiteral("Versie V2.0");
  regels[5] = QStringLiteral("augustus 2003");
  ProgramMemo->setPlainText(regels.join(u'\n'));
}

QWidget* HelpScherm::Opener() const { return s_.SimulatieNr <= 0 ? hoofdVenster_ : vornForm_; }

void HelpScherm::FormActivate() {
  if (QWidget* w = Opener()) w->hide();
  move(0, 0);
  ZetHintHandler([this](const QString& hint) { ToonHint(hint); });
  StatusBalk->setText(QStringLiteral("Aanvullende informatie"));
  HelpPanel->setVisible(s_.SimulatieNr < 0);
}

void HelpScherm::EindButtonClick() { accept(); }

void HelpScherm::ToonHint(const QString& hint) { StatusBalk->setText(hint); }

void HelpScherm::FormClose() {
  if (QWidget* w = Opener()) w->show();
}

void HelpScherm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormActivate();
}

void HelpScherm::done(int r) {
  FormClose();
  QDialog::done(r);
}

}  // namespace vorn
