// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vorn {

struct Toestand;
class VornForm;
class HelpScherm;

// The main menu: the program's information panel and the eleven experiment buttons.
class VornMainForm : public QWidget {
  Q_OBJECT

 public:
  explicit VornMainForm(Toestand& s);
  ~VornMainForm() override;

  // The other two windows, created after this one.
  void ZetVensters(VornForm* vornForm, HelpScherm* helpScherm);
  // Builds what the menu does not show: run once, after the menu's first paint or before a window
  // is opened from it, whichever comes first.
  void ZetAanvulling(std::function<void()> aanvulling) { aanvulling_ = std::move(aanvulling); }
  // Runs it now, if it has not run yet.
  void VulAan();

  void FormCreate();
  void FormActivate();
  void FormDestroy();
  void ButtonClick(QPushButton* sender);
  void HelpButtonClick();
  void ProgInfoPanelClick();
  void EindButtonClick();
  void ToonHint(const QString& hint);
  // The logo picture, which the explanation screen's information panel shows too.
  QPixmap Logo() const;

 protected:
  void hideEvent(QHideEvent* e) override;
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Components, named as in the window's design; tests and tools find them by objectName.
  QLabel* StatusBalk = nullptr;
  QPushButton* EindButton = nullptr;
  QPushButton* HelpButton = nullptr;
  QFrame* LogoPanel = nullptr;
  QLabel* ZalMetLogo = nullptr;
  QFrame* ProgInfoPanel = nullptr;
  QLabel* ProgNaamLabel = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* VersieLabel = nullptr;
  QLabel* DatumLabel = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  std::array<QPushButton*, 12> Button{};  // Button[1] .. Button[11]

  void MaakComponenten();
  void TekenLogo();
  void ZetHulpGlyph();
  void Indeling();

  Toestand& s_;
  VornForm* vornForm_ = nullptr;
  // Shows a window modally, holding back this window's activation while it is up.
  void Bezoek(QDialog* venster);
  // True while a visit runs, until its exec() has returned; an activation meanwhile is carried
  // out when it ends. One visit at a time: the menu is back on screen while a simulation window
  // closed during its accelerated finish completes the series hidden, its loop still running; a
  // visit opened then would nest inside that loop and share its run state. So the buttons that
  // open a visit do nothing while one is open, before they touch the shared state.
  bool bezoekOpen_ = false;
  bool activatieUitgesteld_ = false;
  HelpScherm* helpScherm_ = nullptr;
  std::function<void()> aanvulling_;
  bool vernietigd_ = false;
};

}  // namespace vorn
