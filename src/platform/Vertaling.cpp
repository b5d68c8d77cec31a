// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorn {

// Installs the qtbase_nl translator for the whole application; as a child of app it stays alive as
// long as Qt looks texts up in it.
bool LaadQtVertaling(QCoreApplication& app) {
  auto* vertaler = new QTranslator(&app);
  if (!vertaler->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete vertaler;
    return false;
  }
  return QCoreApplication::installTranslator(vertaler);
}

}  // namespace vorn
