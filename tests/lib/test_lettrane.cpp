// The C API as a C caller meets it: words and error codes, the buffer rules,
// the options' size, and neither allocation nor shared state once a thread
// has made its first call.
#include "lettrane.h"

#include "CompteAllocations.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Calls the library through its C functions and checks words, lengths, error codes and what is
// left untouched in the caller's buffer. The table kCases goes through write(), which fills the
// options and calls lettrane_ecrire; the tests after it take up buffer sizes, integer values, ISO
// 8859-1 output, option structs of other sizes or versions, separators, messages, refusals and
// currencies. A non-negative result is the length of the words, a negative one an error code. The
// last two tests watch the process: one reads the allocation counter around repeated calls, the
// other compares words written by several threads.
struct Case {
    lettrane_sorte sorte;
    const char* texte;
    unsigned drapeaux;
    // nullptr leaves the choice to the library, and amounts then come out in euros. The case of
    // the letters does not matter: « eur » and « Chf » are taken.
    const char* devise;
    const char* attendu; // nullptr: `code` is expected
    int code = 0;
};

// Rows worth knowing before a change: MGA has five iraimbilanja to the ariary, so 1,4 is seven
// fifths, one ariary and two, while 0,3 is one fifth and a half and passes only with
// LETTRANE_TRONQUER, as one. The value counts, not the digits written: 1,2500 and 0,0125e2 are
// both 1,25. A well-formed date that the calendar lacks, such as 31/04/2026, gets
// LETTRANE_ERREUR_DATE_INEXISTANTE, while « demain » gets LETTRANE_ERREUR_DATE. « 12€ » is a bad
// integer, but « 一 » is LETTRANE_ERREUR_ILLISIBLE.
const Case kCases[] = {
    {LETTRANE_NOMBRE, "1971", 0, nullptr, "mille neuf cent soixante et onze"},
    {LETTRANE_NOMBRE, " -5 ", 0, nullptr, "moins cinq"},
    {LETTRANE_NOMBRE, "9 223 372 036 854 775 807", 0, nullptr,
     "neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille trente-six "
     "milliards huit cent cinquante-quatre millions sept cent soixante-quinze mille huit cent "
     "sept"},
    {LETTRANE_NOMBRE, "0x7F", 0, nullptr, "cent vingt-sept"},
    {LETTRANE_NOMBRE, "21", LETTRANE_FEMININ, nullptr, "vingt et une"},
    {LETTRANE_NOMBRE, "80", 0, nullptr, "quatre-vingts"},
    {LETTRANE_NOMBRE, "71", LETTRANE_SUISSE, nullptr, "septante et un"},
    {LETTRANE_NOMBRE, "80", LETTRANE_SUISSE, nullptr, "huitante"},
    // Options that cannot apply, or that exclude each other.
    {LETTRANE_NOMBRE, "80", LETTRANE_OCTANTE | LETTRANE_HUITANTE, nullptr, nullptr,
     LETTRANE_ERREUR_OPTION},
    {LETTRANE_NOMBRE, "80", LETTRANE_OCTANTE | LETTRANE_SUISSE, nullptr, nullptr,
     LETTRANE_ERREUR_OPTION},
    {LETTRANE_MONTANT, "1", LETTRANE_PLURIEL, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_MONTANT, "1", LETTRANE_ABREGE, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_DECIMAL, "1", LETTRANE_FEMININ, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_NOMBRE, "1", LETTRANE_SANS_ZERO, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_NOMBRE, "1", LETTRANE_TRONQUER, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_LIRE, "un", LETTRANE_FEMININ, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_ORDINAL, "1", LETTRANE_CORRIGER, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_NOMBRE, "97", LETTRANE_BELGIQUE, nullptr, "nonante-sept"},
    {LETTRANE_NOMBRE, "1971", LETTRANE_RECTIFIEE, nullptr, "mille-neuf-cent-soixante-et-onze"},
    {LETTRANE_ORDINAL, "1", 0, nullptr, "premier"},
    {LETTRANE_ORDINAL, "1", LETTRANE_FEMININ, nullptr, "première"},
    {LETTRANE_ORDINAL, "21", 0, nullptr, "vingt et unième"},
    {LETTRANE_ORDINAL, "80", 0, nullptr, "quatre-vingtième"},
    {LETTRANE_MONTANT, "2000000,5", 0, nullptr, "deux millions d'euros et cinquante centimes"},
    // Below the subunit: refused, or left out as the window leaves it.
    {LETTRANE_MONTANT, "1.40995", 0, nullptr, nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "1.40995", LETTRANE_TRONQUER, nullptr, "un euro et quarante et un centimes"},
    {LETTRANE_MONTANT, "1,019", 0, nullptr, nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "1,00001", 0, nullptr, nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "1e-3", 0, nullptr, nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "1,2500", 0, nullptr, "un euro et vingt-cinq centimes"},
    {LETTRANE_MONTANT, "0,0125e2", 0, nullptr, "un euro et vingt-cinq centimes"},
    {LETTRANE_MONTANT, "1,0155", 0, "TND", nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "0,3", 0, "MGA", nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "0,3", LETTRANE_TRONQUER, "MGA", "zéro ariary et un iraimbilanja"},
    {LETTRANE_MONTANT, "1,4", 0, "MGA", "un ariary et deux iraimbilanja"},
    {LETTRANE_MONTANT, "0,99", 0, "GNF", nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "0,99", LETTRANE_TRONQUER, "GNF", "zéro franc guinéen"},
    {LETTRANE_MONTANT, "1 000 000", 0, "EUR", "un million d'euros et zéro centime"},
    {LETTRANE_MONTANT, "80", 0, "FRF", "quatre-vingts francs et zéro centime"},
    {LETTRANE_MONTANT, "71,71", LETTRANE_BELGIQUE, nullptr,
     "septante et un euros et septante et un centimes"},
    {LETTRANE_NOMBRE, "12a", 0, nullptr, nullptr, LETTRANE_ERREUR_ENTIER},
    {LETTRANE_NOMBRE, "   ", 0, nullptr, nullptr, LETTRANE_ERREUR_ENTIER},
    {LETTRANE_NOMBRE, "1,5", 0, nullptr, nullptr, LETTRANE_ERREUR_ENTIER},
    {LETTRANE_NOMBRE, "9223372036854775808", 0, nullptr, nullptr, LETTRANE_ERREUR_ENTIER},
    {LETTRANE_NOMBRE, "12€", 0, nullptr, nullptr, LETTRANE_ERREUR_ENTIER},
    {LETTRANE_NOMBRE, "12\xFF", 0, nullptr, nullptr, LETTRANE_ERREUR_ILLISIBLE},
    {LETTRANE_NOMBRE, "一", 0, nullptr, nullptr, LETTRANE_ERREUR_ILLISIBLE},
    {LETTRANE_MONTANT, "", 0, nullptr, nullptr, LETTRANE_ERREUR_MONTANT},
    {LETTRANE_MONTANT, "1,2,3", 0, nullptr, nullptr, LETTRANE_ERREUR_MONTANT},
    {LETTRANE_MONTANT, "1", 0, "eur", "un euro et zéro centime"},
    {LETTRANE_MONTANT, "1", 0, "Chf", "un franc suisse et zéro centime"},
    {LETTRANE_MONTANT, "1", 0, "EU", nullptr, LETTRANE_ERREUR_DEVISE},
    {LETTRANE_ORDINAL, "0", 0, nullptr, nullptr, LETTRANE_ERREUR_ORDINAL},
    {LETTRANE_ORDINAL, "-3", 0, nullptr, nullptr, LETTRANE_ERREUR_ORDINAL},
    {LETTRANE_ORDINAL, "2", LETTRANE_PLURIEL, nullptr, "deuxièmes"},
    {LETTRANE_ORDINAL, "1", LETTRANE_ABREGE | LETTRANE_FEMININ | LETTRANE_PLURIEL, nullptr, "1res"},
    {LETTRANE_MONTANT, "1000", LETTRANE_SANS_ZERO, nullptr, "mille euros"},
    {LETTRANE_MONTANT, "21,5", 0, "GBP", "vingt et une livres sterling et cinquante pence"},
    {LETTRANE_MONTANT, "1500,5", 0, "XOF", nullptr, LETTRANE_ERREUR_SOUS_UNITE},
    {LETTRANE_MONTANT, "1500,5", LETTRANE_TRONQUER, "XOF", "mille cinq cents francs CFA"},
    {LETTRANE_MONTANT, "1500,00", 0, "XOF", "mille cinq cents francs CFA"},
    {LETTRANE_MONTANT, "1,015", 0, "TND", "un dinar tunisien et quinze millimes"},
    {LETTRANE_DECIMAL, "0,05", 0, nullptr, "zéro virgule zéro cinq"},
    {LETTRANE_DECIMAL, "3.14", 0, nullptr, "trois virgule quatorze"},
    {LETTRANE_DECIMAL, "1,5e3", 0, nullptr, nullptr, LETTRANE_ERREUR_DECIMAL},
    {LETTRANE_DECIMAL, "", 0, nullptr, nullptr, LETTRANE_ERREUR_DECIMAL},
    {LETTRANE_LIRE, "deux millions d'euros et cinquante centimes", 0, nullptr, "2000000,50 EUR"},
    {LETTRANE_LIRE, "Vingt et Unième", 0, nullptr, "21e"},
    {LETTRANE_LIRE, "quatre vingt", LETTRANE_CORRIGER, nullptr, "quatre-vingts"},
    {LETTRANE_LIRE, "mille neuf cent un", LETTRANE_CORRIGER | LETTRANE_RECTIFIEE, nullptr,
     "mille-neuf-cent-un"},
    {LETTRANE_LIRE, "vingt bonjour", 0, nullptr, nullptr, LETTRANE_ERREUR_MOTS},
    {LETTRANE_LIRE, " ", 0, nullptr, nullptr, LETTRANE_ERREUR_MOTS},
    {LETTRANE_MONTANT, "1", 0, "gbp", "une livre sterling et zéro penny"},
    {LETTRANE_NOMBRE, "1", 0x80000000u, nullptr, nullptr, LETTRANE_ERREUR_APPEL},
    {static_cast<lettrane_sorte>(9), "1", 0, nullptr, nullptr, LETTRANE_ERREUR_APPEL},
    // Years, dates, rates and fractions, each with its year styles and refusals.
    {LETTRANE_ANNEE, "1984", 0, nullptr, "mille neuf cent quatre-vingt-quatre"},
    {LETTRANE_ANNEE, "1984", LETTRANE_CENTAINES, nullptr, "dix-neuf cent quatre-vingt-quatre"},
    {LETTRANE_ANNEE, "1990", LETTRANE_MIL, nullptr, "mil neuf cent quatre-vingt-dix"},
    {LETTRANE_ANNEE, "1971", LETTRANE_SUISSE, nullptr, "mille neuf cent septante et un"},
    {LETTRANE_ANNEE, "0", 0, nullptr, nullptr, LETTRANE_ERREUR_ANNEE},
    {LETTRANE_ANNEE, "an 2000", 0, nullptr, nullptr, LETTRANE_ERREUR_ANNEE},
    {LETTRANE_ANNEE, "", 0, nullptr, nullptr, LETTRANE_ERREUR_ANNEE},
    {LETTRANE_ANNEE, "1984", LETTRANE_ACTE, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_ANNEE, "1984", LETTRANE_FEMININ, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_DATE, "15/12/2026", 0, nullptr, "le quinze décembre deux mille vingt-six"},
    {LETTRANE_DATE, "2027-01-01", 0, nullptr, "le premier janvier deux mille vingt-sept"},
    {LETTRANE_DATE, "15.12.2026 14:30", LETTRANE_ACTE, nullptr,
     "l'an deux mille vingt-six, le quinze décembre, à quatorze heures trente"},
    {LETTRANE_DATE, "15 décembre 1984", LETTRANE_CENTAINES | LETTRANE_MIL, nullptr,
     "le quinze décembre dix-neuf cent quatre-vingt-quatre"},
    {LETTRANE_DATE, "31/04/2026", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE_INEXISTANTE},
    {LETTRANE_DATE, "29/02/2025", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE_INEXISTANTE},
    {LETTRANE_DATE, "15/13/2026", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE_INEXISTANTE},
    {LETTRANE_DATE, "15/12/2026 24:00", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE_INEXISTANTE},
    {LETTRANE_DATE, "01/01/0000", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE_INEXISTANTE},
    {LETTRANE_DATE, "demain", 0, nullptr, nullptr, LETTRANE_ERREUR_DATE},
    {LETTRANE_DATE, "15/12/2026", LETTRANE_SANS_ZERO, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_POURCENTAGE, "12,5 %", 0, nullptr, "douze virgule cinq pour cent"},
    {LETTRANE_POURCENTAGE, "100%", 0, nullptr, "cent pour cent"},
    {LETTRANE_POURCENTAGE, "2 ‰", 0, nullptr, "deux pour mille"},
    {LETTRANE_POURCENTAGE, "3.75", 0, nullptr, "trois virgule soixante-quinze pour cent"},
    {LETTRANE_POURCENTAGE, "12 pour cent", 0, nullptr, nullptr, LETTRANE_ERREUR_POURCENTAGE},
    {LETTRANE_POURCENTAGE, "12", LETTRANE_MIL, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
    {LETTRANE_FRACTION, "3/4", 0, nullptr, "trois quarts"},
    {LETTRANE_FRACTION, "2 1/2", 0, nullptr, "deux et demi"},
    {LETTRANE_FRACTION, "2 1/2", LETTRANE_FEMININ, nullptr, "deux et demie"},
    {LETTRANE_FRACTION, "3/0", 0, nullptr, nullptr, LETTRANE_ERREUR_FRACTION},
    {LETTRANE_FRACTION, "3/1", 0, nullptr, nullptr, LETTRANE_ERREUR_FRACTION},
    {LETTRANE_FRACTION, "trois quarts", 0, nullptr, nullptr, LETTRANE_ERREUR_FRACTION},
    {LETTRANE_FRACTION, "3/4", LETTRANE_CENTAINES, nullptr, nullptr, LETTRANE_ERREUR_OPTION},
};

// Runs one row and hands back the words, with the result of the call in code. On an error the
// string is empty and the buffer is not looked at.
std::string write(const Case& c, int& code) {
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = c.drapeaux;
    options.devise = c.devise;
    char mots[512];
    // Filled so that no zero byte is there by chance: a call that left out its NUL would give a
    // string running into the # marks, and the comparison would fail.
    std::memset(mots, '#', sizeof mots);
    code = lettrane_ecrire(c.sorte, c.texte, &options, mots, sizeof mots);
    return code >= 0 ? std::string(mots) : std::string();
}

TEST(Lettrane, WritesTheWordsOrTheErrorOfEachCase) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.texte);
        int code = 0;
        const std::string mots = write(c, code);
        if (c.attendu != nullptr) {
            EXPECT_EQ(mots, c.attendu);
            // The length is in bytes and leaves out the NUL: « première » has 8 letters but
            // returns 9, the è taking two bytes in UTF-8.
            EXPECT_EQ(code, static_cast<int>(std::strlen(c.attendu)));
        } else {
            EXPECT_EQ(code, c.code);
        }
    }
}

// Like snprintf, the call returns the full length needed whatever the size. Unlike it, words that
// do not fit are not cut but left out whole.
TEST(Lettrane, SizesLikeSnprintf) {
    const char* attendu = "vingt et unième";
    // 16 bytes for 15 characters, the è taking two, so the words need a buffer of 17.
    const int longueur = static_cast<int>(std::strlen(attendu));
    // A null buffer is accepted with size 0, to ask for the length before making room for the
    // words.
    EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "21", nullptr, nullptr, 0), longueur);

    char mots[32];
    std::memset(mots, '#', sizeof mots);
    // One byte short of the NUL: nothing but the empty text, never a cut letter.
    EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "21", nullptr, mots, longueur), longueur);
    EXPECT_STREQ(mots, "");
    EXPECT_EQ(mots[1], '#');
    EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "21", nullptr, mots, longueur + 1), longueur);
    EXPECT_STREQ(mots, attendu);
    // The same in ISO 8859-1, where a letter is a byte, and for any size short of the words.
    lettrane_options iso = LETTRANE_OPTIONS_INIT;
    iso.drapeaux = LETTRANE_LATIN1;
    // 15 is the length in ISO 8859-1 and also the largest size still too small for it, since the
    // NUL needs a sixteenth byte.
    for (std::size_t taille = 1; taille <= 15; ++taille) {
        std::memset(mots, '#', sizeof mots);
        EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "21", &iso, mots, taille), 15);
        EXPECT_STREQ(mots, "") << taille;
        EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "21", nullptr, mots, taille), longueur);
        EXPECT_STREQ(mots, "") << taille;
    }

    // A null buffer with a size above 0 is a mistake of the caller, unlike the length query above.
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, "21", nullptr, nullptr, 8), LETTRANE_ERREUR_APPEL);
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, nullptr, nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_APPEL);
}

TEST(Lettrane, WritesValues) {
    char mots[512];
    // INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow before
    // the first word is written.
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_NOMBRE, INT64_MIN, nullptr, mots, sizeof mots), 0);
    EXPECT_EQ(std::string(mots).rfind("moins neuf trillions", 0), 0u);
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_MONTANT, 150, nullptr, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "un euro et cinquante centimes");
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_MONTANT, -1, nullptr, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "moins zéro euro et un centime");
    // An amount has a narrower range than an integer: the largest 64-bit value is refused as
    // centimes, while INT64_MIN passes as a plain number.
    EXPECT_EQ(lettrane_ecrire_valeur(LETTRANE_MONTANT, INT64_MAX, nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_MONTANT);
    // An amount counts its currency's smallest unit.
    const struct {
        const char* devise;
        // Split by the number of small units in one: 1015 for TND is 1 × 1000 + 15, 7 for MGA is 1
        // × 5 + 2, and -4 for MRU is no whole ouguiya and four fifths, with the minus kept in
        // front of the zero.
        int64_t valeur;
        const char* mots;
    } unites[] = {
        {"EUR", 150, "un euro et cinquante centimes"},
        {"TND", 1015, "un dinar tunisien et quinze millimes"},
        {"XOF", 1500, "mille cinq cents francs CFA"},
        {"gnf", -3, "moins trois francs guinéens"},
        // The ariary's and the ouguiya's smallest unit is a fifth.
        {"MGA", 7, "un ariary et deux iraimbilanja"},
        {"MRU", -4, "moins zéro ouguiya et quatre khoums"},
    };
    for (const auto& u : unites) {
        lettrane_options devise = LETTRANE_OPTIONS_INIT;
        devise.devise = u.devise;
        EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_MONTANT, u.valeur, &devise, mots, sizeof mots),
                  0);
        EXPECT_STREQ(mots, u.mots) << u.devise;
    }
    EXPECT_EQ(lettrane_ecrire_valeur(LETTRANE_ORDINAL, 0, nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_ORDINAL);
    // A year and a whole rate are one integer; a date, a fraction or words are not.
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_ANNEE, 1984, nullptr, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "mille neuf cent quatre-vingt-quatre");
    EXPECT_EQ(lettrane_ecrire_valeur(LETTRANE_ANNEE, 0, nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_ANNEE);
    EXPECT_EQ(lettrane_ecrire_valeur(LETTRANE_ANNEE, 10000, nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_ANNEE);
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_POURCENTAGE, 12, nullptr, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "douze pour cent");
    // These kinds need a text, so passing an integer is a wrong call and not a wrong value: hence
    // LETTRANE_ERREUR_APPEL.
    for (const lettrane_sorte texte : {LETTRANE_LIRE, LETTRANE_DATE, LETTRANE_FRACTION})
        EXPECT_EQ(lettrane_ecrire_valeur(texte, 1, nullptr, mots, sizeof mots),
                  LETTRANE_ERREUR_APPEL)
            << texte;
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = LETTRANE_FEMININ | LETTRANE_RECTIFIEE;
    EXPECT_GT(lettrane_ecrire_valeur(LETTRANE_NOMBRE, 21, &options, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "vingt-et-une");
}

// A caller built against an older header passes fewer fields; a newer one
// more, which must be zero to mean nothing this version would ignore.
// ISO 8859-1 words are the UTF-8 ones a byte a letter, for every word the
// library writes: the sweep meets each of the engine's words, its accents
// and both currencies.
TEST(Lettrane, WritesLatin1OnRequest) {
    // In the sweep the two structs differ by LETTRANE_LATIN1 alone, so a difference in the words
    // can come from nothing else.
    lettrane_options utf8 = LETTRANE_OPTIONS_INIT, iso = LETTRANE_OPTIONS_INIT;
    // The first rules, which let the sweep pass the feminine to amounts too.
    utf8.version = iso.version = 1;
    // Values go one by one up to 1000, then grow by a sixteenth, 1600 to 1700 for example, which
    // meets every order of magnitude below the bound in a few hundred more steps. Stopping at
    // INT64_MAX / 1000 keeps the addition from overflowing and the amounts within their range.
    for (const unsigned drapeaux :
         {0u, LETTRANE_FEMININ | LETTRANE_SUISSE | LETTRANE_RECTIFIEE, LETTRANE_OCTANTE})
        for (const char* devise : {"EUR", "FRF"})
            for (const lettrane_sorte sorte : {LETTRANE_NOMBRE, LETTRANE_ORDINAL, LETTRANE_MONTANT})
                for (int64_t valeur = 1; valeur < INT64_MAX / 1000;
                     valeur += valeur < 1000 ? 1 : valeur / 16) {
                    utf8.drapeaux = drapeaux;
                    iso.drapeaux = drapeaux | LETTRANE_LATIN1;
                    utf8.devise = iso.devise = devise;
                    char attendu[512], mots[512];
                    const int n = lettrane_ecrire_valeur(sorte, valeur, &utf8, attendu, 512);
                    const int m = lettrane_ecrire_valeur(sorte, valeur, &iso, mots, 512);
                    // ASSERT and not EXPECT: after an error mots holds no words worth comparing,
                    // and the test stops at the first value that fails.
                    ASSERT_GT(m, 0) << valeur;
                    EXPECT_EQ(m, static_cast<int>(std::strlen(mots))) << valeur;
                    EXPECT_EQ(n, static_cast<int>(std::strlen(attendu))) << valeur;
                    EXPECT_EQ(mots, latin1(attendu)) << valeur;
                }
    EXPECT_EQ(lettrane_ecrire(LETTRANE_ORDINAL, "2", &iso, nullptr, 0), 8); // deuxième
    // The one character beyond ISO 8859-1, as the header says: a typographic
    // apostrophe kept by a correction is Windows-1252's.
    iso = LETTRANE_OPTIONS_INIT;
    iso.drapeaux = LETTRANE_LATIN1 | LETTRANE_CORRIGER;
    char mots[64];
    // The correction has to change euro to euros, while the apostrophe goes through as a single
    // byte.
    ASSERT_GT(lettrane_ecrire(LETTRANE_LIRE, "un million d\u2019euro", &iso, mots, sizeof mots), 0);
    // Built in pieces because the e of euros is a hexadecimal digit: in one literal, \x92 would
    // swallow it.
    EXPECT_EQ(std::string(mots), std::string("un million d") + '\x92' + "euros");
}

TEST(Lettrane, ReadsOnlyTheOptionsThatTheCallerHas) {
    // Stands for the struct of a newer header: the known options followed by a field that this
    // library does not know.
    struct Plus {
        lettrane_options options;
        uint64_t suite;
    } plus{};
    plus.options = LETTRANE_OPTIONS_INIT;
    plus.options.taille = sizeof plus;
    plus.options.drapeaux = LETTRANE_FEMININ;
    // Not a known currency: if the field were read, the call could not give euros.
    plus.options.devise = "zzz";
    char mots[64];
    // Fields beyond `taille` are not read.
    plus.options.taille = offsetof(lettrane_options, devise);
    // taille stops just before devise here, so the bad code is out of reach and the default euros
    // apply.
    EXPECT_GT(lettrane_ecrire(LETTRANE_MONTANT, "1", &plus.options, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "un euro et zéro centime");
    plus.options.devise = nullptr;
    plus.options.taille = sizeof plus;
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, "1", &plus.options, mots, sizeof mots), 3);
    EXPECT_STREQ(mots, "une");
    // A non-zero field that the library does not know may ask for something, so the call fails
    // instead of passing over it in silence.
    plus.suite = 1;
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, "1", &plus.options, mots, sizeof mots),
              LETTRANE_ERREUR_APPEL);
    // Room for a single size_t is too little: the call is refused and does not fall back to
    // defaults.
    plus.options.taille = sizeof(size_t);
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, "1", &plus.options, mots, sizeof mots),
              LETTRANE_ERREUR_APPEL);
}

// A caller of the first version's rules, without `version` in its struct
// or with 1 there, keeps the words it had for flags that cannot apply.
TEST(Lettrane, KeepsTheFirstRulesForOlderCallers) {
    // Each row writes 80 under flags that the current rules refuse. The first rules pass over what
    // cannot apply: octante wins over huitante, and plural, abbreviated or feminine change
    // nothing.
    const struct {
        lettrane_sorte sorte;
        unsigned drapeaux;
        const char* attendu;
    } anciens[] = {
        {LETTRANE_NOMBRE, LETTRANE_OCTANTE | LETTRANE_HUITANTE, "octante"},
        {LETTRANE_MONTANT, LETTRANE_PLURIEL | LETTRANE_ABREGE,
         "quatre-vingts euros et zéro centime"},
        {LETTRANE_DECIMAL, LETTRANE_FEMININ, "quatre-vingts"},
    };
    for (const auto& a : anciens) {
        lettrane_options options = LETTRANE_OPTIONS_INIT;
        options.drapeaux = a.drapeaux;
        char mots[64];
        EXPECT_EQ(lettrane_ecrire(a.sorte, "80", &options, mots, sizeof mots),
                  LETTRANE_ERREUR_OPTION);
        options.version = 1;
        EXPECT_GT(lettrane_ecrire(a.sorte, "80", &options, mots, sizeof mots), 0);
        EXPECT_STREQ(mots, a.attendu);
        // Back to the current number, but taille now ends just before this field: the library must
        // go by the size and not by what lies in memory beyond it.
        options.version = LETTRANE_VERSION_OPTIONS;
        options.taille = offsetof(lettrane_options, version);
        EXPECT_GT(lettrane_ecrire(a.sorte, "80", &options, mots, sizeof mots), 0);
        EXPECT_STREQ(mots, a.attendu);
    }
}

TEST(Lettrane, TakesTheSeparatorsGiven) {
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    // The list replaces the usual separators and does not add to them: 1;5 now reads, and 1,5
    // below no longer does.
    options.separateurs = ";";
    char mots[64];
    EXPECT_GT(lettrane_ecrire(LETTRANE_MONTANT, "1;5", &options, mots, sizeof mots), 0);
    EXPECT_STREQ(mots, "un euro et cinquante centimes");
    EXPECT_EQ(lettrane_ecrire(LETTRANE_MONTANT, "1,5", &options, mots, sizeof mots),
              LETTRANE_ERREUR_MONTANT);
    // A space would be cleaned away before the reading; a sign is a sign.
    for (const char* refuses : {"é", ", ", "\t", "-", ",+", "0", "a", ""}) {
        // One bad character spoils the whole list, as in « ,+ », and an empty list is refused too.
        // The list is judged even though the amount, 1, has no separator in it.
        options.separateurs = refuses;
        EXPECT_EQ(lettrane_ecrire(LETTRANE_MONTANT, "1", &options, mots, sizeof mots),
                  LETTRANE_ERREUR_SEPARATEUR)
            << refuses;
    }
    // Any byte alone: taken when it is ASCII punctuation other than a sign,
    // and then read as the separator.
    for (int octet = 1; octet < 256; ++octet) {
        const char separateur[2] = {static_cast<char>(octet), '\0'};
        const std::string texte = std::string("1") + separateur + "5";
        // The option holds a pointer to the array of this turn, so it must be set again before any
        // call made after the loop.
        options.separateurs = separateur;
        // The test on 128 comes first because ispunct depends on the locale for higher values. It
        // counts '+' and '-' as punctuation, hence the two exceptions.
        const bool pris = octet < 128 && std::ispunct(octet) && octet != '+' && octet != '-';
        const int n = lettrane_ecrire(LETTRANE_MONTANT, texte.c_str(), &options, mots, sizeof mots);
        if (pris) {
            EXPECT_GT(n, 0) << octet;
            EXPECT_STREQ(mots, "un euro et cinquante centimes") << octet;
        } else
            EXPECT_EQ(n, LETTRANE_ERREUR_SEPARATEUR) << octet;
    }
    // The same words whether the amount reads in one pass or not.
    options.separateurs = ";,";
    for (const char* texte : {"1 000", " 1 000", "1000", "1000,0"}) {
        EXPECT_GT(lettrane_ecrire(LETTRANE_MONTANT, texte, &options, mots, sizeof mots), 0);
        EXPECT_STREQ(mots, "mille euros et zéro centime") << texte;
    }
}

TEST(Lettrane, GivesEachCodeItsFrenchMessage) {
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_ENTIER),
                 "Ceci n'est pas un nombre entier correct...");
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_MONTANT),
                 "Ceci n'est pas une valeur monétaire correcte...");
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_ILLISIBLE),
                 "Ce texte contient un caractère que Lettrane ne sait pas lire...");
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_DECIMAL),
                 "Ceci n'est pas un nombre décimal correct...");
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_MOTS),
                 "Ce texte n'est pas un nombre écrit en lettres...");
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_ANNEE),
                 "Ceci n'est pas une année de 1 à 9999 (sans année zéro ; une année avant "
                 "J.-C. s'écrit avec son nombre positif)...");
    // Walks up from LETTRANE_ERREUR_FRACTION to -1, so it counts on that code being the lowest:
    // one added below it would not be met until the start of the loop moves.
    for (int code = LETTRANE_ERREUR_FRACTION; code < 0; ++code)
        EXPECT_GT(std::strlen(lettrane_message(code)), 10u) << code;
    // Far from the codes above, and yet a message is due: a caller can print what it gets for any
    // failure.
    EXPECT_GT(std::strlen(lettrane_message(INT_MIN)), 10u);
    // The codes are spelled out in the order of lettrane_devises(), so a new currency changes this
    // text and the test of the list together.
    EXPECT_STREQ(lettrane_message(LETTRANE_ERREUR_DEVISE),
                 "Lettrane ne connaît pas cette devise (EUR, FRF, CHF, CAD, USD, GBP, XOF, XAF, "
                 "XPF, MAD, DZD, TND, CDF, HTG, GNF, BIF, DJF, KMF, LBP, MGA, MRU, MUR, RWF, "
                 "SCR, VUV, BEF, LUF)...");
    EXPECT_STREQ(lettrane_message(0), "");
    EXPECT_STREQ(lettrane_version(), LETTRANE_VERSION);
}

TEST(Lettrane, SaysWhichWordStoppedAReading) {
    char mots[64];
    lettrane_refus refus = LETTRANE_REFUS_INIT;
    const struct {
        const char* texte;
        const char* mot;
        // From 1, over the text as given; 0 goes with the empty mot when there was no word at all.
        std::size_t position;
        const char* message;
    } refus_attendus[] = {
        {"cent cent", "cent", 6,
         "Ce texte n'est pas un nombre écrit en lettres : « cent » inattendu (position 6)"},
        {"vingt et bonjour", "bonjour", 10,
         "Ce texte n'est pas un nombre écrit en lettres : mot inconnu « bonjour » (position 10)"},
        {"   ", "", 0, "Ce texte n'est pas un nombre écrit en lettres : aucun mot"},
    };
    for (const auto& r : refus_attendus) {
        SCOPED_TRACE(r.texte);
        EXPECT_EQ(lettrane_ecrire(LETTRANE_LIRE, r.texte, nullptr, mots, sizeof mots),
                  LETTRANE_ERREUR_MOTS);
        ASSERT_EQ(lettrane_refus_lecture(&refus), 0);
        EXPECT_STREQ(refus.mot, r.mot);
        EXPECT_EQ(refus.position, r.position);
        EXPECT_STREQ(refus.message, r.message);
    }
    // Only the thread's last call counts: a success or another kind of error leaves none.
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, "12a", nullptr, mots, sizeof mots),
              LETTRANE_ERREUR_ENTIER);
    // The result is what tells: after an error of another kind there is no refusal to fetch, so a
    // caller must look at it before using the struct.
    EXPECT_EQ(lettrane_refus_lecture(&refus), LETTRANE_ERREUR_APPEL);
    EXPECT_EQ(lettrane_refus_lecture(nullptr), LETTRANE_ERREUR_APPEL);
}

TEST(Lettrane, ListsItsCurrencies) {
    const lettrane_devise* const* devises = lettrane_devises();
    std::string codes;
    for (const lettrane_devise* const* d = devises; *d != nullptr; ++d)
        codes += std::string(codes.empty() ? "" : " ") + (*d)->code;
    // The order matters, since the indexes below rely on it: 4 for USD, 5 for GBP, 6 for XOF, 11
    // for TND and 19 for MGA. A currency inserted before one of these moves it.
    EXPECT_EQ(codes, "EUR FRF CHF CAD USD GBP XOF XAF XPF MAD DZD TND CDF HTG GNF BIF DJF KMF LBP "
                     "MGA MRU MUR RWF SCR VUV BEF LUF");
    EXPECT_STREQ(devises[4]->unites, "dollars américains");
    EXPECT_STREQ(devises[5]->sous_unites, "pence");
    EXPECT_EQ(devises[11]->chiffres, 3);
    EXPECT_STREQ(devises[11]->sous_unite, "millime");
    EXPECT_EQ(devises[6]->chiffres, 0);
    EXPECT_EQ(devises[11]->par_unite, 1000);
    // For TND three digits go with 1000 per unit, but five is no power of ten, so par_unite cannot
    // be worked out from chiffres.
    EXPECT_EQ(devises[19]->par_unite, 5); // MGA
    // Without a subunit the name is an empty string and not nullptr, so it can be printed as it
    // is.
    EXPECT_STREQ(devises[6]->sous_unite, "");
    EXPECT_EQ(lettrane_devises(), devises);
}

// Success only: a text that does not read throws inside, which allocates.
TEST(Lettrane, AllocatesNothingAfterAThreadsFirstCall) {
    char mots[512];
    // Holds only calls meant to succeed, and no EXPECT among them, since GoogleTest could allocate
    // on its own and spoil the count. They cover plain text, text with spaces or tabs to drop,
    // explicit options, integers and messages.
    const auto all = [&] {
        lettrane_options options = LETTRANE_OPTIONS_INIT;
        options.drapeaux = LETTRANE_RECTIFIEE;
        lettrane_ecrire(LETTRANE_NOMBRE, "-9 223 372 036 854 775 808", nullptr, mots, sizeof mots);
        lettrane_ecrire(LETTRANE_ORDINAL, "\t21\n", nullptr, mots, sizeof mots);
        lettrane_ecrire(LETTRANE_ORDINAL, "80", &options, mots, sizeof mots);
        lettrane_ecrire(LETTRANE_MONTANT, "1 234 567 890,12 ", nullptr, mots, sizeof mots);
        lettrane_ecrire(LETTRANE_MONTANT, "12.5", nullptr, mots, sizeof mots);
        lettrane_ecrire_valeur(LETTRANE_MONTANT, INT64_MAX / 100, nullptr, mots, sizeof mots);
        lettrane_message(LETTRANE_ERREUR_ENTIER);
    };
    // The first round may allocate what this thread keeps, so it has to come before the count is
    // taken.
    all();
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i)
        all();
    EXPECT_EQ(allocations.load() - before, 0);

    // The count sees the library's allocations: a text too long for the
    // kept buffers takes its own.
    std::string longue;
    // 200 zeros and a 1, parted by spaces: 401 characters worth no more than one, so it is the
    // length of the text alone that forces the allocation.
    for (int i = 0; i < 200; ++i)
        longue += "0 ";
    longue += "1";
    // Taken once longue is complete, so the growth of that string is not counted.
    const long avant = allocations.load();
    EXPECT_EQ(lettrane_ecrire(LETTRANE_NOMBRE, longue.c_str(), nullptr, mots, sizeof mots), 2);
    EXPECT_GT(allocations.load(), avant);
}

TEST(Lettrane, GivesTheSameWordsOnManyThreadsAtOnce) {
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    // Atomic because several threads may add at once. They only count their mismatches; the one
    // assertion waits until all have ended.
    std::atomic<int> wrong{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &wrong] {
            lettrane_options options = LETTRANE_OPTIONS_INIT;
            // Even threads ask for the traditional word and odd ones for the Swiss: a buffer or
            // option shared between calls would put huitante where quatre-vingts is due.
            options.drapeaux = t % 2 == 0 ? 0u : LETTRANE_SUISSE;
            const char* attendu = t % 2 == 0 ? "quatre-vingts" : "huitante";
            char mots[64];
            for (int i = 0; i < 20000; ++i) {
                // Both texts are worth 80; the second has spaces to drop, so the turns alternate
                // between a plain text and one that needs work first.
                lettrane_ecrire(LETTRANE_NOMBRE, i % 2 == 0 ? "80" : " 8 0", &options, mots,
                                sizeof mots);
                if (std::strcmp(mots, attendu) != 0)
                    ++wrong;
            }
        });
    // Joined before wrong is read and before it goes out of scope, since the threads hold a
    // reference to it. A thread left joinable would also end the program when the vector is
    // destroyed.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
