// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows, and every die's pips, against what it stands on: the contrast
// ratio of the WCAG (relative luminance of sRGB), at least 4.5 : 1 for text, 3 : 1 for large
// letters' edges and for pips.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QtTest>

#include "Berichten.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "Kleur.h"
#include "LesRegel.h"
#include "MainFormDelen.h"
#include "OmlijndLabel.h"
#include "Programma.h"
#include "Scherm.h"
#include "Tekenen.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"

using namespace vorn;

namespace {

// The colours a drawing can give a text: the named ones the code uses, and every word a lesson
// script can write (an unknown word gives white).
QList<std::pair<QString, TColor>> TekstKleuren() {
  QList<std::pair<QString, TColor>> kleuren{
      {QStringLiteral("black"), clBlack}, {QStringLiteral("maroon"), clMaroon},   {QStringLiteral("green"), clGreen},
      {QStringLiteral("olive"), clOlive}, {QStringLiteral("navy"), clNavy},       {QStringLiteral("purple"), clPurple},
      {QStringLiteral("teal"), clTeal},   {QStringLiteral("gray"), clGray},       {QStringLiteral("silver"), clSilver},
      {QStringLiteral("red"), clRed},     {QStringLiteral("lime"), clLime},       {QStringLiteral("yellow"), clYellow},
      {QStringLiteral("blue"), clBlue},   {QStringLiteral("fuchsia"), clFuchsia}, {QStringLiteral("aqua"), clAqua},
      {QStringLiteral("white"), clWhite}};
  for (const char* woord :
       {"Blue", "Red", "Black", "Yellow", "Fuchsia", "Purple", "Olive", "Lime", "Aqua", "Gray", "Teal", "Green", "Wit"})
    kleuren.append({QStringLiteral("lesson word ") + QLatin1String(woord), LesKleur(QLatin1String(woord))});
  return kleuren;
}

QString Hex(const QColor& c) { return c.name(); }

// The colour a widget's text is written in, and what it stands on; false for what needs none
// (no text, a control switched off).
bool TekstEnAchtergrond(const QWidget* w, QColor& tekst, QColor& achter, QString& wat) {
  const QPalette& p = w->palette();
  if (const auto* v = qobject_cast<const QTableWidget*>(w)) {
    // The result tables paint their cells themselves, black on white or on the button face;
    // the others are written in their palette, a grid shown but not edited as well.
    bool gevuld = false;
    for (int r = 0; r < v->rowCount(); ++r)
      for (int k = 0; k < v->columnCount(); ++k) gevuld = gevuld || (v->item(r, k) && !v->item(r, k)->text().isEmpty());
    if (!gevuld || v->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject) return false;
    const QPalette::ColorGroup groep = v->isEnabled() ? QPalette::Active : QPalette::Disabled;
    tekst = p.color(groep, QPalette::Text);
    achter = p.color(groep, QPalette::Base);
    wat = QStringLiteral("cells");
    return true;
  }
  // Controls switched off need no contrast; their text is the style's grey.
  if (!w->isEnabled()) return false;
  if (const auto* o = qobject_cast<const OmlijndLabel*>(w)) {
    // The letters' edge stands on the background.
    tekst = o->Rand();
    achter = p.color(QPalette::Window);
    wat = o->text();
    return !wat.isEmpty();
  }
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    wat = l->text();
    tekst = p.color(QPalette::WindowText);
    achter = p.color(QPalette::Window);
    return !wat.trimmed().isEmpty();
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    wat = g->title();
    tekst = p.color(QPalette::WindowText);
    achter = p.color(QPalette::Window);
    return !wat.trimmed().isEmpty();
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    wat = b->text();
    // Check and radio boxes write their caption on the window; buttons on their face.
    const bool knop = !qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w);
    tekst = p.color(knop ? QPalette::ButtonText : QPalette::WindowText);
    achter = p.color(knop ? QPalette::Button : QPalette::Window);
    return !wat.trimmed().isEmpty();
  }
  return false;
}

// Every text of the window, shown or to be shown, that falls short.
QStringList Onleesbaar(const QWidget* venster) {
  QStringList fout;
  for (const QWidget* w : venster->findChildren<QWidget*>()) {
    QColor tekst, achter;
    QString wat;
    if (!TekstEnAchtergrond(w, tekst, achter, wat)) continue;
    // The large "1" is large text, its edge a letter's outline: 3 : 1.
    const double nodig = qobject_cast<const OmlijndLabel*>(w) ? ZichtbaarContrast : LeesbaarContrast;
    const double c = Contrast(VanQColor(tekst), VanQColor(achter));
    if (c < nodig)
      fout << QStringLiteral("%1 \"%2\": %3 on %4 is %5 : 1")
                  .arg(w->objectName(), wat, Hex(tekst), Hex(achter))
                  .arg(c, 0, 'f', 2);
  }
  return fout;
}

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ZetBerichtOnderschepper([](BerichtSoort, const QString&) {});
    ZetScherm(SchermMaten{1024, 768, {}});
  }
  void cleanup() {
    ZetScherm(std::nullopt);
    ZetBerichtOnderschepper({});
  }

  // The formula on a few colours whose ratio is known.
  void contrastRatio_data() {
    QTest::addColumn<TColor>("a");
    QTest::addColumn<TColor>("b");
    QTest::addColumn<double>("verhouding");
    QTest::newRow("black on white") << clBlack << clWhite << 21.0;
    QTest::newRow("white on white") << clWhite << clWhite << 1.0;
    QTest::newRow("red on silver") << clRed << clSilver << 2.20;
    QTest::newRow("silver on red, the same") << clSilver << clRed << 2.20;
    QTest::newRow("yellow on silver") << clYellow << clSilver << 1.69;
    QTest::newRow("blue on silver") << clBlue << clSilver << 4.72;
    QTest::newRow("green on silver") << clGreen << clSilver << 2.82;
  }
  void contrastRatio() {
    QFETCH(TColor, a);
    QFETCH(TColor, b);
    QFETCH(double, verhouding);
    QVERIFY2(std::abs(Contrast(a, b) - verhouding) < 0.006, qPrintable(QString::number(Contrast(a, b))));
  }

  // A text in any colour is written in a shade that reads on the button face and on the lighter
  // grounds texts stand on (white cells, the yellow box of the comparisons), in its own hue.
  void drawnTextReads_data() {
    QTest::addColumn<TColor>("kleur");
    QTest::addColumn<TColor>("achter");
    for (const auto& [naam, kleur] : TekstKleuren())
      for (const auto& [grond, achter] :
           {std::pair{"button face", clSilver}, std::pair{"white", clWhite}, std::pair{"the yellow box", clYellow}})
        QTest::newRow(qPrintable(naam + QStringLiteral(" on ") + QLatin1String(grond))) << kleur << achter;
  }
  void drawnTextReads() {
    QFETCH(TColor, kleur);
    QFETCH(TColor, achter);
    ZetKnopKleur(clSilver);
    Toestand s;
    s.BasisTekstGrootte = 30;
    s.RegelHoogte = 50;
    Bitmap b(120, 60);
    VulBitmap(s, b, achter);
    SchrijfTekst(s, QStringLiteral("Hj"), kleur, true, 4, 0, 1, &b);
    // The letters' own colour is their pixel furthest from the ground.
    TColor inkt = achter;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (const TColor p = b.canvas().Pixel(x, y); Contrast(p, achter) > Contrast(inkt, achter)) inkt = p;
    QVERIFY2(Contrast(inkt, achter) >= LeesbaarContrast,
             qPrintable(QStringLiteral("%1 drawn as %2: %3 : 1")
                            .arg(Hex(NaarQColor(kleur)), Hex(NaarQColor(inkt)))
                            .arg(Contrast(inkt, achter), 0, 'f', 2)));
    const QColor voor = NaarQColor(kleur), na = NaarQColor(inkt);
    if (voor.hsvSaturation() > 0 && achter == clSilver) QVERIFY(std::abs(voor.hsvHue() - na.hsvHue()) <= 2);
  }

  // The pips of a die stand out from its body in every colour a lesson or a run gives it.
  void dicePipsStandOut_data() {
    QTest::addColumn<TColor>("kleur");
    for (const auto& [naam, kleur] : TekstKleuren()) QTest::newRow(qPrintable(naam)) << kleur;
  }
  void dicePipsStandOut() {
    QFETCH(TColor, kleur);
    Toestand s;
    Programma p(s);
    Bitmap b(100, 100);
    VulBitmap(s, b, clBtnFace);
    KleurPlaatje(s, 1, kleur, 0, 0, 100, &b);
    // The one pip in the middle, the body where the colour is poured in.
    const TColor oog = b.canvas().Pixel(50, 50), lijf = b.canvas().Pixel(50, 25);
    QVERIFY(lijf != clWhite || kleur == clWhite);
    QVERIFY2(Contrast(oog, lijf) >= ZichtbaarContrast, qPrintable(QStringLiteral("pips %1 on %2: %3 : 1")
                                                                      .arg(Hex(NaarQColor(oog)), Hex(NaarQColor(lijf)))
                                                                      .arg(Contrast(oog, lijf), 0, 'f', 2)));
  }

  // The captions of all three windows, in every experiment's settings screen, while the lotto
  // numbers are chosen, while a series runs and when it is complete.
  void windowTextsRead() {
    Toestand s;
    Programma p(s);
    QStringList fout = Onleesbaar(p.MainForm.get()) + Onleesbaar(p.Uitleg.get());
    VornForm& f = *p.SimulatieVenster;
    for (int nr = 1; nr <= 11; ++nr) {
      s.SimulatieNr = nr;
      f.FormActivate();
      fout += Onleesbaar(&f);
      if (nr == 7) {
        f.VeranderButtonClick();
        for (int n = 1; n <= LottoBallenMax; ++n)
          if (QCheckBox* box = LottoNr(f, n); box->isVisibleTo(&f)) box->setChecked(true);
        f.LottoNrChange();
        fout += Onleesbaar(&f);
        f.KlaarButtonClick();
      }
    }
    s.SimulatieNr = 1;
    f.FormActivate();
    f.StartButtonClick();
    fout += Onleesbaar(&f);
    f.FinishButtonClick();
    for (int i = 0; i < 50 && f.KlokLoopt(); ++i) f.KlokTimer();
    QVERIFY(f.SerieCompleet());
    fout += Onleesbaar(&f);
    fout.removeDuplicates();
    QVERIFY2(fout.isEmpty(), qPrintable(fout.join(QStringLiteral("\n"))));
  }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
