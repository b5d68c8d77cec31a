// SPDX-License-Identifier: GPL-3.0-or-later
#include "Loopbesturing.h"

#include <algorithm>

#include "Grenswaarden.h"
#include "Toestand.h"

namespace vorn {

Loopbesturing::Loopbesturing(Toestand& s, RunKlok& klok, RunVenster venster)
    : s_(s), klok_(klok), venster_(std::move(venster)) {}

void Loopbesturing::Status(const QString& tekst) const {
  if (venster_.ZetStatus) venster_.ZetStatus(tekst);
}

void Loopbesturing::Tik() {
  // Speed changes and the finish wait for a tick between two runs, so no slow run is cut in half.
  if (s_.SnelheidWissel && Klokstand.Tag <= 0) {
    ZetSnelheid(!s_.SnelModus);
    if (venster_.NaWissel) venster_.NaWissel();
    return;
  }
  if (s_.Afmaken && Klokstand.Tag <= 0) {
    klok_.Stop();
    if (venster_.VersneldAfmaken) venster_.VersneldAfmaken();
    return;
  }
  Klokstand.Interval = klok_.Interval();
  if (venster_.Stap) venster_.Stap(Klokstand);
  // While a change of speed or the finish waits for the run's end, the rest of the run plays at
  // the quick interval; the slow step's own speed-up must not slow it down again.
  if (!s_.SnelheidWissel && !s_.Afmaken && Klokstand.Interval != klok_.Interval())
    klok_.ZetInterval(Klokstand.Interval);
  if (venster_.Toon) venster_.Toon();
  if (s_.AantalGedaan >= s_.AantalGevraagd) {
    klok_.Stop();
    if (venster_.SerieKlaar) venster_.SerieKlaar();
  }
}

void Loopbesturing::ZetSnelheid(bool snel) {
  if (venster_.ToonSnelheid) venster_.ToonSnelheid(snel);
  s_.SnelModus = snel ? -1 : 0;
  s_.SnelheidWissel = 0;
  Status(QString());
  int interval = snel ? KlokSnelMs : KlokLangzaamMs;
  if (!snel && s_.AantalGedaan > 5) interval = LangzaamInterval(s_.AantalGedaan);
  klok_.ZetInterval(interval);
}

void Loopbesturing::VraagLangzaam() {
  if (compleet_) {
    ZetSnelheid(false);
  } else if (s_.SnelModus) {
    s_.SnelheidWissel = -1;
  } else if (s_.SnelheidWissel) {
    // Back to the speed it has: the change still waiting is called off.
    ZetSnelheid(false);
  } else if (venster_.ToonSnelheid) {
    venster_.ToonSnelheid(false);
  }
}

void Loopbesturing::VraagSnel() {
  if (compleet_) {
    ZetSnelheid(true);
  } else if (!s_.SnelModus) {
    // The rest of the slow run plays quickly; the next tick between runs switches.
    s_.SnelheidWissel = -1;
    klok_.ZetInterval(KlokSnelMs);
    Status(QStringLiteral("Serie eerst afmaken"));
  } else if (s_.SnelheidWissel) {
    ZetSnelheid(true);
  } else if (venster_.ToonSnelheid) {
    venster_.ToonSnelheid(true);
  }
}

void Loopbesturing::VraagAfmaken() {
  Status(QStringLiteral("Serie eerst afmaken"));
  klok_.ZetInterval(KlokSnelMs);
  s_.Afmaken = -1;
}

int Loopbesturing::MetErbij(int erbij) const { return std::min(MaxSerie, s_.AantalGevraagd + erbij); }

void Loopbesturing::StartKlok() {
  Klokstand.Tag = 0;
  klok_.Start();
}

RunStand Loopbesturing::Stand() const {
  if (compleet_) return RunStand::Compleet;
  if (!s_.SerieGestart) return RunStand::Instellingen;
  if (s_.Afmaken) return klok_.Loopt() ? RunStand::AfmaakWacht : RunStand::Afmaken;
  if (s_.SnelheidWissel) return RunStand::WisselWacht;
  return s_.SnelModus ? RunStand::Snel : RunStand::Langzaam;
}

}  // namespace vorn
