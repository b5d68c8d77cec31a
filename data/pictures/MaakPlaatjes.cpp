// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures and writes them as PNG files into the given directory.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "Plaatjes.h"

// Saves the three fixed pictures, then one icon per size in IcoonMaten, and stops at the first
// failure with status 1, leaving the files already written in place; a wrong argument count gives
// 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const QDir map(QString::fromLocal8Bit(argv[1]));
  // Makes the directory itself with any missing parents, and also succeeds when it already exists.
  if (!map.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  using namespace vorn::plaatjes;
  // The 4 in the sheet's name is typed by hand, so it must change together with VelDichtheid.
  const struct {
    const char* naam;
    QImage beeld;
  } plaatjes[] = {{"vorn@4x.png", TekenVel()}, {"info.png", TekenInfo()}, {"logo.png", TekenLogo()}};
  for (const auto& [naam, beeld] : plaatjes) {
    const QString pad = map.filePath(QString::fromLatin1(naam));
    if (!beeld.save(pad, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
      return 1;
    }
  }
  for (const int maat : IcoonMaten) {
    const QString pad = map.filePath(QStringLiteral("icoon-%1.png").arg(maat));
    if (!TekenIcoon(maat).save(pad, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
      return 1;
    }
  }
  return 0;
}
