// lettrane_verifier as a C caller meets it: the findings of a text with
// their fields as lettrane-cli --verifier --format=json gives them, the
// rappel that stops the check, and the errors that come before any finding.
#include "lettrane.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Keeps NULL apart from an empty text: NULL becomes nullopt and "" stays an empty string, so a
// test can tell a missing field from a blank one.
std::optional<std::string> optional(const char* s) {
    return s != nullptr ? std::optional<std::string>(s) : std::nullopt;
}

// A finding copied out of the rappel, whose texts live only during it.
struct Copy {
    lettrane_sorte_constat sorte;
    std::size_t ligne, colonne;
    std::string place; // the text's bytes that debut and longueur name
    // nullopt for a finding without figures, such as "cent cent euros". lettres and raison are
    // plain strings, so collect needs their pointers to be non-null.
    std::optional<std::string> chiffres;
    std::string lettres;
    std::optional<std::string> valeur, correction;
    std::string raison;
};

struct Collected {
    std::string_view text;
    std::vector<Copy> findings;
    int stopAfter = 0; // 0: never
};

// The rappel given to the library. donnees must point to a Collected whose text is the one being
// checked, because debut and longueur are byte offsets into it.
int collect(const lettrane_constat* c, void* donnees) {
    auto& out = *static_cast<Collected*>(donnees);
    EXPECT_EQ(c->taille, sizeof(lettrane_constat));
    Copy copy{c->sorte,
              c->ligne,
              c->colonne,
              std::string(out.text.substr(c->debut, c->longueur)),
              optional(c->chiffres),
              c->lettres,
              optional(c->valeur),
              optional(c->correction),
              c->raison};
    out.findings.push_back(std::move(copy));
    // Nonzero stops the check. With stopAfter at 2, the first finding gives 0 and the second gives
    // 1; with 0, the left side is false and the check runs on.
    return out.stopAfter != 0 && static_cast<int>(out.findings.size()) >= out.stopAfter;
}

// Sets text before the call because collect reads it during the call. Findings are appended
// without clearing the list, so a Collected used twice holds both runs.
int check(std::string_view text, Collected& out, const lettrane_options* options = nullptr) {
    out.text = text;
    return lettrane_verifier(text.data(), text.size(), options, collect, &out);
}

// A lease with a byte order mark and CRLF line ends: one finding of each sort.
const std::string kContrat =
    "\xEF\xBB\xBF"
    "CONTRAT DE BAIL\r\n"
    "Le loyer mensuel est fix\xC3\xA9 \xC3\xA0 1\xC2\xA0"
    "200 \xE2\x82\xAC (mille trois cents euros).\r\n"
    "Le d\xC3\xA9p\xC3\xB4t de garantie s\xE2\x80\x99\xC3\xA9l\xC3\xA8ve \xC3\xA0 mille cinq cent "
    "euros (1 500 \xE2\x82\xAC).\r\n"
    "Les charges, soit cent cent euros, sont payables le 5 de chaque mois.\r\n";

struct Expected {
    lettrane_sorte_constat sorte;
    std::size_t ligne, colonne;
    const char* place;
    const char *chiffres, *lettres, *valeur, *correction, *raison; // nullptr: NULL
};

const Expected kContratFindings[] = {
    {LETTRANE_CONSTAT_DESACCORD, 2, 29,
     "1\xC2\xA0"
     "200 \xE2\x82\xAC (mille trois cents euros)",
     "1200,00 EUR", "mille trois cents euros", "1300,00 EUR", nullptr, ""},
    {LETTRANE_CONSTAT_ORTHOGRAPHE, 3, 32, "mille cinq cent euros", "1500,00 EUR",
     "mille cinq cent euros", "1500,00 EUR", "mille cinq cents euros",
     "\xC2\xAB cinq cent \xC2\xBB \xE2\x86\x92 \xC2\xAB cinq cents \xC2\xBB (accord de cent)"},
    {LETTRANE_CONSTAT_ILLISIBLE, 4, 19, "cent cent euros", nullptr, "cent cent euros", nullptr,
     nullptr, "\xC2\xAB cent \xC2\xBB inattendu (position 6)"},
};

void expectContrat(int n, const Collected& out) {
    // Both sizes are asserted first, and a failure returns from this function, so the loop can't
    // index past kContratFindings.
    ASSERT_EQ(n, 3);
    ASSERT_EQ(out.findings.size(), std::size(kContratFindings));
    for (std::size_t i = 0; i < out.findings.size(); ++i) {
        const Copy& got = out.findings[i];
        const Expected& e = kContratFindings[i];
        SCOPED_TRACE(e.lettres);
        EXPECT_EQ(got.sorte, e.sorte);
        EXPECT_EQ(got.ligne, e.ligne);
        EXPECT_EQ(got.colonne, e.colonne);
        EXPECT_EQ(got.place, e.place);
        EXPECT_EQ(got.lettres, e.lettres);
        EXPECT_EQ(got.raison, e.raison);
        EXPECT_EQ(got.chiffres, optional(e.chiffres));
        EXPECT_EQ(got.valeur, optional(e.valeur));
        EXPECT_EQ(got.correction, optional(e.correction));
    }
}

TEST(Verification, GivesEachFindingWithTheFieldsOfTheCommandLine) {
    Collected out;
    expectContrat(check(kContrat, out), out);
}

TEST(Verification, FindsNothingInACleanText) {
    Collected out;
    // Numbers that aren't sums, such as "3 mars" and "Vingt et un jours", stand beside two sums
    // whose words agree with their figures; neither kind may give a finding.
    const std::string propre = "Le prix est de 1 500 euros (mille cinq cents euros), payable le "
                               "3 mars.\nVingt et un jours plus tard, le solde de 250 \xE2\x82\xAC "
                               "(deux cent cinquante euros) est d\xC3\xBB.\n";
    EXPECT_EQ(check(propre, out), 0);
    EXPECT_TRUE(out.findings.empty());
    EXPECT_EQ(lettrane_verifier(nullptr, 0, nullptr, collect, &out), 0);
    EXPECT_EQ(lettrane_verifier("", 0, nullptr, nullptr, nullptr), 0);
}

TEST(Verification, StopsWhenTheRappelAsksAndCountsWithoutOne) {
    Collected out;
    out.stopAfter = 2;
    // The finding whose rappel stops the check is counted too, so the result is 2, not 1, and the
    // third isn't delivered.
    EXPECT_EQ(check(kContrat, out), 2);
    EXPECT_EQ(out.findings.size(), 2u);
    EXPECT_EQ(lettrane_verifier(kContrat.data(), kContrat.size(), nullptr, nullptr, nullptr), 3);
}

// The text goes to the checker in pieces: a finding across the seam between
// two of them, and far lines, keep their place.
TEST(Verification, KeepsPlacesInALongText) {
    const std::string ligne = "Rien \xC3\xA0 signaler ici, sinon le 12 du mois.\n";
    // "cent cent euros" across 64 KiB, and again two lines further.
    const std::size_t seam = 64 * 1024;
    std::string texte;
    std::size_t lignes = 0;
    // The strict comparison leaves at least one byte to fill, so resize pads with spaces and never
    // cuts. A line is 43 bytes: 1523 of them make 65489, one more would pass 65531, and 42 spaces
    // fill the rest.
    for (; texte.size() + ligne.size() < seam - 5; ++lignes)
        texte += ligne;
    texte.resize(seam - 5, ' ');
    // The first "cent" and its space fill the last 5 bytes before 65536, and the second "cent"
    // starts right on the seam.
    texte += "cent cent euros.\n";
    texte += ligne + "Enfin cent cent euros.";
    Collected out;
    ASSERT_EQ(check(texte, out), 2);
    EXPECT_EQ(out.findings[0].place, "cent cent euros");
    EXPECT_EQ(out.findings[0].ligne, lignes + 1);
    EXPECT_EQ(out.findings[1].place, "cent cent euros");
    EXPECT_EQ(out.findings[1].ligne, lignes + 3);
    EXPECT_EQ(out.findings[1].colonne, 7u);
}

TEST(Verification, RefusesBeforeAnyFinding) {
    lettrane_options flag = LETTRANE_OPTIONS_INIT;
    flag.drapeaux = LETTRANE_RECTIFIEE;
    lettrane_options devise = LETTRANE_OPTIONS_INIT;
    devise.devise = "CHF";
    lettrane_options court = LETTRANE_OPTIONS_INIT;
    court.taille = sizeof(size_t);
    const lettrane_options defauts = LETTRANE_OPTIONS_INIT;
    // The contract already holds three findings and the bad bytes come last, so an empty list
    // shows that the whole text is checked as UTF-8 before the first rappel.
    const std::string pasUtf8 = kContrat + "Mille euros \xE9t\xE9 pay\xE9s.";
    const struct {
        const char* texte;
        std::size_t longueur;
        const lettrane_options* options;
        int code;
    } cas[] = {
        {pasUtf8.data(), pasUtf8.size(), nullptr, LETTRANE_ERREUR_ILLISIBLE},
        {nullptr, 3, nullptr, LETTRANE_ERREUR_APPEL},
        {kContrat.data(), kContrat.size(), &court, LETTRANE_ERREUR_APPEL},
        {kContrat.data(), kContrat.size(), &flag, LETTRANE_ERREUR_OPTION},
        {kContrat.data(), kContrat.size(), &devise, LETTRANE_ERREUR_OPTION},
        {kContrat.data(), kContrat.size(), &defauts, 3},
    };
    for (const auto& c : cas) {
        Collected out;
        out.text = std::string_view(c.texte != nullptr ? c.texte : "", c.texte ? c.longueur : 0);
        EXPECT_EQ(lettrane_verifier(c.texte, c.longueur, c.options, collect, &out), c.code);
        if (c.code < 0) {
            EXPECT_TRUE(out.findings.empty());
            EXPECT_STRNE(lettrane_message(c.code), "");
        }
    }
}

TEST(Verification, ChecksOnManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<Collected> outs(4);
    // Each thread writes only at its own index, and neither vector is resized while the threads
    // run, so they share no element.
    std::vector<int> counts(outs.size());
    for (std::size_t i = 0; i < outs.size(); ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 20; ++k) {
                // Starts afresh, or check would keep appending and the list would hold 60 findings
                // after 20 rounds.
                outs[i] = Collected();
                counts[i] = check(kContrat, outs[i]);
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < outs.size(); ++i)
        expectContrat(counts[i], outs[i]);
}

} // namespace
