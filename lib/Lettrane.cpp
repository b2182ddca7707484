// The C API's entry points: the conversion layer behind a wall that no C++
// type or exception crosses.
#include "lettrane.h"

#include "Conversion.h"
#include "LettraneVersion.h"
#include "Messages.h"
#include "Options.h"
#include "ReadingConversion.h"
#include "TableOptions.h"
#include "Windows1252.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The last refused reading of words, in UTF-8.
struct Refusal {
    bool present = false;
    std::string word;
    std::size_t position = 0;
    std::string message;
};

struct ThreadBuffers {
    ReadingConverter converter{kKeptText};
    std::string words;
    Refusal refusal;
    ThreadBuffers() { words.reserve(kKeptWords); }
};

// Keeps why a reading refused its words, for lettrane_refus_lecture: the
// converter's refusal, or nullptr for a blank text, which has no word.
void keepRefusal(const ReadingError* e, Refusal& refusal) {
    const bool word = e != nullptr && e->reason() != RefusalReason::Empty;
    using windows1252::toUtf8;
    refusal.present = true;
    refusal.word = word ? toUtf8(e->word()) : std::string();
    refusal.position = word ? e->position() : 0;
    // The code's message without its dots, then the clause that says why.
    std::string message = toUtf8(failureMessage(Failure::NotWords, Kind::Lecture));
    while (message.ends_with('.'))
        message.pop_back();
    refusal.message = message + " : " +
                      toUtf8(e != nullptr ? e->what() : refusalDetail(RefusalReason::Empty, {}, 0));
}

// Out of line: inlined, the compiler would look the thread's variable up
// again at each use rather than keep its address.
[[gnu::noinline]] ThreadBuffers& threadBuffers() {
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

// The UTF-8 of Windows-1252 bytes into `out`, which has room for three bytes
// each. The words are ASCII but for a few accents: eight bytes go over at a
// time while none has its high bit.
char* putUtf8(char* out, std::string_view bytes) {
    constexpr uint64_t kHighBits = 0x8080808080808080;
    std::size_t i = 0;
    while (i < bytes.size()) {
        uint64_t eight;
        if (i + 8 <= bytes.size() &&
            (std::memcpy(&eight, bytes.data() + i, 8), eight & kHighBits) == 0) {
            std::memcpy(out, &eight, 8);
            out += 8;
            i += 8;
        } else if (const char c = bytes[i++]; static_cast<unsigned char>(c) < 0x80) {
            *out++ = c;
        } else {
            out = putUtf8(out, windows1252::character(c));
        }
    }
    return out;
}

// The words as the caller asked for them, into its buffer when they fit with
// their NUL; the empty text otherwise. The length needed.
int copyWords(std::string_view words, bool latin1, char* mots, std::size_t taille) {
    std::size_t length = words.size();
    if (latin1) {
        // The words' letters are all below U+0100, where Windows-1252 and
        // ISO 8859-1 agree; a kept typographic apostrophe stays 0x92, as the
        // header says.
        if (length < taille)
            *std::copy(words.begin(), words.end(), mots) = '\0';
    } else if (mots != nullptr && taille > 3 * length) {
        // Room for the longest UTF-8: no need to count first.
        char* end = putUtf8(mots, words);
        *end = '\0';
        length = static_cast<std::size_t>(end - mots);
    } else {
        for (const char c : words)
            length += utf8Length(windows1252::character(c)) - 1;
        if (length < taille)
            *putUtf8(mots, words) = '\0';
    }
    if (length > INT_MAX)
        return LETTRANE_ERREUR_MEMOIRE;
    if (length >= taille && taille > 0)
        mots[0] = '\0';
    return static_cast<int>(length);
}

// The error of a failed call: the failure's own where it has one, the
// kind's "not one of mine" otherwise.
int codeOfFailure(Failure failure, Kind kind) {
    switch (failure) {
    case Failure::None:
        return 0;
    case Failure::Unreadable:
        return LETTRANE_ERREUR_ILLISIBLE;
    case Failure::NoOrdinal:
        return LETTRANE_ERREUR_ORDINAL;
    case Failure::BelowSubunit:
        return LETTRANE_ERREUR_SOUS_UNITE;
    case Failure::NoSuchMonth:
    case Failure::NoSuchDay:
    case Failure::NotALeapYear:
    case Failure::NoSuchTime:
        return LETTRANE_ERREUR_DATE_INEXISTANTE;
    case Failure::YearOutOfRange:
        // A date's year 0 is a day that does not exist; a year's, no year.
        if (kind == Kind::Date)
            return LETTRANE_ERREUR_DATE_INEXISTANTE;
        break;
    case Failure::NotAWholeNumber:
    case Failure::NotAnAmount:
    case Failure::NotADecimal:
    case Failure::TooLong:
    case Failure::NotWords:
    case Failure::NotAYear:
    case Failure::NotADate:
    case Failure::NotAPercentage:
    case Failure::NotAFraction:
    case Failure::ZeroDenominator:
    case Failure::DenominatorOne:
        break;
    }
    switch (kind) {
    case Kind::WholeNumber:
        return LETTRANE_ERREUR_ENTIER;
    case Kind::Amount:
        return LETTRANE_ERREUR_MONTANT;
    case Kind::Decimal:
        return LETTRANE_ERREUR_DECIMAL;
    case Kind::Year:
        return LETTRANE_ERREUR_ANNEE;
    case Kind::Date:
        return LETTRANE_ERREUR_DATE;
    case Kind::Percentage:
        return LETTRANE_ERREUR_POURCENTAGE;
    case Kind::Fraction:
        return LETTRANE_ERREUR_FRACTION;
    case Kind::Lecture:
        break;
    }
    return LETTRANE_ERREUR_MOTS;
}

// How many of its smallest unit a currency's unit holds: 100 cents, 5 of
// the ariary's iraimbilanja, 1 franc CFA.
int subunitsPerUnit(const TMonnaie& monnaie) {
    if (monnaie.rapport > 0)
        return monnaie.rapport;
    int count = 1;
    for (int i = 0; i < monnaie.chiffres; ++i)
        count *= 10;
    return count;
}

// Runs `write(request, buffers)`, which appends to buffers.words, with the
// caller's options and leaves the words there for the caller to take; 0 or
// the error code. No exception leaves it.
template <typename Write>
int writeWords(lettrane_sorte sorte, const lettrane_options* options, ThreadBuffers*& buffers,
               Write write) {
    try {
        const auto writeFor = [&](const Request& request) {
            buffers = &threadBuffers();
            buffers->refusal.present = false;
            buffers->words.clear();
            return write(request, *buffers);
        };
        if (const Request* request = detail::defaultRequest(sorte, options))
            return writeFor(*request);
        Request request;
        if (const int error = detail::readOptions(sorte, options, request); error != 0)
            return error;
        return writeFor(request);
    } catch (const std::bad_alloc&) {
        return LETTRANE_ERREUR_MEMOIRE;
    } catch (...) {
        return LETTRANE_ERREUR_APPEL;
    }
}

// The same, the words copied out to the caller's buffer.
template <typename Write>
int convert(lettrane_sorte sorte, const lettrane_options* options, char* mots, std::size_t taille,
            Write write) {
    if (mots == nullptr && taille > 0)
        return LETTRANE_ERREUR_APPEL;
    ThreadBuffers* buffers = nullptr;
    if (const int code = writeWords(sorte, options, buffers, write); code != 0)
        return code;
    // readOptions has checked that the caller's struct holds its flags.
    const bool latin1 = options != nullptr && (options->drapeaux & LETTRANE_LATIN1) != 0;
    std::string& words = buffers->words;
    const int length = copyWords(words, latin1, mots, taille);
    if (words.capacity() > kKeptWords)
        std::string().swap(words);
    return length;
}

// A long text, with a converter of its own: out of line, so that the
// common call does not make room for it.
[[gnu::noinline]] Failure appendLong(const Request& request, std::string_view text,
                                     ThreadBuffers& buffers) {
    ReadingConverter converter;
    const Failure failure = converter.append(request, text, buffers.words);
    if (failure == Failure::NotWords)
        keepRefusal(converter.refusal(), buffers.refusal);
    return failure;
}

// The words of a text, read with the thread's converter when it is short.
int writeText(const Request& request, std::string_view text, ThreadBuffers& buffers) {
    std::string& words = buffers.words;
    Failure failure;
    if (text.size() <= kKeptText) {
        failure = buffers.converter.append(request, text, words);
        if (failure == Failure::NotWords)
            keepRefusal(buffers.converter.refusal(), buffers.refusal);
    } else {
        failure = appendLong(request, text, buffers);
    }
    // The layer lets a blank text through for live typing; a caller that
    // hands one over has lost its value.
    if (failure == Failure::None && words.empty()) {
        if (request.kind == Kind::Lecture)
            keepRefusal(nullptr, buffers.refusal);
        return codeOfFailure(Failure::NotAWholeNumber, request.kind);
    }
    return codeOfFailure(failure, request.kind);
}

} // namespace

LETTRANE_API int lettrane_ecrire(lettrane_sorte sorte, const char* texte,
                                 const lettrane_options* options, char* mots, size_t taille) {
    if (texte == nullptr)
        return LETTRANE_ERREUR_APPEL;
    const std::string_view text = texte;
    return convert(sorte, options, mots, taille,
                   [text](const Request& request, ThreadBuffers& buffers) {
                       return writeText(request, text, buffers);
                   });
}

extern "C" int lettrane_ecrire_latin1(lettrane_sorte sorte, const char* texte, size_t longueur,
                                      const lettrane_options* options, const char** mots) {
    if (texte == nullptr || mots == nullptr)
        return LETTRANE_ERREUR_APPEL;
    const std::string_view text(texte, longueur);
    ThreadBuffers* buffers = nullptr;
    const int code =
        writeWords(sorte, options, buffers, [text](const Request& request, ThreadBuffers& kept) {
            // Long words of the last call go now that it has taken them.
            if (kept.words.capacity() > kKeptWords)
                std::string().swap(kept.words);
            return writeText(request, text, kept);
        });
    if (code != 0)
        return code;
    // The bytes LETTRANE_LATIN1 gives, as the engine wrote them.
    const std::string& words = buffers->words;
    if (words.size() > INT_MAX)
        return LETTRANE_ERREUR_MEMOIRE;
    *mots = words.data();
    return static_cast<int>(words.size());
}

LETTRANE_API int lettrane_ecrire_valeur(lettrane_sorte sorte, int64_t valeur,
                                        const lettrane_options* options, char* mots,
                                        size_t taille) {
    return convert(
        sorte, options, mots, taille, [valeur](const Request& request, ThreadBuffers& buffers) {
            // Words, dates and fractions are read from text only: no one
            // integer holds them.
            if (request.kind == Kind::Lecture || request.kind == Kind::Date ||
                request.kind == Kind::Fraction)
                return static_cast<int>(LETTRANE_ERREUR_APPEL);
            int64_t value = valeur;
            // The currency's smallest unit (cents, millimes, the ariary's
            // fifths, or the franc CFA itself) to the engine's ten-thousandths.
            if (request.kind == Kind::Amount) {
                const int64_t perUnit = 10000 / subunitsPerUnit(request.devise->monnaie);
                if (__builtin_mul_overflow(valeur, perUnit, &value))
                    return static_cast<int>(LETTRANE_ERREUR_MONTANT);
            }
            return codeOfFailure(appendValue(request, value, buffers.words), request.kind);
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

LETTRANE_API const lettrane_devise* const* lettrane_devises(void) {
    // Built once, then only read: safe from any thread.
    struct Table {
        std::array<std::array<std::string, 5>, kDevises.size()> texts;
        std::array<lettrane_devise, kDevises.size()> devises{};
        std::array<const lettrane_devise*, kDevises.size() + 1> pointers{};
        Table() {
            using windows1252::toUtf8;
            for (std::size_t i = 0; i < kDevises.size(); ++i) {
                const TMonnaie& m = kDevises[i].monnaie;
                texts[i] = {std::string(kDevises[i].code), toUtf8(std::string(m.uniteSingulier)),
                            toUtf8(std::string(m.unitePluriel)),
                            toUtf8(std::string(m.centimeSingulier)),
                            toUtf8(std::string(m.centimePluriel))};
                devises[i] = {texts[i][0].c_str(), texts[i][1].c_str(), texts[i][2].c_str(),
                              texts[i][3].c_str(), texts[i][4].c_str(), m.chiffres,
                              subunitsPerUnit(m)};
                pointers[i] = &devises[i];
            }
        }
    };
    try {
        static const Table table;
        return table.pointers.data();
    } catch (...) {
        // Memory ran out on the first call: no currency rather than an exception.
        static const lettrane_devise* const none[] = {nullptr};
        return none;
    }
}

LETTRANE_API int lettrane_refus_lecture(lettrane_refus* refus) {
    if (refus == nullptr || refus->taille < offsetof(lettrane_refus, message) + sizeof(char*))
        return LETTRANE_ERREUR_APPEL;
    try {
        const Refusal& refusal = threadBuffers().refusal;
        if (!refusal.present)
            return LETTRANE_ERREUR_APPEL;
        refus->mot = refusal.word.c_str();
        refus->position = refusal.position;
        refus->message = refusal.message.c_str();
        return 0;
    } catch (...) {
        return LETTRANE_ERREUR_MEMOIRE;
    }
}
