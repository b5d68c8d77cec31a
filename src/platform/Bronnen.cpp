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

// The file `naam` in `map` when it is a regular file, as its canonical path.
QString Bestand(const QString& map, const QString& naam) {
  const QFileInfo info(QDir(map).filePath(naam));
  return info.isFile() ? info.canonicalFilePath() : QString();
}

}  // namespace

QString VindInstallatieBestand(const QString& naam) {
  if (!QCoreApplication::instance()) return {};
  // Installed, the data folder lies at the same place relative to bin/ wherever the tree was
  // put; in the build tree the bundle and the lessons lie beside the executable.
  const QDir bin(QCoreApplication::applicationDirPath());
  for (const QString& map : {QDir::cleanPath(bin.filePath(QStringLiteral(VORN_DATA_VAN_BIN))), bin.path()})
    if (QString pad = Bestand(map, naam); !pad.isEmpty()) return pad;
  return {};
}

QString VindDataBestand(const QString& naam) {
  const QString eigen = Bestand(QDir::currentPath(), naam);
  return eigen.isEmpty() ? VindInstallatieBestand(naam) : eigen;
}

QString BundelNaam() { return bundelNaam; }

void ZetBundelNaam(const QString& naam) { bundelNaam = naam; }

QString VindBundel() {
  if (QDir::isAbsolutePath(bundelNaam)) return Bestand(QString(), bundelNaam);
  return VindInstallatieBestand(bundelNaam);
}

bool LaadBronnen() {
  const QString pad = VindBundel();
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
