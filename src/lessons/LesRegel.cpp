// SPDX-License-Identifier: GPL-3.0-or-later
#include "LesRegel.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace vorn {

namespace {

// The part of `s` before the first `teken`, taking it and the separator off `s`. Without the
// separator the field is empty and `s` stays as it is, so later words shift into later fields.
QString Neem(QString& s, QChar teken) {
  const qsizetype p = s.indexOf(teken);
  if (p < 0) return QString();
  QString veld = s.left(p);
  s.remove(0, p + 1);
  return veld;
}

QString MetScheiding(QString veld, QChar scheiding) {
  const qsizetype p = veld.indexOf(u'.');
  if (p >= 0) veld[p] = scheiding;
  return veld;
}

}  // namespace

TColor LesKleur(const QString& woord) {
  static const std::array<std::pair<const char16_t*, TColor>, 13> tabel{{
      {u"Blue", clBlue},
      {u"Red", clRed},
      {u"Black", clBlack},
      {u"Yellow", clYellow},
      {u"Fuchsia", clFuchsia},
      {u"Purple", clPurple},
      {u"Olive", clOlive},
      {u"Lime", clLime},
      {u"Aqua", clAqua},
      {u"Blank", clBtnFace},
      {u"Gray", clGray},
      {u"Teal", clTeal},
      {u"Green", clGreen},
  }};
  for (const auto& [naam, kleur] : tabel)
    if (woord == QStringView(naam)) return kleur;
  return clWhite;
}

void LeesRegel(const QString& regel, QChar scheiding, LesRegel& v) {
  QString s = regel;
  v.Nummer = Neem(s, u',');
  if (!s.contains(u',')) {
    v.Commando = s;
    return;
  }
  v.Commando = Neem(s, u',');
  v.X = MetScheiding(Neem(s, u','), scheiding);
  const bool metKomma = s.contains(u',');
  v.Y = MetScheiding(Neem(s, u','), scheiding);
  if (metKomma) s.remove(0, 1);  // the opening quote of the text
  const bool metQuote = s.contains(u'\'');
  v.Tekst = Neem(s, u'\'');
  if (metQuote) s.remove(0, 1);  // the comma behind the text
  v.Grootte = MetScheiding(Neem(s, u','), scheiding);
  v.Kleur = Neem(s, u',');
  v.Stijl = Neem(s, u',');
  v.Doel = s;
  v.KleurWaarde = LesKleur(v.Kleur);
}

bool LeesbareRegel(QStringView regel) {
  // The number and the command as LeesRegel splits them: without a comma the whole line is the
  // command and the number is empty.
  const qsizetype komma = regel.indexOf(u',');
  QStringView commando = komma < 0 ? regel : regel.mid(komma + 1);
  if (const qsizetype eind = commando.indexOf(u','); komma >= 0 && eind >= 0) commando = commando.left(eind);
  int nummer = 0;
  return commando == u"[end]" || (komma >= 0 && LeesHeelGetal(regel.left(komma), nummer));
}

QString Citaat(QStringView veld) {
  constexpr qsizetype Langst = 40;
  if (veld.size() <= Langst) return u'\'' + veld.toString() + u'\'';
  // Never half a character: a surrogate pair stays whole or goes.
  const qsizetype n = veld[Langst - 1].isHighSurrogate() ? Langst - 1 : Langst;
  return u'\'' + veld.left(n).toString() + QStringLiteral("…'");
}

bool LeesHeelGetal(QStringView tekst, int& waarde) {
  qsizetype i = 0;
  const qsizetype n = tekst.size();
  while (i < n && (tekst[i] == u' ' || tekst[i] == u'\t')) ++i;
  bool negatief = false;
  if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) negatief = tekst[i++] == u'-';
  if (i == n) return false;
  long long getal = 0;
  for (; i < n; ++i) {
    const char16_t c = tekst[i].unicode();
    if (c < u'0' || c > u'9') return false;
    getal = getal * 10 + (c - u'0');
    if (getal > 1LL + std::numeric_limits<int>::max()) return false;
  }
  if (negatief) getal = -getal;
  if (getal > std::numeric_limits<int>::max() || getal < std::numeric_limits<int>::min()) return false;
  waarde = int(getal);
  return true;
}

bool LeesReeelGetal(const QString& tekst, QChar scheiding, double& waarde) {
  QString t = tekst.trimmed();
  if (scheiding != u'.') {
    // A point is no decimal mark here, so that "2.5.1" or a stray point still fails.
    if (t.contains(u'.')) return false;
    t.replace(scheiding, u'.');
  }
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(d)) return false;
  waarde = d;
  return true;
}

}  // namespace vorn
