#include "Lancement.h"

#include "../common/SaisiesCommunes.h"

#include "OutilsNombresEnLettres.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace lettrane;

namespace {

using Arguments = std::vector<std::string>;

// The second line of every usage error, which the loop over those errors appends to the message of
// each row.
const std::string kAstuce =
    "Saisissez \u00ab lettrane-cli --help \u00bb pour plus d'informations.\n";

// The engine's Windows-1252 words in UTF-8.
std::string utf8(const std::string& windows1252) {
    // From 0xA0 up, a Windows-1252 byte equals its Unicode code point, so two UTF-8 bytes can be
    // computed without a table: 0xE9 (é) gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    std::string texte;
    for (const char c : windows1252) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80) {
            texte += c;
        } else {
            // Bytes 0x80 to 0x9F stand for characters with other code points (0x80 is the euro
            // sign, U+20AC), which the sum below would get wrong. The check marks the test as
            // failed but lets the conversion go on.
            EXPECT_GE(octet, 0xA0) << "a byte the engine never writes";
            texte += static_cast<char>(0xC0 | octet >> 6);
            texte += static_cast<char>(0x80 | (octet & 0x3F));
        }
    }
    return texte;
}

TEST(LettraneCli, ValuesAsArgumentsAndOnStandardInput) {
    const Resultat arguments = lancer({"0", "21", "1971"});
    EXPECT_EQ(arguments.sortie, "z\u00e9ro\nvingt et un\nmille neuf cent soixante et onze\n");
    EXPECT_EQ(arguments.erreurs, "");
    EXPECT_EQ(arguments.code, 0);

    // A blank line gives a blank line; a last line may lack its newline;
    // CR LF line ends are cleaned like any low byte at the end.
    const Resultat entree = lancer({}, "0\n\n  1 000 \r\n\t-2\n80");
    // Five lines in, five lines out. The "-2" needs no "--" before it here, since a line of
    // standard input is not taken for an option.
    EXPECT_EQ(entree.sortie, "z\u00e9ro\n\nmille\nmoins deux\nquatre-vingts\n");
    EXPECT_EQ(entree.erreurs, "");
    EXPECT_EQ(entree.code, 0);

    // Empty input holds no line at all, so not even a blank line comes out.
    EXPECT_EQ(lancer({}, "").sortie, "");
}

TEST(LettraneCli, ModesAndWordingFlags) {
    // One launch for each row, with one line of output for each value in the order given. A "--"
    // comes before negative values, which would otherwise be refused as unknown options. Extra
    // decimals of an amount are neither simply rounded nor simply cut: 1,40995 euro is expected
    // with 41 centimes, but 1,0159 Tunisian dinar with 15 millimes. The last row has its option
    // after the value and shortened, and it still governs that value.
    const struct {
        Arguments arguments;
        std::string attendu;
    } lignes[] = {
        {{"9223372036854775807"},
         "neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
         "trente-six milliards huit cent cinquante-quatre millions sept cent soixante-quinze "
         "mille huit cent sept\n"},
        {{"--", "-9223372036854775808"},
         "moins neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
         "trente-six milliards huit cent cinquante-quatre millions sept cent soixante-quinze "
         "mille huit cent huit\n"},
        {{"--", "-5"}, "moins cinq\n"},
        {{"$FF", "0x10"}, "deux cent cinquante-cinq\nseize\n"},
        {{"--feminin", "21", "1"}, "vingt et une\nune\n"},
        {{"--septante", "71"}, "septante et un\n"},
        {{"--annee", "1980", "--centaines", "1984"},
         "dix-neuf cent quatre-vingt\ndix-neuf cent quatre-vingt-quatre\n"},
        {{"--annee", "--mil", "1990", "2000"}, "mil neuf cent quatre-vingt-dix\ndeux mille\n"},
        {{"--date", "--acte", "15/12/2026 14:30"},
         "l'an deux mille vingt-six, le quinze d\u00e9cembre, \u00e0 quatorze heures trente\n"},
        {{"--date", "1er janvier 2027", "2026-12-15T12:00"},
         "le premier janvier deux mille vingt-sept\n"
         "le quinze d\u00e9cembre deux mille vingt-six \u00e0 midi\n"},
        {{"--pourcent", "12,5 %", "2 \u2030"}, "douze virgule cinq pour cent\ndeux pour mille\n"},
        {{"--fraction", "--feminin", "3/4", "2 1/2"}, "trois quarts\ndeux et demie\n"},
        {{"--devise=vuv", "2"}, "deux vatu\n"},
        {{"--lire", "dix-neuf cent quatre-vingt-quatre", "l'an mil neuf cent, le premier mai",
          "trois virgule cinq pour cent", "deux et trois quarts"},
         "1984\n1900-05-01\n3,5 %\n2 3/4\n"},
        {{"--lire", "--corriger", "Mil"}, "mille\n"},
        {{"--octante", "80", "81"}, "octante\noctante et un\n"},
        {{"--huitante", "80"}, "huitante\n"},
        {{"--nonante", "91"}, "nonante et un\n"},
        {{"--belgique", "71", "80", "97"}, "septante et un\nquatre-vingts\nnonante-sept\n"},
        {{"--suisse", "71", "80", "97"}, "septante et un\nhuitante\nnonante-sept\n"},
        {{"--euro", "2000000,5"}, "deux millions d'euros et cinquante centimes\n"},
        {{"--euro", "1.5", "1,5"},
         "un euro et cinquante centimes\nun euro et cinquante centimes\n"},
        {{"--franc", "1,01"}, "un franc et un centime\n"},
        {{"--franc", "--septante", "71"}, "septante et un francs et z\u00e9ro centime\n"},
        {{"--euro", "1,40995"}, "un euro et quarante et un centimes\n"},
        // The 1990 spelling in every mode, and ordinals.
        {{"--rectifiee", "21", "1971", "200000000", "--", "-21"},
         "vingt-et-un\nmille-neuf-cent-soixante-et-onze\ndeux-cents millions\nmoins "
         "vingt-et-un\n"},
        {{"--rectifiee", "--euro", "2300,51"},
         "deux-mille-trois-cents euros et cinquante-et-un centimes\n"},
        {{"--ordinal", "1", "21", "80", "200", "1000000"},
         "premier\nvingt et uni\u00e8me\nquatre-vingti\u00e8me\ndeux "
         "centi\u00e8me\nmillioni\u00e8me\n"},
        {{"--ordinal", "--feminin", "1"}, "premi\u00e8re\n"},
        {{"--ordinal", "--belgique", "71", "90"}, "septante et uni\u00e8me\nnonanti\u00e8me\n"},
        {{"--ordinal", "--rectifiee", "21", "201"},
         "vingt-et-uni\u00e8me\ndeux-cent-uni\u00e8me\n"},
        // Currencies of the table, in any case; amounts without their zero part.
        {{"--devise=GBP", "1,01", "21", "0,5"},
         "une livre sterling et un penny\nvingt et une livres sterling et z\u00e9ro penny\n"
         "z\u00e9ro livre sterling et cinquante pence\n"},
        {{"--devise=htg", "201"}, "deux cent une gourdes et z\u00e9ro centime\n"},
        {{"--devise", "Tnd", "21", "1.015", "1,0159"},
         "vingt et un dinars tunisiens et z\u00e9ro millime\nun dinar tunisien et quinze "
         "millimes\nun dinar tunisien et quinze millimes\n"},
        {{"--devise=XOF", "1500,5"}, "mille cinq cents francs CFA\n"},
        {{"--devise=CAD", "1000000"}, "un million de dollars canadiens et z\u00e9ro cent\n"},
        {{"--devise=EUR", "--euro", "2000000,5"}, "deux millions d'euros et cinquante centimes\n"},
        {{"--devise=FRF", "1,01"}, "un franc et un centime\n"},
        {{"--euro", "--sans-zero", "1000", "0,50", "0"},
         "mille euros\ncinquante centimes\nz\u00e9ro euro\n"},
        {{"--devise=gbp", "--sans-zero", "0,01"}, "un penny\n"},
        // Decimal numbers, digits as typed.
        {{"--decimal", "12,5", "0,05", "3,14159", "1.50", "2,0", "7", "--", "-0,5"},
         "douze virgule cinq\nz\u00e9ro virgule z\u00e9ro cinq\ntrois virgule quatorze mille "
         "cent cinquante-neuf\nun virgule cinquante\ndeux virgule z\u00e9ro\nsept\nmoins "
         "z\u00e9ro virgule cinq\n"},
        {{"--decimal", "--rectifiee", "71,21"}, "soixante-et-onze virgule vingt-et-un\n"},
        {{"--decimal", "--belgique", "71,91"}, "septante et un virgule nonante et un\n"},
        // Abbreviated and plural ordinals.
        {{"--ordinal", "--abrege", "1", "2", "21", "100", "1000000"},
         "1er\n2e\n21e\n100e\n1000000e\n"},
        {{"--ordinal", "--abrege", "--feminin", "1"}, "1re\n"},
        {{"--ordinal", "--abrege", "--pluriel", "1", "2"}, "1ers\n2es\n"},
        {{"--ordinal", "--abrege", "--pluriel", "--feminin", "1"}, "1res\n"},
        {{"--ordinal", "--pluriel", "1", "2", "21", "80", "1000000"},
         "premiers\ndeuxi\u00e8mes\nvingt et uni\u00e8mes\nquatre-vingti\u00e8mes\n"
         "millioni\u00e8mes\n"},
        {{"--ordinal", "--pluriel", "--feminin", "1"}, "premi\u00e8res\n"},
        // Options and values in any order, and unique abbreviations.
        {{"71", "--sept"}, "septante et un\n"},
    };
    for (const auto& l : lignes) {
        const Resultat r = lancer(l.arguments);
        std::string texte;
        // Only for the failure messages: the joined arguments tell which row went wrong.
        for (const auto& a : l.arguments)
            texte += a + ' ';
        EXPECT_EQ(r.sortie, l.attendu) << texte;
        // No row of this table may produce a message, not even those where an amount loses
        // decimals, since none of them asks for warn or fail.
        EXPECT_EQ(r.erreurs, "") << texte;
        EXPECT_EQ(r.code, 0) << texte;
    }
}

// Lines of standard input go through the batch's inline path; each option
// must give them the words it gives the same values on the command line.
TEST(LettraneCli, LinesReadAsArguments) {
    // The values include both ends of the signed 64-bit range, one text that is not a number, and
    // zero and negatives, which have no ordinal.
    const Arguments valeurs{
        "0",  "1", "21", "-71", "80", "1000000", "9223372036854775807", "-9223372036854775808",
        "12a"};
    // The first, empty set checks the default wording; the others combine options that change the
    // words themselves.
    const Arguments options[] = {{},
                                 {"--feminin"},
                                 {"--rectifiee"},
                                 {"--belgique", "--feminin"},
                                 {"--suisse", "--rectifiee"},
                                 {"--ordinal"},
                                 {"--ordinal", "--abrege", "--pluriel"}};
    std::string entree;
    for (const auto& v : valeurs)
        entree += v + '\n';
    for (const auto& o : options) {
        Arguments arguments = o;
        // Gives a refused value back as typed instead of stopping, so every value yields one line
        // in every option set. It must be added before the "--" below, after which it would count
        // as a value.
        arguments.push_back("--invalid=ignore");
        // With options but no value among its arguments, the program reads standard input.
        const Resultat lignes = lancer(arguments, entree);
        // Ends the options, so that "-71" and the lowest 64-bit number are taken as values.
        arguments.push_back("--");
        arguments.insert(arguments.end(), valeurs.begin(), valeurs.end());
        const Resultat valeursEnArguments = lancer(arguments);
        std::string texte;
        for (const auto& a : o)
            texte += a + ' ';
        // The two runs are compared with each other, not with written-out texts; the wording
        // itself is pinned by the tables of the other tests.
        EXPECT_EQ(lignes.sortie, valeursEnArguments.sortie) << texte;
        // One line for each entry of valeurs: this 9 has to change with that list. It also rules
        // out two outputs that agree only because both are empty or cut short.
        EXPECT_EQ(std::count(lignes.sortie.begin(), lignes.sortie.end(), '\n'), 9) << texte;
    }
}

TEST(LettraneCli, UsageErrorsExitOneWithAHint) {
    // Shared by the rows that join --feminin to a mode without gender agreement, here amounts and
    // decimal numbers.
    const std::string kFeminin = "l'option \u00ab --feminin \u00bb ne vaut que pour les nombres "
                                 "entiers, les ordinaux et les fractions";
    // The messages stand here without the program's name, which the loop adds. Some rows show what
    // the program understood rather than what was typed: --suisse with --octante is reported as a
    // clash with --huitante, which --suisse implies. An abbreviation must fit one option only:
    // "--s" could be --septante, --suisse or --sans-zero, and "--de" could be --decimal or
    // --devise, so both are refused.
    const struct {
        Arguments arguments;
        std::string message;
    } lignes[] = {
        {{"--octante", "--huitante", "80"},
         "les options \u00ab --octante \u00bb et \u00ab --huitante \u00bb s'excluent"},
        {{"--suisse", "--octante", "80"},
         "les options \u00ab --octante \u00bb et \u00ab --huitante \u00bb s'excluent"},
        {{"--euro", "--franc", "1"}, "--euro et --franc s'excluent"},
        {{"--annee", "--date", "1"}, "--annee et --date s'excluent"},
        {{"--pourcent", "--euro", "1"}, "--pourcent et --euro s'excluent"},
        {{"--fraction", "--decimal", "1"}, "--fraction et --decimal s'excluent"},
        {{"--mil", "1990"},
         "l'option \u00ab --mil \u00bb ne vaut que pour les ann\u00e9es et les dates"},
        {{"--centaines", "--pourcent", "1"},
         "l'option \u00ab --centaines \u00bb ne vaut que pour les ann\u00e9es et les dates"},
        {{"--acte", "--annee", "1990"}, "l'option \u00ab --acte \u00bb ne vaut que pour les dates"},
        {{"--annee", "--ordinal", "1990"}, "--ordinal ne vaut que pour les nombres entiers"},
        {{"--euro", "--feminin", "1"}, kFeminin},
        {{"--ordinal", "--euro", "1"}, "--ordinal ne vaut que pour les nombres entiers"},
        {{"--franc", "--ordinal", "1"}, "--ordinal ne vaut que pour les nombres entiers"},
        {{"--bidule", "1"}, "option non reconnue ou ambigu\u00eb \u00ab --bidule \u00bb"},
        {{"--s", "1"}, "option non reconnue ou ambigu\u00eb \u00ab --s \u00bb"},
        {{"-5"},
         "option non reconnue \u00ab -5 \u00bb ; pour une valeur n\u00e9gative, "
         "\u00e9crivez \u00ab -- -5 \u00bb"},
        {{"--invalid"}, "l'option \u00ab --invalid \u00bb demande un argument"},
        {{"--invalid=jamais", "1"},
         "mode invalide pour --invalid : \u00ab jamais \u00bb (abort, fail, warn ou ignore)"},
        {{"--euro=2", "1"}, "l'option \u00ab --euro \u00bb ne prend pas d'argument"},
        {{"--devise=XYZ", "1"},
         "devise inconnue pour --devise : \u00ab XYZ \u00bb (EUR, FRF, CHF, CAD, USD, GBP, XOF, "
         "XAF, XPF, MAD, DZD, TND, CDF, HTG, GNF, BIF, DJF, KMF, LBP, MGA, MRU, MUR, RWF, SCR, "
         "VUV, BEF, LUF)"},
        {{"--devise"}, "l'option \u00ab --devise \u00bb demande un argument"},
        {{"--euro", "--devise=gbp", "1"}, "--euro et --devise=gbp s'excluent"},
        {{"--devise=CHF", "--franc", "1"}, "--devise=CHF et --franc s'excluent"},
        {{"--decimal", "--devise=USD", "1"}, "--decimal et --devise=USD s'excluent"},
        {{"--decimal", "--feminin", "1"}, kFeminin},
        {{"--decimal", "--ordinal", "1"}, "--ordinal ne vaut que pour les nombres entiers"},
        {{"--abrege", "1"}, "l'option \u00ab --abrege \u00bb ne vaut que pour les ordinaux"},
        {{"--pluriel", "1"}, "l'option \u00ab --pluriel \u00bb ne vaut que pour les ordinaux"},
        {{"--sans-zero", "1"}, "l'option \u00ab --sans-zero \u00bb ne vaut que pour les montants"},
        {{"--decimal", "--sans-zero", "1"},
         "l'option \u00ab --sans-zero \u00bb ne vaut que pour les montants"},
        {{"--tronquer", "1"}, "l'option \u00ab --tronquer \u00bb ne vaut que pour les montants"},
        {{"--decimal=1", "1"}, "l'option \u00ab --decimal \u00bb ne prend pas d'argument"},
        {{"--de", "1"}, "option non reconnue ou ambigu\u00eb \u00ab --de \u00bb"},
    };
    for (const auto& l : lignes) {
        const Resultat r = lancer(l.arguments);
        // Code 1 keeps a wrong command line apart from invalid input, which gives 2.
        EXPECT_EQ(r.code, 1) << l.message;
        // Nothing is worded, even where the value itself is good: the options are judged before
        // any value is written.
        EXPECT_EQ(r.sortie, "") << l.message;
        // The whole error stream is compared, so the message and the hint must be the only two
        // lines.
        EXPECT_EQ(r.erreurs, "lettrane-cli: " + l.message + "\n" + kAstuce);
    }
}

TEST(LettraneCli, HelpAndVersion) {
    const Resultat aide = lancer({"--help"});
    EXPECT_EQ(aide.code, 0);
    EXPECT_EQ(aide.erreurs, "");
    // Only the first line is pinned word for word; the rest of the help can be reworded as long as
    // the names searched for below remain.
    EXPECT_TRUE(aide.sortie.starts_with("Usage : lettrane-cli [OPTION]... [VALEUR]...\n"));
    // A list kept by hand: an option is checked here only once it has been added. Those that take
    // an argument are searched for with their placeholder, so that it must be shown too.
    for (const char* option :
         {"--euro", "--franc", "--feminin", "--septante", "--octante", "--huitante", "--nonante",
          "--belgique", "--suisse", "--rectifiee", "--ordinal", "--invalid=MODE", "--devise=CODE",
          "--sans-zero", "--decimal", "--abrege", "--pluriel", "Exemples"})
        EXPECT_NE(aide.sortie.find(option), std::string::npos) << option;

    // The version stamped in the executable's own note.
    const Resultat version = lancer({"--version"});
    // The macro is joined to the texts around it by literal concatenation, so it has to expand to
    // a string literal.
    EXPECT_EQ(version.sortie, "lettrane-cli (Lettrane) " LETTRANE_VERSION "\n");
    EXPECT_EQ(version.code, 0);
}

// numfmt's --invalid modes: the streams and the exit code of each.
TEST(LettraneCli, InvalidInputModes) {
    const std::string entree = "1\n12a\n2\n1e3\n3\n";
    // The output of the modes that go on: good lines in words, bad lines in their own place
    // exactly as they came.
    const std::string mots = "un\n12a\ndeux\n1e3\ntrois\n";
    const std::string message2 =
        "lettrane-cli: ligne 2 : \u00ab 12a \u00bb n'est pas un nombre entier correct\n";
    const std::string message4 =
        "lettrane-cli: ligne 4 : \u00ab 1e3 \u00bb n'est pas un nombre entier correct\n";
    const struct {
        Arguments arguments;
        std::string sortie, erreurs;
        int code;
    } lignes[] = {
        {{}, "un\n", message2, 2},
        {{"--invalid=abort"}, "un\n", message2, 2},
        {{"--invalid=fail"}, mots, message2 + message4, 2},
        {{"--invalid", "warn"}, mots, message2 + message4, 0},
        {{"--invalid=ignore"}, mots, "", 0},
    };
    for (const auto& l : lignes) {
        const Resultat r = lancer(l.arguments, entree);
        // Works for both spellings of the option, "--invalid=fail" and "--invalid" "warn", because
        // the mode is in the last argument either way.
        const std::string mode = l.arguments.empty() ? "(default)" : l.arguments.back();
        EXPECT_EQ(r.sortie, l.sortie) << mode;
        EXPECT_EQ(r.erreurs, l.erreurs) << mode;
        EXPECT_EQ(r.code, l.code) << mode;
    }

    // There is no ordinal of 0 or of a negative value.
    const Resultat ordinal = lancer({"--ordinal", "--invalid=fail"}, "2\n0\n-3\n");
    // Both refused values are well-formed integers; they are given back as typed all the same, and
    // each is named by its line.
    EXPECT_EQ(ordinal.sortie, "deuxi\u00e8me\n0\n-3\n");
    EXPECT_EQ(ordinal.erreurs,
              "lettrane-cli: ligne 2 : \u00ab 0 \u00bb n'a pas d'ordinal (1 ou plus)\n"
              "lettrane-cli: ligne 3 : \u00ab -3 \u00bb n'a pas d'ordinal (1 ou plus)\n");
    EXPECT_EQ(ordinal.code, 2);

    // Values given as arguments are named by their rank; amounts have their message.
    const Resultat arguments = lancer({"--euro", "--invalid=fail", "1", "1,2,3"});
    // The rank counts values only: "1,2,3" is the fourth word after the program's name but
    // argument 2, as the two options are left out.
    EXPECT_EQ(arguments.sortie, "un euro et z\u00e9ro centime\n1,2,3\n");
    EXPECT_EQ(arguments.erreurs, "lettrane-cli: argument 2 : \u00ab 1,2,3 \u00bb n'est pas une "
                                 "valeur mon\u00e9taire correcte\n");
    EXPECT_EQ(arguments.code, 2);

    // Decimal numbers have theirs: no exponent, at most 18 decimals.
    const Resultat decimal =
        lancer({"--decimal", "--invalid=warn"}, "1,5e3\n0,1234567890123456789\n0,5\n");
    // The second line has 19 decimals, one more than allowed, and is refused rather than
    // shortened.
    EXPECT_EQ(decimal.sortie, "1,5e3\n0,1234567890123456789\nz\u00e9ro virgule cinq\n");
    EXPECT_EQ(decimal.erreurs,
              "lettrane-cli: ligne 1 : \u00ab 1,5e3 \u00bb n'est pas un nombre d\u00e9"
              "cimal correct\n"
              "lettrane-cli: ligne 2 : \u00ab 0,1234567890123456789 \u00bb n'est pas un nombre "
              "d\u00e9"
              "cimal correct\n");
    EXPECT_EQ(decimal.code, 0);

    // What lies below a currency's smallest unit is written without, and
    // named under warn and fail.
    const std::string xof = "1000000,99\n5,00\n";
    // Only the first line loses something; "5,00" has nothing but zeros below the franc and must
    // not be named.
    const std::string perte = "lettrane-cli: ligne 1 : \u00ab 1000000,99 \u00bb perd 0,99 : rien "
                              "ne s'\u00e9"
                              "crit sous le franc CFA\n";
    // A loss is not treated as invalid input. The default mode, which would stop at a bad line
    // with code 2, here words both lines, says nothing and ends with 0.
    const struct {
        Arguments arguments;
        std::string erreurs;
        int code;
    } pertes[] = {
        {{"--devise=XOF"}, "", 0},
        {{"--devise=XOF", "--invalid=ignore"}, "", 0},
        {{"--devise=XOF", "--invalid=warn"}, perte, 0},
        {{"--devise=XOF", "--invalid=fail"}, perte, 2},
    };
    for (const auto& p : pertes) {
        const Resultat r = lancer(p.arguments, xof);
        // The words are the same in every mode; only the messages and the exit code depend on it.
        EXPECT_EQ(r.sortie, "un million de francs CFA\ncinq francs CFA\n") << p.arguments.back();
        EXPECT_EQ(r.erreurs, p.erreurs) << p.arguments.back();
        EXPECT_EQ(r.code, p.code) << p.arguments.back();
    }
    const Resultat centimes = lancer({"--euro", "--invalid=warn", "1,019", "1e-3", "1,010"});
    // Two messages for three values: the last digit of 1,010 is a zero, so nothing is lost there.
    // The second value also shows that amounts accept an exponent, which whole and decimal numbers
    // refuse.
    EXPECT_EQ(centimes.erreurs,
              "lettrane-cli: argument 1 : \u00ab 1,019 \u00bb perd 0,009 : rien ne s'\u00e9"
              "crit sous le centime\n"
              "lettrane-cli: argument 2 : \u00ab 1e-3 \u00bb perd 0,001 : rien ne s'\u00e9"
              "crit sous le centime\n");
    // Between two fifths of an ariary, the odd tenth is lost as well.
    const Resultat ariary = lancer({"--devise=MGA", "--invalid=fail", "0,3", "1,4", "1,35"});
    // An iraimbilanja is a fifth of an ariary, 0,2. So 0,3 is one of them with 0,1 left over, 1,4
    // is one ariary and exactly two, and 1,35 is one ariary and one with 0,15 left over.
    EXPECT_EQ(ariary.sortie, "z\u00e9ro ariary et un iraimbilanja\n"
                             "un ariary et deux iraimbilanja\n"
                             "un ariary et un iraimbilanja\n");
    // Argument 2 comes out even and is not named.
    EXPECT_EQ(ariary.erreurs,
              "lettrane-cli: argument 1 : \u00ab 0,3 \u00bb perd 0,1 : rien ne s'\u00e9"
              "crit sous l'iraimbilanja\n"
              "lettrane-cli: argument 3 : \u00ab 1,35 \u00bb perd 0,15 : rien ne s'\u00e9"
              "crit sous l'iraimbilanja\n");
    // Code 2 although all three amounts were worded: under fail a loss is enough.
    EXPECT_EQ(ariary.code, 2);
}

TEST(LettraneCli, Utf8WhateverTheLocale) {
    // «zéro» comes out as UTF-8 bytes.
    EXPECT_EQ(lancer({"0"}).sortie, "z\xC3\xA9ro\n");
    // A character outside Windows-1252, or bytes that are not UTF-8, make
    // their line invalid; the line is given back unchanged.
    // The spaces of French typography read as spaces.
    const Resultat r = lancer({"--invalid=warn"}, "1\u2007000\n\xFF\n1\u00a0000\n1\u202F000\n5\n");
    EXPECT_EQ(r.sortie, "1\u2007000\n\xFF\nmille\nmille\ncinq\n");
    // The stray byte is shown as an escape in the message, but comes out raw on standard output.
    EXPECT_EQ(r.erreurs,
              "lettrane-cli: ligne 1 : \u00ab 1\u2007000 \u00bb contient un caract\u00e8re que "
              "Lettrane ne sait pas lire\n"
              "lettrane-cli: ligne 2 : \u00ab \\xFF \u00bb contient un caract\u00e8re que "
              "Lettrane ne sait pas lire\n");
    EXPECT_EQ(r.code, 0);
}

// Words with accents and input lines given back unchanged, mixed over many
// buffers' worth of output: each is written once, in UTF-8.
TEST(LettraneCli, AccentsAndLinesGivenBackAcrossBuffers) {
    // The four kinds of line take turns, 7,500 of each. One round writes 6 + 6 + 3 + 2 = 17 bytes,
    // 127,500 in all. As 17 is odd, the edges of a buffer whose size is a power of two fall at
    // different places in the round, among them the middle of an accented letter.
    std::string entree, attendu;
    for (int i = 0; i < 30'000; ++i) {
        // The input is on the left, the expected output on the right. The last pair is a lone byte
        // that is not UTF-8: it must come back as that one byte, not converted to a two-byte é.
        const char* const lignes[][2] = {
            {"0", "z\u00e9ro"},
            {"\u20ac\u00e9", "\u20ac\u00e9"},
            {"1", "un"},
            {"\xE9", "\xE9"},
        };
        const auto& l = lignes[i % 4];
        entree += std::string(l[0]) + '\n';
        attendu += std::string(l[1]) + '\n';
    }
    const Resultat r = lancer({"--invalid=ignore"}, entree);
    // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(r.sortie == attendu);
    EXPECT_EQ(r.code, 0);
}

// Which characters read as Windows-1252 (and then fail as numbers), and which
// make their line unreadable.
TEST(LettraneCli, Windows1252RepertoireOnInput) {
    // The control character U+0081 is quoted by its escapes.
    const struct {
        // These have a place in Windows-1252, several of them (€, ‰, Ÿ, ž) in the range 0x80 to
        // 0x9F, where bytes and code points differ. They are read, and then refused as numbers.
        std::string texte, cite;
    } lisibles[] = {
        {"\u20ac", "\u20ac"}, {"\u201a", "\u201a"}, {"\u2030", "\u2030"},
        {"\u0178", "\u0178"}, {"\u017e", "\u017e"}, {"1\u00a0a", "1\u00a0a"},
        {"\u00e9", "\u00e9"}, {"\u00ff", "\u00ff"}, {"\u0081", "\\xC2\\x81"},
    };
    // Bytes that are not UTF-8 are quoted by their escapes.
    const struct {
        // The first three are proper characters with no place in Windows-1252. The others are
        // malformed: an overlong form, a surrogate, a sequence cut short, and one beyond the last
        // code point.
        std::string texte, cite;
    } illisibles[] = {
        {"\u0100", "\u0100"},
        {"\u2007", "\u2007"},
        {"\U0001F600", "\U0001F600"},
        {"\xC0\x80", "\\xC0\\x80"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"\xE2\x82", "\\xE2\\x82"},
        {"\xF5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
    };
    // Each text is refused in both tables, so only the wording of the message tells whether it was
    // read.
    for (const auto& c : lisibles)
        EXPECT_EQ(lancer({c.texte}).erreurs, "lettrane-cli: argument 1 : \u00ab " + c.cite +
                                                 " \u00bb n'est pas un nombre entier correct\n");
    for (const auto& c : illisibles)
        EXPECT_EQ(lancer({c.texte}).erreurs,
                  "lettrane-cli: argument 1 : \u00ab " + c.cite +
                      " \u00bb contient un caract\u00e8re que Lettrane ne "
                      "sait pas lire\n");
}

// Messages quote control characters and bytes that are not UTF-8 by their
// escapes, so that they never reach the terminal; the line given back on
// standard output stays as it came.
TEST(LettraneCli, ControlCharactersQuotedVisiblyInMessages) {
    // In each row, the line as sent and the way the message must quote it. A typed backslash is
    // doubled, so the four characters "\x1B" cannot be mistaken for an escaped ESC byte.
    const struct {
        std::string ligne, cite;
    } lignes[] = {
        {"\x1B]0;X\x07", "\\x1B]0;X\\x07"}, // retitles a terminal's window
        {"1\t2", "1\\x092"},
        {"\x7F", "\\x7F"},
        {"\xC2\x9B"
         "2J",
         "\\xC2\\x9B"
         "2J"}, // C1 control in UTF-8
        {"\x9B"
         "2J",
         "\\x9B"
         "2J"},                           // the same byte alone, not UTF-8
        {"a\\x1B", "a\\\\x1B"},           // a backslash typed as such
        {"\u00e9\u20ac", "\u00e9\u20ac"}, // printable characters stay
    };
    for (const auto& l : lignes) {
        const Resultat r = lancer({"--invalid=warn"}, l.ligne + "\n");
        EXPECT_EQ(r.sortie, l.ligne + "\n") << l.cite;
        // Only the beginning is compared, because what follows the quotation varies: a line that
        // is not UTF-8 is called unreadable, the others are called incorrect numbers.
        EXPECT_TRUE(r.erreurs.starts_with("lettrane-cli: ligne 1 : \u00ab " + l.cite + " \u00bb "))
            << r.erreurs;
        EXPECT_EQ(r.code, 0) << l.cite;
    }
    // The same rule for a value given as an argument, with the sequence that clears a terminal's
    // screen.
    const Resultat argument = lancer({"--invalid=fail", "\x1B[2J"});
    EXPECT_EQ(argument.sortie, "\x1B[2J\n");
    EXPECT_EQ(argument.erreurs, "lettrane-cli: argument 1 : \u00ab \\x1B[2J \u00bb n'est pas un "
                                "nombre entier correct\n");
}

// One UTF-8 byte-order mark at the very start of standard input is skipped;
// anywhere else it is part of its line.
TEST(LettraneCli, ByteOrderMarkSkippedAtTheStartOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    const Resultat r = lancer({"--invalid=warn"}, bom + "21\n" + bom + "1\n");
    EXPECT_EQ(r.sortie, "vingt et un\n" + bom + "1\n");
    EXPECT_EQ(r.erreurs, "lettrane-cli: ligne 2 : \u00ab " + bom +
                             "1 \u00bb contient un caract\u00e8re que Lettrane ne sait pas lire\n");

    // A mark with nothing after it counts as empty input, so no line comes out; with a newline
    // after it there is one blank line.
    EXPECT_EQ(lancer({}, bom).sortie, "");
    EXPECT_EQ(lancer({}, bom + "\n").sortie, "\n");
    // The second mark belongs to the first line and makes it invalid, and the default mode then
    // ends with 2.
    EXPECT_EQ(lancer({}, bom + bom + "1\n").code, 2); // only one
    // Less than a whole mark is a line of its own.
    EXPECT_EQ(lancer({"--invalid=ignore"}, "\xEF\xBB").sortie, "\xEF\xBB\n");
}

// A line over 1 MiB is invalid input without being read, and is given back
// byte for byte under each --invalid mode but abort.
TEST(LettraneCli, LineOverTheLimitIsInvalidAndGivenBackWhole) {
    // Two bytes over the limit. The extra ones, an ESC and a byte that is not UTF-8, show whether
    // the tail too is given back raw.
    const std::string longue = std::string(1024 * 1024, '7') + "\x1B\xFF";
    // Short lines surround the long one to show that reading resumes at the right place after it.
    // The last line is exactly at the limit and has no newline.
    const std::string entree = "1\n" + longue + "\n2\n" + std::string(1024 * 1024, '8');
    // A line over the limit is quoted by its first 40 characters and an ellipsis, so the message
    // stays short and the odd bytes at its end do not appear in it.
    const std::string message2 = "lettrane-cli: ligne 2 : \u00ab " + std::string(40, '7') +
                                 "\u2026 \u00bb d\u00e9passe la longueur maximale d'une ligne "
                                 "(1 Mio)\n";
    // Exactly 1 MiB still reads, and is quoted whole.
    const std::string message4 = "lettrane-cli: ligne 4 : \u00ab " + std::string(1024 * 1024, '8') +
                                 " \u00bb n'est pas un nombre entier correct\n";
    // The last line gains the newline it lacked.
    const std::string rendu = "un\n" + longue + "\ndeux\n" + std::string(1024 * 1024, '8') + "\n";
    const struct {
        Arguments arguments;
        std::string sortie, erreurs;
        int code;
    } lignes[] = {
        {{"--invalid=abort"}, "un\n", message2, 2},
        {{"--invalid=fail"}, rendu, message2 + message4, 2},
        {{"--invalid=warn"}, rendu, message2 + message4, 0},
        {{"--invalid=ignore"}, rendu, "", 0},
    };
    for (const auto& l : lignes) {
        const Resultat r = lancer(l.arguments, entree);
        EXPECT_TRUE(r.sortie == l.sortie) << l.arguments[0];
        EXPECT_TRUE(r.erreurs == l.erreurs) << l.arguments[0] << ": " << r.erreurs.substr(0, 200);
        EXPECT_EQ(r.code, l.code) << l.arguments[0];
    }
}

// The line over the limit streams through: a line of 32 MB costs the
// program hardly more memory than short lines. Each is measured while a good
// part of its output is still to come.
TEST(LettraneCli, MemoryStaysBoundedOnALongLine) {
    // A million short lines come out as "un", 3,000,000 bytes in all. Measuring after 2,000,000
    // leaves a million still to write, so the program is still running when its memory is read.
    std::string courtes;
    for (int i = 0; i < 1'000'000; ++i)
        courtes += "1\n";
    const Resultat base = lancerEnMesurant({"--invalid=ignore"}, courtes, 2'000'000);
    EXPECT_EQ(base.code, 0);
    // A single line without a newline, far over the 1 MiB limit. It is given back as 32,000,001
    // bytes, so measuring after 24,000,000 leaves eight million to come.
    const std::string longue(32'000'000, '7');
    const Resultat r = lancerEnMesurant({"--invalid=ignore"}, longue, 24'000'000);
    EXPECT_TRUE(r.sortie == longue + "\n");
    EXPECT_EQ(r.code, 0);
    // A zero would mean that the output ended before the measuring point, and the difference below
    // would then prove nothing.
    EXPECT_GT(base.memoireMaxKo, 0);
    // The figures are in KiB, so the margin is 16 MiB. Holding the whole line in memory would add
    // about 30.5 MiB and fail.
    EXPECT_LT(r.memoireMaxKo - base.memoireMaxKo, 16 * 1024)
        << base.memoireMaxKo << " KiB, then " << r.memoireMaxKo << " KiB";
}

// A parent may leave standard output non-blocking: the program waits for
// the reader instead of failing.
TEST(LettraneCli, NonBlockingOutputIsWaitedFor) {
    // Each answer takes 33 bytes with its newline, 1,320,000 in all, many times what a pipe holds,
    // so the program must meet a full pipe again and again.
    std::string entree, attendu;
    for (int i = 0; i < 40'000; ++i) {
        entree += "1971\n";
        attendu += "mille neuf cent soixante et onze\n";
    }
    const Resultat r = lancerSortieNonBloquante({}, entree);
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.code, 0);
    // A write that is refused or only partly accepted has to resume at the right byte: the
    // comparison would show a lost piece as well as a repeated one.
    EXPECT_TRUE(r.sortie == attendu) << r.sortie.size() << " bytes of " << attendu.size();
}

TEST(LettraneCli, ClosedPipeEndsQuietly) {
    // The launcher sends the numbers from 0 upward, so the first line read is the word for zero.
    const Resultat normal = lancerEtFermerSortie({}, 1, false);
    EXPECT_EQ(normal.sortie, "z\u00e9ro\n");
    // Killed by the signal itself, the usual end of a program whose reader has left, without a
    // message.
    EXPECT_EQ(normal.signal, SIGPIPE);
    EXPECT_EQ(normal.erreurs, "");

    const Resultat ignore = lancerEtFermerSortie({}, 3, true);
    EXPECT_EQ(ignore.sortie, "z\u00e9ro\nun\ndeux\n");
    // With SIGPIPE ignored the write fails instead, and the program has to end by itself. It
    // returns 128 + 13 = 141, the code a shell reports for a death by that signal.
    EXPECT_EQ(ignore.code, 128 + SIGPIPE);
    EXPECT_EQ(ignore.erreurs, "");
}

// Each answer must come back while standard input stays open.
TEST(LettraneCli, StreamsLineByLineToATerminal) {
    // Later lines are sent only after the answer to the one before, so a program that held its
    // output back until the end of input would time out on the first.
    EXPECT_TRUE(repondLigneParLigne({}, {"1", "20", "300"}, {"un", "vingt", "trois cents"}));
    // The refused line must come back at once too. Its warning goes to a separate error file, so
    // it does not mix with the answers read from the terminal.
    EXPECT_TRUE(repondLigneParLigne(
        {"--euro", "--invalid=warn"}, {"1,5", "abc", "2"},
        {"un euro et cinquante centimes", "abc", "deux euros et z\u00e9ro centime"}));
}

// What the command line makes of each typed text is what the window reads
// in it, worded by the engine.
TEST(LettraneCli, AgreesWithTheInputBoxOnTheCommonTable) {
    const std::vector<SaisieCommune> table = lireSaisiesCommunes();
    // Each name serves three times: to choose the rows of the table, as the option, and as the
    // currency's noun, which takes an "s" in the plural.
    for (const char* mode : {"entier", "euro", "franc"}) {
        std::string entree, attendu;
        for (const SaisieCommune& s : table) {
            if (s.mode != mode)
                continue;
            // All the rows of one mode go into a single run, in step with the expected text: each
            // adds exactly one line to both.
            entree += s.texte + '\n';
            // A blank text gives a blank line, and a text without a value comes back as typed,
            // which relies on the ignore mode set below. For the rest, the engine's words are
            // converted to UTF-8 before they are compared.
            if (s.vide)
                attendu += '\n';
            else if (!s.valeur)
                attendu += s.texte + '\n';
            else if (s.mode == "entier")
                attendu += utf8(NombreEnLettres(*s.valeur, {})) + '\n';
            else
                attendu +=
                    utf8(MontantEnLettres(*s.valeur, false, false, false, false, false, false, mode,
                                          std::string(mode) + 's', "centime", "centimes")) +
                    '\n';
        }
        Arguments arguments{"--invalid=ignore"};
        // Whole numbers are what the program reads without a mode option, so "entier" adds none.
        if (std::string(mode) != "entier")
            arguments.push_back(std::string("--") + mode);
        const Resultat r = lancer(arguments, entree);
        EXPECT_EQ(r.sortie, attendu) << mode;
        // Refused rows do not change the code, since ignore neither stops nor reports.
        EXPECT_EQ(r.code, 0) << mode;
    }
}

} // namespace
