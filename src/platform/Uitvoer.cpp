// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uitvoer.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>

#include "Berichten.h"
#include "Getallen.h"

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
  naam.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]+")), QStringLiteral(" "));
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
    : QObject(venster), venster_(venster), bronnen_(std::move(bronnen)), menu_(new QMenu(venster)) {
  menu_->setObjectName(QStringLiteral("UitvoerMenu"));
  auto actie = [&](const QString& tekst, const QKeySequence& toets, auto doe) {
    auto* a = new QAction(tekst, venster);
    a->setShortcut(toets);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, doe);
    venster->addAction(a);
    menu_->addAction(a);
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
  for (QWidget* plaats : plaatsen) {
    plaats->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plaats, &QWidget::customContextMenuRequested, this, [this, plaats](const QPoint& p) {
      WerkBij();
      menu_->popup(plaats->mapToGlobal(p));
    });
  }
}

QAction* UitvoerMenu::VoegSchakelaarToe(const QString& tekst, const QKeySequence& toets, std::function<bool()> staat,
                                        std::function<void(bool)> zet) {
  auto* a = new QAction(tekst, venster_);
  a->setCheckable(true);
  a->setShortcut(toets);
  a->setShortcutContext(Qt::WindowShortcut);
  a->setChecked(staat());
  connect(a, &QAction::triggered, this, [zet](bool aan) { zet(aan); });
  venster_->addAction(a);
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

void UitvoerMenu::WerkBij() {
  for (auto& [a, staat] : schakelaars_) a->setChecked(staat());
  if (KopieerTabelActie) KopieerTabelActie->setEnabled(!bronnen_.tabel().isEmpty());
}

}  // namespace vorn
