// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start_vorn: a bare Qt Widgets window filling the screen, with a caption and a
// button, from the start to its first paint, then its end.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "NaEersteVerf.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vorn::NaEersteVerf stop;
  QWidget venster;
  venster.setWindowTitle(QStringLiteral("Venster"));
  auto* indeling = new QVBoxLayout(&venster);
  indeling->addWidget(new QLabel(QStringLiteral("Een kaal venster"), &venster));
  indeling->addWidget(new QPushButton(QStringLiteral("&Einde"), &venster));
  venster.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  venster.show();
  return app.exec();
}
