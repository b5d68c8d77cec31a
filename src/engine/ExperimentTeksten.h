// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "Experiment.h"

namespace vorn {

extern const std::array<IntroRegel, 6> IntroSomOgen;
extern const std::array<IntroRegel, 8> IntroRisk;
extern const std::array<IntroRegel, 8> IntroGalton;
extern const std::array<IntroRegel, 5> IntroEnen;
extern const std::array<IntroRegel, 6> IntroMunten;
extern const std::array<IntroRegel, 8> IntroPortretten;
extern const std::array<IntroRegel, 8> IntroLotto;
extern const std::array<IntroRegel, 9> IntroPoker;
extern const std::array<IntroRegel, 8> IntroAppels;
extern const std::array<IntroRegel, 18> IntroBinomHyper;
extern const std::array<IntroRegel, 16> IntroBinomNormaal;

}  // namespace vorn
