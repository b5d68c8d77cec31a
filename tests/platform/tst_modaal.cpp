// SPDX-License-Identifier: GPL-3.0-or-later
// The test helper that runs checks inside a modal window: whatever the checks do, exec() returns.
#include <QDialog>
#include <QtTest>

#include "Modaal.h"

using vorn::proef::Modaal;

class TestModaal : public QObject {
  Q_OBJECT

 private slots:
  void checksRunInsideTheLoopThenTheWindowCloses() {
    QDialog d;
    bool binnen = false;
    Modaal m(
        &d, [&] { binnen = d.isVisible() && QApplication::activeModalWidget() == &d; }, [&] { d.accept(); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(binnen);
    QVERIFY2(m.Gelukt(), m.Melding());
  }

  // A check that returns early skips the rest of the checks, but not the closing.
  void aCheckThatStopsEarlyStillClosesTheWindow() {
    QDialog d;
    bool verder = false;
    Modaal m(
        &d,
        [&] {
          QEXPECT_FAIL("", "a check that fails on purpose", Abort);
          QVERIFY(false);
          verder = true;
        },
        [&] { d.accept(); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(!verder);
    QVERIFY(!d.isVisible());
  }

  void aWindowLeftOpenIsClosedAndReported() {
    QDialog d;
    d.setObjectName(QStringLiteral("Proef"));
    Modaal m(&d, [] {});
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!m.Gelukt());
    QCOMPARE(QByteArray(m.Melding()), QByteArray("venster 'Proef' bleef open na de controles"));
  }

  void aWindowThatNeverOpensIsReported() {
    QDialog d;
    Modaal m(&d, [] {});
    QVERIFY(!m.Gelukt());
    QVERIFY(QByteArray(m.Melding()).contains("niet modaal open"));
  }

  // Another modal window comes up instead: it is closed once the wait is over, so exec() returns.
  void anotherModalWindowIsClosedAfterTheWait() {
    QDialog verwacht, ander;
    Modaal m(
        &verwacht, [] {}, {}, 50);
    QCOMPARE(ander.exec(), int(QDialog::Rejected));
    QVERIFY(!m.Gelukt());
    QVERIFY(QByteArray(m.Melding()).contains("kwam niet op"));
  }
};

QTEST_MAIN(TestModaal)
#include "tst_modaal.moc"
