// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tekst1252.h"

#include <QFile>
#include <array>

namespace vorn {

namespace {

// 0x80–0x9F; the five codes Windows leaves undefined keep their own value.
constexpr std::array<char16_t, 32> kBovenste{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString Decodeer(const char* begin, qsizetype lengte) {
  QString tekst(lengte, Qt::Uninitialized);
  QChar* doel = tekst.data();
  for (qsizetype i = 0; i < lengte; ++i) {
    const auto b = static_cast<unsigned char>(begin[i]);
    doel[i] = QChar(b >= 0x80 && b <= 0x9F ? kBovenste[b - 0x80] : char16_t(b));
  }
  return tekst;
}

}  // namespace

QString VanWindows1252(const QByteArray& bytes) { return Decodeer(bytes.constData(), bytes.size()); }

QStringList LeesRegels1252(const QString& pad, bool* gelukt) {
  QFile bestand(pad);
  const bool open = bestand.open(QIODevice::ReadOnly);
  if (gelukt) *gelukt = open;
  if (!open) return {};
  const QByteArray inhoud = bestand.readAll();

  QStringList regels;
  const char* data = inhoud.constData();
  const qsizetype n = inhoud.size();
  qsizetype begin = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (data[i] != '\r' && data[i] != '\n') continue;
    regels << Decodeer(data + begin, i - begin);
    if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  // A last line without a line end still counts; a final line end opens no empty line.
  if (begin < n) regels << Decodeer(data + begin, n - begin);
  return regels;
}

}  // namespace vorn
