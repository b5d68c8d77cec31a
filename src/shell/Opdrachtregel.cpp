// SPDX-License-Identifier: GPL-3.0-or-later
#include "Opdrachtregel.h"

#include <QCommandLineParser>
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace vorn {

namespace {

// Answers the command line before a window exists and keeps Qt's messages in check while the
// application is made. The parser learns the program's two options and Qt's own, and the outcome
// is a text with an exit code, or nothing when the program should start. Separately, a guard
// object swaps Qt's message handler for one that queues into a file-level list, and its destructor
// restores the old handler and replays the list. Handler and list are shared, so one guard may
// exist at a time.
QString NaamEnVersie() { return QStringLiteral("Vorn & Simulatie " VORN_VERSIE "\n"); }

QString Gebruik() {
  return QStringLiteral(
      "Gebruik: vorn [-h | -v]\n"
      "  -h, --help     toont deze hulp en stopt\n"
      "  -v, --version  toont de versie en stopt\n"
      "De algemene opties van Qt-programma's, zoals -platform en -style, werken ook.\n");
}

// The options every Qt program takes, which the application removes and acts on itself.
void VoegQtOptiesToe(QCommandLineParser& p) {
  for (const char* naam :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
        "session", "display", "geometry", "style", "stylesheet", "qmljsdebugger", "fontengine", "dialogs"}) {
    // The value name makes the parser take the next argument as the value; without it, "fusion" in
    // "-style fusion" would be refused as a stray argument.
    QCommandLineOption optie(QString::fromLatin1(naam), QString(), QStringLiteral("waarde"));
    optie.setFlags(QCommandLineOption::HiddenFromHelp);
    p.addOption(optie);
  }
  for (const char* naam : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption optie(QString::fromLatin1(naam));
    optie.setFlags(QCommandLineOption::HiddenFromHelp);
    p.addOption(optie);
  }
}

// For "-x" the text is "vorn: onbekende optie 'x'", a blank line and the usage.
OpdrachtregelAntwoord Fout(const QString& wat) {
  return {QStringLiteral("vorn: ") + wat + QStringLiteral("\n\n") + Gebruik(), 2};
}

QtMessageHandler vorigeAfhandeling = nullptr;
struct Bericht {
  QtMsgType soort;
  // Owns its bytes, as the context's pointer need not outlive the handler's call.
  QByteArray categorie;
  QString tekst;
};
QList<Bericht> uitgesteld;

void WachtOpScherm(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
  // Messages queued before a fatal one are dropped with the process.
  if (soort == QtFatalMsg) {
    std::fputs(qPrintable(GeenSchermTekst()), stderr);
    std::fflush(stderr);
    // Qt would abort after this; the program has opened nothing and has nothing to close.
    std::_Exit(1);
  }
  uitgesteld.append({soort, QByteArray(context.category ? context.category : ""), tekst});
}

}  // namespace

std::optional<OpdrachtregelAntwoord> Opdrachtregelantwoord(const QStringList& argumenten) {
  QCommandLineParser p;
  // Qt's own options are written with one dash: -platform is one option, not -p -l -a ...
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hulp({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption versie({QStringLiteral("v"), QStringLiteral("version")}, QString());
  p.addOption(hulp);
  p.addOption(versie);
  VoegQtOptiesToe(p);
  // argumenten[0] is the program itself.
  if (!p.parse(argumenten)) {
    if (!p.unknownOptionNames().isEmpty())
      return Fout(QStringLiteral("onbekende optie '%1'").arg(p.unknownOptionNames().constFirst()));
    // A missing value means the option came last: "vorn -style" names '-style'.
    return Fout(QStringLiteral("de optie '%1' vraagt een waarde").arg(argumenten.value(argumenten.size() - 1)));
  }
  // Checked before the options, so "vorn -h iets" is a mistake with code 2, not a request for
  // help.
  if (!p.positionalArguments().isEmpty())
    return Fout(QStringLiteral("onbekend argument '%1'").arg(p.positionalArguments().constFirst()));
  // The first of the two counts.
  for (const QString& naam : p.optionNames()) {
    // The names come in typed order and spelling: "-v --help" gives the version, and a Qt option
    // is passed over.
    if (versie.names().contains(naam)) return OpdrachtregelAntwoord{NaamEnVersie(), 0};
    if (hulp.names().contains(naam))
      return OpdrachtregelAntwoord{
          NaamEnVersie() + QStringLiteral("Vornen leren met elf gesimuleerde experimenten, voor de wiskundeles.\n\n") +
              Gebruik(),
          0};
  }
  return std::nullopt;
}

QString GeenSchermTekst() {
  return QStringLiteral("vorn: Vorn & Simulatie heeft een grafische sessie nodig en kan hier geen venster openen.\n");
}

Schermwacht::Schermwacht() { vorigeAfhandeling = qInstallMessageHandler(WachtOpScherm); }

Schermwacht::~Schermwacht() {
  // Restored before the replay, so that messages raised meanwhile are not queued again.
  qInstallMessageHandler(vorigeAfhandeling);
  // Empties the shared list, leaving nothing for a later guard to repeat.
  const QList<Bericht> berichten = std::exchange(uitgesteld, {});
  for (const Bericht& b : berichten) {
    const QMessageLogContext context(nullptr, 0, nullptr, b.categorie.constData());
    if (vorigeAfhandeling)
      vorigeAfhandeling(b.soort, context, b.tekst);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(b.soort, context, b.tekst)));
  }
}

}  // namespace vorn
