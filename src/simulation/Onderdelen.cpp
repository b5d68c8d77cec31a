// SPDX-License-Identifier: GPL-3.0-or-later
#include "Onderdelen.h"

#include <QButtonGroup>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "Canvas.h"
#include "Grenswaarden.h"
#include "Stijl.h"

namespace vorn {

// Draws work bitmaps on screen at a limited rate and lays out two small composite controls by
// hand. For the bitmaps, Toon gathers changed regions in teTonen_, Ververs passes them through
// VerfGebied to update(), and paintEvent later copies those parts from the bitmap itself, which
// must therefore still exist by then. OpNeerKnop and KeuzeGroep place their child buttons in
// resizeEvent instead of using a Qt layout.
QString ZijdeHint() { return QStringLiteral("|Klik met de rechtermuisknop voor het menu"); }

// Qt no longer clears the background with this attribute, so paintEvent has to fill every pixel of
// the region, also beyond the picture.
VerfVak::VerfVak(QWidget* ouder) : QWidget(ouder) { setAttribute(Qt::WA_OpaquePaintEvent); }

void VerfVak::Toon(const Bitmap& bron) {
  const QRegion gewijzigd = bron.canvas().NeemGewijzigd();
  // Another picture, or one of another size, is shown whole.
  teTonen_ += (&bron == bron_ && bron.Beeld().size() == grootte_) ? gewijzigd : QRegion(rect());
  bron_ = &bron;
  grootte_ = bron.Beeld().size();
  // A repaint is already waiting: it reads bron_ when it fires, so it shows the latest bitmap with
  // all regions gathered so far.
  if (gepland_) return;
  // Before the first repaint the clock is invalid; counting that as a full interval shows the
  // first picture at once.
  const qint64 sinds = laatst_.isValid() ? laatst_.elapsed() : BeeldMs;
  if (sinds >= BeeldMs) {
    Ververs();
    return;
  }
  gepland_ = true;
  QTimer::singleShot(BeeldMs - sinds, this, [this] {
    gepland_ = false;
    // The bitmap may have been drawn on during the wait, so its changes are gathered once more.
    if (bron_) teTonen_ += bron_->canvas().NeemGewijzigd();
    Ververs();
  });
}

QRegion VerfGebied(const QRegion& gewijzigd) {
  // Pieces side by side in one band are joined across a gap that costs less to copy than a piece.
  std::vector<QRect> stukken;
  for (const QRect& r : gewijzigd) {
    QRect* vorig = stukken.empty() ? nullptr : &stukken.back();
    // With pieces 20 high, a gap of 400 (8000 pixels) is joined and one of 410 (8200) is not.
    if (vorig && vorig->top() == r.top() && vorig->bottom() == r.bottom() &&
        qint64(r.left() - vorig->right() - 1) * r.height() <= StukPixels)
      vorig->setRight(r.right());
    else
      stukken.push_back(r);
  }
  qint64 pixels = 0;
  for (const QRect& r : stukken) pixels += qint64(r.width()) * r.height();
  const QRect om = gewijzigd.boundingRect();
  // Two pieces of 100 × 100 in a box of 200 × 200 cost 36384 against 48192, so they stay separate.
  if (qint64(stukken.size()) * StukPixels + pixels >= StukPixels + qint64(om.width()) * om.height()) return om;
  QRegion gebied;
  gebied.setRects(stukken.data(), int(stukken.size()));
  return gebied;
}

void VerfVak::Ververs() {
  laatst_.start();
  if (!teTonen_.isEmpty()) update(VerfGebied(teTonen_));
  teTonen_ = QRegion();
}

const QImage& VerfVak::Beeld() const {
  static const QImage leeg;
  return bron_ ? bron_->Beeld() : leeg;
}

void VerfVak::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QImage& beeld = Beeld();
  for (const QRect& vak : e->region()) {
    // Clipped to one rectangle the picture is copied line by line; clipped to the whole region it
    // would be blended span by span.
    p.setClipRect(vak);
    if (!beeld.rect().contains(vak)) p.fillRect(vak, palette().window());
    const QRect deel = vak & beeld.rect();
    if (!deel.isEmpty()) p.drawImage(deel.topLeft(), beeld, deel);
  }
}

namespace {

// Half of the up/down button, drawn like a spin box's arrows.
class PijlKnop : public QToolButton {
 public:
  PijlKnop(bool omhoog, QWidget* ouder) : QToolButton(ouder), omhoog_(omhoog) {
    setArrowType(omhoog ? Qt::UpArrow : Qt::DownArrow);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    TekenPijlKnop(&p, rect(), omhoog_, isDown(), isEnabled(), palette());
  }

 private:
  bool omhoog_;
};

}  // namespace

OpNeerKnop::OpNeerKnop(QWidget* ouder) : QWidget(ouder), Op(new PijlKnop(true, this)), Neer(new PijlKnop(false, this)) {
  for (QToolButton* k : {Op, Neer}) {
    k->setAutoRepeat(true);
    k->setFocusPolicy(Qt::NoFocus);
  }
}

void OpNeerKnop::resizeEvent(QResizeEvent*) {
  const int h = height() / 2;
  Op->setGeometry(0, 0, width(), h);
  // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
  Neer->setGeometry(0, h, width(), height() - h);
}

KeuzeGroep::KeuzeGroep(const QString& titel, const QStringList& items, QWidget* ouder)
    : QGroupBox(titel, ouder), groep_(new QButtonGroup(this)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* knop = new QRadioButton(items[i], this);
    // The id equals the index in knoppen_, so ItemIndex can return checkedId() directly, which is
    // -1 while nothing is chosen.
    groep_->addButton(knop, i);
    knoppen_.push_back(knop);
  }
}

int KeuzeGroep::ItemIndex() const { return groep_->checkedId(); }

void KeuzeGroep::ZetItemIndex(int index) {
  // An index out of range leaves the choice as it was; -1 does not clear it.
  if (index >= 0 && index < int(knoppen_.size())) knoppen_[std::size_t(index)]->setChecked(true);
}

QString KeuzeGroep::Item(int index) const {
  if (index < 0 || index >= int(knoppen_.size())) return {};
  return knoppen_[std::size_t(index)]->text();
}

void KeuzeGroep::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  // The items share the room below the caption evenly, as a radio group lays them out.
  QStyleOptionGroupBox optie;
  initStyleOption(&optie);
  const QRect binnen = style()->subControlRect(QStyle::CC_GroupBox, &optie, QStyle::SC_GroupBoxContents, this);
  const int n = int(knoppen_.size());
  if (n == 0) return;
  // Two pixels stay free above and below: 100 high with 3 items gives rows of 32, at 2, 34 and 66.
  const int rij = std::max(1, (binnen.height() - 4) / n);
  for (int i = 0; i < n; ++i)
    knoppen_[std::size_t(i)]->setGeometry(binnen.left() + 8, binnen.top() + 2 + i * rij, binnen.width() - 12, rij);
}

}  // namespace vorn
