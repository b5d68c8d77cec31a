// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks that must run while a modal window is up, inside its own event loop.
//
// QVERIFY and QCOMPARE return from the checks when they fail; Modaal closes the window all the
// same, so a failed check ends the test at once instead of leaving exec() waiting for the ctest
// timeout. The test body reports the outcome after exec() returns:
//
//   Modaal m(venster, [&] { QVERIFY(...); }, [&] { venster->EindButton->click(); });
//   venster->exec();
//   QVERIFY2(m.Gelukt(), m.Melding());
//
// Waiting for something the event loop brings about outside a modal window is QTRY_VERIFY's and
// QTRY_COMPARE's work (they fail after their timeout), never a fixed qWait.

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace vorn::proef {

class Modaal {
 public:
  using Stap = std::function<void()>;

  // Runs `controle` as soon as `venster` is the active modal window, then `sluit` (the way the
  // test wants it to end: a button, Einde). If the checks fail or leave it open, the window is
  // closed anyway; if it never comes up within `wachtMs`, whatever modal window blocks is closed.
  Modaal(QWidget* venster, Stap controle, Stap sluit = {}, int wachtMs = 5000)
      : venster_(venster), controle_(std::move(controle)), sluit_(std::move(sluit)), wachtMs_(wachtMs) {
    // The first look comes at the loop's first turn, as a zero-time single shot would; after that
    // it looks every few milliseconds.
    klok_.setInterval(0);
    QObject::connect(&klok_, &QTimer::timeout, [this] {
      klok_.setInterval(5);
      Kijk();
    });
    klok_.start();
    tijd_.start();
  }
  Modaal(const Modaal&) = delete;
  Modaal& operator=(const Modaal&) = delete;

  // True when the checks ran to their end, passed, and the window closed.
  bool Gelukt() const { return gedaan_ && melding_.isEmpty(); }
  // What went wrong, for QVERIFY2.
  const char* Melding() const {
    if (!gedaan_ && melding_.isEmpty()) melding_ = Naam() + " was niet modaal open toen de test keek";
    return melding_.constData();
  }

 private:
  QByteArray Naam() const {
    return venster_ ? "venster '" + venster_->objectName().toUtf8() + "'" : QByteArray("het venster");
  }

  static void Sluit(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else if (w)
      w->close();
  }

  void Kijk() {
    if (venster_ && venster_->isVisible() && QApplication::activeModalWidget() == venster_) {
      klok_.stop();
      Voer();
    } else if (tijd_.elapsed() > wachtMs_) {
      klok_.stop();
      melding_ = Naam() + " kwam niet op; het blokkerende venster is gesloten";
      Sluit(QApplication::activeModalWidget());
    }
  }

  void Voer() {
    const bool alGefaald = QTest::currentTestFailed();
    if (controle_) controle_();
    const bool gefaald = !alGefaald && QTest::currentTestFailed();
    if (sluit_ && venster_ && venster_->isVisible()) sluit_();
    gedaan_ = true;
    if (gefaald) melding_ = "een controle in " + Naam() + " faalde (zie hierboven)";
    if (venster_ && venster_->isVisible()) {
      if (!gefaald) melding_ = Naam() + " bleef open na de controles";
      Sluit(venster_);
    }
  }

  QPointer<QWidget> venster_;
  Stap controle_;
  Stap sluit_;
  int wachtMs_;
  QTimer klok_;
  QElapsedTimer tijd_;
  bool gedaan_ = false;
  mutable QByteArray melding_;
};

}  // namespace vorn::proef
