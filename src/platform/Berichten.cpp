// SPDX-License-Identifier: GPL-3.0-or-later
#include "Berichten.h"

#include <QApplication>
#include <QMessageBox>

namespace vorn {

namespace {
BerichtOnderschepper onderschepper;

QMessageBox::Icon Icoon(BerichtSoort soort) {
  switch (soort) {
    case BerichtSoort::Informatie:
      return QMessageBox::Information;
    case BerichtSoort::Waarschuwing:
      return QMessageBox::Warning;
    case BerichtSoort::Fout:
      return QMessageBox::Critical;
    case BerichtSoort::Gewoon:
      break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void ToonBericht(const QString& tekst, BerichtSoort soort) {
  if (onderschepper) {
    onderschepper(soort, tekst);
    return;
  }
  QMessageBox box(Icoon(soort), QApplication::applicationName(), tekst, QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

void ZetBerichtOnderschepper(BerichtOnderschepper o) { onderschepper = std::move(o); }

}  // namespace vorn
