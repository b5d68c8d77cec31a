// SPDX-License-Identifier: GPL-3.0-or-later
#include "LesBestand.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

#include "LesRegel.h"
#include "Tekst1252.h"

namespace vorn {

namespace {

// Far more than any lesson; a larger file is no lesson script, and reading it whole would only
// cost memory.
constexpr qint64 MaxLesBytes = 4 * 1024 * 1024;

// Turns the bytes of a lesson script into the lines to run and words one message about those left
// out. LeesLesBestand reads the file within a bound and hands the bytes to LesRegelsUit, which
// sorts each line into kept, blank or unreadable. LeesFoutMelding then needs only the count, the
// first place and the first reason from that result.
bool Leeg(QByteArrayView regel) {
  for (const char c : regel)
    if (c != ' ' && c != '\t') return false;
  return true;
}

}  // namespace

LesInhoud LesRegelsUit(const QByteArray& inhoud) {
  LesInhoud les;
  const char* data = inhoud.constData();
  const qsizetype n = inhoud.size();
  qsizetype begin = 0;
  // Blank lines are counted too, so the place reported is the line's place in the file.
  for (int plek = 1; begin < n; ++plek) {
    qsizetype eind = begin;
    while (eind < n && data[eind] != '\r' && data[eind] != '\n') ++eind;
    const QByteArrayView bytes(data + begin, eind - begin);
    if (!Leeg(bytes)) {
      QString waarom;
      // Windows-1252 has one byte per character, so the length can be tested before anything is
      // decoded.
      if (bytes.size() > MaxLesRegelTekens) {
        waarom = QStringLiteral("is langer dan %1 tekens").arg(MaxLesRegelTekens);
      } else {
        QString regel = VanWindows1252(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (LeesbareRegel(regel))
          les.Regels << std::move(regel);
        else
          waarom = Citaat(regel) + QStringLiteral(" heeft geen regelnummer");
      }
      // The count rises only when there is a reason, and the old value is 0 only for the first
      // such line, whose place and reason are kept.
      if (!waarom.isEmpty() && les.Onleesbaar++ == 0) {
        les.EersteOnleesbaar = plek;
        les.Waarom = waarom;
      }
      // The search is on the raw bytes after the line was sorted, so even a line left out for its
      // length ends the script.
      if (bytes.contains(QByteArrayView("[end]"))) break;
    }
    // CR LF is taken as one line end; otherwise the LF would count as a blank line and shift the
    // places after it.
    if (eind < n && data[eind] == '\r' && eind + 1 < n && data[eind + 1] == '\n') ++eind;
    begin = eind + 1;
  }
  return les;
}

std::optional<LesInhoud> LeesLesBestand(const QString& pad) {
  QFile bestand(pad);
  if (pad.isEmpty() || QFileInfo(pad).isDir() || !bestand.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read in pieces up to the bound, not into a buffer of the bound's size: a lesson is small.
  QByteArray inhoud;
  // A file of exactly the bound is still accepted; one piece more takes the size past it, and the
  // test below refuses the file.
  while (inhoud.size() <= MaxLesBytes) {
    const QByteArray stuk = bestand.read(64 * 1024);
    // An empty piece means the end or a failed read; error() tells them apart below.
    if (stuk.isEmpty()) break;
    inhoud += stuk;
  }
  if (bestand.error() != QFileDevice::NoError || inhoud.size() > MaxLesBytes) return std::nullopt;
  return LesRegelsUit(inhoud);
}

QString LeesFoutMelding(const QString& naam, const LesInhoud& inhoud) {
  if (inhoud.Onleesbaar == 0) return {};
  // All three values go in at once, so a "%2" inside the name or the quoted line is not filled in
  // again.
  QString melding = QStringLiteral("Fout in de les \"%1\": regel %2 %3")
                        .arg(naam, QString::number(inhoud.EersteOnleesbaar), inhoud.Waarom);
  const int meer = inhoud.Onleesbaar - 1;
  if (meer == 0) return melding + QStringLiteral(". Die regel wordt overgeslagen.");
  melding += meer == 1 ? QStringLiteral(", en nog 1 regel kan niet gelezen worden.")
                       : QStringLiteral(", en nog %1 regels kunnen niet gelezen worden.").arg(meer);
  return melding + QStringLiteral(" Die regels worden overgeslagen.");
}

QString LesBestandNaam(int nr) { return QStringLiteral("demo%1.txt").arg(nr); }

}  // namespace vorn
