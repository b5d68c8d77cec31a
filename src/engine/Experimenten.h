// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Instellingen.h"

namespace vorn {

struct Toestand;

// The bodies of the nine experiments, slow (one phase per tick, the phase in klok.Tag)
// and quick (a whole run per tick). The frame in Stap.cpp clears and dispatches.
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

}  // namespace vorn
