// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: the start of a series and of an extra batch, the clock, the two speeds.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "Experiment.h"
#include "Functies.h"
#include "Loopbesturing.h"
#include "LottoKeuze.h"
#include "Onderdelen.h"
#include "Stap.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Vergelijk.h"
#include "VornForm.h"

namespace vorn {

// Takes a series from the START button to its ticks. StartButtonClick chooses between a new
// series, an extra batch and a comparison; for the first two the clock then drives besturing_
// through KlokTimer, and besturing_ works back on the window through the callbacks from
// MaakBesturing. That method must therefore run before anything here that uses besturing_. The
// inputs are gathered afresh for each step, and the progress of the series is kept in s_.
Instellingen VornForm::LeesInstellingen() const {
  Instellingen inst;
  inst.SteenWaarde = SteenEdit->value();
  // A negative index, where no item is chosen, counts as the first item.
  inst.RiskItem = std::max(0, RiskBox->ItemIndex());
  inst.PakWaarde = PakAantal->value();
  inst.KopVornTekst = KopVornEdit->text();
  inst.LottoGekozen = lotto_->Gekozen();
  return inst;
}

bool VornForm::SerieCompleet() const { return besturing_->Compleet(); }

void VornForm::StartButtonClick() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  const bool simulatie = e && e->IsSimulatie();
  const bool erbij = SerieCompleet();
  if (erbij) {
    ErbijEdit->interpretText();
    // A series never grows beyond its cap; a batch with no room left runs nothing, not one run.
    if (besturing_->MetErbij(ErbijEdit->value()) <= s_.AantalGedaan) return;
  } else {
    // May still correct the inputs, so it comes before any of them is read for the series.
    BewaakInvoer();
  }
  s_.SnelheidWissel = 0;
  // From here on ToonInstellingen keeps the inputs, and the theory and course switches act on the
  // charts.
  s_.SerieGestart = -1;
  kengetallenVak_ = QRect();
  SchrijfTekst(s_, QString(), clBlue, false, 0, 0, 2, &s_.TekstBitmap);
  EindTabel->hide();
  SlowButton->show();
  QuickButton->show();
  s_.SnelModus = QuickRadio->isChecked() ? -1 : 0;
  if (simulatie) {
    s_.Diagram1.Absoluut = true;
    s_.Diagram2.Absoluut = true;
    VulBitmap(s_, s_.TekstBitmap, clBtnFace);
    FinishButton->setEnabled(true);
  } else {
    s_.Diagram1.Absoluut = false;
    s_.Diagram2.Absoluut = false;
  }
  StartButton->hide();
  KeuzePanel->hide();
  TheorieButton->hide();
  s_.Afmaken = 0;
  SlowButton->setEnabled(true);
  QuickButton->setEnabled(true);

  if (erbij) {
    // This is the new total, not the size of the batch: 500 runs done and 200 more make 700.
    s_.AantalGevraagd = besturing_->MetErbij(ErbijEdit->value());
    for (TDiagram* d : {&s_.Diagram1, &s_.Diagram2})
      if (d->Verloop.Categorie >= 0) d->Verloop.Tellingen.reserve(std::size_t(s_.AantalGevraagd));
    besturing_->ZetCompleet(false);
    ErbijPanel->hide();
    VulBitmap(s_, s_.TekstBitmap, clBtnFace);
    // The board, the portraits and the apples' final charts leave the picture side full.
    if (e && e->ErbijWistPlaatje) {
      VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
      KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
      s_.Diagram1.Stap = 0.1;
    }
    // A timer fires only from the event loop, so Begin below is done before the first timed tick.
    // Its false marks a continued series, where SerieVoorbereiden passes true.
    besturing_->StartKlok();
    if (e && e->Begin) e->Begin(s_, LeesInstellingen(), false);
    TotFreqLabel->setText(QString::number(s_.AantalGevraagd));
    FormPaint();
    return;
  }

  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  // Both counts must be set before SerieVoorbereiden, which reserves room for the requested runs
  // and makes the first tick itself.
  s_.AantalGevraagd = AantalEdit->value();
  s_.AantalGedaan = 0;
  StartButton->hide();
  HelpButton->hide();
  besturing_->ZetCompleet(false);
  ErbijPanel->hide();
  s_.PlaatjeBitmap.canvas().Font.Bold = false;
  s_.PlaatjeBitmap.canvas().Font.Italic = false;
  if (simulatie) {
    StatusPanel->show();
    TotFreqLabel->setText(QString::number(s_.AantalGevraagd));
    // The speed is set first for the same reason: that first tick comes before this method
    // returns.
    ZetSnelheid(s_.SnelModus);
    SerieVoorbereiden();
  } else if (IsExperiment(s_, Experiment::BinomHyper)) {  // each comparison draws at once, by its own code
    VergelijkBinomHyper();
  } else if (IsExperiment(s_, Experiment::BinomNormaal)) {  // the other comparison
    VergelijkBinomNormaal(true);
  }
  FormPaint();
}

void VornForm::MaakBesturing() {
  RunVenster venster;
  venster.Stap = [this](KlokStand& klok) {
    const Instellingen inst = LeesInstellingen();
    // The radio button picks the kind of step, not SnelModus, so the two have to be kept in
    // agreement.
    if (SlowRadio->isChecked())
      StapLangzaam(s_, inst, klok);
    else
      StapSnel(s_, inst, klok);
  };
  venster.Toon = [this] { FormPaint(); };
  venster.VersneldAfmaken = [this] { VersneldAfmaken(); };
  venster.SerieKlaar = [this] { SerieKlaar(); };
  venster.ToonSnelheid = [this](bool snel) {
    (snel ? QuickRadio : SlowRadio)->setChecked(true);
    (snel ? QuickButton : SlowButton)->setChecked(true);
  };
  venster.ZetStatus = [this](const QString& tekst) { StatusBalk->setText(tekst); };
  // What the quick runs leave as the slow ones left it, drawn again when they take over.
  venster.NaWissel = [this] {
    const ExperimentBeschrijving* e = HuidigExperiment(s_);
    // Only a change to the quick speed needs this, and only for an experiment that supplies
    // NaarSnel.
    if (s_.SnelModus && e && e->NaarSnel) {
      e->NaarSnel(s_, LeesInstellingen());
      FormPaint();
    }
  };
  // besturing_ is given a reference to this clock, so the clock is made first and must live as
  // long as besturing_ uses it.
  klok_ = std::make_unique<TimerKlok>(*Klok);
  besturing_ = std::make_unique<Loopbesturing>(s_, *klok_, std::move(venster));
}

KlokStand& VornForm::Klokstand() { return besturing_->Klokstand; }

void VornForm::KlokTimer() { besturing_->Tik(); }

void VornForm::ZetSnelheid(int snel) { besturing_->ZetSnelheid(snel != 0); }

void VornForm::SlowButtonClick() { besturing_->VraagLangzaam(); }

void VornForm::QuickButtonClick() { besturing_->VraagSnel(); }

// Chooses the speed for the next series without asking besturing_, as the buttons used during a
// run do. StandaardInstellingen calls it too, which makes slow the default.
void VornForm::SlowImageClick() {
  SlowRadio->setChecked(true);
  s_.SnelModus = 0;
}

void VornForm::QuickImageClick() {
  QuickRadio->setChecked(true);
  s_.SnelModus = -1;
}

void VornForm::FinishButtonClick() {
  // Clicking a checkable button again would release it; this keeps it down.
  FinishButton->setChecked(true);
  besturing_->VraagAfmaken();
}

VergelijkInvoer VornForm::VergelijkGegevens() const {
  VergelijkInvoer in;
  in.SteenWaarde = SteenEdit->value();
  in.PakWaarde = PakAantal->value();
  in.ClientBreedte = width();
  in.ClientHoogte = height();
  in.StatusBalkHoogte = StatusBalk->height();
  // Whole-number arithmetic, so the multiplication comes first: a scale of 3/2 gives 51 / 2 = 25,
  // where dividing first would give 17. The result is never below 1.
  in.LabelFontPixels = std::max(1, 17 * schaalM_ / schaalD_);
  return in;
}

void VornForm::VergelijkBinomHyper() {
  VergelijkWidgets w{KeuzePanel, EindTabel, TabelButton};
  // The vorn:: is needed: inside the class the bare name finds this method, which hides the free
  // function.
  vorn::VergelijkBinomHyper(s_, VergelijkGegevens(), w);
}

void VornForm::VergelijkBinomNormaal(bool volledig) {
  VergelijkWidgets w{KeuzePanel, EindTabel, TabelButton};
  vorn::VergelijkBinomNormaal(s_, VergelijkGegevens(), w, volledig);
}

void VornForm::TabelButtonClick() {
  VergelijkWidgets w{KeuzePanel, EindTabel, TabelButton};
  // The returned value is kept and handed back at the next click, so the state of the table
  // carries over from click to click.
  verdelingTabel_ = vorn::TabelButtonClick(s_, VergelijkGegevens(), w, verdelingTabel_);
  FormPaint();
}

}  // namespace vorn
