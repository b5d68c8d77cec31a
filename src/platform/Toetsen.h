// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorn {

// Enter (Return, or Enter on the keypad) on a focused push or tool button presses it, as Space
// does, as on every desktop. Switched on once for the whole application (idempotent). Enter in an
// edit field stays the field's: it confirms the value and presses no button.
void EnterDruktKnoppen();

}  // namespace vorn
