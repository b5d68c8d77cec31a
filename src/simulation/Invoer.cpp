// SPDX-License-Identifier: GPL-3.0-or-later
#include "Invoer.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vorn {

// Reads typed text in two steps, a pattern that settles which forms count as a number and then a
// conversion, and gives an empty optional where either fails.
std::optional<double> LeesReeel(const QString& tekst) {
  static const QRegularExpression vorm(QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d{1,3})?$)"));
  QString t = tekst.trimmed();
  if (!vorm.match(t).hasMatch()) return std::nullopt;
  // The C locale wants a point; the pattern lets through at most one mark, so "3,5" becomes "3.5".
  t.replace(u',', u'.');
  bool gelukt = false;
  const double waarde = QLocale::c().toDouble(t, &gelukt);
  // A form such as "1e999" fits the pattern but is beyond a double.
  if (!gelukt || !std::isfinite(waarde)) return std::nullopt;
  return waarde;
}

std::optional<int> LeesGeheel(const QString& tekst) {
  static const QRegularExpression vorm(QStringLiteral(R"(^[+-]?\d+$)"));
  const QString t = tekst.trimmed();
  if (!vorm.match(t).hasMatch()) return std::nullopt;
  const bool negatief = t.startsWith(u'-');
  QString cijfers = t.mid(t.front().isDigit() ? 0 : 1);
  while (cijfers.size() > 1 && cijfers.front() == u'0') cijfers.remove(0, 1);
  constexpr int grens = 1000000000;
  // With the leading zeros gone the length bounds the value: nine digits are at most 999999999,
  // ten at least 10^9.
  if (cijfers.size() > 9) return negatief ? -grens : grens;
  const int waarde = cijfers.toInt();
  return negatief ? -waarde : waarde;
}

}  // namespace vorn
