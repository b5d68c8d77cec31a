// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tekenen.h"

#include <algorithm>

#include "Afronden.h"

namespace vorn {

// The canvas is recognised by its address, so only the canvases of the two bitmaps in the state
// have a side. For any other the result is 0, which TekstGrootte and ZijMarge take as "no limit
// from a side".
double ZijdeGroei(const Toestand& s, const Canvas& c) {
  if (&c == &s.TekstBitmap.canvas()) return s.TekstGroei;
  if (&c == &s.PlaatjeBitmap.canvas()) return s.PlaatjeGroei;
  return 0.0;
}

// Depends on both work bitmaps having their final width: one 460 pixels wide against the design's
// 230 gives a growth of 2.0. After a resize the growths stay as they were until this runs again.
void MeetZijden(Toestand& s, int ontwerpPixels) {
  s.TekstGroei = double(s.TekstBitmap.Width()) / OntwerpTekstBreedte;
  s.PlaatjeGroei = double(s.PlaatjeBitmap.Width()) / OntwerpPlaatjeBreedte;
  // The one-pixel bitmap only lends a canvas to measure on, so the fonts of the work bitmaps stay
  // untouched.
  Bitmap maat(1, 1);
  maat.canvas().Font.ZetPixelHoogte(ontwerpPixels);
  s.OntwerpTekstGrootte = PasTekstGrootteAan(maat.canvas(), OntwerpRegelHoogte);
}

// The canvas only tells which side applies; its own font is neither read nor changed.
int TekstGrootte(const Toestand& s, const Canvas& c, double grootte) {
  TFont f;
  f.Size = Rond(s.BasisTekstGrootte * grootte);
  const double groei = ZijdeGroei(s, c);
  if (groei <= 0) return f.Size;
  TFont ontwerp;
  ontwerp.Size = Rond(s.OntwerpTekstGrootte * grootte);
  // The limit is in pixels: a design text 16 pixels high on a side grown 1.5 times may be 24 high,
  // and a taller font loses a point at a time until it fits. The small addition keeps a font
  // exactly at the limit from being lowered by floating-point error.
  const double grens = groei * ontwerp.PixelHoogte() + 1e-9;
  while (f.Size > 1 && f.PixelHoogte() > grens) --f.Size;
  return f.Size;
}

int ZijMarge(const Toestand& s, const Canvas& c) {
  const double groei = ZijdeGroei(s, c);
  // With a growth of 1.5 the design margin of 8 becomes 12, so a Marge of 20 gives 12 and a Marge
  // of 10 stays 10.
  return groei > 0 ? std::min(s.Marge, Rond(OntwerpMarge * groei)) : s.Marge;
}

void SchrijfTekst(Toestand& s, const QString& tekst, TColor kleur, bool vet, double x, double y, double grootte,
                  Canvas* doel) {
  if (!doel) return;
  Canvas& c = *doel;
  c.Font.Size = TekstGrootte(s, c, grootte);
  c.Font.Color = kleur;
  c.Font.Bold = vet;
  c.Font.Italic = false;
  c.Brush.Color = s.HelpKleur;
  c.Brush.Style = BrushStyle::Clear;
  // Measured after size and weight are set, since both change the width that the alignment and
  // TekstX rest on.
  const int breedte = c.TextWidth(tekst);
  const QRect vak = c.ClipRect();
  const int rechts = vak.x() + vak.width();
  // Only the exact codes align; any other negative x is a position like every other.
  if (x == TekstMidden)
    x = std::max(0.0, (rechts - breedte) * 0.5);
  else if (x == TekstRechts)
    x = std::max(0.0, double(rechts - breedte - ZijMarge(s, c)));
  // Rows may be fractional: y = 2.5 with a RegelHoogte of 16 puts the top of the text at pixel 40.
  c.TextOut(Rond(x), Rond(y * s.RegelHoogte), tekst);
  // Here x is the resolved position, no longer an alignment code, so a next piece of text can
  // start at TekstX.
  s.TekstX = Rond(x + breedte);
}

void SchrijfTekst(Toestand& s, const QString& tekst, TColor kleur, bool vet, double x, double y, double grootte,
                  Bitmap* doel) {
  SchrijfTekst(s, tekst, kleur, vet, x, y, grootte, doel ? &doel->canvas() : nullptr);
}

// Without this overload a literal nullptr would fit Canvas* and Bitmap* equally well and the call
// would be ambiguous.
void SchrijfTekst(Toestand&, const QString&, TColor, bool, double, double, double, std::nullptr_t) {}

void ProcentLijn(const Toestand& s, Bitmap& doel, int x1, int y1, int x2, int y2, double breedte, TColor kleur) {
  Canvas& c = doel.canvas();
  c.Pen.Color = kleur;
  c.Pen.Width = Rond(breedte * s.Schaal);
  const double w = doel.Width(), h = doel.Height();
  c.MoveTo(Rond(w * x1 * 0.01), Rond(h * y1 * 0.01));
  c.LineTo(Rond(w * x2 * 0.01), Rond(h * y2 * 0.01));
}

void VulBitmap(const Toestand&, Bitmap& doel, TColor kleur) {
  Canvas& c = doel.canvas();
  c.Brush.Color = kleur;
  c.Brush.Style = BrushStyle::Solid;
  c.FillRect(TRect{0, 0, doel.Width(), doel.Height()});
}

void TekstVerder(const Toestand&, int& x, int y, const QString& tekst, Bitmap& doel, TColor kleur) {
  Canvas& c = doel.canvas();
  c.Brush.Style = BrushStyle::Clear;
  c.Font.Color = kleur;
  c.TextOut(x, y, tekst);
  x += c.TextWidth(tekst);
}

void LetterBal(const Toestand& s, int x, int y, QChar letter, Bitmap& doel, TColor kleur) {
  Canvas& c = doel.canvas();
  c.Brush.Style = BrushStyle::Solid;
  c.Pen.Color = kleur;
  c.Brush.Color = kleur;
  const QString tekst(letter);
  const bool punt = letter == QLatin1Char('.');
  const int breedte = c.TextWidth(tekst), hoogte = c.TextHeight(tekst);
  // The larger side sets the radius: a letter 20 high and 12 wide gets 10. The dot follows Schaal
  // and not the font.
  const int r = punt ? Rond(s.Schaal * 4) : Rond(0.5 * std::max(hoogte, breedte));
  c.Ellipse(x - r, y - r, x + r, y + r);
  // Cleared before the early return, so the brush is left clear after a dot as well as after a
  // letter.
  c.Brush.Style = BrushStyle::Clear;
  if (punt) return;
  c.Font.Color = clBlack;
  c.TextOut(x - Rond(0.5 * breedte), y - Rond(0.5 * hoogte), tekst);
}

void KaderBitmap(const Toestand&, Bitmap& doel, TColor kleur) {
  Canvas& c = doel.canvas();
  const TColor oud = c.Pen.Color;
  c.Pen.Color = kleur;
  c.Pen.Width = 1;
  const int r = doel.Width() - 1, b = doel.Height() - 1;
  c.MoveTo(0, 0);
  c.LineTo(r, 0);
  c.LineTo(r, b);
  c.LineTo(0, b);
  c.LineTo(0, 0);
  c.Pen.Color = oud;
}

void KleurPlaatje(const Toestand& s, int nr, TColor kleur, int x, int y, int grootte, Canvas* doel) {
  if (!doel) return;
  // The point halfway across and a quarter down, relative to the square's corner: (50, 25) for a
  // side of 100.
  const QPoint zaad(Rond(x + grootte * 0.5) - x, Rond(y + grootte * 0.25) - y);
  // Cell 3 is columns 200 to 300 of the sheet, rows 100 to 200.
  doel->KleurKopie(TRect{x, y, x + grootte, y + grootte}, s.VornPlaatje.Beeld(),
                   TRect{100 * nr - 100, 100, 100 * nr, 200}, zaad, SteenKleur(kleur));
}

void KleurPlaatje(const Toestand& s, int nr, TColor kleur, int x, int y, int grootte, Bitmap* doel) {
  KleurPlaatje(s, nr, kleur, x, y, grootte, doel ? &doel->canvas() : nullptr);
}

void KleurPlaatje(const Toestand&, int, TColor, int, int, int, std::nullptr_t) {}

// Only size and colour are set here; weight, slant and brush style stay as the previous drawing
// left them.
void SchrijfOngeveer(Toestand& s, const QString& tekst, TColor kleur, Bitmap& doel, double x, double y,
                     double grootte) {
  Canvas& c = doel.canvas();
  const int rij = Rond(y * s.RegelHoogte);
  // The offset of the two tildes follows the font the canvas had before, as the lessons expect.
  const int h = c.TextHeight(QStringLiteral("="));
  c.Font.Size = TekstGrootte(s, c, grootte);
  c.Font.Color = kleur;
  const int links = Rond(x);
  c.TextOut(links, Rond(rij - h * 0.125), QStringLiteral(" ~"));
  c.TextOut(links, Rond(rij + h * 0.125), QStringLiteral(" ~"));
  const QString is = QStringLiteral(" = ");
  // " = " is only measured, never drawn: the text starts where it would after an ordinary equals
  // sign.
  c.TextOut(links + c.TextWidth(is), rij, tekst);
  // Added to the old TekstX, not derived from x, so it ends beside the text only if x was TekstX.
  s.TekstX += c.TextWidth(is + tekst);
}

void WisRegels(const Toestand& s, Bitmap& doel, double vanRij, double totRij) {
  Canvas& c = doel.canvas();
  c.Pen.Color = clBtnFace;
  c.Brush.Color = clBtnFace;
  c.Brush.Style = BrushStyle::Solid;
  // The rows seldom fill the bitmap exactly; what was drawn in the strip below them (the bins of
  // a Galton board, the foot of large letters) goes with a band that reaches the last row.
  const int tot = Rond(totRij * s.RegelHoogte);
  // The bottom edge is exclusive. With rows of 16 in a bitmap 410 high, clearing to row 10 gives
  // 161, and to row 25 gives 409, which leaves the frame's last line standing.
  const int onder = tot >= RegelsPerZijde * s.RegelHoogte ? doel.Height() - 1 : std::min(tot + 1, doel.Height() - 1);
  c.FillRect(TRect{1, Rond(vanRij * s.RegelHoogte) + 1, doel.Width() - 1, onder});
}

int PasTekstGrootteAan(Canvas& canvas, int regelHoogte) {
  while (canvas.Font.Size > 1 && canvas.TextHeight(QStringLiteral("Hj")) > regelHoogte) --canvas.Font.Size;
  return canvas.Font.Size;
}

}  // namespace vorn
