// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Toestand set up as the simulation window leaves it at the start of a series, and a
// clock that drives the experiment step tick by tick.

#include <QList>
#include <QString>
#include <memory>

#include "Bronnen.h"
#include "Functies.h"
#include "Galton.h"
#include "Kleur.h"
#include "Stap.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Trekken.h"

namespace vorn::proef {

// The sprite sheet as the window prepares it: the bundle's picture with its background
// flood-filled from (1, 1) in the button face. Without the bundle, a white sheet.
inline void LaadVel(Toestand& s) {
  QImage vel;
  if (LaadBronnen()) vel = BronPlaatje(QStringLiteral("vorn"));
  if (vel.isNull()) {
    vel = QImage(600, 200, QImage::Format_RGB32);
    vel.fill(Qt::white);
  }
  s.VornPlaatje.Laad(vel);
  Canvas& c = s.VornPlaatje.canvas();
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  c.FloodFill(1, 1, c.Pixel(1, 1));
}

inline void ZetDiagram(Toestand& s, TDiagram& d, int laag, int hoog, bool liggend, double stap) {
  d.Laag = laag;
  d.Hoog = hoog;
  d.Liggend = liggend;
  d.Stap = stap;
  d.Maximum = 1.0;
  d.Procent = true;
  d.Absoluut = true;
  d.Tussenruimte = Rond(2 * s.Schaal);
  d.WaardeNaam = QStringLiteral("rel. freq.");
  d.Waarden.fill(0.0);
  for (int i = laag; i <= hoog; ++i) d.Naam(i) = QString::number(i);
}

inline  // Pixels of colour `kleur` in a rectangle of a bitmap.
    int
    Telling(const Bitmap& b, QRect vak, TColor kleur) {
  const QRgb gezocht = NaarQColor(kleur).rgb();
  int n = 0;
  vak &= QRect(0, 0, b.Width(), b.Height());
  for (int y = vak.top(); y <= vak.bottom(); ++y)
    for (int x = vak.left(); x <= vak.right(); ++x)
      if (b.Beeld().pixel(x, y) == gezocht) ++n;
  return n;
}

struct Opstelling {
  std::unique_ptr<Toestand> s = std::make_unique<Toestand>();
  Instellingen inst;
  KlokStand klok;
  int nr = 0;

  // The settings of experiment `nr` at scale `schaal` with the window's defaults; the
  // caller may change inst and then call Start().
  Opstelling(int experiment, double schaal = 1.0, std::uint32_t zaad = 12345) : nr(experiment) {
    ZetKnopKleur(clSilver);
    Toestand& t = *s;
    t.Schaal = schaal;
    t.Marge = Rond(8 * schaal);
    const int ph = Rond(403 * schaal), tw = Rond(229 * schaal);
    t.PlaatjeBitmap.ZetGrootte(ph, ph);
    t.TekstBitmap.ZetGrootte(tw, ph);
    t.RegelHoogte = ph / 25;
    Canvas& tc = t.TekstBitmap.canvas();
    tc.Font.Size = Rond(12.75 * schaal);
    t.BasisTekstGrootte = PasTekstGrootteAan(tc, t.RegelHoogte);
    t.PlaatjeBitmap.canvas().Font = tc.Font;
    t.Kleuren = {clWhite, clYellow, clFuchsia, clLime, clAqua, clTeal, clRed, clPurple, clGreen, clOlive, clMaroon};
    LaadVel(t);
    VulGaltonRooster(t);
    t.SimulatieNr = experiment;
    t.Generator.Seed = zaad;
    switch (experiment) {
      case 1:
        inst.SteenWaarde = 2;
        break;
      case 3:
        inst.SteenWaarde = 5;
        t.KopVornWaarde = 0.5;
        inst.KopVornTekst = QStringLiteral("0,5000");
        break;
      case 4:
        inst.SteenWaarde = 4;
        break;
      case 5:
        inst.SteenWaarde = 6;
        t.KopVornWaarde = 0.5;
        inst.KopVornTekst = QStringLiteral("0,5000");
        break;
      case 6:
        inst.SteenWaarde = 6;
        break;
      case 7:
        inst.SteenWaarde = 20;
        t.KopVornWaarde = 4;
        inst.KopVornTekst = QStringLiteral("4");
        break;
      case 9:
        inst.SteenWaarde = 14;
        t.KopVornWaarde = 6;
        inst.PakWaarde = 5;
        break;
      default:
        break;
    }
  }

  // The drawing areas, the empty charts and the experiment's own preparations.
  void Start() {
    Toestand& t = *s;
    const int PW = t.PlaatjeBitmap.Width(), PH = t.PlaatjeBitmap.Height();
    const int TW = t.TekstBitmap.Width(), TH = t.TekstBitmap.Height(), M = t.Marge, R = t.RegelHoogte;
    VulBitmap(t, t.TekstBitmap, clBtnFace);
    VulBitmap(t, t.PlaatjeBitmap, clBtnFace);
    KaderBitmap(t, t.PlaatjeBitmap, clBlack);
    t.AantalGedaan = 0;
    klok = KlokStand{};
    const int n = inst.SteenWaarde;
    switch (nr) {
      case 1:
        ZetDiagram(t, t.Diagram1, n, 6 * n, false, 0.05);
        break;
      case 2:
        ZetDiagram(t, t.Diagram1, 0, 1, true, 0.1);
        t.Diagram1.Naam(0) = QStringLiteral("Ad");
        t.Diagram1.Naam(1) = QStringLiteral("Dik");
        t.WerkRij.fill(0);
        for (auto& rij : t.RiskTabel) rij.fill(0);
        break;
      case 3:
        ZetDiagram(t, t.Diagram1, 0, n, false, 0.2);
        for (int i = 0; i <= n; ++i) t.Diagram1.Naam(i) = QString::number(i + 1);
        t.GaltonHoogte = n;
        break;
      case 4:
        ZetDiagram(t, t.Diagram1, 0, n, true, 0.1);
        break;
      case 5:
        ZetDiagram(t, t.Diagram1, 0, n, false, 0.1);
        break;
      case 6:
        ZetDiagram(t, t.Diagram1, 0, n, false, 0.1);
        break;
      case 7: {
        const int k = Rond(t.KopVornWaarde);
        ZetDiagram(t, t.Diagram1, 0, k + 1, false, 0.1);
        t.Diagram1.Naam(k) = QStringLiteral("1e");
        t.Diagram1.Naam(k + 1) = QStringLiteral("2e");
        break;
      }
      case 8:
        ZetDiagram(t, t.Diagram1, 0, 8, true, 0.1);
        break;
      case 9:
        ZetDiagram(t, t.Diagram1, 0, inst.PakWaarde, false, 0.1);
        ZetDiagram(t, t.Diagram2, 0, inst.PakWaarde, false, 0.1);
        break;
      default:
        break;
    }
    switch (nr) {
      case 2:
        t.TekenVak = TRect{M, M, PW - M, PH / 4};
        break;
      case 3:
        t.TekenVak2 = TRect{M, M, PW - M, Rond(2.0 * PH / 3)};
        t.TekenVak = TRect{M, Rond(0.65 * t.TekenVak2.Bottom) + M, PW - M, PH - 1};
        break;
      case 6:
      case 7:
        t.TekenVak = TRect{M, 5 * R + M, TW - M, TH - M};
        break;
      case 9: {
        const int h = (TH - 2 * M - 4 * R) / 2;
        t.TekenVak = TRect{M, R + M, TW - M, h + R + M};
        t.TekenVak2 = TRect{M, h + 4 * R + M, TW - M, TH - M};
        break;
      }
      default:
        t.TekenVak = TRect{M, M, PW - M, PH - M};
        break;
    }
    if (nr == 7) {
      const int k = Rond(t.KopVornWaarde);
      TrekGetallen(t, k, inst.SteenWaarde, true);
      inst.LottoGekozen.fill(false);
      for (int i = 1; i <= k; ++i) inst.LottoGekozen[t.WerkRij[std::size_t(i)]] = true;
    }
    if (nr == 9) TekenKrat(t, inst, true);
  }

  void TikLangzaam() { StapLangzaam(*s, inst, klok); }
  void TikSnel() { StapSnel(*s, inst, klok); }

  // What one slow run did, tick by tick (ticks counted from 1): when the run was counted,
  // and at which ticks each chart's rectangle changed.
  struct Verloop {
    int tikken = 0;
    int geteld = 0;
    bool negatief = false;  // a tick left the phase counter below 0
    QList<int> grafiek1, grafiek2;
  };
  Verloop VolgRun(Bitmap& b1, TRect vak1, Bitmap* b2 = nullptr, TRect vak2 = {}, int grens = 100) {
    // The row above a chart belongs to whatever is drawn over it.
    auto deel = [](Bitmap* b, TRect v) {
      return b ? b->Beeld().copy(v.Left, v.Top + 1, v.Breedte(), v.Hoogte() - 1) : QImage();
    };
    Verloop v;
    do {
      const int voor = s->AantalGedaan;
      const QImage g1 = deel(&b1, vak1), g2 = deel(b2, vak2);
      TikLangzaam();
      ++v.tikken;
      if (klok.Tag < 0) v.negatief = true;
      if (s->AantalGedaan != voor) v.geteld = v.tikken;
      if (deel(&b1, vak1) != g1) v.grafiek1 << v.tikken;
      if (b2 && deel(b2, vak2) != g2) v.grafiek2 << v.tikken;
    } while (klok.Tag != 0 && v.tikken < grens);
    return v;
  }

  // The sum of a chart's counts, which is the number of runs counted in it.
  static double Som(const TDiagram& d) {
    double som = 0;
    for (int i = d.Laag; i <= d.Hoog; ++i) som += d.Waarde(i);
    return som;
  }
};

}  // namespace vorn::proef
