// Properties checked over many values: the words read back to the number they
// came from, agree as French agreement wants, and are cleanly spaced.
#include "OutilsNombresEnLettres.h"

#include "../common/OptionsLettres.h"

#include "Relecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace lettrane;

namespace {

using namespace relecture;

// Checks spacing, the bytes used and the agreement rules; returns the first
// fault found, or an empty text.
std::string defaut(const std::string& texte, bool feminin) {
    if (texte.empty())
        return "empty text";
    if (texte.front() == ' ' || texte.back() == ' ')
        return "leading or trailing space";
    if (texte.find("  ") != std::string::npos)
        return "doubled space";
    if (texte == "z\xE9ro")
        return {};
    for (unsigned char c : texte)
        if (!(c >= 'a' && c <= 'z') && c != ' ' && c != '-')
            return "unexpected byte " + std::to_string(c);
    const auto m = mots(texte);
    for (std::size_t i = 0; i < m.size(); ++i) {
        const std::string avant = i > 0 ? m[i - 1] : "";
        const std::string apres = i + 1 < m.size() ? m[i + 1] : "";
        if (m[i].empty())
            return "empty word";
        if (m[i] == "une" && (!feminin || i + 1 != m.size()))
            return "\"une\" outside the last group of a feminine number";
        if (m[i] == "un" && feminin && i + 1 == m.size())
            return "masculine \"un\" ending a feminine number";
        if (m[i] == "milles")
            return "\"mille\" in the plural";
        if (m[i] == "mille" && avant == "un" && (i < 2 || estEchelle(m[i - 2])))
            return "\"un mille\"";
        // "cents" and "quatre-vingts" end their number or stand before a
        // scale word other than "mille"; bare, they never end a number.
        const bool pluriel = m[i] == "cents" || (m[i] == "vingts" && avant == "quatre");
        if (pluriel && !apres.empty() && (!estEchelle(apres) || apres == "mille"))
            return m[i] + " followed by " + apres;
        const bool multiple = m[i] == "cent" && kNombres.count(avant) != 0;
        const bool quatreVingt = m[i] == "vingt" && avant == "quatre";
        if ((multiple || quatreVingt) && (apres.empty() || (estEchelle(apres) && apres != "mille")))
            return m[i] + " left bare before " + (apres.empty() ? "the end" : apres);
        // Million, milliard and trillion take "s" exactly when their count
        // is more than one.
        if (estEchelle(m[i]) && m[i] != "mille") {
            std::size_t j = i;
            while (j > 0 && m[j - 1] == "de")
                --j;
            // The count is one when "un" starts it: after a larger scale
            // word, not inside a count such as «un million un milliards».
            const auto echelle = kEchelles.find(m[i])->second;
            const auto plusGrande = j >= 2 ? kEchelles.find(m[j - 2]) : kEchelles.end();
            const bool compteUn =
                j > 0 && m[j - 1] == "un" &&
                (j < 2 || (plusGrande != kEchelles.end() && plusGrande->second > echelle));
            if (compteUn != (m[i].back() != 's'))
                return "plural of " + m[i] + " does not match its count";
        }
    }
    return {};
}

TEST(NombreEnLettresProperties, EveryValueBelowOneMillionUnderEveryFlag) {
    for (int64_t n = 0; n < 1'000'000; ++n) {
        const auto options = optionsDe(static_cast<unsigned>(n * 7919 % 32));
        const auto texte = NombreEnLettres(n, options);
        ASSERT_EQ(defaut(texte, options.Feminin), "") << n << ": " << texte;
        ASSERT_EQ(relire(texte), static_cast<uint64_t>(n)) << texte;
    }
}

TEST(NombreEnLettresProperties, RandomValuesOfEveryMagnitude) {
    std::mt19937_64 alea(20261215);
    for (int i = 0; i < 300'000; ++i) {
        // A random count of digits, so that small and large values both occur.
        const int chiffres = 1 + static_cast<int>(alea() % 19);
        uint64_t plafond = 1;
        for (int c = 0; c < chiffres && c < 18; ++c)
            plafond *= 10;
        // Nineteen digits reach up to the largest value.
        const auto n = static_cast<int64_t>(chiffres == 19 ? alea() >> 1 : alea() % plafond);
        const auto options = optionsDe(static_cast<unsigned>(alea() % 32));
        const auto texte = NombreEnLettres(n, options);
        ASSERT_EQ(defaut(texte, options.Feminin), "") << n << ": " << texte;
        ASSERT_EQ(relire(texte), static_cast<uint64_t>(n)) << texte;

        // The words of n × 10^6 + r start with the words of the millions part.
        if (n >= 1'000'000 && n % 1'000'000 != 0) {
            const auto millions = NombreEnLettres(n - n % 1'000'000, options);
            ASSERT_EQ(texte.rfind(millions + ' ', 0), 0u) << texte << " / " << millions;
        }
    }
}

TEST(MontantEnLettresProperties, HalvesReadBackToUnitsAndCentimes) {
    std::mt19937_64 alea(42);
    for (int i = 0; i < 100'000; ++i) {
        const auto decalage = 1 + alea() % 60;
        const auto montant = static_cast<int64_t>(alea() >> decalage);
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const auto texte = MontantEnLettres(montant, false, false, bits & 2, bits & 4, bits & 8,
                                            bits & 16, "euro", "euros", "centime", "centimes");
        const uint64_t unites = static_cast<uint64_t>(montant) / 10'000;
        const uint64_t centimes = static_cast<uint64_t>(montant) % 10'000 / 100;
        const std::string nomUnite = unites < 2 ? "euro" : "euros";
        const bool elision = unites != 0 && unites % 1'000'000 == 0;
        const std::string finUnite = (elision ? " d'" : " ") + nomUnite;

        // Counts may hold " et " themselves; the unit name marks the split.
        const auto et = texte.find(finUnite + " et ");
        ASSERT_NE(et, std::string::npos) << texte;
        ASSERT_EQ(relire(texte.substr(0, et)), unites) << texte;
        const std::string apres = texte.substr(et + finUnite.size() + 4);

        const std::string finCentime = centimes < 2 ? " centime" : " centimes";
        ASSERT_TRUE(apres.ends_with(finCentime)) << texte;
        ASSERT_EQ(relire(apres.substr(0, apres.size() - finCentime.size())), centimes) << texte;
    }
}

} // namespace
