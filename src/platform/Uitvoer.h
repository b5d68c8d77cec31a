// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace vorn {

// Taking what the windows show out of the program: a picture to the clipboard or a PNG file, a
// table to the clipboard as tab-separated text (cells for a spreadsheet) and as an HTML table
// (for a word processor).

void KopieerAfbeelding(const QImage& beeld);
// Saves the picture as PNG; a failure is reported to the pupil and gives false.
bool BewaarAfbeeldingAls(const QImage& beeld, const QString& pad);
// Asks where with the platform's file dialog, adding ".png" where the name lacks it; a file
// that is already there is replaced only after the teacher agrees. Then saves.
void BewaarAfbeelding(QWidget* ouder, const QImage& beeld, const QString& voorstel);
// A file name for a picture of the window with this caption on this day.
QString VoorgesteldeNaam(const QString& titel, const QDate& dag);

// A table as rows of cell texts, the first row its header.
using TabelRijen = QList<QStringList>;
// The cells row by row; numbers carry `scheiding` as their decimal separator.
QString TabelAlsTekst(const TabelRijen& tabel, QChar scheiding);
QString TabelAlsHtml(const TabelRijen& tabel, QChar scheiding);
void KopieerTabel(const TabelRijen& tabel);

// The right-click menu of a window's pictures. A right click anywhere over one of `plaatsen` opens
// it, whatever stands there (panels, labels, buttons, pictures that take no input), except on an
// edit or a spin box, which keep their own menu; the Menu key and Shift+F10 open it wherever the
// focus is. Its items show their usual shortcuts, which work in the whole window whatever has the
// focus, fields included; only Ctrl+C over text the pupil selected in a field copies that text.
// "Kopieer tabel" is offered only while `tabel` gives rows.
class UitvoerMenu : public QObject {
  Q_OBJECT

 public:
  struct Bronnen {
    std::function<QImage()> afbeelding;
    std::function<QString()> voorstel;
    std::function<TabelRijen()> tabel;  // may be empty: no table to copy
  };
  UitvoerMenu(QWidget* venster, const QList<QWidget*>& plaatsen, Bronnen bronnen);

  // A checkable item above the others, with its own shortcut.
  QAction* VoegSchakelaarToe(const QString& tekst, const QKeySequence& toets, std::function<bool()> staat,
                             std::function<void(bool)> zet);
  // The menu as it would open now: items enabled and checked as they stand.
  QMenu* Menu();

  QAction* KopieerAfbeeldingActie = nullptr;
  QAction* BewaarAfbeeldingActie = nullptr;
  QAction* KopieerTabelActie = nullptr;

 protected:
  bool eventFilter(QObject* object, QEvent* e) override;

 private:
  void WerkBij();
  void Open(const QPoint& globaal);
  // Where the Menu key opens it: at the focused control, or in the middle of the first place.
  void OpenBijFocus();
  bool OverPlaats(const QPoint& inVenster) const;
  // Whether the key is one of the window's shortcuts, which go before a field's own keys.
  bool IsSneltoets(const QKeySequence& toets) const;

  QWidget* venster_;
  QList<QWidget*> plaatsen_;
  Bronnen bronnen_;
  QMenu* menu_;
  QList<QAction*> acties_;
  QList<std::pair<QAction*, std::function<bool()>>> schakelaars_;
};

}  // namespace vorn
