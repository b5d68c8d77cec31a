// SPDX-License-Identifier: GPL-3.0-or-later
// Part of every test program. The tests live in folders of their own in the build tree, away
// from the picture bundle beside the program, and the program never takes the bundle from the
// working directory; so each test is given the bundle's full path as its application starts.
// Each test program also owns the stores of what the drawing keeps, as the program entry does,
// from its application's start to its end.
#include <QCoreApplication>

#include "Bronnen.h"
#include "Voorraad.h"

namespace {

vorn::Voorraad* proefVoorraad = nullptr;

void GeefVoorraadVrij() {
  delete proefVoorraad;
  proefVoorraad = nullptr;
}

void ZetProefBundel() {
  vorn::ZetBundelNaam(QStringLiteral(VORN_PROEF_BUNDEL));
  proefVoorraad = new vorn::Voorraad;
  qAddPostRoutine(GeefVoorraadVrij);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZetProefBundel)
