// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace vorn {

// The screen the windows are fitted to. The usable height ends at the top of a
// panel along the bottom (the taskbar's place), when there is one.
struct SchermMaten {
  int Breedte = 640;
  int Hoogte = 480;
  std::optional<int> TaakbalkTop;  // top edge of a bottom panel, if any
};

// The real screen's metrics from Qt, or the injected ones.
SchermMaten HuidigScherm();
// Replaces the screen's metrics (tests, screenshots); nullopt returns to the real screen.
void ZetScherm(std::optional<SchermMaten> maten);

}  // namespace vorn
