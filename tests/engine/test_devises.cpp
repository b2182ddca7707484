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

std::string montant(std::string_view code, int64_t dixMilliemes, bool sansZero = false,
                    TOptionsLettres options = {},
                    TOrthographe orthographe = TOrthographe::Traditionnelle) {
    const TDevise* devise = findCurrency(code);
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
    for (const auto& l : lignes)
        EXPECT_EQ(montant(l.code, l.dixMilliemes), latin1(l.attendu))
            << l.code << ' ' << l.dixMilliemes;
}

TEST(Devises, WithoutTheZeroPart) {
    struct Ligne {
        const char* code;
        int64_t dixMilliemes;
        const char* attendu;
    };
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
    EXPECT_EQ(montant("GBP", 210'000, false, {}, k1990),
              latin1("vingt-et-une livres sterling et zéro penny"));
    EXPECT_EQ(montant("CHF", 717'100, false, {false, true, false, true, true}),
              "septante et un francs suisses et septante et un centimes");
    EXPECT_EQ(montant("TND", 719'710, false, {false, true, false, false, true}),
              "septante et un dinars tunisiens et neuf cent septante et un millimes");
    // The currency's gender, not the Féminin option, decides.
    EXPECT_EQ(montant("CAD", 210'000, false, {.Feminin = true}),
              "vingt et un dollars canadiens et z\xE9ro cent");
}

TEST(Devises, CodesInAnyCase) {
    EXPECT_EQ(findCurrency("gbp"), findCurrency("GBP"));
    EXPECT_EQ(findCurrency("Tnd")->code, "TND");
    EXPECT_EQ(findCurrency("EURO"), nullptr);
    EXPECT_EQ(findCurrency(""), nullptr);
    EXPECT_EQ(findCurrency("EU"), nullptr);
    for (const TDevise& d : kDevises) {
        EXPECT_EQ(findCurrency(d.code), &d);
        EXPECT_TRUE(d.monnaie.chiffres == 0 || d.monnaie.chiffres == 2 || d.monnaie.chiffres == 3);
        EXPECT_EQ(d.monnaie.chiffres == 0, d.monnaie.centimeSingulier.empty()) << d.code;
    }
}

TEST(Devises, EuroAndFrancAreTheWindowsOwn) {
    std::mt19937_64 alea(17);
    for (int i = 0; i < 20'000; ++i) {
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
        const TDevise& devise = kDevises[alea() % kDevises.size()];
        const auto montantTire = static_cast<int64_t>(alea()) >> (1 + alea() % 63);
        const bool sansZero = alea() % 2 == 0;
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const TOptionsLettres options{false, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0,
                                      (bits & 16) != 0};
        std::string texte;
        AjouterMontantEnLettres(texte, montantTire, devise.monnaie, options,
                                TOrthographe::Traditionnelle, sansZero);

        const uint64_t absolu = montantTire < 0 ? uint64_t{0} - static_cast<uint64_t>(montantTire)
                                                : static_cast<uint64_t>(montantTire);
        const Monnaie& m = monnaie(devise.code);
        const uint64_t unites = absolu / 10'000;
        const uint64_t diviseur = !m.sousUnite ? 10'000 : devise.code == "TND" ? 10 : 100;
        const uint64_t sousUnites = m.sousUnite ? absolu % 10'000 / diviseur : 0;

        const Montant lu = relireMontant(texte, m);
        ASSERT_FALSE(HasFailure()) << devise.code << ' ' << montantTire << ": " << texte;
        ASSERT_EQ(lu.negatif, montantTire < 0 && (unites != 0 || sousUnites != 0)) << texte;
        ASSERT_EQ(lu.unites.value_or(0), unites) << texte;
        ASSERT_EQ(lu.sousUnites.value_or(0), sousUnites) << texte;
        // Each part is there unless it is zero and left out.
        ASSERT_EQ(lu.unites.has_value(), !sansZero || unites != 0 || sousUnites == 0) << texte;
        ASSERT_EQ(lu.sousUnites.has_value(), m.sousUnite && (!sansZero || sousUnites != 0))
            << texte;
    }
}

} // namespace
