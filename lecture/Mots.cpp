/*
 * Cuts Windows-1252 text into tokens by looking each word up in a table of number words, their
 * plurals and ordinals, a few linking words and the words of currency names. The table is built on
 * first use and then only read. Each word's letters are folded into the caller's buffer and packed
 * into a lookup key in the same pass. Tokens hold offsets into that buffer, so they stay valid if
 * it moves. A word absent from the table ends the reading with an exception.
 */
#include "Mots.h"

#include "ErreurLecture.h"
#include "MotsDeNombres.h"
#include "NomsDesDevises.h"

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

// A folded word of up to 16 letters as two machine words, zero-padded: one
// comparison of each finds it.
struct Key {
    // Letters fill low from its lowest byte, then high: «un» gives low 0x6E75 and size 2. Letters
    // past the sixteenth are only counted, so a longer word keeps a size that no stored key has.
    uint64_t low = 0, high = 0;
    uint32_t size = 0;

    void push(char c) {
        if (size < 8)
            low |= uint64_t{static_cast<unsigned char>(c)} << (8 * size);
        else if (size < 16)
            high |= uint64_t{static_cast<unsigned char>(c)} << (8 * (size - 8));
        ++size;
    }
    uint32_t hash() const {
        const uint64_t h = (low * 0x9E3779B97F4A7C15u) ^ (high * 0xC2B2AE3D27D4EB4Fu) ^ size;
        return static_cast<uint32_t>(h >> 32);
    }
    bool operator==(const Key&) const = default;
};

// The key of a folded word, made of a stem and an ending.
Key keyOfText(std::string_view stem, std::string_view ending = {}) {
    Key k;
    for (char c : stem)
        k.push(c);
    for (char c : ending)
        k.push(c);
    return k;
}

// The folded words, in an open-addressed table.
class Dictionary {
public:
    // The first entry of a word stays.
    void emplace(const Key& key, Entry entry) {
        // Longer words are turned away: two of equal length with the same first 16 letters would
        // have equal keys.
        if (key.size > 16 || find(key) != nullptr)
            return;
        for (std::size_t i = key.hash() & kMask;; i = (i + 1) & kMask)
            if (slots_[i].key.size == 0) {
                slots_[i] = {key, entry};
                return;
            }
    }

    const Entry* find(const Key& key) const {
        // Linear probing: a search ends at the first empty slot, marked by size 0, so the table
        // must never fill up and no entry may simply be cleared.
        for (std::size_t i = key.hash() & kMask; slots_[i].key.size != 0; i = (i + 1) & kMask)
            if (slots_[i].key == key)
                return &slots_[i].entry;
        return nullptr;
    }

private:
    static constexpr std::size_t kMask = 511;
    struct Slot {
        Key key;
        Entry entry{Word::Name};
    };
    std::array<Slot, kMask + 1> slots_{};
};

// makeDictionary casts an index of kCardinalWords to Word, so both lists must keep the same order.
// Only the length is checked here: Trillion is 30, hence 31 words.
static_assert(kCardinalWords.size() == static_cast<std::size_t>(Word::Trillion) + 1);

// Number words must go in before the currency names, since emplace ignores a word that is already
// there.
Dictionary makeDictionary() {
    Dictionary d;
    for (std::size_t i = 0; i < kCardinalWords.size(); ++i) {
        const auto word = static_cast<Word>(i);
        const std::string_view text = kCardinalWords[i];
        d.emplace(keyOfText(text), Entry{word});
        if (takesPlural(text))
            d.emplace(keyOfText(text, "s"), Entry{word, false, true});
        if (word != Word::Zero) {
            d.emplace(keyOfText(ordinalStem(text), "ieme"), Entry{word, true});
            d.emplace(keyOfText(ordinalStem(text), "iemes"), Entry{word, true, true});
        }
    }
    d.emplace(keyOfText("une"), Entry{Word::Un, false, false, true});
    d.emplace(keyOfText("et"), Entry{Word::Et});
    d.emplace(keyOfText("de"), Entry{Word::De});
    d.emplace(keyOfText("moins"), Entry{Word::Moins});
    d.emplace(keyOfText("virgule"), Entry{Word::Virgule});
    d.emplace(keyOfText("premier"), Entry{Word::Premier, true});
    d.emplace(keyOfText("premiers"), Entry{Word::Premier, true, true});
    d.emplace(keyOfText("premiere"), Entry{Word::Premier, true, false, true});
    d.emplace(keyOfText("premieres"), Entry{Word::Premier, true, true, true});
    // Each word of the currencies' names; «cent» stays a number word.
    for (const TDevise& c : kDevises)
        for (std::string_view name : {c.monnaie.uniteSingulier, c.monnaie.unitePluriel,
                                      c.monnaie.centimeSingulier, c.monnaie.centimePluriel}) {
            Key word;
            // Goes one step past the end, so that the last word is closed like those before a
            // space. The size test skips the empty word between two spaces.
            for (std::size_t i = 0; i <= name.size(); ++i) {
                if (i == name.size() || name[i] == ' ') {
                    if (word.size != 0)
                        d.emplace(word, Entry{Word::Name});
                    word = Key{};
                } else {
                    word.push(foldByte(name[i]));
                }
            }
        }
    return d;
}

const Dictionary& dictionary() {
    static const Dictionary d = makeDictionary();
    return d;
}

enum class Kind : uint8_t { Other, Letter, Space, Hyphen, Apostrophe };

// Accented capitals lie 0x20 below their small letters, so adding 0x20 leaves one set of ranges to
// test: É, 0xC9, becomes 0xE9 and folds to e.
constexpr char foldOf(unsigned char u) {
    if (u >= 'A' && u <= 'Z')
        return static_cast<char>(u - 'A' + 'a');
    if (u < 0xC0)
        return static_cast<char>(u == 0x9F ? 'y' : u);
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

constexpr Kind kindOf(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
        c == 0x8C || c == 0x9C || c == 0x9F)
        return Kind::Letter;
    if (c <= 0x20 || c == 0xA0)
        return Kind::Space;
    if (c == '-' || c == 0x96 || c == 0x97 || c == 0xAD) // dashes typed for a hyphen
        return Kind::Hyphen;
    if (c == '\'' || c == 0x92)
        return Kind::Apostrophe;
    return Kind::Other;
}

template <typename T, typename F> constexpr std::array<T, 256> byByte(F f) {
    std::array<T, 256> table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = f(static_cast<unsigned char>(c));
    return table;
}

constexpr auto kKinds = byByte<Kind>(kindOf);
constexpr auto kFolded = byByte<char>(foldOf);

// The cast matters where char is signed: é would otherwise give a negative index.
Kind kind(char c) {
    return kKinds[static_cast<unsigned char>(c)];
}

bool isSeparator(char c) {
    return kind(c) == Kind::Space || kind(c) == Kind::Hyphen;
}

// Quotes the word as typed, up to the next separator, so «cent5» is reported whole. The position
// counts bytes from 1.
[[noreturn]] void refuseWord(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !isSeparator(text[end]))
        ++end;
    throw ReadingError(RefusalReason::UnknownWord, std::string(text.substr(begin, end - begin)),
                       begin + 1);
}

// A number word's key holds the word and its ordinal flag: «vingt» and «vingts» give 34,
// «vingtième» 35.
uint32_t keyOf(const Entry& e, std::string_view folded) {
    if (e.word != Word::Name)
        return static_cast<uint32_t>(e.word) << 1 | uint32_t{e.ordinal};
    // Currency words: one key for the singular and the plural.
    if (folded.size() > 1 && folded.back() == 's')
        folded.remove_suffix(1);
    // FNV-1a over the folded letters. The top bit, set on return, keeps these keys apart from
    // those of number words, which stay below 128.
    uint32_t h = 2166136261u;
    for (char c : folded)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h | 0x80000000u;
}

} // namespace

bool isWordSeparator(char c) {
    return isSeparator(c);
}

char foldByte(char c) {
    return kFolded[static_cast<unsigned char>(c)];
}

void splitWords(std::string_view text, std::vector<Token>& tokens, std::string& folded) {
    const Dictionary& words = dictionary();
    // Text already in the buffer is kept. Folded offsets count from the buffer's start, whereas
    // begin and end count from the start of this text.
    const std::size_t base = folded.size();
    folded.resize(base + text.size()); // «d'» folds to "de": never longer
    // These pointers hold only while folded is not resized, so its final size is set after the
    // loop.
    char* const start = folded.data();
    char* out = start + base;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool afterApostrophe = false;
    while (i < n) {
        bool hyphen = false;
        std::size_t dash = n;
        // A run of separators counts as a hyphen if it holds one, so « - » reads like «-». A run
        // that ends the text is dropped.
        for (Kind k; i < n && ((k = kind(text[i])) == Kind::Space || k == Kind::Hyphen); ++i)
            if (k == Kind::Hyphen && !hyphen) {
                hyphen = true;
                dash = i;
            }
        if (i == n)
            break;
        // A dash before the first word could be a minus sign: never dropped.
        if (hyphen && tokens.empty())
            throw ReadingError(RefusalReason::Unexpected, std::string(1, text[dash]), dash + 1);
        const std::size_t begin = i;
        char* const word = out;
        Key key;
        for (; i < n && kind(text[i]) == Kind::Letter; ++i) {
            const char c = kFolded[static_cast<unsigned char>(text[i])];
            *out++ = c;
            key.push(c);
        }
        bool elided = false;
        if (i < n && kind(text[i]) == Kind::Apostrophe) {
            // Only a lone d may be elided: «l'» is refused. The e takes the apostrophe's place, so
            // «d'» is looked up as «de».
            if (key.size != 1 || *word != 'd')
                refuseWord(text, begin);
            elided = true;
            *out++ = 'e';
            key.push('e');
            ++i;
        } else if (i == begin || (i < n && !isSeparator(text[i]))) {
            // Either no letter was found, or the letters run into something other than a
            // separator.
            refuseWord(text, begin);
        }
        const Entry* found = words.find(key);
        if (found == nullptr)
            refuseWord(text, begin);
        Token& t = tokens.emplace_back();
        t.word = found->word;
        t.ordinal = found->ordinal;
        t.plural = found->plural;
        t.feminine = found->feminine;
        t.elided = elided;
        // After «d'» this is None even if a space or hyphen was typed there.
        t.before = tokens.size() == 1 || afterApostrophe ? Separator::None
                   : hyphen                              ? Separator::Hyphen
                                                         : Separator::Space;
        t.begin = static_cast<uint32_t>(begin);
        t.end = static_cast<uint32_t>(i);
        t.foldedBegin = static_cast<uint32_t>(word - start);
        t.foldedEnd = static_cast<uint32_t>(out - start);
        t.key = keyOf(*found, std::string_view(word, static_cast<std::size_t>(out - word)));
        afterApostrophe = elided;
    }
    folded.resize(static_cast<std::size_t>(out - start));
}

} // namespace lettrane::detail
