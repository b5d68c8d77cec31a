// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "Kleur.h"

class QWidget;
class QFont;
class QHideEvent;

namespace vorn {

// Scales the positions, sizes and fonts of every control on the form by m / d,
// as the forms were designed at 640 by 480 and are fitted to the screen.
// Each value becomes value × m / d, truncated towards zero.
void ScaleBy(QWidget* vorm, int m, int d);

// Fits a form designed at 640 by 480 to the screen: its controls are scaled by the
// smaller of the width and height ratios, then it covers breedte × hoogte exactly.
void PasAanScherm(QWidget* vorm, int breedte, int hoogte);

// Fits a form to a usable screen of breedte × hoogte with its frame, title bar included: the
// controls are scaled as PasAanScherm does, and the client area is what the window manager's frame
// (HuidigScherm) leaves, but at least `ruimte` smaller, the room a form's design keeps for a frame.
void PasVensterAanScherm(QWidget* vorm, int breedte, int hoogte, QSize ruimte = {});

// For a window's hideEvent: a window the program hides gives its window-system resources back,
// its backing store the size of the screen among them (33 MB at 3840 × 2160), once the message
// loop runs while it is still hidden; showing it makes them anew. Of the three windows only one
// is on the screen at a time. `geefVrij` is the window's own QWidget::destroy().
void GeefVrijWanneerVerborgen(QWidget* venster, const QHideEvent* e, std::function<void()> geefVrij);

// Puts a form's frame at the top-left corner of the usable screen.
void ZetVensterOpScherm(QWidget* vorm);

// The size at which a text fills a width, as growing its font a size at a time from `van` finds
// it: raised while the text's `breedte` at the size stays within `ruimte`, then lowered by one
// (so one below `van` when it is too wide already), at most `hoogstens` times. Each size measured
// is a font of its own, so the search starts from the size in proportion to the width at `van`,
// for a width that grows with the size, and measures a few sizes around it.
int GrootsteGrootte(int van, double ruimte, const std::function<int(int grootte)>& breedte, int hoogstens = 400);

// The largest size from `van` down to 2 at which `past` holds (1 where none does), as lowering a
// font a size at a time from `van` finds it, for what fits at a size fitting at every smaller one
// too. Each size measured is a font of its own, so the search starts from `schatting`, a guess
// in proportion to the room, and measures the few sizes around it.
int GrootsteDiePast(int van, int schatting, const std::function<bool(int grootte)>& past);

// An Arial font of the given pixel height (the forms' font sizes are pixels).
QFont ArialFont(int pixels, bool bold = false, bool italic = false);

// A control's caption (a label's, a button's, a group box's title) in the program's readable
// shade of `kleur` (TekstKleur), on the button face it stands on.
void ZetTekstKleur(QWidget* w, TColor kleur);

// A caption with an accelerator: "&&" stands for one "&", a lone "&" marks the key.
// Qt buttons and labels read it the same way, so captions are used as written.
QString ZonderAmpersand(const QString& caption);

}  // namespace vorn
