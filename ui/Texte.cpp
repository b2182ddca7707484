#include "Texte.h"

#include <array>

namespace {

// Characters of the bytes 0x80 to 0x9F; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kDe80A9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

char byteOf(char16_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<char>(caractere);
    for (std::size_t i = 0; i < kDe80A9F.size(); ++i)
        if (kDe80A9F[i] == caractere)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString fromWindows1252(std::string_view octets) {
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        *sortie++ = QChar(octet >= 0x80 && octet < 0xA0 ? kDe80A9F[octet - 0x80]
                                                        : static_cast<char16_t>(octet));
    }
    return texte;
}

std::string toWindows1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // A surrogate pair is one character outside the code page: one "?".
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t unite = texte[i].unicode();
        if (QChar::isHighSurrogate(unite) && i + 1 < texte.size() &&
            QChar::isLowSurrogate(texte[i + 1].unicode()))
            ++i;
        octets += byteOf(unite);
    }
    return octets;
}
