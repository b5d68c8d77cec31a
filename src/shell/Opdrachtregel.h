// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorn {

// The program takes no options, but answers --help and --version as a desktop program does.
// The text to print before ending, or nothing when the program should start; every other
// argument is ignored.
std::optional<QString> Opdrachtregelantwoord(const QStringList& argumenten);

}  // namespace vorn
