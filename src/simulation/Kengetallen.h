// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Middenmarken.h"
#include "Toestand.h"

namespace vorn {

// The mean and spread of a finished series beside the theory's, for the experiments whose outcome
// is a number: the mean and standard deviation of the runs from their counts, E(X) and σ(X) from
// the chances the theory table shows (the charts' Theorie, filled from the experiment's chances
// when the series started).

// One line: its words, its numbers as written (one per chart, four decimals in the user's
// separator; empty where there is none) and the mark that stands for it on the charts.
struct KengetalRegel {
  QString Naam;
  QStringList Getallen;
  bool Theorie = false;
  std::optional<MiddenMark> Mark;
};

// The lines of the series as its charts stand now; none where the outcome is no number. The
// standard deviation of the runs is left out while there is a single run.
std::vector<KengetalRegel> KengetalRegels(const Toestand& s);

// The heads of the columns where there are two charts (the apples with and without replacement).
QStringList KengetalKoppen(const Toestand& s);

// Writes the lines on TekstBitmap within `vrij` (pixels of the text side), in the base text size
// or, where that does not fit, as much smaller as it must; returns the rectangle they take, empty
// where there are none. On `doek` in place of TekstBitmap where given.
QRect SchrijfKengetallen(Toestand& s, const QRect& vrij, Bitmap* doek = nullptr);

}  // namespace vorn
