// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace vorn {

// Qt keeps images of letters up to this many pixels high; larger letters it fills as outlines
// on every drawing, which at 3840 × 2160 costs a millisecond or more for a line of text.
inline constexpr int GrootsteLetterbeeld = 64;

// Draws a text as QPainter::drawText does, with the painter's font and pen. Letters larger than
// Qt keeps images of are drawn from kept images of single letters instead, laid out as Qt lays
// out the text and placed to a quarter pixel, as Qt places its own kept letters; a new text in
// known letters then costs a copy per letter.
// The point form puts the text's baseline at `basislijn`; the rectangle form takes a single line
// aligned by Qt's alignment flags.
void TekenTekst(QPainter& p, const QPointF& basislijn, const QString& tekst);
void TekenTekst(QPainter& p, const QRect& vak, int vlaggen, const QString& tekst);

}  // namespace vorn
