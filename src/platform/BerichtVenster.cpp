// SPDX-License-Identifier: GPL-3.0-or-later
#include "BerichtVenster.h"

#include <QApplication>
#include <QMessageBox>

namespace vorn {

namespace {
QMessageBox::Icon Icoon(BerichtSoort soort) {
  switch (soort) {
    case BerichtSoort::Informatie:
      return QMessageBox::Information;
    case BerichtSoort::Waarschuwing:
      return QMessageBox::Warning;
    case BerichtSoort::Fout:
      return QMessageBox::Critical;
    case BerichtSoort::Gewoon:
      // A plain message, like a value outside the enumerators, ends at the NoIcon return below.
      break;
  }
  return QMessageBox::NoIcon;
}
}  // namespace

void ToonBerichtVenster(BerichtSoort soort, const QString& tekst) {
  QMessageBox box(Icoon(soort), QApplication::applicationName(), tekst, QMessageBox::Ok, QApplication::activeWindow());
  // Runs its own event loop until the box is closed, so the box can live on the stack.
  box.exec();
}

}  // namespace vorn
