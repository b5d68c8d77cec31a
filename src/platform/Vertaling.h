// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace vorn {

// Qt's own texts in Dutch, as all of the program is: the buttons of message boxes, the file
// dialog, the menus of edit fields. Loads qtbase_nl from Qt's translations folder (Debian's
// qt6-translations-l10n); false when it is not there, and Qt's texts stay English.
bool LaadQtVertaling(QCoreApplication& app);

}  // namespace vorn
