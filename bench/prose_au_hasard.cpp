// French prose for the document checker's benchmark (bench/verifier.sh):
// sentences of a contract, and every fifth one with an amount written in
// digits and in the engine's words, one pair in fifty with its digits wrong.
//
//   prose_au_hasard MEGAOCTETS > prose.txt
#include "Devises.h"
#include "OutilsNombresEnLettres.h"
#include "Windows1252.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

// Builds the text in blocks of 64 sentences and counts the bytes written until the requested size
// is reached. Nothing depends on the clock or the machine's state, so the same argument gives the
// same prose on each run.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: prose_au_hasard MEGAOCTETS\n", stderr);
        return 1;
    }
    // A megabyte is 10^6 bytes here. An argument that doesn't start with a number reads as 0, so
    // the loop below never runs and the output is empty.
    const std::size_t total = std::strtoull(argv[1], nullptr, 10) * 1'000'000;
    const char* const phrases[] = {
        "Le preneur s\u2019engage \u00e0 entretenir les lieux en bon \u00e9tat et \u00e0 les "
        "restituer \u00e0 la fin du bail. ",
        "Toute modification du pr\u00e9sent contrat fera l\u2019objet d\u2019un avenant sign\u00e9 "
        "par les deux parties. ",
        "Les parties d\u00e9clarent avoir pris connaissance des conditions g\u00e9n\u00e9rales "
        "annex\u00e9es aux pr\u00e9sentes. ",
        "En cas de litige, les tribunaux du ressort du si\u00e8ge social seront seuls "
        "comp\u00e9tents.\n",
        "Le bailleur garantit au preneur la jouissance paisible des locaux pendant toute la "
        "dur\u00e9e du bail. ",
        "Les charges locatives sont r\u00e9parties au prorata des surfaces occup\u00e9es par "
        "chacun des occupants. ",
    };
    // The fixed seed and plain remainders keep the sequence the same under any standard library;
    // the standard's distributions may draw differently from one library to another. Adding or
    // reordering a draw changes all the text that follows.
    std::mt19937_64 random(2026);
    std::string out, words;
    std::size_t written = 0, sentence = 0;
    // The size is tested between blocks only, so the output passes the total by up to one block
    // rather than stopping in mid-sentence.
    while (written < total) {
        out.clear();
        // `sentence` runs on across blocks while `i` restarts. As 64 is not a multiple of 5, a
        // count restarted with each block would break the one-in-five rhythm.
        for (int i = 0; i < 64; ++i, ++sentence) {
            out += phrases[random() % 6];
            if (sentence % 5 != 0)
                continue;
            const int64_t cents = static_cast<int64_t>(random() % 100'000'000);
            words.clear();
            // The engine takes ten-thousandths of the currency unit, hence the factor 100: 12345
            // cents become 1234500, that is 123.45.
            lettrane::AjouterMontantEnLettres(words, cents * 100, lettrane::kDevises[0].monnaie,
                                              {});
            // 250 is a multiple of 5, so this falls on one amount in 50, starting with the very
            // first. The digits are then one whole unit too high: for 12345 cents they show 124,45
            // while the words say 123,45.
            const int64_t shown = sentence % 250 == 0 ? cents + 100 : cents;
            char digits[64];
            // The two-digit padding keeps small cents readable: 5 cents give "0,05", not "0,5".
            // The longest result, "1000000,99", fits the buffer easily.
            std::snprintf(digits, sizeof digits, "%lld,%02lld", static_cast<long long>(shown / 100),
                          static_cast<long long>(shown % 100));
            out += "Le loyer annuel est fix\u00e9 \u00e0 la somme de ";
            out += digits;
            // The engine's words are Windows-1252 and the rest of the sentence is UTF-8, so they
            // are converted before being joined.
            out +=
                " \u20ac (" + lettrane::windows1252::toUtf8(words) + "), payable d\u2019avance. ";
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        written += out.size();
    }
    return 0;
}
