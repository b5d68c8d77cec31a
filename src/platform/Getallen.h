// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace vorn {

// The shortest decimal form: general notation with up to 15 significant digits and no
// trailing zeros; a whole number shows without decimals. 0.5 → "0,5", 12 → "12".
QString KortsteVorm(double waarde, QChar scheiding);

// Fixed notation: the value rounded once, halves away from zero, at whichever is tighter of
// `precisie` significant digits (never fewer than 2) and `decimalen` decimals, then written with
// exactly `decimalen` decimals. The value is first taken to 12 significant digits, so a computed
// 0.36014999999999997 shows as the 0,3602 it stands for. VasteNotatie(0.123456, 4, 4, ',') → "0,1235".
QString VasteNotatie(double waarde, int decimalen, int precisie, QChar scheiding);

// The decimal separator of a locale: C and POSIX have none of their own and give ','.
QChar DecimaalTekenVan(const QLocale& locale);
// The decimal separator of the user's locale.
QChar DecimaalTeken();

}  // namespace vorn
