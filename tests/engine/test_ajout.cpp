// The appending core: it writes after what the buffer holds, gives the named
// functions' words, and reuses the buffer's storage when it is large enough.
#include "OutilsNombresEnLettres.h"

#include "../common/OptionsLettres.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace lettrane;

namespace {

// Under this spelling every word of a number is joined by hyphens, so «vingt et un» becomes
// «vingt-et-un».
constexpr auto k1990 = TOrthographe::Rectifiee1990;
// Its magnitude, 2^63, is one more than kMax, so a sign flip done in int64_t would overflow on it.
constexpr auto kMin = std::numeric_limits<int64_t>::min();
constexpr auto kMax = std::numeric_limits<int64_t>::max();

TEST(AjouterEnLettres, KeepsWhatTheBufferHolds) {
    std::string texte = "Total : ";
    AjouterNombreEnLettres(texte, 21, {});
    texte += ", soit ";
    // Amounts count ten-thousandths of the unit: 22'500 is 2.25, hence two euros and twenty-five
    // centimes.
    AjouterMontantEnLettres(texte, 22'500, MonnaieEuro, {});
    texte += " au ";
    AjouterOrdinalEnLettres(texte, 21, {}, k1990);
    EXPECT_EQ(texte, "Total : vingt et un, soit deux euros et vingt-cinq centimes au "
                     "vingt-et-uni\xE8me");
}

TEST(AjouterEnLettres, SameWordsAsTheNamedFunctions) {
    std::mt19937_64 alea(8);
    std::vector<int64_t> valeurs = {0, 1, -1, 80, 1'000'000, kMin, kMax};
    // Shifting by 0 to 63 bits spreads the values over short and long numbers; unshifted draws
    // would nearly all have 18 digits or more. A shift of 60, for example, leaves 0 to 15. Odd
    // turns flip the sign.
    for (int i = 0; i < 20'000; ++i)
        valeurs.push_back(static_cast<int64_t>(alea() >> (alea() % 64)) * (i % 2 ? -1 : 1));
    // The one-letter prefix shows that each call appends; resize(1) cuts the text back to it
    // before the next call.
    std::string texte = "x";
    for (int64_t v : valeurs) {
        // 32 values, as many as five on/off options have combinations.
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const TOptionsLettres options = optionsDe(bits);
        texte.resize(1);
        AjouterNombreEnLettres(texte, v, options);
        ASSERT_EQ(texte, "x" + NombreEnLettres(v, options));

        // The currency's genders replace options.Feminin.
        const bool femininUnites = (bits & 1) != 0;
        const bool femininCentimes = alea() % 2 == 0;
        // The two genders are drawn apart, so a feminine unit also meets a masculine subunit and
        // the reverse.
        const TMonnaie monnaie{"livre", "livres", "pence", "pence", femininUnites, femininCentimes};
        texte.resize(1);
        // The option's gender is deliberately the opposite of the currency's: if it leaked into
        // the count, one unit of a feminine currency would read «un livre» and differ from the
        // named function's words.
        AjouterMontantEnLettres(
            texte, v, monnaie,
            {!femininUnites, options.V70, options.V80, options.V80S, options.V90});
        ASSERT_EQ(texte, "x" + MontantEnLettres(v, femininUnites, femininCentimes, options.V70,
                                                options.V80, options.V80S, options.V90, "livre",
                                                "livres", "pence", "pence"));
    }
}

TEST(AjouterEnLettres, CurrenciesAsTheWindowWritesThem) {
    std::string euros;
    // This is 2 000 000.50, a whole number of millions, which calls for «d'euros» as well as a
    // subunit part.
    AjouterMontantEnLettres(euros, 20'000'005'000, MonnaieEuro, {});
    EXPECT_EQ(euros, MontantEnLettres(20'000'005'000, false, false, false, false, false, false,
                                      "euro", "euros", "centime", "centimes"));
    std::string francs;
    // 10'100 is 1.01, so both names must be singular.
    AjouterMontantEnLettres(francs, 10'100, MonnaieFranc, {});
    EXPECT_EQ(francs, "un franc et un centime");
}

// Writes every kind of text into `texte` after clearing it, and checks that
// its storage never moved.
void ecrireSansDeplacer(std::string& texte) {
    // Taken before any writing; a reallocation at any later point would show as a different
    // pointer or capacity.
    const char* const donnees = texte.data();
    const auto capacite = texte.capacity();
    for (int64_t v : {int64_t{0}, int64_t{21}, kMin, kMax, int64_t{-1'000'000}}) {
        for (auto orthographe : {TOrthographe::Traditionnelle, k1990}) {
            texte.clear();
            // The three texts follow one another without a clear, so the reserved room must hold
            // their total length, not just the longest.
            AjouterNombreEnLettres(texte, v, {}, orthographe);
            AjouterMontantEnLettres(texte, v, MonnaieEuro, {}, orthographe);
            AjouterOrdinalEnLettres(texte, v, {}, orthographe);
            // A fatal assertion here leaves this helper only, not the test that called it.
            ASSERT_EQ(texte.data(), donnees) << v;
            ASSERT_EQ(texte.capacity(), capacite) << v;
        }
    }
}

TEST(AjouterEnLettres, ReusesTheBufferWithoutGrowing) {
    std::string texte;
    texte.reserve(2'000);
    ecrireSansDeplacer(texte);
}

TEST(AjouterEnLettres, ExactCapacityIsEnough) {
    // Room for exactly the longest text: no reserve of a worst case beyond it.
    const std::string plusLong = NombreEnLettres(kMin, {});
    std::string texte = "> ";
    texte.reserve(texte.size() + plusLong.size());
    // Read after reserve, which may itself move the text; from here on the append must not.
    const char* const donnees = texte.data();
    AjouterNombreEnLettres(texte, kMin, {});
    EXPECT_EQ(texte, "> " + plusLong);
    EXPECT_EQ(texte.data(), donnees);

    const std::string montant = MontantEnLettres(kMin, false, false, false, false, false, false,
                                                 "euro", "euros", "centime", "centimes");
    texte = "> ";
    // The amount is longer than the bare number, so the storage may grow here and the pointer has
    // to be taken again.
    texte.reserve(texte.size() + montant.size());
    const char* const donneesMontant = texte.data();
    AjouterMontantEnLettres(texte, kMin, MonnaieEuro, {});
    EXPECT_EQ(texte, "> " + montant);
    EXPECT_EQ(texte.data(), donneesMontant);
}

} // namespace
