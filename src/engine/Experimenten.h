// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// The bodies of the nine experiments: the draws of a run, and how the slow form (one phase per
// tick, the phase in klok.Tag) and the quick form (a whole run per tick) draw them. The frames in
// Stap.cpp and Kaal.cpp draw, clear and dispatch through the experiment's description.
void SomOgenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void SomOgenSnel(Toestand& s, const Instellingen& inst);
void RiskLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void RiskSnel(Toestand& s, const Instellingen& inst);
void GaltonLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void GaltonSnel(Toestand& s, const Instellingen& inst);
void EnenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void EnenSnel(Toestand& s, const Instellingen& inst);
void MuntenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void MuntenSnel(Toestand& s, const Instellingen& inst);
void PortrettenLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void PortrettenSnel(Toestand& s, const Instellingen& inst);
void LottoLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void LottoSnel(Toestand& s, const Instellingen& inst);
void PokerLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void PokerSnel(Toestand& s, const Instellingen& inst);
void AppelsLangzaam(Toestand& s, const Instellingen& inst, KlokStand& klok);
void AppelsSnel(Toestand& s, const Instellingen& inst);

// What a series draws when it starts (nieuw) or takes an extra batch.
void RiskSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw);
void GaltonSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw);
void LottoSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw);
void AppelsSerieBegin(Toestand& s, const Instellingen& inst, bool nieuw);

// The apples' crate as a switch to the quick speed leaves it, their two final charts, and the
// Galton board the finish draws again.
void AppelsNaarSnel(Toestand& s, const Instellingen& inst);
void AppelsEindGrafieken(Toestand& s, int tabelHoogte);
void AppelsEindTeksten(Toestand& s, Bitmap& doek);
void GaltonAfmaakPlaatje(Toestand& s);

// What the quick and slow steps colour, made ready at the start of a series.
void SomOgenVoorbereiden(Toestand& s, const Instellingen& inst);
void RiskVoorbereiden(Toestand& s, const Instellingen& inst);
void EnenVoorbereiden(Toestand& s, const Instellingen& inst);
void PortrettenVoorbereiden(Toestand& s, const Instellingen& inst);
void PokerVoorbereiden(Toestand& s, const Instellingen& inst);

// The draws of one run and the categories they count, into s.Run (the order of the portraits,
// the lotto balls and the poker faces' counts into WerkRij, Risk's highest dice into HoogsteAd
// and HoogsteDik): the first thing a slow, a quick and a compact run do.
void SomOgenTrekking(Toestand& s, const Instellingen& inst);
void RiskTrekking(Toestand& s, const Instellingen& inst);
void GaltonTrekking(Toestand& s, const Instellingen& inst);
void EnenTrekking(Toestand& s, const Instellingen& inst);
void MuntenTrekking(Toestand& s, const Instellingen& inst);
void PortrettenTrekking(Toestand& s, const Instellingen& inst);
void LottoTrekking(Toestand& s, const Instellingen& inst);
void PokerTrekking(Toestand& s, const Instellingen& inst);
void AppelsTrekking(Toestand& s, const Instellingen& inst);

}  // namespace vorn
