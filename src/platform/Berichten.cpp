// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichten.h"

#include <cstdio>

namespace vorn {

namespace {
BerichtOnderschepper weergave;
BerichtOnderschepper onderschepper;
}  // namespace

void ToonBericht(const QString& tekst, BerichtSoort soort) {
  // An empty std::function tests false, so setting an empty interceptor gives the messages back to
  // the display, or to standard error when that is empty too.
  if (onderschepper) {
    onderschepper(soort, tekst);
  } else if (weergave) {
    weergave(soort, tekst);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(tekst));
  }
}

void ZetBerichtWeergave(BerichtOnderschepper w) { weergave = std::move(w); }

void ZetBerichtOnderschepper(BerichtOnderschepper o) { onderschepper = std::move(o); }

}  // namespace vorn
