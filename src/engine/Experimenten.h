// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"
#include "Kaal.h"

namespace vorn {

struct Toestand;

// The bodies of the nine experiments, slow (one phase per tick, the phase in klok.Tag),
// quick (a whole run per tick) and compact (Kaal.h). The frames in Stap.cpp and Kaal.cpp
// clear and dispatch through the experiment's description.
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

// What the quick and slow steps colour, made ready at the start of a series.
void SomOgenVoorbereiden(Toestand& s, const Instellingen& inst);
void RiskVoorbereiden(Toestand& s, const Instellingen& inst);
void EnenVoorbereiden(Toestand& s, const Instellingen& inst);
void PortrettenVoorbereiden(Toestand& s, const Instellingen& inst);
void PokerVoorbereiden(Toestand& s, const Instellingen& inst);

KaleUitkomst SomOgenKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst RiskKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst GaltonKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst EnenKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst MuntenKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst PortrettenKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst LottoKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst PokerKaal(Toestand& s, const Instellingen& inst);
KaleUitkomst AppelsKaal(Toestand& s, const Instellingen& inst);

}  // namespace vorn
