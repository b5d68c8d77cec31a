// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
#include <limits>

#include "Getallen.h"

using namespace vorn;

// Checks how numbers turn into text: KortsteVorm for the shortest form, VasteNotatie for a fixed
// number of decimals, and DecimaalTekenVan for the separator that belongs to a locale. Qt Test
// runs a slot whose name ends in _data first, then calls its partner once for each row, which
// fetches the columns by name and compares the result with "verwacht". A fetched name and type
// must therefore match its column exactly. The probability test has no table: it builds its value
// up step by step.
class TestGetallen : public QObject {
  Q_OBJECT

 private slots:
  void shortestForm_data() {
    QTest::addColumn<double>("waarde");
    QTest::addColumn<QChar>("scheiding");
    QTest::addColumn<QString>("verwacht");
    // Typed as QChar because the streamed values must have exactly the types of the columns, in
    // their order; a bare u',' would be a char16_t.
    const QChar komma(u','), punt(u'.');
    QTest::newRow("half") << 0.5 << komma << "0,5";
    QTest::newRow("half met punt") << 0.5 << punt << "0.5";
    QTest::newRow("geheel getal zonder decimalen") << 12.0 << komma << "12";
    QTest::newRow("nul") << 0.0 << komma << "0";
    // Negative zero compares equal to zero but carries a sign bit, which must not reach the text.
    QTest::newRow("min nul") << -0.0 << komma << "0";
    QTest::newRow("negatief") << -2.25 << komma << "-2,25";
    QTest::newRow("k + 0,5") << 9.5 << komma << "9,5";
    // The sum is stored as about 0.30000000000000004; at 15 significant digits only 0.3 is left.
    QTest::newRow("binaire ruis valt weg") << 0.1 + 0.2 << komma << "0,3";
    QTest::newRow("een derde, 15 cijfers") << 1.0 / 3 << komma << "0,333333333333333";
    QTest::newRow("twee derde rondt af") << 2.0 / 3 << komma << "0,666666666666667";
    QTest::newRow("15 cijfers voor de komma") << 123456789012345.0 << komma << "123456789012345";
    QTest::newRow("16 cijfers voor de komma") << 1e15 << komma << "1E15";
    // The notation is chosen after rounding: at 15 digits this becomes 1E15, which needs 16 digits
    // before the comma, so it turns scientific although the value itself is below 1e15.
    QTest::newRow("afronden naar 16 cijfers") << 999999999999999.9 << komma << "1E15";
    QTest::newRow("groot") << 1.25e20 << komma << "1,25E20";
    QTest::newRow("groot met punt") << 1.25e20 << punt << "1.25E20";
    QTest::newRow("0,0001 nog gewoon") << 0.0001 << komma << "0,0001";
    // The plain form ends at 0.0001. The exponent is written without padding or a plus sign,
    // unlike the two-digit one VasteNotatie gives.
    QTest::newRow("0,00001 wetenschappelijk") << 0.00001 << komma << "1E-5";
    QTest::newRow("klein negatief") << -1.5e-7 << komma << "-1,5E-7";
    QTest::newRow("geen getal") << std::numeric_limits<double>::quiet_NaN() << komma << "NAN";
    QTest::newRow("min oneindig") << -std::numeric_limits<double>::infinity() << komma << "-INF";
  }
  void shortestForm() {
    QFETCH(double, waarde);
    QFETCH(QChar, scheiding);
    QTEST(KortsteVorm(waarde, scheiding), "verwacht");
  }

  void fixedNotation_data() {
    QTest::addColumn<double>("waarde");
    QTest::addColumn<int>("decimalen");
    QTest::addColumn<int>("precisie");
    QTest::addColumn<QChar>("scheiding");
    QTest::addColumn<QString>("verwacht");
    const QChar komma(u','), punt(u'.');
    QTest::newRow("vier decimalen, vier cijfers") << 0.123456 << 4 << 4 << komma << "0,1235";
    QTest::newRow("aangevuld met nullen") << 0.5 << 4 << 5 << komma << "0,5000";
    QTest::newRow("aangevuld, punt") << 0.4 << 4 << 5 << punt << "0.4000";
    // Precision counts significant digits and decimals only pad here: 0.4666... becomes 0.47 at
    // two digits, then is filled up to six decimals.
    QTest::newRow("eerst twee cijfers, dan zes decimalen") << 7.0 / 15 << 6 << 2 << komma << "0,470000";
    // Leading zeros do not count as significant digits: 0.0666... keeps 67, not 07.
    QTest::newRow("twee cijfers van 0,0666") << 1.0 / 15 << 6 << 2 << komma << "0,067000";
    QTest::newRow("twee cijfers van 0,09") << 0.09 << 6 << 2 << komma << "0,090000";
    QTest::newRow("twee cijfers van 1") << 1.0 << 6 << 2 << komma << "1,000000";
    QTest::newRow("twee cijfers van 0,2508") << 0.2508 << 4 << 2 << komma << "0,2500";
    QTest::newRow("twee cijfers van 0,99876") << 0.99876 << 4 << 2 << komma << "1,0000";
    // One digit would give 0,1000; the minimum of two gives 0,1200.
    QTest::newRow("precisie 1 telt als 2") << 0.123 << 4 << 1 << komma << "0,1200";
    QTest::newRow("precisie 0 telt als 2") << 0.35 + 0.05 * 1e-3 << 4 << 0 << komma << "0,3500";
    QTest::newRow("decimalen ronden eerder dan precisie") << 12.3456 << 2 << 15 << komma << "12,35";
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0,12.
    QTest::newRow("half weg van nul") << 0.125 << 2 << 15 << komma << "0,13";
    QTest::newRow("negatief half weg van nul") << -0.125 << 2 << 15 << komma << "-0,13";
    QTest::newRow("2,675 is een helft, ook al ligt het binair eronder") << 2.675 << 2 << 15 << komma << "2,68";
    QTest::newRow("geheel, half naar boven") << 12.5 << 0 << 15 << komma << "13";
    QTest::newRow("geen decimalen, geen scheiding") << 2.5 << 0 << 15 << komma << "3";
    QTest::newRow("afronden over de komma") << 9.996 << 2 << 15 << komma << "10,00";
    QTest::newRow("nul") << 0.0 << 2 << 15 << komma << "0,00";
    // The sign has to be judged on the rounded value, or the text would be -0,00.
    QTest::newRow("negatief naar nul zonder minteken") << -0.001 << 2 << 15 << komma << "0,00";
    QTest::newRow("onder de eerste decimaal") << 0.04 << 0 << 15 << komma << "0";
    QTest::newRow("negatief") << -1.5 << 2 << 15 << komma << "-1,50";
    QTest::newRow("klein met veel decimalen") << 0.000123 << 6 << 15 << komma << "0,000123";
    QTest::newRow("groot, binnen de precisie") << 12345.678 << 2 << 15 << komma << "12345,68";
    // Six digits before the comma do not fit in a precision of 4, so the result turns scientific
    // with four significant digits, and the two decimals asked for no longer apply.
    QTest::newRow("meer cijfers voor de komma dan de precisie") << 123456.0 << 2 << 4 << komma << "1,235E05";
    QTest::newRow("gestapt 0,383 met precisie 1") << 0.383 << 4 << 1 << komma << "0,3800";
  }
  void fixedNotation() {
    QFETCH(double, waarde);
    QFETCH(int, decimalen);
    QFETCH(int, precisie);
    QFETCH(QChar, scheiding);
    QTEST(VasteNotatie(waarde, decimalen, precisie, scheiding), "verwacht");
  }

  // A double a few units in the last place below a decimal half must still round as the half it
  // stands for; one single rounding at the tighter limit must stay (two roundings round twice).
  void fixedNotationIgnoresBinaryNoise_data() {
    QTest::addColumn<double>("waarde");
    QTest::addColumn<int>("decimalen");
    QTest::addColumn<int>("precisie");
    QTest::addColumn<QString>("verwacht");
    // BinomPmf(5, 4, 0.7): the exact 0.36015 comes out as 0.36014999999999997.
    QTest::newRow("0,36015 zoals de binomiale kans het geeft") << 0x1.70cb295e9e1bp-2 << 4 << 4 << "0,3602";
    QTest::newRow("0,36015 met ruis van 1e-16 eronder") << 0.36014999999999991 << 4 << 4 << "0,3602";
    QTest::newRow("-0,36015 weg van nul") << -0.36014999999999991 << 4 << 4 << "-0,3602";
    QTest::newRow("0,02835 met ruis") << 5 * 0.7 * 0.3 * 0.3 * 0.3 * 0.3 << 4 << 4 << "0,0284";
    // Only 1e-10 below the half, yet far more than binary noise: any tolerance for noise must stay
    // smaller than this.
    QTest::newRow("echt onder de helft: 0,0217499999") << 0.0217499999 << 4 << 4 << "0,0217";
    QTest::newRow("de helft: 0,02175") << 0.02175 << 4 << 4 << "0,0218";
    QTest::newRow("echt boven de helft: 0,0217500001") << 0.0217500001 << 4 << 4 << "0,0218";
    // Rounding to four digits first would give 0.02175, and then 0,0218 at four decimals. The
    // decimals are the tighter limit, so they alone decide.
    QTest::newRow("0,0217467 rondt eenmaal, op de decimalen") << 0.0217467 << 4 << 4 << "0,0217";
    // Here too two roundings would go wrong: 0.00065 and then 0,0007.
    QTest::newRow("0,00064866: 2 cijfers, 4 decimalen") << 0.00064866 << 4 << 2 << "0,0006";
  }
  void fixedNotationIgnoresBinaryNoise() {
    QFETCH(double, waarde);
    QFETCH(int, decimalen);
    QFETCH(int, precisie);
    QTEST(VasteNotatie(waarde, decimalen, precisie, QLatin1Char(',')), "verwacht");
  }

  // The up and down steps of a probability add 0.05 to whatever is there; the text must not
  // show the binary noise that piles up.
  void probabilityStepsShowClean() {
    double p = 0;
    QStringList teksten;
    for (int i = 0; i < 20; ++i) {
      // The sum is carried on unrounded, so noise builds up over the twenty steps; the cap keeps
      // it from passing 1.
      p = std::min(p + 0.05, 1.0);
      teksten << VasteNotatie(p, 4, 1, u',');
    }
    QCOMPARE(teksten.first(), QStringLiteral("0,0500"));
    // Index 6 is the seventh step, 7 * 0.05 = 0.35.
    QCOMPARE(teksten.at(6), QStringLiteral("0,3500"));
    QCOMPARE(teksten.last(), QStringLiteral("1,0000"));
    // Multiples of 0.05 need two decimals at most, so the last two of the four must be zeros.
    for (const QString& t : teksten) QVERIFY2(t.size() == 6 && t.endsWith(QLatin1String("00")), qPrintable(t));
  }

  void decimalSeparatorOf_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("verwacht");
    QTest::newRow("nl_NL") << QLocale(QStringLiteral("nl_NL")) << QChar(u',');
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << QChar(u'.');
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << QChar(u',');
    // The C locale itself has a point as its decimal sign, but the expected answer is a comma, so
    // this case cannot simply pass on what QLocale reports.
    QTest::newRow("C") << QLocale::c() << QChar(u',');
    QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << QChar(u',');
  }
  void decimalSeparatorOf() {
    QFETCH(QLocale, locale);
    QTEST(DecimaalTekenVan(locale), "verwacht");
  }
};

// Runs on a QCoreApplication, so these tests need no display; code that needs a QGuiApplication
// cannot be tested here.
QTEST_GUILESS_MAIN(TestGetallen)
#include "tst_getallen.moc"
