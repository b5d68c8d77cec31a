// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace vorn {

// Calls `handler` when the left mouse button is released over `control`
// (pictures, panels and labels have no click signal of their own).
void BijKlik(QWidget* control, std::function<void()> handler);

}  // namespace vorn
