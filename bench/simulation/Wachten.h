// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QThread>

namespace vorn {

// Lets what the set-up asked to show reach the screen, then a frame pass, so that a measured
// step starts from a settled screen and what it shows is painted at once: the paint boxes show at
// most once a frame, and a repaint they ask for is painted when the message loop runs once more.
inline void WachtFrame() {
  for (int keer = 0; keer < 2; ++keer) {
    QThread::msleep(17);
    QApplication::processEvents();
    QApplication::processEvents();
  }
}

}  // namespace vorn
