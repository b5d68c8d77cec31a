// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "Instellingen.h"
#include "TheorieTabel.h"
#include "UitlegVraag.h"

class QButtonGroup;
class QEventLoop;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class QToolButton;

namespace vorn {

class UitvoerMenu;

// The status line's letter height at 640 × 480, from which the base text size is found.
inline constexpr int StatusBalkPixels = 17;

struct Toestand;
class VerfVak;
class OpNeerKnop;
class KeuzeGroep;
struct VergelijkInvoer;
struct SerieScherm;
class TimerKlok;
class Loopbesturing;
class LottoKeuze;

// The simulation window: one window for all eleven experiments, shown modally by the main menu.
// Its parts live in several files: set-up (VornForm, VornFormBouw), the settings screen
// (VornFormInstellingen), run control (VornFormLoop), the start of a series (VornFormSerie)
// and the settings inputs (VornFormInvoer).
class VornForm : public QDialog {
  Q_OBJECT

 public:
  explicit VornForm(Toestand& s);
  ~VornForm() override;

  // The main menu, which this window hides while it is shown.
  void ZetHoofdVenster(QWidget* hoofdVenster) { hoofdVenster_ = hoofdVenster; }
  // Opens the explanation screen modally for what the help or theory button asks.
  using UitlegOpener = std::function<void(const UitlegVraag& vraag)>;
  void ZetUitlegOpener(UitlegOpener opener) { uitleg_ = std::move(opener); }
  // The explanation screen's caption as the settings screen last set it.
  QString UitlegTitel() const { return uitlegTitel_; }
  // What the help button and the theory button ask of the explanation screen, with the
  // settings as they stand: the theory's section follows from them.
  UitlegVraag HulpVraag() const;
  UitlegVraag TheorieVraag() const;

  // One modal visit, ended only by done() (Einde, the close box): the explanation screen hides
  // this window while it is open, and a hidden window is still in its visit.
  int exec() override;

  // Life cycle and the settings screen
  void FormActivate();
  void FormPaint();
  void FormClose();
  void ToonInstellingen(QObject* sender);
  void ToonHint(const QString& hint);
  void EindButtonClick();
  void HelpButtonClick();
  void TheorieButtonClick();

  // Run control
  void StartButtonClick();
  void KlokTimer();
  void ZetSnelheid(int snel);
  void SlowButtonClick();
  void QuickButtonClick();
  void SlowImageClick();
  void QuickImageClick();
  void FinishButtonClick();
  // What the experiment step reads of the controls, afresh at every tick.
  Instellingen LeesInstellingen() const;
  // True in the state Complete: the extra-runs panel with its edit is shown.
  bool SerieCompleet() const;

  // The start of a series (experiments 1 to 9).
  void SerieVoorbereiden();

  // Hooks of the end of a series. VersneldAfmaken and SerieKlaar run the accelerated finish and
  // complete the series; ToonErbij shows the panel that asks for more runs (the state Complete).
  void VersneldAfmaken();
  void SerieKlaar();
  void ToonErbij();
  // The distribution comparisons of experiments 10 and 11, and their table button.
  void VergelijkBinomHyper();
  void VergelijkBinomNormaal(bool volledig);
  void TabelButtonClick();

  // Settings inputs
  void KopVornEditExit();
  void KopVornSpinButtonUpClick();
  void KopVornSpinButtonDownClick();
  void SteenEditExit();
  void KiesLottoGetallen();
  void VeranderButtonClick();
  void LottoNrChange();
  void KlaarButtonClick();
  // The pupil's k lotto numbers, which LottoTabel shows.
  std::vector<int> LottoGetallen() const;

  // The teacher's menu, on a right click over either side or the Menu key: theory marks on the
  // charts, and the picture and table taken out of the program.
  UitvoerMenu* Uitvoer() const { return uitvoer_; }
  void ZetTheorieInGrafiek(bool aan);
  // The course of a relative frequency in place of the bar charts, and back.
  void ZetVerloopTonen(bool aan);
  // The text side and the picture side as they stand on the screen, as one image.
  QImage SchermAfbeelding();

  // Where the mean and spread of the finished series stand on the text side; empty where none do.
  QRect KengetallenVak() const { return kengetallenVak_; }

  // The picture side's paint box in window coordinates, where the lesson's tables stand.
  QRect PlaatjeVak() const;
  // True while the clock drives a series.
  bool KlokLoopt() const;
  // The clock's phase counter (Tag) and the interval the slow step asks for.
  KlokStand& Klokstand();

 protected:
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void done(int r) override;

 private:
  // Built once by the constructor, undone once by the destructor.
  void FormCreate();
  void FormDestroy();
  // The texts, result table and final charts at the end of a series.
  void SchrijfEinde();
  // The part of the text side left free for the mean and spread, below the closing texts that
  // end at text row `onderTeksten` and beside the result table at `tabel` (window coordinates).
  QRect KengetallenRuimte(double onderTeksten, const QRect& tabel) const;
  QRect kengetallenVak_;

  // Components, named as in the window's design; tests and tools find them by objectName.
  VerfVak* Tekst = nullptr;
  VerfVak* Plaatje = nullptr;
  QLabel* StatusBalk = nullptr;
  QPushButton* EindButton = nullptr;
  QFrame* StatusPanel = nullptr;
  QLabel* TotFreqLabel = nullptr;
  QToolButton* SlowButton = nullptr;
  QToolButton* QuickButton = nullptr;
  QToolButton* FinishButton = nullptr;
  QButtonGroup* SnelheidGroep = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* TabelButton = nullptr;
  QFrame* KeuzePanel = nullptr;
  QLabel* InstelLabel = nullptr;
  QFrame* Bevel1 = nullptr;
  QLabel* StenenLabel = nullptr;
  QSpinBox* SteenEdit = nullptr;
  QLabel* KopVornLabel = nullptr;
  QLineEdit* KopVornEdit = nullptr;
  OpNeerKnop* KopVornSpinButton = nullptr;
  QLabel* PakAantalLabel = nullptr;
  QSpinBox* PakAantal = nullptr;
  QLabel* SimAantLabel = nullptr;
  QSpinBox* AantalEdit = nullptr;
  KeuzeGroep* RiskBox = nullptr;
  QGroupBox* SpeedBox = nullptr;
  QRadioButton* SlowRadio = nullptr;
  QRadioButton* QuickRadio = nullptr;
  QLabel* SlowImage = nullptr;
  QLabel* QuickImage = nullptr;
  QGroupBox* BeeldBox = nullptr;
  QTableWidget* LottoTabel = nullptr;
  QPushButton* VeranderButton = nullptr;
  QPushButton* TheorieButton = nullptr;
  QFrame* ErbijPanel = nullptr;
  QLabel* SimuLabel = nullptr;
  QLabel* ErbijLabel = nullptr;
  QSpinBox* ErbijEdit = nullptr;
  QToolButton* StartButton = nullptr;
  QTableWidget* EindTabel = nullptr;
  QPushButton* KlaarButton = nullptr;
  QTimer* Klok = nullptr;

  // Gives the focus to the first settings field shown (START when there is none).
  void ZetEersteFocus();
  void MaakComponenten();
  void MaakBesturing();
  void MaakStatusBalk();
  void MaakKeuzePanel();
  void MaakErbijPanel();
  void MaakLottoNrs();
  void ZetPlaatjes();
  void StandaardInstellingen();
  void SchrijfIntroductie();
  void OpenUitleg(const UitlegVraag& vraag);
  void ToonKopVorn();
  void ZetPechvorn();
  void BewaakInvoer();
  void TrekLottoGetallen(int k, int n);
  void ZetTrekAantal(int k);
  void ZetPakGrens();
  VergelijkInvoer VergelijkGegevens() const;
  // The screen the accelerated finish and the end of a series draw on.
  SerieScherm Scherm();
  QString RiskItemTekst() const;

  Toestand& s_;
  QWidget* hoofdVenster_ = nullptr;
  UitlegOpener uitleg_;
  QString uitlegTitel_;
  bool uitlegOpen_ = false;
  // True while a comparison shows its table in place of its charts (TabelButton).
  bool verdelingTabel_ = false;
  // Hides TabelButton; a comparison shown next starts with its charts.
  void VerbergTabelButton();
  void MaakUitvoerMenu();
  // The theoretical chance of every category of the new series' charts, for the marks.
  void ZetTheorieMarken(const Instellingen& inst);
  // The category each chart of the new series follows for its course, and room for its counts.
  void BeginVerloop();
  // The final chart of a finished series drawn again, after a switch of the teacher's menu.
  void TekenEindGrafiekOpnieuw();
  UitvoerMenu* uitvoer_ = nullptr;
  // The ratio the window was fitted to the screen by (ScaleBy's m / d).
  int schaalM_ = 1;
  int schaalD_ = 1;
  bool vernietigd_ = false;
  QEventLoop* bezoek_ = nullptr;
  // Makes the coloured copies the series will need while it waits for its ticks, one per turn
  // of the message loop; a finish stops it.
  QTimer* kleurKlok_ = nullptr;
  void MaakKleurKopie();
  // After the coloured copies, one step a turn, what the end of the series draws the first time:
  // the theory table, the status line's text and the panel for more runs, each drawn once into an
  // image nobody sees, so that their fonts, letters, captions and button pictures are kept then.
  // False when nothing remains.
  bool BereidEindeVoor();
  int eindeVoorbereid_ = 0;         // steps done for the series
  QWidget* proefHouder_ = nullptr;  // hidden: where a table is filled as the end fills EindTabel
  QTableWidget* proefTabel_ = nullptr;
  // What the theory table at the end of a series stands in.
  TabelOmgeving EindTabelOmgeving() const;
  // The run control, on the clock Klok.
  std::unique_ptr<TimerKlok> klok_;
  std::unique_ptr<Loopbesturing> besturing_;
  // The pupil's lotto numbers and the boxes they are picked with by hand.
  std::unique_ptr<LottoKeuze> lotto_;
};

}  // namespace vorn
