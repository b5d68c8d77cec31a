// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace vorn {

// The two choosers of the explanation screen: a raised panel at its design place with blue
// captions and a column of buttons, each carrying its Tag. The screen scales them with itself.

// The panel, hidden, with the hint of both choosers.
QFrame* MaakKeuzePaneel(QWidget* ouder, const char* naam, const QRect& vak);
// A blue, centred, word-wrapped caption at the top or the bottom of the panel, as high as its
// text needs.
QLabel* MaakKeuzeLabel(QFrame* paneel, const char* naam, const QString& tekst, Qt::Alignment rand);
QPushButton* MaakKeuzeKnop(QFrame* paneel, const char* naam, const QString& tekst, const QRect& vak, int tag);
// The Tag of a chooser's button.
int KnopTag(const QPushButton* knop);

}  // namespace vorn
