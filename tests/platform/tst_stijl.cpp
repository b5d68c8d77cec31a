// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QtTest>

#include "Beeldverschil.h"
#include "Stijl.h"

using namespace Qt::StringLiterals;

using namespace vorn;
using vorn::proef::GrootsteVerschil;

class TestStijl : public QObject {
  Q_OBJECT

  static QRect Pijl(const QSpinBox& spin, QStyle::SubControl deel) {
    QStyleOptionSpinBox optie;
    optie.initFrom(&spin);
    optie.rect = spin.rect();
    optie.buttonSymbols = spin.buttonSymbols();
    optie.subControls = QStyle::SC_All;
    return spin.style()->subControlRect(QStyle::CC_SpinBox, &optie, deel, &spin);
  }

  // The longest run of focus-coloured pixels along a row of the picture.
  static int RingLoop(const QImage& beeld, int y) {
    int langste = 0, loop = 0;
    for (int x = 0; x < beeld.width(); ++x) {
      loop = QColor(beeld.pixel(x, y)) == FocusKleur() ? loop + 1 : 0;
      langste = std::max(langste, loop);
    }
    return langste;
  }

 private slots:
  // The arrows grow with their field, at the window's scale, and split it between them.
  void pijlenGroeienMee_data() {
    QTest::addColumn<double>("schaal");
    QTest::newRow("640 x 480") << 1.0;
    QTest::newRow("1920 x 1080") << 2.25;
    QTest::newRow("2560 x 1440") << 3.0;
  }
  void pijlenGroeienMee() {
    QFETCH(double, schaal);
    QApplication::setStyle(new VornStijl(schaal));
    QSpinBox spin;
    spin.setGeometry(0, 0, int(91 * schaal), int(21 * schaal));
    const QRect op = Pijl(spin, QStyle::SC_SpinBoxUp), neer = Pijl(spin, QStyle::SC_SpinBoxDown);
    const QRect veld = Pijl(spin, QStyle::SC_SpinBoxEditField);
    QVERIFY2(op.width() >= 12 * schaal, qPrintable(QString::number(op.width())));
    QCOMPARE(op.width(), neer.width());
    QVERIFY(op.bottom() < neer.top());
    QVERIFY(op.height() + neer.height() >= spin.height() - 4);
    QVERIFY(veld.right() < op.left());
    QVERIFY(veld.width() > spin.width() / 2);
  }

  // The keyboard focus is a ring about 2 x scale pixels wide in a strong colour.
  void focusRing_data() {
    QTest::addColumn<double>("schaal");
    QTest::newRow("640 x 480") << 1.0;
    QTest::newRow("1920 x 1080") << 3.0;
  }
  void focusRing() {
    QFETCH(double, schaal);
    QApplication::setStyle(new VornStijl(schaal));
    QWidget venster;
    venster.resize(400, 200);
    auto* knop = new QPushButton(QStringLiteral("Einde"), &venster);
    knop->setGeometry(10, 10, 150, 60);
    auto* spin = new QSpinBox(&venster);
    spin->setGeometry(10, 100, 150, 60);
    venster.show();
    QApplication::setActiveWindow(&venster);
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    const int dikte = std::max(2, int(std::lround(2 * schaal)));
    for (QWidget* w : {static_cast<QWidget*>(knop), static_cast<QWidget*>(spin)}) {
      w->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(w->hasFocus());
      const QImage beeld = w->grab().toImage();
      // Down the middle column, the ring's top edge is `dikte` rows of the focus colour.
      int rijen = 0;
      for (int y = 0; y < beeld.height() / 2; ++y) rijen += QColor(beeld.pixel(beeld.width() / 2, y)) == FocusKleur();
      QCOMPARE(rijen, dikte);
      QVERIFY(RingLoop(beeld, 0) >= beeld.width() - 2);
      // Without the focus no ring.
      w->clearFocus();
      QTRY_VERIFY(!w->hasFocus());
      QCOMPARE(RingLoop(w->grab().toImage(), 0), 0);
    }
  }

  // A real tool button's caption keeps the button's own font, bold here, as the platform's style has it.
  void largeButtonCaptionKeepsItsFont() {
    VornStijl stijl(1.0);
    QImage eigen(700, 200, QImage::Format_RGB32), basis(700, 200, QImage::Format_RGB32);
    for (QImage* beeld : {&eigen, &basis}) {
      QToolButton knop;
      knop.setText(QStringLiteral("&START"));
      knop.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      knop.setStyle(beeld == &eigen ? static_cast<QStyle*>(&stijl) : stijl.baseStyle());
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(90);
      font.setBold(true);
      knop.setFont(font);
      knop.resize(700, 200);
      beeld->fill(Qt::white);
      knop.render(beeld);
    }
    const int grootste = GrootsteVerschil(eigen, basis);
    QVERIFY2(grootste <= 4, qPrintable(QString::number(grootste)));
  }

  // A kept caption is the caption in its palette's colours: the same caption in another colour,
  // or in the colour it had before, is drawn in that colour.
  void largeCaptionFollowsThePaletteColour() {
    VornStijl stijl(1.0);
    for (const QColor kleur : {QColor(Qt::darkBlue), QColor(Qt::red), QColor(Qt::darkBlue)}) {
      QPalette kleuren;
      kleuren.setColor(QPalette::ButtonText, kleur);
      QImage beeld(600, 160, QImage::Format_RGB32);
      beeld.fill(Qt::white);
      QPainter p(&beeld);
      QFont font(QStringLiteral("Arial"));
      font.setPixelSize(90);
      p.setFont(font);
      stijl.drawItemText(&p, QRect(10, 10, 580, 140), Qt::AlignCenter, kleuren, true, QStringLiteral("Klaar"),
                         QPalette::ButtonText);
      p.end();
      const QColor ander = kleur == QColor(Qt::red) ? QColor(Qt::darkBlue) : QColor(Qt::red);
      int inkt = 0, vreemd = 0;
      for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
          inkt += beeld.pixel(x, y) == kleur.rgb();
          vreemd += beeld.pixel(x, y) == ander.rgb();
        }
      QVERIFY2(inkt > 1000, qPrintable(kleur.name()));
      QCOMPARE(vreemd, 0);
    }
  }

  // Every hint in the status line of a 4K screen is a caption of its own, some megabyte large:
  // the kept ones stay within their budget.
  void keptCaptionsStayWithinTheirBudget() {
    VornStijl stijl(6.0);
    QImage beeld(3800, 120, QImage::Format_RGB32);
    QPainter p(&beeld);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    p.setFont(font);
    for (int i = 0; i < 40; ++i)
      stijl.drawItemText(&p, beeld.rect(), Qt::AlignCenter, QPalette(), true,
                         QStringLiteral("Hint %1 in de statusregel van het venster").arg(i), QPalette::WindowText);
    QVERIFY2(VornStijl::BewaardeOpschriftenBytes() <= 4 << 20,
             qPrintable(QString::number(VornStijl::BewaardeOpschriftenBytes())));
  }

  // Large captions come from kept images: as the platform's style draws them, within a few steps
  // of rounding in the smoothing, for each caption, colour and state, also when asked again. A
  // font in points takes its pixels from the device it is drawn on, here one of 192 dpi.
  void largeCaptionsLookAsTheStyleDrawsThem_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("aan");
    QTest::addColumn<bool>("punten");
    for (int pixels : {40, 90})
      for (bool aan : {true, false})
        QTest::newRow(qPrintable(QStringLiteral("%1 px%2").arg(pixels).arg(aan ? u""_s : u", disabled"_s)))
            << pixels << aan << false;
    QTest::newRow("45 points on a dense device") << 45 << true << true;
  }
  void largeCaptionsLookAsTheStyleDrawsThem() {
    QFETCH(int, pixels);
    QFETCH(bool, aan);
    QFETCH(bool, punten);
    VornStijl stijl(1.0);
    QPalette kleuren;
    kleuren.setColor(QPalette::ButtonText, Qt::darkBlue);
    for (const QString& tekst : {QStringLiteral("&Einde"), QStringLiteral("&START"), QStringLiteral("&Einde")}) {
      QImage eigen(900, 200, QImage::Format_RGB32), basis(900, 200, QImage::Format_RGB32);
      for (QImage* beeld : {&eigen, &basis}) {
        beeld->fill(QColor(192, 192, 192));
        if (punten) {
          beeld->setDotsPerMeterX(7559);
          beeld->setDotsPerMeterY(7559);
        }
        QPainter p(beeld);
        QFont font(QStringLiteral("Arial"));
        if (punten)
          font.setPointSize(pixels);
        else
          font.setPixelSize(pixels);
        p.setFont(font);
        const QRect vak(30, 20, 800, 160);
        const int vlaggen = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (beeld == &eigen)
          stijl.drawItemText(&p, vak, vlaggen, kleuren, aan, tekst, QPalette::ButtonText);
        else
          stijl.baseStyle()->drawItemText(&p, vak, vlaggen, kleuren, aan, tekst, QPalette::ButtonText);
      }
      int inkt = 0;
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 900; ++x) inkt += basis.pixel(x, y) != qRgb(192, 192, 192);
      const int grootste = GrootsteVerschil(eigen, basis);
      QVERIFY(inkt > 100);
      QVERIFY2(grootste <= 4, qPrintable(QStringLiteral("%1: %2").arg(tekst).arg(grootste)));
    }
  }

  // A large tool button, kept as a picture on its panel's colour, looks as the style draws it,
  // in every state the run control shows it in, in its own font under a style sheet.
  void largeToolButtonsLookAsTheStyleDrawsThem_data() {
    QTest::addColumn<int>("toestand");
    QTest::newRow("raised") << 0;
    QTest::newRow("checked") << 1;
    QTest::newRow("pressed") << 2;
    QTest::newRow("disabled") << 3;
  }
  void largeToolButtonsLookAsTheStyleDrawsThem() {
    QFETCH(int, toestand);
    VornStijl stijl(1.0);
    QPixmap rond(160, 160);
    rond.fill(Qt::transparent);
    {
      QPainter p(&rond);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(40, 160, 60, 220));
      p.drawEllipse(10, 10, 140, 140);
    }
    QImage beelden[2];
    for (int i = 0; i < 2; ++i) {
      QWidget paneel;
      paneel.setAutoFillBackground(true);
      QPalette kleuren = paneel.palette();
      kleuren.setColor(QPalette::Window, QColor(192, 192, 192));
      paneel.setPalette(kleuren);
      paneel.resize(300, 300);
      // As the simulation window's, which sizes its radio marks.
      paneel.setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 14px; height: 14px; }"));
      QToolButton knop(&paneel);
      knop.setStyle(i == 0 ? static_cast<QStyle*>(&stijl) : stijl.baseStyle());
      knop.setGeometry(20, 20, 240, 250);
      knop.setIcon(QIcon(rond));
      knop.setIconSize(QSize(160, 160));
      knop.setText(QStringLiteral("&START"));
      QFont vet(QStringLiteral("Arial"));
      vet.setPixelSize(20);
      vet.setBold(true);
      knop.setFont(vet);
      knop.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      knop.setCheckable(true);
      knop.setChecked(toestand == 1);
      knop.setDown(toestand == 2);
      knop.setEnabled(toestand != 3);
      // On the panel, whose colour shows in the button's corners; twice, the second time from
      // what was kept.
      paneel.grab(knop.geometry());
      beelden[i] = paneel.grab(knop.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QCOMPARE(beelden[0].size(), beelden[1].size());
    const int grootste = GrootsteVerschil(beelden[0], beelden[1]);
    QVERIFY2(grootste <= 4, qPrintable(QString::number(grootste)));
  }

  // Push buttons that differ only in their text colour hand the platform style one palette for
  // their panels, so that it keeps one picture of a panel for all of them; a panel in other
  // colours keeps its own.
  void pushButtonsOfOneLookShareTheirPanel() {
    struct Panelen : QProxyStyle {
      Panelen() : QProxyStyle(QStringLiteral("Fusion")) {}
      mutable QList<qint64> sleutels;
      void drawPrimitive(PrimitiveElement pe, const QStyleOption* optie, QPainter* p, const QWidget* w) const override {
        if (pe == PE_PanelButtonCommand) sleutels << optie->palette.cacheKey();
        QProxyStyle::drawPrimitive(pe, optie, p, w);
      }
    };
    VornStijl stijl(1.0);
    auto* panelen = new Panelen;
    stijl.setBaseStyle(panelen);
    QImage beeld(300, 60, QImage::Format_RGB32);
    for (const auto& [rol, kleur] :
         {std::pair{QPalette::ButtonText, QColor(Qt::blue)}, std::pair{QPalette::ButtonText, QColor(Qt::darkRed)},
          std::pair{QPalette::Button, QColor(Qt::yellow)}}) {
      QPushButton knop(u"Knop"_s);
      knop.setStyle(&stijl);
      QPalette kleuren = knop.palette();
      kleuren.setColor(rol, kleur);
      knop.setPalette(kleuren);
      knop.resize(300, 60);
      knop.render(&beeld);
    }
    QCOMPARE(panelen->sleutels.size(), 3);
    QCOMPARE(panelen->sleutels[1], panelen->sleutels[0]);
    QVERIFY(panelen->sleutels[2] != panelen->sleutels[0]);
  }
};

QTEST_MAIN(TestStijl)
#include "tst_stijl.moc"
