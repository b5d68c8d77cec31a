// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window's components in their design places (a 632 × 453 client area).
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "Hints.h"
#include "Klik.h"
#include "Loopbesturing.h"
#include "LottoKeuze.h"
#include "Onderdelen.h"
#include "Toestand.h"
#include "Toetsen.h"
#include "Velden.h"
#include "Vorm.h"
#include "VornForm.h"

namespace vorn {

namespace {

// The label belongs to `ouder`, which deletes it, so the returned pointer is only for further
// settings. `naam` becomes the objectName by which tests and tools find it.
QLabel* MaakLabel(QWidget* ouder, const char* naam, const QString& tekst, const QRect& vak) {
  auto* l = new QLabel(tekst, ouder);
  l->setObjectName(QString::fromLatin1(naam));
  l->setGeometry(vak);
  return l;
}

// The range is set before the value because a QSpinBox starts with 0 to 99 and clamps what it is
// given: the 500 of AantalEdit would become 99 if setValue came first. The step only serves the
// arrows and keys; a typed number between two steps is accepted.
QSpinBox* MaakSpin(QWidget* ouder, const char* naam, const QRect& vak, int min, int max, int stap, int waarde) {
  auto* e = new SpinEdit(ouder);
  e->setObjectName(QString::fromLatin1(naam));
  e->setGeometry(vak);
  e->setRange(min, max);
  e->setSingleStep(stap);
  e->setValue(waarde);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return e;
}

// Only the left edge differs between the speed buttons. At 35 pixels wide, the lefts 47, 83 and
// 119 leave one pixel between neighbours, and the last ends at 154, inside the 156 of StatusPanel.
// The button must be checkable, or the exclusive group could not keep the chosen speed pressed.
QToolButton* MaakSnelheidKnop(QWidget* ouder, const char* naam, int left, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(QString::fromLatin1(naam));
  k->setGeometry(left, 2, 35, 35);
  k->setCheckable(true);
  k->setAutoRaise(false);
  ZetHint(k, hint);
  return k;
}

// A bare grid for showing numbers: no headers, no editing, no focus. With both scroll bars off,
// cells that do not fit the table's size are cut off without a sign, so whoever fills it must also
// fit its cells or its size.
QTableWidget* MaakRooster(QWidget* ouder, const char* naam, const QRect& vak) {
  auto* t = new QTableWidget(ouder);
  t->setObjectName(QString::fromLatin1(naam));
  t->setGeometry(vak);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setFocusPolicy(Qt::NoFocus);
  return t;
}

}  // namespace

// The window keeps a reference to `s`, which must therefore outlive it, and it has no parent that
// would delete it. The order of the last three calls matters: the run control works on the clock
// Klok, which MaakComponenten makes, and FormCreate comes last, when widgets and control both
// exist.
VornForm::VornForm(Toestand& s) : QDialog(nullptr), s_(s) {
  setObjectName(QStringLiteral("VornForm"));
  setWindowTitle(QStringLiteral("Vornen Berekenen"));
  // CustomizeWindowHint drops the default title bar buttons, so only those named here remain: a
  // title, the system menu and the close box, without minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialFont(16));
  ZetHint(this, QStringLiteral("|"));
  EnterDruktKnoppen();
  MaakComponenten();
  MaakBesturing();
  FormCreate();
}

// findChildren searches the whole tree, so fields deep inside the panels are silenced too. The
// child widgets are deleted only by the base class, after members such as `lotto_` and
// `besturing_` have gone.
VornForm::~VornForm() {
  // QDialog's destructor hides the window and so takes the focus from a field; the field's exit
  // handler must not run on a window whose own part is already gone.
  for (QWidget* kind : findChildren<QWidget*>()) kind->blockSignals(true);
  FormDestroy();
}

// Places are in design pixels; the window is fitted to the screen later by `schaalM_` /
// `schaalD_`. Order of creation is also stacking order: KeuzePanel, made after Plaatje, covers it,
// ErbijPanel stands over the lower part of Tekst, and EindTabel lies above both sides. Moving a
// call changes what hides what.
void VornForm::MaakComponenten() {
  resize(632, 453);
  Tekst = new VerfVak(this);
  Tekst->setObjectName(QStringLiteral("Tekst"));
  Tekst->setGeometry(0, 3, 229, 403);
  Tekst->setEnabled(false);
  Plaatje = new VerfVak(this);
  Plaatje->setObjectName(QStringLiteral("Plaatje"));
  Plaatje->setGeometry(230, 3, 403, 403);
  Plaatje->setEnabled(false);
  // Either side opens the teacher's menu on a right click; the status line says so.
  for (QWidget* zijde : std::initializer_list<QWidget*>{Tekst, Plaatje}) ZetHint(zijde, ZijdeHint());

  MaakStatusBalk();
  MaakKeuzePanel();
  MaakErbijPanel();

  EindTabel = MaakRooster(this, "EindTabel", QRect(275, 180, 106, 76));
  EindTabel->hide();
  EindTabel->setEnabled(false);

  // Hidden until the pupil picks lotto numbers by hand. It stands within the picture side, so
  // MaakLottoNrs has to raise it above the number boxes.
  KlaarButton = new QPushButton(QStringLiteral("&Klaar"), this);
  KlaarButton->setObjectName(QStringLiteral("KlaarButton"));
  KlaarButton->setGeometry(386, 365, 90, 33);
  ZetHint(KlaarButton, QStringLiteral("|Kies jouw lottogetallen en druk op \"Klaar\""));
  KlaarButton->hide();
  connect(KlaarButton, &QPushButton::clicked, this, &VornForm::KlaarButtonClick);

  Klok = new QTimer(this);
  Klok->setObjectName(QStringLiteral("Klok"));
  kleurKlok_ = new QTimer(this);
  kleurKlok_->setObjectName(QStringLiteral("KleurKlok"));
  // An interval of 0 lets the timer fire once the waiting events are handled, so the preparation
  // gives way to clicks and painting. Neither this timer nor Klok is started here.
  kleurKlok_->setInterval(0);
  connect(kleurKlok_, &QTimer::timeout, this, &VornForm::MaakKleurKopie);
  connect(Klok, &QTimer::timeout, this, &VornForm::KlokTimer);
}

// The bar is a label that also serves as parent of the buttons, so they move and hide with it.
// StatusPanel (472 to 628) and HelpButton and TabelButton (both 520 to 631) overlap at the
// right-hand end: whoever shows one must hide the others.
void VornForm::MaakStatusBalk() {
  StatusBalk = new QLabel(this);
  StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
  StatusBalk->setGeometry(0, 453 - 44, 632, 44);
  StatusBalk->setFont(ArialFont(StatusBalkPixels, false, true));
  StatusBalk->setAlignment(Qt::AlignCenter);
  StatusBalk->setFrameStyle(QFrame::Panel | QFrame::Raised);
  StatusBalk->setAutoFillBackground(true);

  EindButton = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
  EindButton->setObjectName(QStringLiteral("EindButton"));
  EindButton->setGeometry(3, 4, 78, 36);
  EindButton->setFont(ArialFont(20, false, true));
  ZetHint(EindButton, QStringLiteral("|Klik hier voor Einde"));
  connect(EindButton, &QPushButton::clicked, this, &VornForm::EindButtonClick);

  StatusPanel = new QFrame(StatusBalk);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setGeometry(472, 3, 156, 39);
  StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  TotFreqLabel = MaakLabel(StatusPanel, "TotFreqLabel", QStringLiteral("Totaal"), QRect(4, 10, 40, 16));
  TotFreqLabel->setFont(ArialFont(13));
  TotFreqLabel->setAlignment(Qt::AlignCenter);
  ZetTekstKleur(TotFreqLabel, clBlue);
  ZetHint(TotFreqLabel, QStringLiteral("|Het aantal simulaties"));
  SlowButton = MaakSnelheidKnop(StatusPanel, "SlowButton", 47, QStringLiteral("|Lage snelheid"));
  QuickButton = MaakSnelheidKnop(StatusPanel, "QuickButton", 83, QStringLiteral("|Hoge snelheid"));
  FinishButton = MaakSnelheidKnop(StatusPanel, "FinishButton", 119, QStringLiteral("|Maak de simulatie snel af"));
  SnelheidGroep = new QButtonGroup(this);
  // Pressing one speed releases the others. The handlers hang on `clicked`, which setChecked does
  // not emit, so code can change the pressed button without running a handler.
  SnelheidGroep->setExclusive(true);
  for (QToolButton* k : {SlowButton, QuickButton, FinishButton}) SnelheidGroep->addButton(k);
  connect(SlowButton, &QToolButton::clicked, this, &VornForm::SlowButtonClick);
  connect(QuickButton, &QToolButton::clicked, this, &VornForm::QuickButtonClick);
  connect(FinishButton, &QToolButton::clicked, this, &VornForm::FinishButtonClick);

  HelpButton = new QPushButton(StatusBalk);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  HelpButton->setGeometry(520, 4, 111, 37);
  ZetHint(HelpButton, QStringLiteral("|Geeft uitleg over wat er gebeurt"));
  connect(HelpButton, &QPushButton::clicked, this, &VornForm::HelpButtonClick);

  TabelButton = new QPushButton(QStringLiteral("&Tabel"), StatusBalk);
  TabelButton->setObjectName(QStringLiteral("TabelButton"));
  TabelButton->setGeometry(520, 4, 111, 37);
  TabelButton->setFont(ArialFont(19));
  // Shown only with a distribution comparison, in the very place of HelpButton.
  TabelButton->hide();
  connect(TabelButton, &QPushButton::clicked, this, &VornForm::TabelButtonClick);
}

// Not every field fits at once: RiskBox (y 45 to 140) lies over the rows of SteenEdit, KopVornEdit
// and PakAantal. Which fields are visible therefore depends on the experiment, and a new field
// needs a place that is free in each experiment that shows it.
void VornForm::MaakKeuzePanel() {
  KeuzePanel = new QFrame(this);
  KeuzePanel->setObjectName(QStringLiteral("KeuzePanel"));
  KeuzePanel->setGeometry(233, 5, 396, 396);
  KeuzePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  KeuzePanel->setAutoFillBackground(true);
  KeuzePanel->setFont(ArialFont(16));
  // Before a series the panel stands over the picture side.
  ZetHint(KeuzePanel, ZijdeHint());

  InstelLabel = MaakLabel(KeuzePanel, "InstelLabel", QStringLiteral("INSTELLINGEN SIMULATIE"), QRect(30, 10, 336, 31));
  InstelLabel->setFont(ArialFont(26));
  InstelLabel->setAlignment(Qt::AlignCenter);
  ZetTekstKleur(InstelLabel, clRed);

  // The frame is a sibling of the fields, not their parent. It has to be made before them, or it
  // would lie on top and catch their mouse clicks.
  Bevel1 = new QFrame(KeuzePanel);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(15, 42, 366, 255);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel1->setLineWidth(1);

  StenenLabel = MaakLabel(KeuzePanel, "StenenLabel", QStringLiteral("Aantal dobbelstenen:"), QRect(25, 50, 232, 28));
  StenenLabel->setFont(ArialFont(18));
  SteenEdit = MaakSpin(KeuzePanel, "SteenEdit", QRect(260, 50, 91, 28), 1, 3, 1, 1);
  // editingFinished comes on Enter and when the focus leaves, not at each keystroke, so a
  // half-typed number is not checked. PakAantal shares this handler.
  connect(SteenEdit, &QSpinBox::editingFinished, this, &VornForm::SteenEditExit);

  KopVornLabel = MaakLabel(KeuzePanel, "KopVornLabel", QStringLiteral("Vorn op kop: "), QRect(25, 83, 232, 28));
  KopVornLabel->setFont(ArialFont(18));
  KopVornEdit = new EditVeld(KeuzePanel);
  KopVornEdit->setObjectName(QStringLiteral("KopVornEdit"));
  KopVornEdit->setGeometry(260, 83, 91, 26);
  KopVornEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  KopVornEdit->setMaxLength(40);
  connect(KopVornEdit, &QLineEdit::editingFinished, this, &VornForm::KopVornEditExit);
  // Made after KopVornEdit because it stands over that field's right-hand end: both end at 351
  // (260 + 91 and 336 + 15).
  KopVornSpinButton = new OpNeerKnop(KeuzePanel);
  KopVornSpinButton->setObjectName(QStringLiteral("KopVornSpinButton"));
  KopVornSpinButton->setGeometry(336, 83, 15, 28);
  connect(KopVornSpinButton->Op, &QToolButton::clicked, this, &VornForm::KopVornSpinButtonUpClick);
  connect(KopVornSpinButton->Neer, &QToolButton::clicked, this, &VornForm::KopVornSpinButtonDownClick);

  PakAantalLabel =
      MaakLabel(KeuzePanel, "PakAantalLabel", QStringLiteral("Aantal appels pakken"), QRect(25, 115, 232, 28));
  PakAantalLabel->setFont(ArialFont(18));
  PakAantal = MaakSpin(KeuzePanel, "PakAantal", QRect(260, 115, 91, 28), 2, 10, 1, 2);
  ZetHint(PakAantal, QStringLiteral("|Hoeveel appels pakken ?"));
  connect(PakAantal, &QSpinBox::editingFinished, this, &VornForm::SteenEditExit);

  SimAantLabel = MaakLabel(KeuzePanel, "SimAantLabel", QStringLiteral("Aantal simulaties:"), QRect(25, 149, 232, 28));
  SimAantLabel->setFont(ArialFont(18));
  AantalEdit = MaakSpin(KeuzePanel, "AantalEdit", QRect(260, 149, 91, 28), 100, 10000, 100, 500);
  ZetHint(AantalEdit, QStringLiteral("|Geef het aantal simulaties in"));

  // The order of these items is their index. RiskItemTekst looks up the text of the chosen one for
  // the closing texts, taking the first when none is chosen, so reordering or rewording them
  // reaches beyond this panel.
  RiskBox = new KeuzeGroep(
      QStringLiteral(" Aantal dobbelstenen Ad en Dik"),
      {QStringLiteral("Ad 2 dobbelstenen, Dik 1 dobbelsteen"), QStringLiteral("Ad 3 dobbelstenen, Dik 1 dobbelsteen"),
       QStringLiteral("Ad 3 dobbelstenen, Dik 2 dobbelstenen")},
      KeuzePanel);
  RiskBox->setObjectName(QStringLiteral("RiskBox"));
  RiskBox->setGeometry(25, 45, 346, 95);
  RiskBox->setFont(ArialFont(17));
  ZetTekstKleur(RiskBox, clBlue);
  ZetHint(RiskBox, QStringLiteral("|Kies het aantal dobbelstenen voor Ad en Dik"));
  RiskBox->hide();
  // The Risk choice stands where the number of dice stands for the others, and comes next on Tab.
  QWidget* vorige = SteenEdit;
  // Each button is linked behind the previous one: SteenEdit, then the three choices in order.
  // What followed SteenEdit before now follows the last choice.
  for (QRadioButton* r : RiskBox->Knoppen()) {
    QWidget::setTabOrder(vorige, r);
    vorige = r;
  }

  SpeedBox = new QGroupBox(QStringLiteral(" Begin - Snelheid "), KeuzePanel);
  SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
  SpeedBox->setGeometry(20, 185, 176, 106);
  ZetHint(SpeedBox, QStringLiteral("|Kies de beginsnelheid"));
  SlowRadio = new QRadioButton(QStringLiteral(" Langzaam"), SpeedBox);
  SlowRadio->setObjectName(QStringLiteral("SlowRadio"));
  SlowRadio->setGeometry(5, 35, 115, 24);
  // Radio buttons with the same parent exclude each other by themselves, so SpeedBox needs no
  // button group, and checking this one makes slow the starting choice.
  SlowRadio->setChecked(true);
  QuickRadio = new QRadioButton(QStringLiteral(" Snel"), SpeedBox);
  QuickRadio->setObjectName(QStringLiteral("QuickRadio"));
  QuickRadio->setGeometry(5, 75, 115, 24);
  SlowImage = MaakLabel(SpeedBox, "SlowImage", QString(), QRect(125, 30, 32, 32));
  QuickImage = MaakLabel(SpeedBox, "QuickImage", QString(), QRect(125, 70, 32, 32));
  // A QLabel has no `clicked` signal, so the pictures beside the radio buttons get their click
  // handlers this way.
  BijKlik(SlowImage, [this] { SlowImageClick(); });
  BijKlik(QuickImage, [this] { QuickImageClick(); });

  BeeldBox = new QGroupBox(QStringLiteral("Jouw lotto-getallen"), KeuzePanel);
  BeeldBox->setObjectName(QStringLiteral("BeeldBox"));
  BeeldBox->setGeometry(200, 185, 176, 106);
  BeeldBox->setFont(ArialFont(19));
  ZetTekstKleur(BeeldBox, clRed);
  ZetHint(BeeldBox, QStringLiteral("|Jouw Lotto-getallen"));
  BeeldBox->hide();
  LottoTabel = MaakRooster(BeeldBox, "LottoTabel", QRect(7, 30, 163, 26));
  LottoTabel->setEnabled(false);
  // Shown, not edited: the numbers keep their colour although the grid takes no input.
  QPalette lotto = LottoTabel->palette();
  // A disabled table is painted with the Disabled colour group; setting the normal group would
  // change nothing on the screen.
  lotto.setColor(QPalette::Disabled, QPalette::Text, NaarQColor(TekstKleur(clRed)));
  lotto.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
  LottoTabel->setPalette(lotto);
  LottoTabel->setShowGrid(true);
  LottoTabel->setRowCount(1);
  LottoTabel->setColumnCount(6);
  LottoTabel->setFont(ArialFont(16, true));
  ZetHint(LottoTabel, QStringLiteral("|Jouw LOTTO-getallen"));
  VeranderButton = new QPushButton(QStringLiteral("&Verander"), BeeldBox);
  VeranderButton->setObjectName(QStringLiteral("VeranderButton"));
  VeranderButton->setGeometry(7, 65, 161, 31);
  VeranderButton->setFont(ArialFont(16));
  ZetTekstKleur(VeranderButton, clBlack);
  ZetHint(VeranderButton, QStringLiteral("|Verander jouw Lotto-getallen"));
  connect(VeranderButton, &QPushButton::clicked, this, &VornForm::VeranderButtonClick);

  TheorieButton = new QPushButton(QStringLiteral("De &theoretische vornen"), KeuzePanel);
  TheorieButton->setObjectName(QStringLiteral("TheorieButton"));
  TheorieButton->setGeometry(45, 300, 315, 90);
  TheorieButton->setFont(ArialFont(18));
  ZetHint(TheorieButton, QStringLiteral("|Uitleg over de theoretische vornen"));
  connect(TheorieButton, &QPushButton::clicked, this, &VornForm::TheorieButtonClick);
}

// The panel serves both the first start and the request for more runs. Its top edge is also the
// lower limit of the mean and spread: KengetallenRuimte measures up to `ErbijPanel->y()`, so
// moving the panel up takes room from them.
void VornForm::MaakErbijPanel() {
  ErbijPanel = new QFrame(this);
  ErbijPanel->setObjectName(QStringLiteral("ErbijPanel"));
  ErbijPanel->setGeometry(4, 298, 222, 103);
  ErbijPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ErbijPanel->setAutoFillBackground(true);
  // The top of 5 returns in ToonErbij, which puts the label back at 5 times the scale; change both
  // together.
  SimuLabel = MaakLabel(ErbijPanel, "SimuLabel", QStringLiteral("Simulatie"), QRect(10, 5, 108, 28));
  SimuLabel->setFont(ArialFont(23));
  SimuLabel->setAlignment(Qt::AlignCenter);
  ZetTekstKleur(SimuLabel, clRed);
  ErbijLabel = MaakLabel(ErbijPanel, "ErbijLabel", QStringLiteral("Hoeveel erbij"), QRect(5, 36, 112, 24));
  ErbijLabel->setAlignment(Qt::AlignCenter);
  // The hint below names the maximum of 1000, so it must change along with the range.
  ErbijEdit = MaakSpin(ErbijPanel, "ErbijEdit", QRect(13, 65, 93, 28), 100, 1000, 25, 100);
  ZetHint(ErbijEdit, QStringLiteral("|Aantal nieuwe simulaties, max. 1000"));
  StartButton = new QToolButton(ErbijPanel);
  StartButton->setObjectName(QStringLiteral("StartButton"));
  StartButton->setText(QStringLiteral("&START"));
  StartButton->setGeometry(120, 4, 98, 94);
  StartButton->setFont(ArialFont(20, true));
  StartButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Clicking takes the focus, so an edit that is being left is checked before the series starts.
  StartButton->setFocusPolicy(Qt::StrongFocus);
  ZetTekstKleur(StartButton, clBlue);
  ZetHint(StartButton, QStringLiteral("|Druk op Start om te beginnen"));
  connect(StartButton, &QToolButton::clicked, this, &VornForm::StartButtonClick);
}

// Needs the final size of Plaatje, the height of its bitmap, and the margin and row height in
// `s_`, so it is kept out of MaakComponenten and must run after those are set. LottoTabel and
// KlaarButton must exist as well.
void VornForm::MaakLottoNrs() {
  const int m = s_.Marge;
  // Four boxes across with five margins, one on each side and three between: a width of 403 and a
  // margin of 8 give (403 - 40) / 4 = 90.
  const int w = (Plaatje->width() - 5 * m) / 4;
  // Five text rows of the height stay free and the rest is shared by 15: a height of 403 with rows
  // of 16 gives (403 - 80) / 15 = 21, rounded down so that the boxes do not outgrow the side.
  const int h = (s_.PlaatjeBitmap.Height() - 5 * s_.RegelHoogte) / 15;
  lotto_ = std::make_unique<LottoKeuze>(LottoTabel);
  lotto_->MaakVakjes(this, Plaatje->geometry(), m, w, h, [this] { LottoNrChange(); });
  // The boxes were made after the button and would otherwise cover it where they meet.
  KlaarButton->raise();
}

}  // namespace vorn
