// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen: each experiment's inputs, defaults, drawing areas and introduction text.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <vector>

#include "Functies.h"
#include "Getallen.h"
#include "Hints.h"
#include "Onderdelen.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn {

namespace {

// What an experiment shows in its settings; an empty label hides the control.
struct Opzet {
  const char* uitleg;
  const char* steenLabel;
  int steenMin, steenMax, steenWaarde;
  const char* steenHint;
  const char* kopLabel;
  double kopWaarde;
  const char* kopHint;
};

const std::array<Opzet, 12> opzet = {{
    {"", "", 1, 1, 1, "", "", 0, ""},
    {"Som van de Ogen", "Aantal dobbelstenen:", 1, 3, 2, "|Geef het aantal dobbelstenen in", "", 0, ""},
    {"Ad en Dik spelen Risk", "", 1, 3, 1, "", "", 0, ""},
    {"Het Galtonbord", "Aantal keer vallen:", 2, 8, 5, "|Geef het aantal keer vallen in", "Vorn op rechtsaf:", 0.5,
     "|Geef de vorn voor rechtsaf in"},
    {"Enen gooien", "Aantal dobbelstenen:", 1, 16, 4, "|Geef het aantal dobbelstenen in", "", 0, ""},
    {"Kop of Munt", "Aantal munten:", 2, 12, 6, "|Geef het aantal munten in", "Vorn op kop:", 0.5,
     "|Geef de vorn op KOP in"},
    {"Portretten raden", "Aantal leraren:", 2, 10, 6, "|Geef het aantal foto's in", "", 0, ""},
    // Five balls at least: four are drawn and one extra ball.
    {"Lotto", "Aantal lottoballen:", 3, 41, 20, "|Geef het aantal lottoballen in", "Aantal te trekken:", 4,
     "|Hoeveel ballen worden getrokken?"},
    {"Poker met Dobbelstenen", "", 1, 3, 1, "", "", 0, ""},
    {"Vergelijken mét en zonder terugleggen", "Aantal appels in kist", 4, 100, 14,
     "|Geef het aantal appels in de kist in", "Aantal rotte appels", 6, "|Hoeveel appels zijn rot ?"},
    {"Vergelijken Hypergeometrische & Binomiale Verdeling", "Aantal appels in kist", 2, 10000, 10,
     "|Geef het aantal appels in de kist in", "Aantal rotte appels", 3, "|Hoeveel appels zijn rot ?"},
    {"Vergelijken Binomiale & Normale Verdeling", "Aantal experimenten   n = ", 4, 1000, 30, "|Aantal herhalingen",
     "Succesvorn                 p = ", 0.4, "|Succesvorn ?"},
}};

struct Regel {
  const char* tekst;
  TColor kleur;
  double rij;
  double grootte;
};

// The introduction on the text side; for 10 and 11 the last three lines stand in the yellow box.
const std::array<std::vector<Regel>, 12> introductie = {{
    {},
    {{"Som", clBlue, 3, 2},
     {"van de", clBlue, 5, 1},
     {"Ogen", clBlue, 6, 2},
     {"Gooi een aantal dobbelstenen", clBlack, 9, 1},
     {"(1, 2 of 3) en tel de ogen", clBlack, 10, 1},
     {"bij elkaar op.", clBlack, 11, 1}},
    {{"Ad en Dik", clBlue, 3, 2},
     {"spelen", clBlue, 4.75, 2},
     {"Risk", clBlue, 6.75, 2},
     {"Ad wint als zijn hoogste", clBlack, 9, 1},
     {"worp hoger is dan de", clBlack, 10, 1},
     {"hoogste worp van Dik.", clBlack, 11, 1},
     {"(Dus bij een gelijk", clBlack, 12, 0.9},
     {"aantal wint Dik.)", clBlack, 13, 0.9}},
    {{"Het", clBlue, 3, 2},
     {"Galtonbord", clBlue, 5, 2},
     {"(Een belangrijk binomiaal model)", clBlack, 7.5, 0.75},
     {"Een balletje valt", clBlack, 9, 1},
     {"een aantal keer", clBlack, 10, 1},
     {"naar beneden.", clBlack, 11, 1},
     {"En stuitert daarbij", clBlack, 12, 1},
     {"telkens links- of rechtsaf.", clBlack, 13, 1}},
    {{"Enen", clBlue, 3, 2},
     {"gooien", clBlue, 5, 2},
     {"Gooi een aantal dobbelstenen", clBlack, 9, 1},
     {"(1 t/m 16) en tel hoeveel", clBlack, 10, 1},
     {"enen daarbij zijn.", clBlack, 11, 1}},
    {{"Kop", clBlue, 3, 2},
     {"of", clBlue, 5, 1},
     {"Munt", clBlue, 6, 2},
     {"Gooi een aantal munten", clBlack, 9, 1},
     {"(2 t/m 12) en tel het", clBlack, 10, 1},
     {"aantal keren kop.", clBlack, 11, 1}},
    {{"Portretten", clBlue, 3, 2},
     {"raden", clBlue, 5, 2},
     {"(Rencontre-probleem)", clRed, 7.5, 1},
     {"Van een aantal leraren", clBlack, 9, 1},
     {"zijn baby-foto's gegeven.", clBlack, 10, 1},
     {"Ze zijn onherkenbaar.", clBlack, 11.5, 1},
     {"Wie is wie ?", clBlack, 13, 1},
     {"Gokken dan maar!", clBlack, 14, 1}},
    {{"Lotto", clBlue, 3, 2},
     {"(trekken zonder terugleggen)", clRed, 5, 1},
     {"Uit een trommel met", clBlack, 7.5, 1},
     {"genummerde ballen", clBlack, 8.5, 1},
     {"worden een aantal ballen", clBlack, 9.5, 1},
     {"zonder terugleggen getrokken.", clBlack, 10.5, 1},
     {"Hoeveel heb je er", clBlack, 12, 1},
     {"goed geraden ?", clBlack, 13, 1}},
    {{"Pokeren met", clBlue, 3, 2},
     {"Dobbelstenen", clBlue, 5, 2},
     {"Met 5 dobbelstenen werpen.", clBlack, 7.5, 1},
     {"Hoe groot zijn de vornen", clBlack, 8.5, 1},
     {"op de diverse resultaten ?", clBlack, 9.5, 1},
     {"Poker, Carré, Full House", clBlack, 11, 1},
     {"Grote en Kleine Straat", clBlack, 12, 1},
     {"3 Dezelfde, 2 Paar, 1 Paar", clBlack, 13, 1},
     {"Rommel", clBlack, 14, 1}},
    {{"Vergelijken via", clBlue, 3, 2},
     {"Simulaties", clBlue, 5, 2},
     {"Binomiaal -", clRed, 7, 1.5},
     {"Hypergeometrisch", clRed, 8.5, 1.5},
     {"Pak - met en zonder", clBlack, 11, 1},
     {"terugleggen - een aantal", clBlack, 12, 1},
     {"appels uit een kist.", clBlack, 13, 1},
     {"Hoeveel rotte gepakt ?", clBlack, 14.5, 1}},
    {{"Vergelijken van", clBlue, 1, 1.75},
     {"Vornverdelingen", clBlue, 2.75, 1.75},
     {"Binomiaal -", clRed, 4.75, 1.5},
     {"Hypergeometrisch", clRed, 6, 1.5},
     {"Pak - met en zonder", clBlack, 8, 1},
     {"terugleggen - een aantal", clBlack, 9, 1},
     {"appels uit een kist.", clBlack, 10, 1},
     {"Hoeveel rotte gepakt ?", clBlack, 11, 1},
     {"Vuistregel:", clRed, 14, 1},
     {"Je mag de hypergeometrische", clBlack, 15, 1},
     {"verdeling benaderen door de", clBlack, 16, 1},
     {"binomiale verdeling als:", clBlack, 17, 1},
     {"het totale aantal appels minstens", clBlue, 18, 1},
     {"???  keer zo groot is als de", clBlue, 19, 1},
     {"lengte van de steekproef.", clBlue, 20, 1},
     {"Uitdaging:", clBlack, 21.5, 1},
     {"Hoe groot is het getal op de", clRed, 22.5, 1},
     {"plaats van de vraagtekens ?", clRed, 23.5, 1}},
    {{"Vergelijken van", clBlue, 1, 1.75},
     {"Vornverdelingen", clBlue, 2.75, 1.75},
     {"Binomiaal -", clRed, 4.75, 1.5},
     {"Normaal", clRed, 6, 1.5},
     {"In de praktijk wordt de", clBlack, 7.5, 1},
     {"binomiale verdeling vaak", clBlack, 8.5, 1},
     {"benaderd door een bij-", clBlack, 9.5, 1},
     {"passende normale verdeling.", clBlack, 10.5, 1},
     {"Wanneer is dit een goede", clBlue, 12, 1},
     {"benadering ?", clBlue, 13, 1},
     {"Vuistregel:", clRed, 15, 1},
     {"Het mag als", clBlue, 16, 1},
     {"n · p > ...   en   n · q > ...", clBlue, 17, 1},
     {"Uitdaging:", clBlack, 21.5, 1},
     {"Hoe groot is het getal op de", clRed, 22.5, 1},
     {"plaats van de stippeltjes ?", clRed, 23.5, 1}},
}};

QString Utf8(const char* t) { return QString::fromUtf8(t); }

}  // namespace

void VornForm::ToonInstellingen(QObject* sender) {
  VulBitmap(s_, s_.TekstBitmap, clBtnFace);
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  Klok->stop();

  if (!s_.SerieGestart && sender != TheorieButton && sender != HelpButton) StandaardInstellingen();

  KeuzePanel->show();
  TheorieButton->show();
  ErbijPanel->show();
  StartButton->show();
  ErbijLabel->hide();
  ErbijEdit->hide();
  SimuLabel->move(SimuLabel->x(), (ErbijPanel->height() - SimuLabel->height()) / 2);
  s_.TekstBitmap.canvas().Font.Size = s_.BasisTekstGrootte;
  s_.PlaatjeBitmap.canvas().Font.Size = s_.BasisTekstGrootte;
  s_.TekstBitmap.canvas().Font.Bold = false;
  s_.TekstBitmap.canvas().Font.Italic = false;

  SchrijfIntroductie();

  s_.SerieGestart = 0;
  setWindowTitle(s_.SimulatieTitel);
  FormPaint();
}

void VornForm::StandaardInstellingen() {
  const int nr = s_.SimulatieNr;
  SteenEdit->setValue(1);
  AantalEdit->setValue(500);
  StenenLabel->setText(QStringLiteral("Aantal dobbelstenen:"));
  SimAantLabel->setText(QStringLiteral("Aantal simulaties:"));
  for (QWidget* w : std::initializer_list<QWidget*>{RiskBox, KlaarButton, KopVornLabel, KopVornEdit, KopVornSpinButton,
                                                    EindTabel, BeeldBox, TabelButton})
    w->hide();
  SlowImageClick();

  PakAantal->setVisible(nr == 9 || nr == 10);
  PakAantalLabel->setVisible(nr >= 9 && nr <= 11);
  SteenEdit->setVisible(nr != 2 && nr != 8);
  StenenLabel->setVisible(nr != 2 && nr != 8);

  ErbijPanel->move(Rond(s_.Schaal * 4), KeuzePanel->y() + KeuzePanel->height() - ErbijPanel->height());
  SpeedBox->show();
  SimAantLabel->show();
  AantalEdit->show();

  const Opzet& o = opzet[std::size_t(nr >= 1 && nr <= 11 ? nr : 0)];
  const QString steenLabel = Utf8(o.steenLabel);
  if (!steenLabel.isEmpty()) {
    StenenLabel->setText(steenLabel);
    SteenEdit->setRange(o.steenMin, o.steenMax);
    SteenEdit->setValue(o.steenWaarde);
    ZetHint(SteenEdit, Utf8(o.steenHint));
  }
  const QString kopLabel = Utf8(o.kopLabel);
  if (!kopLabel.isEmpty()) {
    KopVornLabel->setText(kopLabel);
    s_.KopVornWaarde = o.kopWaarde;
    ZetHint(KopVornEdit, Utf8(o.kopHint));
    KopVornLabel->show();
    KopVornEdit->show();
    KopVornSpinButton->show();
    ToonKopVorn();
  }

  // The crate's limit on the apples taken comes before their default.
  if (nr == 9 || nr == 10) ZetPakGrens();

  const int pw = s_.PlaatjeBitmap.Width(), ph = s_.PlaatjeBitmap.Height();
  const int tw = s_.TekstBitmap.Width(), th = s_.TekstBitmap.Height();
  const int m = s_.Marge, r = s_.RegelHoogte;
  switch (nr) {
    case 1:
    case 4:
    case 5:
    case 8:
      s_.TekenVak = TRect{m, m, pw - m, ph - m};
      break;
    case 2:
      s_.TekenVak = TRect{m, m, pw - m, ph / 4};
      RiskBox->show();
      RiskBox->ZetItemIndex(0);
      break;
    case 3:
      s_.TekenVak2 = TRect{m, m, pw - m, Rond(2.0 * ph / 3)};
      s_.TekenVak = TRect{m, Rond(0.65 * s_.TekenVak2.Bottom) + m, pw - m, ph - 1};
      SimAantLabel->setText(QStringLiteral("Aantal balletjes:"));
      break;
    case 6:
      s_.TekenVak = TRect{m, 5 * r + m, tw - m, th - m};
      break;
    case 7:
      s_.TekenVak = TRect{m, 5 * r + m, tw - m, th - m};
      BeeldBox->show();
      break;
    case 9: {
      const int h = (th - 2 * m - 4 * r) / 2;
      s_.TekenVak = TRect{m, r + m, tw - m, h + r + m};
      s_.TekenVak2 = TRect{m, h + 4 * r + m, tw - m, th - m};
      // The label may still read as experiment 11 left it.
      PakAantalLabel->setText(QStringLiteral("Aantal appels pakken"));
      PakAantal->setValue(5);
      break;
    }
    case 10:
      PakAantalLabel->setText(QStringLiteral("Aantal appels pakken"));
      PakAantal->setValue(5);
      break;
    default:
      break;
  }
  if (nr == 8) SimAantLabel->setText(QStringLiteral("Aantal worpen:"));
  if (nr == 10 || nr == 11) {
    SimAantLabel->hide();
    AantalEdit->hide();
    SpeedBox->hide();
  }
  if (nr == 11) ZetPechvorn();
  if (nr == 7) KiesLottoGetallen();
  uitlegTitel_ = QStringLiteral("Informatie/Theoretische vornen: ") + Utf8(o.uitleg);
}

void VornForm::SchrijfIntroductie() {
  const int nr = s_.SimulatieNr;
  Bitmap* tekst = &s_.TekstBitmap;
  if (nr >= 1 && nr <= 9) SchrijfTekst(s_, QStringLiteral("Simulatie"), clRed, false, -1, 1, 2, tekst);
  if (nr == 10 || nr == 11) {
    ErbijPanel->move((KeuzePanel->width() - ErbijPanel->width()) / 2 + KeuzePanel->x(),
                     Bevel1->y() + Bevel1->height() - s_.Marge - ErbijPanel->height() + KeuzePanel->y());
  }
  if (nr < 1 || nr > 11) return;
  const std::vector<Regel>& regels = introductie[std::size_t(nr)];
  const std::size_t inKader = nr >= 10 ? 3 : 0;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    if (inKader && i == regels.size() - inKader) {
      Canvas& c = s_.TekstBitmap.canvas();
      c.Pen.Color = clYellow;
      c.Pen.Width = std::max(1, Rond(s_.Schaal * 2));
      c.Brush.Color = clYellow;
      c.Brush.Style = BrushStyle::Solid;
      c.Rectangle(s_.Marge, Rond(s_.RegelHoogte * 21.25), s_.TekstBitmap.Width() - s_.Marge,
                  Rond(s_.RegelHoogte * 24.75));
      c.Pen.Width = 1;
    }
    const Regel& r = regels[i];
    SchrijfTekst(s_, Utf8(r.tekst), r.kleur, false, -1, r.rij, r.grootte, tekst);
  }
}

}  // namespace vorn
