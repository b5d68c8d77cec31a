// SPDX-License-Identifier: GPL-3.0-or-later
#include "NormaalStappen.h"

#include <algorithm>
#include <cmath>

#include "Functies.h"
#include "Getallen.h"

namespace vorn {

// Holds the arithmetic and the script of the normal approximation, without drawing anything
// itself. Uit derives the mean, the spread and the boundary k from n and p; the other functions
// compute the exact and approximated chances, the zoom window and its axis. NormaalStapVan decodes
// a step number and returns the actions for that step, taken from one of three tables or, at the
// end, from the verdict. The caller carries the actions out in order and hands the binomial chance
// back in for the verdict.
NormaalGetallen NormaalGetallen::Uit(int n, double p) {
  NormaalGetallen g;
  g.n = std::max(1, n);
  // NaN is caught apart because clamp would let it through.
  g.p = std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 1.0);
  g.mu = g.n * g.p;
  g.sigma = std::sqrt((1 - g.p) * g.n * g.p);
  // Keeps k an outcome that n trials can give. With n = 100 and p = 0.5, μ is 50 and σ is 5, so k
  // becomes 45.
  g.k = std::clamp(NormaalGrens(g.mu, g.sigma), 0, g.n);
  return g;
}

double NormaalGetallen::Phi(double x) const { return NormCdf(x, mu, sigma); }

// Picks the whole number one σ below the mean, or one σ above it when that falls under 1. For n =
// 10 and p = 0.1, μ - σ is about 0.05 and rounds to 0, so μ + σ, about 1.95, gives 2.
int NormaalGrens(double mu, double sigma) {
  const int k = Rond(mu - sigma);
  return k < 1 ? Rond(mu + sigma) : k;
}

// Kinds below 1 count as 1, and kinds above 3 as 3.
Kansvorm KansvormVan(int soort) {
  if (soort <= 1) return Kansvorm::TotEnMet;
  return soort == 2 ? Kansvorm::Gelijk : Kansvorm::Vanaf;
}

// Sums both ends inclusive, so k itself counts in "at most" and in "at least". With n = 100 and k
// = 45 the sums run over 0 to 45 and 45 to 100.
double BinomialeKans(const NormaalGetallen& g, Kansvorm vorm) {
  if (vorm == Kansvorm::Gelijk) return BinomPmf(g.n, g.k, g.p);
  const int van = vorm == Kansvorm::TotEnMet ? 0 : g.k;
  const int tot = vorm == Kansvorm::TotEnMet ? g.k : g.n;
  double som = 0;
  for (int i = van; i <= tot; ++i) som += BinomPmf(g.n, i, g.p);
  return som;
}

// Applies the continuity correction: each whole outcome stands for a strip from half below to half
// above it. For k = 45 the three forms use Φ(45.5), Φ(45.5) - Φ(44.5) and 1 - Φ(44.5).
double NormaleBenadering(const NormaalGetallen& g, Kansvorm vorm) {
  switch (vorm) {
    case Kansvorm::TotEnMet:
      return g.Phi(g.k + 0.5);
    case Kansvorm::Gelijk:
      return g.Phi(g.k + 0.5) - g.Phi(g.k - 0.5);
    case Kansvorm::Vanaf:
      break;
  }
  return 1 - g.Phi(g.k - 0.5);
}

QString KnopTekst(Kansvorm vorm, int k) {
  const QString teken = vorm == Kansvorm::Gelijk     ? QStringLiteral("=")
                        : vorm == Kansvorm::TotEnMet ? QStringLiteral("<=")
                                                     : QStringLiteral(">=");
  return QStringLiteral("P (X %1 %2 )").arg(teken).arg(k);
}

// Expects an absolute difference. The limits fall in the poorer class: exactly 0.0005 is "vrij
// goed" and exactly 0.005 is "niet zo goed".
QString Oordeel(double verschil) {
  if (verschil < 0.0005) return QStringLiteral("De benadering is erg goed!");
  if (verschil < 0.005) return QStringLiteral("De benadering is vrij goed!");
  return QStringLiteral("De benadering is niet zo goed!");
}

ZoomVenster ZoomCategorieen(Kansvorm vorm, int k, int eerste, int laatste) {
  // The upper end is raised first, because clamp requires bounds in order.
  laatste = std::max(eerste, laatste);
  k = std::clamp(k, eerste, laatste);
  ZoomVenster z;
  switch (vorm) {
    case Kansvorm::TotEnMet:
      // Leaves three categories past k and fills up to eleven on the side being summed: k = 45 in
      // a chart of 30 to 70 shows 38 to 48. Near the lower end of the chart the window is shorter.
      z.Hoog = std::min(k + 3, laatste);
      z.Laag = std::max({0, z.Hoog - 10, eerste});
      break;
    case Kansvorm::Gelijk:
      z.Laag = std::max({0, k - 3, eerste});
      z.Hoog = std::min(k + 3, laatste);
      break;
    case Kansvorm::Vanaf:
      z.Laag = std::max({0, k - 3, eerste});
      // Mirrors the first case: k = 45 shows 42 to 52, and k = 68 in a chart ending at 70 shows 65
      // to 70.
      z.Hoog = z.Laag + std::min(10, laatste - z.Laag);
      break;
  }
  return z;
}

ZoomAs ZoomSchaal(int maxWaarde) {
  ZoomAs as;
  // Puts the top one hundredth above maxWaarde, and the step then grows until at most six fit. For
  // 24 the top is 0.25; a step of 0.04 gives 6.25 parts, so it becomes 0.05. The top is never
  // zero, even for an empty chart.
  as.Maximum = (std::max(0, maxWaarde) + 1) * 0.01;
  as.Stap = 0.01;
  while (as.Maximum / as.Stap > 6) as.Stap += 0.01;
  return as;
}

namespace {

// The texts of one demonstration, in the formats its numbers are shown in.
struct Opmaak {
  // A reference, so an Opmaak must not outlive the numbers it was made from.
  const NormaalGetallen& g;
  QChar sep;

  QString S(double v) const { return KortsteVorm(v, sep); }
  QString Mu() const { return VasteNotatie(g.mu, 2, 5, sep); }
  QString Sigma() const { return VasteNotatie(g.sigma, 4, 8, sep); }
  // Divides by σ; NormaalStapVan turns away numbers without spread before it makes an Opmaak.
  QString Z(double x) const { return VasteNotatie((x - g.mu) / g.sigma, 3, 6, sep); }
  QString P(double v) const { return VasteNotatie(v, 4, 5, sep); }
  // The standardised fraction of Φ: x minus μ over σ.
  QString Teller(double x) const { return S(x) + QStringLiteral(" - ") + Mu(); }
};

// These builders fill Actie by position, so their values must follow the order of its members.
// Values that an action does not use are left empty or zero.
Actie Tekst(const QString& t, TColor kleur, Plek x, double rij) { return {Doe::Tekst, t, {}, kleur, x, rij, 0, 0}; }
Actie Ongeveer(const QString& t, Plek x, double rij) { return {Doe::Ongeveer, t, {}, clRed, x, rij, 0, 0}; }
Actie ZetX(Plek x) { return {Doe::ZetX, {}, {}, clBlack, x, 0, 0, 0}; }
Actie ZetY(double rij) { return {Doe::ZetY, {}, {}, clBlack, Plek::Marge, rij, 0, 0}; }
// Carries no position of its own: it is drawn at the current TekstX and the row of the last ZetY,
// so a ZetY has to come first.
Actie Phi(const QString& arg, const QString& noemer = {}) {
  return {Doe::Phi, arg, noemer, clRed, Plek::TekstX, 0, 0, 0};
}
Actie Arceer(double van, double tot) { return {Doe::Arceer, {}, {}, clRed, Plek::Marge, 0, van, tot}; }
Actie Grenzen(double van, double tot) { return {Doe::Grenzen, {}, {}, clRed, Plek::Marge, 0, van, tot}; }

const QString kMis = QStringLiteral(" dan gaat het mis,");

// Steps 0 to 4 work out the uncorrected area up to k, and steps 5 to 9 repeat it up to k + 0.5.
// With k = 45, μ = 50 and σ = 5 this goes from Φ(-1) = 0.1587 to Φ(-0.9) = 0.1841.
std::vector<Actie> TotEnMet(int stap, const Opmaak& o, const ZoomVenster& zoom) {
  const double k = o.g.k;
  switch (stap) {
    case 0:
      return {Tekst(QStringLiteral("Als we de oppervlakte nemen"), clBlack, Plek::Marge, 5.5),
              Tekst(QStringLiteral("tot ") + o.S(k), clBlue, Plek::Marge, 6.5), Tekst(kMis, clBlack, Plek::TekstX, 6.5),
              Tekst(QStringLiteral("kijk maar:"), clBlack, Plek::Marge, 7.5), Arceer(zoom.Laag - 0.7, k)};
    case 1:
      return {ZetX(Plek::HalveMarge), ZetY(10), Phi(o.Teller(k), o.Sigma())};
    case 2:
      return {Ongeveer({}, Plek::TekstX, 9.9), ZetY(10), Phi(o.Z(k))};
    case 3:
      return {Ongeveer(o.P(o.g.Phi(k)), Plek::Rechts, 10.9)};
    case 4:
      return {Tekst(QStringLiteral("We vergeten een heel stuk."), clBlue, Plek::Marge, 13)};
    case 5:
      // Equal bounds mark one boundary, and the shading adds just the half strip that was left
      // out.
      return {Tekst(QStringLiteral("We moeten corrigeren,"), clBlack, Plek::Marge, 14.5),
              Tekst(QStringLiteral("in dit geval naar rechts."), clBlack, Plek::Marge, 15.5), Grenzen(k + 0.5, k + 0.5),
              Arceer(k, k + 0.5)};
    case 6:
      return {Tekst(QStringLiteral("Dus opp. tot ") + o.S(k + 0.5) + QStringLiteral("."), clBlue, Plek::Marge, 17)};
    case 7:
      return {ZetX(Plek::HalveMarge), ZetY(20), Phi(o.Teller(k + 0.5), o.Sigma())};
    case 8:
      return {Ongeveer({}, Plek::TekstX, 20), ZetY(20), Phi(o.Z(k + 0.5))};
    case 9:
      return {Ongeveer(o.P(o.g.Phi(k + 0.5)), Plek::Rechts, 21.5)};
    default:
      return {};
  }
}

// Needs no uncorrected attempt, since the area up to k minus the area up to k would be nothing. It
// works out Φ at k + 0.5 and at k - 0.5 in turn, then subtracts.
std::vector<Actie> Gelijk(int stap, const Opmaak& o) {
  const double k = o.g.k;
  switch (stap) {
    case 0:
      return {Tekst(QStringLiteral("Uit de grafiek blijkt dat de"), clBlack, Plek::Marge, 5.5),
              Tekst(QStringLiteral("oppervlakte van de gele staaf"), clBlack, Plek::Marge, 6.5),
              Tekst(QStringLiteral("het best te benaderen is met"), clBlack, Plek::Marge, 7.5),
              Tekst(QStringLiteral("de oppervlakte onder de rode"), clBlack, Plek::Marge, 8.5),
              Tekst(QStringLiteral("normale verdeling van "), clBlack, Plek::Marge, 9.5),
              Tekst(o.S(k - 0.5) + QStringLiteral(" t/m ") + o.S(k + 0.5), clRed, Plek::Midden, 10.5),
              Grenzen(k - 0.5, k + 0.5),
              Arceer(k - 0.5, k + 0.5)};
    case 1:
      return {Tekst(QStringLiteral("Neem de oppervlakte tot ") + o.S(k + 0.5), clBlue, Plek::Marge, 12)};
    case 2:
      return {ZetX(Plek::HalveMarge), ZetY(14.5), Phi(o.Teller(k + 0.5), o.Sigma())};
    case 3:
      return {Ongeveer({}, Plek::TekstX, 14.5), ZetY(14.5), Phi(o.Z(k + 0.5))};
    case 4:
      return {Ongeveer(o.P(o.g.Phi(k + 0.5)), Plek::Rechts, 15.5)};
    case 5:
      return {Tekst(QStringLiteral("MIN de oppervlakte tot ") + o.S(k - 0.5), clBlue, Plek::Marge, 17)};
    case 6:
      return {ZetX(Plek::HalveMarge), ZetY(19.5), Phi(o.Teller(k - 0.5), o.Sigma())};
    case 7:
      return {Ongeveer({}, Plek::TekstX, 19.5), ZetY(19.5), Phi(o.Z(k - 0.5))};
    case 8:
      return {Ongeveer(o.P(o.g.Phi(k - 0.5)), Plek::Rechts, 20.5)};
    case 9:
      return {Tekst(QStringLiteral("Dus: ") + o.P(o.g.Phi(k + 0.5)) + QStringLiteral(" - ") + o.P(o.g.Phi(k - 0.5)),
                    clBlue, Plek::Marge, 22.25)};
    case 10:
      // Subtracts the unrounded values, so the last digit can differ from the rounded numbers of
      // step 9. It continues that line at TekstX and must therefore follow it directly.
      return {Tekst(QStringLiteral(" = ") + o.P(o.g.Phi(k + 0.5) - o.g.Phi(k - 0.5)), clBlue, Plek::TekstX, 22.25)};
    default:
      return {};
  }
}

// Mirrors TotEnMet, with the correction to the left and each area as 1 - Φ. With k = 45, μ = 50
// and σ = 5 the result goes from 0.8413 to 0.8643.
std::vector<Actie> Vanaf(int stap, const Opmaak& o, const ZoomVenster& zoom) {
  const double k = o.g.k;
  const QString eenMin = QStringLiteral("1 - ");
  switch (stap) {
    case 0:
      return {Tekst(QStringLiteral("Als we de oppervlakte nemen"), clBlack, Plek::Marge, 5.5),
              Tekst(QStringLiteral("vanaf ") + o.S(k), clBlue, Plek::Marge, 6.5),
              Tekst(kMis, clBlack, Plek::TekstX, 6.5), Tekst(QStringLiteral("kijk maar:"), clBlack, Plek::Marge, 7.5),
              Arceer(k, zoom.Hoog + 0.7)};
    // Shades only to just past the last zoomed category, while the formula counts the whole right
    // tail.
    case 1:
      // The "1 - " is written first, and Phi then follows at TekstX, so no ZetX comes between
      // them.
      return {Tekst(eenMin, clRed, Plek::HalveMarge, 9.9), ZetY(10), Phi(o.Teller(k), o.Sigma())};
    case 2:
      return {ZetX(Plek::DrieMarge), Ongeveer(eenMin, Plek::TekstX, 11.9), ZetY(12), Phi(o.Z(k))};
    case 3:
      return {Ongeveer(o.P(1 - o.g.Phi(k)), Plek::Rechts, 11.9)};
    case 4:
      return {Tekst(QStringLiteral("We vergeten een heel stuk."), clBlue, Plek::Marge, 13)};
    case 5:
      return {Tekst(QStringLiteral("We moeten corrigeren,"), clBlack, Plek::Marge, 14.5),
              Tekst(QStringLiteral("in dit geval naar links."), clBlack, Plek::Marge, 15.5), Grenzen(k - 0.5, k - 0.5),
              Arceer(k - 0.5, k)};
    case 6:
      return {Tekst(QStringLiteral("Dus opp. vanaf ") + o.S(k - 0.5) + QStringLiteral("."), clBlue, Plek::Marge, 17)};
    case 7:
      return {Tekst(eenMin, clRed, Plek::HalveMarge, 19.9), ZetY(20), Phi(o.Teller(k - 0.5), o.Sigma())};
    case 8:
      return {ZetX(Plek::DrieMarge), Ongeveer(eenMin, Plek::TekstX, 21.9), ZetY(22), Phi(o.Z(k - 0.5))};
    case 9:
      return {Ongeveer(o.P(1 - o.g.Phi(k - 0.5)), Plek::Rechts, 21.9)};
    default:
      return {};
  }
}

// The step after the last formula: how far the approximation lies from the binomial chance.
constexpr int kOordeelStap[] = {0, 10, 11, 10};

}  // namespace

NormaalStapInhoud NormaalStapVan(int nr, const NormaalGetallen& g, double kans, const ZoomVenster& zoom,
                                 QChar scheiding) {
  NormaalStapInhoud inhoud;
  const int soort = nr / 100, stap = nr % 100;
  // The range of soort is tested before it indexes kOordeelStap. Step 110 is the verdict of kind
  // 1, while 111 does not exist.
  if (nr < 100 || soort > 3 || g.Ontaard() || stap > kOordeelStap[soort]) return inhoud;
  inhoud.bestaat = true;
  const Kansvorm vorm = KansvormVan(soort);
  if (stap == kOordeelStap[soort]) {
    // kans must still be the binomial chance here, not the difference that this step itself
    // returns in accu.
    const double verschil = std::fabs(kans - NormaleBenadering(g, vorm));
    inhoud.accu = verschil;
    inhoud.acties = {Tekst(Oordeel(verschil), clRed, Plek::Marge, 23.5)};
    return inhoud;
  }
  const Opmaak o{g, scheiding};
  if (vorm == Kansvorm::TotEnMet)
    inhoud.acties = TotEnMet(stap, o, zoom);
  else if (vorm == Kansvorm::Gelijk)
    inhoud.acties = Gelijk(stap, o);
  else
    inhoud.acties = Vanaf(stap, o, zoom);
  return inhoud;
}

}  // namespace vorn
