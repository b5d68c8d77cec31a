// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as the contents of a lesson script's file. The file reader
// takes them as the screen does (the line bound, blank and unreadable lines, its one message),
// every line it keeps goes through the splitter under both decimal separators, and then the
// script runs step by step, questions answered, on work bitmaps of the 640 × 480 layout, until
// its lines are used up.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Bronnen.h"
#include "LesBestand.h"
#include "LesRegel.h"
#include "LesUitvoerder.h"
#include "Tekenen.h"
#include "Toestand.h"

namespace {

QImage Vel() {
  static const QImage vel = [] {
    QImage v;
    if (vorn::LaadBronnen()) v = vorn::BronPlaatje(QStringLiteral("vorn"));
    if (v.isNull()) {
      v = QImage(600, 200, QImage::Format_RGB32);
      v.fill(Qt::white);
    }
    return v;
  }();
  return vel;
}

// The file the bytes are written to, as a lesson script.
const QString& LesPad() {
  static const QTemporaryDir map;
  static const QString pad = map.filePath(QStringLiteral("demo1.txt"));
  return pad;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  Vel();
  LesPad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile bestand(LesPad());
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        bestand.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
      __builtin_trap();
  }
  const std::optional<vorn::LesInhoud> inhoud = vorn::LeesLesBestand(LesPad());
  if (!inhoud) __builtin_trap();  // a small file that is there is always read
  const QStringList& regels = inhoud->Regels;
  const QString melding = vorn::LeesFoutMelding(QStringLiteral("demo1.txt"), *inhoud);
  if (melding.isEmpty() != (inhoud->Onleesbaar == 0)) __builtin_trap();
  vorn::LesRegel velden;
  for (const QString& regel : regels) {
    if (regel.size() > vorn::MaxLesRegelTekens || !vorn::LeesbareRegel(regel)) __builtin_trap();
    vorn::LeesRegel(regel, u',', velden);
    vorn::LeesRegel(regel, u'.', velden);
  }

  vorn::Toestand s;
  // The first byte picks the experiment and the mode, so questions, "[tabel]" and sections
  // are all reached.
  const int keuze = size > 0 ? data[0] : 0;
  s.SimulatieNr = keuze % 12;
  s.VornPlaatje.Laad(Vel());
  s.TekstBitmap.ZetGrootte(229, 403);
  s.PlaatjeBitmap.ZetGrootte(403, 403);
  s.RegelHoogte = 16;
  s.TekenVak = vorn::TRect{8, 201, 395, 503};
  vorn::VulBitmap(s, s.TekstBitmap, vorn::clBtnFace);
  vorn::VulBitmap(s, s.PlaatjeBitmap, vorn::clBtnFace);

  vorn::LesUitvoerder les(s);
  les.ZetScheiding((keuze & 1) ? u'.' : u',');
  les.ZetSectie((keuze & 0x80) != 0, (keuze >> 4) % 10);
  les.ZetInstellingen({QStringLiteral("0,5"), QStringLiteral("4")});
  les.ZetRegels(regels);
  les.HeeftSectie();
  while (!les.Regels().isEmpty()) {
    const vorn::Stap stap = les.Doorgaan();
    if (stap.Einde == vorn::StapEinde::Invoer) les.SchrijfAntwoord(int(les.Regels().size()) - 3);
  }
  return 0;
}
