// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "Beeldverschil.h"
#include "GroteLetters.h"

using namespace vorn;
using vorn::proef::GrootsteVerschil;

namespace {

enum class Vorm { Basislijn, Vak };

struct Tekening {
  Vorm vorm;
  QPointF basislijn;
  QRect vak;
  int vlaggen = 0;
  QString tekst;
};

// Draws onto a white picture by TekenTekst, or by Qt itself.
QImage Teken(const QList<Tekening>& tekeningen, int pixels, const QColor& kleur, const QTransform& transform,
             bool eigen) {
  QImage beeld(900, 400, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  p.setFont(font);
  p.setPen(kleur);
  p.setTransform(transform);
  for (const Tekening& t : tekeningen) {
    if (t.vorm == Vorm::Basislijn)
      eigen ? TekenTekst(p, t.basislijn, t.tekst) : p.drawText(t.basislijn, t.tekst);
    else
      eigen ? TekenTekst(p, t.vak, t.vlaggen, t.tekst) : p.drawText(t.vak, t.vlaggen, t.tekst);
  }
  return beeld;
}

int Inkt(const QImage& a) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Tekening>)

class TestGroteLetters : public QObject {
  Q_OBJECT

 private slots:
  // Texts drawn by TekenTekst look as Qt draws them. Letters Qt keeps images of are Qt's own
  // drawing; larger ones are kept letters placed to a quarter pixel across and down, so an edge
  // pixel may differ by up to an eighth of a pixel's cover each way (64 of 255 in all) where Qt
  // places it exactly. A letter half a pixel off, or another letter, differs far more.
  void textLooksAsQtDrawsIt_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QList<Tekening>>("tekeningen");
    QTest::addColumn<QColor>("kleur");
    QTest::addColumn<QTransform>("transform");
    const int links = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QList<Tekening> regel{{Vorm::Basislijn, QPointF(10, 120), {}, 0, QStringLiteral("Klaar ! 0,25")}};
    // The same letters again at other quarter pixels, in rectangles of odd heights, so that a
    // centred line stands half a pixel down.
    const QList<Tekening> cellen{
        {Vorm::Vak, {}, QRect(10, 10, 400, 91), links, QStringLiteral("0,1667")},
        {Vorm::Vak, {}, QRect(13, 110, 400, 90), links, QStringLiteral("0,6176 Vorn")},
        {Vorm::Vak, {}, QRect(400, 200, 480, 97), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("1/36 = 0,0278")},
        {Vorm::Vak, {}, QRect(0, 300, 900, 95), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Wa, Te, AV 7")},
        {Vorm::Basislijn, QPointF(600.25, 80.5), {}, 0, QStringLiteral("0,25")}};
    QTest::newRow("a line in small letters: Qt's own") << 40 << regel << QColor(Qt::red) << QTransform();
    QTest::newRow("a line at the largest Qt keeps") << 64 << regel << QColor(Qt::red) << QTransform();
    QTest::newRow("a line just above it") << 65 << regel << QColor(Qt::red) << QTransform();
    QTest::newRow("a line at 100 px") << 100 << regel << QColor(Qt::red) << QTransform();
    QTest::newRow("a line at 180 px") << 180 << regel << QColor(Qt::red) << QTransform();
    QTest::newRow("table cells at 76 px") << 76 << cellen << QColor(Qt::black) << QTransform();
    QTest::newRow("table cells in blue, moved") << 76 << cellen << QColor(Qt::blue) << QTransform::fromTranslate(3, -2);
    QTest::newRow("a scaled painter: Qt's own") << 40 << cellen << QColor(Qt::black) << QTransform::fromScale(2, 2);
    QTest::newRow("several lines: Qt's own")
        << 76 << QList<Tekening>{{Vorm::Vak, {}, QRect(0, 0, 900, 400), Qt::AlignCenter, QStringLiteral("Met\nterug")}}
        << QColor(Qt::black) << QTransform();
  }
  void textLooksAsQtDrawsIt() {
    QFETCH(int, pixels);
    QFETCH(QList<Tekening>, tekeningen);
    QFETCH(QColor, kleur);
    QFETCH(QTransform, transform);
    const QImage qt = Teken(tekeningen, pixels, kleur, transform, false);
    QVERIFY(Inkt(qt) > pixels * 20);
    // Kept letters only stand in for large letters on a painter that does not scale.
    const bool eigen = pixels > GrootsteLetterbeeld && transform.type() <= QTransform::TxTranslate;
    // Twice: once making the letters, once from the kept ones.
    for (int keer = 0; keer < 2; ++keer) {
      const int verschil = GrootsteVerschil(Teken(tekeningen, pixels, kleur, transform, true), qt);
      if (eigen)
        QVERIFY2(verschil <= 64, qPrintable(QString::number(verschil)));
      else
        QCOMPARE(verschil, 0);
    }
  }

  // A kept letter costs about its own pixels: the paint engine that drew it, with its
  // rasteriser's buffers several kilobytes, is not kept with it.
  void keptLettersCostTheirPixels() {
    QImage doel(2000, 300, QImage::Format_RGB32);
    doel.fill(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(GrootsteLetterbeeld + 2);
    const QString tekst = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    auto teken = [&](const QColor& kleur, double stand) {
      QPainter p(&doel);
      p.setFont(font);
      p.setPen(kleur);
      TekenTekst(p, QPointF(10 + stand, 200), tekst);
    };
    teken(Qt::black, 0);  // Qt's own caches for the font
    // The pixels of every letter, with a generous margin for smoothing.
    QTextLayout layout(tekst, font, &doel);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qint64 pixels = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
      for (const quint32 letter : run.glyphIndexes()) {
        const QRect r = run.rawFont().boundingRect(letter).toAlignedRect();
        pixels += qint64(r.width() + 8) * (r.height() + 8);
      }
    const std::size_t ervoor = mallinfo2().uordblks;
    int keer = 0;
    for (const QColor& kleur : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen)})
      for (double stand : {0.0, 0.25, 0.5, 0.75}) {
        teken(kleur, stand);
        ++keer;
      }
    const qint64 gegroeid = qint64(mallinfo2().uordblks) - qint64(ervoor);
    QVERIFY2(gegroeid <= 4 * pixels * keer * 11 / 10,
             qPrintable(QStringLiteral("%1 bytes for %2 letter pixels").arg(gegroeid).arg(pixels * keer)));
  }
};

QTEST_MAIN(TestGroteLetters)
#include "tst_groteletters.moc"
