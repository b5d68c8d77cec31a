// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher in front of a class, with the mouse and the keyboard: the right-click menu of the
// simulation window, its shortcuts whatever has the focus, Enter on a button, Escape, and where
// the focus stands when the window opens. Everything goes through the window as a desktop sends it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Berichten.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "Hints.h"
#include "MainFormDelen.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"

using namespace Qt::StringLiterals;

using namespace vorn;

namespace {

enum class Stand { Instellingen, Lopend, Klaar };
// A right click; the Menu key or Shift+F10 as keys; the Menu key as an X11 desktop hands it on, a
// context-menu request from the keyboard to the window.
enum class Hoe { Rechts, MenuToets, ShiftF10, Verzoek };

// The program on a 1024 × 768 screen, with the simulation window of an experiment open on it.
struct Klas {
  Toestand s;
  std::unique_ptr<Programma> p;
  VornForm* f = nullptr;
  int uitleg = 0;

  explicit Klas(int nr = 1, QSize scherm = QSize(1024, 768)) {
    ZetScherm(SchermMaten{scherm.width(), scherm.height(), {}});
    p = std::make_unique<Programma>(s);
    f = p->SimulatieVenster.get();
    f->ZetUitlegOpener([this](const UitlegVraag&) { ++uitleg; });
    s.SimulatieNr = nr;
    s.SimulatieTitel = QStringLiteral("Simulatie & Uitleg: proef %1").arg(nr);
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) qWarning("the simulation window did not become active");
  }
  ~Klas() {
    f->hide();
    p.reset();
    ZetScherm(std::nullopt);
  }
  void Naar(Stand stand) {
    if (stand == Stand::Instellingen) return;
    AantalEdit(*f)->setValue(200);
    f->StartButtonClick();
    if (stand == Stand::Lopend) return;
    f->FinishButtonClick();
    for (int i = 0; i < 50 && f->KlokLoopt(); ++i) f->KlokTimer();
  }
  QPoint In(const QWidget* w) const { return w->mapTo(f, w->rect().center()); }
  void Toets(int toets, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(f->windowHandle(), Qt::Key(toets), mods); }
};

// The objectName of the first menu that comes up while `doe` runs (our menu opens and stays,
// a field's own menu runs a loop of its own), or empty when none does; the menu is closed.
QString MenuNa(const std::function<void()>& doe) {
  QString naam;
  bool gezien = false;
  QTimer kijker;
  kijker.setInterval(5);
  QObject::connect(&kijker, &QTimer::timeout, [&] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      naam = menu->objectName();
      gezien = true;
      menu->close();
    }
  });
  kijker.start();
  doe();
  static_cast<void>(QTest::qWaitFor([&] { return gezien; }, 500));
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  return naam;
}

// Whether a file dialog came up while `doe` ran; it is cancelled.
bool BestandsvensterNa(const std::function<void()>& doe) {
  bool gezien = false;
  QTimer kijker;
  kijker.setInterval(5);
  QObject::connect(&kijker, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      gezien = true;
      d->reject();
    }
  });
  kijker.start();
  doe();
  return gezien;
}

}  // namespace

Q_DECLARE_METATYPE(Stand)
Q_DECLARE_METATYPE(Hoe)

class TestToetsen : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ZetBerichtOnderschepper([](BerichtSoort, const QString&) {});
  }
  void cleanup() { ZetBerichtOnderschepper({}); }

  // A right click anywhere over either side opens the teacher's menu, on the paint boxes and on
  // what stands over them; an edit keeps its own menu, the status line has none. The Menu key and
  // Shift+F10 open it wherever the focus is, a field included.
  void menuOpens_data() {
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<Hoe>("hoe");
    QTest::addColumn<QString>("waar");
    QTest::addColumn<QString>("menu");
    const QString ons = QStringLiteral("UitvoerMenu");
    QTest::newRow("settings: the text side") << Stand::Instellingen << Hoe::Rechts << "Tekst" << ons;
    QTest::newRow("settings: the panel's title over the picture side")
        << Stand::Instellingen << Hoe::Rechts << "InstelLabel" << ons;
    QTest::newRow("settings: the start panel's label") << Stand::Instellingen << Hoe::Rechts << "SimuLabel" << ons;
    QTest::newRow("settings: the speed box") << Stand::Instellingen << Hoe::Rechts << "SpeedBox" << ons;
    QTest::newRow("settings: the number of dice keeps its own menu")
        << Stand::Instellingen << Hoe::Rechts << "SteenEdit"
        << "qt_edit_menu";
    QTest::newRow("settings: the status line has none") << Stand::Instellingen << Hoe::Rechts << "StatusBalk"
                                                        << "";
    QTest::newRow("running: the picture side") << Stand::Lopend << Hoe::Rechts << "Plaatje" << ons;
    QTest::newRow("running: the text side") << Stand::Lopend << Hoe::Rechts << "Tekst" << ons;
    QTest::newRow("finished: the result table") << Stand::Klaar << Hoe::Rechts << "EindTabel" << ons;
    QTest::newRow("finished: Hoeveel erbij") << Stand::Klaar << Hoe::Rechts << "ErbijLabel" << ons;
    QTest::newRow("finished: the START button") << Stand::Klaar << Hoe::Rechts << "StartButton" << ons;
    QTest::newRow("settings: Menu key in the number of dice") << Stand::Instellingen << Hoe::MenuToets << "" << ons;
    QTest::newRow("running: Menu key") << Stand::Lopend << Hoe::MenuToets << "" << ons;
    QTest::newRow("finished: Menu key in Hoeveel erbij") << Stand::Klaar << Hoe::MenuToets << "" << ons;
    QTest::newRow("settings: Shift+F10") << Stand::Instellingen << Hoe::ShiftF10 << "" << ons;
    QTest::newRow("settings: the desktop's Menu key in the number of dice")
        << Stand::Instellingen << Hoe::Verzoek << "" << ons;
    QTest::newRow("finished: the desktop's Menu key in Hoeveel erbij") << Stand::Klaar << Hoe::Verzoek << "" << ons;
    QTest::newRow("finished: Shift+F10") << Stand::Klaar << Hoe::ShiftF10 << "" << ons;
  }
  void menuOpens() {
    QFETCH(Stand, stand);
    QFETCH(Hoe, hoe);
    QFETCH(QString, waar);
    QFETCH(QString, menu);
    Klas k;
    k.Naar(stand);
    QWidget* w = waar.isEmpty() ? nullptr : k.f->findChild<QWidget*>(waar);
    QVERIFY(waar.isEmpty() || (w && w->isVisible()));
    const QString open = MenuNa([&] {
      if (hoe == Hoe::Rechts)
        QTest::mouseClick(k.f->windowHandle(), Qt::RightButton, {}, k.In(w));
      else if (hoe == Hoe::MenuToets)
        k.Toets(Qt::Key_Menu);
      else if (hoe == Hoe::ShiftF10)
        k.Toets(Qt::Key_F10, Qt::ShiftModifier);
      else {
        QContextMenuEvent verzoek(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(k.f->windowHandle(), &verzoek);
      }
    });
    QCOMPARE(open, menu);
  }

  // The items show their shortcut keys, right of their text, in letters as large as the window's
  // and with room for them on a projector's screen; the status hint of either side names the
  // right click.
  void menuShowsItsKeys() {
    Klas k(1, QSize(1920, 1080));
    k.Naar(Stand::Klaar);
    auto* menu = k.f->findChild<QMenu*>(QStringLiteral("UitvoerMenu"));
    QVERIFY(menu);
    QTest::mouseClick(k.f->windowHandle(), Qt::RightButton, {}, k.In(Tekst(*k.f)));
    QTRY_VERIFY(menu->isVisible());
    // As large as the window's own text, on a projector too.
    QCOMPARE(menu->font().pixelSize(), k.f->font().pixelSize());
    const QImage beeld = menu->grab().toImage();
    int gezien = 0;
    const QFontMetrics maat = menu->fontMetrics();
    int sleutels = 0;
    for (const QAction* a : menu->actions())
      sleutels = std::max(sleutels, maat.horizontalAdvance(a->shortcut().toString(QKeySequence::NativeText)));
    for (QAction* a : menu->actions()) {
      if (a->shortcut().isEmpty()) continue;
      const QRect vak = menu->actionGeometry(a);
      // Room for the text, the column of keys, the check marks' and the gaps: nothing is cut short.
      QVERIFY2(vak.width() >= maat.horizontalAdvance(QString(a->text()).remove(u'&')) + sleutels + 2 * maat.height(),
               qPrintable(a->text()));
      const int tekstEinde = vak.left() + menu->fontMetrics().horizontalAdvance(QString(a->text()).remove(u'&')) + 40;
      int inkt = 0;
      for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = tekstEinde; x < vak.right(); ++x) inkt += qGray(beeld.pixel(x, y)) < 100;
      QVERIFY2(inkt > 10, qPrintable(a->text()));
      ++gezien;
    }
    QCOMPARE(gezien, 5);  // T, V, Ctrl+C, Ctrl+S and Ctrl+Shift+C
    menu->close();
    for (const char* zijde : {"Tekst", "Plaatje", "KeuzePanel"}) {
      ToonHintVan(k.f->findChild<QWidget*>(QLatin1String(zijde)));
      QVERIFY2(StatusBalk(*k.f)->text().contains(QStringLiteral("rechtermuisknop")), zijde);
    }
  }

  // T, Ctrl+C, Ctrl+S and Ctrl+Shift+C do their work with the focus in any kind of control, the
  // fields included (which take digits only). Ctrl+C copies a field's text only where the pupil
  // selected it; the whole text a field selects when it gets the focus stays the field's.
  void shortcutsWhateverHasTheFocus_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("toets");
    QTest::addColumn<QString>("gevolg");
    for (const auto& [naam, nr, stand] :
         {std::tuple{"SteenEdit", 1, Stand::Instellingen}, std::tuple{"KopVornEdit", 3, Stand::Instellingen},
          std::tuple{"SlowRadio", 1, Stand::Instellingen}, std::tuple{"TheorieButton", 1, Stand::Instellingen},
          std::tuple{"StartButton", 1, Stand::Instellingen}, std::tuple{"ErbijEdit", 1, Stand::Klaar}}) {
      for (const auto& [toets, gevolg] :
           {std::pair{QKeySequence(Qt::Key_T), "marks"}, std::pair{QKeySequence(Qt::CTRL | Qt::Key_C), "picture"},
            std::pair{QKeySequence(Qt::CTRL | Qt::Key_S), "file dialog"}})
        QTest::newRow(qPrintable(QStringLiteral("%1 in %2").arg(toets.toString(), QLatin1String(naam))))
            << nr << stand << naam << toets << gevolg;
    }
    QTest::newRow("Ctrl+Shift+C in ErbijEdit")
        << 1 << Stand::Klaar << "ErbijEdit" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "table";
    QTest::newRow("Ctrl+Shift+C in StartButton")
        << 1 << Stand::Klaar << "StartButton" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << "table";
    QTest::newRow("V in ErbijEdit") << 1 << Stand::Klaar << "ErbijEdit" << QKeySequence(Qt::Key_V) << "course";
    QTest::newRow("V in KopVornEdit") << 3 << Stand::Instellingen << "KopVornEdit" << QKeySequence(Qt::Key_V)
                                      << "course";
    QTest::newRow("Ctrl+C over text the pupil selected in KopVornEdit")
        << 3 << Stand::Instellingen << "KopVornEdit*" << QKeySequence(Qt::CTRL | Qt::Key_C) << "text";
  }
  void shortcutsWhateverHasTheFocus() {
    QFETCH(int, nr);
    QFETCH(Stand, stand);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, toets);
    QFETCH(QString, gevolg);
    Klas k(nr);
    k.Naar(stand);
    const bool zelfGekozen = focus.endsWith(u'*');
    auto* w = k.f->findChild<QWidget*>(focus.remove(u'*'));
    QVERIFY(w && w->isVisible());
    w->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w);
    if (zelfGekozen) {
      k.Toets(Qt::Key_End);
      k.Toets(Qt::Key_Home, Qt::ShiftModifier);
    }
    const QString tekst = zelfGekozen ? KopVornEdit(*k.f)->text() : QString();
    QGuiApplication::clipboard()->setText(QStringLiteral("leeg"));
    const bool marken = k.s.TheorieInGrafiek, verloop = k.s.VerloopTonen;
    const QKeyCombination c = toets[0];
    const bool dialoog = BestandsvensterNa([&] { k.Toets(c.key(), c.keyboardModifiers()); });
    const QMimeData* klembord = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(k.s.TheorieInGrafiek != marken, gevolg == QLatin1String("marks"));
    QCOMPARE(k.s.VerloopTonen != verloop, gevolg == QLatin1String("course"));
    QCOMPARE(dialoog, gevolg == QLatin1String("file dialog"));
    if (gevolg == QLatin1String("picture"))
      QCOMPARE(QGuiApplication::clipboard()->image().size(),
               Tekst(*k.f)->geometry().united(Plaatje(*k.f)->geometry()).size());
    else if (gevolg == QLatin1String("table"))
      QVERIFY(klembord->hasHtml() && klembord->text().contains(u'\t'));
    else if (gevolg == QLatin1String("text"))
      QCOMPARE(QGuiApplication::clipboard()->text(), tekst);
    else
      QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("leeg"));
    // The key changed nothing in the field.
    if (auto* spin = qobject_cast<QSpinBox*>(w))
      QVERIFY(!spin->text().contains(
          QRegularExpression(QStringLiteral("[TV]"), QRegularExpression::CaseInsensitiveOption)));
  }

  // Enter, as Space, presses the focused button: Return and the keypad's Enter alike, in the
  // simulation window and in the main menu. (Enter in a field only confirms its value; see
  // tst_vornform.)
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("knop");
    QTest::addColumn<int>("toets");
    for (const auto& [naam, toets] :
         {std::pair{"StartButton", int(Qt::Key_Return)}, std::pair{"StartButton", int(Qt::Key_Enter)},
          std::pair{"TheorieButton", int(Qt::Key_Return)}, std::pair{"EindButton", int(Qt::Key_Return)},
          std::pair{"EindButton", int(Qt::Key_Enter)}, std::pair{"main menu: EindButton", int(Qt::Key_Return)}})
      QTest::newRow(qPrintable(
          QStringLiteral("%1, %2").arg(QLatin1String(naam), toets == Qt::Key_Return ? u"Return"_s : u"keypad Enter"_s)))
          << naam << toets;
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, knop);
    QFETCH(int, toets);
    Klas k;
    const Qt::KeyboardModifiers mods = toets == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (knop.startsWith(QLatin1String("main menu"))) {
      k.f->hide();
      VornMainForm& menu = *k.p->MainForm;
      menu.show();
      menu.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&menu));
      EindButton(menu)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(menu.windowHandle(), Qt::Key(toets), mods);
      QTRY_VERIFY(!menu.isVisible());
      return;
    }
    auto* b = k.f->findChild<QAbstractButton*>(knop);
    QVERIFY(b && b->isVisible());
    b->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), b);
    k.Toets(toets, mods);
    if (knop == QLatin1String("StartButton")) QVERIFY(k.s.SerieGestart && k.f->KlokLoopt());
    if (knop == QLatin1String("TheorieButton")) QCOMPARE(k.uitleg, 1);
    if (knop == QLatin1String("EindButton")) QVERIFY(!k.f->isVisible());
  }

  // Escape is Einde: a series, at either speed or in its accelerated finish, stops as Einde stops
  // it, and the window closes, in every state; the main menu is back.
  void escapeEndsAndCloses_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("stand");
    for (const auto& [nr, stand] : {std::pair{1, "settings"}, std::pair{1, "slow"}, std::pair{5, "quick"},
                                    std::pair{1, "finish"}, std::pair{9, "complete"}, std::pair{7, "choosing"}})
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(nr).arg(QLatin1String(stand)))) << nr << stand;
  }
  void escapeEndsAndCloses() {
    QFETCH(int, nr);
    QFETCH(QString, stand);
    Klas k(nr);
    VornForm& f = *k.f;
    if (stand == QLatin1String("choosing")) f.VeranderButtonClick();
    if (stand == QLatin1String("quick")) QuickRadio(f)->setChecked(true);
    if (stand != QLatin1String("settings") && stand != QLatin1String("choosing")) {
      AantalEdit(f)->setValue(stand == QLatin1String("finish") ? 10000 : 300);
      f.StartButtonClick();
      for (int i = 0; i < 5; ++i) f.KlokTimer();
    }
    QVERIFY(f.isVisible());
    if (stand == QLatin1String("finish")) {
      // Pressed while the finish lets the message loop run.
      QTimer::singleShot(0, [&] { k.Toets(Qt::Key_Escape); });
      f.FinishButtonClick();
      f.KlokTimer();
      QVERIFY(k.s.AantalGedaan < k.s.AantalGevraagd);
    } else if (stand == QLatin1String("complete")) {
      f.FinishButtonClick();
      for (int i = 0; i < 50 && f.KlokLoopt(); ++i) f.KlokTimer();
      QVERIFY(f.SerieCompleet());
      k.Toets(Qt::Key_Escape);
    } else {
      k.Toets(Qt::Key_Escape);
    }
    QTRY_VERIFY(!f.isVisible());
    QVERIFY(!f.KlokLoopt());
    QCOMPARE(k.s.SerieGestart, 0);
    QCOMPARE(k.s.Afmaken, 0);
    QVERIFY(k.p->MainForm->isVisible());
  }

  // The window opens with the focus in the first setting, its text selected, so the settings can
  // be typed at once; after Einde has ended a series, there again.
  void firstFocusIsTheFirstSetting_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("veld");
    QTest::addColumn<bool>("naSerie");
    QTest::newRow("1 sum of the eyes: the number of dice") << 1 << "SteenEdit" << false;
    QTest::newRow("2 Risk: the first choice of dice") << 2 << "RiskBox" << false;
    QTest::newRow("8 poker: the number of throws") << 8 << "AantalEdit" << false;
    QTest::newRow("10 binomial against hypergeometric") << 10 << "SteenEdit" << false;
    QTest::newRow("1 after Einde has ended a series") << 1 << "SteenEdit" << true;
  }
  void firstFocusIsTheFirstSetting() {
    QFETCH(int, nr);
    QFETCH(QString, veld);
    QFETCH(bool, naSerie);
    Klas k(nr);
    if (naSerie) {
      k.f->StartButtonClick();
      EindButton(*k.f)->click();
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (veld == QLatin1String("RiskBox")) {
      QCOMPARE(focus, static_cast<QWidget*>(RiskBox(*k.f)->Knoppen().front()));
      return;
    }
    QCOMPARE(focus->objectName(), veld);
    auto* spin = qobject_cast<QSpinBox*>(focus);
    QVERIFY(spin);
    QTest::keyClicks(spin, QStringLiteral("3"));
    QCOMPARE(spin->text(), QStringLiteral("3"));
  }
};

QTEST_MAIN(TestToetsen)
#include "tst_toetsen.moc"
