// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace vorn {

// Lets what the set-up asked to show reach the screen, then a frame pass, so that a measured
// step starts from a settled screen and what it shows is painted at once: the paint boxes show at
// most once a frame, and a repaint they ask for is painted when the message loop runs once more.
// As between two ticks of the window (a tenth of a second at the quick speed), the message loop
// runs while it waits, so that what the window does while it waits is done, unmeasured.
inline void WachtFrame() {
  for (int keer = 0; keer < 2; ++keer) {
    QEventLoop lus;
    QTimer::singleShot(17, &lus, &QEventLoop::quit);
    lus.exec();
    QApplication::processEvents();
  }
}

}  // namespace vorn
