// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kengetallen.h"

#include <algorithm>
#include <span>

#include "Experiment.h"
#include "Getallen.h"
#include "Spreiding.h"
#include "Tekenen.h"
#include "Vorm.h"

namespace vorn {

namespace {

// The charts of the series whose outcomes are numbers: the apples have one for each way of taking.
std::vector<const TDiagram*> Grafieken(const Toestand& s) {
  const ExperimentBeschrijving* e = HuidigExperiment(s);
  if (!e || !s.Diagram1.MetGetallen) return {};
  if (e->TweeGrafieken) return {&s.Diagram1, &s.Diagram2};
  return {&s.Diagram1};
}

std::size_t Aantal(const TDiagram& d) { return std::size_t(std::clamp(d.Hoog - d.Laag + 1, 0, MaxCategorieen)); }

QString Vier(double v) { return VasteNotatie(v, 4, 15, DecimaalTeken()); }

// The columns of the lines in one text size: a mark, the words, the numbers right-aligned.
struct Kolommen {
  int mark = 0, naam = 0, getal = 0, tussen = 0, rij = 0;
  int Breedte(int getallen) const { return mark + naam + getallen * (tussen + getal); }
};

Kolommen Meet(Canvas& c, const std::vector<KengetalRegel>& regels, const QStringList& koppen) {
  Kolommen k;
  // One em from line to line: the descenders of these words stay clear of the next line's letters.
  k.rij = c.Font.PixelHoogte() + 1;
  k.tussen = c.TextWidth(QStringLiteral("  "));
  k.mark = k.rij;
  for (const KengetalRegel& r : regels) {
    k.naam = std::max(k.naam, c.TextWidth(r.Naam));
    for (const QString& g : r.Getallen) k.getal = std::max(k.getal, c.TextWidth(g));
  }
  for (const QString& kop : koppen) k.getal = std::max(k.getal, c.TextWidth(kop));
  return k;
}

}  // namespace

std::vector<KengetalRegel> KengetalRegels(const Toestand& s) {
  const std::vector<const TDiagram*> grafieken = Grafieken(s);
  if (grafieken.empty()) return {};
  KengetalRegel gemiddelde{QStringLiteral("gemiddelde"), {}, false, MiddenMark::Gemiddelde};
  KengetalRegel verwachting{QStringLiteral("verwachtingswaarde E(X)"), {}, true, MiddenMark::Verwachting};
  KengetalRegel sd{QStringLiteral("standaardafwijking"), {}, false, std::nullopt};
  KengetalRegel sigma{QStringLiteral("standaardafwijking σ(X)"), {}, true, std::nullopt};
  bool metSd = false;
  for (const TDiagram* d : grafieken) {
    const std::size_t n = Aantal(*d);
    const std::span<const double> getallen(d->Getallen.data(), n);
    const Spreiding runs = UitTellingen(getallen, std::span<const double>(d->Waarden.data(), n));
    const Spreiding theorie = UitKansen(getallen, std::span<const double>(d->Theorie.data(), n));
    gemiddelde.Getallen << Vier(runs.Gemiddelde);
    verwachting.Getallen << Vier(theorie.Gemiddelde);
    sd.Getallen << (runs.MetSd ? Vier(runs.Sd) : QString());
    sigma.Getallen << Vier(theorie.Sd);
    metSd = metSd || runs.MetSd;
  }
  std::vector<KengetalRegel> regels{gemiddelde, verwachting};
  if (metSd) regels.push_back(sd);
  regels.push_back(sigma);
  return regels;
}

QStringList KengetalKoppen(const Toestand& s) {
  if (Grafieken(s).size() < 2) return {};
  return {QStringLiteral("met"), QStringLiteral("zonder")};
}

QRect SchrijfKengetallen(Toestand& s, const QRect& vrij, Bitmap* doek) {
  const std::vector<KengetalRegel> regels = KengetalRegels(s);
  if (regels.empty() || vrij.isEmpty()) return {};
  const QStringList koppen = KengetalKoppen(s);
  const int getallen = int(regels.front().Getallen.size());
  const int rijen = int(regels.size()) + (koppen.isEmpty() ? 0 : 1);
  Bitmap& tekst = doek ? *doek : s.TekstBitmap;
  Canvas& c = tekst.canvas();
  c.Font.Bold = false;
  c.Font.Italic = false;
  // The base text size, or the largest smaller one in which all lines fit the free part; at
  // 3840 x 2160 that is dozens of sizes below the base one, so the search starts from the size in
  // proportion to the room the lines take in the base size.
  Kolommen k;
  const auto past = [&](int grootte) {
    c.Font.Size = grootte;
    k = Meet(c, regels, koppen);
    return k.Breedte(getallen) <= vrij.width() && rijen * k.rij <= vrij.height();
  };
  const int basis = s.BasisTekstGrootte;
  int schatting = basis;
  if (basis > 1 && !past(basis))
    schatting = int(basis * std::min(double(vrij.width()) / std::max(1, k.Breedte(getallen)),
                                     double(vrij.height()) / std::max(1, rijen * k.rij)));
  c.Font.Size = GrootsteDiePast(basis, schatting, past);
  k = Meet(c, regels, koppen);
  const int grootte = c.Font.Size;
  const double factor = double(grootte) / std::max(1, s.BasisTekstGrootte);
  const int links = vrij.left(), breedte = k.Breedte(getallen);
  const auto getalRechts = [&](int kolom) { return links + k.mark + k.naam + (kolom + 1) * (k.tussen + k.getal); };
  const auto schrijf = [&](const QString& t, TColor kleur, int x, int y) {
    SchrijfTekst(s, t, kleur, false, x, double(y) / s.RegelHoogte, factor, &tekst);
    c.Font.Size = grootte;  // the factor may round to another size than was fitted
  };
  int y = vrij.top();
  for (int kolom = 0; kolom < koppen.size(); ++kolom)
    schrijf(koppen[kolom], clBlack, getalRechts(kolom) - c.TextWidth(koppen[kolom]), y);
  if (!koppen.isEmpty()) y += k.rij;
  for (const KengetalRegel& r : regels) {
    const TColor kleur = r.Theorie ? clBlack : clBlue;
    if (r.Mark) {
      const int h = std::max(2, k.rij / 2), midden = links + k.mark / 2 - 1;
      const bool verwachting = *r.Mark == MiddenMark::Verwachting;
      const int tip = verwachting ? y + (k.rij - h) / 2 : y + (k.rij + h) / 2;
      TekenMiddenMark(c, *r.Mark, QPoint(midden, tip), h, false);
    }
    schrijf(r.Naam, kleur, links + k.mark, y);
    for (int kolom = 0; kolom < r.Getallen.size(); ++kolom)
      schrijf(r.Getallen[kolom], kleur, getalRechts(kolom) - c.TextWidth(r.Getallen[kolom]), y);
    y += k.rij;
  }
  return QRect(links, vrij.top(), breedte, y - vrij.top());
}

}  // namespace vorn
