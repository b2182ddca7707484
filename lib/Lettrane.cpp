// The C API's entry points: the conversion layer behind a wall that no C++
// type or exception crosses.
#include "lettrane.h"

#include "Conversion.h"
#include "Messages.h"
#include "Options.h"
#include "Windows1252.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <string_view>

#define LETTRANE_API extern "C" __attribute__((visibility("default")))

namespace {

using namespace lettrane;

// Texts up to this length, and the words of any of them, go through buffers
// that each thread keeps, so that a thread allocates only on its first call.
// A longer text, never a number, takes buffers of its own.
constexpr std::size_t kKeptText = 256;
constexpr std::size_t kKeptWords = 1024;

struct ThreadBuffers {
    Converter converter{kKeptText};
    std::string words;
    ThreadBuffers() { words.reserve(kKeptWords); }
};

ThreadBuffers& threadBuffers() {
    thread_local ThreadBuffers buffers;
    return buffers;
}

std::size_t utf8Length(char16_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

char* putUtf8(char* out, char16_t c) {
    if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
    } else {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

// The UTF-8 of the engine's Windows-1252 words, into the caller's buffer when
// they fit with their NUL; the empty text otherwise. The length needed. The
// words are ASCII but for a few accents: the runs between go over whole.
int copyWords(std::string_view words, char* mots, std::size_t taille) {
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t length = words.size();
    for (std::size_t i = windows1252::firstHighByte(words); i != npos;
         i = windows1252::firstHighByte(words, i + 1))
        length += utf8Length(windows1252::character(words[i])) - 1;
    if (length > INT_MAX)
        return LETTRANE_ERREUR_MEMOIRE;
    if (mots == nullptr || taille == 0)
        return static_cast<int>(length);
    if (length >= taille) {
        mots[0] = '\0';
        return static_cast<int>(length);
    }
    char* out = mots;
    std::size_t debut = 0;
    for (std::size_t i = windows1252::firstHighByte(words); i != npos;
         i = windows1252::firstHighByte(words, debut)) {
        out = std::copy(words.data() + debut, words.data() + i, out);
        out = putUtf8(out, windows1252::character(words[i]));
        debut = i + 1;
    }
    out = std::copy(words.data() + debut, words.data() + words.size(), out);
    *out = '\0';
    return static_cast<int>(length);
}

int codeOfFailure(Failure failure, Kind kind) {
    switch (failure) {
    case Failure::None:
        return 0;
    case Failure::Unreadable:
        return LETTRANE_ERREUR_ILLISIBLE;
    case Failure::NoOrdinal:
        return LETTRANE_ERREUR_ORDINAL;
    case Failure::NotAWholeNumber:
    case Failure::NotAnAmount:
    case Failure::NotADecimal: // the library reads no decimal number
    case Failure::TooLong:
    case Failure::NotWords: // the library asks for no reading of words
        break;
    }
    return kind == Kind::WholeNumber ? LETTRANE_ERREUR_ENTIER : LETTRANE_ERREUR_MONTANT;
}

// Runs `write(request, words)` with the caller's options and copies the
// words out; no exception leaves it.
template <typename Write>
int convert(lettrane_sorte sorte, const lettrane_options* options, char* mots, std::size_t taille,
            Write write) {
    if (mots == nullptr && taille > 0)
        return LETTRANE_ERREUR_APPEL;
    try {
        const std::variant<Request, int> read = detail::readOptions(sorte, options);
        if (const int* error = std::get_if<int>(&read))
            return *error;
        const Request& request = std::get<Request>(read);
        std::string& words = threadBuffers().words;
        words.clear();
        const int code = write(request, words);
        if (code != 0)
            return code;
        const int length = copyWords(words, mots, taille);
        if (words.capacity() > kKeptWords)
            std::string().swap(words);
        return length;
    } catch (const std::bad_alloc&) {
        return LETTRANE_ERREUR_MEMOIRE;
    } catch (...) {
        return LETTRANE_ERREUR_APPEL;
    }
}

} // namespace

LETTRANE_API int lettrane_ecrire(lettrane_sorte sorte, const char* texte,
                                 const lettrane_options* options, char* mots, size_t taille) {
    if (texte == nullptr)
        return LETTRANE_ERREUR_APPEL;
    return convert(sorte, options, mots, taille,
                   [texte](const Request& request, std::string& words) {
                       const std::string_view text = texte;
                       Failure failure;
                       if (text.size() <= kKeptText) {
                           failure = threadBuffers().converter.append(request, text, words);
                       } else {
                           Converter converter;
                           failure = converter.append(request, text, words);
                       }
                       // The layer lets a blank text through for live typing; a caller
                       // that hands one over has lost its value.
                       if (failure == Failure::None && words.empty())
                           failure = request.kind == Kind::WholeNumber ? Failure::NotAWholeNumber
                                                                       : Failure::NotAnAmount;
                       return codeOfFailure(failure, request.kind);
                   });
}

LETTRANE_API int lettrane_ecrire_valeur(lettrane_sorte sorte, int64_t valeur,
                                        const lettrane_options* options, char* mots,
                                        size_t taille) {
    return convert(sorte, options, mots, taille,
                   [valeur](const Request& request, std::string& words) {
                       int64_t value = valeur;
                       // Cents to the engine's ten-thousandths.
                       if (request.kind == Kind::Amount &&
                           __builtin_mul_overflow(valeur, int64_t{100}, &value))
                           return static_cast<int>(LETTRANE_ERREUR_MONTANT);
                       return codeOfFailure(appendValue(request, value, words), request.kind);
                   });
}

LETTRANE_API const char* lettrane_message(int code) {
    try {
        return detail::messageOfCode(code);
    } catch (...) {
        return "";
    }
}

LETTRANE_API const char* lettrane_version(void) {
    return LETTRANE_VERSION_TEXTE;
}
