// SPDX-License-Identifier: GPL-3.0-or-later
#include "LesUitvoerder.h"

#include <algorithm>

#include "Experiment.h"
#include "Functies.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Vragen.h"

namespace vorn {

namespace {

// The longest wait a lesson may ask for; a script that asks more is mistaken, not patient.
constexpr double MaxWachtSeconden = 60.0;

}  // namespace

// Runs a lesson script as a series of steps. Doorgaan takes lines off regels_, reads them into the
// kept fields velden_ and hands those of the running section to VoerUit, until a command ends the
// step or a field fails. A failed conversion leaves its message in fout_, which Doorgaan turns
// into the result of the step. Text position, target bitmap and line number outlive a step, so
// SchrijfAntwoord can still use those of the question just asked.
LesUitvoerder::LesUitvoerder(Toestand& s) : s_(s) {}

bool LesUitvoerder::LeesRegel() {
  if (regels_.isEmpty()) return false;
  vorn::LeesRegel(regels_.takeFirst(), scheiding_, velden_);
  return true;
}

bool LesUitvoerder::HeeftSectie() const {
  LesRegel v;
  for (const QString& regel : regels_) {
    vorn::LeesRegel(regel, scheiding_, v);
    if (v.Commando == u"[end]") return false;
    int nummer = 0;
    if (!LeesHeelGetal(v.Nummer, nummer)) continue;
    if (hulp_) return nummer < 100;
    if (nummer / 100 == sectie_) return true;
  }
  return false;
}

Bitmap& LesUitvoerder::DoelBitmap() { return velden_.Doel == u"R" ? s_.PlaatjeBitmap : s_.TekstBitmap; }

// Keeps the first message of a step; Doorgaan clears it. The line number is filled in before the
// message, so a percent marker inside a quoted field is not taken for a placeholder.
void LesUitvoerder::Fout(const QString& melding) {
  if (fout_.isEmpty()) fout_ = QStringLiteral("Fout in lesregel %1: %2").arg(regelNummer_).arg(melding);
}

bool LesUitvoerder::Reeel(const QString& veld, const char* naam, double& waarde) {
  if (LeesReeelGetal(veld, scheiding_, waarde)) return true;
  Fout(QStringLiteral("%1 is geen getal (veld %2)").arg(Citaat(veld), QLatin1String(naam)));
  return false;
}

bool LesUitvoerder::Heel(const QString& veld, const char* naam, int& waarde) {
  if (LeesHeelGetal(veld, waarde)) return true;
  Fout(QStringLiteral("%1 is geen heel getal (veld %2)").arg(Citaat(veld), QLatin1String(naam)));
  return false;
}

bool LesUitvoerder::Breuk(const QString& veld, const char* naam, int& a, int& b) {
  // Splits at the first slash: "3/4" gives 3 and 4, while "1/2/3" fails because "2/3" is no whole
  // number.
  const qsizetype p = veld.indexOf(u'/');
  if (p < 0 || !LeesHeelGetal(veld.left(p), a) || !LeesHeelGetal(veld.mid(p + 1), b)) {
    Fout(QStringLiteral("%1 is geen breuk a/b (veld %2)").arg(Citaat(veld), QLatin1String(naam)));
    return false;
  }
  // ZetPositie divides by b, so a zero has to stop here.
  if (b == 0) {
    Fout(QStringLiteral("deling door nul in %1 (veld %2)").arg(Citaat(veld), QLatin1String(naam)));
    return false;
  }
  return true;
}

bool LesUitvoerder::ZetPositie(Bitmap& doel) {
  int a = 0, b = 1;
  if (!Breuk(velden_.X, "x", a, b)) return false;
  const double w = doel.Width();
  // The width is a double, so the division keeps its fraction: "1/4" on 800 pixels lands 200 past
  // the margin. The clamp to ten widths bounds the value before it is rounded to an int.
  s_.TekstX = ZijMarge(s_, doel.canvas()) + Rond(std::clamp(w * a / b, -10.0 * w, 10.0 * w));
  // X is kept from line to line, so the fraction is replaced once it has been used.
  velden_.X = QStringLiteral("p");
  return true;
}

Stap LesUitvoerder::Doorgaan() {
  Stap stap;
  fout_.clear();
  while (LeesRegel()) {
    int nummer = 0;
    const bool nummerGoed = LeesHeelGetal(velden_.Nummer, nummer);
    // Tested before the number is judged, because "[end]" is valid without one.
    if (velden_.Commando == u"[end]") {
      if (nummerGoed) regelNummer_ = nummer;
      stap.Einde = StapEinde::Einde;
      return stap;
    }
    if (!nummerGoed) {
      stap.Einde = StapEinde::Fout;
      stap.Melding = QStringLiteral("Fout in een lesregel: %1 is geen regelnummer").arg(Citaat(velden_.Nummer));
      return stap;
    }
    regelNummer_ = nummer;
    Bitmap& doel = DoelBitmap();
    // Comes before the section test, so a "[pos]" line of a section that is passed over still
    // moves TekstX.
    if (velden_.Commando == u"[pos]" && !ZetPositie(doel)) break;
    if (hulp_ && nummer >= 100) {
      stap.Einde = StapEinde::Einde;
      return stap;
    }
    if (!hulp_ && nummer / 100 != sectie_) continue;
    const bool klaar = VoerUit(stap);
    // The error is checked before klaar, so it does not matter what VoerUit returns for a line
    // that failed. That line is already off the list, and the next call goes on after it.
    if (!fout_.isEmpty()) break;
    if (klaar) return stap;
  }
  if (!fout_.isEmpty()) {
    stap.Einde = StapEinde::Fout;
    stap.Melding = fout_;
    return stap;
  }
  // The list ran out without "[end]": the lesson ends as if it had been there.
  stap.Einde = StapEinde::Einde;
  return stap;
}

bool LesUitvoerder::VoerUit(Stap& stap) {
  const QString& c = velden_.Commando;
  Bitmap& doel = DoelBitmap();
  if (c == u"[toets]") {
    stap.Einde = StapEinde::Toets;
    return true;
  }
  if (c == u"[tabel]") {
    SchrijfInstellingen();
    stap.Einde = StapEinde::Tabel;
    return true;
  }
  if (c == u"[wait]") {
    double seconden = 0.0;
    if (!Reeel(velden_.X, "x", seconden)) return true;
    stap.Einde = StapEinde::Wacht;
    // Clamped in seconds, then converted: "1.5" gives 1500 ms, "90" gives 60000 and a negative
    // wait gives 0.
    stap.WachtMs = Rond(std::clamp(seconden, 0.0, MaxWachtSeconden) * 1000.0);
    return true;
  }
  if (c == u"[invoer]") {
    if (!Heel(velden_.X, "x", stap.InvoerSoort) || !Reeel(velden_.Y, "y", stap.InvoerRij)) return true;
    stap.InvoerRij = std::clamp(stap.InvoerRij, -100.0, 100.0);
    stap.Vraag = velden_.Tekst;
    stap.Einde = StapEinde::Invoer;
    return true;
  }
  if (c == u"[schoon]") {
    double van = 0.0, tot = 0.0;
    if (Reeel(velden_.X, "x", van) && Reeel(velden_.Y, "y", tot))
      WisRegels(s_, doel, std::clamp(van, -100.0, 100.0), std::clamp(tot, -100.0, 100.0));
    return false;
  }
  if (c == u"[lijn]" || c == u"[box]")
    Lijn(doel, c == u"[box]");
  else if (c == u"[vaas]")
    Vaas(doel);
  else if (c == u"[ogen]" || c == u"[munt]")
    Steen(doel, c == u"[munt]");
  else if (c == u"[galtonbord]" || c == u"[galtonweg]" || c == u"[galtonroute]")
    Galton();
  else if (c == u"[breuk]" || c == u"[breukmacht]" || c == u"[boven]" || c == u"[wortel]" || c == u"[ongeveer]" ||
           c == u"[macht]")
    Formule(doel);
  else
    TekstRegel(doel);
  // Drawing commands do not end the step. A command that matches no name above is treated as a
  // text line, "[pos]" among them.
  return false;
}

void LesUitvoerder::SchrijfInstellingen() {
  const ExperimentBeschrijving* e = HuidigExperiment(s_);
  // Without a heading function nothing is written, yet the step still ends as Tabel.
  if (!e || !e->TabelKop) return;
  Bitmap* p = &s_.PlaatjeBitmap;
  const LesInstellingen& i = instellingen_;
  for (const LesInstelling& r : e->TabelKop(i.KopVornTekst, i.SteenTekst))
    SchrijfTekst(s_, r.Tekst, clRed, false, r.AanMarge ? ZijMarge(s_, p->canvas()) : s_.TekstX, r.Rij, 1, p);
}

void LesUitvoerder::SchrijfAntwoord(int antwoord) {
  Bitmap& p = s_.PlaatjeBitmap;
  TekstVerder(s_, s_.TekstX, tekstY_, QStringLiteral(" %1  ").arg(antwoord), p, clBlack);
  // The question is looked up by the line read last, so the answer must be written before Doorgaan
  // reads on.
  const BekendeVraag* v = ZoekVraag(s_.SimulatieNr, regelNummer_);
  if (!v) return;
  const bool goed = antwoord == v->Antwoord;
  const QString& oordeel = goed ? v->Goed : v->Fout;
  if (v->AanMarge)
    SchrijfTekst(s_, oordeel, goed ? v->GoedKleur : v->FoutKleur, false, ZijMarge(s_, p.canvas()), v->Rij, 1, &p);
  else
    TekstVerder(s_, s_.TekstX, tekstY_, oordeel, p, goed ? v->GoedKleur : v->FoutKleur);
}

}  // namespace vorn
