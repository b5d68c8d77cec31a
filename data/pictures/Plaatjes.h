// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

class QPainter;

namespace vorn::plaatjes {

// The colour around the cells of the sprite sheet; the program floods it from (1, 1)
// with the button face. Nothing inside a picture may have it.
inline const QColor Achtergrond(255, 0, 204);
// The button face the program runs with: pictures are drawn on it, so soft edges
// blend into the windows instead of into the sheet's background.
inline const QColor Zilver(192, 192, 192);
// The colour the program recolours; whatever must keep its look is drawn off-white.
inline const QColor Wit(255, 255, 255);
inline const QColor Gebroken(246, 246, 240);

// The sprite sheet is drawn this many times denser than the pixels its cells are laid out
// in; it is stored as "vorn@4x.png", which tells Qt the same when it loads it.
inline constexpr int VelDichtheid = 4;

QImage TekenVel();
QImage TekenInfo();
QImage TekenLogo();
// The program's icon, square, on a transparent ground, at the sizes a desktop asks for.
QImage TekenIcoon(int pixels);
inline constexpr int IcoonMaten[] = {16, 32, 48, 64, 128, 256};

// Helpers shared by the drawings.
// Replaces the 4-connected area of the colour at `start` by `nieuw`.
void Vul(QImage& beeld, QPoint start, QColor nieuw);
// The eyes of one die face around the painter's origin, placed as on a real die, `d` apart,
// each of radius `r`, in the painter's brush.
void TekenOgen(QPainter& p, double d, double r, int ogen);

}  // namespace vorn::plaatjes
