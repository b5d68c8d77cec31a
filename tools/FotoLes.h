// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorn {

class Programma;
struct Toestand;

// Renders the explanation screen with the lesson of experiment nr (0: the general help):
// section "hulp" or a theory section number, after `drukken` presses of Doorgaan (a wait
// passes at once, a question is answered with what its field holds). Messages go to stderr.
void FotoLes(Programma& p, Toestand& s, int nr, const QString& sectie, int drukken, const QString& pad);

}  // namespace vorn
