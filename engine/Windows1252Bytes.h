// The Windows-1252 byte of each character, known at compile time, and the
// "…"_w1252 literal that writes the program's texts in their code page.
//
// The engine writes its words in these bytes; input/Windows1252.h adds the
// crossing of whole texts to and from Unicode.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace lettrane::windows1252 {

namespace detail {

// The characters of the bytes 0x80 to 0x9F. From 0xA0 up, and below 0x80,
// each byte is the character of the same code.
inline constexpr std::array<char16_t, 32> kDe80A9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

} // namespace detail

// The character of a byte; all of them lie in the Basic Multilingual Plane.
constexpr char16_t character(char octet) {
    const auto code = static_cast<unsigned char>(octet);
    return code >= 0x80 && code < 0xA0 ? detail::kDe80A9F[code - 0x80] : char16_t{code};
}

// The byte of a character, or nothing when the code page has none.
constexpr std::optional<char> byteOf(char32_t caractere) {
    if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
        return static_cast<char>(caractere);
    const auto trouve = std::find(detail::kDe80A9F.begin(), detail::kDe80A9F.end(), caractere);
    if (trouve == detail::kDe80A9F.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (trouve - detail::kDe80A9F.begin()));
}

namespace detail {

// A UTF-8 string literal as a template argument.
template <std::size_t N> struct Utf8Literal {
    char utf8[N]{};
    consteval Utf8Literal(const char (&texte)[N]) { std::copy_n(texte, N, utf8); }
};

// The characters of well-formed UTF-8, one by one. Anything else is no
// constant expression, so a bad literal does not compile.
constexpr char32_t takeUtf8(const char* utf8, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char tete = octet(i);
    const int suite = tete < 0x80 ? 0 : tete >= 0xF0 ? 3 : tete >= 0xE0 ? 2 : tete >= 0xC0 ? 1 : -1;
    if (suite < 0)
        throw "a stray UTF-8 continuation byte";
    char32_t c = suite == 0 ? tete : tete & (0x3F >> suite);
    for (int k = 1; k <= suite; ++k) {
        if ((octet(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80)
            throw "a truncated UTF-8 sequence";
        c = c << 6 | (octet(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(suite) + 1;
    return c;
}

// The number of characters before the final NUL.
template <std::size_t N> constexpr std::size_t characterCount(const Utf8Literal<N>& texte) {
    std::size_t nombre = 0;
    for (std::size_t i = 0; i + 1 < N; ++nombre)
        takeUtf8(texte.utf8, i);
    return nombre;
}

// The Windows-1252 bytes, NUL-terminated; a character outside the code page
// stops the compilation.
template <std::size_t M, std::size_t N>
constexpr std::array<char, M> toBytes(const Utf8Literal<N>& texte) {
    std::array<char, M> octets{};
    std::size_t i = 0;
    for (std::size_t k = 0; k + 1 < M; ++k)
        octets[k] = byteOf(takeUtf8(texte.utf8, i)).value();
    return octets;
}

template <Utf8Literal S>
inline constexpr std::array<char, characterCount(S) + 1>
    kLiteral = toBytes<characterCount(S) + 1>(S);

} // namespace detail

namespace literals {

// "Orthographe rectifiée (1990)"_w1252: the program's text written as it reads
// in the UTF-8 source, turned into its Windows-1252 bytes at compile time.
template <detail::Utf8Literal S> constexpr const char* operator""_w1252() {
    return detail::kLiteral<S>.data();
}

} // namespace literals
} // namespace lettrane::windows1252
