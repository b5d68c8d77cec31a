// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroteLetters.h"

#include <QCache>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <utility>

#include "Voorraad.h"

namespace vorn {

namespace {

// Qt places the letters it keeps to a quarter pixel across; so do these, and down as well.
constexpr int Standen = 4;

struct LetterSleutel {
  QRawFont font;
  quint32 letter;
  int standX, standY;
  QRgb kleur;
  bool operator==(const LetterSleutel&) const = default;
};

size_t qHash(const LetterSleutel& k, size_t seed = 0) noexcept {
  return qHashMulti(seed, k.font, k.letter, k.standX, k.standY, k.kleur);
}

struct Letter {
  QImage beeld;
  QPoint oorsprong;  // where in the image the letter's origin on the baseline lies, whole pixels
};

// A letter drawn by Qt onto a clear image, its origin a whole number of pixels in plus its stand.
Letter MaakLetter(const LetterSleutel& k) {
  const QRect omvang = k.font.boundingRect(k.letter).toAlignedRect().adjusted(-2, -2, 3, 3);
  Letter l{QImage(omvang.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), -omvang.topLeft()};
  l.beeld.fill(Qt::transparent);
  QGlyphRun run;
  run.setRawFont(k.font);
  run.setGlyphIndexes({k.letter});
  run.setPositions({QPointF(l.oorsprong) + QPointF(double(k.standX) / Standen, double(k.standY) / Standen)});
  {
    QPainter p(&l.beeld);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor::fromRgba(k.kleur));
    p.drawGlyphRun(QPointF(), run);
  }
  // An image keeps the paint engine that drew on it, with its rasteriser's buffers, several
  // kilobytes beside a small letter's own pixels: the letter is kept as a copy without it.
  l.beeld = l.beeld.copy();
  return l;
}

// The letters kept, within their budget in bytes.
struct Letters : Voorraad::Plaats {
  QCache<LetterSleutel, Letter> kept;
  explicit Letters(const VoorraadBudget& budget) : kept(budget.LettersBytes) {}
  qsizetype Bytes() const override { return kept.totalCost(); }
  void Vergeet() override { kept.clear(); }
};

// A value: the letters of one text may push each other out of the store.
Letter KeptLetter(const LetterSleutel& k) {
  QCache<LetterSleutel, Letter>& kept = Voorraad::Huidige().Van<Letters>().kept;
  if (const Letter* l = kept.object(k)) return *l;
  Letter gemaakt = MaakLetter(k);
  const qsizetype kosten = gemaakt.beeld.sizeInBytes();
  // A letter larger than the whole store is not kept; the one made now is still drawn.
  kept.insert(k, new Letter(gemaakt), kosten);
  return gemaakt;
}

// Whether the painter's state lets kept letters stand in for Qt's own drawing of its text.
bool GroteLettersPassen(const QPainter& p) {
  return p.fontInfo().pixelSize() > GrootsteLetterbeeld && p.transform().type() <= QTransform::TxTranslate &&
         p.compositionMode() == QPainter::CompositionMode_SourceOver && p.pen().style() != Qt::NoPen &&
         p.pen().brush().style() == Qt::SolidPattern;
}

// One line of text laid out as the painter lays it out, its line at (0, 0).
void LegUit(QTextLayout& layout) {
  QTextOption optie;
  optie.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(optie);
  layout.beginLayout();
  QTextLine regel = layout.createLine();
  if (regel.isValid()) regel.setPosition(QPointF(0, 0));
  layout.endLayout();
}

// Draws the layout's letters with their line's top-left at `oorsprong`, within `binnen` when given.
void TekenLetters(QPainter& p, const QTextLayout& layout, const QPointF& oorsprong, const QRect* binnen = nullptr) {
  const QPointF plek = oorsprong + QPointF(p.transform().dx(), p.transform().dy());
  const QRgb kleur = p.pen().color().rgba();
  p.save();
  if (binnen) p.setClipRect(*binnen, Qt::IntersectClip);
  p.resetTransform();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> letters = run.glyphIndexes();
    const QList<QPointF> plekken = run.positions();
    for (qsizetype i = 0; i < letters.size(); ++i) {
      const QPointF doel = plek + plekken[i];
      const double x = std::round(doel.x() * Standen) / Standen, y = std::round(doel.y() * Standen) / Standen;
      const double heelX = std::floor(x), heelY = std::floor(y);
      const LetterSleutel k{font, letters[i], int((x - heelX) * Standen), int((y - heelY) * Standen), kleur};
      const Letter l = KeptLetter(k);
      p.drawImage(QPoint(int(heelX), int(heelY)) - l.oorsprong, l.beeld);
    }
  }
  p.restore();
}

}  // namespace

void TekenTekst(QPainter& p, const QPointF& basislijn, const QString& tekst) {
  if (!GroteLettersPassen(p) || tekst.isEmpty()) {
    p.drawText(basislijn, tekst);
    return;
  }
  QTextLayout layout(tekst, p.font(), p.device());
  LegUit(layout);
  if (layout.lineCount() != 1) return p.drawText(basislijn, tekst);
  TekenLetters(p, layout, basislijn - QPointF(0, layout.lineAt(0).ascent()));
}

void TekenTekst(QPainter& p, const QRect& vak, int vlaggen, const QString& tekst) {
  // Several lines, tabs, mnemonics, wrapping and clipping are left to Qt.
  constexpr int Eenvoudig = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine | Qt::TextDontClip;
  if (!GroteLettersPassen(p) || tekst.isEmpty() || (vlaggen & ~Eenvoudig) || tekst.contains(u'\t') ||
      (!(vlaggen & Qt::TextSingleLine) && tekst.contains(u'\n'))) {
    p.drawText(vak, vlaggen, tekst);
    return;
  }
  QString regelTekst = tekst;
  regelTekst.replace(u'\n', u' ');
  QTextLayout layout(regelTekst, p.font(), p.device());
  LegUit(layout);
  if (layout.lineCount() != 1) return p.drawText(vak, vlaggen, tekst);
  const QTextLine regel = layout.lineAt(0);
  const double breedte = regel.naturalTextWidth(), hoogte = regel.height();
  double x = vak.x(), y = vak.y();
  if (vlaggen & Qt::AlignRight)
    x += vak.width() - breedte;
  else if (vlaggen & Qt::AlignHCenter)
    x += (vak.width() - breedte) / 2;
  if (vlaggen & Qt::AlignBottom)
    y += vak.height() - hoogte;
  else if (vlaggen & Qt::AlignVCenter)
    y += (vak.height() - hoogte) / 2;
  // As Qt's own, the text stays inside its rectangle unless told otherwise.
  TekenLetters(p, layout, QPointF(x, y), (vlaggen & Qt::TextDontClip) ? nullptr : &vak);
}

}  // namespace vorn
