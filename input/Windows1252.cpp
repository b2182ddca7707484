/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 0x80 are the same in both, so
 * firstHighByte decides whether there is any work: fromUtf8 hands an ASCII text back as it is and
 * convert returns early. Towards UTF-8, toUtf8 and InPlaceToUtf8 take each high byte from one
 * table built at compile time. The other way, fromUtf8 decodes a character at a time with readUtf8
 * and finds its byte with byteOf.
 */
#include "Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lettrane::windows1252 {

namespace {

constexpr uint64_t kBitsHauts = 0x8080808080808080;

// The UTF-8 of one character of the code page: one to three bytes.
struct Utf8 {
    std::array<char, 3> octets{};
    std::size_t longueur = 0;

    std::string_view vue() const { return {octets.data(), longueur}; }
};

// Three bytes are enough for a char16_t: U+20AC gives 0xE2, 0x82, 0xAC.
constexpr Utf8 enUtf8(char16_t c) {
    Utf8 utf8;
    if (c < 0x80) {
        utf8.octets = {static_cast<char>(c)};
        utf8.longueur = 1;
    } else if (c < 0x800) {
        utf8.octets = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        utf8.longueur = 2;
    } else {
        utf8.octets = {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                       static_cast<char>(0x80 | (c & 0x3F))};
        utf8.longueur = 3;
    }
    return utf8;
}

// The UTF-8 of each byte from 0x80 up.
constexpr std::array<Utf8, 128> kOctetsHauts = [] {
    std::array<Utf8, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = enUtf8(character(static_cast<char>(0x80 + i)));
    return table;
}();

const Utf8& utf8DeOctetHaut(char octet) {
    // The byte must be 0x80 or more, or the index falls outside the table; the cast keeps a signed
    // char from giving a negative one.
    return kOctetsHauts[static_cast<unsigned char>(octet) - 0x80];
}

} // namespace

// Sixty-four bytes, then eight, then one at a time.
std::size_t firstHighByte(std::string_view texte, std::size_t debut) {
    std::size_t i = debut;
    // Sixty-four bytes a turn while none is high, in sixteen-byte vectors
    // where the target has them: the words of a batch pass here whole on
    // their way out.
    using Vecteur = uint64_t __attribute__((vector_size(16)));
    for (; i + 64 <= texte.size(); i += 64) {
        Vecteur a, b, c, d;
        std::memcpy(&a, texte.data() + i, 16);
        std::memcpy(&b, texte.data() + i + 16, 16);
        std::memcpy(&c, texte.data() + i + 32, 16);
        std::memcpy(&d, texte.data() + i + 48, 16);
        const Vecteur tous = (a | b) | (c | d);
        // The break leaves i at the start of the block, and the narrower loops below find the
        // exact byte.
        if (((tous[0] | tous[1]) & kBitsHauts) != 0)
            break;
    }
    for (; i + 8 <= texte.size(); i += 8) {
        uint64_t mot;
        std::memcpy(&mot, texte.data() + i, 8);
        if ((mot & kBitsHauts) != 0)
            break;
    }
    for (; i < texte.size(); ++i)
        if (static_cast<unsigned char>(texte[i]) >= 0x80)
            return i;
    return std::string_view::npos;
}

// The text must not be empty. A character read is removed whole; a failure removes one byte, so a
// caller may go on from the next.
std::optional<char32_t> readUtf8(std::string_view& texte) {
    const auto premier = static_cast<unsigned char>(texte[0]);
    std::size_t longueur = 0;
    char32_t c = 0;
    if (premier < 0x80) {
        longueur = 1;
        c = premier;
    } else if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
        c = premier & 0x1F;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        c = premier & 0x0F;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        c = premier & 0x07;
    }
    // Still 0 for a byte that cannot start a character: a continuation byte, 0xC0, 0xC1 or 0xF5
    // and up.
    bool lu = longueur != 0 && texte.size() >= longueur;
    for (std::size_t i = 1; lu && i < longueur; ++i) {
        const auto suite = static_cast<unsigned char>(texte[i]);
        lu = (suite & 0xC0) == 0x80;
        c = c << 6 | (suite & 0x3F);
    }
    // The smallest value each length may encode, which refuses overlong forms: 0xE0 0x80 0xAF
    // decodes to 0x2F, below 0x800.
    constexpr std::array<char32_t, 5> minimum = {0, 0, 0x80, 0x800, 0x10000};
    if (!lu || c < minimum[longueur] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        texte.remove_prefix(1);
        return std::nullopt;
    }
    texte.remove_prefix(longueur);
    return c;
}

std::optional<std::string_view> fromUtf8(std::string_view utf8, std::string& tampon) {
    if (firstHighByte(utf8) == std::string_view::npos)
        return utf8;
    tampon.clear();
    while (!utf8.empty()) {
        const std::optional<char32_t> caractere = readUtf8(utf8);
        const std::optional<char> octet = caractere ? byteOf(*caractere) : std::nullopt;
        if (!octet)
            return std::nullopt;
        tampon += *octet;
    }
    // The view points into the caller's buffer and lasts only until that buffer changes.
    return tampon;
}

std::string toUtf8(std::string_view octets) {
    std::string utf8;
    utf8.reserve(octets.size() + octets.size() / 4);
    for (const char octet : octets) {
        if (static_cast<unsigned char>(octet) < 0x80)
            utf8 += octet;
        else
            utf8 += utf8DeOctetHaut(octet).vue();
    }
    return utf8;
}

// The text grows by what the high bytes add, then each stretch between them
// moves right once, from the end.
void InPlaceToUtf8::convert(std::string& texte, std::size_t debut) {
    positions_.clear();
    std::size_t ajout = 0;
    for (std::size_t i = firstHighByte(texte, debut); i != std::string::npos;
         i = firstHighByte(texte, i + 1)) {
        positions_.push_back(i);
        ajout += utf8DeOctetHaut(texte[i]).longueur - 1;
    }
    if (positions_.empty())
        return;
    std::size_t fin = texte.size();
    // The resize may move the text, so the pointer is taken after it.
    texte.resize(fin + ajout);
    char* octets = texte.data();
    for (auto p = positions_.rbegin(); p != positions_.rend(); ++p) {
        const Utf8& utf8 = utf8DeOctetHaut(octets[*p]);
        const std::size_t apres = *p + 1;
        // Going from the end, writes never reach a high byte still to be read. With bytes E9 31
        // 80, ajout starts at 3: the last byte becomes three at offset 3, 31 moves from 1 to 2,
        // and E9 becomes two at 0, where ajout is back to 0.
        std::memmove(octets + apres + ajout, octets + apres, fin - apres);
        ajout -= utf8.longueur - 1;
        std::memcpy(octets + *p + ajout, utf8.octets.data(), utf8.longueur);
        fin = *p;
    }
}

} // namespace lettrane::windows1252
