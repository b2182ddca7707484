// Years, dates, percentages and fractions: what the engine writes, the
// reader reads back to the same value and the same words, for random values
// under random wording flags and both spellings.
#include "AutresSortes.h"
#include "Lecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace lettrane;

constexpr int kCases = 100'000;
// A fraction is tried at every cut of its words: fewer of them.
constexpr int kFractionCases = 20'000;

struct Draw {
    TOptionsLettres options;
    TOrthographe orthographe;
};

// Regional words and the spelling; never the feminine, which these kinds
// decide themselves.
Draw drawFlags(std::mt19937_64& random) {
    const auto bits = random();
    return {{false, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0},
            (bits & 32) != 0 ? TOrthographe::Rectifiee1990 : TOrthographe::Traditionnelle};
}

// Reads `text`, which must be its own canonical form.
const Reading* readBack(Reader& reader, const std::string& text, TOrthographe orthographe) {
    try {
        const Reading& r = reader.read(text, orthographe);
        if (r.canonical != text || !r.corrections.empty()) {
            ADD_FAILURE() << '"' << text << "\" reads as \"" << r.canonical << "\" with "
                          << r.corrections.size() << " corrections";
            return nullptr;
        }
        return &r;
    } catch (const ReadingError& e) {
        ADD_FAILURE() << '"' << text << "\" refused: " << e.what();
        return nullptr;
    }
}

TStyleAnnee drawStyle(std::mt19937_64& random) {
    const auto bits = random();
    return {(bits & 1) != 0, (bits & 2) != 0};
}

TEST(AllerRetourSortes, Years) {
    std::mt19937_64 random(1984);
    Reader reader;
    for (int k = 0; k < kCases; ++k) {
        const auto year = static_cast<int64_t>(random() % 9'999 + 1);
        // Below one thousand, «sept cent» is first a number whose «cent»
        // lacks its "s": the reader says so.
        if (year < 1000 && (year % 100 == 80 || (year % 100 == 0 && year >= 200)))
            continue;
        const Draw d = drawFlags(random);
        std::string text;
        AjouterAnneeEnLettres(text, year, drawStyle(random), d.options, d.orthographe);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        // A year that any number writes the same way reads as that number.
        ASSERT_TRUE(r->kind == ReadingKind::Year || r->kind == ReadingKind::Cardinal) << text;
        ASSERT_EQ(r->magnitude, static_cast<uint64_t>(year)) << text;
    }
}

TEST(AllerRetourSortes, Dates) {
    std::mt19937_64 random(2026);
    Reader reader;
    for (int k = 0; k < kCases; ++k) {
        TDate date;
        date.annee = static_cast<int>(random() % 9'999 + 1);
        date.mois = static_cast<int>(random() % 12 + 1);
        date.jour = static_cast<int>(
            random() % static_cast<unsigned>(JoursDuMois(date.annee, date.mois)) + 1);
        date.avecHeure = random() % 2 == 0;
        date.heure = static_cast<int>(random() % 24);
        date.minute = static_cast<int>(random() % 60);
        const bool acte = random() % 2 == 0;
        const Draw d = drawFlags(random);
        std::string text;
        AjouterDateEnLettres(text, date, drawStyle(random), acte, d.options, d.orthographe);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Date) << text;
        ASSERT_EQ(r->date.annee, date.annee) << text;
        ASSERT_EQ(r->date.mois, date.mois) << text;
        ASSERT_EQ(r->date.jour, date.jour) << text;
        ASSERT_EQ(r->date.avecHeure, date.avecHeure) << text;
        if (date.avecHeure) {
            ASSERT_EQ(r->date.heure, date.heure) << text;
            ASSERT_EQ(r->date.minute, date.minute) << text;
        }
        ASSERT_EQ(r->notarial, acte) << text;
    }
}

TEST(AllerRetourSortes, Percentages) {
    std::mt19937_64 random(125);
    Reader reader;
    for (int k = 0; k < kCases; ++k) {
        TDecimal rate;
        rate.negatif = random() % 8 == 0;
        rate.entier = random() % (uint64_t{1} << (random() % 40));
        rate.chiffresDecimaux = static_cast<int>(random() % 7);
        uint64_t limit = 1;
        for (int i = 0; i < rate.chiffresDecimaux; ++i)
            limit *= 10;
        rate.decimales = random() % limit;
        const bool perMille = random() % 3 == 0;
        const Draw d = drawFlags(random);
        std::string text;
        AjouterPourcentageEnLettres(text, rate, perMille, d.options, d.orthographe);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Percentage) << text;
        ASSERT_EQ(r->perMille, perMille) << text;
        ASSERT_EQ(r->magnitude, rate.entier) << text;
        ASSERT_EQ(r->fraction.size(), static_cast<std::size_t>(rate.chiffresDecimaux)) << text;
        ASSERT_EQ(r->negative, rate.negatif && (rate.entier != 0 || rate.decimales != 0)) << text;
    }
}

// Fractions, where French words can hide two values: «vingt et un tiers» is
// 21/3 and 20 1/3, and «douze millièmes» is a fraction and an ordinal. The
// reader takes one; whichever, it writes the same words back, and nearly
// every text reads back to the value written.
TEST(AllerRetourSortes, Fractions) {
    std::mt19937_64 random(34);
    Reader reader;
    int ambiguous = 0;
    for (int k = 0; k < kFractionCases; ++k) {
        TFraction f;
        f.negatif = random() % 8 == 0;
        f.avecEntier = random() % 4 == 0;
        f.entier = random() % 1000;
        f.denominateur = 2 + random() % (uint64_t{1} << (1 + random() % 20));
        f.numerateur = random() % (uint64_t{1} << (random() % 16));
        if (f.avecEntier && f.numerateur == 0)
            f.numerateur = 1;
        const Draw d = drawFlags(random);
        std::string text;
        AjouterFractionEnLettres(text, f, d.options, d.orthographe);
        // «cent treizièmes» is 100/13, and in the traditional spelling the
        // 113th ones: the reader's value writes the text in one spelling.
        const TOrthographe other = d.orthographe == TOrthographe::Traditionnelle
                                       ? TOrthographe::Rectifiee1990
                                       : TOrthographe::Traditionnelle;
        const Reading* r = nullptr;
        try {
            r = &reader.read(text, d.orthographe);
            if (r->canonical != text)
                r = &reader.read(text, other);
        } catch (const ReadingError& e) {
            FAIL() << '"' << text << "\" refused: " << e.what();
        }
        // An ordinal keeps its own words: «deux mille-huit-cent-quarante-
        // deuxièmes» reads as the 2 842nd ones.
        if (r->kind == ReadingKind::Ordinal) {
            ++ambiguous;
            continue;
        }
        ASSERT_EQ(r->canonical, text);
        const bool same = r->kind == ReadingKind::Fraction && r->ratio.numerateur == f.numerateur &&
                          r->ratio.denominateur == f.denominateur &&
                          r->ratio.avecEntier == f.avecEntier &&
                          (!f.avecEntier || r->ratio.entier == f.entier);
        ambiguous += same ? 0 : 1;
    }
    // Few texts are ambiguous: most read back to the fraction written.
    EXPECT_LT(ambiguous, kFractionCases / 20);
}

// Between a fraction's words, only what the reader takes between any
// number's words: «centºvingt et unièmes» read from its pieces was 100/21,
// whose words read back as the 121st ones.
TEST(AllerRetourSortes, AFractionsWordsAreSeparatedAsAnyNumbersAre) {
    Reader reader;
    for (const char* text : {"cent\xBAvingt et uni\xE8mes", "trois\xBAquarts", "un,tiers"})
        EXPECT_THROW(reader.read(text, TOrthographe::Traditionnelle), ReadingError) << text;
    EXPECT_EQ(reader.read("trois-quarts", TOrthographe::Traditionnelle).kind,
              ReadingKind::Fraction);
}

TEST(AllerRetourSortes, TheIssuesOwnFractionsReadBack) {
    Reader reader;
    const struct {
        TFraction f;
        const char* digits;
    } rows[] = {
        {{false, false, 0, 1, 2}, "1/2"},       {{false, false, 0, 3, 4}, "3/4"},
        {{false, false, 0, 5, 8}, "5/8"},       {{false, false, 0, 17, 100}, "17/100"},
        {{false, false, 0, 1, 1000}, "1/1000"}, {{false, true, 2, 1, 2}, "2 1/2"},
        {{false, false, 0, 2, 3}, "2/3"},       {{true, true, 2, 3, 4}, "-2 3/4"},
    };
    for (const auto& row : rows) {
        std::string text;
        AjouterFractionEnLettres(text, row.f, {});
        const Reading* r = readBack(reader, text, TOrthographe::Traditionnelle);
        ASSERT_NE(r, nullptr);
        std::string digits;
        appendDigits(digits, *r);
        EXPECT_EQ(digits, row.digits) << text;
    }
}

} // namespace
