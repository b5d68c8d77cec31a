// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The simulation window as the main menu leaves it: fitted to a screen, the picture bundle
// loaded, message boxes caught.

#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "Berichten.h"
#include "Bronnen.h"
#include "Functies.h"
#include "Hints.h"
#include "Kleur.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"

namespace vorn::proef {

struct Venster {
  Toestand s;
  std::unique_ptr<VornForm> f;
  QStringList berichten;

  explicit Venster(int breedte = 1024, int hoogte = 768) {
    ZetKnopKleur(clSilver);
    ZetScherm(SchermMaten{breedte, hoogte, {}});
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
    ZetRekenFoutMelder([this](const QString& t) { berichten << t; });
    LaadBronnen();
    s.SchermBreedte = breedte;
    s.SchermHoogte = hoogte;
    s.Schaal = breedte * 0.0015625;
    s.Marge = Rond(8 * s.Schaal);
    s.Generator.Seed = 4711;
    f = std::make_unique<VornForm>(s);
  }
  ~Venster() {
    ZetHintHandler({});
    f.reset();
    ZetBerichtOnderschepper({});
    ZetRekenFoutMelder({});
    ZetScherm(std::nullopt);
  }

  // The settings screen of an experiment, as choosing it in the main menu shows it.
  void Kies(int nr) {
    s.SimulatieNr = nr;
    s.SimulatieTitel = QStringLiteral("Simulatie & Uitleg: proef %1").arg(nr);
    f->FormActivate();
  }
  bool Zichtbaar(const QWidget* w) const { return w->isVisibleTo(f.get()); }
};

}  // namespace vorn::proef

namespace QTest {
template <>
inline char* toString(const vorn::TRect& r) {
  return qstrdup(QByteArray("(") + QByteArray::number(r.Left) + ", " + QByteArray::number(r.Top) + ", " +
                 QByteArray::number(r.Right) + ", " + QByteArray::number(r.Bottom) + ")");
}
}  // namespace QTest
