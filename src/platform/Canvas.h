// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "GroteLetters.h"
#include "Kleur.h"
#include "Opname.h"
#include "Tekenstijl.h"

class QPainter;

namespace vorn {

// The most pieces a changed region keeps; beyond it, its outline stands in for it. Each piece
// costs a clip and a copy of its own, a few microseconds: when a chart is scaled anew at
// 3840 × 2160 its changed lines and bar ends take some hundreds of pieces and a tenth of the
// outline's pixels.
inline constexpr int GrootsteGebied = 1024;

// A rectangle as left, top, right and bottom; right and bottom lie just outside.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Breedte() const { return Right - Left; }
  int Hoogte() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

class Bitmap;

// Whether canvases record and redraw only what changed: not with VORN_ZONDER_OPNAME=1 in the
// environment, so that anyone can compare with drawing everything and repainting it all. Each
// canvas reads it as it is made.
bool OpnamenAan();

// Drawing state and operations over an image, as the drawing code expects them:
// a pen for lines and outlines, a brush for fills and text backgrounds, a font for text.
// Lines and fills are crisp (no anti-aliasing); text is anti-aliased.
class Canvas {
 public:
  explicit Canvas(QImage* beeld) : beeld_(beeld) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  const QImage& Beeld() const { return *beeld_; }
  // The area drawing is limited to: the whole image.
  QRect ClipRect() const { return QRect(0, 0, beeld_->width(), beeld_->height()); }

  QPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  // A line from the pen position to (x, y), both ends drawn (Windows leaves out the end pixel;
  // nothing here depends on that one pixel).
  void LineTo(int x, int y);
  void Polyline(const std::vector<QPoint>& punten);

  // Outline with the pen and fill with the brush; (right, bottom) lies just outside.
  void Rectangle(int l, int t, int r, int b);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int l, int t, int r, int b);
  void Polygon(const std::vector<QPoint>& punten);
  // Fill with the brush only, no outline.
  void FillRect(const TRect& r);
  // An elliptic arc in the bounding box, counter-clockwise from the ray through
  // (x1, y1) to the ray through (x2, y2), both rays from the box's centre.
  void Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);

  // Text with its top-left corner at (x, y); on the brush colour unless the brush is clear.
  void TextOut(int x, int y, const QString& tekst);
  int TextWidth(const QString& tekst) const;
  int TextHeight(const QString& tekst) const;
  // Texts are cut off `rand` pixels inside the image's edges, where a frame runs: a text too long
  // for its side stops short of the frame, and a later fill inside the frame removes all of it.
  void ZetTekstRand(int rand) { tekstRand_ = std::max(0, rand); }
  // Told of every text drawn: its box (from where it starts, its advance wide and the font's height
  // high, before any cutting off) and the text itself.
  using TekstMelder = std::function<void(const QRect& vak, const QString& tekst)>;
  void ZetTekstMelder(TekstMelder melder) { tekstMelder_ = std::move(melder); }

  // Replaces the 4-connected area of colour `kleur` that holds (x, y) by the brush colour.
  void FloodFill(int x, int y, TColor kleur);
  // FloodFill for a smoothly drawn picture: the soft rim around the area, where its colour
  // blends into the dark outline, takes the brush colour by as much of `kleur` as it holds,
  // so no pale seam is left between the fill and the outline.
  void FloodFillMetRand(int x, int y, TColor kleur);

  // Copies the whole source image into the rectangle, scaled smoothly.
  void StretchDraw(const TRect& doel, const QImage& bron);
  // Copies a part of the source into the rectangle, scaled smoothly. The part is given in the
  // source's device-independent pixels, so a picture drawn denser than its layout keeps it.
  void CopyRect(const TRect& doel, const QImage& bron, const TRect& bronVak);

  // CopyRect, then FloodFillMetRand of the copy's white area that holds `zaad` (relative to the
  // target's top-left corner) in `kleur`. Dice and portraits are coloured so several times a run:
  // a copy whose fill stayed inside it is kept, and the same picture in the same colour at the
  // same size is then copied as it was.
  void KleurKopie(const TRect& doel, const QImage& bron, const TRect& bronVak, QPoint zaad, TColor kleur);
  // Finds once, without drawing, what KleurKopie of this part at this size needs in any colour:
  // the scaled copy and where its white area lies; and makes its copies in `kleuren`, now or,
  // with `nu` false, one by one through MaakLaterKopie. A series does so for its dice and
  // portraits when it starts, so that its first runs do not.
  void BereidKleurKopieVoor(const QSize& maat, const QImage& bron, const TRect& bronVak, QPoint zaad,
                            const std::vector<TColor>& kleuren = {}, bool nu = true);
  // Makes the first coloured copy still to make; false when no more remain after it.
  static bool MaakLaterKopie();
  // Drops the coloured copies still to make.
  static void VergeetLaterKopieen();
  // Drops the coloured copies made and where the white areas of parts lie, as at the end of a
  // window's series, whose copies the next series makes ready again.
  static void VergeetKopieen();
  // How many bytes the stores of scaled copies, white areas and coloured copies keep, each within
  // its budget.
  static qsizetype BewaardeBytes();
  // How often a part's white area has been looked for so far, kept or not.
  static int KleurplannenGezocht();
  // How many coloured copies have been made so far, kept or not.
  static int KopieenGekleurd();

  TColor Pixel(int x, int y) const;
  void ZetPixel(int x, int y, TColor kleur);

  // A drawing made again and again with small changes, such as a chart that grows run by run:
  // what is drawn between the two calls is compared with what was drawn the last time with the
  // same `sleutel`, and only where the two differ is it drawn again, to the same pixels as a
  // whole drawing. Flood fills and single pixels end the recording at once: what was recorded
  // is drawn, the rest directly. Pixels read while a recording runs show
  // the picture before it. Calls may nest; the outer pair counts.
  void BeginOpname(const QRect& sleutel);
  void EindOpname();

  // The part of the image drawn on since the last call, so that a paint box repaints only that;
  // without recordings, all of it once anything was drawn.
  QRegion NeemGewijzigd() const {
    QRegion gewijzigd = std::exchange(gewijzigd_, QRegion());
    return opnemen_ || gewijzigd.isEmpty() ? gewijzigd : QRegion(beeld_->rect());
  }
  void AllesGewijzigd();

 private:
  // What a drawing touches, its pen's width around it.
  void Raakt(const QRect& vak, int rand = 0) { Raakt(QRegion(vak.adjusted(-rand, -rand, rand, rand))); }
  void Raakt(const QRegion& gebied);
  int PenRand() const { return std::max(1, Pen.Width); }
  // What a drawing with the pen along `vak` may touch.
  QRect MetPenRand(const QRect& vak) const { return vak.adjusted(-PenRand(), -PenRand(), PenRand(), PenRand()); }
  // A drawing of the current state: drawn now, or kept while a recording runs.
  Opdracht Nieuw(Opdracht::Soort soort) const;
  void Doe(Opdracht o);
  // Draws it with its own state, within `clip` when one is given.
  void Voer(const Opdracht& o, const QRegion* clip);
  // A plain fill or a picture within a region of several pieces, drawn piece by piece without a
  // clip; false for any other drawing.
  static bool VoerInStukken(QPainter& p, const Opdracht& o, const QRegion& deel);
  // A drawing that cannot be recorded comes: the recording so far is drawn first.
  void BreekOpname();
  // What a recording of `sleutel` is compared with, taken out of the store: the recordings
  // within the key, its own last one among them. A quick run records the whole picture around
  // the chart and the run's beginning that a slow run recorded each alone.
  std::optional<Opname> VorigeKeer(const QRect& sleutel);
  struct Spanne {
    int y, links, rechts;
  };
  struct RandPixel {
    QPoint plek;
    double aandeel;  // how much of the fill's old colour it holds
  };
  // The flood of FloodFill, over pixels within `speling` of the colour in every channel; the
  // filled spans are added to `gevuld`.
  void Vul(int x, int y, TColor kleur, int speling, std::vector<Spanne>& gevuld);
  static QRect SpannenVak(const std::vector<Spanne>& gevuld);
  // The soft rim around a fill of the colour `oud`, and its shift towards `nieuw`.
  std::vector<RandPixel> RandVan(const std::vector<Spanne>& gevuld, QRgb oud) const;
  void KleurRand(const std::vector<RandPixel>& rand, QRgb oud, QRgb nieuw);
  // A picture part at a size, coloured from `zaad`: the source's cache key, the part in its
  // device pixels, the size drawn at.
  struct Deel {
    qint64 bron;
    QRect vak;
    QSize maat;
    QPoint zaad;
    friend bool operator==(const Deel&, const Deel&) = default;
  };
  // Where the white area around the part's `zaad` lies at its size, when the fill keeps inside
  // the part; kept for the last parts asked for.
  struct Kleurplan;
  struct GekleurdeKopie;
  struct LaterKopie;
  // The plans, the coloured copies and the copies still to make, in the Voorraad.
  struct KleurVoorraad;
  static KleurVoorraad& Kleuren();
  // A shared handle, so a plan that gives way stays whole for whoever still holds it.
  static std::shared_ptr<const Kleurplan> PlanVoor(const Deel& deel, const QImage& bron, const TRect& bronVak);
  // The plan of a part, where one can stand in for copy-and-fill at any place within a canvas.
  static std::shared_ptr<const Kleurplan> PlanVoorDeel(const Deel& deel, const QImage& bron, const TRect& bronVak);
  // A kept coloured copy of the part, or a null image.
  static QImage BewaardeKopie(const Deel& deel, TColor kleur);
  // The part coloured in `kleur` as a picture, kept for the next time; a null image where no plan
  // can stand in for copy-and-fill.
  static QImage GekleurdBeeld(const Deel& deel, const QImage& bron, const TRect& bronVak, TColor kleur);
  // The part `vak` (device pixels) of the source, smoothly scaled to `maat`; kept for the next
  // time, and handed out as a value that outlives its place in the store.
  static QImage Geschaald(const QImage& bron, const QRect& vak, const QSize& maat);
  static qsizetype GeschaaldeBytes();
  // A picture at its own size with its top-left corner at the place's.
  void TekenBeeld(const QRect& plek, const QImage& beeld);
  // The part of the source CopyRect copies, in device pixels; empty when there is nothing to copy.
  QRect BronDeel(const TRect& doel, const QImage& bron, const TRect& bronVak) const;
  static void ZetPen(QPainter& p, const TPen& pen);
  static void ZetBrush(QPainter& p, const TBrush& brush);
  // The Qt font and its metrics for Font, made again only when Font changes: charts measure
  // and write hundreds of texts per drawing in one or two fonts.
  const QFont& QtFont() const;
  const QFontMetrics& Maat() const;
  QImage* beeld_;
  const bool opnemen_ = OpnamenAan();
  QPoint penPos_;
  int tekstRand_ = 0;
  TekstMelder tekstMelder_;
  mutable TFont gemaaktVoor_;
  mutable std::optional<QFont> qtFont_;
  mutable std::optional<QFontMetrics> maat_;
  mutable QRegion gewijzigd_;
  // Where the image is known to hold effenKleur_, as a plain fill left it with nothing drawn on
  // it since: a fill in that colour changes no pixel there, so it is neither drawn nor reported
  // there. A lesson's page is cleared so, most of it still plain.
  QRegion effen_;
  TColor effenKleur_ = clWhite;
  // A plain fill drawn now, only where it changes pixels.
  void DoeVulling(const Opdracht& o);
  // What a recording left plain in effenKleur_ around what it drew now, `getekend`.
  void WeerEffen(const std::vector<Opdracht>& opdrachten, const QRegion& getekend);
  std::vector<Opname> opnamen_;  // the last ones, one per sleutel
  std::optional<Opname> lopend_;
  std::vector<QRect> binnenLopend_;  // the keys of recordings begun within the running one
  int opnameDiepte_ = 0;
};

// An off-screen image with its canvas, RGB32.
class Bitmap {
 public:
  Bitmap() : beeld_(), canvas_(&beeld_) {}
  Bitmap(int breedte, int hoogte);
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return beeld_.width(); }
  int Height() const { return beeld_.height(); }
  bool Empty() const { return beeld_.isNull(); }
  // New size; the contents become white.
  void ZetGrootte(int breedte, int hoogte);
  // New size for a bitmap nobody sees: the contents are left as the memory gives them, so that
  // only what is drawn on takes memory.
  void ZetKladGrootte(int breedte, int hoogte);
  // Takes over a picture, converted to RGB32, or to ARGB32 when it has see-through parts.
  void Laad(const QImage& beeld);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  // The picture to read, show or copy.
  const QImage& Beeld() const { return beeld_; }
  // The picture handed out for writing on it directly: whoever does may have changed all of it,
  // so the canvas forgets its recordings and reports the whole picture changed.
  QImage& BeeldVoorSchrijven() {
    canvas_.AllesGewijzigd();
    return beeld_;
  }

 private:
  QImage beeld_;
  Canvas canvas_;
};

// A recording of the canvas for as long as it lives.
class Opnemen {
 public:
  Opnemen(Canvas& c, const QRect& sleutel) : c_(c) { c_.BeginOpname(sleutel); }
  // All that is drawn on the bitmap, compared with the last time all of it was recorded.
  explicit Opnemen(Bitmap& b) : Opnemen(b.canvas(), QRect(0, 0, b.Width(), b.Height())) {}
  ~Opnemen() { c_.EindOpname(); }
  Opnemen(const Opnemen&) = delete;
  Opnemen& operator=(const Opnemen&) = delete;

 private:
  Canvas& c_;
};

}  // namespace vorn
