// SPDX-License-Identifier: GPL-3.0-or-later
#include "LesBestand.h"

#include <QFile>
#include <QFileInfo>

#include "Tekst1252.h"

namespace vorn {

namespace {

// Far more than any lesson; a larger file is no lesson script, and reading it whole would only
// cost memory.
constexpr qint64 MaxLesBytes = 4 * 1024 * 1024;

}  // namespace

QStringList LesRegelsUit(const QByteArray& inhoud) {
  QStringList regels;
  const char* data = inhoud.constData();
  const qsizetype n = inhoud.size();
  qsizetype begin = 0;
  while (begin < n) {
    qsizetype eind = begin;
    while (eind < n && data[eind] != '\r' && data[eind] != '\n') ++eind;
    regels << VanWindows1252(QByteArray::fromRawData(data + begin, eind - begin));
    if (regels.constLast().contains(QLatin1String("[end]"))) break;
    if (eind < n && data[eind] == '\r' && eind + 1 < n && data[eind + 1] == '\n') ++eind;
    begin = eind + 1;
  }
  return regels;
}

std::optional<QStringList> LeesLesBestand(const QString& pad) {
  QFile bestand(pad);
  if (pad.isEmpty() || QFileInfo(pad).isDir() || !bestand.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray inhoud = bestand.read(MaxLesBytes + 1);
  if (bestand.error() != QFileDevice::NoError || inhoud.size() > MaxLesBytes) return std::nullopt;
  return LesRegelsUit(inhoud);
}

QString LesBestandNaam(int nr) { return QStringLiteral("demo%1.txt").arg(nr); }

}  // namespace vorn
