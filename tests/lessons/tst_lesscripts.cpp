// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson scripts demo0.txt to demo11.txt as the program ships them: their bytes, the
// questions the program judges, and every lesson run from start to end in every mode the
// program can reach, at the design size of 640 × 480. How their texts fit at every screen size
// is tst_lesbreedte's.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "AlsLeerling.h"
#include "Berichten.h"
#include "Bronnen.h"
#include "HelpScherm.h"
#include "HelpSchermDelen.h"
#include "LesBestand.h"
#include "LesRegel.h"
#include "LesUitvoerder.h"
#include "MainFormDelen.h"
#include "Modaal.h"
#include "Onderdelen.h"
#include "PokerKeuze.h"
#include "Programma.h"
#include "Scherm.h"
#include "Tekst1252.h"
#include "Toestand.h"
#include "VornForm.h"
#include "VornFormDelen.h"
#include "VornMainForm.h"
#include "Vragen.h"

using namespace vorn;

namespace {

// The sections of each script, in the order the theory button and the poker chooser reach them.
const std::vector<std::vector<int>>& Secties() {
  static const std::vector<std::vector<int>> s = {
      {},  {1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4}, {2, 3, 4, 5}, {1}, {1, 2, 3, 5, 6, 7, 8, 9},
      {1}, {1},       {}};
  return s;
}

// The questions the program judges and the answers it expects, as the lessons must ask them.
struct Gekeurd {
  int Experiment;
  int Nummer;
  int Antwoord;
};
const std::vector<Gekeurd>& GekeurdeVragen() {
  static const std::vector<Gekeurd> v = {{7, 105, 24},  {7, 111, 4},    {7, 121, 6},   {7, 126, 4},    {8, 103, 1},
                                         {8, 203, 30},  {8, 206, 150},  {8, 305, 120}, {8, 503, 30},   {8, 505, 10},
                                         {8, 506, 300}, {8, 603, 60},   {8, 605, 20},  {8, 606, 1200}, {8, 703, 60},
                                         {8, 705, 30},  {8, 706, 1800}, {8, 803, 60},  {8, 805, 60},   {8, 806, 3600},
                                         {8, 903, 4},   {8, 904, 120},  {8, 905, 480}, {9, 159, 3003}};
  return v;
}

QByteArray Inhoud(int nr) {
  QFile f(VindDataBestand(LesBestandNaam(nr)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The lines of a script, each split into its fields.
std::vector<LesRegel> Regels(int nr) {
  std::vector<LesRegel> uit;
  LesRegel velden;
  for (const QString& r : LesRegelsUit(Inhoud(nr)).Regels) {
    LeesRegel(r, u'.', velden);
    uit.push_back(velden);
  }
  return uit;
}

int Nummer(const LesRegel& r) { return r.Nummer.toInt(); }

}  // namespace

class LesScripts : public QObject {
  Q_OBJECT

  QStringList berichten;

 private slots:
  void init() {
    berichten.clear();
    ZetBerichtOnderschepper([this](BerichtSoort, const QString& t) { berichten << t; });
  }
  void cleanup() { ZetBerichtOnderschepper({}); }

  void scriptIsWindows1252WithCrLfAndEndsWithOneEndLine_data() {
    QTest::addColumn<int>("nr");
    for (int nr = 0; nr <= 11; ++nr) QTest::addRow("demo%d", nr) << nr;
  }
  void scriptIsWindows1252WithCrLfAndEndsWithOneEndLine() {
    QFETCH(int, nr);
    const QByteArray b = Inhoud(nr);
    QVERIFY2(!b.isEmpty(), "the script is missing or empty");
    // Bytes that Windows-1252 leaves undefined, and control characters other than CR and LF.
    for (char c : b) {
      const auto u = static_cast<unsigned char>(c);
      QVERIFY2(u != 0x81 && u != 0x8D && u != 0x8F && u != 0x90 && u != 0x9D, "an undefined Windows-1252 byte");
      QVERIFY2(u >= 0x20 || u == '\r' || u == '\n', "a control character");
    }
    QVERIFY2(b.endsWith("\r\n"), "the last line has no CR LF");
    const QList<QByteArray> regels = b.chopped(1).split('\n');
    for (const QByteArray& r : regels) QVERIFY2(r.endsWith('\r') && r.count('\r') == 1, r.constData());
    QVERIFY(regels.last().contains("[end]"));
    QCOMPARE(b.count("[end]"), 1);

    // Every line is a full line of nine fields or a short line of a command without fields.
    static const QRegularExpression vol(QStringLiteral("^\\d+,[^,]*,[^,]*,[^,]*,'[^']*',[^,]*,[^,]*,[^,]*,[^,]*$"));
    static const QRegularExpression kort(QStringLiteral("^\\d+,\\[(toets|tabel|end)\\]$"));
    const QString tekst = VanWindows1252(b);
    for (QString r : tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      QVERIFY2(vol.match(r).hasMatch() || kort.match(r).hasMatch(), qPrintable(r));
    // The program's word for probability is "vorn"; the everyday word never appears.
    QVERIFY2(!tekst.contains(QStringLiteral("kans"), Qt::CaseInsensitive), "the everyday word for vorn");

    // Section 0 heads the file; the theory sections are exactly the ones the program reaches.
    const std::vector<LesRegel> r = Regels(nr);
    QVERIFY(!r.empty() && Nummer(r.front()) < 100);
    QSet<int> secties;
    bool voorbijNul = false;
    for (const LesRegel& l : r) {
      if (l.Commando == QStringLiteral("[end]")) continue;
      if (Nummer(l) >= 100) voorbijNul = true;
      QVERIFY2(!(voorbijNul && Nummer(l) < 100), "a help line after the theory");
      if (Nummer(l) >= 100) secties.insert(Nummer(l) / 100);
    }
    const std::vector<int>& verwacht = Secties()[std::size_t(nr)];
    QCOMPARE(secties, QSet<int>(verwacht.begin(), verwacht.end()));
  }

  // Each judged question is asked once, by an "[invoer]" line with its number, and the lesson
  // then works out the answer the program expects; no other line of any script uses a judged
  // number for a question.
  void judgedQuestionIsAskedOnceAndAnsweredWithTheExpectedNumber_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("vraag");
    QTest::addColumn<int>("antwoord");
    for (const Gekeurd& g : GekeurdeVragen())
      QTest::addRow("demo%d vraag %d", g.Experiment, g.Nummer) << g.Experiment << g.Nummer << g.Antwoord;
  }
  void judgedQuestionIsAskedOnceAndAnsweredWithTheExpectedNumber() {
    QFETCH(int, nr);
    QFETCH(int, vraag);
    QFETCH(int, antwoord);
    const BekendeVraag* v = ZoekVraag(nr, vraag);
    QVERIFY2(v, "the program does not judge this question");
    QCOMPARE(v->Antwoord, antwoord);

    const std::vector<LesRegel> r = Regels(nr);
    int plek = -1;
    for (int i = 0; i < int(r.size()); ++i)
      if (Nummer(r[std::size_t(i)]) == vraag) {
        QVERIFY2(plek < 0, "the number is used by more than one line");
        plek = i;
      }
    QVERIFY2(plek >= 0, "the question is not asked");
    QCOMPARE(r[std::size_t(plek)].Commando, QStringLiteral("[invoer]"));
    QCOMPARE(r[std::size_t(plek)].X, QStringLiteral("1"));
    QVERIFY(std::find(Secties()[std::size_t(nr)].begin(), Secties()[std::size_t(nr)].end(), vraag / 100) !=
            Secties()[std::size_t(nr)].end());

    // The worked answer follows in the same section, before its next question.
    static const QRegularExpression getal(QStringLiteral("\\d+"));
    bool gevonden = false;
    for (std::size_t i = std::size_t(plek) + 1; i < r.size() && !gevonden; ++i) {
      if (Nummer(r[i]) / 100 != vraag / 100) continue;
      if (r[i].Commando == QStringLiteral("[invoer]")) break;
      for (const QRegularExpressionMatch& m : getal.globalMatch(r[i].Tekst))
        gevonden = gevonden || m.captured().toInt() == antwoord;
    }
    QVERIFY2(gevonden, "the lesson does not work out the expected answer after the question");
  }
  void noOtherQuestionUsesAJudgedNumber() {
    QSet<int> gekeurd;
    for (const Gekeurd& g : GekeurdeVragen()) gekeurd.insert(g.Nummer);
    for (int nr = 0; nr <= 11; ++nr)
      for (const LesRegel& l : Regels(nr)) {
        if (l.Commando != QStringLiteral("[invoer]") || !gekeurd.contains(Nummer(l))) continue;
        QVERIFY2(ZoekVraag(nr, Nummer(l)), qPrintable(QStringLiteral("demo%1, vraag %2").arg(nr).arg(Nummer(l))));
      }
  }

  // The help of the poker lesson lists every result by the caption of its button in the
  // theory's chooser, spelt the same.
  void pokerHelpNamesEachResultAsItsButton_data() {
    QTest::addColumn<QString>("knop");
    for (const PokerResultaat& r : PokerResultaten()) QTest::addRow("%s", r.naam) << r.tekst;
  }
  void pokerHelpNamesEachResultAsItsButton() {
    QFETCH(QString, knop);
    bool genoemd = false;
    for (const LesRegel& l : Regels(8))
      genoemd = genoemd || (Nummer(l) < 100 && l.Commando.isEmpty() && l.Tekst == knop);
    QVERIFY2(genoemd, qPrintable(knop));
  }

  // The lesson opened the way the pupil opens it, Doorgaan pressed and every question answered,
  // rightly or wrongly, runs to its end without a message.
  void lessonRunsToItsEndFromTheProgram_data() {
    QTest::addColumn<int>("nr");
    QTest::addColumn<int>("sectie");
    QTest::addColumn<bool>("goed");
    for (int nr = 0; nr <= 11; ++nr) {
      std::vector<int> modi{-1};
      modi.insert(modi.end(), Secties()[std::size_t(nr)].begin(), Secties()[std::size_t(nr)].end());
      for (int s : modi)
        for (bool goed : {true, false}) {
          const QByteArray modus = s < 0 ? QByteArray("help") : "sectie " + QByteArray::number(s);
          QTest::addRow("demo%d %s, %s antwoorden", nr, modus.constData(), goed ? "goede" : "foute") << nr << s << goed;
        }
    }
  }
  void lessonRunsToItsEndFromTheProgram() {
    QFETCH(int, nr);
    QFETCH(int, sectie);
    QFETCH(bool, goed);
    ZetScherm(SchermMaten{640, 480, {}});
    Toestand s;
    Programma p(s);
    p.MainForm->show();
    // The platform's activation of the main menu arrives late; it must not reach the lesson.
    QApplication::processEvents();
    p.MainForm->FormActivate();
    HelpScherm& h = *p.Uitleg;
    int stappen = 0, vragen = 0;
    proef::Modaal les(&h, [&] {
      if (nr == 8 && sectie > 0) {
        // The poker results are chosen in the theory's own chooser.
        QVERIFY(PokerKeuzePanel(h)->isVisible());
        auto* knop = h.findChild<QPushButton*>(QString::fromLatin1(proef::PokerKnop(sectie)));
        QVERIFY(knop);
        knop->click();
      }
      if (nr > 0) QCOMPARE(h.Sectie(), sectie);
      for (; stappen < 400 && h.isVisible(); ++stappen) {
        if (h.VraagOpen()) {
          ++vragen;
          const BekendeVraag* v = ZoekVraag(nr, h.Les().RegelNummer());
          const int juist = v ? v->Antwoord : 7;
          InvoerVeld(h)->setText(QString::number(goed ? juist : juist + 1));
        }
        ContinueButton(h)->click();
        QApplication::processEvents();
      }
    });
    const QString venster = proef::OpenAlsLeerling(p, nr, sectie);
    QVERIFY2(venster.isEmpty(), qPrintable(venster));
    QVERIFY2(les.Gelukt(), les.Melding());
    QVERIFY2(berichten.isEmpty(), qPrintable(berichten.join(u'\n')));
    QVERIFY2(stappen < 400, "the lesson did not end");
    QVERIFY(!h.isVisible());
    // It ended at its own end: "[end]", or in help mode the first line of the theory.
    if (sectie < 0 && !Secties()[std::size_t(nr)].empty())
      QVERIFY(h.Les().RegelNummer() >= 100);
    else
      QVERIFY(h.Les().Regels().isEmpty() && h.Les().Velden().Commando == QStringLiteral("[end]"));
    if (nr == 7 || nr == 8 || nr == 9) QVERIFY(sectie < 0 || vragen > 0);
  }
};

QTEST_MAIN(LesScripts)
#include "tst_lesscripts.moc"
