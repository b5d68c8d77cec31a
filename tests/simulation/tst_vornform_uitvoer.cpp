// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "Onderdelen.h"
#include "TabelRaster.h"
#include "Uitvoer.h"
#include "Venster.h"
#include "VornFormDelen.h"

using namespace vorn;
using vorn::proef::Venster;

namespace {

void Afmaken(VornForm& f, int aantal) {
  AantalEdit(f)->setValue(aantal);
  f.StartButtonClick();
  f.FinishButtonClick();
  for (int i = 0; i < 50 && Klok(f)->isActive(); ++i) f.KlokTimer();
}

QAction* Schakelaar(VornForm& f) { return f.findChild<QAction*>(QStringLiteral("TheorieInGrafiekActie")); }

int Rood(const Bitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.canvas().Pixel(x, y) == clRed;
  return n;
}

// A theory cell's number, whichever separator it carries.
double Getal(const QString& tekst) { return QString(tekst).trimmed().replace(u',', u'.').toDouble(); }

}  // namespace

class TestVornFormUitvoer : public QObject {
  Q_OBJECT

 private slots:
  // With the switch on, every chart of a series carries the chances of the result table's theory
  // row as marks; off, the charts are as they were. The switch lasts into the next series.
  void theoryMarksFollowTheTable_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("theorieRij");
    QTest::newRow("sum of two dice") << 1 << 1;
    QTest::newRow("Galton board") << 3 << 1;
    QTest::newRow("lotto") << 7 << 1;
    QTest::newRow("apples") << 9 << 1;
  }
  void theoryMarksFollowTheTable() {
    QFETCH(int, nr);
    QFETCH(int, theorieRij);
    Venster v;
    v.Kies(nr);
    VornForm& f = *v.f;
    QAction* schakelaar = Schakelaar(f);
    QVERIFY(schakelaar);
    QVERIFY(!schakelaar->isChecked());
    QCOMPARE(schakelaar->shortcut(), QKeySequence(Qt::Key_T));
    Afmaken(f, 500);
    const int roodUit = Rood(v.s.PlaatjeBitmap);
    QVERIFY(!v.s.Diagram1.TheorieTonen);

    schakelaar->trigger();
    QVERIFY(v.s.TheorieInGrafiek);
    QVERIFY(v.s.Diagram1.TheorieTonen);
    QVERIFY2(Rood(v.s.PlaatjeBitmap) > roodUit, "the finished chart shows its marks at once");

    const QList<QStringList> tabel = RasterRijen(*EindTabel(f));
    const TDiagram& d = v.s.Diagram1;
    for (int i = d.Laag; i <= d.Hoog; ++i) {
      const QString cel = tabel[theorieRij][i - d.Laag + 1];
      QVERIFY2(
          std::abs(Getal(cel) - d.Theorie[std::size_t(i - d.Laag)]) <= 5e-5 + 1e-9,
          qPrintable(
              QStringLiteral("category %1: %2 against %3").arg(i).arg(cel).arg(d.Theorie[std::size_t(i - d.Laag)])));
    }
    if (nr == 9)
      for (int i = 0; i <= v.s.Diagram2.Hoog; ++i)
        QVERIFY(std::abs(Getal(tabel[3][i + 1]) - v.s.Diagram2.Theorie[std::size_t(i)]) <= 5e-5 + 1e-9);

    // The next series keeps the switch; switching off takes the marks away again.
    v.Kies(nr);
    Afmaken(f, 500);
    QVERIFY(v.s.Diagram1.TheorieTonen);
    schakelaar->trigger();
    QVERIFY(!v.s.TheorieInGrafiek);
    QVERIFY(!v.s.Diagram1.TheorieTonen);
    QVERIFY(v.berichten.isEmpty());
  }

  // The comparisons and the lessons draw no marks, whatever the switch says.
  void noMarksOutsideASeries() {
    Venster v;
    v.Kies(1);
    Schakelaar(*v.f)->trigger();
    Afmaken(*v.f, 200);
    v.Kies(10);
    QVERIFY(!v.s.Diagram1.TheorieTonen);
    QVERIFY(!v.s.Diagram2.TheorieTonen);
  }

  // "Kopieer afbeelding" puts both sides as shown on the clipboard; "Kopieer tabel" the result
  // table as cells: for two dice 3 rows of 12 columns, the theory cells those of the table.
  void copyPictureAndTable() {
    Venster v;
    v.Kies(1);
    VornForm& f = *v.f;
    f.show();
    UitvoerMenu* menu = f.Uitvoer();
    QVERIFY(menu);
    menu->Menu();
    QVERIFY(!menu->KopieerTabelActie->isEnabled());  // no table on the settings screen
    Afmaken(f, 300);
    QApplication::processEvents();

    menu->KopieerAfbeeldingActie->trigger();
    const QImage beeld = QGuiApplication::clipboard()->image();
    const QRect tekst = Tekst(f)->geometry(), plaatje = Plaatje(f)->geometry();
    QCOMPARE(beeld.size(), tekst.united(plaatje).size());
    // The picture side stands in the picture as on the screen: below the result table, which
    // covers its top, its bitmap pixel for pixel.
    const QPoint oorsprong = tekst.united(plaatje).topLeft();
    const int onder = EindTabel(f)->geometry().bottom() + 1 - plaatje.top();
    const QRect vrij(0, onder, plaatje.width(), plaatje.height() - onder);
    QVERIFY(vrij.height() > plaatje.height() / 2);
    QCOMPARE(beeld.copy(vrij.translated(plaatje.topLeft() - oorsprong)).convertToFormat(QImage::Format_RGB32),
             v.s.PlaatjeBitmap.Beeld().copy(vrij).convertToFormat(QImage::Format_RGB32));

    menu->Menu();
    QVERIFY(menu->KopieerTabelActie->isEnabled());
    QCOMPARE(menu->KopieerTabelActie->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu->KopieerTabelActie->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    const QStringList rijen = data->text().trimmed().split(u'\n');
    QCOMPARE(rijen.size(), 3);
    const QList<QStringList> tabel = RasterRijen(*EindTabel(f));
    for (int r = 0; r < 3; ++r) {
      const QStringList cellen = rijen[r].split(u'\t');
      QCOMPARE(cellen.size(), 12);
      if (r == 1)
        for (int k = 1; k < 12; ++k) QCOMPARE(Getal(cellen[k]), Getal(tabel[1][k]));
    }
    f.hide();
  }

  void savePicture() {
    Venster v;
    v.Kies(5);
    VornForm& f = *v.f;
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("munten.png"));
    const QImage beeld = f.SchermAfbeelding();
    QVERIFY(BewaarAfbeeldingAls(beeld, pad));
    QCOMPARE(QImage(pad).size(), Tekst(f)->geometry().united(Plaatje(f)->geometry()).size());
    QVERIFY(v.berichten.isEmpty());
  }
};

QTEST_MAIN(TestVornFormUitvoer)
#include "tst_vornform_uitvoer.moc"
