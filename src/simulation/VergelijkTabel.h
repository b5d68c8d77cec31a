// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "Verdelingen.h"

namespace vorn {

// The texts and axis of both comparisons; their distributions are in Verdelingen.h.

// The parameters written between the two charts of experiment 11, a line a row: the binomial
// ones in blue from row 10, the normal ones in red from row 11. Without spread the red lines
// end with one that says why there is no curve.
struct ParameterTeksten {
  QStringList Blauw;
  QStringList Rood;
};
ParameterTeksten Parameters(const Binomiaal& x, QChar scheiding);

// The end of the value axis for a highest bar of `m` whole percent: Round((m + 5) · 0.1) · 0.1,
// raised by a tenth where the highest value itself (`hoogste`, percent) would stick out.
double AsEinde(int m, double hoogste);

// Table cells: a chance rounded to two significant digits, with six decimals (experiment 10)
// or four (experiment 11).
QString TabelKans6(double kans, QChar scheiding);
QString TabelKans4(double kans, QChar scheiding);

}  // namespace vorn
