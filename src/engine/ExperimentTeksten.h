// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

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

// The chosen Risk item split in its two players, "Ad 2 dobbelstenen" and "Dik 1 dobbelsteen".
QString RiskAd(const QString& item);
QString RiskDik(const QString& item);

// The blue lines about a series' settings: the dice (sum and ones), Ad's and Dik's dice, the
// Galton board, the coins, and at the end the lotto and the crate of apples.
std::vector<InfoRegel> StenenInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);
std::vector<InfoRegel> RiskInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);
std::vector<InfoRegel> GaltonInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);
std::vector<InfoRegel> MuntenInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);
std::vector<InfoRegel> LottoInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);
std::vector<InfoRegel> AppelsInformatie(const Toestand& s, const Instellingen& inst, const QString& riskItem);

// The settings "[tabel]" writes: the probability and the rows or coins, the portraits, the lotto.
std::vector<LesInstelling> KansEnAantalLes(const QString& kop, const QString& steen);
std::vector<LesInstelling> PortrettenLes(const QString& kop, const QString& steen);
std::vector<LesInstelling> LottoLes(const QString& kop, const QString& steen);

}  // namespace vorn
