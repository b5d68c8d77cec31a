// SPDX-License-Identifier: GPL-3.0-or-later
#include "Experimenten.h"
#include "Toestand.h"

namespace vorn {

void GaltonLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void GaltonSnel(Toestand&, const Instellingen&) {}
void MuntenLangzaam(Toestand&, const Instellingen&, KlokStand&) {}
void MuntenSnel(Toestand&, const Instellingen&) {}

}  // namespace vorn
