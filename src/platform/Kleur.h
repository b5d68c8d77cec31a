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

// The application's button-face colour, the one clBtnFace stands for.
// The program sets it to silver while it runs and restores the old value at the end;
// it changes this application's palette only, never the desktop's.
TColor KnopKleur();
void ZetKnopKleur(TColor kleur);

}  // namespace vorn
