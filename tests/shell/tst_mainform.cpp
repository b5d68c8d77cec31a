// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "Berichten.h"
#include "Bronnen.h"
#include "Functies.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "Hints.h"
#include "Kleur.h"
#include "MainFormDelen.h"
#include "Modaal.h"
#include "Programma.h"
#include "Scherm.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"

using namespace vorn;

// Calls `bij` with the first window that is about to be painted.
class EersteVerf : public QObject {
 public:
  std::function<void(QWidget*)> bij;

 protected:
  bool eventFilter(QObject* object, QEvent* e) override {
    if (e->type() == QEvent::Paint && bij)
      if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow()) std::exchange(bij, nullptr)(w);
    return false;
  }
};

class TestMainForm : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
    berichten.clear();
  }
  void initTestCase() { bundel = BundelNaam(); }
  void cleanup() {
    ZetScherm(std::nullopt);
    ZetBundelNaam(bundel);
  }

  void fitsTheScreen_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("paneel");
    QTest::addColumn<int>("schermHoogte");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<int>("marge");
    QTest::newRow("640x480 without panel") << 640 << 480 << 0 << 480 << 1.0 << 8;
    QTest::newRow("800x600") << 800 << 600 << 0 << 600 << 1.25 << 10;
    QTest::newRow("1024x768 with 30-pixel panel") << 1024 << 768 << 30 << 738 << 1.6 << 13;
    QTest::newRow("1000 wide: 12.5 rounds to even") << 1000 << 750 << 0 << 750 << 1.5625 << 12;
    QTest::newRow("1920x1080") << 1920 << 1080 << 0 << 1080 << 3.0 << 24;
  }
  void fitsTheScreen() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    QFETCH(int, paneel);
    QFETCH(int, schermHoogte);
    QFETCH(double, schaal);
    QFETCH(int, marge);
    SchermMaten maten{breedte, hoogte, {}};
    if (paneel > 0) maten.TaakbalkTop = hoogte - paneel;
    ZetScherm(maten);
    Toestand s;
    Programma p(s);
    VornMainForm& f = *p.MainForm;
    QCOMPARE(s.SchermHoogte, schermHoogte);
    QCOMPARE(s.Schaal, schaal);
    QCOMPARE(s.Marge, marge);
    QCOMPARE(f.size(), QSize(breedte, schermHoogte));
    // The status line lies along the bottom; the help button keeps a margin on the right.
    QCOMPARE(StatusBalk(f)->geometry().bottom(), schermHoogte - 1);
    QCOMPARE(HelpButton(f)->geometry().right() + 1, breedte - marge);
    // Three columns of equal width with a margin between them.
    const int kolom = (GroupBox2(f)->width() - 4 * marge) / 3;
    for (int tag = 1; tag <= 9; ++tag) QCOMPARE(Button(f, tag)->width(), kolom);
    QCOMPARE(Button(f, 1)->x(), marge);
    QCOMPARE(Button(f, 5)->x(), marge + kolom + marge);
    QCOMPARE(Button(f, 9)->x(), Button(f, 5)->x() + kolom + marge);
    QCOMPARE(GroupBox1(f)->x(), Button(f, 9)->x());
    QCOMPARE(Button(f, 10)->width(), kolom - 2 * marge);
    // The button box stands between the information panel and the status line, within the window.
    QVERIFY(GroupBox2(f)->y() >= ProgInfoPanel(f)->geometry().bottom());
    QVERIFY(GroupBox2(f)->geometry().bottom() < StatusBalk(f)->y());
    QCOMPARE(GroupBox2(f)->geometry().right() + 1, breedte - marge);
    // At 4 : 3 the information panel keeps a margin on the right; wider, the row's room is spread
    // evenly, so the panel stands as far from the right edge as the logo from the left.
    if (breedte * 3 <= schermHoogte * 4)
      QCOMPARE(ProgInfoPanel(f)->geometry().right() + 1, breedte - marge);
    else
      QVERIFY(std::abs(breedte - ProgInfoPanel(f)->geometry().right() - 1 - LogoPanel(f)->x()) <= 1);
    QVERIFY(berichten.isEmpty());
  }

  // The layout worked out by hand from the design bounds, after scaling by the smaller
  // ratio (positions and sizes truncated): the button box centred between the information
  // panel and the status line, the panel a margin from the right, three columns.
  void menuLayoutWorkedOutByHand_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::addColumn<int>("boxTop");
    QTest::addColumn<int>("paneelLinks");
    QTest::addColumn<int>("kolom");
    QTest::addColumn<int>("links2");
    QTest::addColumn<int>("links3");
    // 216 + (437 − 216 − 177) div 2; (628 − 32) div 3 = 198.
    QTest::newRow("640x480") << 640 << 480 << 238 << 252 << 198 << 214 << 420;
    // Scaled 738 : 480: panel 12 + 319, status line at 738 − 66, box 272 high:
    // 331 + 69 div 2 = 365; box 1024 − 6 − 13 = 1005 wide: (1005 − 52) div 3 = 317.
    // Wider than 4 : 3: logo 369 and panel 584 wide leave 71, a third of it each gap:
    // the panel at 1024 − 23 − 584 = 417.
    QTest::newRow("1024x738") << 1024 << 738 << 365 << 417 << 317 << 343 << 673;
  }
  void menuLayoutWorkedOutByHand() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    ZetScherm(SchermMaten{breedte, hoogte, {}});
    Toestand s;
    Programma p(s);
    VornMainForm& f = *p.MainForm;
    QTEST(GroupBox2(f)->y(), "boxTop");
    QTEST(ProgInfoPanel(f)->x(), "paneelLinks");
    QTEST(Button(f, 1)->width(), "kolom");
    QTEST(GroupBox1(f)->width(), "kolom");
    QTEST(Button(f, 5)->x(), "links2");
    QTEST(Button(f, 9)->x(), "links3");
    QTEST(GroupBox1(f)->x(), "links3");
  }

  // Tests and tools find the components by their names.
  void everyComponentCarriesItsName() {
    ZetScherm(SchermMaten{640, 480, {}});
    Toestand s;
    Programma p(s);
    QCOMPARE(p.MainForm->objectName(), QStringLiteral("VornMainForm"));
    for (const char* naam : {"StatusBalk", "EindButton", "HelpButton", "LogoPanel", "ZalMetLogo", "ProgInfoPanel",
                             "ProgNaamLabel", "Label1", "VersieLabel", "DatumLabel", "GroupBox2", "GroupBox1"})
      QVERIFY2(p.MainForm->findChild<QWidget*>(QString::fromLatin1(naam)), naam);
    for (int tag = 1; tag <= 11; ++tag) {
      auto* knop = p.MainForm->findChild<QPushButton*>(QStringLiteral("Button%1").arg(tag));
      QVERIFY(knop);
      QCOMPARE(knop->property("Tag").toInt(), tag);
      QCOMPARE(knop->parentWidget(), tag >= 10 ? GroupBox1(*p.MainForm) : GroupBox2(*p.MainForm));
    }
  }

  void setsCaptionsAndPictures() {
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    QCOMPARE(p.MainForm->windowTitle(), QStringLiteral("Vorn & Simulatie V2.0"));
    QCOMPARE(VersieLabel(*p.MainForm)->text(), QStringLiteral("V2.0"));
    QCOMPARE(DatumLabel(*p.MainForm)->text(), QStringLiteral("augustus 2003"));
    QCOMPARE(ProgNaamLabel(*p.MainForm)->text(), QStringLiteral("Vorn & Simulatie"));
    QVERIFY(s.ResLib);
    QVERIFY(!HelpButton(*p.MainForm)->icon().isNull());
    // The glyph keeps its see-through corners on the button.
    const QImage glyph = HelpButton(*p.MainForm)->icon().pixmap(HelpButton(*p.MainForm)->iconSize()).toImage();
    QCOMPARE(qAlpha(glyph.pixel(0, 0)), 0);
    QCOMPARE(ZalMetLogo(*p.MainForm)->pixmap().size(), LogoPanel(*p.MainForm)->size());
    // The logo leaves the panel's frame visible on every side.
    QVERIFY(LogoPanel(*p.MainForm)->contentsRect().contains(ZalMetLogo(*p.MainForm)->geometry()));
  }

  void experimentButtonOpensSimulationWindow_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("titel");
    QTest::newRow("1") << 1 << "Simulatie & Uitleg: Som van de Ogen";
    QTest::newRow("2") << 2 << "Simulatie & Uitleg: Ad en Dik spelen Risk";
    QTest::newRow("3") << 3 << "Simulatie & Uitleg: Het Galtonbord";
    QTest::newRow("4") << 4 << "Simulatie & Uitleg: Tel de Enen";
    QTest::newRow("5") << 5 << "Simulatie & Uitleg: Kop of Munt";
    QTest::newRow("6") << 6 << "Simulatie & Uitleg: Portretten raden";
    QTest::newRow("7") << 7 << "Simulatie & Uitleg: Lotto";
    QTest::newRow("8") << 8 << "Simulatie & Uitleg: Poker met Stenen";
    QTest::newRow("9") << 9 << "Simulatie & Uitleg: Met of Zonder Terugleggen";
    QTest::newRow("10") << 10 << "Verdelingen vergelijken: Binomiaal / Hypergeom.";
    QTest::newRow("11") << 11 << "Verdelingen vergelijken: Binomiaal / Normaal";
  }
  void experimentButtonOpensSimulationWindow() {
    QFETCH(int, tag);
    QFETCH(QString, titel);
    ZetScherm(SchermMaten{1024, 768, 738});
    Toestand s;
    Programma p(s);
    QCOMPARE(s.SimulatieNr, 0);  // until the menu is activated
    p.MainForm->show();
    p.MainForm->FormActivate();
    QCOMPARE(s.SimulatieNr, -1);
    proef::Modaal m(
        p.SimulatieVenster.get(),
        [&] {
          QVERIFY(!p.MainForm->isVisible());
          QCOMPARE(s.SimulatieNr, tag);
          QCOMPARE(p.SimulatieVenster->windowTitle(), titel);
          // The menu coming back while the simulation window is up leaves its experiment alone.
          p.MainForm->FormActivate();
          QCOMPARE(s.SimulatieNr, tag);
        },
        [&] { EindButton(*p.SimulatieVenster)->click(); });
    Button(*p.MainForm, tag)->click();
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(!p.SimulatieVenster->isVisible());
    QVERIFY(p.MainForm->isVisible());
    QCOMPARE(s.SimulatieNr, -1);  // the activation it held back
    p.MainForm->FormActivate();
    QCOMPARE(s.SimulatieNr, -1);
  }

  // The program shows its menu before it builds the windows the menu opens: they are built once
  // the menu has been painted, or by the first click that opens one, and look as built with it.
  void windowsTheMenuOpensAreBuiltAfterIt_data() {
    QTest::addColumn<bool>("klikEerst");
    QTest::newRow("after the menu's first paint") << false;
    QTest::newRow("by a click before it") << true;
  }
  void windowsTheMenuOpensAreBuiltAfterIt() {
    QFETCH(bool, klikEerst);
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s, Opbouw::NaMenu);
    QVERIFY(!p.SimulatieVenster && !p.Uitleg);
    QVERIFY(s.PlaatjeBitmap.Empty() && s.VornPlaatje.Empty());
    if (klikEerst) {
      // The window the click opens is closed as soon as it is up.
      QTimer kijk;
      kijk.setInterval(5);
      bool open = false;
      connect(&kijk, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<VornForm*>(QApplication::activeModalWidget())) {
          open = f->isVisible();
          EindButton(*f)->click();
        } else if (QWidget* ander = QApplication::activeModalWidget()) {
          ander->close();
        }
      });
      kijk.start();
      Button(*p.MainForm, 1)->click();
      QVERIFY(open);
    } else {
      p.MainForm->show();
      QTRY_VERIFY(p.SimulatieVenster && p.Uitleg);
    }
    QVERIFY(!s.PlaatjeBitmap.Empty() && !s.VornPlaatje.Empty());
    // The same screens as the windows built with the menu show.
    auto beelden = [](Programma& q, Toestand& t) {
      t.SimulatieNr = 1;
      q.SimulatieVenster->FormActivate();
      // A window that was on the screen keeps its field's selection; that is use, not building.
      for (QLineEdit* veld : q.SimulatieVenster->findChildren<QLineEdit*>()) veld->deselect();
      const QImage venster = q.SimulatieVenster->grab().toImage();
      t.SimulatieNr = -1;
      q.Uitleg->FormActivate();
      const QImage uitleg = q.Uitleg->grab().toImage();
      q.MainForm->hide();
      return std::pair{venster, uitleg};
    };
    const auto later = beelden(p, s);
    Toestand s2;
    Programma samen(s2);
    QVERIFY(beelden(samen, s2) == later);
  }

  // The program entry paints its menu before it reads the window's icon from the bundle, which
  // the menu's picture does not show; the icon is set once the menu is on the screen.
  void theWindowIconComesAfterTheMenusFirstPaint() {
    ZetScherm(SchermMaten{1024, 768, {}});
    QGuiApplication::setWindowIcon(QIcon());
    EersteVerf verf;
    bool geverfd = false, icoonBijVerf = true;
    QList<QSize> icoonDaarna;
    verf.bij = [&](QWidget* venster) {
      geverfd = true;
      icoonBijVerf = !QGuiApplication::windowIcon().isNull();
      // After what the menu does once it is painted, which waits for the same turn of the loop.
      QTimer::singleShot(0, venster, [&, venster] {
        QTimer::singleShot(0, venster, [&, venster] {
          icoonDaarna = QGuiApplication::windowIcon().availableSizes();
          venster->close();
        });
      });
    };
    qApp->installEventFilter(&verf);
    StartProgramma(*qApp);
    qApp->removeEventFilter(&verf);
    QVERIFY(geverfd);
    QVERIFY(!icoonBijVerf);
    QVERIFY(!icoonDaarna.isEmpty());
    QCOMPARE(icoonDaarna, ProgrammaIcoon().availableSizes());
  }

  // Only one of the three windows is on the screen at a time: a hidden one gives back its window
  // and its backing store, the size of the screen, and makes them anew when it is shown again.
  void hiddenWindowsGiveBackTheirBackingStore() {
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    QTRY_VERIFY(p.MainForm->backingStore());
    bool menuVrij = false;
    proef::Modaal m(
        p.SimulatieVenster.get(),
        [&] {
          QTRY_VERIFY(!p.MainForm->windowHandle());
          menuVrij = !p.MainForm->backingStore();
        },
        [&] { EindButton(*p.SimulatieVenster)->click(); });
    Button(*p.MainForm, 1)->click();
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(menuVrij);
    // The simulation window's visit has ended as a dialog ends.
    QTRY_VERIFY(!p.SimulatieVenster->windowHandle());
    QVERIFY(!p.SimulatieVenster->backingStore());
    QVERIFY(p.MainForm->isVisible());
    QTRY_VERIFY(p.MainForm->backingStore());
    // Shown again, it paints what it showed.
    const QImage menu = p.MainForm->screen()->grabWindow(p.MainForm->winId()).toImage();
    QCOMPARE(menu.convertToFormat(QImage::Format_RGB32),
             p.MainForm->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  // On every screen shape the logo and the information panel stand as a row with no hole in its
  // middle: the gap between them is no wider than the margins beside them.
  void topRowHasNoHoleOnWideScreens_data() {
    QTest::addColumn<int>("breedte");
    QTest::addColumn<int>("hoogte");
    QTest::newRow("640x480") << 640 << 480;
    QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("1366x768") << 1366 << 768;
    QTest::newRow("1920x1080") << 1920 << 1080;
    QTest::newRow("2560x1080") << 2560 << 1080;
  }
  void topRowHasNoHoleOnWideScreens() {
    QFETCH(int, breedte);
    QFETCH(int, hoogte);
    ZetScherm(SchermMaten{breedte, hoogte, {}});
    Toestand s;
    Programma p(s);
    const QWidget* logo = p.MainForm->findChild<QWidget*>(QStringLiteral("LogoPanel"));
    const QWidget* info = p.MainForm->findChild<QWidget*>(QStringLiteral("ProgInfoPanel"));
    QVERIFY(logo && info);
    const int links = logo->x(), midden = info->x() - logo->geometry().right() - 1;
    const int rechts = p.MainForm->width() - info->geometry().right() - 1;
    QVERIFY2(midden <= std::max(links, rechts) + 2 && midden >= 0,
             qPrintable(QStringLiteral("gaps %1, %2, %3").arg(links).arg(midden).arg(rechts)));
  }

  // The keyboard starts at the first experiment; after a visit it is back on the button used.
  void keyboardStartsAtTheFirstExperiment() {
    ZetScherm(SchermMaten{1024, 768, 738});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    p.MainForm->FormActivate();
    QCOMPARE(p.MainForm->focusWidget(), Button(*p.MainForm, 1));
    Button(*p.MainForm, 4)->setFocus();
    p.MainForm->FormActivate();
    QCOMPARE(p.MainForm->focusWidget(), Button(*p.MainForm, 4));
  }

  // A late activation of the menu while its explanation screen is up changes neither the lesson's
  // experiment nor where the hints go; it is carried out when the screen closes.
  void activationDuringTheHelpIsHeldBack() {
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    p.MainForm->FormActivate();
    proef::Modaal m(
        p.Uitleg.get(),
        [&] {
          QCOMPARE(s.SimulatieNr, 0);
          p.MainForm->FormActivate();
          QCOMPARE(s.SimulatieNr, 0);
          QLabel knop;
          ZetHint(&knop, QStringLiteral("|proef"));
          ToonHintVan(&knop);
          QVERIFY(StatusBalk(*p.MainForm)->text() != QStringLiteral("proef"));
        },
        [&] { p.Uitleg->reject(); });
    HelpButton(*p.MainForm)->click();
    QVERIFY2(m.Gelukt(), m.Melding());
    QCOMPARE(s.SimulatieNr, -1);
  }

  // The simulation window closed during its accelerated finish completes the series hidden while
  // the menu is back on screen. A request for a visit meanwhile, by mouse or keyboard, opens no
  // window nested in the finish's loop and leaves the series' experiment, help mode and pictures
  // alone; once the visit has ended, the same request opens its window as always.
  void noSecondVisitWhileTheFinishCompletes_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("toets");
    QTest::addColumn<bool>("uitleg");
    QTest::addColumn<int>("nr");
    QTest::newRow("click on an experiment") << "Button2" << false << false << 2;
    QTest::newRow("space on an experiment") << "Button7" << true << false << 7;
    QTest::newRow("click on the help button") << "HelpButton" << false << true << 0;
    QTest::newRow("click on the information panel") << "ProgInfoPanel" << false << true << -1;
  }
  void noSecondVisitWhileTheFinishCompletes() {
    QFETCH(QString, naam);
    QFETCH(bool, toets);
    QFETCH(bool, uitleg);
    QFETCH(int, nr);
    // A series continued far beyond what one request can ask, so that its finish lasts many
    // pauses for the message loop on any machine.
    constexpr int aantal = 1'000'000;
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    VornForm& f = *p.SimulatieVenster;
    p.MainForm->show();
    p.MainForm->FormActivate();
    QWidget* bron = p.MainForm->findChild<QWidget*>(naam);
    QVERIFY(bron);
    const auto vraag = [&] {
      if (toets)
        QTest::keyClick(bron, Qt::Key_Space);
      else
        QTest::mouseClick(bron, Qt::LeftButton, {}, QPoint(2, 2));
    };
    // Asks once, as soon as the menu is back while the hidden finish still runs.
    int gevraagdBij = -1, nrNaVraag = 0;
    bool helpModusNaVraag = false;
    QTimer vrager;
    vrager.setInterval(0);
    connect(&vrager, &QTimer::timeout, [&] {
      if (gevraagdBij >= 0 || !s.Afmaken || f.isVisible() || !p.MainForm->isVisible()) return;
      gevraagdBij = s.AantalGedaan;
      vraag();
      nrNaVraag = s.SimulatieNr;
      helpModusNaVraag = p.Uitleg->HelpModus();
    });
    // A window that opens anyway is counted and closed, so that the test ends.
    int tweedeBezoeken = 0;
    QTimer sluiter;
    sluiter.setInterval(0);
    connect(&sluiter, &QTimer::timeout, [&] {
      if (gevraagdBij < 0) return;
      if (p.Uitleg->isVisible()) {
        ++tweedeBezoeken;
        p.Uitleg->reject();
      } else if (f.isVisible()) {
        ++tweedeBezoeken;
        f.close();
      }
    });
    proef::Modaal m(&f, [&] {
      QCOMPARE(s.SimulatieNr, 1);
      QTimer::singleShot(0, &f, [&f] { f.close(); });
      vrager.start();
      sluiter.start();
      f.StartButtonClick();
      s.AantalGevraagd = aantal;
      f.FinishButtonClick();
      for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
    });
    Button(*p.MainForm, 1)->click();
    vrager.stop();
    sluiter.stop();
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY2(gevraagdBij >= 0 && gevraagdBij < aantal, "the request came after the finish");
    QCOMPARE(tweedeBezoeken, 0);
    QCOMPARE(nrNaVraag, 1);
    QVERIFY(!helpModusNaVraag);
    QVERIFY(!EindButton(*p.Uitleg)->isHidden());
    // The series completed with every run counted, on a result screen no other visit has wiped.
    QCOMPARE(s.AantalGedaan, aantal);
    double som = 0;
    for (int i = s.Diagram1.Laag; i <= s.Diagram1.Hoog; ++i) som += s.Diagram1.Waarde(i);
    QCOMPARE(int(som), aantal);
    QCOMPARE(s.Afmaken, 0);
    QVERIFY(f.SerieCompleet());
    QVERIFY(!f.isVisible());
    QVERIFY(p.MainForm->isVisible());

    QWidget* venster = uitleg ? static_cast<QWidget*>(p.Uitleg.get()) : static_cast<QWidget*>(&f);
    proef::Modaal daarna(
        venster, [&] { QCOMPARE(s.SimulatieNr, nr); },
        [&] {
          if (uitleg)
            p.Uitleg->reject();
          else
            EindButton(f)->click();
        });
    vraag();
    QVERIFY2(daarna.Gelukt(), daarna.Melding());
    QVERIFY(p.MainForm->isVisible());
  }

  // The general help hides Einde while its lesson runs; when the lesson cannot be read the
  // pupil still gets Einde as the way back.
  void helpAndInformationOpenTheExplanationScreen_data() {
    QTest::addColumn<bool>("metLes");
    QTest::newRow("lesson runs, Einde hidden") << true;
    QTest::newRow("no lesson, Einde shown") << false;
  }
  void helpAndInformationOpenTheExplanationScreen() {
    QFETCH(bool, metLes);
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    // The lesson is looked for in the working directory first.
    QTemporaryDir map;
    const QString oud = QDir::currentPath();
    QDir::setCurrent(map.path());
    if (metLes) {
      QFile les(map.filePath(QStringLiteral("demo0.txt")));
      QVERIFY(les.open(QIODevice::WriteOnly));
      les.write("1,,l,1,'Welkom',1,Black,,\r\n2,[toets]\r\n100,[end]\r\n");
    }
    proef::Modaal m(
        p.Uitleg.get(),
        [&] {
          QCOMPARE(s.SimulatieNr, 0);
          QVERIFY(p.Uitleg->HelpModus());
          QCOMPARE(EindButton(*p.Uitleg)->isHidden(), metLes);
          QCOMPARE(ContinueButton(*p.Uitleg)->isHidden(), !metLes);
          QCOMPARE(p.Uitleg->windowTitle(), QStringLiteral("Vuridazudar: Aanvullende informatie"));
        },
        [&] { p.Uitleg->EindButtonClick(); });
    HelpButton(*p.MainForm)->click();
    QDir::setCurrent(oud);
    QVERIFY2(m.Gelukt(), m.Melding());
    QCOMPARE(berichten.size(), metLes ? 0 : 1);
    QVERIFY(!EindButton(*p.Uitleg)->isHidden());
    QVERIFY(!p.Uitleg->HelpModus());
  }

  void everyPartOfTheInformationPanelOpensTheProgramInformation_data() {
    QTest::addColumn<QString>("naam");
    for (const char* naam : {"ZalMetLogo", "ProgInfoPanel", "ProgNaamLabel", "Label1", "VersieLabel", "DatumLabel"})
      QTest::newRow(naam) << QString::fromLatin1(naam);
  }
  void everyPartOfTheInformationPanelOpensTheProgramInformation() {
    QFETCH(QString, naam);
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    p.MainForm->FormActivate();
    QWidget* onderdeel = p.MainForm->findChild<QWidget*>(naam);
    QVERIFY(onderdeel);
    proef::Modaal m(
        p.Uitleg.get(),
        [&] {
          QCOMPARE(s.SimulatieNr, -1);
          QCOMPARE(p.Uitleg->windowTitle(), QStringLiteral("Vuridazudar: Aanvullende informatie"));
          QVERIFY(HelpPanel(*p.Uitleg)->isVisible());
          QVERIFY(!p.MainForm->isVisible());
        },
        [&] { EindButton(*p.Uitleg)->click(); });
    QTest::mouseClick(onderdeel, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY2(m.Gelukt(), m.Melding());
    QVERIFY(p.MainForm->isVisible());
    // The information leaves the help mode and the Einde button as they were.
    QVERIFY(!p.Uitleg->HelpModus());
    QVERIFY(!EindButton(*p.Uitleg)->isHidden());
  }

  // The program information as the menu opens it: version and date on the memo's fifth and
  // sixth lines, the second memo down to one pixel above the panel's bottom, on every screen.
  void informationScreenFillsItsPanel_data() {
    QTest::addColumn<QSize>("scherm");
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
  }
  void informationScreenFillsItsPanel() {
    QFETCH(QSize, scherm);
    ZetScherm(SchermMaten{scherm.width(), scherm.height(), {}});
    Toestand s;
    Programma p(s);
    const QStringList regels = ProgramMemo(*p.Uitleg)->toPlainText().split(u'\n');
    QVERIFY(regels.size() >= 6);
    QCOMPARE(regels.mid(4, 2), (QStringList{QStringLiteral("Versie V2.0"), QStringLiteral("augustus 2003")}));
    QCOMPARE(Memo1(*p.Uitleg)->geometry().bottom() + 1, HelpPanel(*p.Uitleg)->height() - 1);
    QCOMPARE(HelpPanel(*p.Uitleg)->geometry().bottom() + 1, StatusBalk(*p.Uitleg)->y() - 1);
  }

  void hintReachesTheStatusLine() {
    ZetScherm(SchermMaten{1024, 768, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->FormActivate();
    // The pointer entering a button without a hint of its own shows the window's hint.
    QEvent binnen(QEvent::Enter);
    QCoreApplication::sendEvent(Button(*p.MainForm, 3), &binnen);
    QCOMPARE(StatusBalk(*p.MainForm)->text(), QStringLiteral("Druk op één van de knoppen !"));

    // While the simulation window is active its hints stay out of the menu's status line;
    // back in the menu, the menu's handler takes over again.
    p.MainForm->show();
    proef::Modaal m(
        p.SimulatieVenster.get(),
        [&] {
          StatusBalk(*p.MainForm)->clear();
          QEvent daar(QEvent::Enter);
          QCoreApplication::sendEvent(EindButton(*p.SimulatieVenster), &daar);
          QCOMPARE(StatusBalk(*p.MainForm)->text(), QString());
        },
        [&] { EindButton(*p.SimulatieVenster)->click(); });
    Button(*p.MainForm, 1)->click();
    QVERIFY2(m.Gelukt(), m.Melding());
    StatusBalk(*p.MainForm)->clear();
    p.MainForm->FormActivate();
    QCoreApplication::sendEvent(Button(*p.MainForm, 3), &binnen);
    QCOMPARE(StatusBalk(*p.MainForm)->text(), QStringLiteral("Druk op één van de knoppen !"));
  }

  void buttonFaceIsSilverWhileRunningAndRestoredAfter() {
    ZetScherm(SchermMaten{1024, 768, {}});
    const TColor voor = RGB(0x12, 0x34, 0x56);
    ZetKnopKleur(voor);
    {
      Toestand s;
      Programma p(s);
      QCOMPARE(KnopKleur(), clSilver);
      QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(192, 192, 192));
    }
    QCOMPARE(KnopKleur(), voor);

    // Einde closes the menu and gives the button face back while the windows still exist.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    p.MainForm->FormActivate();
    QCOMPARE(KnopKleur(), clSilver);
    EindButton(*p.MainForm)->click();
    QVERIFY(!p.MainForm->isVisible());
    QCOMPARE(KnopKleur(), voor);
    QGuiApplication::setQuitOnLastWindowClosed(true);
  }

  // The maths report their errors to the program, which shows them in an error box.
  void mathErrorReachesAnErrorBox() {
    ZetScherm(SchermMaten{640, 480, {}});
    BerichtSoort soort = BerichtSoort::Gewoon;
    ZetBerichtOnderschepper([&](BerichtSoort s, const QString& t) {
      soort = s;
      berichten << t;
    });
    {
      Toestand s;
      Programma p(s);
      Macht(0, -1);
    }
    QCOMPARE(berichten, QStringList{QStringLiteral("Error: Macht van 0 bestaat niet!")});
    QCOMPARE(soort, BerichtSoort::Fout);
    // Without the program the error goes to the debug output, not to a box.
    QTest::ignoreMessage(QtWarningMsg, "Error: Macht van 0 bestaat niet!");
    Macht(0, -1);
    QCOMPARE(berichten.size(), 1);
  }

  void missingPictureBundleIsReported() {
    ZetScherm(SchermMaten{640, 480, {}});
    ZetBundelNaam(QStringLiteral("bestaat-niet.rcc"));
    Toestand s;
    Programma p(s);
    QVERIFY(!s.ResLib);
    QCOMPARE(berichten, QStringList{QStringLiteral("ERROR bij lezen van DLL")});
  }

  // Without pictures the program says so and ends: the menu is never shown and the
  // message loop never runs.
  void programEndsWithoutThePictureBundle() {
    ZetScherm(SchermMaten{640, 480, {}});
    ZetBundelNaam(QStringLiteral("bestaat-niet.rcc"));
    bool lusGedraaid = false;
    QTimer wacht;
    wacht.setSingleShot(true);
    connect(&wacht, &QTimer::timeout, [&] {
      lusGedraaid = true;
      QCoreApplication::quit();
    });
    wacht.start(0);
    QVERIFY(StartProgramma(*qApp) != 0);
    QVERIFY(!lusGedraaid);
    QCOMPARE(berichten, QStringList{QStringLiteral("ERROR bij lezen van DLL")});
  }

 private:
  QStringList berichten;
  QString bundel;  // the bundle as the test program was given it
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
