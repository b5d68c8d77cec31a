// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelRaster.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "GroteLetters.h"
#include "Kleur.h"

namespace vorn {

namespace {

// How the table was filled: its columns and rows, kept on the grid when blocks rearrange it.
const char* const BlokEigenschap = "vorn.blokken";
const char* const KolomEigenschap = "vorn.kolommen";
const char* const RijEigenschap = "vorn.rijen";

// Draws a cell as a string grid does, never elided, with the fixed cells raised like buttons;
// every text, header or value, stands the same room in from the cell's left edge, whatever
// blanks it was filled with. Qt's own item painting pads and elides the texts that were fitted
// to the column width.
class RasterCel : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool VasteKolom = false;

  void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    const QRect vak = optie.rect;
    const auto* t = qobject_cast<const QTableWidget*>(parent());
    const int blokRijen = t && RasterBlokken(*t) > 1 ? t->property(RijEigenschap).toInt() : 0;
    const bool vast =
        (blokRijen > 0 ? index.row() % blokRijen == 0 : index.row() == 0) || (VasteKolom && index.column() == 0);
    p->save();
    p->setClipRect(vak);
    if (index.data(Qt::UserRole).toBool()) {
      // Past the last column of the last block: no cell at all.
      p->fillRect(vak, NaarQColor(clBtnFace));
      p->restore();
      return;
    }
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
    TekenTekst(*p, vak.adjusted(CelRand(optie.font.pixelSize()), 0, 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString().trimmed());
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
  t->setProperty(BlokEigenschap, 1);
}

int CelRand(int fontPixels) { return std::max(2, fontPixels / 6); }

int RasterBlokken(const QTableWidget& t) { return std::max(1, t.property(BlokEigenschap).toInt()); }

void VerdeelInBlokken(QTableWidget* t, int blokken) {
  const int kolommen = t->columnCount(), rijen = t->rowCount();
  if (blokken <= 1 || kolommen < 2 || rijen < 1) return;
  const int perBlok = (kolommen - 1 + blokken - 1) / blokken;
  std::vector<std::vector<QTableWidgetItem*>> cellen(static_cast<std::size_t>(rijen));
  for (int r = 0; r < rijen; ++r)
    for (int k = 0; k < kolommen; ++k) cellen[std::size_t(r)].push_back(t->takeItem(r, k));
  t->setRowCount(0);
  t->setColumnCount(perBlok + 1);
  t->setRowCount(rijen * blokken);
  for (int b = 0; b < blokken; ++b)
    for (int r = 0; r < rijen; ++r) {
      const int rij = b * rijen + r;
      t->setItem(rij, 0, b == 0 ? cellen[std::size_t(r)][0] : cellen[std::size_t(r)][0]->clone());
      for (int j = 1; j <= perBlok; ++j) {
        const int k = 1 + b * perBlok + j - 1;
        QTableWidgetItem* item = k < kolommen ? cellen[std::size_t(r)][std::size_t(k)] : new QTableWidgetItem;
        if (k >= kolommen) item->setData(Qt::UserRole, true);
        t->setItem(rij, j, item);
      }
    }
  t->setProperty(BlokEigenschap, blokken);
  t->setProperty(KolomEigenschap, kolommen);
  t->setProperty(RijEigenschap, rijen);
}

QString RasterTekst(const QTableWidget& t, int kolom, int rij) {
  const int blokken = RasterBlokken(t);
  const QTableWidgetItem* item = nullptr;
  if (blokken <= 1) {
    item = t.item(rij, kolom);
  } else {
    const int rijen = t.property(RijEigenschap).toInt(), perBlok = t.columnCount() - 1;
    if (kolom == 0)
      item = t.item(rij, 0);
    else if (kolom < t.property(KolomEigenschap).toInt() && perBlok > 0)
      item = t.item((kolom - 1) / perBlok * rijen + rij, (kolom - 1) % perBlok + 1);
  }
  return item ? item->text() : QString();
}

QList<QStringList> RasterRijen(const QTableWidget& t) {
  const int blokken = RasterBlokken(t);
  const int kolommen = blokken > 1 ? t.property(KolomEigenschap).toInt() : t.columnCount();
  const int rijen = blokken > 1 ? t.property(RijEigenschap).toInt() : t.rowCount();
  QList<QStringList> uit;
  for (int r = 0; r < rijen; ++r) {
    QStringList rij;
    for (int k = 0; k < kolommen; ++k) rij << RasterTekst(t, k, r).trimmed();
    uit << rij;
  }
  return uit;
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
