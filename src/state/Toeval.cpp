// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toeval.h"

#include <QDateTime>
#include <QTime>

namespace vorn {

void Toeval::Randomize() {
  const QTime nu = QDateTime::currentDateTimeUtc().time();
  Seed = std::uint32_t(((nu.hour() * 60 + nu.minute()) * 60 + nu.second()) * 1000 + nu.msec());
}

}  // namespace vorn
