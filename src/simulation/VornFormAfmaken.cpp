// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerated finish of a series and its completion: texts, result table, final charts.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "Afmaken.h"
#include "Experiment.h"
#include "Functies.h"
#include "Kengetallen.h"
#include "Loopbesturing.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "TheorieTabel.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn {

SerieScherm VornForm::Scherm() {
  SerieScherm scherm;
  scherm.ToonTekst = [this] { Tekst->Toon(s_.TekstBitmap); };
  scherm.ToonPlaatje = [this] { Plaatje->Toon(s_.PlaatjeBitmap); };
  scherm.ZetStatus = [this](const QString& tekst) { StatusBalk->setText(tekst); };
  // Einde and the close box are heard within a millisecond, and after the last run.
  auto pauze = std::make_shared<BerichtenPauze>([] { QApplication::processEvents(); });
  scherm.VerwerkBerichten = [this, pauze] { pauze->NaRun(s_.AantalGedaan >= s_.AantalGevraagd); };
  return scherm;
}

QString VornForm::RiskItemTekst() const { return RiskBox->Item(std::max(0, RiskBox->ItemIndex())); }

void VornForm::VersneldAfmaken() {
  Klok->stop();
  SlowButton->hide();
  QuickButton->hide();
  ZetSnelheid(-1);
  AfmaakLus(s_, LeesInstellingen(), RiskItemTekst(), Scherm());
  // Einde during the loop cleared Afmaken and has shown the settings already.
  if (s_.Afmaken) SerieKlaar();
}

void VornForm::SerieKlaar() {
  // What the series' wait had not made ready yet would only delay the end and what follows it.
  kleurKlok_->stop();
  FinishButton->setEnabled(false);
  {
    // The end of a series keeps much of what the running series showed: only what differs is
    // drawn and shown again.
    const Opnemen tekst(s_.TekstBitmap), plaatje(s_.PlaatjeBitmap);
    SchrijfEinde();
  }
  FormPaint();
  ToonErbij();
}

TabelOmgeving VornForm::EindTabelOmgeving() const {
  const Instellingen inst = LeesInstellingen();
  TabelOmgeving omgeving;
  omgeving.SteenWaarde = inst.SteenWaarde;
  omgeving.RiskItem = inst.RiskItem;
  omgeving.PakWaarde = inst.PakWaarde;
  omgeving.Plaatje = Plaatje->geometry();
  omgeving.VensterBreedte = width();
  omgeving.LabelFontPixels = std::max(1, 17 * schaalM_ / schaalD_);
  omgeving.EindGrafieken = true;
  return omgeving;
}

namespace {

// Draws a widget, shown or not, into an image of its size on the screen's density.
void TekenOngezien(QWidget* w) {
  const qreal dichtheid = w->devicePixelRatioF();
  QImage beeld((QSizeF(w->size()) * dichtheid).toSize(), QImage::Format_ARGB32_Premultiplied);
  beeld.setDevicePixelRatio(dichtheid);
  beeld.fill(Qt::transparent);
  w->render(&beeld);
}

}  // namespace

bool VornForm::BereidEindeVoor() {
  switch (eindeVoorbereid_++) {
    case 0: {
      // The table filled as the end fills it, in a place never shown; the text side's font,
      // which the fitting leaves at its size, as it was.
      if (!proefHouder_) {
        proefHouder_ = new QWidget(this);
        proefHouder_->setObjectName(QStringLiteral("EindProef"));
        proefHouder_->hide();
        proefTabel_ = new QTableWidget(proefHouder_);
        proefTabel_->setEnabled(false);
      }
      proefHouder_->resize(size());
      const TFont font = s_.TekstBitmap.canvas().Font;
      VulTheorieTabel(s_, proefTabel_, s_.Diagram1, EindTabelOmgeving());
      s_.TekstBitmap.canvas().Font = font;
      TekenOngezien(proefTabel_);
      return true;
    }
    case 1: {
      // The status line with the end's request, drawn and given back its own text.
      const QString tekst = StatusBalk->text();
      StatusBalk->setText(QStringLiteral("Geef aantal nieuwe simulaties in"));
      TekenOngezien(StatusBalk);
      StatusBalk->setText(tekst);
      return true;
    }
    case 2:
      // The panel for more runs, with what of it the series hides.
      TekenOngezien(ErbijPanel);
      TekenOngezien(SimuLabel);
      TekenOngezien(ErbijLabel);
      TekenOngezien(ErbijEdit);
      return true;
    case 3:
      TekenOngezien(StartButton);
      return true;
    case 4: {
      // The closing texts and the mean and spread, written as the end writes them beside the
      // table filled first, on a text side nobody sees: the fonts of their sizes and their large letters are
      // kept. The mean and spread are of the runs so far, in the size the end's will take.
      Bitmap proef;
      proef.ZetKladGrootte(s_.TekstBitmap.Width(), s_.TekstBitmap.Height());
      proef.canvas().Font = s_.TekstBitmap.canvas().Font;
      const int tekstX = s_.TekstX;
      const double onder = SchrijfKlaarTeksten(s_, LeesInstellingen(), RiskItemTekst(), &proef);
      SchrijfKengetallen(s_, KengetallenRuimte(onder, proefTabel_->geometry()), &proef);
      s_.TekstX = tekstX;
      return true;
    }
    case 5: {
      // The texts beside the final charts, the same way on a picture side nobody sees.
      const ExperimentBeschrijving* e = HuidigExperiment(s_);
      if (!e || !e->EindTeksten) return true;
      Bitmap proef;
      proef.ZetKladGrootte(s_.PlaatjeBitmap.Width(), s_.PlaatjeBitmap.Height());
      proef.canvas().Font = s_.PlaatjeBitmap.canvas().Font;
      const int tekstX = s_.TekstX;
      e->EindTeksten(s_, proef);
      s_.TekstX = tekstX;
      return true;
    }
    default:
      return false;
  }
}

void VornForm::SchrijfEinde() {
  VulBitmap(s_, s_.TekstBitmap, clBtnFace);
  SlowButton->show();
  QuickButton->show();
  const Instellingen inst = LeesInstellingen();
  VulTheorieTabel(s_, EindTabel, s_.Diagram1, EindTabelOmgeving());
  EindTabel->raise();
  s_.Afmaken = 0;
  const double onderTeksten = SchrijfKlaarTeksten(s_, inst, RiskItemTekst());
  kengetallenVak_ = SchrijfKengetallen(s_, KengetallenRuimte(onderTeksten, EindTabel->geometry()));
  TekenEindGrafieken(s_, EindTabel->height());
}

QRect VornForm::KengetallenRuimte(double onderTeksten, const QRect& tabelVak) const {
  // Below the closing texts and, where it reaches over the text side, the result table; above
  // the panel that asks for more runs; a margin from every edge.
  const int m = s_.Marge;
  int boven = Rond(onderTeksten * s_.RegelHoogte) + m / 2;
  const QRect tabel = tabelVak.translated(-Tekst->pos());
  if (tabel.left() < Tekst->width()) boven = std::max(boven, tabel.bottom() + 1 + m / 2);
  const int onder = ErbijPanel->y() - Tekst->y() - m / 4;
  return QRect(QPoint(m, boven), QPoint(s_.TekstBitmap.Width() - m - 1, onder - 1));
}

void VornForm::ToonErbij() {
  s_.Afmaken = 0;
  besturing_->ZetCompleet(true);
  StatusBalk->setText(QStringLiteral("Geef aantal nieuwe simulaties in"));
  ErbijPanel->show();
  SimuLabel->move(SimuLabel->x(), Rond(s_.Schaal * 5));
  ErbijLabel->show();
  ErbijEdit->show();
  StartButton->show();
  ErbijEdit->setFocus();
  // Already focused after an earlier batch, it gets no focus event that would select its text.
  ErbijEdit->selectAll();
}

}  // namespace vorn
