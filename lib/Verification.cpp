// lettrane_verifier: the document checker (documents/) behind the C API. Each
// call has a checker of its own, so calls from several threads, or from
// within a rappel, share nothing.
#include "lettrane.h"

#include "Options.h"
#include "Verificateur.h"
#include "Windows1252.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#define LETTRANE_API extern "C" __attribute__((visibility("default")))

namespace {

using namespace lettrane;

// The text goes to the checker in pieces of this size: it keeps only a few
// kilobytes of its own, never a copy of the whole text.
constexpr std::size_t kPiece = 64 * 1024;

// Thrown from the checker's sink when the rappel asks to stop.
struct Stop {};

// No option applies to a check yet: a caller's struct is read only to be
// sure that it asks for none, so that a later version may give them a
// meaning without changing what an older caller gets.
int checkOptions(const lettrane_options* options) {
    if (options == nullptr)
        return 0;
    if (const int refus = detail::checkOptionsShape(*options); refus != 0)
        return refus;
    const std::size_t taille = options->taille;
    if (options->drapeaux != 0)
        return LETTRANE_ERREUR_OPTION;
    if (LETTRANE_HOLDS(taille, devise) && options->devise != nullptr)
        return LETTRANE_ERREUR_OPTION;
    if (LETTRANE_HOLDS(taille, separateurs) && options->separateurs != nullptr)
        return LETTRANE_ERREUR_OPTION;
    return 0;
}

// Well-formed UTF-8 throughout; ASCII goes by quickly.
bool isUtf8(std::string_view text) {
    std::size_t i = windows1252::firstHighByte(text);
    while (i != std::string_view::npos) {
        std::string_view rest = text.substr(i);
        if (!windows1252::readUtf8(rest))
            return false;
        i = windows1252::firstHighByte(text, text.size() - rest.size());
    }
    return true;
}

const char* textOrNull(const std::optional<std::string>& s) {
    return s ? s->c_str() : nullptr;
}

} // namespace

LETTRANE_API int lettrane_verifier(const char* texte, size_t longueur,
                                   const lettrane_options* options, lettrane_rappel_constat rappel,
                                   void* donnees) {
    if (texte == nullptr && longueur > 0)
        return LETTRANE_ERREUR_APPEL;
    if (const int code = checkOptions(options); code != 0)
        return code;
    const std::string_view text =
        longueur == 0 ? std::string_view() : std::string_view(texte, longueur);
    if (!isUtf8(text))
        return LETTRANE_ERREUR_ILLISIBLE;
    int count = 0;
    try {
        DocumentChecker checker([&](const Finding& f) {
            if (count < INT_MAX)
                ++count;
            if (rappel == nullptr)
                return;
            lettrane_constat constat{};
            constat.taille = sizeof constat;
            switch (f.sort) {
            case FindingSort::Desaccord:
                constat.sorte = LETTRANE_CONSTAT_DESACCORD;
                break;
            case FindingSort::Orthographe:
                constat.sorte = LETTRANE_CONSTAT_ORTHOGRAPHE;
                break;
            case FindingSort::Illisible:
                constat.sorte = LETTRANE_CONSTAT_ILLISIBLE;
                break;
            }
            // All of them fit: the text is in memory.
            constat.ligne = static_cast<std::size_t>(f.line);
            constat.colonne = static_cast<std::size_t>(f.column);
            constat.debut = static_cast<std::size_t>(f.offset);
            constat.longueur = static_cast<std::size_t>(f.length);
            constat.chiffres = textOrNull(f.digits);
            constat.lettres = f.words.c_str();
            constat.valeur = textOrNull(f.value);
            constat.correction = textOrNull(f.correction);
            constat.raison = f.detail.c_str();
            if (rappel(&constat, donnees) != 0)
                throw Stop();
        });
        for (std::size_t at = 0; at < text.size(); at += kPiece)
            checker.feed(text.substr(at, kPiece));
        checker.finish();
    } catch (const Stop&) {
    } catch (const std::bad_alloc&) {
        return LETTRANE_ERREUR_MEMOIRE;
    } catch (...) {
        return LETTRANE_ERREUR_APPEL;
    }
    return count;
}
