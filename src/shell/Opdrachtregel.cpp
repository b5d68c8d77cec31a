// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opdrachtregel.h"

namespace vorn {

namespace {
QString NaamEnVersie() { return QStringLiteral("Vorn & Simulatie " VORN_VERSIE "\n"); }
}  // namespace

std::optional<QString> Opdrachtregelantwoord(const QStringList& argumenten) {
  // argumenten[0] is the program itself.
  for (qsizetype i = 1; i < argumenten.size(); ++i) {
    if (argumenten[i] == QLatin1String("--version")) return NaamEnVersie();
    if (argumenten[i] == QLatin1String("--help"))
      return NaamEnVersie() + QStringLiteral(
                                  "Vornen leren met elf gesimuleerde experimenten, voor de wiskundeles.\n"
                                  "\n"
                                  "Gebruik: vorn [--help | --version]\n"
                                  "  --help     toont deze hulp en stopt\n"
                                  "  --version  toont de versie en stopt\n");
  }
  return std::nullopt;
}

}  // namespace vorn
