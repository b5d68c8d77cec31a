// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpScherm.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "Berichten.h"
#include "Bronnen.h"
#include "Experiment.h"
#include "Functies.h"
#include "Getallen.h"
#include "Hints.h"
#include "LesBestand.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "TheorieTabel.h"
#include "Toestand.h"
#include "Toetsen.h"
#include "Uitvoer.h"
#include "Vorm.h"

namespace vorn {

namespace {

// Shows the explanation screen: either a fixed information panel, or a lesson that draws on the
// two work bitmaps in Toestand. Open stores the request and blocks in exec(); the show event runs
// FormActivate, which hides the opener, loads the lesson and starts a section or a demonstration.
// The script in les_ runs until it needs something and returns a Stap, and VoerStapEindeUit turns
// that into a question, table, pause, message or the end. The Doorgaan button or the timer resumes
// it. Closing passes through done(), where FormClose brings the opener back and clears the
// request.
QPlainTextEdit* MaakMemo(QWidget* ouder, const char* naam, const QRect& vak, const QStringList& regels) {
  auto* memo = new QPlainTextEdit(ouder);
  memo->setObjectName(QString::fromLatin1(naam));
  memo->setGeometry(vak);
  memo->setReadOnly(true);
  memo->setFrameStyle(QFrame::NoFrame);
  memo->setPlainText(regels.join(u'\n'));
  memo->setBackgroundRole(QPalette::Window);
  // Lines wrap at the memo's width, and the text scales with the window, so it always fits:
  // scroll bars would only clutter the panel.
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return memo;
}

// What experiment nr's theory opens instead of a script.
DemoSoort DemoVan(int nr) {
  // A number without an experiment gives Geen, so callers can pass the number in the request
  // unchecked.
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  return e ? e->Demo : DemoSoort::Geen;
}

// The panel lies over the lesson bitmaps that the dialog paints itself, so it fills its own
// background; otherwise the lesson would show through. It starts hidden and waits for a step or a
// choice to show it.
QFrame* MaakPanel(QWidget* ouder, const char* naam, const QRect& vak) {
  auto* panel = new QFrame(ouder);
  panel->setObjectName(QString::fromLatin1(naam));
  panel->setGeometry(vak);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->hide();
  return panel;
}

}  // namespace

// All widgets are built at the design size of 640 by 480; FormCreate then fits them to the real
// screen and must come last, because it resizes widgets made here. The dialog has no Qt parent, so
// whoever creates it also has to delete it, while the child widgets go with it.
HelpScherm::HelpScherm(Toestand& s) : QDialog(nullptr), s_(s), les_(s) {
  setObjectName(QStringLiteral("HelpScherm"));
  EnterDruktKnoppen();
  // The screen fills its background itself, beside the work bitmaps: under them it would be
  // painted over at once, on a 4K screen some thirty megabytes a step.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(ArialFont(17));
  resize(640, 480);

  HelpPanel = new QFrame(this);
  HelpPanel->setObjectName(QStringLiteral("HelpPanel"));
  HelpPanel->setGeometry(0, 0, 640, 436);
  HelpPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  HelpPanel->setFont(ArialFont(23));
  HelpPanel->setAutoFillBackground(true);
  ProgramIcon = new QLabel(HelpPanel);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(12, 12, 240, 208);
  ProgramMemo =
      MaakMemo(HelpPanel, "ProgramMemo", QRect(264, 12, 364, 208),
               {QStringLiteral("Vorn & Simulatie"), QString(), QStringLiteral("Vornen om te zien en te proberen:"),
                QStringLiteral("simulaties en uitleg."), QString(), QString()});
  Memo1 = MaakMemo(HelpPanel, "Memo1", QRect(12, 232, 616, 200),
                   {QStringLiteral("Kies in het hoofdmenu een van de elf vornen."),
                    QStringLiteral("Bij elke simulatie legt de knop met de i uit wat er op het scherm gebeurt;"),
                    QStringLiteral("de knop \"De theoretische vornen\" laat de theorie erachter zien."),
                    QStringLiteral("Je docent vertelt je hoe je het programma in de les gebruikt.")});
  Memo1->setFont(ArialFont(17));

  MaakVraagPanelen();
  PokerKeuzePanel = MaakPanel(this, "PokerKeuzePanel", QRect(0, 3, 229, 403));
  NormaalKeuzePanel = MaakPanel(this, "NormaalKeuzePanel", QRect(0, 3, 229, 403));

  StatusBalk = new QLabel(this);
  StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
  StatusBalk->setGeometry(0, 480 - 44, 640, 44);
  StatusBalk->setFont(ArialFont(17, false, true));
  StatusBalk->setAlignment(Qt::AlignCenter);
  StatusBalk->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ContinueButton = new QPushButton(QStringLiteral("&Doorgaan"), StatusBalk);
  ContinueButton->setObjectName(QStringLiteral("ContinueButton"));
  // At design size 96 + 536 = 632, which leaves 8 of the 640 pixels free on the right. FormCreate
  // stretches the button again once the bar has its real width.
  ContinueButton->setGeometry(96, 4, 536, 36);
  ContinueButton->hide();
  connect(ContinueButton, &QPushButton::clicked, this, [this] { ContinueButtonClick(); });
  EindButton = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
  EindButton->setObjectName(QStringLiteral("EindButton"));
  EindButton->setGeometry(3, 4, 78, 36);
  ZetHint(EindButton, QStringLiteral("|Klik voor Einde"));
  connect(EindButton, &QPushButton::clicked, this, [this] { EindButtonClick(); });

  VornTabel = new QTableWidget(this);
  VornTabel->setObjectName(QStringLiteral("VornTabel"));
  VornTabel->hide();
  // The table is for looking at only: disabled, it takes no clicks or focus, so the focus stays
  // with Doorgaan while it is shown.
  VornTabel->setEnabled(false);
  VornTabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VornTabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  WaitTimer = new QTimer(this);
  WaitTimer->setObjectName(QStringLiteral("WaitTimer"));
  // One pause must give one continuation, so the timer does not repeat.
  WaitTimer->setSingleShot(true);
  connect(WaitTimer, &QTimer::timeout, this, [this] { WaitTimerTimer(); });
  FormCreate();
}

// Deleting the demonstrations through their unique_ptr needs the complete type Demonstratie, which
// is known here.
HelpScherm::~HelpScherm() = default;

void HelpScherm::MaakVraagPanelen() {
  InvoerPanel = MaakPanel(this, "InvoerPanel", QRect(3, 300, 223, 38));
  InvoerLabel = new QLabel(InvoerPanel);
  InvoerLabel->setObjectName(QStringLiteral("InvoerLabel"));
  InvoerLabel->setGeometry(4, 4, 150, 30);
  InvoerLabel->setFont(ArialFont(16));
  InvoerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  InvoerVeld = new QLineEdit(InvoerPanel);
  InvoerVeld->setObjectName(QStringLiteral("InvoerVeld"));
  InvoerVeld->setGeometry(158, 6, 61, 26);
  InvoerVeld->setFont(ArialFont(14));
  ZetHint(InvoerVeld, QStringLiteral("|Typ je antwoord en druk op Enter"));
  // The filter lets the dialog see Enter and the loss of focus in the field, the two events in
  // eventFilter that have an answer judged.
  InvoerVeld->installEventFilter(this);

  GebruikPanel = MaakPanel(this, "GebruikPanel", QRect(3, 338, 223, 60));
  infoImage = new QLabel(GebruikPanel);
  infoImage->setObjectName(QStringLiteral("infoImage"));
  infoImage->setGeometry(4, 4, 40, 52);
  infoImage->setAlignment(Qt::AlignCenter);
  InfoLabel = new QLabel(QStringLiteral("Gebruik:  Pen, Papier en event. een Rekenmachine"), GebruikPanel);
  InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
  InfoLabel->setGeometry(48, 4, 171, 52);
  InfoLabel->setWordWrap(true);
  InfoLabel->setFont(ArialFont(14));
  QPalette p = InfoLabel->palette();
  p.setColor(QPalette::WindowText, NaarQColor(clMaroon));
  InfoLabel->setPalette(p);
}

// Opener chooses between these two windows. Either may be null: FormActivate and FormClose then
// have no window to hide or bring back.
void HelpScherm::ZetVensters(QWidget* hoofdVenster, QWidget* vornForm) {
  hoofdVenster_ = hoofdVenster;
  vornForm_ = vornForm;
}

void HelpScherm::ZetLogo(const QPixmap& logo) { ProgramIcon->setPixmap(logo); }

// Blocks until the screen closes and returns the dialog result. The request has to be stored
// first, because the show event inside exec() already reads it.
int HelpScherm::Open(const UitlegVraag& vraag) {
  ZetVraag(vraag);
  return exec();
}

void HelpScherm::ZetVraag(const UitlegVraag& vraag) {
  vraag_ = vraag;
  setWindowTitle(vraag_.Titel);
  // A request may hide Einde, but the error paths in LeesFile and BeginSectie show it again, so
  // that a lesson that cannot run does not lock the pupil in.
  EindButton->setVisible(vraag_.MetEinde);
}

// Selects a section outside help mode without running anything; the next call of BeginSectie or
// Doorgaan starts it.
void HelpScherm::KiesSectie(int sectie) { les_.ZetSectie(false, sectie); }

QFrame* HelpScherm::KeuzePanel(DemoSoort soort) const {
  switch (soort) {
    case DemoSoort::Keuze:
      return PokerKeuzePanel;
    case DemoSoort::Stappen:
      return NormaalKeuzePanel;
    case DemoSoort::Geen:
      break;
  }
  return nullptr;
}

void HelpScherm::ToonDoorgaan() {
  ContinueButton->show();
  ContinueButton->setFocus();
}

void HelpScherm::VerbergDoorgaan() { ContinueButton->hide(); }

// The step of a demonstration counts once it is above 0; before that, and for ordinary scripts,
// the number is that of the script line.
int HelpScherm::Nummer() const {
  const Demonstratie* d = DoorgaanDemonstratie();
  return d && d->Stap() > 0 ? d->Stap() : les_.RegelNummer();
}

void HelpScherm::ZetDemonstratie(int nr, std::unique_ptr<Demonstratie> demonstratie) {
  // Takes ownership and replaces an earlier demonstration for the same number. With a number
  // outside the array nothing is stored, and the demonstration is deleted when the parameter goes
  // out of scope.
  if (nr >= 0 && nr < int(demonstraties_.size())) demonstraties_[std::size_t(nr)] = std::move(demonstratie);
}

Demonstratie* HelpScherm::DemonstratieVoor() const {
  const int nr = vraag_.Experiment;
  // The kind is checked before the array is indexed, so an unknown experiment gives null. The
  // pointer is merely lent, demonstraties_ keeps the object, and it is null as well when none was
  // set.
  return DemoVan(nr) != DemoSoort::Geen ? demonstraties_[std::size_t(nr)].get() : nullptr;
}

Demonstratie* HelpScherm::DoorgaanDemonstratie() const {
  // The normal demonstration takes its own steps; the poker chooser's sections run as script.
  if (DemoVan(vraag_.Experiment) != DemoSoort::Stappen || vraag_.Wat != UitlegVraag::Soort::Theorie ||
      les_.Sectie() < 0)
    return nullptr;
  return DemonstratieVoor();
}

void HelpScherm::FormCreate() {
  // The lesson's picture side goes to the clipboard or a file through the right-click menu.
  new UitvoerMenu(this, {this},
                  {[this] { return s_.PlaatjeBitmap.Beeld().copy(); },
                   [this] { return VoorgesteldeNaam(windowTitle(), QDate::currentDate()); },
                   {}});
  PasVensterAanScherm(this, s_.SchermBreedte, s_.SchermHoogte);
  // The window has its final size from here on, so the bar, the panel and the memo are laid out
  // again from top to bottom in terms of each other: the bar from the window, the panel from the
  // bar, the memo from the panel.
  StatusBalk->setGeometry(0, height() - StatusBalk->height(), width(), StatusBalk->height());
  HelpPanel->setGeometry(0, 0, width(), StatusBalk->y() - 1);
  Memo1->resize(Memo1->width(), HelpPanel->height() - 1 - Memo1->y());
  // The constructor put six lines in the memo, the last two empty; indexes 4 and 5 are those two.
  // The padding below keeps both indexes valid if the text ever gets shorter.
  QStringList regels = ProgramMemo->toPlainText().split(u'\n');
  while (regels.size() < 6) regels << QString();
  regels[4] = QStringLiteral("Versie V2.0");
  regels[5] = QStringLiteral("augustus 2003");
  ProgramMemo->setPlainText(regels.join(u'\n'));
  // Doorgaan keeps the margin on the right that it has at design size, on every screen.
  ContinueButton->resize(StatusBalk->width() - ContinueButton->x() - s_.Marge, ContinueButton->height());
  // The picture is drawn for the size the panel has after scaling, so it stays sharp.
  const QImage info = BronPlaatje(QStringLiteral("info"));
  if (!info.isNull())
    infoImage->setPixmap(
        QPixmap::fromImage(info.scaled(infoImage->size() * 9 / 10, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  VornTabel->setGeometry(s_.Marge, VornTabel->y(), width() - 2 * s_.Marge, VornTabel->height());
  VornTabel->setCurrentCell(0, 0);
  les_.ZetScheiding(DecimaalTeken());
}

QWidget* HelpScherm::Opener() const {
  // Experiment 0 or lower means the screen was opened from the main window. The answer depends on
  // vraag_, so the request must stay unchanged between hiding the opener and showing it again.
  return vraag_.Experiment <= 0 ? hoofdVenster_ : static_cast<QWidget*>(vornForm_);
}

QPoint HelpScherm::TekstPlek() const { return QPoint(0, Rond(2 * s_.Schaal)); }

QPoint HelpScherm::PlaatjePlek() const {
  // With simulation data the picture starts where that data puts it; without it, at 230 design
  // pixels, so 230 at scale 1 and 460 at scale 2.
  const int x = gegevens_ ? gegevens_().Plaatje.x() : Rond(230 * s_.InhoudSchaal());
  return QPoint(x, Rond(2 * s_.Schaal));
}

// Clears what an earlier visit or the simulation window left behind, then starts what vraag_ asks
// for. Theory section 0 of an experiment with a demonstration starts that demonstration; other
// lesson requests go to BeginSectie. It can reach the end of the lesson before it returns, which
// is why showEvent guards it with activeren_.
void HelpScherm::FormActivate() {
  if (QWidget* w = Opener()) w->hide();
  ZetVensterOpScherm(this);
  // While a hint is shown status_ keeps the real text, and the second function puts it back when
  // the hint goes.
  ZetHintHandler([this](const QString& hint) { ToonHint(hint); }, [this] { StatusBalk->setText(status_); });
  VornTabel->hide();
  VulBitmap(s_, s_.TekstBitmap, clBtnFace);
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  WaitTimer->stop();
  ContinueButton->hide();
  PokerKeuzePanel->hide();
  NormaalKeuzePanel->hide();
  const bool theorie = vraag_.Wat == UitlegVraag::Soort::Theorie;
  les_.ZetSectie(vraag_.IsHulp(), vraag_.Sectie);
  Demonstratie* demo = theorie && vraag_.Sectie == 0 ? DemonstratieVoor() : nullptr;
  ZetStatus(demo ? QStringLiteral("Maak jouw keuze") : QStringLiteral("Aanvullende informatie"));
  // The two question panels are stacked on top of the status bar: at design size the lower one at
  // 436 - 60 = 376 and the upper one at 376 - 38 = 338. ToonVraag moves them to the row of the
  // question.
  GebruikPanel->move(GebruikPanel->x(), StatusBalk->y() - GebruikPanel->height());
  InvoerPanel->move(InvoerPanel->x(), GebruikPanel->y() - InvoerPanel->height());
  GebruikPanel->hide();
  InvoerPanel->hide();
  vraagOpen_ = false;
  if (const ExperimentBeschrijving* e = ZoekExperiment(vraag_.Experiment); e && e->ZetLesVakken) e->ZetLesVakken(s_);
  const bool informatie = vraag_.Wat == UitlegVraag::Soort::Informatie;
  HelpPanel->setVisible(informatie);
  // The whole window is repainted here, since FormPaint asks only for the parts drawn on since the
  // last time.
  update();
  // The information panel needs no lesson, so no script is read and a missing file gives no
  // message here.
  if (informatie) return;
  if (gegevens_) {
    const SimulatieGegevens g = gegevens_();
    les_.ZetInstellingen({g.KopVornTekst, QString::number(g.SteenWaarde)});
  }
  // On failure LeesFile has already told the pupil and shown Einde, so there is nothing left to
  // start.
  if (!LeesFile(LesBestandNaam(vraag_.Experiment))) return;
  if (theorie && vraag_.Sectie == 0 && DemoVan(vraag_.Experiment) != DemoSoort::Geen) {
    // Without its demonstration the screen stays empty, with Einde to leave it.
    if (demo) demo->Begin();
    EindButton->show();
    return;
  }
  BeginSectie();
}

bool HelpScherm::LeesFile(const QString& naam) {
  // The list is emptied first, so that a script that cannot be read never runs the rest of the
  // lesson before it.
  les_.Leeg();
  const std::optional<LesInhoud> inhoud = LeesLesBestand(VindDataBestand(naam));
  if (!inhoud) {
    ToonBericht(QStringLiteral("Foutje: de les \"%1\" kan niet gelezen worden.").arg(naam), BerichtSoort::Informatie);
    // Whatever opened the screen, the pupil always has a way back.
    EindButton->show();
    return false;
  }
  // Faults in the script give a warning but do not stop the lesson: the lines that were read are
  // still loaded below.
  if (const QString melding = LeesFoutMelding(naam, *inhoud); !melding.isEmpty())
    ToonBericht(melding, BerichtSoort::Waarschuwing);
  // Empty means no lines at all, not even unreadable ones. BeginSectie uses it to choose between
  // reporting an empty lesson and a missing section.
  lesLeeg_ = inhoud->Regels.isEmpty() && inhoud->Onleesbaar == 0;
  les_.ZetRegels(inhoud->Regels);
  return true;
}

// Starts the chosen section, or explains that the script does not contain it and leaves Einde as
// the way out.
void HelpScherm::BeginSectie() {
  if (les_.HeeftSectie()) {
    Doorgaan();
    return;
  }
  // Without this the lesson would end in its first step, and the screen close without a word.
  const int sectie = les_.Hulp() ? 0 : les_.Sectie();
  // Each section owns a block of a hundred line numbers: section 3 runs from 300 to 399, and help,
  // which counts as section 0, from 0 to 99.
  const QString regels = QStringLiteral("regels %1 tot %2").arg(100 * sectie).arg(100 * sectie + 99);
  const QString naam = LesBestandNaam(vraag_.Experiment);
  ToonBericht(lesLeeg_ ? QStringLiteral("Foutje: de les \"%1\" is leeg: er staat geen sectie %2 in (%3).")
                             .arg(naam, QString::number(sectie), regels)
                       : QStringLiteral("Foutje: in de les \"%1\" staat geen sectie %2 (%3).")
                             .arg(naam, QString::number(sectie), regels),
              BerichtSoort::Informatie);
  ContinueButton->hide();
  EindButton->show();
}

void HelpScherm::Doorgaan() {
  // Shown before the step is handled, because a step that ends in a pause hides the button again.
  ContinueButton->show();
  VoerStapEindeUit(les_.Doorgaan());
}

// Acts on the reason why the script stopped. Apart from the end, which closes the screen, all
// cases finish with FormPaint, so that what the step drew becomes visible.
void HelpScherm::VoerStapEindeUit(const Stap& stap) {
  switch (stap.Einde) {
    case StapEinde::Einde:
      EindButtonClick();
      return;
    case StapEinde::Toets:
      ContinueButton->setFocus();
      break;
    case StapEinde::Tabel:
      ToonTabel();
      ContinueButton->setFocus();
      break;
    case StapEinde::Wacht:
      // Without the button the pupil cannot run on during the pause; WaitTimerTimer shows it again
      // and resumes the script.
      ContinueButton->hide();
      WaitTimer->setInterval(stap.WachtMs);
      ZetStatus(QStringLiteral("Even geduld a.u.b."));
      WaitTimer->start();
      break;
    case StapEinde::Invoer:
      ToonVraag(stap);
      break;
    case StapEinde::Fout:
      // The repaint is requested before the message, so that the drawing up to the faulty step can
      // appear behind it.
      FormPaint();
      ToonBericht(stap.Melding, BerichtSoort::Fout);
      ContinueButton->setFocus();
      break;
  }
  FormPaint();
}

void HelpScherm::ToonTabel() {
  TabelOmgeving o;
  // Without a source of simulation data the fields keep the defaults of TabelOmgeving.
  if (gegevens_) {
    const SimulatieGegevens g = gegevens_();
    o.SteenWaarde = g.SteenWaarde;
    o.RiskItem = g.RiskItem;
    o.PakWaarde = g.PakWaarde;
    o.Plaatje = g.Plaatje;
  }
  o.VensterBreedte = width();
  // A font size in pixels must be above zero, which a very small scale could otherwise break.
  o.LabelFontPixels = std::max(1, Rond(17 * s_.InhoudSchaal()));
  VulTheorieTabel(s_, VornTabel, s_.Diagram1, o);
  // Above the status bar, as the lessons expect it, and inside the picture side's frame.
  const int kader = PlaatjePlek().y() + s_.PlaatjeBitmap.Height() - 1;
  ZetTabelBoven(s_, VornTabel, std::min(StatusBalk->y(), kader));
  VornTabel->raise();
}

void HelpScherm::ToonVraag(const Stap& stap) {
  // Keeps both panels between the top of the window and the status bar. At design size the limit
  // is 436 - 38 - 60 = 338, so a row at 400 becomes 338 and the lower panel ends exactly at 436.
  // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
  const int top = std::clamp(Rond(stap.InvoerRij * s_.RegelHoogte), 0,
                             std::max(0, StatusBalk->y() - InvoerPanel->height() - GebruikPanel->height()));
  InvoerPanel->move(InvoerPanel->x(), top);
  GebruikPanel->move(InvoerPanel->x(), top + InvoerPanel->height());
  InvoerLabel->setText(stap.Vraag + QStringLiteral(":"));
  vraagSoort_ = stap.InvoerSoort;
  InvoerPanel->show();
  GebruikPanel->show();
  InvoerPanel->raise();
  GebruikPanel->raise();
  vraagOpen_ = true;
  InvoerVeld->setText(QStringLiteral("0"));
  InvoerVeld->setFocus();
  // The 0 is selected so that the first key typed replaces it.
  InvoerVeld->selectAll();
}

// Judges the answer when the field is left or Enter is pressed. It does nothing without an open
// question, nor on the way to Einde, so that a pupil can stop without a valid answer. An answer
// that is not a whole number leaves the question open, with Uitkomst at 0 and the focus back in
// the field.
void HelpScherm::InvoerVeldExit(QWidget* naar) {
  if (!vraagOpen_ || naar == EindButton) return;
  // Every kind of answer is read as a whole number: no lesson asks for another kind.
  s_.Uitkomst = 0;
  int antwoord = 0;
  if (!LeesHeelGetal(InvoerVeld->text(), antwoord)) {
    ToonBericht(QStringLiteral("Foutieve invoer!"), BerichtSoort::Fout);
    InvoerVeld->setFocus();
    return;
  }
  s_.Uitkomst = antwoord;
  // This has to come before the panels are hidden: hiding the focused field sends a FocusOut,
  // which calls this method again through eventFilter, and the closed question then makes that
  // call return at once.
  vraagOpen_ = false;
  InvoerPanel->hide();
  GebruikPanel->hide();
  ControleerAntwoord();
}

// Hands the answer to the lesson without resuming it. After Enter the pupil sees the result first
// and goes on with Doorgaan.
void HelpScherm::ControleerAntwoord() {
  les_.SchrijfAntwoord(s_.Uitkomst);
  ContinueButton->show();
  ContinueButton->setFocus();
  FormPaint();
}

void HelpScherm::ContinueButtonClick() {
  if (vraagOpen_) {
    InvoerVeldExit(ContinueButton);
    // Still open means the answer was refused; going on would run the script without it. An
    // accepted answer falls through, so one click both judges it and continues.
    if (vraagOpen_) return;
  }
  // A demonstration with its own steps goes first; when it returns false, or there is none, the
  // script takes the next step.
  if (Demonstratie* d = DoorgaanDemonstratie(); d && d->Doorgaan()) return;
  Doorgaan();
}

void HelpScherm::WaitTimerTimer() {
  WaitTimer->stop();
  // A timeout that arrives after the screen was closed must not run the lesson on unseen.
  if (!isVisible()) return;
  ContinueButton->show();
  Doorgaan();
}

void HelpScherm::EindButtonClick() {
  // Otherwise a pause still running could resume the lesson while the screen is closing.
  WaitTimer->stop();
  VulBitmap(s_, s_.TekstBitmap, clBtnFace);
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  if (activeren_) {
    // Closing while the screen is still being shown would leave exec() waiting for ever.
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) accept();
    });
    return;
  }
  accept();
}

void HelpScherm::ToonHint(const QString& hint) { StatusBalk->setText(hint); }

// Keeps the text in status_ as well, so that it can return after a hint; ToonHint writes to the
// bar alone.
void HelpScherm::ZetStatus(const QString& tekst) {
  status_ = tekst;
  StatusBalk->setText(tekst);
}

void HelpScherm::FormPaint() {
  // Only what was drawn on since is repainted, as the simulation window's paint boxes do.
  const QRegion gewijzigd = s_.TekstBitmap.canvas().NeemGewijzigd().translated(TekstPlek()) +
                            s_.PlaatjeBitmap.canvas().NeemGewijzigd().translated(PlaatjePlek());
  if (!gewijzigd.isEmpty()) update(VerfGebied(gewijzigd));
}

void HelpScherm::FormClose() {
  WaitTimer->stop();
  // As in InvoerVeldExit, the question is closed before its panel is hidden, so that the loss of
  // focus does not have an unfinished answer judged.
  vraagOpen_ = false;
  InvoerPanel->hide();
  GebruikPanel->hide();
  // The demonstration and the opener are both looked up through vraag_, so this must happen before
  // the request is cleared.
  if (Demonstratie* d = DemonstratieVoor()) d->Stop();
  if (QWidget* w = Opener()) w->show();
  // Between visits the screen is opened for nothing; Einde is back for the next one.
  vraag_ = UitlegVraag{};
  EindButton->show();
}

void HelpScherm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored; the lesson must not start afresh then.
  if (e->spontaneous()) return;
  activeren_ = true;
  FormActivate();
  activeren_ = false;
}

void HelpScherm::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Read only: the work bitmaps keep what their canvases recorded, the simulation window's too.
  const std::pair<QPoint, const QImage*> beelden[] = {{TekstPlek(), &s_.TekstBitmap.Beeld()},
                                                      {PlaatjePlek(), &s_.PlaatjeBitmap.Beeld()}};
  // On the information screen the bitmaps are skipped and the whole area gets the background.
  const bool les = vraag_.Wat != UitlegVraag::Soort::Informatie;
  for (const QRect& vak : e->region()) {
    // Clipped to one rectangle a picture is copied line by line, not blended span by span.
    p.setClipRect(vak);
    QRegion rest(vak);
    for (const auto& [plek, beeld] : beelden) {
      const QRect deel = vak & QRect(plek, beeld->size());
      if (!les || deel.isEmpty()) continue;
      // Shifting by -plek turns window coordinates into those of the picture: with the picture at
      // (230, 2), window point (240, 12) reads pixel (10, 10).
      p.drawImage(deel.topLeft(), *beeld, deel.translated(-plek));
      rest -= deel;
    }
    // The background only beside the bitmaps, not under them first.
    for (const QRect& r : rest) p.fillRect(r, palette().brush(backgroundRole()));
  }
}

bool HelpScherm::eventFilter(QObject* object, QEvent* e) {
  if (object == InvoerVeld) {
    if (e->type() == QEvent::KeyPress) {
      const int toets = static_cast<QKeyEvent*>(e)->key();
      if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
        InvoerVeldExit(ContinueButton);
        // Enter stops here, so that the dialog does not also take it as a press on its default
        // button.
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      const Qt::FocusReason reden = static_cast<QFocusEvent*>(e)->reason();
      // Qt has already moved the focus when it sends FocusOut, so this is the widget that receives
      // it, or null when there is none.
      QWidget* naar = QApplication::focusWidget();
      // Another window taking the focus (a message box, the desktop) does not leave the field.
      // A press on Doorgaan takes the focus before its click, which judges the answer: judged
      // here as well, a wrong answer would be reported twice.
      const bool doorgaanKlik = reden == Qt::MouseFocusReason && naar == ContinueButton;
      if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason && !doorgaanKlik) InvoerVeldExit(naar);
    }
  }
  return QDialog::eventFilter(object, e);
}

// Both accept() and reject() end up here, so Einde, Escape and the close box get the same
// clean-up. FormClose goes first, so that the opener is already visible when this window
// disappears.
void HelpScherm::done(int r) {
  FormClose();
  QDialog::done(r);
}

void HelpScherm::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // The function passed along gives up only the native window and its system resources; the dialog
  // object and its fields remain for a next visit.
  GeefVrijWanneerVerborgen(this, e, [this] { destroy(); });
}

}  // namespace vorn
