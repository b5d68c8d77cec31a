// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window's life cycle and its small handlers.
#include "VornForm.h"

#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "Bronnen.h"
#include "Canvas.h"
#include "Experiment.h"
#include "Functies.h"
#include "Galton.h"
#include "Hints.h"
#include "Loopbesturing.h"
#include "LottoKeuze.h"
#include "Onderdelen.h"
#include "Pictogrammen.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Vergelijk.h"
#include "Vorm.h"

namespace vorn {

namespace {

// The window is fitted to the screen with its frame, as the main menu is; the client area keeps at
// least this room for a frame (632 × 453 on a 640 × 480 screen), more when the real frame is larger.
constexpr int RandBreedte = 8;
constexpr int RandHoogte = 27;

}  // namespace

void VornForm::FormCreate() {
  Klok->stop();
  s_.Kleuren = {clWhite, clYellow, clFuchsia, clLime, clAqua, clTeal, clRed, clPurple, clGreen, clOlive, clMaroon};

  int breedte = s_.SchermBreedte, hoogte = s_.SchermHoogte;
  if (breedte <= 0 || hoogte <= 0) breedte = 640, hoogte = 480;
  schaalM_ = hoogte * 640 >= breedte * 480 ? breedte : hoogte;
  schaalD_ = hoogte * 640 >= breedte * 480 ? 640 : 480;
  PasVensterAanScherm(this, breedte, hoogte, QSize(RandBreedte, RandHoogte));
  StatusBalk->setGeometry(0, height() - StatusBalk->height(), width(), StatusBalk->height());

  s_.VornPlaatje.Laad(BronPlaatje(QStringLiteral("vorn")));
  if (!s_.VornPlaatje.Empty()) {
    Canvas& c = s_.VornPlaatje.canvas();
    c.Brush.Color = clBtnFace;
    c.Brush.Style = BrushStyle::Solid;
    c.FloodFill(1, 1, c.Pixel(1, 1));
  }

  // Paint boxes and their work bitmaps.
  Plaatje->resize(width() - Tekst->width() - s_.Marge, height() - StatusBalk->height() - 2 * Plaatje->y());
  Tekst->resize(Plaatje->x() - Tekst->x(), height() - StatusBalk->height() - 2 * Tekst->y());
  s_.PlaatjeBitmap.ZetGrootte(Plaatje->width(), Plaatje->height());
  s_.TekstBitmap.ZetGrootte(Tekst->width(), Tekst->height());
  s_.RegelHoogte = std::max(1, s_.PlaatjeBitmap.Height() / RegelsPerZijde);

  KopVornSpinButton->resize(KopVornSpinButton->width(), KopVornEdit->height());
  KopVornEdit->setTextMargins(0, 0, KopVornSpinButton->width(), 0);
  const int panelLinks = KeuzePanel->x() - Plaatje->x();
  KeuzePanel->resize(Plaatje->width() - 2 * panelLinks, Plaatje->height() - s_.Marge);
  Bevel1->resize(KeuzePanel->width() - 2 * Bevel1->x(), Bevel1->height());
  InstelLabel->setGeometry(Bevel1->x(), InstelLabel->y(), Bevel1->width(), InstelLabel->height());
  TheorieButton->move(
      (KeuzePanel->width() - TheorieButton->width()) / 2,
      (KeuzePanel->contentsRect().height() - Bevel1->height() - Bevel1->y() - TheorieButton->height()) / 2 +
          Bevel1->y() + Bevel1->height());
  // On a screen wider than 4 : 3 the panel grows beyond its design; the inputs and the pair of
  // boxes below them keep their design widths and stand centred in it.
  const int schuif = std::max(0, (KeuzePanel->width() - 396 * schaalM_ / schaalD_) / 2);
  SpeedBox->setGeometry(SpeedBox->x() + schuif, SpeedBox->y(),
                        (Bevel1->contentsRect().width() - 2 * schuif - 3 * s_.Marge) / 2, SpeedBox->height());
  BeeldBox->setGeometry(SpeedBox->x() + SpeedBox->width() + s_.Marge, BeeldBox->y(), SpeedBox->width(),
                        BeeldBox->height());
  TabelButton->move(width() - TabelButton->width() - s_.Marge, TabelButton->y());
  HelpButton->move(width() - HelpButton->width() - s_.Marge, HelpButton->y());
  StatusPanel->move(width() - StatusPanel->width() - s_.Marge, StatusPanel->y());
  for (QWidget* w :
       std::initializer_list<QWidget*>{StenenLabel, SteenEdit, KopVornLabel, KopVornEdit, KopVornSpinButton,
                                       PakAantalLabel, PakAantal, SimAantLabel, AantalEdit, RiskBox})
    w->move(w->x() + schuif, w->y());
  VeranderButton->move((BeeldBox->width() - VeranderButton->width()) / 2, VeranderButton->y());
  LottoTabel->move((BeeldBox->width() - LottoTabel->width()) / 2, LottoTabel->y());

  // The base text size: the status line's size, lowered until "Hj" fits one text row.
  Canvas& tc = s_.TekstBitmap.canvas();
  tc.Font = TFont{};
  tc.Font.ZetPixelHoogte(StatusBalk->font().pixelSize());
  s_.BasisTekstGrootte = PasTekstGrootteAan(tc, s_.RegelHoogte);
  StatusBalk->setFont(ArialFont(tc.Font.PixelHoogte(), false, true));
  s_.PlaatjeBitmap.canvas().Font = tc.Font;
  // On the sides, text grows no faster than its side; nothing drawn there crosses the frame.
  MeetZijden(s_, StatusBalkPixels);
  for (Bitmap* b : {&s_.TekstBitmap, &s_.PlaatjeBitmap}) b->canvas().ZetTekstRand(1);

  if (EindTabel->rowCount() > 0 && EindTabel->columnCount() > 0) EindTabel->setCurrentCell(0, 0);
  VulGaltonRooster(s_);
  MaakLottoNrs();
  // Wider than 4 : 3 the picture side grows; "Klaar" stays under the centred instruction.
  const bool breed = schaalD_ == 480;
  KlaarButton->move(breed ? Plaatje->x() + (Plaatje->width() - KlaarButton->width()) / 2 : KlaarButton->x(),
                    Plaatje->height() - KlaarButton->height());
  ZetPlaatjes();
  // Enter in an edit confirms the value only: no button may be the dialog's default, or Enter
  // would end the window or start a series. Enter on a focused button presses that button
  // (EnterDruktKnoppen).
  for (QPushButton* knop : findChildren<QPushButton*>()) {
    knop->setAutoDefault(false);
    knop->setDefault(false);
  }
  MaakUitvoerMenu();
  // Radio and check marks grow with the screen as the captions do.
  const int merk = std::max(8, 14 * schaalM_ / schaalD_);
  setStyleSheet(
      QStringLiteral("QRadioButton::indicator, QCheckBox::indicator { width: %1px; height: %1px; }").arg(merk));
}

void VornForm::ZetPlaatjes() {
  SlowImage->setPixmap(SlakPlaatje(SlowImage->width()));
  QuickImage->setPixmap(HaasPlaatje(QuickImage->width()));
  const int glyph = SlowButton->width() - 6;
  SlowButton->setIcon(SlakPlaatje(glyph));
  QuickButton->setIcon(HaasPlaatje(glyph));
  FinishButton->setIcon(FinishPlaatje(glyph));
  for (QToolButton* k : {SlowButton, QuickButton, FinishButton}) k->setIconSize(QSize(glyph, glyph));

  const int startW = StartButton->width() * 9 / 10;
  const int startH = StartButton->height() - StartButton->fontMetrics().height() - 12;
  StartButton->setIcon(StartPlaatje(startW, startH));
  StartButton->setIconSize(QSize(startW, startH));
  const int theorie = TheorieButton->height() * 8 / 9;
  TheorieButton->setIcon(TheoriePlaatje(theorie));
  TheorieButton->setIconSize(QSize(theorie, theorie));

  // The help glyph is the main menu's: the "info" picture at 80 % of the button's width.
  QImage info = s_.HulpBitmap.Empty() ? BronPlaatje(QStringLiteral("info")) : s_.HulpBitmap.Beeld();
  if (!info.isNull()) {
    const int w = Rond(HelpButton->width() * 0.8);
    const int h = std::min(Rond(double(w) * info.height() / info.width()), HelpButton->height() - 4);
    HelpButton->setIcon(QIcon(QPixmap::fromImage(info.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    HelpButton->setIconSize(QSize(w, h));
  } else {
    HelpButton->setText(QStringLiteral("?"));
  }
}

void VornForm::FormActivate() {
  if (hoofdVenster_) hoofdVenster_->hide();
  StatusBalk->clear();
  StatusBalk->show();
  HelpButton->show();
  ZetVensterOpScherm(this);
  ZetHintHandler([this](const QString& hint) { ToonHint(hint); });
  EindTabel->hide();
  StatusPanel->hide();
  VerbergTabelButton();
  // The window may have been closed in the middle of anything: choosing lotto numbers, a speed
  // change or a finish that was still waiting. None of it belongs to the new visit.
  lotto_->VerbergVakjes();
  ZetHint(Plaatje, ZijdeHint());
  s_.Afmaken = 0;
  s_.SnelheidWissel = 0;
  s_.Generator.Randomize();
  // Shown again by the closing explanation screen: the help or theory button that opened it
  // redraws the settings screen itself and keeps what the pupil set.
  if (uitlegOpen_) return;
  s_.SerieGestart = 0;
  ToonInstellingen(this);
  ZetEersteFocus();
}

void VornForm::ZetEersteFocus() {
  // The top one of the settings shown, so the settings can be typed at once; START without any.
  QWidget* eerste = nullptr;
  QPoint plek;
  for (QWidget* w : KeuzePanel->findChildren<QWidget*>()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled()) continue;
    const QPoint p = w->mapTo(KeuzePanel, QPoint(0, 0));
    if (!eerste || p.y() < plek.y() || (p.y() == plek.y() && p.x() < plek.x())) eerste = w, plek = p;
  }
  (eerste ? eerste : static_cast<QWidget*>(StartButton))->setFocus(Qt::TabFocusReason);
}

void VornForm::FormPaint() {
  Tekst->Toon(s_.TekstBitmap);
  Plaatje->Toon(s_.PlaatjeBitmap);
}

void VornForm::ToonHint(const QString& hint) {
  // The run control's message stays while a change of speed or the finish is pending.
  if (s_.Afmaken || s_.SnelheidWissel) return;
  StatusBalk->setText(hint);
}

void VornForm::VerbergTabelButton() {
  TabelButton->hide();
  verdelingTabel_ = false;
  TabelButton->setText(TabelKnopTekst(verdelingTabel_));
}

void VornForm::EindButtonClick() {
  s_.Afmaken = 0;
  StatusPanel->hide();
  HelpButton->show();
  EindTabel->hide();
  KlaarButton->hide();
  VerbergTabelButton();
  ZetHint(Plaatje, ZijdeHint());
  lotto_->VerbergVakjes();
  if (s_.SerieGestart) {
    ToonInstellingen(EindButton);
    ZetEersteFocus();
  } else {
    if (hoofdVenster_) hoofdVenster_->show();
    accept();
  }
}

QRect VornForm::PlaatjeVak() const { return Plaatje->geometry(); }

bool VornForm::KlokLoopt() const { return Klok->isActive(); }

void VornForm::OpenUitleg(const UitlegVraag& vraag) {
  // The explanation screen hides this window while it is open; its return is no new visit.
  uitlegOpen_ = true;
  if (uitleg_) uitleg_(vraag);
  uitlegOpen_ = false;
}

UitlegVraag VornForm::HulpVraag() const { return UitlegVraag::Hulp(s_.SimulatieNr, uitlegTitel_); }

UitlegVraag VornForm::TheorieVraag() const {
  return UitlegVraag::Theorie(s_.SimulatieNr, TheorieSectie(s_.SimulatieNr, SteenEdit->value(), RiskBox->ItemIndex()),
                              uitlegTitel_);
}

void VornForm::HelpButtonClick() {
  Klok->stop();
  OpenUitleg(HulpVraag());
  if (s_.SerieGestart) Klok->start();
  ToonInstellingen(HelpButton);
}

void VornForm::TheorieButtonClick() {
  const UitlegVraag vraag = TheorieVraag();
  Klok->stop();
  OpenUitleg(vraag);
  TabelButton->hide();
  ToonInstellingen(TheorieButton);
}

void VornForm::FormClose() {
  Klok->stop();
  if (hoofdVenster_) hoofdVenster_->show();
}

void VornForm::FormDestroy() {
  if (vernietigd_) return;
  vernietigd_ = true;
  Klok->stop();
  s_.PlaatjeBitmap.ZetGrootte(0, 0);
  s_.TekstBitmap.ZetGrootte(0, 0);
}

void VornForm::keyPressEvent(QKeyEvent* e) {
  // Escape means Einde, as in every dialog: a series stops the way Einde stops it, and the window closes.
  if (e->matches(QKeySequence::Cancel)) {
    e->accept();
    if (s_.SerieGestart) EindButtonClick();
    if (isVisible()) EindButtonClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

void VornForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormActivate();
}

void VornForm::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  FormPaint();
}

int VornForm::exec() {
  // QDialog's own loop ends whenever the window is hidden; this one only when done() ends it.
  const bool wasModaal = testAttribute(Qt::WA_ShowModal);
  setAttribute(Qt::WA_ShowModal, true);
  setResult(0);
  show();
  QEventLoop bezoek;
  bezoek_ = &bezoek;
  bezoek.exec(QEventLoop::DialogExec);
  bezoek_ = nullptr;
  setAttribute(Qt::WA_ShowModal, wasModaal);
  return result();
}

void VornForm::done(int r) {
  FormClose();
  QDialog::done(r);
  // The coloured dice and portraits of this visit's series: the next visit's series makes its own
  // ready, and a megabyte each at 3840 × 2160 they should not outlive the window.
  Canvas::VergeetKopieen();
  if (bezoek_) bezoek_->exit();
}

void VornForm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  GeefVrijWanneerVerborgen(this, e, [this] { destroy(); });
}

}  // namespace vorn
