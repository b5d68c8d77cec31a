// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace vorn {

// A colour as the drawings give it: 0x00BBGGRR, red in the low byte.
// The value clBtnFace stands for the button-face colour of the application.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0x8000000F;

// The colour as RGB, with clBtnFace resolved to the current button face.
QColor NaarQColor(TColor kleur);
// The drawing colour of an RGB value (never clBtnFace).
TColor VanQColor(const QColor& kleur);
// Red, green and blue as the drawings write them.
constexpr TColor RGB(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

// Relative luminance of a colour (0 for black, 1 for white) and the contrast ratio of two
// colours (1 : 1 up to 21 : 1), both as the WCAG define them for sRGB.
double Luminantie(TColor kleur);
double Contrast(TColor a, TColor b);

// The contrast text needs against its background to be read by everyone, large or not; and what
// large letters and the parts of a picture that tell something (a die's pips) need.
inline constexpr double LeesbaarContrast = 4.5;
inline constexpr double ZichtbaarContrast = 3.0;

// The program's shade of a colour for text, lines of formulas among them: the colour itself
// where it reads on the silver button face (black, blue, maroon, navy, purple), otherwise the
// same hue darker, so that it reaches 4.5 : 1 there and on every lighter background (white
// cells, the yellow box): red #A00000, yellow and olive #505000, lime and green #005B00, aqua and
// teal #005757, fuchsia #8C008C, white, silver and grey #4D4D4D. Bars, fills and pictures keep
// the plain colours; clBtnFace stays itself, since text in it erases.
TColor TekstKleur(TColor kleur);

// The body colour of a die on which its dark pips stand out 3 : 1: most colours as they are,
// dark ones (blue, navy, maroon, purple, black) lighter, mixed with white.
TColor SteenKleur(TColor kleur);

// The application's button-face colour, the one clBtnFace stands for.
// The program sets it to silver while it runs and restores the old value at the end;
// it changes this application's palette only, never the desktop's.
TColor KnopKleur();
void ZetKnopKleur(TColor kleur);

}  // namespace vorn
