// Decimal numbers: the whole part, « virgule », then the digits after the
// separator as written, each leading zero a «zéro».
#include "OutilsNombresEnLettres.h"

#include "../common/Latin1.h"
#include "Relecture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace lettrane;

using namespace relecture;

constexpr auto k1990 = TOrthographe::Rectifiee1990;
// One more than the largest int64_t. The whole part is unsigned with its sign held apart, so this
// magnitude needs no negation.
constexpr uint64_t k2p63 = uint64_t{1} << 63;

TEST(DecimalEnLettres, DigitsAsWritten) {
    struct Ligne {
        TDecimal nombre;
        TOptionsLettres options;
        TOrthographe orthographe;
        const char* attendu;
    };
    constexpr auto trad = TOrthographe::Traditionnelle;
    // The last field of a number is how many digits follow the separator, which keeps the zeros
    // that the value alone would lose: 5 over two digits is 0,05, «zéro cinq», and 50 over two
    // stays «cinquante». A minus sign is dropped when all the digits are zero, but kept for 0,5.
    // The option for the feminine changes neither part.
    const Ligne lignes[] = {
        {{false, 12, 5, 1}, {}, trad, "douze virgule cinq"},
        {{false, 0, 5, 2}, {}, trad, "zéro virgule zéro cinq"},
        {{false, 3, 14159, 5}, {}, trad, "trois virgule quatorze mille cent cinquante-neuf"},
        {{false, 1, 50, 2}, {}, trad, "un virgule cinquante"},
        {{true, 0, 5, 1}, {}, trad, "moins zéro virgule cinq"},
        {{false, 2, 0, 1}, {}, trad, "deux virgule zéro"},
        {{false, 7, 0, 0}, {}, trad, "sept"},
        {{false, 0, 0, 3}, {}, trad, "zéro virgule zéro zéro zéro"},
        {{true, 0, 0, 2}, {}, trad, "zéro virgule zéro zéro"},
        {{true, 0, 0, 0}, {}, trad, "zéro"},
        {{true, 12, 0, 0}, {}, trad, "moins douze"},
        {{false, 71, 21, 2}, {}, k1990, "soixante-et-onze virgule vingt-et-un"},
        {{false, 71, 91, 2},
         {false, true, false, false, true},
         trad,
         "septante et un virgule nonante et un"},
        {{false, 21, 21, 2}, {.Feminin = true}, trad, "vingt et un virgule vingt et un"},
        {{false, 80, 80, 2}, {}, trad, "quatre-vingts virgule quatre-vingts"},
        {{false, 0, 1, 18},
         {},
         trad,
         "zéro virgule zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro zéro "
         "zéro zéro un"},
        {{false, 1, 999'999'999'999'999'999, 18},
         {},
         trad,
         "un virgule neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf "
         "mille neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf "
         "millions neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
        {{true, k2p63, 5, 1},
         {},
         trad,
         "moins neuf trillions deux cent vingt-trois millions trois cent soixante-douze mille "
         "trente-six milliards huit cent cinquante-quatre millions sept cent soixante-quinze "
         "mille huit cent huit virgule cinq"},
    };
    for (const auto& l : lignes)
        EXPECT_EQ(DecimalEnLettres(l.nombre, l.options, l.orthographe), latin1(l.attendu))
            << l.attendu;
}

TEST(DecimalEnLettres, AppendsAfterWhatTheBufferHolds) {
    // Once with no room requested and once with ample room, so the prefix must survive whether or
    // not the storage has to grow.
    for (std::size_t reserve : {std::size_t{0}, std::size_t{4096}}) {
        std::string texte = "pi = ";
        texte.reserve(reserve);
        AjouterDecimalEnLettres(texte, {false, 3, 14, 2}, {});
        EXPECT_EQ(texte, "pi = trois virgule quatorze");
    }
}

// Random decimals read back to their sign and their digits as typed.
TEST(DecimalEnLettresProperties, ReadBackToTheTypedDigits) {
    std::mt19937_64 alea(1215);
    for (int i = 0; i < 100'000; ++i) {
        TDecimal n;
        n.negatif = alea() % 2 == 0;
        // A shift of at least one bit keeps the whole part below 2^63; the table above covers 2^63
        // itself.
        n.entier = alea() >> (1 + alea() % 63);
        // 0 to 18 digits, which always fit in 64 bits.
        n.chiffresDecimaux = static_cast<int>(alea() % 19);
        std::string chiffres;
        // A third of the draws are forced to zero, which makes about 40% zeros in all, so runs of
        // leading zeros come up often.
        for (int c = 0; c < n.chiffresDecimaux; ++c)
            chiffres += static_cast<char>('0' + (alea() % 3 == 0 ? 0 : alea() % 10));
        // The number forgets leading zeros: "005" becomes 5 with a count of 3. std::stoull throws
        // on an empty string, hence the separate case.
        n.decimales = chiffres.empty() ? 0 : std::stoull(chiffres);
        const unsigned bits = static_cast<unsigned>(alea() % 32);
        const TOptionsLettres options{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0,
                                      (bits & 8) != 0, (bits & 16) != 0};
        const std::string texte = DecimalEnLettres(n, options);

        const Decimal lu = relireDecimal(texte);
        // An unknown word is only a non-fatal failure in the reader, so this stops at the first
        // bad text, before its value is compared.
        ASSERT_FALSE(HasFailure()) << texte;
        // A negative zero is written without «moins», so its sign cannot be read back.
        ASSERT_EQ(lu.negatif, n.negatif && (n.entier != 0 || n.decimales != 0)) << texte;
        ASSERT_EQ(lu.entier, n.entier) << texte;
        // Compared as text, not as numbers, so that 0,5 and 0,05 differ.
        ASSERT_EQ(lu.decimales, chiffres) << texte;
        // The feminine option is set in about half the draws, and must not turn a final «un» into
        // «une».
        ASSERT_EQ(texte.find(" une"), std::string::npos) << texte;
        // The 1990 spelling joins each number's words, never « virgule ».
        const std::string rectifie = DecimalEnLettres(n, options, k1990);
        ASSERT_EQ(rectifie.find("-virgule"), std::string::npos) << rectifie;
        // Each hyphen takes the place of one space, so the two spellings have the same length.
        ASSERT_EQ(rectifie.size(), texte.size()) << rectifie;
    }
}

} // namespace
