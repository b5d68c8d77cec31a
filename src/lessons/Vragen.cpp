// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vragen.h"

#include <algorithm>

namespace vorn {

namespace {

// Holds the table of questions with a known answer and finds one by experiment and line number. Na
// and Marge build the two sorts of entry, MaakVragen lists them, and BekendeVragen keeps the one
// list that ZoekVraag searches.
BekendeVraag Na(int experiment, int nummer, int antwoord, const char* goed, const char* fout) {
  return {experiment, nummer, antwoord, QString::fromUtf8(goed), QString::fromUtf8(fout), false, 0.0, clBlack, clBlack};
}

// Both verdicts are red here, right or wrong, and rij gives the row, which Na leaves at 0 because
// its verdict follows the echoed answer.
BekendeVraag Marge(int experiment, int nummer, int antwoord, double rij, const char* goed, const char* fout) {
  return {experiment, nummer, antwoord, QString::fromUtf8(goed), QString::fromUtf8(fout), true, rij, clRed, clRed};
}

std::vector<BekendeVraag> MaakVragen() {
  // In sections 5 to 9 of experiment 8 the last answer is the product of the two before it: 503
  // expects 30, 505 expects 10, and so 506 expects 300. A changed factor needs a changed product,
  // in the number and in the text.
  std::vector<BekendeVraag> v{
      Na(7, 105, 24, "Goed!", "Nee, 4! = 24."),
      Marge(7, 111, 4, 13, "  Goed, 4 stuks !", "  Nee, 4 stuks: gggf ggfg gfgg fggg."),
      Marge(7, 121, 6, 23.5, "  Goed, 6 stuks !", "  Nee, 6 stuks: ggff gfgf gffg fgfg fggf ffgg"),
      Marge(7, 126, 4, 23.5, "  Goed, 4 stuks !", "  Nee, 4 stuks: gfff fgff ffgf fffg"),
      Na(8, 103, 1, "Goed!", "Nee, het is er maar één !"),
      Na(8, 203, 30, "Prima!", "Nee, het zijn er 6 x 5 = 30."),
      Na(8, 206, 150, "Zeer goed!", "Nee, het zijn er 30 x 5 = 150."),
      Na(8, 305, 120, "Goed.", "Nee, 5 x 4 x 3 x 2 x 1 = 120."),
      Na(8, 503, 30, "Perfect!", "Nee, dat is 6 x 5 = 30."),
      Na(8, 505, 10, "Fantastisch!", "Nee, dat is 5-boven-2, dus 10  (of maak rijtjes)."),
      Na(8, 506, 300, "Prima!", "Nee, dat is 30 x 10 = 300."),
      Na(8, 603, 60, "Magnifiek!", "Nee, dat is 6 x (5-boven-2) = 60 (of maak rijtjes)."),
      Na(8, 605, 20, "Prima!", "Nee, dat is 5 x 4 = 20 (of maak rijtjes)."),
      Na(8, 606, 1200, "Goed!", "Nee, dat is 60 x 20 = 1200."),
      Na(8, 703, 60, "Ongelooflijk!", "Nee, dat is (6-boven-2) x 4 = 60 (of maak rijtjes)."),
      Na(8, 705, 30, "Je bent de beste!", "Nee, dat is 5 x (4-boven-2) = 30 (of maak rijtjes)."),
      Na(8, 706, 1800, "Goed zo!", "Nee, dat is 60 x 30 = 1800."),
      Na(8, 803, 60, "Super!", "Nee, dat is 6 x (5-boven-3) = 60 (of maak rijtjes)."),
      Na(8, 805, 60, "Uitstekend!", "Nee, dat is 5 x 4 x 3 = 60 (of maak rijtjes)."),
      Na(8, 806, 3600, "Prima!", "Nee, dat is 60 x 60 = 3600."),
      Na(8, 903, 4, "Goed!", "Nee, 4."),
      Na(8, 904, 120, "Juist!", "Nee, dat is 5! = 120."),
      Na(8, 905, 480, "Goed!", "Nee, dat is 4 x 120 = 480."),
      Na(9, 159, 3003, " Goed!", " Nee, 15 nCr 5 = 3003 stuks!"),
  };
  // This relies on question 159 of experiment 9 being the last entry; a row added after it would
  // get the red colour instead.
  v.back().FoutKleur = clRed;
  return v;
}

}  // namespace

const std::vector<BekendeVraag>& BekendeVragen() {
  // Built at the first call and constant afterwards, so the pointers that ZoekVraag returns stay
  // valid.
  static const std::vector<BekendeVraag> vragen = MaakVragen();
  return vragen;
}

const BekendeVraag* ZoekVraag(int experiment, int nummer) {
  const auto& v = BekendeVragen();
  // The first match wins: a second entry with the same experiment and number would never be found.
  const auto it = std::find_if(v.begin(), v.end(),
                               [&](const BekendeVraag& q) { return q.Experiment == experiment && q.Nummer == nummer; });
  return it == v.end() ? nullptr : &*it;
}

}  // namespace vorn
