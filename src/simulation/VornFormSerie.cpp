// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a series: the empty charts with the experiment's categories, the Risk cross
// table, the lotto heading and the crate of apples.
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "Canvas.h"
#include "Cellen.h"
#include "Experiment.h"
#include "Functies.h"
#include "Loopbesturing.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Trekken.h"
#include "VornForm.h"

namespace vorn {

void VornForm::SerieVoorbereiden() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  if (!e || !e->IsSimulatie()) return;
  const Instellingen inst = LeesInstellingen();
  // The explanation screen draws in TekenVak too; a series starts from the experiment's own.
  e->ZetTekenVakken(s_);
  TDiagram& d1 = s_.Diagram1;
  e->Categorieen(s_, inst, d1);
  if (IsExperiment(s_, Experiment::Appels)) e->Categorieen(s_, inst, s_.Diagram2);
  Canvas::VergeetLaterKopieen();
  if (e->Voorbereiden) e->Voorbereiden(s_, inst);
  eindeVoorbereid_ = 0;
  kleurKlok_->start();
  ZetTheorieMarken(inst);
  BeginVerloop();
  Bitmap& tekst = s_.TekstBitmap;
  Bitmap& grafiekDoek = e->GrafiekOpTekst ? tekst : s_.PlaatjeBitmap;
  switch (e->Soort) {
    case Experiment::Risk:
      TekenRiskKader();
      break;
    case Experiment::Galton:
      s_.GaltonHoogte = inst.SteenWaarde;
      break;
    case Experiment::Lotto:
      SchrijfLottoKop();
      break;
    case Experiment::Appels:
      SchrijfTekst(s_, QStringLiteral("Met terugleggen"), clRed, false, TekstMidden, 0, 1.5, &tekst);
      SchrijfTekst(s_, QStringLiteral("Zonder terugleggen"), clRed, false, TekstMidden, 13, 1.5, &tekst);
      break;
    default:
      break;
  }
  // The Galton chart waits for the board: the first tick draws both.
  if (!IsExperiment(s_, Experiment::Galton)) {
    TekenGrafiek(s_, grafiekDoek, s_.TekenVak, d1, e->VasteMarkering);
    if (IsExperiment(s_, Experiment::Appels)) {
      TekenGrafiek(s_, tekst, s_.TekenVak2, s_.Diagram2, -1);
      TekenKrat(s_, inst, true);
    }
  }
  // The first tick of the series comes at once, not one interval later.
  besturing_->StartKlok();
  KlokTimer();
}

void VornForm::MaakKleurKopie() {
  // A finish shows no dice; the runs after it colour what they still need themselves.
  if (s_.Afmaken == 0 && (Canvas::MaakLaterKopie() || BereidEindeVoor())) return;
  kleurKlok_->stop();
}

void VornForm::TekenRiskKader() {
  Bitmap& b = s_.PlaatjeBitmap;
  Canvas& c = b.canvas();
  SchrijfTekst(s_, QString(), clBlue, false, 0, 0, 0.9, &b);
  c.Font.Color = clBlack;
  const int y0 = s_.TekstBitmap.Height() / 3;
  const int k = c.TextWidth(QStringLiteral("AAAA"));
  const int m = s_.Marge, r = s_.RegelHoogte;
  for (int i = 1; i <= 12; ++i) s_.WerkRij[std::size_t(i)] = 0;
  const QString punt = QStringLiteral("·");
  for (int a = 1; a <= 6; ++a) {
    c.TextOut(8 * m + a * k, y0, QString::number(a));
    c.TextOut(9 * m, y0 + a * r, QString::number(a));
    c.TextOut(9 * m + 7 * k, y0 + a * r, punt);
    c.TextOut(8 * m + a * k, y0 + 8 * r, punt);
    for (int d = 1; d <= 6; ++d) {
      s_.RiskTabel[std::size_t(a)][std::size_t(d)] = 0;
      c.TextOut(8 * m + a * k, y0 + d * r, punt);
    }
  }
  c.Pen.Color = clBlack;
  c.Pen.Width = std::max(1, Rond(s_.Schaal));
  c.MoveTo(8 * m, y0 + 7 * r);
  c.LineTo(8 * m + 7 * k, y0 + 7 * r);
  c.MoveTo(8 * m + 7 * k, y0);
  c.LineTo(8 * m + 7 * k, y0 + 7 * r);

  const int item = RiskBox->ItemIndex();
  SchrijfTekst(s_, QStringLiteral("Hoogste"), clRed, false, m, 11, 1, &b);
  SchrijfTekst(s_, QStringLiteral("Dik bij"), clRed, false, m, 12, 1, &b);
  SchrijfTekst(s_, item == 2 ? QStringLiteral("2 stenen") : QStringLiteral("1 steen"), clRed, false, m, 13, 1, &b);
  SchrijfTekst(
      s_, QStringLiteral("Hoogste Ad bij ") + (item == 0 ? QStringLiteral("2 stenen") : QStringLiteral("3 stenen")),
      clBlue, false, 13 * m, 7.5, 1, &b);
  const double rij0 = double(y0) / r;
  SchrijfTekst(s_, QStringLiteral("som kolom"), clBlack, false, 2 * m, rij0 + 7.75, 1, &b);
  SchrijfTekst(s_, QStringLiteral("."), clBlack, false, 9 * m + 7 * k, rij0 + 7.75, 1, &b);
  SchrijfTekst(s_, QStringLiteral("som"), clBlack, false, 9 * m + 7 * k, 7.25, 1, &b);
  SchrijfTekst(s_, QStringLiteral(" rij"), clBlack, false, 9 * m + 7 * k, 8.25, 1, &b);
}

void VornForm::SchrijfLottoKop() {
  Bitmap* tekst = &s_.TekstBitmap;
  SchrijfTekst(
      s_,
      QStringLiteral("Lotto ") + KopVornEdit->text() + QStringLiteral(" uit ") + QString::number(SteenEdit->value()),
      clRed, false, -1, 0.25, 1.5, tekst);
  SchrijfTekst(s_, QStringLiteral("Jouw Lotto-getallen:"), clBlue, false, -1, 1.75, 1.5, tekst);
  const int k = Rond(s_.KopVornWaarde);
  QString getallen;
  for (int i = 0; i < k && i < LottoTabel->columnCount(); ++i)
    if (const QTableWidgetItem* cel = LottoTabel->item(0, i)) getallen += QStringLiteral("  ") + cel->text();
  SchrijfTekst(s_, TrimSpaties(getallen), clRed, false, -1, 3.5, 1.25, tekst);
}

}  // namespace vorn
