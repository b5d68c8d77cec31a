// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QRect>
#include <array>
#include <functional>
#include <memory>

#include "Experiment.h"
#include "LesUitvoerder.h"
#include "UitlegVraag.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vorn {

struct Toestand;

// What the screen needs of the simulation window: the settings "[tabel]" writes and shows the
// chances of, and the place of its picture side, where PlaatjeBitmap stands.
struct SimulatieGegevens {
  int SteenWaarde = 1;   // SteenEdit
  int RiskItem = 0;      // RiskBox's item index
  int PakWaarde = 2;     // PakAantal
  QString KopVornTekst;  // KopVornEdit as it stands
  QRect Plaatje;         // the paint box Plaatje, in window coordinates
};

// A theory demonstration that takes the place of the script: the poker chooser of experiment 8
// and the normal approximation of experiment 11. The screen owns it and calls it at these points.
class Demonstratie {
 public:
  virtual ~Demonstratie() = default;
  // The screen opens for the theory with section 0: show the chooser.
  virtual void Begin() = 0;
  // Doorgaan was pressed in the theory of experiment 11; false leaves the press to the script.
  virtual bool Doorgaan() { return false; }
  // The step a press of Doorgaan carries out next; 0 while the script takes the presses.
  virtual int Stap() const { return 0; }
  // The screen closes, by any way.
  virtual void Stop() {}
};

// The explanation screen: the program's information panel, or a lesson run a step at a time
// by its interpreter.
class HelpScherm : public QDialog {
  Q_OBJECT

 public:
  explicit HelpScherm(Toestand& s);
  ~HelpScherm() override;

  // Opens the screen modally for what `vraag` asks.
  int Open(const UitlegVraag& vraag);
  // What the screen is opened for next, or is open for now; Open sets it, and a test or tool
  // that shows the screen itself sets it first. Closing the screen leaves it opened for nothing.
  void ZetVraag(const UitlegVraag& vraag);
  const UitlegVraag& Vraag() const { return vraag_; }
  // True while the screen is open as help: section 0 runs, to the first line of 100 or more.
  bool HelpModus() const { return vraag_.IsHulp(); }
  // The section the lesson runs; a chooser's choice sets it.
  int Sectie() const { return les_.Sectie(); }
  void KiesSectie(int sectie);

  // The window that opened the screen is hidden while it is shown.
  void ZetVensters(QWidget* hoofdVenster, QWidget* vornForm);
  // Where the simulation window's settings and picture side are read, each time they are needed.
  void ZetSimulatieGegevens(std::function<SimulatieGegevens()> gegevens) { gegevens_ = std::move(gegevens); }
  SimulatieGegevens Gegevens() const { return gegevens_ ? gegevens_() : SimulatieGegevens{}; }
  // The logo of the information panel, the main menu's picture.
  void ZetLogo(const QPixmap& logo);
  // The demonstration that experiment nr (8 or 11) shows in theory mode instead of a script.
  void ZetDemonstratie(int nr, std::unique_ptr<Demonstratie> demonstratie);

  void FormCreate();
  void FormActivate();
  void FormClose();
  void FormPaint();
  // Loads a script into the interpreter's line list; false (after "Foutje") when it cannot.
  // Lines that cannot be read are left out, with one message for the whole file.
  bool LeesFile(const QString& naam);
  // Runs the first step of the running section, or says that the script has no such section
  // and leaves Einde to close the screen.
  void BeginSectie();
  // One step of the lesson, and what its end asks of the screen.
  void Doorgaan();
  void ContinueButtonClick();
  void WaitTimerTimer();
  void EindButtonClick();
  void InvoerVeldExit(QWidget* naar);
  void ControleerAntwoord();
  void ToonHint(const QString& hint);
  // The screen's own status text, which the status line shows again where the pointer finds no hint.
  void ZetStatus(const QString& tekst);

  Toestand& S() { return s_; }
  LesUitvoerder& Les() { return les_; }
  const LesUitvoerder& Les() const { return les_; }
  // Where TekstBitmap and PlaatjeBitmap stand in the window.
  QPoint TekstPlek() const;
  QPoint PlaatjePlek() const;
  // True while a question waits for its answer.
  bool VraagOpen() const { return vraagOpen_; }
  // The kind of answer the open question asks for.
  int VraagSoort() const { return vraagSoort_; }
  // The number Doorgaan goes on from: the lesson line read last, or the step of the
  // demonstration that takes the presses.
  int Nummer() const;

  // For the demonstrations: the empty panel their kind of demonstration fills, and Doorgaan.
  QFrame* KeuzePanel(DemoSoort soort) const;
  void ToonDoorgaan();  // shown, with the focus
  void VerbergDoorgaan();

 protected:
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* object, QEvent* e) override;
  void done(int r) override;

 private:
  // Components, named as in the window's design; tests and tools find them by objectName.
  QFrame* HelpPanel = nullptr;
  QLabel* ProgramIcon = nullptr;
  QPlainTextEdit* ProgramMemo = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QFrame* InvoerPanel = nullptr;
  QLabel* InvoerLabel = nullptr;
  QLineEdit* InvoerVeld = nullptr;
  QFrame* GebruikPanel = nullptr;
  QLabel* InfoLabel = nullptr;
  QLabel* infoImage = nullptr;
  QLabel* StatusBalk = nullptr;
  QPushButton* ContinueButton = nullptr;
  QPushButton* EindButton = nullptr;
  QTableWidget* VornTabel = nullptr;
  // Empty panels the demonstrations fill with their buttons.
  QFrame* PokerKeuzePanel = nullptr;
  QFrame* NormaalKeuzePanel = nullptr;
  QTimer* WaitTimer = nullptr;

  void MaakVraagPanelen();
  QWidget* Opener() const;
  Demonstratie* DemonstratieVoor() const;
  // The demonstration that takes the presses of Doorgaan in place of the script, if any.
  Demonstratie* DoorgaanDemonstratie() const;
  void VoerStapEindeUit(const Stap& stap);
  void ToonVraag(const Stap& stap);
  void ToonTabel();
  void Sluit();

  Toestand& s_;
  UitlegVraag vraag_;
  LesUitvoerder les_;
  QWidget* hoofdVenster_ = nullptr;
  QWidget* vornForm_ = nullptr;
  std::function<SimulatieGegevens()> gegevens_;
  std::array<std::unique_ptr<Demonstratie>, 12> demonstraties_{};
  bool vraagOpen_ = false;
  int vraagSoort_ = 1;
  // True when the script loaded last held no line at all.
  bool lesLeeg_ = false;
  QString status_;
  // True while FormActivate runs inside show(), when the screen cannot close yet.
  bool activeren_ = false;
};

}  // namespace vorn
