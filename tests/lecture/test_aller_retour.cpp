// What the engine writes, the reader reads back: the value, and the same words
// as its canonical form, with nothing to correct. Over a million random
// values per kind (amounts in every currency of the table, with and without
// their zero parts), with random wording flags and both spellings; then the
// same texts mutated in the ways the reader forgives (case, accents, hyphens
// for spaces and the reverse) read to the same value and the original words.
#include "Devises.h"
#include "Lecture.h"
#include "OutilsNombresEnLettres.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace lettrane;

constexpr int kCases = 1'000'000;

// A value whose count of digits is drawn uniformly from 1 to 19.
uint64_t drawMagnitude(std::mt19937_64& random) {
    const auto digits = static_cast<int>(random() % 19) + 1;
    if (digits == 19)
        return random() >> 1;
    uint64_t limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    return random() % limit;
}

struct Draw {
    TOptionsLettres options;
    TOrthographe orthographe;
};

Draw drawFlags(std::mt19937_64& random) {
    const auto bits = random();
    return {{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0},
            (bits & 32) != 0 ? TOrthographe::Rectifiee1990 : TOrthographe::Traditionnelle};
}

// Reads `text` and checks that its canonical form is the text itself.
const Reading* readBack(Reader& reader, const std::string& text, TOrthographe orthographe) {
    try {
        const Reading& r = reader.read(text, orthographe);
        if (r.canonical != text || !r.corrections.empty()) {
            ADD_FAILURE() << "\"" << text << "\" reads as \"" << r.canonical << "\" with "
                          << r.corrections.size() << " corrections";
            return nullptr;
        }
        return &r;
    } catch (const ReadingError& e) {
        ADD_FAILURE() << "\"" << text << "\" refused: " << e.what();
        return nullptr;
    }
}

TEST(AllerRetour, WholeNumbers) {
    std::mt19937_64 random(1);
    Reader reader;
    std::string text;
    for (int k = 0; k < kCases; ++k) {
        const auto value =
            static_cast<int64_t>(drawMagnitude(random)) * (random() % 4 == 0 ? -1 : 1);
        const Draw d = drawFlags(random);
        text.clear();
        AjouterNombreEnLettres(text, value, d.options, d.orthographe);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Cardinal);
        ASSERT_EQ(r->value(), value) << text;
    }
}

TEST(AllerRetour, Ordinals) {
    std::mt19937_64 random(2);
    Reader reader;
    std::string text;
    for (int k = 0; k < kCases; ++k) {
        const auto value = std::max<int64_t>(1, static_cast<int64_t>(drawMagnitude(random)));
        const Draw d = drawFlags(random);
        const bool plural = random() % 4 == 0;
        text.clear();
        AjouterOrdinalEnLettres(text, value, d.options, d.orthographe, plural);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Ordinal);
        ASSERT_EQ(r->magnitude, static_cast<uint64_t>(value)) << text;
        ASSERT_EQ(r->plural, plural);
    }
}

// "moins" comes first unless every digit is zero.
bool withSign(bool negative, int64_t whole, const std::string& fraction) {
    return negative && (whole != 0 || fraction.find_first_not_of('0') != std::string::npos);
}

void decimalWords(std::string& text, bool negative, int64_t whole, const std::string& fraction,
                  const Draw& d) {
    TDecimal decimal{negative, static_cast<uint64_t>(whole), 0, static_cast<int>(fraction.size())};
    std::from_chars(fraction.data(), fraction.data() + fraction.size(), decimal.decimales);
    text.clear();
    AjouterDecimalEnLettres(text, decimal, d.options, d.orthographe);
}

TEST(AllerRetour, Decimals) {
    std::mt19937_64 random(3);
    Reader reader;
    std::string text;
    std::string fraction;
    for (int k = 0; k < kCases; ++k) {
        // Zero often, as in «zéro virgule zéro cinq».
        const int64_t whole = random() % 8 == 0 ? 0 : static_cast<int64_t>(drawMagnitude(random));
        const bool negative = random() % 4 == 0;
        fraction.assign(1 + random() % 18, '0');
        const auto zeros = random() % 3 == 0 ? random() % fraction.size() : 0;
        for (std::size_t i = zeros; i < fraction.size(); ++i)
            fraction[i] = static_cast<char>('0' + random() % 10);
        const Draw d = drawFlags(random);
        decimalWords(text, negative, whole, fraction, d);
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Decimal);
        ASSERT_EQ(r->magnitude, static_cast<uint64_t>(whole)) << text;
        ASSERT_EQ(r->fraction, fraction) << text;
        ASSERT_EQ(r->negative, withSign(negative, whole, fraction)) << text;
    }
}

// The amount as the reader gives it back: what lies below the currency's
// subunit is dropped by the engine.
int64_t writtenAmount(int64_t amount, const TMonnaie& monnaie) {
    int64_t scale = 1;
    for (int i = monnaie.chiffres; i < 4; ++i)
        scale *= 10;
    if (monnaie.rapport > 0) // the ariary's fifths
        scale = 10'000 / monnaie.rapport;
    return amount / scale * scale;
}

// Without a unit's name, «cinquante cents» is first the number 5000: such a
// text names no currency and is not an amount.
bool namesACurrency(const std::string& text, const TMonnaie& monnaie) {
    return monnaie.centimeSingulier != "cent" ||
           text.find(monnaie.uniteSingulier) != std::string::npos ||
           text.find(monnaie.unitePluriel) != std::string::npos;
}

TEST(AllerRetour, AmountsInEveryCurrency) {
    std::mt19937_64 random(4);
    Reader reader;
    std::string text;
    for (int k = 0; k < kCases; ++k) {
        // Whole units often, so that «sans zéro» leaves the subunits out.
        auto magnitude = static_cast<int64_t>(drawMagnitude(random));
        if (random() % 4 == 0)
            magnitude -= magnitude % 10'000;
        const int64_t amount = random() % 4 == 0 ? -magnitude : magnitude;
        const TDevise& devise = kDevises[k % kDevises.size()];
        const bool sansZero = random() % 2 == 0;
        const Draw d = drawFlags(random);
        text.clear();
        AjouterMontantEnLettres(text, amount, devise.monnaie, d.options, d.orthographe, sansZero);
        if (!namesACurrency(text, devise.monnaie))
            continue;
        const Reading* r = readBack(reader, text, d.orthographe);
        if (r == nullptr)
            return;
        ASSERT_EQ(r->kind, ReadingKind::Amount) << text;
        ASSERT_EQ(r->value(), writtenAmount(amount, devise.monnaie)) << text;
        // Currencies sharing their names (the CFA francs) read as the first
        // one; subunits alone name the first currency that has them.
        const TMonnaie& read = r->currency->monnaie;
        ASSERT_EQ(read.chiffres, devise.monnaie.chiffres) << text;
        ASSERT_EQ(read.centimePluriel, devise.monnaie.centimePluriel) << text;
        if (r->units) {
            ASSERT_EQ(read.uniteSingulier, devise.monnaie.uniteSingulier) << text;
        }
    }
}

// The text with random upper-case letters, accents left out, and hyphens and
// spaces swapped (never around the apostrophe of «d'»).
std::string mutate(const std::string& text, std::mt19937_64& random) {
    std::string out = text;
    const auto rate = random() % 4;
    for (char& c : out) {
        if (random() % 4 >= rate)
            continue;
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z')
            c = static_cast<char>(u - 'a' + 'A');
        else if (u == 0xE9 || u == 0xE8)
            c = random() % 2 == 0 ? 'e' : static_cast<char>(u - 0x20);
        else if (c == ' ')
            c = '-';
        else if (c == '-')
            c = ' ';
    }
    return out;
}

TEST(AllerRetour, ForgivenMistakesReadToTheSameValueAndWords) {
    std::mt19937_64 random(5);
    Reader reader;
    std::string text;
    for (int k = 0; k < kCases / 10; ++k) {
        const auto value = static_cast<int64_t>(drawMagnitude(random));
        const Draw d = drawFlags(random);
        text.clear();
        switch (k % 5) {
        case 0:
            AjouterNombreEnLettres(text, value, d.options, d.orthographe);
            break;
        case 1:
            AjouterOrdinalEnLettres(text, std::max<int64_t>(value, 1), d.options, d.orthographe,
                                    random() % 2 == 0);
            break;
        case 2:
            AjouterMontantEnLettres(text, value, MonnaieEuro, d.options, d.orthographe);
            break;
        case 3: {
            // GBP, feminine, with its irregular subunit; TND, three digits.
            const TDevise& devise = *findCurrency(random() % 2 == 0 ? "GBP" : "TND");
            AjouterMontantEnLettres(text, value, devise.monnaie, d.options, d.orthographe);
            break;
        }
        default: {
            const TDecimal decimal{random() % 4 == 0, static_cast<uint64_t>(value) % 1'000'000,
                                   drawMagnitude(random) % 1'000'000'000, 9};
            AjouterDecimalEnLettres(text, decimal, d.options, d.orthographe);
            break;
        }
        }
        const std::string mutated = mutate(text, random);
        try {
            const Reading& r = reader.read(mutated, d.orthographe);
            ASSERT_EQ(r.canonical, text) << mutated;
            ASSERT_EQ(r.corrections.empty(), mutated == text) << mutated;
        } catch (const ReadingError& e) {
            FAIL() << "\"" << mutated << "\" refused: " << e.what();
        }
    }
}

} // namespace
