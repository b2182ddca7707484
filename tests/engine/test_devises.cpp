// Amounts in the currencies of the table: their names, genders and subunits,
// and the amounts without their zero part.
#include "Devises.h"
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "Relecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace lettrane;

using namespace relecture;

constexpr auto k1990 = TOrthographe::Rectifiee1990;

// Looks the currency up by code and appends the wording of one amount to an empty string. The
// amount counts ten-thousandths of a unit, so 22'500 is 2.25 and 10'100 is 1.01. With the default
// arguments the spelling is traditional and a zero part is still written.
std::string montant(std::string_view code, int64_t dixMilliemes, bool sansZero = false,
                    TOptionsLettres options = {},
                    TOrthographe orthographe = TOrthographe::Traditionnelle) {
    const TDevise* devise = findCurrency(code);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function returning std::string. Execution goes on after an unknown code, so the
    // null check below is needed; the empty text returned then fails the caller's comparison as
    // well.
    EXPECT_NE(devise, nullptr) << code;
    std::string texte;
    if (devise != nullptr)
        AjouterMontantEnLettres(texte, dixMilliemes, devise->monnaie, options, orthographe,
                                sansZero);
    return texte;
}

TEST(Devises, NamesGendersAndSubunits) {
    struct Ligne {
        const char* code;
        int64_t dixMilliemes;
        const char* attendu;
    };
    // Fractions are cut, not rounded: TND 10'159 leaves 159 ten-thousandths, 159 * 1000 / 10'000 =
    // 15.9, hence fifteen millimes. A currency without a subunit drops the whole fraction, so XOF
    // 15'005'000 reads as 1500 francs. XOF -5'000 has nothing left to negate and loses its
    // "moins", while -10'000 keeps it.
    const Ligne lignes[] = {
        {"GBP", 10'100, "une livre sterling et un penny"},
        {"GBP", 10'000, "une livre sterling et zéro penny"},
        {"GBP", 210'000, "vingt et une livres sterling et zéro penny"},
        {"GBP", 10'000'000'000, "un million de livres sterling et zéro penny"},
        {"GBP", 5'000, "zéro livre sterling et cinquante pence"},
        {"GBP", 810'100, "quatre-vingt-une livres sterling et un penny"},
        {"GBP", 110'000, "onze livres sterling et zéro penny"},
        {"HTG", 2'010'000, "deux cent une gourdes et zéro centime"},
        {"HTG", 10'010'000, "mille une gourdes et zéro centime"},
        {"HTG", 210'000'000, "vingt et un mille gourdes et zéro centime"},
        {"TND", 210'000, "vingt et un dinars tunisiens et zéro millime"},
        {"TND", 10'150, "un dinar tunisien et quinze millimes"},
        {"TND", 10'159, "un dinar tunisien et quinze millimes"},
        {"TND", 19'990, "un dinar tunisien et neuf cent quatre-vingt-dix-neuf millimes"},
        {"TND", 10'010, "un dinar tunisien et un millime"},
        {"XOF", 15'005'000, "mille cinq cents francs CFA"},
        {"XOF", 5'000, "zéro franc CFA"},
        {"XOF", -5'000, "zéro franc CFA"},
        {"XOF", -10'000, "moins un franc CFA"},
        {"XAF", 10'000'000'000, "un million de francs CFA"},
        {"XPF", 20'000, "deux francs CFP"},
        {"GNF", 20'000'000'000, "deux millions de francs guinéens"},
        {"CAD", 10'000'000'000, "un million de dollars canadiens et zéro cent"},
        {"CAD", 10'100, "un dollar canadien et un cent"},
        {"USD", 20'000'000'000, "deux millions de dollars américains et zéro cent"},
        {"USD", 22'500, "deux dollars américains et vingt-cinq cents"},
        {"CHF", 15'000, "un franc suisse et cinquante centimes"},
        {"MAD", 10'000'000'000'000, "un milliard de dirhams et zéro centime"},
        {"DZD", 1'000'000, "cent dinars algériens et zéro centime"},
        {"CDF", 20'000, "deux francs congolais et zéro centime"},
        {"EUR", 20'000'005'000, "deux millions d'euros et cinquante centimes"},
        {"FRF", 20'000'005'000, "deux millions de francs et cinquante centimes"},
    };
    // The text produced holds é as the single byte E9, so expectations typed with accents pass
    // through latin1() before they are compared. Code and amount are streamed because several rows
    // share a code.
    for (const auto& l : lignes)
        EXPECT_EQ(montant(l.code, l.dixMilliemes), latin1(l.attendu))
            << l.code << ' ' << l.dixMilliemes;
}

// Every currency added for the rest of the French-speaking world, at the
// counts where names and genders change, and with its subunits.
TEST(Devises, TheWholeFrenchSpeakingWorld) {
    // One column per count where the wording can change: zero and one take the singular, two takes
    // the plural, twenty-one shows the gender through "un" or "une", and a round million brings in
    // "de" or "d'".
    struct Ligne {
        const char* code;
        const char* zero;
        const char* un;
        const char* deux;
        const char* vingtEtUn;
        const char* million;
        const char* sousUnites; // 1,5 of a unit (2 000 tenths-of-thousandths)
    };
    // The plural is not simply the singular plus an s: ariary, iraimbilanja, khoums and vatu stay
    // as they are, and in "francs rwandais" only the noun changes. Names starting with a vowel
    // elide after a million, as in "un million d'ariary".
    const Ligne lignes[] = {
        {"BIF", "zéro franc burundais", "un franc burundais", "deux francs burundais",
         "vingt et un francs burundais", "un million de francs burundais", "un franc burundais"},
        {"DJF", "zéro franc djiboutien", "un franc djiboutien", "deux francs djiboutiens",
         "vingt et un francs djiboutiens", "un million de francs djiboutiens",
         "un franc djiboutien"},
        {"KMF", "zéro franc comorien", "un franc comorien", "deux francs comoriens",
         "vingt et un francs comoriens", "un million de francs comoriens", "un franc comorien"},
        {"LBP", "zéro livre libanaise et zéro piastre", "une livre libanaise et zéro piastre",
         "deux livres libanaises et zéro piastre", "vingt et une livres libanaises et zéro piastre",
         "un million de livres libanaises et zéro piastre",
         "une livre libanaise et cinquante piastres"},
        {"MGA", "zéro ariary et zéro iraimbilanja", "un ariary et zéro iraimbilanja",
         "deux ariary et zéro iraimbilanja", "vingt et un ariary et zéro iraimbilanja",
         "un million d'ariary et zéro iraimbilanja", "un ariary et deux iraimbilanja"},
        {"MRU", "zéro ouguiya et zéro khoums", "un ouguiya et zéro khoums",
         "deux ouguiyas et zéro khoums", "vingt et un ouguiyas et zéro khoums",
         "un million d'ouguiyas et zéro khoums", "un ouguiya et deux khoums"},
        {"MUR", "zéro roupie mauricienne et zéro cent", "une roupie mauricienne et zéro cent",
         "deux roupies mauriciennes et zéro cent", "vingt et une roupies mauriciennes et zéro cent",
         "un million de roupies mauriciennes et zéro cent",
         "une roupie mauricienne et cinquante cents"},
        {"RWF", "zéro franc rwandais", "un franc rwandais", "deux francs rwandais",
         "vingt et un francs rwandais", "un million de francs rwandais", "un franc rwandais"},
        {"SCR", "zéro roupie seychelloise et zéro cent", "une roupie seychelloise et zéro cent",
         "deux roupies seychelloises et zéro cent",
         "vingt et une roupies seychelloises et zéro cent",
         "un million de roupies seychelloises et zéro cent",
         "une roupie seychelloise et cinquante cents"},
        {"VUV", "zéro vatu", "un vatu", "deux vatu", "vingt et un vatu", "un million de vatu",
         "un vatu"},
        {"BEF", "zéro franc belge et zéro centime", "un franc belge et zéro centime",
         "deux francs belges et zéro centime", "vingt et un francs belges et zéro centime",
         "un million de francs belges et zéro centime", "un franc belge et cinquante centimes"},
        {"LUF", "zéro franc luxembourgeois et zéro centime",
         "un franc luxembourgeois et zéro centime", "deux francs luxembourgeois et zéro centime",
         "vingt et un francs luxembourgeois et zéro centime",
         "un million de francs luxembourgeois et zéro centime",
         "un franc luxembourgeois et cinquante centimes"},
    };
    for (const auto& l : lignes) {
        // Zero parts are kept here, so a zero amount names both halves when the currency has a
        // subunit and just the unit when it has none.
        EXPECT_EQ(montant(l.code, 0), latin1(l.zero)) << l.code;
        EXPECT_EQ(montant(l.code, 10'000), latin1(l.un)) << l.code;
        EXPECT_EQ(montant(l.code, 20'000), latin1(l.deux)) << l.code;
        EXPECT_EQ(montant(l.code, 210'000), latin1(l.vingtEtUn)) << l.code;
        // 10'000'000'000 ten-thousandths make exactly 1'000'000 units, the round count that needs
        // "de" or "d'" before the name.
        EXPECT_EQ(montant(l.code, 10'000'000'000), latin1(l.million)) << l.code;
        // One unit and a half: with a hundred subunits the half reads as fifty, with five it gives
        // 5'000 * 5 / 10'000 = 2.5, cut to two, and without a subunit it vanishes.
        EXPECT_EQ(montant(l.code, 15'000), latin1(l.sousUnites)) << l.code;
    }
}

// Five subunits to the unit: each is a fifth, typed as two tenths; what lies
// between two fifths is dropped, as below a centime.
TEST(Devises, FifthsOfTheAriaryAndTheOuguiya) {
    EXPECT_EQ(montant("MGA", 14'000), "un ariary et deux iraimbilanja");
    EXPECT_EQ(montant("MGA", 12'000), "un ariary et un iraimbilanja");
    // One ten-thousandth short of a fifth: 1'999 * 5 / 10'000 is below 1, so the count stays at
    // zero. The next row is the same case at the top, where 9'999 gives four and does not carry
    // into a second ariary.
    EXPECT_EQ(montant("MGA", 11'999), "un ariary et z\xE9ro iraimbilanja");
    EXPECT_EQ(montant("MGA", 19'999), "un ariary et quatre iraimbilanja");
    EXPECT_EQ(montant("MRU", 8'000, true), "quatre khoums");
    // The sign survives although the unit is zero, because one whole khoums remains: 2'000 * 5 /
    // 10'000 = 1.
    EXPECT_EQ(montant("MRU", -2'000), "moins z\xE9ro ouguiya et un khoums");
    EXPECT_EQ(montant("LBP", 10'100), "une livre libanaise et une piastre");
    // The subunit has its own gender: piastre is feminine, so 21 of them read "vingt et une".
    EXPECT_EQ(montant("LBP", 12'100), "une livre libanaise et vingt et une piastres");
}

TEST(Devises, WithoutTheZeroPart) {
    struct Ligne {
        const char* code;
        int64_t dixMilliemes;
        const char* attendu;
    };
    // A zero half is left out, whichever it is, and the "et" goes with it. When both halves are
    // zero the unit stays, so the text is not empty: EUR 99 holds less than one centime and reads
    // "zéro euro". The sign moves to whatever is left, as in "moins cinquante centimes".
    const Ligne lignes[] = {
        {"EUR", 10'000'000, "mille euros"},
        {"EUR", 5'000, "cinquante centimes"},
        {"EUR", 0, "zéro euro"},
        {"EUR", 99, "zéro euro"},
        {"EUR", 15'000, "un euro et cinquante centimes"},
        {"EUR", -5'000, "moins cinquante centimes"},
        {"EUR", 10'000'000'000, "un million d'euros"},
        {"GBP", 100, "un penny"},
        {"GBP", 10'000, "une livre sterling"},
        {"TND", 10, "un millime"},
        {"XOF", 0, "zéro franc CFA"},
        {"XOF", 10'000, "un franc CFA"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(montant(l.code, l.dixMilliemes, true), latin1(l.attendu))
            << l.code << ' ' << l.dixMilliemes;
}

TEST(Devises, WordingFlagsAndSpellingReachEveryCount) {
    // The 1990 spelling hyphenates inside the numeral, "vingt-et-une", but leaves spaces around
    // the "et" that joins units to subunits.
    EXPECT_EQ(montant("GBP", 210'000, false, {}, k1990),
              latin1("vingt-et-une livres sterling et zéro penny"));
    // The flags are positional: feminine, then 70, 80 (octante), 80 (huitante) and 90. 717'100 is
    // 71.71, so the word for seventy has to change in both halves.
    EXPECT_EQ(montant("CHF", 717'100, false, {false, true, false, true, true}),
              "septante et un francs suisses et septante et un centimes");
    // 719'710 is 71.971: with three-digit subunits the regional word must also reach a count above
    // one hundred.
    EXPECT_EQ(montant("TND", 719'710, false, {false, true, false, false, true}),
              "septante et un dinars tunisiens et neuf cent septante et un millimes");
    // The currency's gender, not the Féminin option, decides.
    EXPECT_EQ(montant("CAD", 210'000, false, {.Feminin = true}),
              "vingt et un dollars canadiens et z\xE9ro cent");
}

TEST(Devises, CodesInAnyCase) {
    // Addresses are compared, so both spellings must lead to the same table entry and not merely
    // to equal contents.
    EXPECT_EQ(findCurrency("gbp"), findCurrency("GBP"));
    EXPECT_EQ(findCurrency("Tnd")->code, "TND");
    // The whole code has to match: a longer word, an empty string and a bare prefix all give a
    // null pointer.
    EXPECT_EQ(findCurrency("EURO"), nullptr);
    EXPECT_EQ(findCurrency(""), nullptr);
    EXPECT_EQ(findCurrency("EU"), nullptr);
    // Bound by reference on purpose: the address check below needs the table's own element, and a
    // copy would have another address.
    for (const TDevise& d : kDevises) {
        // Also keeps the codes unique: if two entries shared one, the lookup could return just one
        // of them and the other would fail here.
        EXPECT_EQ(findCurrency(d.code), &d);
        EXPECT_TRUE(d.monnaie.chiffres >= 0 && d.monnaie.chiffres <= 3) << d.code;
        // A subunit that is not a power of ten divides the ten-thousandths.
        EXPECT_TRUE(d.monnaie.rapport == 0 || 10'000 % d.monnaie.rapport == 0) << d.code;
        // Zero digits and an empty subunit name go together. A new entry that sets one without the
        // other fails.
        EXPECT_EQ(d.monnaie.chiffres == 0, d.monnaie.centimeSingulier.empty()) << d.code;
    }
}

// Ties the table to MontantEnLettres, which receives its names as arguments. The order of the
// table matters here: entry 0 has to be the euro and entry 1 the franc.
TEST(Devises, EuroAndFrancAreTheWindowsOwn) {
    std::mt19937_64 alea(17);
    for (int i = 0; i < 20'000; ++i) {
        // Shifting by 0 to 63 bits spreads the draws over all magnitudes, where plain 64-bit draws
        // would nearly all be huge. The shift is arithmetic, so negative draws stay negative and
        // shrink towards -1.
        const auto v = static_cast<int64_t>(alea()) >> (alea() % 64);
        for (const auto& [devise, nom] :
             {std::pair{&kDevises[0], "euro"}, std::pair{&kDevises[1], "franc"}}) {
            std::string texte;
            AjouterMontantEnLettres(texte, v, devise->monnaie, {});
            ASSERT_EQ(texte, MontantEnLettres(v, false, false, false, false, false, false, nom,
                                              std::string(nom) + "s", "centime", "centimes"));
        }
    }
}

// Random amounts in random currencies, read back by the independent reader.
TEST(DevisesProperties, ReadBackToUnitsAndSubunits) {
    std::mt19937_64 alea(20261215);
    for (int i = 0; i < 100'000; ++i) {
        // Drawing the index from the table's size brings a newly added currency into this test, so
        // the reader's monnaie() has to handle its code too.
        const TDevise& devise = kDevises[alea() % kDevises.size()];
        const auto montantTire = static_cast<int64_t>(alea()) >> (1 + alea() % 63);
        const bool sansZero = alea() % 2 == 0;
        // Bit 0 is drawn but not used: the feminine option stays false, since the currency sets
        // the gender. Bits 1 to 4 switch the regional words.
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const TOptionsLettres options{false, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0,
                                      (bits & 16) != 0};
        std::string texte;
        AjouterMontantEnLettres(texte, montantTire, devise.monnaie, options,
                                TOrthographe::Traditionnelle, sansZero);

        // The magnitude is taken in unsigned arithmetic, where negation wraps instead of
        // overflowing: -1 becomes 2^64 - 1, and 0 minus that is 1.
        const uint64_t absolu = montantTire < 0 ? uint64_t{0} - static_cast<uint64_t>(montantTire)
                                                : static_cast<uint64_t>(montantTire);
        const Monnaie& m = monnaie(devise.code);
        const uint64_t unites = absolu / 10'000;
        const uint64_t parUnite = devise.code == "TND" ? 1000 : m.parUnite;
        // Multiplying before dividing matters: for 14'000 in ariary, 4'000 * 5 / 10'000 = 2,
        // whereas 4'000 / 10'000 would already be 0. The product stays below 10'000 * 1000, far
        // from overflow.
        const uint64_t sousUnites = m.sousUnite ? absolu % 10'000 * parUnite / 10'000 : 0;

        const Montant lu = relireMontant(texte, m);
        // A failure recorded inside a helper does not end the calling test, so this stops at the
        // first text that could not be read back.
        ASSERT_FALSE(HasFailure()) << devise.code << ' ' << montantTire << ": " << texte;
        // "moins" is expected when a whole unit or subunit remains: -99 in euros has neither and
        // reads as plain zero.
        ASSERT_EQ(lu.negatif, montantTire < 0 && (unites != 0 || sousUnites != 0)) << texte;
        // A missing part counts as zero here; whether it may be missing is checked separately
        // below.
        ASSERT_EQ(lu.unites.value_or(0), unites) << texte;
        ASSERT_EQ(lu.sousUnites.value_or(0), sousUnites) << texte;
        // Each part is there unless it is zero and left out.
        ASSERT_EQ(lu.unites.has_value(), !sansZero || unites != 0 || sousUnites == 0) << texte;
        // Unlike the unit, a zero subunit is left out even when the whole amount is zero, and a
        // currency without a subunit has none to show.
        ASSERT_EQ(lu.sousUnites.has_value(), m.sousUnite && (!sansZero || sousUnites != 0))
            << texte;
    }
}

} // namespace
