#include "Mots.h"

#include "Devises.h"
#include "ErreurLecture.h"

#include <algorithm>
#include <array>
#include <string>

namespace lettrane::detail {

namespace {

struct Entry {
    Word word;
    bool ordinal = false;
    bool plural = false;
    bool feminine = false;
};

// The folded words, in an open-addressed table: looking a word up costs one
// pass over its letters and, most of the time, one comparison.
class Dictionary {
public:
    static constexpr std::size_t kLongest = 15;

    static uint32_t hash(std::string_view word) {
        uint32_t h = 2166136261u;
        for (char c : word)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h;
    }

    // The first entry of a word stays.
    void emplace(std::string_view word, Entry entry) {
        if (word.size() > kLongest || find(word, hash(word)) != nullptr)
            return;
        for (std::size_t i = hash(word) & kMask;; i = (i + 1) & kMask)
            if (slots_[i].size == 0) {
                std::copy(word.begin(), word.end(), slots_[i].text);
                slots_[i].size = static_cast<uint8_t>(word.size());
                slots_[i].entry = entry;
                return;
            }
    }

    const Entry* find(std::string_view word, uint32_t h) const {
        for (std::size_t i = h & kMask; slots_[i].size != 0; i = (i + 1) & kMask)
            if (std::string_view(slots_[i].text, slots_[i].size) == word)
                return &slots_[i].entry;
        return nullptr;
    }

private:
    static constexpr std::size_t kMask = 1023;
    struct Slot {
        char text[kLongest] = {};
        uint8_t size = 0;
        Entry entry{Word::Name};
    };
    std::array<Slot, kMask + 1> slots_{};
};

// The ordinal of a cardinal word, folded: «quatrième», «cinquième», «neuvième».
std::string ordinalOf(std::string_view word) {
    std::string stem(word);
    if (stem == "cinq")
        stem = "cinqu";
    else if (stem == "neuf")
        stem = "neuv";
    else if (stem.back() == 'e')
        stem.pop_back();
    return stem + "ieme";
}

Dictionary makeDictionary() {
    Dictionary d;
    constexpr std::array<std::string_view, 31> kCardinals = {
        "zero",     "un",      "deux",   "trois",    "quatre",    "cinq",     "six",      "sept",
        "huit",     "neuf",    "dix",    "onze",     "douze",     "treize",   "quatorze", "quinze",
        "seize",    "vingt",   "trente", "quarante", "cinquante", "soixante", "septante", "octante",
        "huitante", "nonante", "cent",   "mille",    "million",   "milliard", "trillion",
    };
    for (std::size_t i = 0; i < kCardinals.size(); ++i) {
        const auto word = static_cast<Word>(i);
        const std::string_view text = kCardinals[i];
        d.emplace(text, Entry{word});
        if (word == Word::Vingt || isBetween(word, Word::Cent, Word::Trillion))
            d.emplace(std::string(text) + 's', Entry{word, false, true});
        if (word != Word::Zero) {
            d.emplace(ordinalOf(text), Entry{word, true});
            d.emplace(ordinalOf(text) + 's', Entry{word, true, true});
        }
    }
    d.emplace("une", Entry{Word::Un, false, false, true});
    d.emplace("et", Entry{Word::Et});
    d.emplace("de", Entry{Word::De});
    d.emplace("moins", Entry{Word::Moins});
    d.emplace("virgule", Entry{Word::Virgule});
    d.emplace("premier", Entry{Word::Premier, true});
    d.emplace("premiers", Entry{Word::Premier, true, true});
    d.emplace("premiere", Entry{Word::Premier, true, false, true});
    d.emplace("premieres", Entry{Word::Premier, true, true, true});
    for (const Currency& c : currencies())
        for (std::string_view name : {c.unitOne, c.unitMany, c.subunitOne, c.subunitMany}) {
            std::string word;
            for (std::size_t i = 0; i <= name.size(); ++i) {
                if (i == name.size() || name[i] == ' ') {
                    if (!word.empty())
                        d.emplace(word, Entry{Word::Name}); // keeps «cent» a number word
                    word.clear();
                } else {
                    word += foldByte(name[i]);
                }
            }
        }
    return d;
}

const Dictionary& dictionary() {
    static const Dictionary d = makeDictionary();
    return d;
}

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8C || c == 0x9C || c == 0x9F;
}

bool isSpace(unsigned char c) {
    return c <= 0x20 || c == 0xA0;
}

// A hyphen, or a dash typed in its place.
bool isHyphen(unsigned char c) {
    return c == '-' || c == 0x96 || c == 0x97 || c == 0xAD;
}

bool isApostrophe(unsigned char c) {
    return c == '\'' || c == 0x92;
}

bool isSeparator(unsigned char c) {
    return isSpace(c) || isHyphen(c);
}

[[noreturn]] void refuseWord(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !isSeparator(static_cast<unsigned char>(text[end])))
        ++end;
    throw ReadingError(RefusalReason::UnknownWord, std::string(text.substr(begin, end - begin)),
                       begin + 1);
}

uint32_t keyOf(const Entry& e, std::string_view folded) {
    if (e.word != Word::Name)
        return static_cast<uint32_t>(e.word) << 1 | uint32_t{e.ordinal};
    // Currency words: one key for the singular and the plural.
    if (folded.size() > 1 && folded.back() == 's')
        folded.remove_suffix(1);
    uint32_t h = 2166136261u;
    for (char c : folded)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h | 0x80000000u;
}

} // namespace

char foldByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u - 'A' + 'a');
    if (u < 0xC0)
        return u == 0x9F ? 'y' : c;
    const unsigned lower = u >= 0xE0 ? u : u + 0x20;
    if (lower <= 0xE5)
        return 'a';
    if (lower == 0xE7)
        return 'c';
    if (lower >= 0xE8 && lower <= 0xEB)
        return 'e';
    if (lower >= 0xEC && lower <= 0xEF)
        return 'i';
    if (lower == 0xF1)
        return 'n';
    if (lower >= 0xF2 && lower <= 0xF6)
        return 'o';
    if (lower >= 0xF9 && lower <= 0xFC)
        return 'u';
    if (lower == 0xFD || lower == 0xFF)
        return 'y';
    return static_cast<char>(lower);
}

void splitWords(std::string_view text, std::vector<Token>& tokens, std::string& folded) {
    const Dictionary& words = dictionary();
    std::size_t i = 0;
    bool afterApostrophe = false;
    while (i < text.size()) {
        bool hyphen = false;
        while (i < text.size() && isSeparator(static_cast<unsigned char>(text[i]))) {
            hyphen = hyphen || isHyphen(static_cast<unsigned char>(text[i]));
            ++i;
        }
        if (i == text.size())
            break;
        const std::size_t begin = i;
        const std::size_t foldedBegin = folded.size();
        uint32_t h = 2166136261u;
        while (i < text.size() && isLetter(static_cast<unsigned char>(text[i]))) {
            const char c = foldByte(text[i++]);
            folded += c;
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        std::string_view word(folded.data() + foldedBegin, folded.size() - foldedBegin);
        bool elided = false;
        if (i < text.size() && isApostrophe(static_cast<unsigned char>(text[i]))) {
            if (word != "d")
                refuseWord(text, begin);
            elided = true;
            folded += 'e';
            word = std::string_view(folded.data() + foldedBegin, 2);
            h = Dictionary::hash(word);
            ++i;
        } else if (i == begin ||
                   (i < text.size() && !isSeparator(static_cast<unsigned char>(text[i])))) {
            refuseWord(text, begin);
        }
        const Entry* found = words.find(word, h);
        if (found == nullptr)
            refuseWord(text, begin);
        Token t;
        t.word = found->word;
        t.ordinal = found->ordinal;
        t.plural = found->plural;
        t.feminine = found->feminine;
        t.elided = elided;
        t.before = tokens.empty() || afterApostrophe ? Separator::None
                   : hyphen                          ? Separator::Hyphen
                                                     : Separator::Space;
        t.begin = static_cast<uint32_t>(begin);
        t.end = static_cast<uint32_t>(i);
        t.foldedBegin = static_cast<uint32_t>(foldedBegin);
        t.foldedEnd = static_cast<uint32_t>(folded.size());
        t.key = keyOf(*found, word);
        tokens.push_back(t);
        afterApostrophe = elided;
    }
}

} // namespace lettrane::detail
