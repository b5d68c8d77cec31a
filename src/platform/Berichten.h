// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace vorn {

// The kinds of message box the program shows; each has one OK button.
enum class BerichtSoort { Gewoon, Informatie, Waarschuwing, Fout };

// Hands a message to the pupil and returns when it has been seen. The logic layers report
// through this without knowing of widgets; the program entry installs the message box.
void ToonBericht(const QString& tekst, BerichtSoort soort = BerichtSoort::Gewoon);

using BerichtOnderschepper = std::function<void(BerichtSoort, const QString&)>;
// How the program shows a message (BerichtVenster.h); without one, it goes to standard error.
void ZetBerichtWeergave(BerichtOnderschepper weergave);
// Tests take the messages instead of showing them; an empty function shows them again.
void ZetBerichtOnderschepper(BerichtOnderschepper onderschepper);

}  // namespace vorn
