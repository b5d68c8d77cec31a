// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <cstddef>

#include "Canvas.h"
#include "Toestand.h"

namespace vorn {

// The scaled drawing primitives every window shares. They keep no state of their own:
// sizes come from the shared state (Schaal, Marge, RegelHoogte, BasisTekstGrootte) and
// the canvas is left with the pen, brush and font each routine describes.

// A work bitmap holds this many text rows of RegelHoogte, with what the division leaves below them.
inline constexpr int RegelsPerZijde = 25;

// The work bitmaps' widths, their margin and their text row at 640 × 480.
inline constexpr int OntwerpTekstBreedte = 230;
inline constexpr int OntwerpPlaatjeBreedte = 395;
inline constexpr int OntwerpMarge = 8;
inline constexpr int OntwerpRegelHoogte = 16;

// How far the side a canvas belongs to has grown from its design width: TekstGroei for the text
// side, PlaatjeGroei for the picture side; 0 for any other canvas, or before they are measured.
double ZijdeGroei(const Toestand& s, const Canvas& c);

// Measures both sides' growth from the bitmaps' widths, and the base text size at 640 × 480: the
// status line's design height `ontwerpPixels`, lowered until "Hj" fits a design text row.
void MeetZijden(Toestand& s, int ontwerpPixels);

// The font size (points) of text `grootte` times the base size on a canvas: the base size, which
// the rows allow, but on a side never more pixels than the same text had at 640 × 480 times the
// side's growth. The letters grow no faster than their side, so a line that fits at the design
// size fits at every size.
int TekstGrootte(const Toestand& s, const Canvas& c, double grootte);

// The margin of text on a canvas: Marge, but on a side never more than the design's margin grown
// with the side. On a wide screen the text side grows with the height, Marge with the width.
int ZijMarge(const Toestand& s, const Canvas& c);

// The x of SchrijfTekst that centres the text, and the one that right-aligns it a margin
// from the right edge.
inline constexpr double TekstMidden = -1;
inline constexpr double TekstRechts = -2;

// One line of text at x pixels (exactly TekstMidden, or TekstRechts: its margin from the right edge) and y text rows,
// in TekstGrootte of the size factor. Leaves the brush clear and TekstX just right of the text. A null target draws
// nothing.
void SchrijfTekst(Toestand& s, const QString& tekst, TColor kleur, bool vet, double x, double y, double grootte,
                  Canvas* doel);
void SchrijfTekst(Toestand& s, const QString& tekst, TColor kleur, bool vet, double x, double y, double grootte,
                  Bitmap* doel);
void SchrijfTekst(Toestand& s, const QString& tekst, TColor kleur, bool vet, double x, double y, double grootte,
                  std::nullptr_t);

// A line between two points given in percent of the bitmap's width and height,
// `breedte` design pixels wide.
void ProcentLijn(const Toestand& s, Bitmap& doel, int x1, int y1, int x2, int y2, double breedte, TColor kleur);

// The whole bitmap in one colour; leaves the brush solid in that colour.
void VulBitmap(const Toestand& s, Bitmap& doel, TColor kleur);

// Text in the canvas's font at (x, y), then x moves on by the text's width.
void TekstVerder(const Toestand& s, int& x, int y, const QString& tekst, Bitmap& doel, TColor kleur);

// A filled disc centred on (x, y) with the letter in black in it; '.' gives only a small dot.
void LetterBal(const Toestand& s, int x, int y, QChar letter, Bitmap& doel, TColor kleur);

// A one-pixel frame along the bitmap's edges; the pen keeps its colour and gets width 1.
void KaderBitmap(const Toestand& s, Bitmap& doel, TColor kleur);

// Cell nr (from 1) of the sprite sheet's second strip of 100-pixel cells, stretched to the
// square of side `grootte` at (x, y), its white body and the soft rim around it recoloured (a
// die: a dark colour is lightened so that the pips stand out, SteenKleur). A null target draws nothing.
void KleurPlaatje(const Toestand& s, int nr, TColor kleur, int x, int y, int grootte, Canvas* doel);
void KleurPlaatje(const Toestand& s, int nr, TColor kleur, int x, int y, int grootte, Bitmap* doel);
void KleurPlaatje(const Toestand& s, int nr, TColor kleur, int x, int y, int grootte, std::nullptr_t);

// An approximately-equal sign at x pixels and y rows followed by the text, both in the size
// factor given; TekstX moves on by the width of " = " and the text.
void SchrijfOngeveer(Toestand& s, const QString& tekst, TColor kleur, Bitmap& doel, double x, double y, double grootte);

// Clears the rows from `vanRij` to `totRij` to the button face, keeping the one-pixel
// frame of KaderBitmap. A band to the last row takes the strip below the rows with it.
void WisRegels(const Toestand& s, Bitmap& doel, double vanRij, double totRij);

// Lowers the canvas's font size by 1 while "Hj" is taller than a text row, as the
// simulation window does for its base text size; returns the size it ends with (at least 1).
int PasTekstGrootteAan(Canvas& canvas, int regelHoogte);

}  // namespace vorn
