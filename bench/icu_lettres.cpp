// The batch benchmark's reference: ICU's French spellout of each line of
// standard input (a whole number), one line out per line in, as UTF-8.
// Its input and output are kept lean (getline into one buffer, one fwrite per
// line) so that the comparison measures the words, not a slow stream.
#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    UErrorCode statut = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("fr"), statut);
    if (U_FAILURE(statut))
        return 1;
    char* ligne = nullptr;
    size_t capacite = 0;
    std::string mots;
    icu::UnicodeString texte;
    while (getline(&ligne, &capacite, stdin) > 0) {
        texte.remove();
        format.format(static_cast<int64_t>(std::strtoll(ligne, nullptr, 10)), texte);
        mots.clear();
        icu::StringByteSink<std::string> puits(&mots);
        texte.toUTF8(puits);
        mots.push_back('\n');
        std::fwrite(mots.data(), 1, mots.size(), stdout);
    }
    std::free(ligne);
    return 0;
}
