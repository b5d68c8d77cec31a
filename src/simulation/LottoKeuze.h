// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "Grenswaarden.h"

class QCheckBox;
class QRect;
class QTableWidget;
class QWidget;

namespace vorn {

// The pupil's lotto numbers: k different numbers of the drum, ascending. The chooser owns them;
// the grid LottoTabel only shows them, and while the pupil picks by hand the boxes LottoNr1 to
// LottoNr41 on the picture side hold the pick until "Klaar" makes it the numbers.
class LottoKeuze {
 public:
  explicit LottoKeuze(QTableWidget* tabel);

  // The boxes on `venster`, in `vak` (a grid of 4 columns and 11 rows of w × h with `marge`
  // between them), all hidden; a click on one calls `klik`.
  void MaakVakjes(QWidget* venster, const QRect& vak, int marge, int w, int h, const std::function<void()>& klik);

  const std::vector<int>& Getallen() const { return getallen_; }
  // New numbers, shown in the grid: one column each, filling its width.
  void ZetGetallen(std::vector<int> getallen);
  // Which of 1 to LottoBallenMax are the pupil's: what a run compares its draw with.
  std::array<bool, LottoBallenMax + 1> Gekozen() const;

  // The pick by hand from a drum of n: boxes 1 to n shown, the pupil's numbers ticked, every
  // box with `hint`.
  void BeginKiezen(int n, const QString& hint);
  // The boxes 1 to n in red where ticked, black elsewhere; returns how many are ticked.
  int KleurVakjes(int n);
  // The ticked numbers of 1 to n, ascending.
  std::vector<int> Aangevinkt(int n) const;
  void VerbergVakjes(int n = LottoBallenMax);

 private:
  QTableWidget* tabel_;
  std::array<QCheckBox*, LottoBallenMax + 1> vakjes_{};  // indexed 1 to LottoBallenMax
  std::vector<int> getallen_;
};

}  // namespace vorn
