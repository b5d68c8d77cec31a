// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

namespace vorn {

// A window's component found by its objectName, as accessibility tools and a pupil's eye find
// it; a missing name stops the test at once with that name.
template <class T>
T* Deel(const QObject& venster, const char* naam) {
  T* d = venster.findChild<T*>(QLatin1StringView(naam));
  if (!d) qFatal("%s has no component %s", qPrintable(venster.objectName()), naam);
  return d;
}

}  // namespace vorn
