// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class QTableWidget;

namespace vorn {

struct Toestand;

// The explanation screen: the program's information panel, or a lesson.
class HelpScherm : public QDialog {
 public:
  explicit HelpScherm(Toestand& s);

  // The window that opened the screen is hidden while it is shown.
  void ZetVensters(QWidget* hoofdVenster, QWidget* vornForm);
  // The logo of the information panel, the main menu's picture.
  void ZetLogo(const QPixmap& logo);

  void FormCreate();
  void FormActivate();
  void FormClose();
  void EindButtonClick();
  void ToonHint(const QString& hint);

  QFrame* HelpPanel = nullptr;
  QLabel* ProgramIcon = nullptr;
  QPlainTextEdit* ProgramMemo = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* StatusBalk = nullptr;
  QPushButton* ContinueButton = nullptr;
  QPushButton* EindButton = nullptr;
  QTableWidget* VornTabel = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  QWidget* Opener() const;

  Toestand& s_;
  QWidget* hoofdVenster_ = nullptr;
  QWidget* vornForm_ = nullptr;
};

}  // namespace vorn
