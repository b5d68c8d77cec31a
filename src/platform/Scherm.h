// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <optional>

namespace vorn {

// The frame a window manager draws round a window with a title bar, in pixels on each side.
struct VensterRand {
  int Links = 0;
  int Boven = 0;
  int Rechts = 0;
  int Onder = 0;
};

// The screen the windows are fitted to. The usable height ends at the top of a
// panel along the bottom (the taskbar's place), when there is one.
struct SchermMaten {
  int Breedte = 640;
  int Hoogte = 480;
  std::optional<int> TaakbalkTop;  // top edge of a bottom panel, if any
  VensterRand Rand = {};           // none where no window manager draws frames (offscreen)
  int BruikbaarLinks = 0;          // the usable area's top-left, right of and below panels there
  int BruikbaarBoven = 0;
};

// The real screen's metrics from Qt, or the injected ones. On a desktop the frame is measured
// once, with a small window shown for a moment before the program's windows exist.
SchermMaten HuidigScherm();
// Replaces the screen's metrics (tests, screenshots); nullopt returns to the real screen.
void ZetScherm(std::optional<SchermMaten> maten);

// The size of the usable area: the screen less the panels along its edges.
QSize BruikbareMaat(const SchermMaten& maten);

}  // namespace vorn
