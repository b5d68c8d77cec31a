// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QThread>

namespace vorn {

// Lets what the set-up asked to show reach the screen first, so that a measured step starts from
// a settled screen: the paint boxes show at most once a frame, and a repaint they ask for when
// their frame has passed is painted when the message loop runs once more.
inline void WachtFrame() {
  QThread::msleep(17);
  QApplication::processEvents();
  QApplication::processEvents();
}

}  // namespace vorn
