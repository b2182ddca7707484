// The reader of French words, two ways on every input:
// - differential: the first ten bytes choose a value, the wording flags, the
//   spelling and the kind (whole number, ordinal, amount in euros or pounds
//   sterling); the engine writes it, the rest of the bytes mutate the words
//   in the ways the reader forgives (case, accents, hyphens and spaces, extra
//   spaces, a missing «et», the plural "s" of cent, vingt, mille and the
//   scale words), and the reader must give the same value and, as canonical
//   words, the engine's own;
// - any bytes as text: the reader returns or refuses, never crashes, and a
//   text it accepts re-reads from its canonical words to the same value, with
//   those words as their own canonical form and nothing to correct.
#include "AutresSortes.h"
#include "Lecture.h"
#include "OutilsNombresEnLettres.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace lettrane;

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

struct Octets {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
};

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The words with forgiven mistakes, chosen by the bytes.
std::string mutate(const std::string& words, Octets& octets, bool lastWordStays) {
    std::string out;
    std::size_t wordStart = 0;
    const std::size_t lastWord = words.find_last_of(" -") + 1; // npos + 1 is 0
    for (std::size_t i = 0; i <= words.size(); ++i) {
        const bool end = i == words.size() || words[i] == ' ' || words[i] == '-';
        if (!end)
            continue;
        std::string word = words.substr(wordStart, i - wordStart);
        const uint8_t choice = octets.next();
        const bool last = wordStart == lastWord;
        // A missing «et» (never one that a hyphen ties in the 1990 spelling
        // after a scale word: there is none).
        if (word == "et" && (choice & 0x80) != 0) {
            wordStart = i + 1;
            continue;
        }
        if ((choice & 0x40) != 0 && !(last && lastWordStays)) {
            for (std::string_view plural : {"cent", "vingt", "mille", "million", "milliard"})
                if (word == plural)
                    word += 's';
                else if (word.size() == plural.size() + 1 && word.starts_with(plural) &&
                         word.back() == 's')
                    word.pop_back();
        }
        for (char& c : word) {
            const uint8_t bit = octets.next();
            if ((bit & 1) != 0 && isLetter(c))
                c = static_cast<char>(c - 'a' + 'A');
            if ((bit & 2) != 0 && (c == '\xE9' || c == '\xE8'))
                c = 'e';
        }
        out += word;
        if (i < words.size()) {
            const char separator = (choice & 1) != 0 ? (words[i] == ' ' ? '-' : ' ') : words[i];
            // Never a hyphen around "d'": there is no separator there.
            out += separator;
            if ((choice & 2) != 0 && separator == ' ')
                out += "  ";
        }
        wordStart = i + 1;
    }
    return out;
}

// Runs of spaces as one: extra spaces are no mistake to list.
std::string withSingleSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

const TMonnaie kLivre{"livre sterling", "livres sterling", "penny", "pence", true, false};

void differentiel(const uint8_t* data, std::size_t size) {
    if (size < 10)
        return;
    int64_t value;
    std::memcpy(&value, data, sizeof value);
    const uint8_t flags = data[8];
    const uint8_t kind = data[9] % 4;
    const TOptionsLettres options{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0,
                                  (flags & 8) != 0, (flags & 16) != 0};
    const auto orthographe =
        (flags & 32) != 0 ? TOrthographe::Rectifiee1990 : TOrthographe::Traditionnelle;
    std::string words;
    switch (kind) {
    case 0:
        AjouterNombreEnLettres(words, value, options, orthographe);
        break;
    case 1:
        value = value == INT64_MIN ? 1 : (value < 0 ? -value : value);
        value = value == 0 ? 1 : value;
        AjouterOrdinalEnLettres(words, value, options, orthographe);
        break;
    default:
        AjouterMontantEnLettres(words, value, kind == 2 ? MonnaieEuro : kLivre, options,
                                orthographe);
        value = value / 100 * 100;
        break;
    }
    Octets octets{data + 10, size - 10};
    // An ordinal's last word, and a value that a year could be, keep their
    // ending: «mille deux cent quatre-vingt» is the year's own spelling.
    const bool commeUneAnnee = kind == 0 && value >= 1000 && value <= kAnneeMax;
    const std::string mutated = mutate(words, octets, kind == 1 || commeUneAnnee);
    Reader reader;
    const Reading& r = reader.read(mutated, orthographe);
    verifier(kind == 1 ? r.magnitude == static_cast<uint64_t>(value) : r.value() == value);
    verifier(r.canonical == words);
    verifier(r.corrections.empty() == (withSingleSpaces(mutated) == words));
}

void texteQuelconque(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Reader reader;
    Reading first;
    try {
        first = reader.read(text, TOrthographe::Traditionnelle);
    } catch (const ReadingError& e) {
        verifier(e.position() <= text.size());
        return;
    }
    for (const Correction& c : first.corrections)
        verifier(!c.right.empty() && !c.rule.empty());
    Reader again;
    const Reading& second = again.read(first.canonical, TOrthographe::Traditionnelle);
    verifier(second.kind == first.kind && second.negative == first.negative &&
             second.magnitude == first.magnitude && second.fraction == first.fraction &&
             second.currency == first.currency);
    verifier(second.canonical == first.canonical && second.corrections.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    differentiel(data, size);
    texteQuelconque(data, size);
    return 0;
}
