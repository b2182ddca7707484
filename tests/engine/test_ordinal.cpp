// Ordinals: «premier», then the cardinal whose last word takes "ième".
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "../common/OptionsLettres.h"
#include "Relecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace lettrane;

namespace {

using namespace relecture;

constexpr auto k1990 = TOrthographe::Rectifiee1990;

TEST(OrdinalEnLettres, LastWordTakesIeme) {
    struct Ligne {
        int64_t valeur;
        Options options;
        const char* attendu;
    };
    // The ending goes on the last word of the cardinal, which may change first: "quatre" loses its
    // e, "cinq" gains a u, the f of "neuf" becomes v. A plural s on that word goes, so 200 gives
    // "deux centième", but one further forward stays: "deux cents millionième". A lone "un" before
    // the final noun is dropped, as in "millionième" for 1'000'000 and "deux milliards
    // millionième" for 2'001'000'000. It stays when it ends a larger count: "un million un
    // milliardième".
    const Ligne lignes[] = {
        {1, {}, "premier"},
        {1, {.feminin = true}, "première"},
        {1, {.v70 = true, .v80 = true, .v90 = true}, "premier"},
        {2, {}, "deuxième"},
        {3, {}, "troisième"},
        {4, {}, "quatrième"},
        {5, {}, "cinquième"},
        {9, {}, "neuvième"},
        {10, {}, "dixième"},
        {11, {}, "onzième"},
        {16, {}, "seizième"},
        {17, {}, "dix-septième"},
        {19, {}, "dix-neuvième"},
        {21, {}, "vingt et unième"},
        {21, {.feminin = true}, "vingt et unième"},
        {30, {}, "trentième"},
        {35, {}, "trente-cinquième"},
        {71, {}, "soixante et onzième"},
        {71, {.v70 = true}, "septante et unième"},
        {80, {}, "quatre-vingtième"},
        {80, {.v80 = true}, "octantième"},
        {80, {.v80s = true}, "huitantième"},
        {81, {}, "quatre-vingt-unième"},
        {81, {.v80 = true}, "octante et unième"},
        {90, {}, "quatre-vingt-dixième"},
        {90, {.v90 = true}, "nonantième"},
        {99, {}, "quatre-vingt-dix-neuvième"},
        {100, {}, "centième"},
        {101, {}, "cent unième"},
        {101, {.feminin = true}, "cent unième"},
        {200, {}, "deux centième"},
        {280, {}, "deux cent quatre-vingtième"},
        {1'000, {}, "millième"},
        {1'001, {}, "mille unième"},
        {2'000, {}, "deux millième"},
        {80'000, {}, "quatre-vingt millième"},
        {200'000, {}, "deux cent millième"},
        {1'000'000, {}, "millionième"},
        {2'000'000, {}, "deux millionième"},
        {200'000'000, {}, "deux cents millionième"},
        {1'000'000'000, {}, "milliardième"},
        {2'001'000'000, {}, "deux milliards millionième"},
        {21'000'000, {}, "vingt et un millionième"},
        {1'000'000'000'000, {}, "mille milliardième"},
        {1'000'000'000'000'000, {}, "un million de milliardième"},
        {1'000'001'000'000'000, {}, "un million un milliardième"},
        {1'000'000'000'000'000'000, {}, "trillionième"},
        {3'000'000'000'000'000'000, {}, "trois trillionième"},
        {1'000'000'000'000'000'003, {}, "un trillion troisième"},
        {std::numeric_limits<int64_t>::max(),
         {},
         "neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille trente-six "
         "milliards huit cent cinquante-quatre millions sept cent soixante-quinze mille huit cent "
         "septième"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(OrdinalEnLettres(l.valeur, l.options), latin1(l.attendu)) << l.valeur;
}

TEST(OrdinalEnLettres, Rectifiee1990) {
    struct Ligne {
        int64_t valeur;
        Options options;
        const char* attendu;
    };
    // Hyphens join the numeral, and "millième" with it, but the nouns from million upwards keep
    // their spaces: "deux-millième" against "deux-cents millionième".
    const Ligne lignes[] = {
        {1, {.feminin = true}, "première"},
        {21, {}, "vingt-et-unième"},
        {71, {.v70 = true}, "septante-et-unième"},
        {201, {}, "deux-cent-unième"},
        {2'000, {}, "deux-millième"},
        {80'000, {}, "quatre-vingt-millième"},
        {1'000'000, {}, "millionième"},
        {200'000'000, {}, "deux-cents millionième"},
        {1'000'000'000'000'000, {}, "un million de milliardième"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(OrdinalEnLettres(l.valeur, l.options, k1990), latin1(l.attendu)) << l.valeur;
}

TEST(OrdinalEnLettres, NothingForZeroOrNegativeValues) {
    for (int64_t valeur :
         {int64_t{0}, int64_t{-1}, int64_t{-21}, std::numeric_limits<int64_t>::min()}) {
        // Starts from text already present: the append function must leave its target untouched
        // for these values, neither clearing it nor adding a separator.
        std::string texte = "avant";
        AjouterOrdinalEnLettres(texte, valeur, {}, k1990);
        AjouterOrdinalEnLettres(texte, valeur, {.Feminin = true});
        EXPECT_EQ(texte, "avant") << valeur;
        EXPECT_EQ(OrdinalEnLettres(valeur, {}), "") << valeur;
    }
}

TEST(OrdinalEnLettresProperties, ReadsBackAndOnlyTheLastWordChanges) {
    std::mt19937_64 alea(12);
    for (int i = 0; i < 200'000; ++i) {
        // The number of digits is drawn first, so short numbers come up as often as long ones; a
        // uniform 64-bit draw would give almost nothing below a billion.
        const int chiffres = 1 + static_cast<int>(alea() % 19);
        uint64_t plafond = 1;
        // Stops at 10^18. For 19 digits the bound would be 10^19, more than int64_t holds, so that
        // case ignores plafond and takes a 63-bit draw instead.
        for (int c = 0; c < chiffres && c < 18; ++c)
            plafond *= 10;
        const auto tirage = chiffres == 19 ? alea() >> 1 : alea() % plafond;
        // The first 5'000 turns use 1 to 5'000 in order, so each small number is covered whatever
        // the seed; random draws follow.
        const auto n = static_cast<int64_t>(i < 5'000 ? static_cast<uint64_t>(i) + 1 : tirage);
        // A draw can be 0, which has no ordinal.
        if (n < 1)
            continue;
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const TOptionsLettres options = optionsDe(bits);
        const auto texte = OrdinalEnLettres(n, options);

        // Reading the words back has to give the number itself, which catches wrong words that
        // still have a well-formed ending.
        ASSERT_EQ(relireOrdinal(texte), static_cast<uint64_t>(n)) << texte;
        // "premier" for 1 only; gender changes nothing else.
        ASSERT_EQ(texte.find("premi") != std::string::npos, n == 1) << texte;
        // 1 is left out because it breaks both rules checked here: it has a feminine, "première",
        // and does not end in "ième".
        if (n != 1) {
            // The same call with the feminine off must give identical text: 21 is "vingt et
            // unième" in either gender.
            ASSERT_EQ(texte, OrdinalEnLettres(
                                 n, {false, options.V70, options.V80, options.V80S, options.V90}));
            ASSERT_TRUE(texte.ends_with(kIeme)) << texte;
            // One "ième", on the last word, and no plural "s" before it.
            ASSERT_EQ(texte.find(kIeme), texte.size() - kIeme.size()) << texte;
            ASSERT_FALSE(texte.ends_with("cents" + kIeme) || texte.ends_with("vingts" + kIeme))
                << texte;
            // "trois" is the one last word whose s belongs to the word itself, so "troisième" is
            // allowed; an s before the ending elsewhere would be a leftover plural.
            ASSERT_FALSE(texte.ends_with("s" + kIeme) && !texte.ends_with("trois" + kIeme))
                << texte;
            // Everything before the last word is the cardinal's, but for the
            // "un" counting a final noun.
            const auto cardinal =
                NombreEnLettres(n, {false, options.V70, options.V80, options.V80S, options.V90});
            // Cuts after the last space or hyphen and keeps that separator: 80'000 leaves
            // "quatre-vingt ", which also begins the cardinal "quatre-vingt mille". For a single
            // word such as "millième", find_last_of returns npos, npos + 1 wraps to 0, and the
            // prefix is empty.
            const auto avant = texte.substr(0, texte.find_last_of(" -") + 1);
            ASSERT_TRUE(cardinal.starts_with(avant) || cardinal.starts_with(avant + "un "))
                << texte;
        }
    }
}

} // namespace
