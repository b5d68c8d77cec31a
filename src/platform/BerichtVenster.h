// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "Berichten.h"

namespace vorn {

// A modal message box with one OK button over the active window; waits until it is closed.
void ToonBerichtVenster(BerichtSoort soort, const QString& tekst);

}  // namespace vorn
