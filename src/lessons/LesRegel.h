// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include "Kleur.h"

namespace vorn {

// The nine fields of one lesson line, as the reader left them, and the colour its colour word
// names. The fields are kept from line to line: a short line (number and command only)
// changes only Nummer and Commando.
struct LesRegel {
  QString Nummer;
  QString Commando;
  QString X;
  QString Y;
  QString Tekst;
  QString Grootte;
  QString Kleur;
  QString Stijl;
  QString Doel;
  TColor KleurWaarde = clWhite;
};

// The colour a lesson's colour word names; an unknown word, also an empty one, is white.
TColor LesKleur(const QString& woord);

// Splits one lesson line into the fields, keeping those a short line leaves alone. The first
// "." of X, Y and Grootte becomes the decimal separator `scheiding`. No widget is involved,
// so the splitter can be tested and fuzzed on its own.
void LeesRegel(const QString& regel, QChar scheiding, LesRegel& velden);

// True when the interpreter can take the line: it has a whole number before its first comma,
// or "[end]" as its command (which needs no number).
bool LeesbareRegel(QStringView regel);

// A field as a message quotes it: in single quotes, cut after 40 characters with "…", so that
// a huge field neither stalls the message box nor runs off its edge.
QString Citaat(QStringView veld);

// A whole number as the lessons and the answers write it: blanks before it and a sign are
// allowed, nothing after it; false when the text holds none or it does not fit an int.
bool LeesHeelGetal(QStringView tekst, int& waarde);
// A finite decimal number whose decimal mark is `scheiding` (a point also serves when the
// separator is a point); blanks around it are allowed.
bool LeesReeelGetal(const QString& tekst, QChar scheiding, double& waarde);

}  // namespace vorn
