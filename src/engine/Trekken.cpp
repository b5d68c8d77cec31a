// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experimenten.h"
#include "Toestand.h"

namespace vorn {

void PortrettenLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void PortrettenSnel(Toestand&, const Instellingen&) {}
void LottoLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void LottoSnel(Toestand&, const Instellingen&) {}
void AppelsLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void AppelsSnel(Toestand&, const Instellingen&) {}

}  // namespace vorn
