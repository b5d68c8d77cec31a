// SPDX-License-Identifier: GPL-3.0-or-later
// Part of every test program. The tests live in folders of their own in the build tree, away
// from the picture bundle beside the program, and the program never takes the bundle from the
// working directory; so each test is given the bundle's full path as its application starts.
#include <QCoreApplication>

#include "Bronnen.h"

namespace {
void ZetProefBundel() { vorn::ZetBundelNaam(QStringLiteral(VORN_PROEF_BUNDEL)); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ZetProefBundel)
