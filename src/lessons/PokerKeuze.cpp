// SPDX-License-Identifier: GPL-3.0-or-later
#include "PokerKeuze.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Functies.h"
#include "KeuzePaneel.h"
#include "Notatie.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace vorn {

// Supplies the texts and button data of the poker theory and runs the chooser that shows them. The
// constructor turns each row of PokerResultaten into a button. BijKlik passes a pressed button to
// the owner, which gives it to Kies and gets the button's tag back as the section to run.
// PokerUitleg shows the panel and draws the introduction in table order, which matters because a
// line may start at s_.TekstX, where the line before it ended.
const std::array<PokerResultaat, 9>& PokerResultaten() {
  // The tops lie 35 apart and the buttons are 26 high, which leaves 9 between them. The two
  // straights share tag 3, so a tag names a section and cannot tell which button was pressed.
  static const std::array<PokerResultaat, 9> resultaten{{
      {"PokerButton", QStringLiteral("Poker"), 90, 1},
      {"CarreButton", QStringLiteral("Carré"), 125, 2},
      {"GrStraatButton", QStringLiteral("Grote Straat"), 160, 3},
      {"KlStraatButton", QStringLiteral("Kleine Straat"), 195, 3},
      {"FullHouseButton", QStringLiteral("Full House"), 230, 5},
      {"DrieTalButton", QStringLiteral("Drie Dezelfde"), 265, 6},
      {"TweePaarButton", QStringLiteral("Twee Paar"), 300, 7},
      {"EenPaarButton", QStringLiteral("Eén Paar"), 335, 8},
      {"RommelButton", QStringLiteral("Rommel"), 370, 9},
  }};
  return resultaten;
}

const std::vector<PokerRegel>& PokerInleiding() {
  using X = PokerRegel::X;
  // The order of the rows is part of the layout. The "5" is an exponent: it follows its "6" half a
  // row higher (5.5 against 6) and at size 0.8, and the next piece goes back to row 6.
  static const std::vector<PokerRegel> regels{
      {QStringLiteral("Pokeren met Dobbelstenen"), clRed, X::Midden, 0.25, 2},
      {QStringLiteral("Uitleg theoretische vornen"), clBlue, X::Midden, 2, 1.5},
      {QStringLiteral("Algemeen"), clBlue, X::Midden, 3.5, 1.5},
      {QStringLiteral("Er zijn  6 x 6 x 6 x 6 x 6 = 6"), clBlack, X::Marge, 6, 1},
      {QStringLiteral("5"), clBlack, X::NaTekst, 5.5, 0.8},
      {QStringLiteral(" = 7776   worpen mogelijk"), clBlack, X::NaTekst, 6, 1},
      {QStringLiteral("met 5 dobbelstenen."), clBlack, X::Marge, 7, 1},
      {QStringLiteral("Voor elk van de resultaten letten we steeds op"), clBlue, X::Marge, 9, 1},
      {QStringLiteral("twee zaken:"), clBlue, X::Marge, 10, 1},
      {QStringLiteral(" - Hoeveel soorten zijn er ?"), clRed, X::Marge, 11.5, 1},
      {QStringLiteral(" - Hoeveel rangschikkingen (d.w.z. volgordes) zijn er"), clRed, X::Marge, 12.5, 1},
      {QStringLiteral("   per soort ?"), clRed, X::Marge, 13.5, 1},
      {QStringLiteral("Het totaal aantal mogelijk worpen voor het gewenste"), clBlack, X::Marge, 15.5, 1},
      {QStringLiteral("resultaat is dan gelijk aan "), clBlack, X::Marge, 16.5, 1},
      {QStringLiteral("soorten x rangschikkingen"), clBlue, X::NaTekst, 16.5, 1},
      {QStringLiteral("."), clBlack, X::NaTekst, 16.5, 1},
      {QStringLiteral("De vorn is dan dus telkens gelijk aan:"), clBlack, X::Marge, 18.5, 1},
  };
  return regels;
}

const std::vector<PokerRegel>& PokerSlot() {
  using X = PokerRegel::X;
  static const std::vector<PokerRegel> regels{
      {QStringLiteral("Kies uit het rijtje links het Poker-resultaat waarvan"), clRed, X::Marge, 22.5, 1},
      {QStringLiteral("je de theoretische vorn wilt weten !"), clRed, X::Marge, 23.5, 1},
  };
  return regels;
}

PokerKeuze::PokerKeuze(Toestand& s, QFrame* paneel)
    : PokerKeuzePanel(paneel), s_(s), paneel_(paneel, QRect(30, 5, 166, 401)) {
  Label1 = paneel_.Label("Label1", QStringLiteral("Theoretische vornen van welk resultaat? Maak een keuze ..."),
                         Qt::AlignTop);
  const auto& resultaten = PokerResultaten();
  for (std::size_t i = 0; i < resultaten.size(); ++i) {
    const PokerResultaat& r = resultaten[i];
    Knoppen[i] = paneel_.Knop(r.naam, r.tekst, QRect(8, r.top, 150, 26), r.tag);
  }
}

void PokerKeuze::BijKlik(QObject* ontvanger, const std::function<void(const QPushButton*)>& klik) {
  // The lambda keeps its own copies of klik and knop, so the caller's function need not outlive
  // this call. Each call adds connections: calling it twice for the same buttons would run a
  // handler twice per click.
  for (QPushButton* knop : Knoppen)
    QObject::connect(knop, &QPushButton::clicked, ontvanger, [klik, knop] { klik(knop); });
}

void PokerKeuze::Schrijf(const PokerRegel& r) {
  // A centred line passes −1 in place of an x. TekstX is read at the moment of drawing, so nothing
  // else may be written between a NaTekst line and its predecessor.
  const double x = r.x == PokerRegel::X::Midden ? -1.0 : r.x == PokerRegel::X::Marge ? s_.Marge : s_.TekstX;
  SchrijfTekst(s_, r.tekst, r.kleur, false, x, r.rij, r.grootte, &s_.PlaatjeBitmap);
}

void PokerKeuze::PokerUitleg() {
  paneel_.Plaats(s_.InhoudSchaal());
  PokerKeuzePanel->show();
  PokerKeuzePanel->raise();
  for (const PokerRegel& r : PokerInleiding()) Schrijf(r);
  // Row 20.5 puts the fraction in the gap between the last line of the introduction (18.5) and the
  // first closing line (22.5). A change of rows in either table has to keep that gap free.
  TekenBreuk(QStringLiteral("soorten x rangschikkingen"), QStringLiteral("7776"), s_.PlaatjeBitmap.canvas(),
             10 * s_.Marge, Rond(20.5 * s_.RegelHoogte), clBlue);
  for (const PokerRegel& r : PokerSlot()) Schrijf(r);
}

int PokerKeuze::Kies(const QPushButton* knop) {
  PokerKeuzePanel->hide();
  // Fill first, then frame: the other way round the fill would cover the border.
  VulBitmap(s_, s_.PlaatjeBitmap, clBtnFace);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  return KnopTag(knop);
}

}  // namespace vorn
