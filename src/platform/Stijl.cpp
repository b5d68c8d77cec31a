// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stijl.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Bewaard.h"
#include "Canvas.h"
#include "Voorraad.h"

namespace vorn {

void TekenPijlKnop(QPainter* p, const QRect& vak, bool omhoog, bool ingedrukt, bool aan, const QPalette& kleuren) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing, true);
  p->fillRect(vak, kleuren.color(QPalette::Button));
  const QColor licht = ingedrukt ? QColor(110, 110, 110) : QColor(Qt::white);
  const QColor donker = ingedrukt ? QColor(Qt::white) : QColor(110, 110, 110);
  p->setPen(licht);
  p->drawLine(vak.topLeft(), vak.topRight());
  p->drawLine(vak.topLeft(), vak.bottomLeft());
  p->setPen(donker);
  p->drawLine(vak.bottomLeft(), vak.bottomRight());
  p->drawLine(vak.topRight(), vak.bottomRight());
  const double w = std::min(vak.width() * 0.55, vak.height() * 0.9), h = w / 2;
  const QPointF m = QRectF(vak).center();
  QPolygonF pijl;
  if (omhoog)
    pijl << QPointF(m.x() - w / 2, m.y() + h / 2) << QPointF(m.x() + w / 2, m.y() + h / 2)
         << QPointF(m.x(), m.y() - h / 2);
  else
    pijl << QPointF(m.x() - w / 2, m.y() - h / 2) << QPointF(m.x() + w / 2, m.y() - h / 2)
         << QPointF(m.x(), m.y() + h / 2);
  p->setPen(Qt::NoPen);
  p->setBrush(aan ? QColor(Qt::black) : QColor(150, 150, 150));
  p->drawPolygon(pijl);
  p->restore();
}

QColor FocusKleur() { return QColor(0, 70, 200); }

VornStijl::VornStijl(double schaal)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), ring_(std::max(2, int(std::lround(2 * schaal)))) {}

int VornStijl::PijlBreedte(int veldHoogte) { return std::max(14, int(std::lround(veldHoogte * 0.6))); }

QRect VornStijl::subControlRect(ComplexControl cc, const QStyleOptionComplex* optie, SubControl sc,
                                const QWidget* widget) const {
  if (cc != CC_SpinBox) return QProxyStyle::subControlRect(cc, optie, sc, widget);
  const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(optie);
  if (!spin || spin->buttonSymbols == QAbstractSpinBox::NoButtons)
    return QProxyStyle::subControlRect(cc, optie, sc, widget);
  const QRect r = optie->rect;
  const int b = std::min(PijlBreedte(r.height()), r.width() / 2), rand = 1;
  const int x = r.right() - rand - b + 1, boven = r.top() + rand, hoog = r.height() - 2 * rand;
  switch (sc) {
    case SC_SpinBoxUp:
      return QRect(x, boven, b, hoog / 2);
    case SC_SpinBoxDown:
      return QRect(x, boven + hoog / 2, b, hoog - hoog / 2);
    case SC_SpinBoxEditField:
      // Inside the focus ring, which the edit would otherwise paint over.
      return QRect(r.left() + ring_, r.top() + ring_, x - r.left() - 2 * ring_, r.height() - 2 * ring_);
    case SC_SpinBoxFrame:
      return r;
    default:
      return QProxyStyle::subControlRect(cc, optie, sc, widget);
  }
}

namespace {

// Tool buttons of fewer pixels are drawn afresh: Qt blends so few lines without its workers.
constexpr int KleinsteBewaardeKnop = 64 * 64;

// The plain colour a widget is painted on: its own or its nearest filled parent's background;
// none when that is not one colour.
std::optional<QColor> Ondergrond(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) {
      const QBrush& b = w->palette().brush(w->backgroundRole());
      if (b.style() != Qt::SolidPattern || b.color().alpha() != 255) return std::nullopt;
      return b.color();
    }
  return std::nullopt;
}

}  // namespace

bool VornStijl::KnopUitVoorraad(const QStyleOptionComplex* optie, QPainter* p, const QWidget* widget) const {
  const auto* knop = qstyleoption_cast<const QStyleOptionToolButton*>(optie);
  const QSize maat = optie->rect.size();
  if (!knop || !widget || !p->device() || p->deviceTransform().type() > QTransform::TxTranslate ||
      maat.width() * maat.height() < KleinsteBewaardeKnop)
    return false;
  const std::optional<QColor> ondergrond = Ondergrond(widget);
  if (!ondergrond) return false;
  const qreal dichtheid = p->device()->devicePixelRatioF();
  QString sleutel;
  QTextStream(&sleutel) << "vorn-knop " << maat.width() << 'x' << maat.height() << '@' << dichtheid << ' '
                        << int(knop->state) << ' ' << int(knop->subControls) << ' ' << int(knop->activeSubControls)
                        << ' ' << int(knop->features) << ' ' << int(knop->toolButtonStyle) << ' '
                        << int(knop->arrowType) << ' ' << knop->icon.cacheKey() << ' ' << knop->iconSize.width() << 'x'
                        << knop->iconSize.height() << ' ' << knop->palette.cacheKey() << ' ' << ondergrond->rgba()
                        << ' ' << int(knop->direction) << ' ' << p->font().key() << ' ' << knop->font.key() << ' '
                        << knop->text;
  QPixmap beeld;
  if (!QPixmapCache::find(sleutel, &beeld)) {
    // Drawn on its background, the button is one opaque picture, copied line by line since;
    // drawn afresh, its panel and icon are blended, much of it on Qt's worker threads.
    QImage vers((QSizeF(maat) * dichtheid).toSize(), QImage::Format_RGB32);
    vers.setDevicePixelRatio(dichtheid);
    // The device's resolution, so that a font in points has its size.
    vers.setDotsPerMeterX(int(std::lround(p->device()->logicalDpiX() / 0.0254)));
    vers.setDotsPerMeterY(int(std::lround(p->device()->logicalDpiY() / 0.0254)));
    vers.fill(*ondergrond);
    QPainter q(&vers);
    // Every property of the fonts as the widget has them: a painter on a picture resolves the
    // rest from its own default font, not from the widget's, and a widget under a style sheet
    // has fonts that resolve only some of them.
    QFont font = p->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    q.setFont(font);
    q.setRenderHints(p->renderHints());
    q.setLayoutDirection(p->layoutDirection());
    QStyleOptionToolButton hier = *knop;
    hier.rect = QRect(QPoint(0, 0), maat);
    hier.font.setResolveMask(QFont::AllPropertiesResolved);
    QProxyStyle::drawComplexControl(CC_ToolButton, &hier, &q, widget);
    q.end();
    beeld = QPixmap::fromImage(std::move(vers));
    QPixmapCache::insert(sleutel, beeld);
  }
  p->drawPixmap(optie->rect.topLeft(), beeld);
  return true;
}

void VornStijl::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* optie, QPainter* p,
                                   const QWidget* widget) const {
  if (cc == CC_ToolButton && KnopUitVoorraad(optie, p, widget)) return;
  const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(optie);
  if (cc != CC_SpinBox || !spin || spin->buttonSymbols == QAbstractSpinBox::NoButtons) {
    QProxyStyle::drawComplexControl(cc, optie, p, widget);
    return;
  }
  QStyleOptionSpinBox kaal = *spin;
  kaal.subControls &= ~(SC_SpinBoxUp | SC_SpinBoxDown);
  QProxyStyle::drawComplexControl(cc, &kaal, p, widget);
  const bool aan = optie->state & State_Enabled;
  for (const bool omhoog : {true, false}) {
    const SubControl deel = omhoog ? SC_SpinBoxUp : SC_SpinBoxDown;
    const bool kan = spin->stepEnabled & (omhoog ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled);
    const bool ingedrukt = (spin->activeSubControls & deel) && (optie->state & State_Sunken);
    TekenPijlKnop(p, subControlRect(cc, optie, deel, widget), omhoog, ingedrukt, aan && kan, optie->palette);
  }
  if (optie->state & State_HasFocus) TekenRing(p, optie->rect);
}

namespace {

// Whether two palettes agree in all but the colours of text, which a button's panel does not use.
bool ZelfdeBuitenTekst(const QPalette& a, const QPalette& b) {
  for (int groep = 0; groep < QPalette::NColorGroups; ++groep)
    for (int rol = 0; rol < QPalette::NColorRoles; ++rol) {
      const auto g = QPalette::ColorGroup(groep);
      const auto r = QPalette::ColorRole(rol);
      if (r == QPalette::WindowText || r == QPalette::Text || r == QPalette::ButtonText || r == QPalette::BrightText ||
          r == QPalette::PlaceholderText || r == QPalette::ToolTipText)
        continue;
      if (a.brush(g, r) != b.brush(g, r)) return false;
    }
  return true;
}

}  // namespace

QPalette VornStijl::PaneelPalet(const QPalette& kleuren) const {
  for (const QPalette& gedeeld : paneelPaletten_)
    if (gedeeld.cacheKey() == kleuren.cacheKey() || ZelfdeBuitenTekst(gedeeld, kleuren)) return gedeeld;
  // A few looks at most: the windows' own and the system's.
  if (paneelPaletten_.size() >= 8) return kleuren;
  paneelPaletten_.push_back(kleuren);
  return paneelPaletten_.back();
}

void VornStijl::drawPrimitive(PrimitiveElement pe, const QStyleOption* optie, QPainter* p,
                              const QWidget* widget) const {
  if (pe == PE_PanelButtonCommand) {
    if (const auto* knop = qstyleoption_cast<const QStyleOptionButton*>(optie)) {
      QStyleOptionButton hier = *knop;
      hier.palette = PaneelPalet(knop->palette);
      QProxyStyle::drawPrimitive(pe, &hier, p, widget);
      return;
    }
  }
  if (pe == PE_FrameFocusRect) {
    // A push button gets its ring round the whole button (drawControl).
    if (!(widget && widget->inherits("QPushButton"))) TekenRing(p, optie->rect);
    return;
  }
  QProxyStyle::drawPrimitive(pe, optie, p, widget);
  // A line edit shows its focus by its frame; a spin box's own edit is framed by the spin box.
  if (pe == PE_FrameLineEdit && (optie->state & State_HasFocus) &&
      !(widget && widget->parentWidget() && widget->parentWidget()->inherits("QAbstractSpinBox")))
    TekenRing(p, optie->rect);
}

void VornStijl::drawControl(ControlElement ce, const QStyleOption* optie, QPainter* p, const QWidget* widget) const {
  QProxyStyle::drawControl(ce, optie, p, widget);
  // Push buttons: the ring around the whole button, not only round its caption.
  if (ce == CE_PushButton && (optie->state & State_HasFocus)) TekenRing(p, optie->rect);
}

namespace {

// A caption as the style draws it, kept as an image of the part its letters take.
struct Opschrift {
  QString font, tekst;
  QRgb pen;
  QRgb rolKleur, licht;  // the palette's colours the style draws with: the text's, and light for etching
  int groep;
  QSize maat;
  int vlaggen, rol;
  bool aan;
  qreal dichtheid;
  QPoint plek;  // of the image within the caption's rectangle
  QImage beeld;
};

// The captions kept: at 3840 × 2160 a status line's is a megabyte, and every hint is one.
struct Opschriften : Voorraad::Plaats {
  std::vector<Opschrift> kept;
  static qsizetype BeeldBytes(const Opschrift& o) { return o.beeld.sizeInBytes(); }
  qsizetype Bytes() const override { return qsizetype(SamenBytes(kept, BeeldBytes)); }
  void Vergeet() override { kept.clear(); }
};

}  // namespace

qsizetype VornStijl::BewaardeOpschriftenBytes() { return Voorraad::Huidige().Van<Opschriften>().Bytes(); }

void VornStijl::drawItemText(QPainter* p, const QRect& vak, int vlaggen, const QPalette& kleuren, bool aan,
                             const QString& tekst, QPalette::ColorRole rol) const {
  // The letters' size on the painter's own device; the kept image draws them in those pixels.
  const int pixels = p->fontInfo().pixelSize();
  QFont font = p->font();
  font.setPixelSize(std::max(1, pixels));
  // Every property as the painter has it, not the kept image's defaults.
  font.setResolveMask(QFont::AllPropertiesResolved);
  const QTransform& t = p->worldTransform();
  if (pixels <= GrootsteLetterbeeld || tekst.isEmpty() || vak.isEmpty() || t.type() > QTransform::TxTranslate ||
      p->compositionMode() != QPainter::CompositionMode_SourceOver) {
    QProxyStyle::drawItemText(p, vak, vlaggen, kleuren, aan, tekst, rol);
    return;
  }
  Voorraad& voorraad = Voorraad::Huidige();
  std::vector<Opschrift>& kept = voorraad.Van<Opschriften>().kept;
  const QRgb pen = p->pen().color().rgba();
  const int groep = int(kleuren.currentColorGroup());
  const qreal dichtheid = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  const QString sleutel = font.key();
  // The colours, not the palette: a widget's palette is copied and changed often, each copy with
  // a key of its own.
  const QRgb rolKleur = rol == QPalette::NoRole ? 0 : kleuren.brush(rol).color().rgba();
  const QRgb licht = kleuren.light().color().rgba();
  auto zelfde = [&](const Opschrift& o) {
    return o.tekst == tekst && o.font == sleutel && o.pen == pen && o.rolKleur == rolKleur && o.licht == licht &&
           o.groep == groep && o.maat == vak.size() && o.vlaggen == vlaggen && o.rol == int(rol) && o.aan == aan &&
           o.dichtheid == dichtheid;
  };
  const auto gevonden = std::find_if(kept.begin(), kept.end(), zelfde);
  std::optional<Opschrift> opschrift;
  if (gevonden != kept.end()) opschrift = *gevonden;
  if (!opschrift) {
    // The letters' part of the rectangle, with room for smoothing and a mnemonic's underline.
    const QRect deel = (QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), vak.size()), vlaggen, tekst) &
                        QRect(QPoint(0, 0), vak.size()))
                           .adjusted(-2, -2, 2, 4) &
                       QRect(QPoint(0, 0), vak.size());
    Opschrift nieuw{sleutel, tekst,    pen, rolKleur,  licht,          groep, vak.size(),
                    vlaggen, int(rol), aan, dichtheid, deel.topLeft(), {}};
    nieuw.beeld = QImage((QSizeF(deel.size()) * dichtheid).toSize(), QImage::Format_ARGB32_Premultiplied);
    nieuw.beeld.setDevicePixelRatio(dichtheid);
    nieuw.beeld.fill(Qt::transparent);
    QPainter q(&nieuw.beeld);
    q.setFont(font);
    q.setPen(p->pen());
    q.setRenderHints(p->renderHints());
    q.translate(-deel.topLeft());
    QProxyStyle::drawItemText(&q, QRect(QPoint(0, 0), vak.size()), vlaggen, kleuren, aan, tekst, rol);
    q.end();
    opschrift = nieuw;
    BewaarLaatste(kept, std::move(nieuw), voorraad.Budget().OpschriftenHoogstens, voorraad.Budget().OpschriftenBytes,
                  Opschriften::BeeldBytes);
  }
  p->drawImage(vak.topLeft() + opschrift->plek, opschrift->beeld);
}

void VornStijl::TekenRing(QPainter* p, const QRect& vak) const {
  p->save();
  QPen pen(FocusKleur(), ring_);
  pen.setJoinStyle(Qt::MiterJoin);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->setRenderHint(QPainter::Antialiasing, false);
  const int h = ring_ / 2;
  p->drawRect(vak.adjusted(h, h, -(ring_ - h), -(ring_ - h)));
  p->restore();
}

}  // namespace vorn
