// The batch benchmark's reference: ICU's French spellout of each line of
// standard input (a whole number), one line out per line in, as UTF-8.
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    UErrorCode statut = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("fr"), statut);
    if (U_FAILURE(statut))
        return 1;
    std::string ligne, mots;
    while (std::getline(std::cin, ligne)) {
        icu::UnicodeString texte;
        format.format(static_cast<int64_t>(std::stoll(ligne)), texte);
        mots.clear();
        std::cout << texte.toUTF8String(mots) << '\n';
    }
    return 0;
}
