// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen: each experiment's inputs, defaults, drawing areas and introduction text.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <span>

#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Hints.h"
#include "Loopbesturing.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn {

namespace {

// Builds the settings screen from the description of the current experiment. ToonInstellingen
// clears both bitmaps, brings back the panels, lets StandaardInstellingen fill the inputs and
// SchrijfIntroductie write the text, and paints last, so that one repaint shows it all. They share
// s_, where SerieGestart decides whether the inputs return to their defaults or stay as the pupil
// left them.
QString Utf8(const char* t) { return QString::fromUtf8(t); }

}  // namespace

void VornForm::ToonInstellingen(QObject* sender) {
  VulBitmap(s_, s_.TekstBitmap, clBtnFace);
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  Klok->stop();
  // Charts drawn from here on (the comparisons, the lessons) are not a series: no theory marks.
  s_.Diagram1.TheorieTonen = s_.Diagram2.TheorieTonen = false;
  kengetallenVak_ = QRect();

  // SerieGestart is still -1 when the pupil comes back from a series, so its inputs are kept for
  // another try. The theory and help buttons keep them too. The flag is cleared only further down;
  // clearing it before this test would lose the inputs after every series.
  if (!s_.SerieGestart && sender != TheorieButton && sender != HelpButton) StandaardInstellingen();

  KeuzePanel->show();
  TheorieButton->show();
  // START asks SerieCompleet what to do: left at true, it would add a batch to the old series
  // instead of beginning a new one.
  besturing_->ZetCompleet(false);
  ErbijPanel->show();
  StartButton->show();
  ErbijLabel->hide();
  ErbijEdit->hide();
  SimuLabel->move(SimuLabel->x(), (ErbijPanel->height() - SimuLabel->height()) / 2);
  for (Bitmap* b : {&s_.TekstBitmap, &s_.PlaatjeBitmap}) b->canvas().Font.Size = TekstGrootte(s_, b->canvas(), 1);
  s_.TekstBitmap.canvas().Font.Bold = false;
  s_.TekstBitmap.canvas().Font.Italic = false;

  SchrijfIntroductie();

  s_.SerieGestart = 0;
  setWindowTitle(s_.SimulatieTitel);
  FormPaint();
}

void VornForm::StandaardInstellingen() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  SteenEdit->setValue(1);
  AantalEdit->setValue(500);
  StenenLabel->setText(QStringLiteral("Aantal dobbelstenen:"));
  SimAantLabel->setText(QStringLiteral("Aantal simulaties:"));
  for (QWidget* w : std::initializer_list<QWidget*>{RiskBox, KlaarButton, KopVornLabel, KopVornEdit, KopVornSpinButton,
                                                    EindTabel, BeeldBox, TabelButton})
    w->hide();
  SlowImageClick();

  const bool metPechvorn = e && e->MetPechvorn;
  // An empty label, not a null one, means that the experiment has no such input.
  const bool metSteen = !e || *e->Steen.Label;
  PakAantal->setVisible(e && e->MetPakAantal);
  // One label serves two uses, the number of apples taken and the chance of failure q, so either
  // of them shows it.
  PakAantalLabel->setVisible(e && (e->MetPakAantal || metPechvorn));
  SteenEdit->setVisible(metSteen);
  StenenLabel->setVisible(metSteen);

  // Lines up the bottom edges of the two panels, and undoes the move SchrijfIntroductie makes for
  // a comparison.
  ErbijPanel->move(Rond(s_.Schaal * 4), KeuzePanel->y() + KeuzePanel->height() - ErbijPanel->height());
  SpeedBox->show();
  SimAantLabel->show();
  AantalEdit->show();
  if (!e) {
    uitlegTitel_ = QStringLiteral("Informatie/Theoretische vornen: ");
    return;
  }

  if (*e->Steen.Label) {
    StenenLabel->setText(Utf8(e->Steen.Label));
    // The range goes first: a spin box cuts a value to the range it has, so a default outside the
    // previous experiment's range would be lost.
    SteenEdit->setRange(e->Steen.Min, e->Steen.Max);
    SteenEdit->setValue(e->Steen.Waarde);
    ZetHint(SteenEdit, Utf8(e->Steen.Hint));
  }
  if (e->MetKopVorn()) {
    KopVornLabel->setText(Utf8(e->Kop.Label));
    s_.KopVornWaarde = e->Kop.Waarde;
    ZetHint(KopVornEdit, Utf8(e->Kop.Hint));
    KopVornLabel->show();
    KopVornEdit->show();
    KopVornSpinButton->show();
    ToonKopVorn();
  }

  if (e->MetPakAantal) {
    // The crate's limit on the apples taken comes before their default; the label may still
    // read as the normal comparison left it.
    ZetPakGrens();
    PakAantalLabel->setText(QStringLiteral("Aantal appels pakken"));
    PakAantal->setValue(5);
  }
  e->ZetTekenVakken(s_);
  if (e->MetRiskBox) {
    RiskBox->show();
    RiskBox->ZetItemIndex(0);
  }
  if (e->MetLottoGetallen) BeeldBox->show();
  if (e->SimAantLabel) {
    SimAantLabel->setText(Utf8(e->SimAantLabel));
  } else {
    SimAantLabel->hide();
    AantalEdit->hide();
    SpeedBox->hide();
  }
  if (metPechvorn) ZetPechvorn();
  // Draws as many numbers as KopVornWaarde says from a drum of SteenEdit's size, so both must have
  // their defaults by now.
  if (e->MetLottoGetallen) KiesLottoGetallen();
  uitlegTitel_ = QStringLiteral("Informatie/Theoretische vornen: ") + Utf8(e->Titel);
}

void VornForm::SchrijfIntroductie() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e) return;
  Bitmap* tekst = &s_.TekstBitmap;
  if (e->IsSimulatie()) SchrijfTekst(s_, QStringLiteral("Simulatie"), clRed, false, TekstMidden, 1, 2, tekst);
  // The comparisons start at once, from the middle of the bevel; their last three lines stand in a box.
  const std::size_t inKader = e->IsSimulatie() ? 0 : 3;
  if (inKader) {
    ErbijPanel->move((KeuzePanel->width() - ErbijPanel->width()) / 2 + KeuzePanel->x(),
                     Bevel1->y() + Bevel1->height() - s_.Marge - ErbijPanel->height() + KeuzePanel->y());
  }
  const std::span<const IntroRegel> regels = e->Introductie;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    // The box is drawn just before the first of the last three lines, so that they stand on top of
    // it: with ten lines that is at i = 7.
    if (inKader && i == regels.size() - inKader) {
      Canvas& c = s_.TekstBitmap.canvas();
      c.Pen.Color = clYellow;
      // At a small scale the width would round to 0, so it is kept at 1 or more.
      c.Pen.Width = std::max(1, Rond(s_.Schaal * 2));
      c.Brush.Color = clYellow;
      c.Brush.Style = BrushStyle::Solid;
      c.Rectangle(s_.Marge, Rond(s_.RegelHoogte * 21.25), s_.TekstBitmap.Width() - s_.Marge,
                  Rond(s_.RegelHoogte * 24.75));
      c.Pen.Width = 1;
    }
    const IntroRegel& r = regels[i];
    SchrijfTekst(s_, Utf8(r.Tekst), r.Kleur, false, TekstMidden, r.Rij, r.Grootte, tekst);
  }
}

}  // namespace vorn
