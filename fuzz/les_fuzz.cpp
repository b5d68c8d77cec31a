// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a lesson script. Every line goes through the splitter
// under both decimal separators; then the script runs step by step, questions answered, on
// work bitmaps of the 640 × 480 layout, until its lines are used up.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  Vel();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList regels = vorn::LesRegelsUit(bytes);
  vorn::LesRegel velden;
  for (const QString& regel : regels) {
    vorn::LeesRegel(regel, u',', velden);
    vorn::LeesRegel(regel, u'.', velden);
  }

  vorn::Toestand s;
  // The first byte picks the experiment and the mode, so questions, "[tabel]" and sections
  // are all reached.
  const int keuze = size > 0 ? data[0] : 0;
  s.SimulatieNr = keuze % 12;
  s.HelpModus = (keuze & 0x80) ? -1 : 0;
  s.UitlegVariant = (keuze >> 4) % 10;
  s.VornPlaatje.Laad(Vel());
  s.TekstBitmap.ZetGrootte(229, 403);
  s.PlaatjeBitmap.ZetGrootte(403, 403);
  s.RegelHoogte = 16;
  s.TekenVak = vorn::TRect{8, 201, 395, 503};
  vorn::VulBitmap(s, s.TekstBitmap, vorn::clBtnFace);
  vorn::VulBitmap(s, s.PlaatjeBitmap, vorn::clBtnFace);

  vorn::LesUitvoerder les(s);
  les.ZetScheiding((keuze & 1) ? u'.' : u',');
  les.ZetInstellingen({QStringLiteral("0,5"), QStringLiteral("4")});
  les.ZetRegels(regels);
  while (!les.Regels().isEmpty()) {
    const vorn::Stap stap = les.Doorgaan();
    if (stap.Einde == vorn::StapEinde::Invoer) les.SchrijfAntwoord(int(les.Regels().size()) - 3);
  }
  return 0;
}
