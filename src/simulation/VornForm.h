// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace vorn {

struct Toestand;

// The simulation window: one window for all eleven experiments, shown modally by the main menu.
class VornForm : public QDialog {
 public:
  explicit VornForm(Toestand& s);

  // The main menu, which this window hides while it is shown.
  void ZetHoofdVenster(QWidget* hoofdVenster) { hoofdVenster_ = hoofdVenster; }
  // Opens the explanation screen (the help and theory buttons).
  void ZetUitlegOpener(std::function<void()> opener) { uitleg_ = std::move(opener); }

  void FormCreate();
  void FormActivate();
  void FormClose();
  void EindButtonClick();
  void ToonHint(const QString& hint);

  QLabel* StatusBalk = nullptr;
  QPushButton* EindButton = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  Toestand& s_;
  QWidget* hoofdVenster_ = nullptr;
  std::function<void()> uitleg_;
};

}  // namespace vorn
