// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelRaster.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "Kleur.h"

namespace vorn {

namespace {

// Draws a cell as a string grid does: its text 2 pixels in, never elided, and the fixed cells
// raised like buttons. Qt's own item painting pads and elides the blank-framed texts that were
// fitted to the column width.
class RasterCel : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool VasteKolom = false;

  void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    const QRect vak = optie.rect;
    const bool vast = index.row() == 0 || (VasteKolom && index.column() == 0);
    p->save();
    p->setClipRect(vak);
    p->fillRect(vak, vast ? NaarQColor(clBtnFace) : QColor(Qt::white));
    if (vast) {
      p->setPen(Qt::white);
      p->drawLine(vak.topLeft(), vak.topRight());
      p->drawLine(vak.topLeft(), vak.bottomLeft());
      p->setPen(QColor(128, 128, 128));
      p->drawLine(vak.bottomLeft(), vak.bottomRight());
      p->drawLine(vak.topRight(), vak.bottomRight());
    }
    p->setFont(optie.font);
    p->setPen(Qt::black);
    p->drawText(vak.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
    p->restore();
  }
};

}  // namespace

void RichtRasterIn(QTableWidget* t, bool vasteKolom) {
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  // Without this Qt keeps every section at least a font height or so wide.
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setFrameShape(QFrame::NoFrame);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->setShowGrid(true);
  t->setWordWrap(false);
  // One painter per grid, whichever table it shows now; EindTabel serves both kinds.
  auto* cel = dynamic_cast<RasterCel*>(t->itemDelegate());
  if (!cel) {
    cel = new RasterCel(t);
    t->setItemDelegate(cel);
  }
  cel->VasteKolom = vasteKolom;
}

void ZetRasterCel(QTableWidget* t, int kolom, int rij, const QString& tekst) { t->item(rij, kolom)->setText(tekst); }

void ZetLabelFont(Canvas& c, int pixels) {
  c.Font = TFont{};
  c.Font.Name = QStringLiteral("Arial");
  c.Font.Color = clBlack;
  c.Font.ZetPixelHoogte(pixels);
}

QFont RasterFont(const TFont& f) {
  QFont font(f.Name);
  font.setPixelSize(std::max(1, f.PixelHoogte()));
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  return font;
}

}  // namespace vorn

#include "TabelRaster.moc"
