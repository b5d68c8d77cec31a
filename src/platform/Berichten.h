// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace vorn {

// The kinds of message box the program shows; each has one OK button.
enum class BerichtSoort { Gewoon, Informatie, Waarschuwing, Fout };

// Shows a modal message box and waits until it is closed.
void ToonBericht(const QString& tekst, BerichtSoort soort = BerichtSoort::Gewoon);

// Tests take the messages instead of showing them; an empty function shows them again.
using BerichtOnderschepper = std::function<void(BerichtSoort, const QString&)>;
void ZetBerichtOnderschepper(BerichtOnderschepper onderschepper);

}  // namespace vorn
