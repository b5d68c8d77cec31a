// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts speak Dutch once the program has loaded Qt's translation, as everything else the
// pupil reads does.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Vertaling.h"

using namespace vorn;

class TestVertaling : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(LaadQtVertaling(*QCoreApplication::instance()),
             "Qt's Dutch translation (qtbase_nl, package qt6-translations-l10n) is missing");
  }

  // The buttons a message box and the save dialog show, the items of an edit's own menu.
  void qtSpeaksDutch_data() {
    QTest::addColumn<QString>("waar");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("a message box's Cancel") << "Cancel"
                                            << "Annuleren";
    QTest::newRow("a message box's No") << "No"
                                        << "Nee";
    QTest::newRow("the save dialog's Save") << "dialog"
                                            << "Opslaan";
    QTest::newRow("an edit's Paste") << "paste"
                                     << "Plakken";
  }
  void qtSpeaksDutch() {
    QFETCH(QString, waar);
    QFETCH(QString, tekst);
    QStringList teksten;
    if (waar == QLatin1String("Cancel") || waar == QLatin1String("No")) {
      QMessageBox box(QMessageBox::Question, QStringLiteral("Vorn"), QStringLiteral("Doorgaan?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      teksten << box.button(waar == QLatin1String("No") ? QMessageBox::No : QMessageBox::Cancel)->text();
    } else if (waar == QLatin1String("dialog")) {
      QFileDialog d;
      d.setOption(QFileDialog::DontUseNativeDialog);
      d.setAcceptMode(QFileDialog::AcceptSave);
      for (const QPushButton* b : d.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) teksten << b->text();
    } else {
      QLineEdit regel;
      const std::unique_ptr<QMenu> menu(regel.createStandardContextMenu());
      for (const QAction* a : menu->actions()) teksten << a->text();
    }
    // Without the accelerator's "&" and the shortcut after a tab.
    for (QString& t : teksten) t = t.section(u'\t', 0, 0).remove(u'&');
    QVERIFY2(teksten.contains(tekst), qPrintable(teksten.join(QStringLiteral(", "))));
  }
};

QTEST_MAIN(TestVertaling)
#include "tst_vertaling.moc"
