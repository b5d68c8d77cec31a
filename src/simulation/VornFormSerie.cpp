// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a series of experiments 1 to 9: the charts' categories and captions, the empty
// charts, the Risk cross table, the lotto heading and the crate of apples.
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <array>

#include "Functies.h"
#include "Onderdelen.h"
#include "Staafdiagram.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Trekken.h"
#include "VornForm.h"

namespace vorn {

namespace {

struct Beschrijving {
  int laag, hoog;
  bool liggend;
  double stap;
  const char* asNaam;
};

void Beschrijf(const Toestand& s, TDiagram& d, const Beschrijving& b, bool metTussenruimte) {
  d.Laag = b.laag;
  d.Hoog = std::min(b.hoog, b.laag + MaxCategorieen - 1);
  if (metTussenruimte) d.Tussenruimte = Rond(2 * s.Schaal);
  d.Procent = true;
  d.Maximum = 1.0;
  d.Stap = b.stap;
  d.Liggend = b.liggend;
  d.WaardeNaam = QStringLiteral("rel. freq.");
  d.AsNaam = QString::fromUtf8(b.asNaam);
  for (int i = d.Laag; i <= d.Hoog; ++i) {
    d.Waarde(i) = 0;
    d.Naam(i) = QString::number(i);
  }
}

void TekenLeeg(Toestand& s, Bitmap& doel, const TRect& vak, const TDiagram& d, int markering) {
  TekenDiagram(s, doel, vak, d, clBlue, markering, clRed, 0);
}

}  // namespace

void VornForm::SerieVoorbereiden() {
  const int nr = s_.SimulatieNr;
  const int n = SteenEdit->value();
  const int m = s_.Marge, r = s_.RegelHoogte;
  TDiagram& d1 = s_.Diagram1;
  Bitmap& plaatje = s_.PlaatjeBitmap;
  Bitmap& tekst = s_.TekstBitmap;
  const TRect heelPlaatje{m, m, plaatje.Width() - m, plaatje.Height() - m};
  const TRect onderKop{m, 5 * r + m, tekst.Width() - m, tekst.Height() - m};
  switch (nr) {
    case 1:
      Beschrijf(s_, d1, {n, 6 * n, false, 0.05, "    som"}, true);
      TekenLeeg(s_, plaatje, heelPlaatje, d1, -1);
      break;
    case 2:
      Beschrijf(s_, d1, {0, 1, true, 0.1, "  Winnaar"}, true);
      d1.Naam(0) = QStringLiteral("Ad");
      d1.Naam(1) = QStringLiteral("Dik");
      TekenRiskKader();
      TekenLeeg(s_, plaatje, TRect{m, m, plaatje.Width() - m, plaatje.Height() / 4}, d1, 1);
      break;
    case 3:
      // The Galton chart gets the same gap as the others; the first tick draws it.
      Beschrijf(s_, d1, {0, n, false, 0.2, "bakje"}, true);
      d1.WaardeNaam = QStringLiteral("rel.freq.");
      for (int i = 0; i <= n; ++i) d1.Naam(i) = QString::number(i + 1);
      s_.GaltonHoogte = n;
      break;
    case 4:
      Beschrijf(s_, d1, {0, n, true, 0.1, "    enen"}, true);
      TekenLeeg(s_, plaatje, heelPlaatje, d1, -1);
      break;
    case 5:
      Beschrijf(s_, d1, {0, n, false, 0.1, "   kop"}, true);
      TekenLeeg(s_, plaatje, heelPlaatje, d1, -1);
      break;
    case 6:
      Beschrijf(s_, d1, {0, n, false, 0.1, " Goed"}, true);
      TekenLeeg(s_, tekst, onderKop, d1, -1);
      break;
    case 7: {
      const int k = Rond(s_.KopVornWaarde);
      Beschrijf(s_, d1, {0, k + 1, false, 0.1, " Goed"}, true);
      d1.Naam(k) = QStringLiteral("1e");
      d1.Naam(k + 1) = QStringLiteral("2e");
      SchrijfLottoKop();
      TekenLeeg(s_, tekst, onderKop, d1, -1);
      break;
    }
    case 8: {
      static const std::array<const char*, 9> namen = {
          "Poker", "Carré", "Grote straat", "Kleine Straat", "Full House", "3 Dezelfde", "2 Paar", "1 Paar", "Rommel"};
      Beschrijf(s_, d1, {0, 8, true, 0.1, "   Resultaat"}, true);
      for (int i = 0; i <= 8; ++i) d1.Naam(i) = QString::fromUtf8(namen[std::size_t(i)]);
      TekenLeeg(s_, plaatje, heelPlaatje, d1, -1);
      break;
    }
    case 9: {
      const int k = PakAantal->value();
      Beschrijf(s_, d1, {0, k, false, 0.1, " Rot"}, true);
      Beschrijf(s_, s_.Diagram2, {0, k, false, 0.1, " Rot"}, true);
      SchrijfTekst(s_, QStringLiteral("Met terugleggen"), clRed, false, -1, 0, 1.5, &tekst);
      SchrijfTekst(s_, QStringLiteral("Zonder terugleggen"), clRed, false, -1, 13, 1.5, &tekst);
      const int h = (tekst.Height() - 2 * m - 4 * r) / 2;
      TekenLeeg(s_, tekst, TRect{m, r + m, tekst.Width() - m, h + r + m}, d1, d1.Laag - 1);
      TekenLeeg(s_, tekst, TRect{m, h + 4 * r + m, tekst.Width() - m, tekst.Height() - m}, s_.Diagram2,
                s_.Diagram2.Laag - 1);
      TekenKrat(s_, LeesInstellingen(), true);
      break;
    }
    default:
      return;
  }
  // The first tick of the series comes at once, not one interval later.
  Klokstand.Tag = 0;
  Klok->start();
  KlokTimer();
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
