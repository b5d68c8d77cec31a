// SPDX-License-Identifier: GPL-3.0-or-later
// The settings inputs: the probability or count field, the spin edits that depend on each other,
// and the pupil's lotto numbers.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "Berichten.h"
#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Hints.h"
#include "Invoer.h"
#include "LottoKeuze.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Trekken.h"
#include "Vorm.h"
#include "VornForm.h"

namespace vorn {

namespace {

// What KopVornEdit holds for the current experiment; any other number reads it as a probability.
KopSoort Kop(const Toestand& s) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  return e && e->MetKopVorn() ? e->Kop.Soort : KopSoort::Kans;
}
bool IsKans(const Toestand& s) { return Kop(s) == KopSoort::Kans; }
bool IsTrekken(const Toestand& s) { return Kop(s) == KopSoort::Trekken; }
bool IsRotte(const Toestand& s) { return Kop(s) == KopSoort::Rotte; }

// The most rotten apples a crate of n may hold, as the experiment allows.
int MaxRot(const Toestand& s, int n) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  return e && e->Kop.Grens ? e->Kop.Grens(n) : n - 1;
}
// Whether PakAantal's label shows the chance of failure.
bool MetPechvorn(const Toestand& s) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  return e && e->MetPechvorn;
}
// The most balls a drum of n may draw: the extra ball must still be there.
int MaxTrekken(int n) { return std::max(2, std::min(6, n - 1)); }

// A step of 0.05 leaves binary noise (ten steps down from 0.5 give 6.9e-17, not 0); ten decimals
// are far more than a pupil types, so rounding to them lands steps exactly on 0, 1 and 0.05 k.
double ZonderRuis(double waarde) { return std::round(waarde * 1e10) / 1e10; }

}  // namespace

void VornForm::ToonKopVorn() {
  const QChar scheiding = DecimaalTeken();
  if (IsKans(s_))
    KopVornEdit->setText(VasteNotatie(s_.KopVornWaarde, 4, 5, scheiding));
  else
    KopVornEdit->setText(KortsteVorm(Rond(s_.KopVornWaarde), scheiding));
}

void VornForm::ZetPechvorn() {
  PakAantalLabel->setText(QStringLiteral("Pechvorn  q = 1 - p = ") +
                          VasteNotatie(1 - s_.KopVornWaarde, 4, 5, DecimaalTeken()));
}

void VornForm::ZetPakGrens() {
  const int n = SteenEdit->value();
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->MetPakAantal) return;
  const int grens = n <= e->PakMax ? n - 1 : e->PakMax;
  // Never more apples taken than the crate holds, and never fewer than the two the edit starts at.
  PakAantal->setMaximum(std::max(PakAantal->minimum(), std::min(grens, n)));
}

// The numbers the pupil saw (or chose) are the ones played: only a new count draws new ones.
// Leaving the edit again, as clicking START after Enter does, must not.
void VornForm::ZetTrekAantal(int k) {
  const bool anders = k != Rond(s_.KopVornWaarde) || int(LottoGetallen().size()) != k;
  s_.KopVornWaarde = k;
  ToonKopVorn();
  if (anders) KiesLottoGetallen();
}

void VornForm::KopVornEditExit() {
  const int n = SteenEdit->value();
  const QString tekst = KopVornEdit->text();
  if (IsTrekken(s_)) {
    ZetTrekAantal(std::clamp(LeesGeheel(tekst).value_or(4), 2, MaxTrekken(n)));
  } else if (IsRotte(s_)) {
    const int grens = std::max(1, MaxRot(s_, n));
    s_.KopVornWaarde = std::clamp(LeesGeheel(tekst).value_or(grens), 1, grens);
    ToonKopVorn();
  } else {
    s_.KopVornWaarde = std::clamp(LeesReeel(tekst).value_or(0.5), 0.0, 1.0);
    ToonKopVorn();
  }
  if (MetPechvorn(s_)) ZetPechvorn();
}

void VornForm::KopVornSpinButtonUpClick() {
  const int n = SteenEdit->value();
  if (IsTrekken(s_)) {
    ZetTrekAantal(std::min(Rond(s_.KopVornWaarde) + 1, MaxTrekken(n)));
  } else if (IsRotte(s_)) {
    s_.KopVornWaarde = std::max(1.0, std::min(s_.KopVornWaarde + 1, double(MaxRot(s_, n))));
    ToonKopVorn();
  } else {
    s_.KopVornWaarde = ZonderRuis(std::min(s_.KopVornWaarde + 0.05, 1.0));
    KopVornEdit->setText(VasteNotatie(s_.KopVornWaarde, 4, 1, DecimaalTeken()));
  }
  if (MetPechvorn(s_)) ZetPechvorn();
}

void VornForm::KopVornSpinButtonDownClick() {
  if (IsTrekken(s_)) {
    ZetTrekAantal(std::max(Rond(s_.KopVornWaarde) - 1, 2));
  } else if (IsRotte(s_)) {
    s_.KopVornWaarde = std::max(s_.KopVornWaarde - 1, 1.0);
    ToonKopVorn();
  } else {
    s_.KopVornWaarde = ZonderRuis(std::max(s_.KopVornWaarde - 0.05, 0.0));
    KopVornEdit->setText(VasteNotatie(s_.KopVornWaarde, 4, 1, DecimaalTeken()));
  }
  if (MetPechvorn(s_)) ZetPechvorn();
}

void VornForm::SteenEditExit() {
  const int n = SteenEdit->value();
  if (IsTrekken(s_)) {
    // The drum must hold the k balls and the extra ball, or a draw could never finish.
    const int k = Rond(s_.KopVornWaarde);
    if (k > MaxTrekken(n)) {
      s_.KopVornWaarde = MaxTrekken(n);
      ToonKopVorn();
      KiesLottoGetallen();
      return;
    }
    const std::vector<int> getallen = LottoGetallen();
    if (std::any_of(getallen.begin(), getallen.end(), [n](int g) { return g > n; })) {
      ToonBericht(
          QStringLiteral("Eén (of meer) van jouw gekozen Lotto-getallen is te groot!\r\nIk kies nieuwe getallen!"),
          BerichtSoort::Waarschuwing);
      TrekLottoGetallen(k, n);
      std::vector<int> nieuw;
      for (int i = 1; i <= k; ++i) nieuw.push_back(int(s_.WerkRij[std::size_t(i)]));
      lotto_->ZetGetallen(std::move(nieuw));
    }
  } else if (IsRotte(s_)) {
    const int grens = std::max(1, MaxRot(s_, n));
    if (grens < s_.KopVornWaarde) s_.KopVornWaarde = std::min(double(grens), std::max(s_.KopVornWaarde, 1.0));
    KopVornEdit->setText(KortsteVorm(s_.KopVornWaarde, DecimaalTeken()));
    ZetPakGrens();
  }
}

void VornForm::TrekLottoGetallen(int k, int n) { TrekGetallen(s_, k, n, true); }

void VornForm::KiesLottoGetallen() {
  const int n = SteenEdit->value();
  const int k = std::clamp(Rond(s_.KopVornWaarde), 1, std::min(6, n));
  TrekLottoGetallen(k, n);
  std::vector<int> getallen;
  for (int i = 1; i <= k; ++i) getallen.push_back(int(s_.WerkRij[std::size_t(i)]));
  lotto_->ZetGetallen(std::move(getallen));
}

std::vector<int> VornForm::LottoGetallen() const { return lotto_->Getallen(); }

void VornForm::VeranderButtonClick() {
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  KeuzePanel->hide();
  const QString hint =
      QStringLiteral("|Kies jouw ") + KopVornEdit->text() + QStringLiteral(" Lotto-getallen en druk op \"Klaar\"");
  ZetHint(Plaatje, hint);
  ZetHint(KlaarButton, hint);
  SchrijfTekst(s_,
               QStringLiteral("Kies jouw ") + KortsteVorm(s_.KopVornWaarde, DecimaalTeken()) +
                   QStringLiteral(" Lotto-getallen !"),
               clRed, true, -1, 22, 1, &s_.PlaatjeBitmap);
  ErbijPanel->hide();
  StartButton->hide();
  HelpButton->hide();
  KlaarButton->show();
  lotto_->BeginKiezen(SteenEdit->value(), hint);
  LottoNrChange();
  FormPaint();
}

void VornForm::LottoNrChange() {
  const int gekozen = lotto_->KleurVakjes(SteenEdit->value());
  KlaarButton->setEnabled(gekozen == Rond(s_.KopVornWaarde));
}

void VornForm::KlaarButtonClick() {
  const int n = SteenEdit->value();
  std::vector<int> getallen = lotto_->Aangevinkt(n);
  if (int(getallen.size()) != Rond(s_.KopVornWaarde)) return;
  ZetHint(Plaatje, ZijdeHint());
  lotto_->VerbergVakjes(n);
  for (std::size_t i = 0; i < getallen.size(); ++i) s_.WerkRij[i + 1] = std::uint32_t(getallen[i]);
  lotto_->ZetGetallen(std::move(getallen));
  KlaarButton->hide();
  HelpButton->show();
  ErbijPanel->show();
  StartButton->show();
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  KeuzePanel->show();
  FormPaint();
}

void VornForm::BewaakInvoer() {
  // A series starts only from settings the experiment can finish, however the controls were left.
  // Text typed but never left counts as if it had been left.
  for (QSpinBox* e : {SteenEdit, PakAantal, AantalEdit}) e->interpretText();
  if (!KopVornEdit->isHidden() && KopVornEdit->isModified()) KopVornEditExit();
  const int n = SteenEdit->value();
  if (IsTrekken(s_)) {
    const int k = Rond(s_.KopVornWaarde);
    if (k < 2 || k > MaxTrekken(n)) {
      s_.KopVornWaarde = std::clamp(k, 2, MaxTrekken(n));
      ToonKopVorn();
      KiesLottoGetallen();
      return;
    }
    const auto geldig = [&] {
      std::vector<int> getallen = LottoGetallen();
      std::sort(getallen.begin(), getallen.end());
      return int(getallen.size()) == k && getallen.front() >= 1 && getallen.back() <= n &&
             std::adjacent_find(getallen.begin(), getallen.end()) == getallen.end();
    };
    // Numbers beyond the drum get the warning of leaving the edit; anything else odd a fresh choice.
    if (!geldig()) SteenEditExit();
    if (!geldig()) KiesLottoGetallen();
  } else if (IsRotte(s_)) {
    if (s_.KopVornWaarde < 1) s_.KopVornWaarde = 1;
    SteenEditExit();
  } else if (IsKans(s_)) {
    s_.KopVornWaarde = std::clamp(s_.KopVornWaarde, 0.0, 1.0);
  }
}

}  // namespace vorn
