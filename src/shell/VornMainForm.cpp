// SPDX-License-Identifier: GPL-3.0-or-later
#include "VornMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <utility>

#include "Berichten.h"
#include "Bronnen.h"
#include "Experiment.h"
#include "HelpScherm.h"
#include "Hints.h"
#include "Klik.h"
#include "OmlijndLabel.h"
#include "Scherm.h"
#include "Toestand.h"
#include "Toetsen.h"
#include "Vorm.h"
#include "VornForm.h"

namespace vorn {

namespace {

// The comparisons of two distributions run no series of their own.
bool IsVergelijking(int nr) {
  const ExperimentBeschrijving* e = ZoekExperiment(nr);
  return e && !e->IsSimulatie();
}

struct KnopInfo {
  const char* caption;
  int left, top;
};

// Button1 .. Button9 in their design places; Button10 and Button11 lie in GroupBox1.
constexpr KnopInfo knoppen[12] = {
    {"", 0, 0},
    {"Som van de &Ogen", 3, 22},
    {"Ad en Dik spelen &Risk", 3, 60},
    {"Het &Galtonbord", 3, 99},
    {"&Tel de Enen", 3, 137},
    {"&Kop of Munt", 210, 22},
    {"&Portretten raden", 210, 60},
    {"&Lotto", 210, 99},
    {"Poker met &Stenen", 210, 137},
    {"&Met of Zonder Terugleggen", 418, 22},
    {"Binomiaal / &Hypergeom.", 5, 26},
    {"Binomiaal / &Normaal", 5, 66},
};

QLabel* MaakLabel(QWidget* ouder, const char* naam, const QString& tekst, QRect vak, const QFont& font, TColor kleur) {
  auto* l = new QLabel(tekst, ouder);
  l->setObjectName(QString::fromLatin1(naam));
  l->setGeometry(vak);
  l->setFont(font);
  ZetTekstKleur(l, kleur);
  return l;
}

}  // namespace

VornMainForm::VornMainForm(Toestand& s) : QWidget(nullptr), s_(s) {
  setObjectName(QStringLiteral("VornMainForm"));
  setWindowTitle(QStringLiteral("Vorn & Simulatie"));
  // A fixed border with the system menu only: the window fills the screen and cannot be resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialFont(17));
  ZetHint(this, QStringLiteral("|Druk op één van de knoppen !"));
  MaakComponenten();
  FormCreate();
}

VornMainForm::~VornMainForm() { FormDestroy(); }

void VornMainForm::ZetVensters(VornForm* vornForm, HelpScherm* helpScherm) {
  vornForm_ = vornForm;
  helpScherm_ = helpScherm;
}

void VornMainForm::MaakComponenten() {
  resize(640, 480);
  StatusBalk = new QLabel(this);
  StatusBalk->setObjectName(QStringLiteral("StatusBalk"));
  StatusBalk->setGeometry(0, 480 - 43, 640, 43);
  StatusBalk->setFont(ArialFont(23, false, true));
  StatusBalk->setAlignment(Qt::AlignCenter);
  StatusBalk->setFrameStyle(QFrame::Panel | QFrame::Raised);

  EindButton = new QPushButton(QStringLiteral("&Einde"), StatusBalk);
  EindButton->setObjectName(QStringLiteral("EindButton"));
  EindButton->setGeometry(5, 3, 106, 36);
  connect(EindButton, &QPushButton::clicked, this, [this] { EindButtonClick(); });

  HelpButton = new QPushButton(StatusBalk);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  HelpButton->setGeometry(517, 3, 111, 37);
  connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });

  LogoPanel = new QFrame(this);
  LogoPanel->setObjectName(QStringLiteral("LogoPanel"));
  LogoPanel->setGeometry(4, 8, 240, 208);
  LogoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ZalMetLogo = new QLabel(LogoPanel);
  ZalMetLogo->setObjectName(QStringLiteral("ZalMetLogo"));
  ZalMetLogo->setGeometry(1, 1, 238, 206);
  ZalMetLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ProgInfoPanel = new QFrame(this);
  ProgInfoPanel->setObjectName(QStringLiteral("ProgInfoPanel"));
  ProgInfoPanel->setGeometry(250, 8, 380, 208);
  ProgInfoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The large "1" stays yellow under the name written over it; an edge in the readable shade of
  // yellow makes it stand out on the grey.
  Label1 = new OmlijndLabel(QStringLiteral("1"), NaarQColor(TekstKleur(clYellow)), ProgInfoPanel);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(160, -9, 68, 137);
  Label1->setFont(ArialFont(122));
  QPalette geel = Label1->palette();
  geel.setColor(QPalette::WindowText, NaarQColor(clYellow));
  Label1->setPalette(geel);
  ProgNaamLabel = MaakLabel(ProgInfoPanel, "ProgNaamLabel", ZonderAmpersand(QStringLiteral("Vorn && Simulatie")),
                            QRect(116, 5, 148, 84), ArialFont(37), clBlack);
  ProgNaamLabel->setAlignment(Qt::AlignCenter);
  ProgNaamLabel->setWordWrap(true);
  VersieLabel = MaakLabel(ProgInfoPanel, "VersieLabel", QString(), QRect(285, 57, 47, 19), ArialFont(17), clRed);
  DatumLabel = MaakLabel(ProgInfoPanel, "DatumLabel", QString(), QRect(260, 181, 79, 17), ArialFont(15), clBlack);
  for (QWidget* w :
       {static_cast<QWidget*>(ZalMetLogo), static_cast<QWidget*>(ProgInfoPanel), static_cast<QWidget*>(ProgNaamLabel),
        static_cast<QWidget*>(Label1), static_cast<QWidget*>(VersieLabel), static_cast<QWidget*>(DatumLabel)})
    BijKlik(w, [this] { ProgInfoPanelClick(); });

  // The boxes' captions come once their fonts have their sizes on the screen: a caption measures
  // its font, and each size measured is a font of its own to find.
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(4, 222, 627, 177);
  GroupBox2->setFont(ArialFont(17, true));
  ZetTekstKleur(GroupBox2, clBlue);

  GroupBox1 = new QGroupBox(GroupBox2);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(418, 65, 205, 108);
  GroupBox1->setFont(ArialFont(15, true));
  ZetTekstKleur(GroupBox1, clRed);

  for (int tag = 1; tag <= 11; ++tag) {
    QWidget* ouder = tag >= 10 ? static_cast<QWidget*>(GroupBox1) : static_cast<QWidget*>(GroupBox2);
    auto* knop = new QPushButton(QString::fromUtf8(knoppen[tag].caption), ouder);
    knop->setObjectName(QStringLiteral("Button%1").arg(tag));
    knop->setProperty("Tag", tag);
    knop->setGeometry(knoppen[tag].left, knoppen[tag].top, tag >= 10 ? 195 : 205, 35);
    knop->setFont(ArialFont(14));
    ZetTekstKleur(knop, clBlue);
    connect(knop, &QPushButton::clicked, this, [this, knop] { ButtonClick(knop); });
    Button[std::size_t(tag)] = knop;
  }
}

void VornMainForm::FormCreate() {
  const SchermMaten scherm = HuidigScherm();
  s_.SchermHoogte = scherm.Hoogte;
  s_.SchermBreedte = scherm.Breedte;
  s_.OudeKnopKleur = KnopKleur();
  ZetKnopKleur(clSilver);
  HintsAan();
  EnterDruktKnoppen();
  resize(640, 480);

  LaadBronnen();  // the logo is one of the bundle's pictures
  s_.HulpBitmap.Laad(BronPlaatje(QStringLiteral("logo")));
  if (scherm.TaakbalkTop) s_.SchermHoogte = *scherm.TaakbalkTop;
  // Panels along the top or left edge take their room too.
  s_.SchermBreedte = BruikbareMaat(scherm).width();
  s_.SchermHoogte = BruikbareMaat(scherm).height();

  PasVensterAanScherm(this, s_.SchermBreedte, s_.SchermHoogte);
  GroupBox2->setTitle(QStringLiteral(" Vornen:  Simulaties  &&  Uitleg "));
  GroupBox1->setTitle(QStringLiteral(" Verdelingen vergelijken "));
  StatusBalk->setGeometry(0, height() - StatusBalk->height(), width(), StatusBalk->height());
  // The window's width is that of its frame, which covers the usable screen's width.
  s_.Schaal = s_.SchermBreedte * 0.0015625;
  s_.Marge = int(std::nearbyint(s_.Schaal * 8));
  HelpButton->move(width() - HelpButton->width() - s_.Marge, HelpButton->y());

  TekenLogo();
  VersieLabel->setText(QStringLiteral("V2.0"));
  DatumLabel->setText(QStringLiteral("augustus 2003"));
  // Labels grow with their caption.
  VersieLabel->adjustSize();
  DatumLabel->adjustSize();

  s_.ResLib = LaadBronnen();
  if (!s_.ResLib) {
    // The program entry ends the program before the message loop starts.
    ToonBericht(QStringLiteral("ERROR bij lezen van DLL"));
  }
  s_.HulpBitmap.Laad(BronPlaatje(QStringLiteral("info")));
  ZetHulpGlyph();
  setWindowTitle(QStringLiteral("Vorn & Simulatie V2.0"));
  Indeling();
}

void VornMainForm::TekenLogo() {
  const int pw = LogoPanel->width(), ph = LogoPanel->height();
  // The picture has the panel's size; the image showing it stays inside the panel's frame.
  ZalMetLogo->setGeometry(ZalMetLogo->x(), ZalMetLogo->y(), pw - 2 * ZalMetLogo->x(), ph - 2 * ZalMetLogo->y());
  Bitmap logo(pw, ph);
  logo.canvas().Brush.Color = clBtnFace;
  logo.canvas().FillRect(TRect{0, 0, pw, ph});
  if (!s_.HulpBitmap.Empty()) {
    const int h = int(std::nearbyint(double(s_.HulpBitmap.Height()) / s_.HulpBitmap.Width() * pw));
    // Smoothly scaled first: a plain stretch leaves the dice's pips ragged at odd scales. Drawn
    // at once in its pixels, not through the canvas's store of scaled copies, which would keep
    // another copy of it for nothing.
    QImage glad = s_.HulpBitmap.Beeld().scaled(pw, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    glad.setDevicePixelRatio(1.0);
    QPainter(&logo.BeeldVoorSchrijven()).drawImage(0, 0, glad);
  }
  // The maker's line at the largest size that fits the logo's width.
  Canvas& c = logo.canvas();
  c.Font = TFont{};
  c.Font.ZetPixelHoogte(font().pixelSize());
  const QString tekst = QStringLiteral("De Zalmerse");
  c.Font.Size = GrootsteGrootte(c.Font.Size, pw - 3 * s_.Schaal, [&c, &tekst](int grootte) {
    c.Font.Size = grootte;
    return c.TextWidth(tekst);
  });
  c.Brush.Style = BrushStyle::Clear;
  c.TextOut((pw - c.TextWidth(tekst)) / 2 + int(std::nearbyint(s_.Schaal)),
            ph - c.TextHeight(QStringLiteral("Zal")) - int(std::nearbyint(s_.Schaal * 4)), tekst);
  // The picture itself becomes the pixmap, not a copy of it.
  ZalMetLogo->setPixmap(QPixmap::fromImage(std::move(logo.BeeldVoorSchrijven())));
}

void VornMainForm::ZetHulpGlyph() {
  if (s_.HulpBitmap.Empty()) return;
  const int w = int(std::nearbyint(HelpButton->width() * 0.8));
  const int h = int(std::nearbyint(double(w) * s_.HulpBitmap.Height() / s_.HulpBitmap.Width()));
  HelpButton->setIcon(
      QIcon(QPixmap::fromImage(s_.HulpBitmap.Beeld().scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
  HelpButton->setIconSize(QSize(w, std::min(h, HelpButton->height() - 4)));
}

void VornMainForm::Indeling() {
  const int m = s_.Marge;
  GroupBox2->move(GroupBox2->x(),
                  ProgInfoPanel->y() + ProgInfoPanel->height() +
                      (StatusBalk->y() - ProgInfoPanel->y() - ProgInfoPanel->height() - GroupBox2->height()) / 2);
  ProgInfoPanel->move(width() - m - ProgInfoPanel->width(), ProgInfoPanel->y());
  // Wider than 4 : 3, the logo and the information panel would stand at opposite edges: the row's
  // room goes evenly to its three gaps instead.
  const int vrij = width() - LogoPanel->width() - ProgInfoPanel->width();
  if (ProgInfoPanel->x() - LogoPanel->x() - LogoPanel->width() > 2 * m) {
    LogoPanel->move(vrij / 3, LogoPanel->y());
    ProgInfoPanel->move(width() - vrij / 3 - ProgInfoPanel->width(), ProgInfoPanel->y());
  }
  GroupBox2->resize(width() - GroupBox2->x() - m, GroupBox2->height());
  // A group box has no border outside its client area: its client width is its width.
  const int kolom = (GroupBox2->width() - 4 * m) / 3;
  for (int tag = 1; tag <= 9; ++tag) Button[std::size_t(tag)]->resize(kolom, Button[std::size_t(tag)]->height());
  GroupBox1->resize(kolom, GroupBox1->height());
  for (int tag : {10, 11}) Button[std::size_t(tag)]->resize(kolom - 2 * m, Button[std::size_t(tag)]->height());
  const int links2 = m + kolom + m;
  const int links3 = links2 + kolom + m;
  for (int tag = 1; tag <= 4; ++tag) Button[std::size_t(tag)]->move(m, Button[std::size_t(tag)]->y());
  for (int tag = 5; tag <= 8; ++tag) Button[std::size_t(tag)]->move(links2, Button[std::size_t(tag)]->y());
  Button[9]->move(links3, Button[9]->y());
  GroupBox1->move(links3, GroupBox1->y());
}

void VornMainForm::FormActivate() {
  // While a window opened from here is up (the simulation window, the explanation screen), its
  // experiment and its hints stay its own, also when this window is activated late or comes back
  // because the simulation window was closed during its accelerated finish. The activation is
  // carried out when the visit ends.
  if (bezoekOpen_) {
    activatieUitgesteld_ = true;
    return;
  }
  ZetVensterOpScherm(this);
  s_.SimulatieNr = -1;
  ZetHintHandler([this](const QString& hint) { ToonHint(hint); });
  // The keyboard starts at the first experiment; coming back, the focus stays where it was.
  if (!focusWidget()) Button[1]->setFocus(Qt::ActiveWindowFocusReason);
}

void VornMainForm::VulAan() {
  if (auto aanvulling = std::exchange(aanvulling_, nullptr)) aanvulling();
}

void VornMainForm::ButtonClick(QPushButton* sender) {
  if (bezoekOpen_) return;
  VulAan();
  s_.SimulatieNr = sender->property("Tag").toInt();
  const QString caption = sender->text();
  const qsizetype p = caption.indexOf(u'&');
  QString titel = p < 0 ? caption.left(50) : caption.left(p) + caption.mid(p + 1, 50);
  titel = (IsVergelijking(s_.SimulatieNr) ? QStringLiteral("Verdelingen vergelijken: ")
                                          : QStringLiteral("Simulatie & Uitleg: ")) +
          titel;
  s_.SimulatieTitel = titel;
  if (!vornForm_) return;
  Bezoek(vornForm_);
}

void VornMainForm::HelpButtonClick() {
  if (bezoekOpen_) return;
  VulAan();
  if (!helpScherm_) return;
  s_.SimulatieNr = 0;
  // The general help keeps Einde hidden while its lesson runs.
  helpScherm_->ZetVraag(UitlegVraag::Hulp(0, QStringLiteral("Vuridazudar: Aanvullende informatie"), false));
  Bezoek(helpScherm_);
}

void VornMainForm::ProgInfoPanelClick() {
  if (bezoekOpen_) return;
  VulAan();
  if (!helpScherm_) return;
  s_.SimulatieNr = -1;
  helpScherm_->ZetVraag(UitlegVraag::Informatie(QStringLiteral("Vuridazudar: Aanvullende informatie")));
  Bezoek(helpScherm_);
}

void VornMainForm::Bezoek(QDialog* venster) {
  bezoekOpen_ = true;
  venster->exec();
  bezoekOpen_ = false;
  if (activatieUitgesteld_) {
    activatieUitgesteld_ = false;
    FormActivate();
  }
}

void VornMainForm::EindButtonClick() { close(); }

QPixmap VornMainForm::Logo() const { return ZalMetLogo->pixmap(); }

void VornMainForm::ToonHint(const QString& hint) { StatusBalk->setText(hint); }

bool VornMainForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  // Once the menu is on the screen; a click meanwhile builds it first.
  if (e->type() == QEvent::Paint && aanvulling_) QTimer::singleShot(0, this, [this] { VulAan(); });
  return QWidget::event(e);
}

void VornMainForm::closeEvent(QCloseEvent* e) {
  FormDestroy();
  QWidget::closeEvent(e);
}

void VornMainForm::FormDestroy() {
  if (vernietigd_) return;
  vernietigd_ = true;
  s_.HulpBitmap.ZetGrootte(0, 0);
  s_.VornPlaatje.ZetGrootte(0, 0);
  ZetKnopKleur(s_.OudeKnopKleur);
}

void VornMainForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  GeefVrijWanneerVerborgen(this, e, [this] { destroy(); });
}

}  // namespace vorn
