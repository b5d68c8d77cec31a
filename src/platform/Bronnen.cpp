// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bronnen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace vorn {

namespace {
QString bundelNaam = QStringLiteral("vorn.rcc");
QString geladen;
}  // namespace

QString VindDataBestand(const QString& naam) {
  QStringList plaatsen{QDir::currentPath()};
  if (QCoreApplication::instance()) {
    // Installed, the data folder lies at the same place relative to bin/ wherever the tree was
    // put; in the build tree the bundle and the lessons lie beside the executable.
    const QDir bin(QCoreApplication::applicationDirPath());
    plaatsen << QDir::cleanPath(bin.filePath(QStringLiteral(VORN_DATA_VAN_BIN))) << bin.path();
  }
  for (const QString& map : plaatsen) {
    const QFileInfo info(QDir(map).filePath(naam));
    if (info.isFile()) return info.canonicalFilePath();
  }
  return {};
}

QString BundelNaam() { return bundelNaam; }

void ZetBundelNaam(const QString& naam) { bundelNaam = naam; }

bool LaadBronnen() {
  const QString pad = VindDataBestand(bundelNaam);
  if (pad.isEmpty()) return false;
  if (geladen == pad) return true;
  if (!QResource::registerResource(pad)) return false;
  geladen = pad;
  return true;
}

QImage BronPlaatje(const QString& naam) {
  if (geladen.isEmpty()) return {};
  const QString pad = QStringLiteral(":/vorn/") + naam + QStringLiteral(".png");
  if (QFileInfo::exists(pad)) return QImage(pad);
  // A picture drawn denser than its layout is stored as "naam@Nx.png"; Qt gives it the
  // device pixel ratio N, so its layout keeps its size in device-independent pixels.
  for (int n = 9; n >= 2; --n) {
    const QString dicht = QStringLiteral(":/vorn/%1@%2x.png").arg(naam).arg(n);
    if (QFileInfo::exists(dicht)) return QImage(dicht);
  }
  return {};
}

}  // namespace vorn
