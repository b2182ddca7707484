// The 1990 spelling: a hyphen joins every numeral word, "et" and "mille"
// included, while million, milliard and trillion keep their spaces.
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "../common/OptionsLettres.h"
#include "Relecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace lettrane;

namespace {

using namespace relecture;

constexpr auto k1990 = TOrthographe::Rectifiee1990;

// Appending to an empty text leaves only the words of valeur in the result.
std::string nombre1990(int64_t valeur, TOptionsLettres options = {}) {
    std::string texte;
    AjouterNombreEnLettres(texte, valeur, options, k1990);
    return texte;
}

// Amounts count ten-thousandths of a unit. The spelling is a parameter so that the property test
// below can get both texts of one amount through the same call.
std::string montant(int64_t montant, const TMonnaie& monnaie, TOrthographe orthographe,
                    TOptionsLettres options = {}) {
    std::string texte;
    AjouterMontantEnLettres(texte, montant, monnaie, options, orthographe);
    return texte;
}

TEST(Rectifiee1990, WholeNumbers) {
    struct Ligne {
        int64_t valeur;
        Options options;
        const char* attendu;
    };
    // Plural marks stay as in the traditional text: 80 keeps its "s", 80'000 loses it before
    // "mille", and 200'000'000 keeps it before "millions".
    const Ligne lignes[] = {
        {0, {}, "zéro"},
        {1, {.feminin = true}, "une"},
        {17, {}, "dix-sept"},
        {21, {}, "vingt-et-un"},
        {21, {.feminin = true}, "vingt-et-une"},
        {71, {}, "soixante-et-onze"},
        {71, {.v70 = true}, "septante-et-un"},
        {80, {}, "quatre-vingts"},
        {81, {.v80 = true}, "octante-et-un"},
        {81, {.feminin = true, .v80s = true}, "huitante-et-une"},
        {91, {.v90 = true}, "nonante-et-un"},
        {101, {}, "cent-un"},
        {180, {.v80 = true}, "cent-octante"},
        {200, {}, "deux-cents"},
        {372, {}, "trois-cent-soixante-douze"},
        {1'000, {}, "mille"},
        {1'001, {.feminin = true}, "mille-une"},
        {1'971, {}, "mille-neuf-cent-soixante-et-onze"},
        {1'971, {.v70 = true}, "mille-neuf-cent-septante-et-un"},
        {7'400, {}, "sept-mille-quatre-cents"},
        {21'001, {.feminin = true}, "vingt-et-un-mille-une"},
        {80'000, {}, "quatre-vingt-mille"},
        {171'000, {.v70 = true}, "cent-septante-et-un-mille"},
        {200'000'000, {}, "deux-cents millions"},
        {1'000'000, {}, "un million"},
        {8'143'051, {}, "huit millions cent-quarante-trois-mille-cinquante-et-un"},
        {1'000'000'000'000, {}, "mille milliards"},
        {1'000'000'000'000'000, {}, "un million de milliards"},
        {1'001'000'000'000'000, {}, "un million mille milliards"},
        {2'000'000'000'000'000'000, {}, "deux trillions"},
        {-21, {}, "moins vingt-et-un"},
        {std::numeric_limits<int64_t>::max(),
         {},
         "neuf trillions deux-cent-vingt-trois millions trois-cent-soixante-douze-mille-trente-six "
         "milliards huit-cent-cinquante-quatre millions sept-cent-soixante-quinze-mille-huit-cent-"
         "sept"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(nombre1990(l.valeur, l.options), latin1(l.attendu)) << l.valeur;
}

TEST(Rectifiee1990, AmountsHyphenateEachHalfOnly) {
    // 23'005'100 ten-thousandths are 2300 units and 5100 left over, hence 51 centimes. The "et"
    // inside fifty-one takes hyphens, the one between the halves keeps its spaces.
    EXPECT_EQ(montant(23'005'100, MonnaieEuro, k1990),
              "deux-mille-trois-cents euros et cinquante-et-un centimes");
    EXPECT_EQ(montant(20'000'000'000, MonnaieEuro, k1990),
              "deux millions d'euros et z\xE9ro centime");
    EXPECT_EQ(montant(717'100, MonnaieFranc, k1990, Options{.v70 = true}),
              "septante-et-un francs et septante-et-un centimes");
    // "moins" is not a numeral word, so a space follows it even in the 1990 spelling.
    EXPECT_EQ(montant(-2'110'000, MonnaieEuro, k1990),
              "moins deux-cent-onze euros et z\xE9ro centime");
    const std::string piece = latin1("pièce"), pieces = latin1("pièces");
    const TMonnaie feminine{"livre", "livres", piece, pieces, true, true};
    EXPECT_EQ(montant(210'100, feminine, k1990), latin1("vingt-et-une livres et une pièce"));
}

// The 1990 text that the rule gives from a traditional text: a space between
// two numeral words becomes a hyphen. "et" is a numeral word only inside a
// number («vingt et un»), not between the two halves of an amount.
bool estMotNumeral(const std::string& mot) {
    if (mot == "z\xE9ro" || mot == "mille" || mot == "mill" + kIeme)
        return true;
    // A traditional word may already hold hyphens, as "dix-sept" does. One part that is no numeral
    // is enough to refuse the whole word.
    for (const auto& partie : mots(mot)) {
        const auto cardinal = motCardinal(partie);
        if (kNombres.count(cardinal) == 0 && cardinal != "cent" && cardinal != "cents" &&
            cardinal != "mille")
            return false;
    }
    return true;
}

// Cuts the text at its spaces, marks the numeral words, then joins again. "deux cent onze euros et
// zéro centime" gives "deux-cent-onze euros et zéro centime": "et" has "euros" on its left, so it
// is not marked.
std::string rectifier(const std::string& traditionnel) {
    std::vector<std::string> parties;
    std::size_t debut = 0;
    for (std::size_t espace; (espace = traditionnel.find(' ', debut)) != std::string::npos;
         debut = espace + 1)
        parties.push_back(traditionnel.substr(debut, espace - debut));
    // The loop stops at the last space, so the final word is added here. Even a text without
    // spaces gives one part, which parties[0] below relies on.
    parties.push_back(traditionnel.substr(debut));

    std::vector<bool> numeral(parties.size());
    for (std::size_t i = 0; i < parties.size(); ++i)
        numeral[i] = estMotNumeral(parties[i]);
    // This second pass needs both neighbours already judged. An "et" at either end has only one
    // neighbour and is left out.
    for (std::size_t i = 1; i + 1 < parties.size(); ++i)
        if (parties[i] == "et")
            numeral[i] = numeral[i - 1] && numeral[i + 1];

    std::string texte = parties[0];
    for (std::size_t i = 1; i < parties.size(); ++i)
        texte += (numeral[i - 1] && numeral[i] ? '-' : ' ') + parties[i];
    return texte;
}

// Draws the number of digits first, so that short numbers come up as often as long ones. Three
// digits, for instance, give a value from 0 to 999.
int64_t valeurAuHasard(std::mt19937_64& alea) {
    const int chiffres = 1 + static_cast<int>(alea() % 19);
    uint64_t plafond = 1;
    for (int c = 0; c < chiffres && c < 18; ++c)
        plafond *= 10;
    // Ten to the nineteenth is beyond int64_t, so nineteen digits take 63 random bits instead. The
    // shift clears the top bit and the result is never negative.
    return static_cast<int64_t>(chiffres == 19 ? alea() >> 1 : alea() % plafond);
}

TEST(Rectifiee1990Properties, OnlySpacesBetweenNumeralWordsBecomeHyphens) {
    std::mt19937_64 alea(1990);
    for (int i = 0; i < 200'000; ++i) {
        const auto options = optionsDe(static_cast<unsigned>(alea() % 32));
        // The first 2'000 rounds take 0 to 1'999 in turn, so the small irregular numbers are all
        // met.
        const int64_t n = i < 2'000 ? i : valeurAuHasard(alea);
        const int64_t signe = alea() % 8 == 0 ? -1 : 1;

        const auto traditionnel = NombreEnLettres(signe * n, options);
        const auto rectifie = nombre1990(signe * n, options);
        ASSERT_EQ(rectifie, rectifier(traditionnel)) << n;
        // Six characters are "moins " with its space. Minus zero is plain zero and has no such
        // prefix, hence the test on n.
        ASSERT_EQ(relire(rectifie.substr(signe < 0 && n != 0 ? 6 : 0)), static_cast<uint64_t>(n));

        // Ordinals are compared from 1 up, and on n itself, even in a round where signe is -1.
        if (n >= 1) {
            ASSERT_EQ(OrdinalEnLettres(n, options, k1990), rectifier(OrdinalEnLettres(n, options)))
                << n;
        }

        const TMonnaie& monnaie = alea() % 2 == 0 ? MonnaieEuro : MonnaieFranc;
        ASSERT_EQ(montant(signe * n, monnaie, k1990, options),
                  rectifier(montant(signe * n, monnaie, TOrthographe::Traditionnelle, options)))
            << n;
    }
}

} // namespace
