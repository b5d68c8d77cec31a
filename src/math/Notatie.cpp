// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notatie.h"

#include "Functies.h"

namespace vorn {

namespace {
// Draws mathematical notation from text, lines and arcs: fractions, powers of fractions, binomial
// coefficients, roots and Φ. The sizes come from the canvas's current font, so the caller sets
// that before the call. TekenBreuk returns the right end of its bar; the others move x along
// themselves, so that pieces can be drawn one after another. TekenBreukMacht and TekenPhi put a
// TekenBreuk between their own brackets.
const QString kTwee = QStringLiteral("  ");
}

int TekenBreuk(const QString& teller, const QString& noemer, Canvas& canvas, int x, int y, TColor kleur) {
  canvas.Font.Color = kleur;
  const int h = canvas.TextHeight(teller + noemer);
  const int bt = canvas.TextWidth(teller), bn = canvas.TextWidth(noemer);
  const int w = MaxInt(bt, bn);
  canvas.Pen.Color = TekstKleur(kleur);
  // With h = 20 and y = 100 the numerator starts at 90, the bar lies at 112 and the denominator
  // starts at 115. So y is not the top of the fraction: it reaches half a text height above it.
  const int streep = y + Rond(0.6 * h);
  canvas.MoveTo(x, streep);
  canvas.LineTo(x + w, streep);
  canvas.TextOut(x + Rond((w - bt) * 0.5), y - Rond(0.5 * h), teller);
  canvas.TextOut(x + Rond((w - bn) * 0.5), y + Rond(0.75 * h), noemer);
  return x + w;
}

void TekenBreukMacht(int& x, int y, const QString& teller, const QString& noemer, const QString& exponent,
                     Canvas& canvas, TColor kleur) {
  canvas.Pen.Color = TekstKleur(kleur);
  canvas.Font.Color = kleur;
  const int h = canvas.TextHeight(noemer);
  const int w = canvas.TextWidth(QStringLiteral("n"));
  const int t = w / 3;
  const int b = MaxInt(canvas.TextWidth(teller), canvas.TextWidth(noemer));
  // Each bracket is a sliver of a wide ellipse, cut off by the vertical line through the start and
  // end points. Going from top to bottom gives the left side, from bottom to top the right side.
  canvas.Arc(x + t, y - h / 2, x + t + 3 * w, y + 2 * h, x + w, y - h / 2, x + w, y + 2 * h);
  canvas.Arc(x + b, y - h / 2, x + b + 3 * w - t, y + 2 * h, x + b + 2 * w, y + 2 * h, x + b + 2 * w, y - h / 2);
  // Half a letter in from the left bracket, so that its upper end stays clear of the numerator
  // and the fraction sits in the middle of the brackets.
  TekenBreuk(teller, noemer, canvas, x + w + w / 2, y, kleur);
  // With w = 9 and b = 30, x moves on by 48, the exponent starts 4 further, and x ends 57 past
  // where it began. The last step is one letter wide whatever the length of the exponent.
  x += 2 * w + b;
  // Half a letter past the bracket, so that the exponent stays clear of its upper end.
  canvas.TextOut(x + w / 2, y - h, exponent);
  x += w;
}

void TekenBoven(int& x, int y, const QString& boven, const QString& onder, const QString& waarde, Canvas& canvas,
                TColor kleur) {
  canvas.Pen.Color = TekstKleur(kleur);
  canvas.Font.Color = kleur;
  const int h = canvas.TextHeight(boven);
  const int w = canvas.TextWidth(QStringLiteral("n"));
  // The two blanks widen the longer row, so that neither text touches the brackets.
  const int b = MaxInt(canvas.TextWidth(boven + kTwee), canvas.TextWidth(onder + kTwee));
  canvas.Arc(x + w / 2, y, x + w / 2 + 3 * w, y + 2 * h, x + w, y, x + w, y + 2 * h);
  canvas.Arc(x + b - w, y, x + b + 2 * w - w / 2, y + 2 * h, x + b + w, y + 2 * h, x + b + w, y);
  canvas.TextOut(x + w + (b - canvas.TextWidth(boven)) / 2, y, boven);
  canvas.TextOut(x + w + (b - canvas.TextWidth(onder)) / 2, y + h, onder);
  x += 2 * w + b;
  // Half a row down puts the value level with the middle of the two rows. x stays at the right
  // bracket and does not count the width of the value.
  if (!waarde.isEmpty()) canvas.TextOut(x, y + h / 2, QStringLiteral(" = ") + waarde);
}

void TekenWortel(int& x, int y, const QString& grondtal, TColor kleur, Canvas& canvas) {
  canvas.Pen.Color = TekstKleur(kleur);
  const int h = canvas.TextHeight(QStringLiteral("A"));
  const int w = canvas.TextWidth(QStringLiteral("W"));
  // One of the two blanks stands before the radicand and the other after it, under the roof.
  const int s = canvas.TextWidth(grondtal + kTwee);
  const int dak = y - Rond(0.2 * h);
  canvas.MoveTo(x, y);
  canvas.LineTo(x + Rond(0.5 * w), y + h);
  canvas.LineTo(x + w, dak);
  canvas.LineTo(x + w + s, dak);
  canvas.LineTo(x + w + s, y);
  canvas.TextOut(x + w + canvas.TextWidth(QStringLiteral(" ")), y, grondtal);
  x += w + s;
}

void TekenPhi(int& x, int y, int penBreedte, const QString& argument, const QString& noemer, Canvas& canvas,
              TColor kleur) {
  canvas.Pen.Color = TekstKleur(kleur);
  canvas.Font.Color = kleur;
  canvas.Pen.Width = penBreedte;
  const int h = canvas.TextHeight(argument);
  const int d = Rond(1.25 * canvas.TextWidth(QStringLiteral("0")));
  // Start and end point are the same, which gives the whole circle; the stem then sticks out a
  // quarter of the text height on both sides.
  canvas.Arc(x, y, x + d, y + d, x, y, x, y);
  canvas.MoveTo(x + d / 2, y - h / 4);
  canvas.LineTo(x + d / 2, y + d + h / 4);
  x += Rond(1.35 * d);
  if (noemer.isEmpty()) {
    // Without a denominator x is left at the opening bracket, not after the argument.
    canvas.TextOut(x, y - h / 5, QStringLiteral("(") + argument + QStringLiteral(")"));
    return;
  }
  const int w = canvas.TextWidth(QStringLiteral("n"));
  const int b = MaxInt(canvas.TextWidth(noemer), canvas.TextWidth(argument));
  canvas.Arc(x, y - h, x + 3 * w, y + 2 * h, x + w, y - h, x + w, y + 2 * h);
  canvas.Arc(x + b - w, y - h, x + b + 2 * w, y + 2 * h, x + b + w, y + 2 * h, x + b + w, y - h);
  TekenBreuk(argument, noemer, canvas, x + w, y - h / 5, kleur);
  x += 2 * w + b;
}

}  // namespace vorn
