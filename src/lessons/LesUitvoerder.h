// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "LesRegel.h"

namespace vorn {

struct Toestand;
class Bitmap;

// How a step ended, which is what the screen has to do next.
enum class StapEinde {
  Toets,   // "[toets]": wait for Doorgaan
  Tabel,   // "[tabel]": show the table of theoretical chances, then wait for Doorgaan
  Invoer,  // "[invoer]": ask the question, then wait for the answer
  Wacht,   // "[wait]": go on by itself after WachtMs
  Einde,   // "[end]", a help line of 100 or more, or no lines left: close the lesson
  Fout,    // a line could not be carried out: show Melding; Doorgaan goes on with the next line
};

struct Stap {
  StapEinde Einde = StapEinde::Einde;
  int WachtMs = 0;         // Wacht: at most a minute
  int InvoerSoort = 1;     // Invoer: the kind of answer
  double InvoerRij = 0.0;  // Invoer: the row of the question panel
  QString Vraag;           // Invoer: the prompt
  QString Melding;         // Fout: what went wrong, naming the lesson line
};

// What "[tabel]" writes of the simulation window's settings.
struct LesInstellingen {
  QString KopVornTekst;  // KopVornEdit as it stands
  QString SteenTekst;    // SteenEdit as it stands
};

// The lesson interpreter: the line list, the fields kept from line to line, the current text
// position and the step loop. It draws through the drawing primitives onto the two work
// bitmaps of the shared state and tells the screen how each step ended; it owns no widget,
// so a test can run a script without any window.
class LesUitvoerder {
 public:
  explicit LesUitvoerder(Toestand& s);

  // The decimal separator the first "." of X, Y and Grootte becomes.
  void ZetScheiding(QChar scheiding) { scheiding_ = scheiding; }
  QChar Scheiding() const { return scheiding_; }

  // The lines not yet run; each is taken off as it is read.
  const QStringList& Regels() const { return regels_; }
  void ZetRegels(QStringList regels) { regels_ = std::move(regels); }
  void Leeg() { regels_.clear(); }
  // Takes the next line off the list into the fields; false when the list is empty.
  bool LeesRegel();
  // The lines a step runs. In help, section 0, and the first line of 100 or more ends the
  // lesson; otherwise the lines of `sectie` (the hundreds of their numbers), the others passed over.
  void ZetSectie(bool hulp, int sectie) {
    hulp_ = hulp;
    sectie_ = sectie;
  }
  bool Hulp() const { return hulp_; }
  int Sectie() const { return sectie_; }
  // True when the list holds a line of the running section that is reached before the lesson
  // ends: false for an empty list, a section the script lacks, or one that stands after the
  // line that ends the lesson.
  bool HeeftSectie() const;

  const LesRegel& Velden() const { return velden_; }
  // The number of the line read last (ContinueButton's Tag); 0 before any line.
  int RegelNummer() const { return regelNummer_; }
  // The y pixel of the row of the last text drawn; the x is the shared state's TekstX.
  int TekstY() const { return tekstY_; }
  void ZetTekstY(int y) { tekstY_ = y; }

  void ZetInstellingen(LesInstellingen i) { instellingen_ = std::move(i); }

  // One step: carries out lines up to and including the next "[toets]", "[tabel]", "[invoer]",
  // "[wait]" or "[end]" of the running section, or until a line fails.
  Stap Doorgaan();

  // The echo of an answer and, for a question the program knows, its verdict (on PlaatjeBitmap).
  void SchrijfAntwoord(int antwoord);

 private:
  // Carries out the current line; true when it ends the step (filling `stap`).
  bool VoerUit(Stap& stap);
  // The drawing commands; a field that fails leaves its message for the step.
  void TekstRegel(Bitmap& doel);
  void Formule(Bitmap& doel);
  void Lijn(Bitmap& doel, bool box);
  void Vaas(Bitmap& doel);
  void Steen(Bitmap& doel, bool munt);
  void Galton();
  void SchrijfInstellingen();
  bool ZetPositie(Bitmap& doel);
  // The text position of a text line: TekstY from the row, the target's font size from the
  // size factor and the left edge from the alignment; false when a field fails.
  bool Plaats(Bitmap& doel, int& x, double& rij, double& grootte, bool vet);
  Bitmap& DoelBitmap();

  // Conversions of the fields, reporting the line and field when they fail.
  bool Reeel(const QString& veld, const char* naam, double& waarde);
  bool Heel(const QString& veld, const char* naam, int& waarde);
  bool Breuk(const QString& veld, const char* naam, int& a, int& b);
  void Fout(const QString& melding);

  Toestand& s_;
  QChar scheiding_ = u',';
  QStringList regels_;
  bool hulp_ = false;
  int sectie_ = 0;
  LesRegel velden_;
  int regelNummer_ = 0;
  int tekstY_ = 0;
  LesInstellingen instellingen_;
  QString fout_;
};

}  // namespace vorn
