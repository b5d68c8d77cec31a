// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uitvoer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "Berichten.h"
#include "Getallen.h"
#include "Velden.h"

namespace vorn {

namespace {

// A cell that holds a number: the program writes fixed texts with a comma whatever the locale.
QString Cel(const TabelRijen& tabel, int rij, int kolom, QChar scheiding) {
  QString tekst = tabel[rij].value(kolom).trimmed();
  static const QRegularExpression getal(QStringLiteral("^[-+]?\\d+([.,]\\d+)?%?$"));
  if (getal.match(tekst).hasMatch()) tekst.replace(QRegularExpression(QStringLiteral("[.,]")), scheiding);
  return tekst;
}

// The name the teacher chose, ending in ".png"; empty when the dialog was cancelled.
QString VraagBewaarPad(QWidget* ouder, const QString& voorstel) {
  QFileDialog dialoog(ouder, QStringLiteral("Afbeelding bewaren"), voorstel, QStringLiteral("PNG-afbeelding (*.png)"));
  dialoog.setObjectName(QStringLiteral("BewaarDialoog"));
  dialoog.setAcceptMode(QFileDialog::AcceptSave);
  dialoog.setDefaultSuffix(QStringLiteral("png"));
  // Some dialogs ask about the name as typed and add the suffix after; the one question about
  // an existing file is asked below, about the name that is written.
  dialoog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return {};
  QString pad = dialoog.selectedFiles().constFirst();
  if (!pad.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) pad += QStringLiteral(".png");
  return pad;
}

bool MagVervangen(QWidget* ouder, const QString& pad) {
  QMessageBox vraag(QMessageBox::Warning, QStringLiteral("Afbeelding bewaren"),
                    QStringLiteral("\"%1\" bestaat al. Wil je het vervangen?").arg(QFileInfo(pad).fileName()),
                    QMessageBox::NoButton, ouder);
  vraag.setObjectName(QStringLiteral("VervangVraag"));
  QPushButton* vervang = vraag.addButton(QStringLiteral("&Vervangen"), QMessageBox::AcceptRole);
  QPushButton* niet = vraag.addButton(QStringLiteral("&Niet vervangen"), QMessageBox::RejectRole);
  vraag.setDefaultButton(niet);
  vraag.setEscapeButton(niet);
  vraag.exec();
  return vraag.clickedButton() == vervang;
}

}  // namespace

void KopieerAfbeelding(const QImage& beeld) { QGuiApplication::clipboard()->setImage(beeld); }

bool BewaarAfbeeldingAls(const QImage& beeld, const QString& pad) {
  if (!beeld.isNull() && beeld.save(pad, "PNG")) return true;
  ToonBericht(QStringLiteral("De afbeelding kon niet worden bewaard als \"%1\". Kies een andere map of naam.").arg(pad),
              BerichtSoort::Fout);
  return false;
}

void BewaarAfbeelding(QWidget* ouder, const QImage& beeld, const QString& voorstel) {
  QString pad = voorstel;
  // A file that is there is replaced only when the teacher says so; otherwise the dialog comes
  // back with that name, to choose another.
  do {
    pad = VraagBewaarPad(ouder, pad);
    if (pad.isEmpty()) return;
  } while (QFileInfo::exists(pad) && !MagVervangen(ouder, pad));
  BewaarAfbeeldingAls(beeld, pad);
}

QString VoorgesteldeNaam(const QString& titel, const QDate& dag) {
  QString naam = titel;
  static const QRegularExpression geenWoord(QStringLiteral("[^\\w\\- ]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
  naam.replace(geenWoord, QStringLiteral(" "));
  naam = naam.simplified();
  if (naam.isEmpty()) naam = QStringLiteral("Vorn");
  return naam + QLatin1Char(' ') + dag.toString(Qt::ISODate) + QStringLiteral(".png");
}

QString TabelAlsTekst(const TabelRijen& tabel, QChar scheiding) {
  QStringList rijen;
  for (int r = 0; r < tabel.size(); ++r) {
    QStringList cellen;
    for (int k = 0; k < tabel[r].size(); ++k) cellen << Cel(tabel, r, k, scheiding);
    rijen << cellen.join(QLatin1Char('\t'));
  }
  return rijen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TabelAlsHtml(const TabelRijen& tabel, QChar scheiding) {
  QString html = QStringLiteral("<table border=\"1\">\n");
  for (int r = 0; r < tabel.size(); ++r) {
    html += QStringLiteral("<tr>");
    for (int k = 0; k < tabel[r].size(); ++k) {
      const QString soort = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
      html += QLatin1Char('<') + soort + QLatin1Char('>') + Cel(tabel, r, k, scheiding).toHtmlEscaped() +
              QStringLiteral("</") + soort + QLatin1Char('>');
    }
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

void KopieerTabel(const TabelRijen& tabel) {
  auto* data = new QMimeData;
  data->setText(TabelAlsTekst(tabel, DecimaalTeken()));
  data->setHtml(TabelAlsHtml(tabel, DecimaalTeken()));
  QGuiApplication::clipboard()->setMimeData(data);
}

UitvoerMenu::UitvoerMenu(QWidget* venster, const QList<QWidget*>& plaatsen, Bronnen bronnen)
    : QObject(venster),
      venster_(venster),
      plaatsen_(plaatsen),
      bronnen_(std::move(bronnen)),
      menu_(new QMenu(venster)) {
  menu_->setObjectName(QStringLiteral("UitvoerMenu"));
  auto actie = [&](const QString& tekst, const QKeySequence& toets, auto doe) {
    auto* a = new QAction(tekst, venster);
    a->setShortcut(toets);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setShortcutVisibleInContextMenu(true);
    connect(a, &QAction::triggered, this, doe);
    venster->addAction(a);
    menu_->addAction(a);
    acties_.append(a);
    return a;
  };
  KopieerAfbeeldingActie = actie(QStringLiteral("Kopieer afbeelding"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                 [this] { KopieerAfbeelding(bronnen_.afbeelding()); });
  BewaarAfbeeldingActie = actie(QStringLiteral("Bewaar afbeelding…"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
    BewaarAfbeelding(venster_, bronnen_.afbeelding(), bronnen_.voorstel ? bronnen_.voorstel() : QString());
  });
  if (bronnen_.tabel)
    KopieerTabelActie = actie(QStringLiteral("Kopieer tabel"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] {
      const TabelRijen t = bronnen_.tabel();
      if (!t.isEmpty()) KopieerTabel(t);
    });
  connect(menu_, &QMenu::aboutToShow, this, &UitvoerMenu::WerkBij);
  // The shortcut checks for a table itself; only the open menu greys the item out.
  connect(menu_, &QMenu::aboutToHide, this, [this] {
    if (KopieerTabelActie) KopieerTabelActie->setEnabled(true);
  });

  // Controls that take no input (the paint boxes) get no context-menu event, and those standing
  // over the pictures pass theirs on: the window hears every right click that no field takes.
  venster->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(venster, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (OverPlaats(p)) Open(venster_->mapToGlobal(p));
  });
  auto* toetsen = new QAction(venster);
  toetsen->setObjectName(QStringLiteral("MenuToets"));
  toetsen->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  toetsen->setShortcutContext(Qt::WindowShortcut);
  connect(toetsen, &QAction::triggered, this, &UitvoerMenu::OpenBijFocus);
  venster->addAction(toetsen);
  acties_.append(toetsen);
  // A field would take the shortcuts' keys as its own: they are looked at first.
  qApp->installEventFilter(this);
}

QAction* UitvoerMenu::VoegSchakelaarToe(const QString& tekst, const QKeySequence& toets, std::function<bool()> staat,
                                        std::function<void(bool)> zet) {
  auto* a = new QAction(tekst, venster_);
  a->setCheckable(true);
  a->setShortcut(toets);
  a->setShortcutContext(Qt::WindowShortcut);
  a->setChecked(staat());
  a->setShortcutVisibleInContextMenu(true);
  connect(a, &QAction::triggered, this, [zet](bool aan) { zet(aan); });
  venster_->addAction(a);
  acties_.append(a);
  QAction* eerste = menu_->actions().value(0);
  menu_->insertAction(eerste, a);
  menu_->insertSeparator(eerste);
  schakelaars_.append({a, std::move(staat)});
  return a;
}

QMenu* UitvoerMenu::Menu() {
  WerkBij();
  return menu_;
}

void UitvoerMenu::Open(const QPoint& globaal) {
  WerkBij();
  // A menu is a window of its own and takes the desktop's small font; it is read from the back
  // of a classroom as the window's own text is.
  menu_->setFont(venster_->font());
  // Qt measures a menu's check column for the desktop's small letters and leaves large ones too
  // little room, cutting the longest item short: a line's height more.
  menu_->setMinimumWidth(0);
  const int breedte = menu_->sizeHint().width() + menu_->fontMetrics().height();
  menu_->setMinimumWidth(breedte);
  // Qt keeps a menu on the screen by its size hint, which knows nothing of that extra room: near
  // the right edge the menu is moved left by the whole width here.
  QPoint plek = globaal;
  if (const QScreen* scherm = QGuiApplication::screenAt(globaal)) {
    const QRect vrij = scherm->availableGeometry();
    if (plek.x() + breedte > vrij.right() + 1) plek.setX(std::max(vrij.left(), vrij.right() + 1 - breedte));
  }
  menu_->popup(plek);
}

void UitvoerMenu::OpenBijFocus() {
  const QWidget* focus = venster_->focusWidget();
  if (focus && focus->isVisible()) return Open(focus->mapToGlobal(focus->rect().center()));
  const QWidget* plaats = plaatsen_.isEmpty() ? venster_ : plaatsen_.front();
  Open(plaats->mapToGlobal(plaats->rect().center()));
}

bool UitvoerMenu::OverPlaats(const QPoint& inVenster) const {
  for (const QWidget* plaats : plaatsen_) {
    if (plaats == venster_) return true;
    if (plaats->isVisible() && QRect(plaats->mapTo(venster_, QPoint(0, 0)), plaats->size()).contains(inVenster))
      return true;
  }
  return false;
}

bool UitvoerMenu::IsSneltoets(const QKeySequence& toets) const {
  for (const QAction* a : acties_)
    if (a->isEnabled() && a->shortcuts().contains(toets)) return true;
  return false;
}

bool UitvoerMenu::eventFilter(QObject* object, QEvent* e) {
  const bool toetsMenu =
      e->type() == QEvent::ContextMenu && static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard;
  if ((e->type() != QEvent::ShortcutOverride && !toetsMenu) || !object->isWidgetType()) return false;
  auto* veld = static_cast<QWidget*>(object);
  if (veld->window() != venster_) return false;
  // An X11 desktop turns the Menu key into a context-menu request for the focused control, which
  // a field would answer with its own menu.
  if (toetsMenu) {
    OpenBijFocus();
    return true;
  }
  auto* toets = static_cast<QKeyEvent*>(e);
  if (!IsSneltoets(QKeySequence(toets->keyCombination()))) return false;
  // Text the pupil selected is copied as text, as in every edit.
  if (toets->matches(QKeySequence::Copy) && EigenSelectie(veld)) return false;
  // Not the field's: the window's shortcut takes the key.
  e->ignore();
  return true;
}

void UitvoerMenu::WerkBij() {
  for (auto& [a, staat] : schakelaars_) a->setChecked(staat());
  if (KopieerTabelActie) KopieerTabelActie->setEnabled(!bronnen_.tabel().isEmpty());
}

}  // namespace vorn
