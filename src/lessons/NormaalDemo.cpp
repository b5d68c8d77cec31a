// SPDX-License-Identifier: GPL-3.0-or-later
#include "NormaalDemo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "Functies.h"
#include "Getallen.h"
#include "Hints.h"
#include "KeuzePaneel.h"
#include "Notatie.h"
#include "Staafdiagram.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "Vergelijk.h"
#include "ZoomGrafiek.h"

namespace vorn {

// Runs the classroom demonstration of the normal approximation on the two work bitmaps.
// NormaalUitleg computes the numbers and offers the chooser, NormaalButtonClick draws the opening
// picture and returns the first step number, and NormaalStap then carries out one step at a time.
// The steps come from NormaalStapVan as lists of actions, which Voer turns into drawing calls. The
// calls must come in that order, since each relies on g_, zoom_, grafiek_ and accu_ as the earlier
// ones left them.
NormaalDemo::NormaalDemo(Toestand& s, QFrame* paneel)
    : NormaalKeuzePanel(paneel), s_(s), paneel_(paneel, QRect(30, 5, 166, 196)) {
  Label4 =
      paneel_.Label("Label4", QStringLiteral("Benaderen met de normale verdeling, drie demonstraties:"), Qt::AlignTop);
  Label3 = paneel_.Label("Label3", QStringLiteral("Maak een keuze"), Qt::AlignBottom);
  // The last argument is the tag: 0, -1 and 1 become kinds 2, 1 and 3 in NormaalButtonClick. The
  // captions stay empty until NormaalUitleg knows k.
  NormaalButton1 = paneel_.Knop("NormaalButton1", QString(), QRect(8, 70, 150, 30), 0);
  NormaalButton2 = paneel_.Knop("NormaalButton2", QString(), QRect(8, 105, 150, 30), -1);
  NormaalButton3 = paneel_.Knop("NormaalButton3", QString(), QRect(8, 140, 150, 30), 1);
}

// Each connection holds its own copy of klik and ends when ontvanger is destroyed. Calling this
// twice would make one click call the function twice.
void NormaalDemo::BijKlik(QObject* ontvanger, const std::function<void(const QPushButton*)>& klik) {
  for (QPushButton* knop : {NormaalButton1, NormaalButton2, NormaalButton3})
    QObject::connect(knop, &QPushButton::clicked, ontvanger, [klik, knop] { klik(knop); });
}

bool NormaalDemo::NormaalUitleg(int n, QChar scheiding) {
  scheiding_ = scheiding;
  g_ = NormaalGetallen::Uit(n, s_.KopVornWaarde);
  VergelijkInvoer in;
  // Takes n from g_ and not from the parameter, so the chart uses the same value, at least 1, as
  // the calculations.
  in.SteenWaarde = g_.n;
  VergelijkWidgets w;
  VergelijkBinomNormaal(s_, in, w, false);
  if (g_.Ontaard()) {
    // All chance lies on n·p: a curve of no width has nothing to approximate.
    NormaalKeuzePanel->hide();
    const int x = 2 * ZijMarge(s_, s_.PlaatjeBitmap.canvas());
    SchrijfTekst(s_, QStringLiteral("Met p = 0 of p = 1 is SD = 0: er valt"), clRed, false, x, 16, 1,
                 &s_.PlaatjeBitmap);
    SchrijfTekst(s_, QStringLiteral("niets te benaderen met een normale verdeling."), clRed, false, x, 17, 1,
                 &s_.PlaatjeBitmap);
    return false;
  }
  NormaalButton1->setText(KnopTekst(Kansvorm::Gelijk, g_.k));
  NormaalButton2->setText(KnopTekst(Kansvorm::TotEnMet, g_.k));
  NormaalButton3->setText(KnopTekst(Kansvorm::Vanaf, g_.k));
  paneel_.Plaats(s_.InhoudSchaal());
  NormaalKeuzePanel->show();
  NormaalKeuzePanel->raise();
  return true;
}

int NormaalDemo::NormaalButtonClick(int tag) {
  NormaalKeuzePanel->hide();
  WisRegels(s_, s_.PlaatjeBitmap, 0, 7);
  KaderBitmap(s_, s_.PlaatjeBitmap, clBlack);
  // Tags -1, 0 and 1 become kinds 1, 2 and 3, so that the kind can serve as the hundreds of the
  // step numbers.
  soort_ = tag + 2;
  accu_ = 0;
  const Kansvorm vorm = KansvormVan(soort_);
  const int modus = soort_ - 2;

  TekenMetKromme(s_, BovensteGrafiekvak(s_), s_.Diagram1, g_.k, modus, g_.mu, g_.sigma);
  // Kept as a member because TekenZoom and the later shading and boundary steps draw in this same
  // box.
  grafiek_ = OndersteGrafiekvak(s_);

  Bitmap* tekst = &s_.TekstBitmap;
  const int M = ZijMarge(s_, tekst->canvas());
  SchrijfTekst(s_, QStringLiteral("De Binomiale vorn"), clBlue, false, M, 0.5, 1, tekst);
  // Has to be set before TekenZoom below, and NormaalStap passes it on to limit the shading.
  zoom_ = ZoomCategorieen(vorm, g_.k, s_.Diagram1.Laag, s_.Diagram1.Hoog);
  // The exact binomial chance stays in accu_ until the verdict step compares the approximation
  // with it.
  accu_ = BinomialeKans(g_, vorm);
  const QString kop = vorm == Kansvorm::TotEnMet ? QStringLiteral(" P(X <= ")
                      : vorm == Kansvorm::Gelijk ? QStringLiteral(" P(X = ")
                                                 : QStringLiteral(" P(X >= ");
  SchrijfTekst(s_, kop, clBlue, false, 2 * M, 1.75, 1, tekst);
  SchrijfTekst(s_, QString::number(g_.k) + QStringLiteral(") = ") + VasteNotatie(accu_, 4, 5, scheiding_), clBlue,
               false, s_.TekstX, 1.75, 1, tekst);
  SchrijfTekst(s_, QStringLiteral("We gaan deze vorn met een"), clBlack, false, M, 3, 1, tekst);
  SchrijfTekst(s_, QStringLiteral("normale verdeling benaderen."), clBlack, false, M, 4, 1, tekst);
  // The chooser wrote it there already; twice over, the smoothed letters would thicken.
  WisRegels(s_, s_.PlaatjeBitmap, 10, 10.9);
  SchrijfTekst(s_, QStringLiteral("Binomiale stochast X: "), clBlue, false, 2 * ZijMarge(s_, s_.PlaatjeBitmap.canvas()),
               10, 1, &s_.PlaatjeBitmap);

  TekenZoom();
  // Gives 100, 200 or 300; NormaalStapVan splits a step number back into kind and step.
  return 100 * soort_;
}

// Copies the zoomed categories into Diagram2 and fits its axis before drawing. Arceer and Grenzen
// later use the same Diagram2, so their positions match this picture.
void NormaalDemo::TekenZoom() {
  s_.Diagram2 = ZoomKopie(s_.Diagram1, zoom_);
  const ZoomAs as = ZoomSchaal(MaxWaarde(s_, s_.Diagram2));
  s_.Diagram2.Maximum = as.Maximum;
  s_.Diagram2.Stap = as.Stap;
  TekenMetKromme(s_, grafiek_, s_.Diagram2, g_.k, soort_ - 2, g_.mu, g_.sigma);
}

bool NormaalDemo::NormaalStap(int nr) {
  const NormaalStapInhoud inhoud = NormaalStapVan(nr, g_, accu_, zoom_, scheiding_);
  if (!inhoud.bestaat) return false;
  // The order counts: ZetX and ZetY set the position that a following Phi uses.
  for (const Actie& a : inhoud.acties) Voer(a);
  // The verdict step replaces the binomial chance by the difference, so that step can be run only
  // once after each button press.
  if (inhoud.accu) accu_ = *inhoud.accu;
  return true;
}

int NormaalDemo::XVan(Plek plek) const {
  Canvas& c = s_.TekstBitmap.canvas();
  const int M = ZijMarge(s_, c);
  switch (plek) {
    case Plek::Marge:
      return M;
    case Plek::HalveMarge:
      return M / 2;
    case Plek::DrieMarge:
      return 3 * M;
    case Plek::TekstX:
      return s_.TekstX;
    case Plek::Midden:
      // No pixel position: SchrijfTekst receives -1 as its x.
      return -1;
    case Plek::Rechts:
      break;
  }
  // The font size must be set before measuring. The fixed sample text gives results the same left
  // edge whatever their digits, and the canvas keeps this size afterwards.
  c.Font.Size = TekstGrootte(s_, c, 1);
  return s_.TekstBitmap.Width() - c.TextWidth(QStringLiteral("  =  0.9999 "));
}

void NormaalDemo::Voer(const Actie& a) {
  Bitmap& tekst = s_.TekstBitmap;
  switch (a.doe) {
    case Doe::Tekst:
      SchrijfTekst(s_, a.tekst, a.kleur, false, XVan(a.x), a.rij, 1, &tekst);
      break;
    case Doe::Ongeveer:
      SchrijfOngeveer(s_, a.tekst, a.kleur, tekst, XVan(a.x), a.rij, 1);
      break;
    case Doe::ZetX:
      s_.TekstX = XVan(a.x);
      break;
    case Doe::ZetY:
      // Turns a row into pixels, so row 10 at 20 pixels a row is y 200. Only Phi reads it; the
      // text actions pass their own row.
      tekstY_ = Rond(a.rij * s_.RegelHoogte);
      break;
    case Doe::Phi:
      TekenPhi(s_.TekstX, tekstY_, Rond(s_.Schaal), a.tekst, a.noemer, tekst.canvas(), a.kleur);
      break;
    case Doe::Arceer:
      Arceer(s_, grafiek_, s_.Diagram2, a.van, a.tot, g_.mu, g_.sigma);
      break;
    case Doe::Grenzen:
      Grenzen(s_, grafiek_, s_.Diagram2, a.van, a.tot);
      break;
  }
}

}  // namespace vorn
