// lettrane-cli --lire: French words back to digits, --corriger to the
// canonical words, with the corrections and the refusals on standard error.
#include "Lancement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each argument is read on its own and gives one output line, in the order given. `lancer` returns
// standard output, standard error and the exit code, checked separately.
TEST(LettraneCliLire, DigitsOfEveryKind) {
    const Resultat r = lancer(
        {"--lire", "mille neuf cent soixante et onze", "moins cinq", "vingt et uni\u00e8me",
         "premi\u00e8re", "deuxi\u00e8mes", "trois virgule quatorze mille cent cinquante-neuf",
         "deux millions d'euros et cinquante centimes", "une livre sterling et un penny"});
    // The words after "virgule" are read as one whole number whose digits become the decimals:
    // "quatorze mille cent cinquante-neuf" is 14159, hence 3,14159. Amounts take two decimals, so
    // "un penny" ends up as ,01.
    EXPECT_EQ(r.sortie, "1971\n-5\n21e\n1re\n2es\n3,14159\n2000000,50 EUR\n1,01 GBP\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.code, 0);
}

TEST(LettraneCliLire, CorrectedWordsAndEachCorrectionUnderWarn) {
    const std::string entree = "Deux Cent\n\nquatre vingt\nseptante un\n";
    const Resultat silencieux = lancer({"--lire", "--corriger"}, entree);
    EXPECT_EQ(silencieux.sortie, "deux cents\n\nquatre-vingts\nseptante et un\n");
    EXPECT_EQ(silencieux.erreurs, "");
    EXPECT_EQ(silencieux.code, 0);

    const Resultat warn = lancer({"--lire", "--corriger", "--invalid=warn"}, entree);
    EXPECT_EQ(warn.sortie, silencieux.sortie);
    // A text gets one message with all its reasons in the parentheses: "Deux Cent" is wrong in
    // both case and plural, yet yields a single line.
    EXPECT_EQ(warn.erreurs,
              "lettrane-cli: ligne 1 : \u00ab Deux Cent \u00bb \u2192 \u00ab deux cents \u00bb "
              "(casse, accord de cent)\n"
              "lettrane-cli: ligne 3 : \u00ab quatre vingt \u00bb \u2192 \u00ab quatre-vingts "
              "\u00bb (accord de vingt, trait d'union)\n"
              "lettrane-cli: ligne 4 : \u00ab septante un \u00bb \u2192 \u00ab septante et un "
              "\u00bb (et manquant)\n");
    EXPECT_EQ(warn.code, 0);

    // Under fail a text that needed a correction ends in exit code 2; the
    // 1990 spelling with --rectifiee.
    const Resultat fail =
        lancer({"--lire", "--corriger", "--rectifiee", "--invalid=fail", "vingt et un"});
    EXPECT_EQ(fail.sortie, "vingt-et-un\n");
    EXPECT_EQ(fail.code, 2);
    // Without --rectifiee "vingt et un" is already canonical, so nothing is corrected and fail has
    // nothing to report.
    EXPECT_EQ(lancer({"--lire", "--corriger", "--invalid=fail", "vingt et un"}).code, 0);
}

TEST(LettraneCliLire, RefusalNamesTheWordUnderEveryInvalidMode) {
    // The position counts characters from 1 in the text read: the first "cent" takes 1 to 4 and
    // the space 5, so the second starts at 6.
    const std::string raison = "lettrane-cli: argument 1 : \u00ab cent cent \u00bb n'est pas un "
                               "nombre en lettres : \u00ab cent \u00bb inattendu (position 6)\n";
    // Without --invalid the first refusal ends the run: the readable "cent" after it gives no 100.
    const Resultat abort = lancer({"--lire", "cent cent", "cent"});
    EXPECT_EQ(abort.sortie, "");
    EXPECT_EQ(abort.erreurs, raison);
    EXPECT_EQ(abort.code, 2);

    // Under warn the refused text is copied through unchanged, so output lines still match the
    // arguments one for one.
    const Resultat warn = lancer({"--lire", "--invalid=warn", "cent cent", "cent"});
    EXPECT_EQ(warn.sortie, "cent cent\n100\n");
    EXPECT_EQ(warn.erreurs, raison);
    EXPECT_EQ(warn.code, 0);

    // The refused word is quoted as any text: a control character as its escape.
    const Resultat controle = lancer({"--lire", "vingt \u0081"});
    // U+0081 is two bytes in UTF-8, and each gets its own escape, but it counts as one character
    // in the position.
    EXPECT_EQ(controle.erreurs,
              "lettrane-cli: argument 1 : \u00ab vingt \\xC2\\x81 \u00bb n'est pas un nombre en "
              "lettres : mot inconnu \u00ab \\xC2\\x81 \u00bb (position 7)\n");

    const Resultat ignore = lancer({"--lire", "--invalid=ignore", "trois pommes"});
    EXPECT_EQ(ignore.sortie, "trois pommes\n");
    EXPECT_EQ(ignore.erreurs, "");
    EXPECT_EQ(ignore.code, 0);
}

TEST(LettraneCliLire, UsageErrors) {
    const std::string astuce =
        "Saisissez \u00ab lettrane-cli --help \u00bb pour plus d'informations.\n";
    const std::vector<std::string> sansLire = {"--corriger", "vingt"};
    const Resultat r = lancer(sansLire);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.erreurs, "lettrane-cli: l'option \u00ab --corriger \u00bb ne vaut que pour la "
                         "lecture de mots\n" +
                             astuce);
    // The options of a kind or a currency, and those of the words written.
    const std::string garde = "--lire garde les mots du texte lu : il ne se combine qu'avec "
                              "--corriger, --rectifiee et --invalid";
    const std::string nombres = "vaut pour les nombres \u00e0 \u00e9"
                                "crire, pas pour la lecture de mots";
    // Each option is tried with --lire and a readable word, so the refusal can come from the
    // option alone.
    const struct {
        const char* option;
        std::string message;
    } refus[] = {
        {"--euro", garde},
        {"--ordinal", garde},
        {"--feminin", "l'option \u00ab --feminin \u00bb ne vaut que pour les nombres entiers, "
                      "les ordinaux et les fractions"},
        {"--belgique", "l'option \u00ab --belgique \u00bb " + nombres},
    };
    for (const auto& e : refus) {
        const Resultat l = lancer({"--lire", e.option, "vingt"});
        EXPECT_EQ(l.code, 1) << e.option;
        EXPECT_EQ(l.erreurs, "lettrane-cli: " + e.message + "\n" + astuce) << e.option;
    }
}

} // namespace

namespace {

TEST(LettraneCliLire, HelpDescribesBothOptionsWithExamples) {
    const Resultat aide = lancer({"--help"});
    // The fragments may stand anywhere in the help, but must stay there word for word.
    for (const char* texte : {"--lire", "--corriger", "lettrane-cli --lire \"deux millions",
                              "lettrane-cli --lire --corriger --invalid=warn"})
        EXPECT_NE(aide.sortie.find(texte), std::string::npos) << texte;
}

} // namespace

namespace {

// Text as people write it: digits with the scale words, punctuation after
// the words, accents as combining marks, the typographic apostrophe.
TEST(LettraneCliLire, RunningTextAsWritten) {
    const Resultat r = lancer({"--lire"}, "1,5 million d'euros\ncinquante cents\nvingt et un.\n"
                                          "ze\u0301ro\ncent euros et 50 centimes\n1er\n");
    // The unit word decides the currency: "cents" alone gives USD, while "centimes" goes with
    // euros. "1,5 million" is multiplied out to 1500000.
    EXPECT_EQ(r.sortie, "1500000,00 EUR\n0,50 USD\n21\n0\n100,50 EUR\n1er\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.code, 0);

    const Resultat corrige =
        lancer({"--lire", "--corriger", "--invalid=fail"},
               "deux millions d\u2019euros\nsoixante-et-onze\nsoixante-et-onze mille cent\n");
    // "soixante-et-onze" passes when it stands alone, but before the spaced "mille cent" its
    // hyphens become spaces.
    EXPECT_EQ(corrige.sortie,
              "deux millions d\u2019euros\nsoixante-et-onze\nsoixante et onze mille cent\n");
    EXPECT_EQ(corrige.erreurs, "lettrane-cli: ligne 3 : \u00ab soixante-et-onze \u00bb \u2192 "
                               "\u00ab soixante et onze \u00bb (trait d'union)\n");
    // One corrected line out of three is enough for code 2, and all three are still written.
    EXPECT_EQ(corrige.code, 2);
}

} // namespace
