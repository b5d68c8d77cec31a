// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Canvas.h"
#include "Kleur.h"

namespace vorn {

// Formulas as a mathematics book prints them, in the canvas's current font and brush.
// Their lines, brackets and signs take the text's readable shade of the colour, as the letters do.
// Y is the top of the text line the formula stands on; the routines that take X by
// reference move it on so that the next text continues after the formula.

// The numerator over the denominator with a bar between them, as wide as the wider of the
// two; returns the x just after the fraction.
int TekenBreuk(const QString& teller, const QString& noemer, Canvas& canvas, int x, int y, TColor kleur);

// The fraction in round brackets with the exponent at the top right.
void TekenBreukMacht(int& x, int y, const QString& teller, const QString& noemer, const QString& exponent,
                     Canvas& canvas, TColor kleur);

// The binomial coefficient: upper over lower in tall brackets; a non-empty value follows as
// " = value" half a line lower, and X stays just after the right bracket.
void TekenBoven(int& x, int y, const QString& boven, const QString& onder, const QString& waarde, Canvas& canvas,
                TColor kleur);

// The square root sign over the radicand, two blanks wider than it. The radicand keeps the
// font colour the caller left.
void TekenWortel(int& x, int y, const QString& grondtal, TColor kleur, Canvas& canvas);

// Φ with its argument: the argument over a non-empty denominator in round brackets, X moving past
// them; with an empty denominator "(argument)" follows and X stays just after the Φ.
void TekenPhi(int& x, int y, int penBreedte, const QString& argument, const QString& noemer, Canvas& canvas,
              TColor kleur);

}  // namespace vorn
