// SPDX-License-Identifier: GPL-3.0-or-later
#include "LottoKeuze.h"

#include <QCheckBox>
#include <QRect>
#include <QTableWidget>
#include <algorithm>

#include "Hints.h"
#include "Kleur.h"
#include "Vorm.h"

namespace vorn {

// Keeps the chosen lotto numbers, shows them in a table of one row and lets them be changed
// through a grid of checkboxes. MaakVakjes has to come before choosing starts, as the steps after
// it use the boxes without a check. BeginKiezen ticks the boxes from the stored numbers, and
// Aangevinkt reads the ticks back without storing them. A new choice therefore counts only once it
// is handed to ZetGetallen.
LottoKeuze::LottoKeuze(QTableWidget* tabel) : tabel_(tabel) {}

void LottoKeuze::MaakVakjes(QWidget* venster, const QRect& vak, int marge, int w, int h,
                            const std::function<void()>& klik) {
  for (int n = 1; n <= LottoBallenMax; ++n) {
    auto* box = new QCheckBox(QStringLiteral(" %1").arg(n), venster);
    box->setObjectName(QStringLiteral("LottoNr%1").arg(n));
    // Four boxes to a row: number 6 lands in row 1, column 1, both counted from 0.
    const int r = (n - 1) / 4, c = (n - 1) % 4;
    box->setGeometry(vak.x() + marge + c * (marge + w), vak.y() + marge + r * (h + marge), w, h);
    box->setFont(ArialFont(std::max(8, h * 3 / 4), true));
    box->hide();
    // The signal clicked comes from the user only, so the setChecked calls in BeginKiezen do not
    // run `klik`.
    QObject::connect(box, &QCheckBox::clicked, venster, [klik] { klik(); });
    vakjes_[std::size_t(n)] = box;
  }
}

void LottoKeuze::ZetGetallen(std::vector<int> getallen) {
  getallen_ = std::move(getallen);
  const int k = std::max(1, int(getallen_.size()));
  const int breedte = tabel_->contentsRect().width(), hoogte = tabel_->contentsRect().height();
  tabel_->clear();
  tabel_->setRowCount(1);
  tabel_->setColumnCount(int(getallen_.size()));
  // A width of 100 over six numbers gives five columns of 16 and a last one of 20.
  for (int i = 0; i < int(getallen_.size()); ++i) {
    // The last column takes what the division leaves, so the numbers fill the grid exactly.
    tabel_->setColumnWidth(i, i + 1 < k ? breedte / k : breedte - (k - 1) * (breedte / k));
    auto* cel = new QTableWidgetItem(QString::number(getallen_[std::size_t(i)]));
    cel->setTextAlignment(Qt::AlignCenter);
    tabel_->setItem(0, i, cel);
  }
  tabel_->setRowHeight(0, hoogte);
  tabel_->scrollToTop();
  tabel_->clearSelection();
}

// Indexed by the number itself; a number out of range is skipped and a duplicate sets the same
// entry again.
std::array<bool, LottoBallenMax + 1> LottoKeuze::Gekozen() const {
  std::array<bool, LottoBallenMax + 1> gekozen{};
  for (int g : getallen_)
    if (g >= 1 && g <= LottoBallenMax) gekozen[std::size_t(g)] = true;
  return gekozen;
}

void LottoKeuze::BeginKiezen(int n, const QString& hint) {
  for (int i = 1; i <= LottoBallenMax; ++i) ZetHint(vakjes_[std::size_t(i)], hint);
  n = std::min(n, LottoBallenMax);
  for (int i = 1; i <= n; ++i) {
    QCheckBox* box = vakjes_[std::size_t(i)];
    // Ticks left from an earlier choice go first, so only the stored numbers end up ticked.
    box->setChecked(false);
    box->show();
  }
  for (int g : getallen_)
    if (g >= 1 && g <= n) vakjes_[std::size_t(g)]->setChecked(true);
}

int LottoKeuze::KleurVakjes(int n) {
  int gekozen = 0;
  for (int i = 1; i <= std::min(n, LottoBallenMax); ++i) {
    QCheckBox* box = vakjes_[std::size_t(i)];
    ZetTekstKleur(box, box->isChecked() ? clRed : clBlack);
    gekozen += box->isChecked() ? 1 : 0;
  }
  return gekozen;
}

// The numbers come out in ascending order, whatever order they were ticked in.
std::vector<int> LottoKeuze::Aangevinkt(int n) const {
  std::vector<int> getallen;
  for (int i = 1; i <= std::min(n, LottoBallenMax); ++i)
    if (vakjes_[std::size_t(i)]->isChecked()) getallen.push_back(i);
  return getallen;
}

void LottoKeuze::VerbergVakjes(int n) {
  for (int i = 1; i <= std::min(n, LottoBallenMax); ++i)
    if (QCheckBox* box = vakjes_[std::size_t(i)]) box->hide();
}

}  // namespace vorn
