// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experimenten.h"
#include "Toestand.h"

namespace vorn {

void SomOgenLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void SomOgenSnel(Toestand&, const Instellingen&) {}
void RiskLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void RiskSnel(Toestand&, const Instellingen&) {}
void EnenLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void EnenSnel(Toestand&, const Instellingen&) {}
void PokerLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void PokerSnel(Toestand&, const Instellingen&) {}

}  // namespace vorn
