// SPDX-License-Identifier: GPL-3.0-or-later
// The introductions on the text side of the settings screen (for the two comparisons the last
// three lines stand in a yellow box), the lines about a series' settings that its finish and its
// end write, and the settings a lesson's table is headed with.
#include "ExperimentTeksten.h"

#include "Functies.h"
#include "Toestand.h"

namespace vorn {

// Holds the fixed Dutch texts of the experiments and builds the short lines that quote a series'
// settings. Each introduction is a constant table whose entries give a text, its colour, its row
// and its size factor, so layout lives in the data and not in code. The Informatie functions share
// one signature and turn the current settings into placed lines, leaving parameters they do not
// need unnamed. The Les functions do the same for a lesson's table, but from texts the caller has
// already made. Nothing here keeps state or draws, so the functions can be called in any order.
const std::array<IntroRegel, 6> IntroSomOgen = {{{"Som", clBlue, 3, 2},
                                                 {"van de", clBlue, 5, 1},
                                                 {"Ogen", clBlue, 6, 2},
                                                 {"Gooi een aantal dobbelstenen", clBlack, 9, 1},
                                                 {"(1, 2 of 3) en tel de ogen", clBlack, 10, 1},
                                                 {"bij elkaar op.", clBlack, 11, 1}}};

// The outer braces belong to std::array, the next pair to the array inside it, and the innermost
// to one entry each. The size must match the extern declaration in the header; with fewer entries
// than the size the code still compiles and leaves empty ones at the end. The rule in the text
// gives ties to Dik: 5 against 5 is a win for Dik.
const std::array<IntroRegel, 8> IntroRisk = {{{"Ad en Dik", clBlue, 3, 2},
                                              {"spelen", clBlue, 4.75, 2},
                                              {"Risk", clBlue, 6.75, 2},
                                              {"Ad wint als zijn hoogste", clBlack, 9, 1},
                                              {"worp hoger is dan de", clBlack, 10, 1},
                                              {"hoogste worp van Dik.", clBlack, 11, 1},
                                              {"(Dus bij een gelijk", clBlack, 12, 0.9},
                                              {"aantal wint Dik.)", clBlack, 13, 0.9}}};

// The model is binomial because every row is one independent yes/no draw in GaltonTrekking, and
// the outcome is the number of right turns: draws 1, 0, 1, 1 over four rows end in 3.
const std::array<IntroRegel, 8> IntroGalton = {{{"Het", clBlue, 3, 2},
                                                {"Galtonbord", clBlue, 5, 2},
                                                {"(Een belangrijk binomiaal model)", clBlack, 7.5, 0.75},
                                                {"Een balletje valt", clBlack, 9, 1},
                                                {"een aantal keer", clBlack, 10, 1},
                                                {"naar beneden.", clBlack, 11, 1},
                                                {"En stuitert daarbij", clBlack, 12, 1},
                                                {"telkens links- of rechtsaf.", clBlack, 13, 1}}};

// The range 1 to 16 is literal text that repeats the clamp in EnenStenen, so a change to one needs
// the same change to the other.
const std::array<IntroRegel, 5> IntroEnen = {{{"Enen", clBlue, 3, 2},
                                              {"gooien", clBlue, 5, 2},
                                              {"Gooi een aantal dobbelstenen", clBlack, 9, 1},
                                              {"(1 t/m 16) en tel hoeveel", clBlack, 10, 1},
                                              {"enen daarbij zijn.", clBlack, 11, 1}}};

// The range 2 to 12 is only text here. The clamp in Munten is wider, 1 to 100, and bounds the
// draws without enforcing this range.
const std::array<IntroRegel, 6> IntroMunten = {{{"Kop", clBlue, 3, 2},
                                                {"of", clBlue, 5, 1},
                                                {"Munt", clBlue, 6, 2},
                                                {"Gooi een aantal munten", clBlack, 9, 1},
                                                {"(2 t/m 12) en tel het", clBlack, 10, 1},
                                                {"aantal keren kop.", clBlack, 11, 1}}};

// The outcome behind this text is the number of photos that a shuffle leaves with their own
// teacher. With three teachers the order 1, 3, 2 scores 1; a score of exactly 2 cannot occur,
// since the last photo would then be right too.
const std::array<IntroRegel, 8> IntroPortretten = {{{"Portretten", clBlue, 3, 2},
                                                    {"raden", clBlue, 5, 2},
                                                    {"(Rencontre-probleem)", clRed, 7.5, 1},
                                                    {"Van een aantal leraren", clBlack, 9, 1},
                                                    {"zijn baby-foto's gegeven.", clBlack, 10, 1},
                                                    {"Ze zijn onherkenbaar.", clBlack, 11.5, 1},
                                                    {"Wie is wie ?", clBlack, 13, 1},
                                                    {"Gokken dan maar!", clBlack, 14, 1}}};

// Without replacement means that TrekGetallen draws again whenever a ball is already in the row,
// so no number comes up twice in one run.
const std::array<IntroRegel, 8> IntroLotto = {{{"Lotto", clBlue, 3, 2},
                                               {"(trekken zonder terugleggen)", clRed, 5, 1},
                                               {"Uit een trommel met", clBlack, 7.5, 1},
                                               {"genummerde ballen", clBlack, 8.5, 1},
                                               {"worden een aantal ballen", clBlack, 9.5, 1},
                                               {"zonder terugleggen getrokken.", clBlack, 10.5, 1},
                                               {"Hoeveel heb je er", clBlack, 12, 1},
                                               {"goed geraden ?", clBlack, 13, 1}}};

// The last four lines name nine results, with both straights on one line. The é is a non-ASCII
// character in a plain literal, so the encoding of this source file matters.
const std::array<IntroRegel, 9> IntroPoker = {{{"Pokeren met", clBlue, 3, 2},
                                               {"Dobbelstenen", clBlue, 5, 2},
                                               {"Met 5 dobbelstenen werpen.", clBlack, 7.5, 1},
                                               {"Hoe groot zijn de vornen", clBlack, 8.5, 1},
                                               {"op de diverse resultaten ?", clBlack, 9.5, 1},
                                               {"Poker, Carré, Full House", clBlack, 11, 1},
                                               {"Grote en Kleine Straat", clBlack, 12, 1},
                                               {"3 Dezelfde, 2 Paar, 1 Paar", clBlack, 13, 1},
                                               {"Rommel", clBlack, 14, 1}}};

// Both samples come from one crate in AppelsTrekking. With replacement the same slot may be taken
// twice; without, a taken slot is raised by 2 and skipped from then on, which is what makes the
// second count hypergeometric.
const std::array<IntroRegel, 8> IntroAppels = {{{"Vergelijken via", clBlue, 3, 2},
                                                {"Simulaties", clBlue, 5, 2},
                                                {"Binomiaal -", clRed, 7, 1.5},
                                                {"Hypergeometrisch", clRed, 8.5, 1.5},
                                                {"Pak - met en zonder", clBlack, 11, 1},
                                                {"terugleggen - een aantal", clBlack, 12, 1},
                                                {"appels uit een kist.", clBlack, 13, 1},
                                                {"Hoeveel rotte gepakt ?", clBlack, 14.5, 1}}};

// The last three entries must stay the challenge, because the yellow box goes by position: a line
// appended after them would push "Uitdaging:" out of it. They use rows 21.5, 22.5 and 23.5, as in
// the table for the normal distribution. The question marks are literal text, so the number asked
// for is not filled in anywhere in this table.
const std::array<IntroRegel, 18> IntroBinomHyper = {{{"Vergelijken van", clBlue, 1, 1.75},
                                                     {"Vornverdelingen", clBlue, 2.75, 1.75},
                                                     {"Binomiaal -", clRed, 4.75, 1.5},
                                                     {"Hypergeometrisch", clRed, 6, 1.5},
                                                     {"Pak - met en zonder", clBlack, 8, 1},
                                                     {"terugleggen - een aantal", clBlack, 9, 1},
                                                     {"appels uit een kist.", clBlack, 10, 1},
                                                     {"Hoeveel rotte gepakt ?", clBlack, 11, 1},
                                                     {"Vuistregel:", clRed, 14, 1},
                                                     {"Je mag de hypergeometrische", clBlack, 15, 1},
                                                     {"verdeling benaderen door de", clBlack, 16, 1},
                                                     {"binomiale verdeling als:", clBlack, 17, 1},
                                                     {"het totale aantal appels minstens", clBlue, 18, 1},
                                                     {"???  keer zo groot is als de", clBlue, 19, 1},
                                                     {"lengte van de steekproef.", clBlue, 20, 1},
                                                     {"Uitdaging:", clBlack, 21.5, 1},
                                                     {"Hoe groot is het getal op de", clRed, 22.5, 1},
                                                     {"plaats van de vraagtekens ?", clRed, 23.5, 1}}};

// One word is split by hand over two entries ("bij-" and "passende"), so rewording either means
// editing both. The rule of thumb needs both products to be large enough: n = 20 and p = 0.1 give
// 2 and 18, and the smaller one decides. The challenge again has to remain the last three entries.
const std::array<IntroRegel, 16> IntroBinomNormaal = {{{"Vergelijken van", clBlue, 1, 1.75},
                                                       {"Vornverdelingen", clBlue, 2.75, 1.75},
                                                       {"Binomiaal -", clRed, 4.75, 1.5},
                                                       {"Normaal", clRed, 6, 1.5},
                                                       {"In de praktijk wordt de", clBlack, 7.5, 1},
                                                       {"binomiale verdeling vaak", clBlack, 8.5, 1},
                                                       {"benaderd door een bij-", clBlack, 9.5, 1},
                                                       {"passende normale verdeling.", clBlack, 10.5, 1},
                                                       {"Wanneer is dit een goede", clBlue, 12, 1},
                                                       {"benadering ?", clBlue, 13, 1},
                                                       {"Vuistregel:", clRed, 15, 1},
                                                       {"Het mag als", clBlue, 16, 1},
                                                       {"n · p > ...   en   n · q > ...", clBlue, 17, 1},
                                                       {"Uitdaging:", clBlack, 21.5, 1},
                                                       {"Hoe groot is het getal op de", clRed, 22.5, 1},
                                                       {"plaats van de stippeltjes ?", clRed, 23.5, 1}}};

// Cuts by position, not by searching: "Ad 2 dobbelstenen" is exactly 17 characters, and 3 dice
// give the same length. The items of the Risk box must keep this layout. A shorter item comes back
// whole.
QString RiskAd(const QString& item) { return item.left(17); }

// Starts at index 19, so the two characters after Ad's part (17 and 18) are dropped. The 25 is
// only an upper limit: "Dik 2 dobbelstenen" has 18 characters and mid stops at the end of the
// item. An item of 19 characters or fewer gives an empty text.
QString RiskDik(const QString& item) { return item.mid(19, 25); }

namespace {

QString Getal(int n) { return QString::number(n); }

}  // namespace

// Serves both dice experiments, the sum and the ones, since each keeps its number of dice in
// SteenWaarde.
std::vector<InfoRegel> StenenInformatie(const Toestand&, const Instellingen& inst, const QString&) {
  // Prints the setting as it stands, not the value clamped by SomStenen or EnenStenen; within
  // their ranges the two are equal.
  return {{QStringLiteral("Aantal dobbelstenen: ") + Getal(inst.SteenWaarde), 5}};
}

// Works from the item's text alone and does not look at RiskItem, so the wording follows whatever
// item the caller passes.
std::vector<InfoRegel> RiskInformatie(const Toestand&, const Instellingen&, const QString& riskItem) {
  return {{RiskAd(riskItem), 5}, {RiskDik(riskItem), 6}};
}

std::vector<InfoRegel> GaltonInformatie(const Toestand&, const Instellingen& inst, const QString&) {
  // The probability is quoted as typed, while the draws compare against the numeric KopVornWaarde.
  // The entry for row 6 comes before the one for row 5: the row is in the entry, not in its place
  // in the list.
  return {{QStringLiteral("Vorn rechtsaf = ") + inst.KopVornTekst, 6},
          {Getal(inst.SteenWaarde) + QStringLiteral(" keer vallen op Galtonbord."), 5}};
}

std::vector<InfoRegel> MuntenInformatie(const Toestand&, const Instellingen& inst, const QString&) {
  // SteenWaarde counts coins here, where the Galton board uses it for rows; the rows of the two
  // lines are also the other way round.
  return {{QStringLiteral("Vorn op KOP = ") + inst.KopVornTekst, 5},
          {QStringLiteral("Aantal munten: ") + Getal(inst.SteenWaarde), 6}};
}

std::vector<InfoRegel> LottoInformatie(const Toestand&, const Instellingen& inst, const QString&) {
  // For the lotto KopVornTekst holds the number of balls drawn, not a probability: "6" with
  // SteenWaarde 41 gives "Lotto 6 uit 41". LottoSerieBegin builds the same wording for its
  // heading, so keep the two alike.
  return {
      {QStringLiteral("Lotto ") + inst.KopVornTekst + QStringLiteral(" uit ") + Getal(inst.SteenWaarde), 5, 1.5, true}};
}

// Above "Klaar !", which stands higher for the apples: their table fills the middle.
std::vector<InfoRegel> AppelsInformatie(const Toestand& s, const Instellingen& inst, const QString&) {
  // KopVornWaarde is the number of rotten apples here, not a probability. It is a double, so Rond
  // turns it into a whole number before Getal prints it. This is the one Informatie function that
  // reads the state.
  return {{QStringLiteral("Aantal appels: ") + Getal(inst.SteenWaarde), 1, 1, true},
          {QStringLiteral("Aantal rot: ") + Getal(Rond(s.KopVornWaarde)), 2, 1, true},
          {QStringLiteral("Aantal pakken: ") + Getal(inst.PakWaarde), 3, 1, true}};
}

// Passes both texts on unchanged, so any label or unit must already be in them. The probability
// comes first, then the number.
std::vector<LesInstelling> KansEnAantalLes(const QString& kop, const QString& steen) {
  return {{kop, false, 19}, {steen, true, 19}};
}

// Ignores the first text because the portraits have no probability to set: their outcome depends
// on the shuffle alone.
std::vector<LesInstelling> PortrettenLes(const QString&, const QString& steen) {
  // A steen of "5" becomes "5 stuks".
  return {{steen + QStringLiteral(" stuks"), false, 20}};
}

std::vector<LesInstelling> LottoLes(const QString& kop, const QString& steen) {
  // Joins both settings into a single entry, unlike KansEnAantalLes: "6" and "41" become "6 UIT
  // 41".
  return {{kop + QStringLiteral(" UIT ") + steen, false, 20.5}};
}

}  // namespace vorn
