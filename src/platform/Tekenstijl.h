// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Kleur.h"

namespace vorn {

// The canvas's drawing state: a pen for lines and outlines, a brush for fills and text
// backgrounds, a font for text.
enum class PenMode { Copy, Xor, NotXor, Not };
enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  PenMode Mode = PenMode::Copy;
  PenStyle Style = PenStyle::Solid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  BrushStyle Style = BrushStyle::Solid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// Font sizes are points on a 96-dpi screen: a size of 12 is 16 pixels.
struct TFont {
  QString Name = QStringLiteral("Arial");
  int Size = 10;
  TColor Color = clBlack;
  bool Bold = false;
  bool Italic = false;

  int PixelHoogte() const;
  void ZetPixelHoogte(int pixels);
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace vorn
