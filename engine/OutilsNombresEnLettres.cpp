#include "OutilsNombresEnLettres.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using namespace std::string_view_literals;

constexpr uint64_t kMille = 1'000;
constexpr uint64_t kMillion = 1'000'000;
constexpr uint64_t kMilliard = 1'000'000'000;
constexpr uint64_t kTrillion = 1'000'000'000'000'000'000;

// A word or a group of words below one thousand, padded to a fixed size so
// that it is copied with a few fixed-size moves instead of a call to memcpy.
template <std::size_t N> struct MotDe {
    char texte[N - 2] = {};
    bool pluriel = false; // ends in the plural "s" that a count before "mille" drops
    uint8_t taille = 0;
};
using Mot = MotDe<24>;    // up to «quatre-vingt-dix-sept»
using Groupe = MotDe<40>; // up to «quatre cent quatre-vingt-dix-sept»

// Writes into a buffer of kCapaciteNombre bytes: each fixed-size copy may
// write a whole table entry past the end of the text.
class Tampon {
public:
    explicit Tampon(char* debut) : debut_(debut), fin_(debut) {}

    template <std::size_t N> void ajouter(const MotDe<N>& mot) {
        std::memcpy(fin_, &mot, sizeof mot);
        fin_ += mot.taille;
    }
    // The same with its size from elsewhere (see kTailles).
    template <std::size_t N> void ajouter(const MotDe<N>& mot, std::size_t taille) {
        std::memcpy(fin_, &mot, sizeof mot);
        fin_ += taille;
    }
    void ajouter(std::string_view texte) {
        if (texte.empty()) // an empty view may hold no pointer at all
            return;
        std::memcpy(fin_, texte.data(), texte.size());
        fin_ += texte.size();
    }
    void ajouter(char c) { *fin_++ = c; }
    // Written in any case, kept only when `garder` holds.
    void ajouterSi(char c, bool garder) {
        *fin_ = c;
        fin_ += garder;
    }
    // The first `taille` bytes of a fixed-size text.
    template <std::size_t N> void ajouterDebut(const char (&texte)[N], std::size_t taille) {
        std::memcpy(fin_, texte, N);
        fin_ += taille;
    }

    void retirerDernier() { --fin_; }
    void retirer(std::size_t n) { fin_ -= n; }

    char dernier() const { return fin_[-1]; }
    char avantDernier() const { return fin_[-2]; }

    // A final "un" becomes "une"; no other group word ends in "un".
    void feminiser() {
        if (fin_ - debut_ >= 2 && fin_[-2] == 'u' && fin_[-1] == 'n')
            *fin_++ = 'e';
    }

    std::size_t taille() const { return static_cast<std::size_t>(fin_ - debut_); }
    char* fin() const { return fin_; }
    std::string_view texte() const { return {debut_, taille()}; }

private:
    char* debut_;
    char* fin_;
};

// ---------------------------------------------------------------------------
// The groups below one hundred, worked out once at compile time: all in the
// masculine and without the plural "s" of eighty, which are added afterwards.

constexpr std::array<std::string_view, 10> kChiffres = {
    ""sv, "un"sv, "deux"sv, "trois"sv, "quatre"sv, "cinq"sv, "six"sv, "sept"sv, "huit"sv, "neuf"sv,
};

constexpr std::array<std::string_view, 10> kDixANeufDix = {
    "dix"sv,    "onze"sv,  "douze"sv,    "treize"sv,   "quatorze"sv,
    "quinze"sv, "seize"sv, "dix-sept"sv, "dix-huit"sv, "dix-neuf"sv,
};

constexpr std::array<std::string_view, 10> kDizaines = {
    ""sv,          ""sv,         "vingt"sv,    "trente"sv,       "quarante"sv,
    "cinquante"sv, "soixante"sv, "soixante"sv, "quatre-vingt"sv, "quatre-vingt"sv,
};

enum class Regional { Aucun, Septante, Octante, Huitante, Nonante };

// In the 1990 spelling a hyphen joins every numeral word; the nouns million,
// milliard and trillion keep their spaces, which the ladder writes itself.
template <TOrthographe O> constexpr char kLien = O == TOrthographe::Traditionnelle ? ' ' : '-';

template <TOrthographe O, typename M> constexpr M enGraphie(M mot) {
    for (std::size_t i = 0; i < mot.taille; ++i)
        if (mot.texte[i] == ' ')
            mot.texte[i] = kLien<O>;
    return mot;
}

template <TOrthographe O, typename M, std::size_t N>
constexpr std::array<M, N> enGraphie(std::array<M, N> mots) {
    for (auto& mot : mots)
        mot = enGraphie<O>(mot);
    return mots;
}

constexpr auto kTraditionnelle = TOrthographe::Traditionnelle;
constexpr auto kRectifiee = TOrthographe::Rectifiee1990;

template <typename M = Mot>
constexpr M construireMot(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    M mot;
    for (std::string_view partie : {a, b, c})
        for (char ch : partie)
            mot.texte[mot.taille++] = ch;
    return mot;
}

constexpr Mot moinsDeVingt(unsigned valeur) {
    return valeur < 10 ? construireMot(kChiffres[valeur])
                       : construireMot(kDixANeufDix[valeur - 10]);
}

constexpr Mot moinsDeCent(unsigned valeur, Regional regional) {
    if (valeur < 20)
        return moinsDeVingt(valeur);
    const unsigned dizaines = valeur / 10;
    const unsigned unites = valeur % 10;
    std::string_view mot = kDizaines[dizaines];
    switch (regional) {
    case Regional::Septante:
        mot = "septante"sv;
        break;
    case Regional::Octante:
        mot = "octante"sv;
        break;
    case Regional::Huitante:
        mot = "huitante"sv;
        break;
    case Regional::Nonante:
        mot = "nonante"sv;
        break;
    case Regional::Aucun:
        break;
    }
    // Seventy and ninety without their regional word count on from sixty and
    // eighty: the rest is "dix" to "dix-neuf", and only 71 keeps " et ".
    if (regional == Regional::Aucun && (dizaines == 7 || dizaines == 9))
        return construireMot(mot, unites == 1 && dizaines == 7 ? " et "sv : "-"sv,
                             kDixANeufDix[unites]);
    if (unites == 0)
        return construireMot(mot);
    // Eighty without a regional word joins "un" with a hyphen.
    const bool et = unites == 1 && !(dizaines == 8 && regional == Regional::Aucun);
    return construireMot(mot, et ? " et "sv : "-"sv, kChiffres[unites]);
}

template <TOrthographe O, std::size_t N>
constexpr std::array<Mot, N> table(unsigned premier, Regional regional) {
    std::array<Mot, N> mots{};
    for (unsigned i = 0; i < N; ++i)
        mots[i] = enGraphie<O>(moinsDeCent(premier + i, regional));
    return mots;
}

template <TOrthographe O> constexpr auto kMoinsDeCent = table<O, 100>(0, Regional::Aucun);
template <TOrthographe O> constexpr auto kSeptante = table<O, 10>(70, Regional::Septante);
template <TOrthographe O> constexpr auto kOctante = table<O, 10>(80, Regional::Octante);
template <TOrthographe O> constexpr auto kHuitante = table<O, 10>(80, Regional::Huitante);
template <TOrthographe O> constexpr auto kNonante = table<O, 10>(90, Regional::Nonante);

// "cent" with its count, which is always masculine and never "un".
template <TOrthographe O>
constexpr auto kCentaines = enGraphie<O>(std::array<Mot, 10>{
    construireMot(""),
    construireMot("cent"),
    construireMot("deux cent"),
    construireMot("trois cent"),
    construireMot("quatre cent"),
    construireMot("cinq cent"),
    construireMot("six cent"),
    construireMot("sept cent"),
    construireMot("huit cent"),
    construireMot("neuf cent"),
});

// Every group below one thousand without regional words, in the masculine and
// ending its number: «deux cents», «cent quatre-vingts». A count in front of
// "mille" drops that final "s" afterwards.
constexpr bool prendPluriel(unsigned valeur) {
    return valeur % 100 == 80 || (valeur % 100 == 0 && valeur >= 200);
}

template <TOrthographe O> constexpr std::array<Groupe, 1000> construireGroupes() {
    std::array<Groupe, 1000> groupes{};
    for (unsigned v = 0; v < 1000; ++v) {
        const Mot& centaines = kCentaines<kTraditionnelle>[v / 100];
        const Mot& reste = kMoinsDeCent<kTraditionnelle>[v % 100];
        const std::string_view texteCentaines(centaines.texte, centaines.taille);
        const std::string_view texteReste(reste.texte, reste.taille);
        const std::string_view espace = v >= 100 && v % 100 != 0 ? " "sv : ""sv;
        groupes[v] = construireMot<Groupe>(texteCentaines, espace, texteReste);
        if (prendPluriel(v)) {
            groupes[v].texte[groupes[v].taille++] = 's';
            groupes[v].pluriel = true;
        }
        groupes[v] = enGraphie<O>(groupes[v]);
    }
    return groupes;
}

template <TOrthographe O> constexpr auto kGroupes = construireGroupes<O>();

// ---------------------------------------------------------------------------
// The ladder, appending into one buffer.

void ajouterMoinsDeVingt(Tampon& t, unsigned valeur, bool feminin) {
    t.ajouter(moinsDeVingt(valeur));
    if (feminin && valeur == 1)
        t.feminiser();
}

template <TOrthographe O>
[[gnu::always_inline]] inline void
ajouterMoinsDeCent(Tampon& t, unsigned valeur, std::string_view suffixe, TOptionsLettres options) {
    const Mot* mot = &kMoinsDeCent<O>[valeur];
    bool pluriel = false;
    switch (valeur / 10) {
    case 7:
        if (options.V70)
            mot = &kSeptante<O>[valeur - 70];
        break;
    case 8:
        if (options.V80)
            mot = &kOctante<O>[valeur - 80];
        else if (options.V80S)
            mot = &kHuitante<O>[valeur - 80];
        else
            pluriel = valeur == 80;
        break;
    case 9:
        if (options.V90)
            mot = &kNonante<O>[valeur - 90];
        break;
    default:
        break;
    }
    t.ajouter(*mot);
    if (pluriel)
        t.ajouter(suffixe);
    else if (options.Feminin && mot->taille != 0)
        t.feminiser();
}

// Groups with a regional word are rarer; they are put together from the
// groups below one hundred. Out of line, this takes and gives back the buffer
// by value, so that the buffer of the common path stays in registers.
template <TOrthographe O>
[[gnu::noinline]] Tampon ajouterCentainesRegionales(Tampon t, unsigned valeur,
                                                    std::string_view suffixe,
                                                    TOptionsLettres options) {
    if (valeur < 100) {
        ajouterMoinsDeCent<O>(t, valeur, suffixe, options);
        return t;
    }
    const unsigned nombre = valeur / 100;
    const unsigned reste = valeur % 100;
    t.ajouter(kCentaines<O>[nombre]);
    if (reste != 0) {
        t.ajouter(kLien<O>);
        ajouterMoinsDeCent<O>(t, reste, suffixe, options);
    } else if (nombre >= 2) {
        t.ajouter(suffixe);
    }
    return t;
}

// Whether a regional word replaces the tens of a group.
bool estRegional(unsigned groupe, TOptionsLettres options) {
    const unsigned dizaine = groupe % 100 / 10;
    return (dizaine == 7 && options.V70) || (dizaine == 8 && (options.V80 || options.V80S)) ||
           (dizaine == 9 && options.V90);
}

// A group below one thousand with the caller's plural suffix.
template <TOrthographe O>
void ajouterCentaines(Tampon& t, unsigned valeur, std::string_view suffixe,
                      TOptionsLettres options) {
    if (estRegional(valeur, options)) {
        t = ajouterCentainesRegionales<O>(t, valeur, suffixe, options);
        return;
    }
    const Groupe& groupe = kGroupes<O>[valeur];
    t.ajouter(groupe);
    if (groupe.pluriel) {
        if (suffixe != "s"sv) {
            t.retirerDernier();
            t.ajouter(suffixe);
        }
    } else if (options.Feminin && groupe.taille != 0) {
        t.feminiser();
    }
}

// Counts in front of a scale word are always masculine.
TOptionsLettres masculin(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

// Scale words with the separators around them, by the rank of their count:
// nothing for 0, the singular for 1, the plural from 2.
using Echelle = MotDe<16>;

constexpr unsigned rang(uint64_t compte) {
    return unsigned{compte != 0} + unsigned{compte >= 2};
}

// "mille" is never plural and never counted by "un".
template <TOrthographe O>
constexpr auto kMilleApres = enGraphie<O>(std::array<Echelle, 3>{
    construireMot<Echelle>(""),
    construireMot<Echelle>("mille "),
    construireMot<Echelle>(" mille "),
});
constexpr std::array<Echelle, 3> kMillionApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" million "),
    construireMot<Echelle>(" millions "),
};
// "de" after a whole number of millions: «un million de milliards».
constexpr std::array<Echelle, 4> kMilliardApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" milliard "),
    construireMot<Echelle>(" milliards "),
    construireMot<Echelle>(" de milliards "),
};
constexpr std::array<Echelle, 3> kTrillionApres = {
    construireMot<Echelle>(""),
    construireMot<Echelle>(" trillion "),
    construireMot<Echelle>(" trillions "),
};

// A count and the scale word after it, with their separators, as one entry:
// «deux cents millions », «quatre-vingt mille », «mille ». Each is copied
// whole, in one move.
using Compte = MotDe<48>;

template <TOrthographe O, std::size_t N>
constexpr std::array<Compte, 1000> construireComptes(const std::array<Echelle, N>& apres,
                                                     bool pluriel) {
    std::array<Compte, 1000> comptes{};
    for (unsigned v = 1; v < 1000; ++v) {
        const Groupe& groupe = kGroupes<O>[v];
        // In front of "mille" the count drops its plural and is never "un".
        std::string_view texte(groupe.texte, groupe.taille - (groupe.pluriel && !pluriel));
        if (!pluriel && v == 1)
            texte = {};
        const Echelle& echelle = apres[rang(v)];
        comptes[v] = construireMot<Compte>(texte, std::string_view(echelle.texte, echelle.taille));
    }
    return comptes;
}

template <TOrthographe O>
constexpr auto kComptesMillion = construireComptes<O>(kMillionApres, true);
template <TOrthographe O>
constexpr auto kComptesMille = construireComptes<O>(kMilleApres<O>, false);

// The sizes of the large tables' texts, kept apart from them: where the next
// text goes depends on them, and these small tables stay in the nearest
// cache while the texts may come from further away.
template <typename M, std::size_t N>
constexpr std::array<uint8_t, N> tailles(const std::array<M, N>& mots) {
    std::array<uint8_t, N> resultat{};
    for (std::size_t i = 0; i < N; ++i)
        resultat[i] = mots[i].taille;
    return resultat;
}

template <TOrthographe O> constexpr auto kTaillesGroupes = tailles(kGroupes<O>);
template <TOrthographe O> constexpr auto kTaillesMillion = tailles(kComptesMillion<O>);
template <TOrthographe O> constexpr auto kTaillesMille = tailles(kComptesMille<O>);

constexpr std::size_t plusGrand(const std::array<uint8_t, 1000>& tailles) {
    return *std::max_element(tailles.begin(), tailles.end());
}

// The longest text: "moins ", then the longest count of trillions, of
// milliards ("de" included) and the longest rest, and an ordinal's ending;
// then the room that the last fixed-size copy may write past it.
template <TOrthographe O>
constexpr std::size_t kTexteLePlusLong = 6 + plusGrand(kTaillesGroupes<O>) + 11 +
                                         2 * (plusGrand(kTaillesMillion<O>) +
                                              plusGrand(kTaillesMille<O>) +
                                              plusGrand(kTaillesGroupes<O>) + 1) +
                                         14 + 5;
constexpr std::size_t kCapaciteNombre = 360;
static_assert(kTexteLePlusLong<kTraditionnelle> + sizeof(Compte) <= kCapaciteNombre);
static_assert(kTexteLePlusLong<kRectifiee> + sizeof(Compte) <= kCapaciteNombre);

bool avecRegional(TOptionsLettres options) {
    return options.V70 || options.V80 || options.V80S || options.V90;
}

// The ladder comes in two builds: `Regional` when a regional flag is set,
// which tests each group for it, and without, which never does.

// A count with its scale word after it; a count with a regional word is put
// together from its group.
template <TOrthographe O, bool Regional, std::size_t N>
[[gnu::always_inline]] inline void
ajouterCompte(Tampon& t, unsigned compte, const std::array<Compte, 1000>& comptes,
              const std::array<uint8_t, 1000>& taillesComptes, std::string_view suffixe,
              const std::array<Echelle, N>& apres, TOptionsLettres options) {
    if constexpr (Regional) {
        if (estRegional(compte, options)) {
            t = ajouterCentainesRegionales<O>(t, compte, suffixe, masculin(options));
            t.ajouter(apres[rang(compte)]);
            return;
        }
    }
    t.ajouter(comptes[compte], taillesComptes[compte]);
}

// The last group of a number or of a count, feminine when asked.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterDernierGroupe(Tampon& t, unsigned groupe,
                                                        TOptionsLettres options) {
    if constexpr (Regional) {
        if (estRegional(groupe, options)) {
            t = ajouterCentainesRegionales<O>(t, groupe, "s"sv, options);
            return;
        }
    }
    t.ajouter(kGroupes<O>[groupe], kTaillesGroupes<O>[groupe]);
    if (options.Feminin)
        t.feminiser();
}

// Any value below one milliard, followed by one separator; nothing for 0. A
// zero group writes nothing, so the three groups are written without a test
// on the size of the value, which a batch of mixed values could not predict.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterMillionsEtSeparateur(Tampon& t, uint64_t valeur,
                                                               TOptionsLettres options) {
    const auto millions = static_cast<unsigned>(valeur / kMillion);
    const auto milliers = static_cast<unsigned>(valeur / kMille % kMille);
    const auto unites = static_cast<unsigned>(valeur % kMille);
    ajouterCompte<O, Regional>(t, millions, kComptesMillion<O>, kTaillesMillion<O>, "s"sv,
                               kMillionApres, options);
    // "cent" and "quatre-vingt" stay bare in front of "mille".
    ajouterCompte<O, Regional>(t, milliers, kComptesMille<O>, kTaillesMille<O>, ""sv,
                               kMilleApres<O>, options);
    ajouterDernierGroupe<O, Regional>(t, unites, options);
    t.ajouterSi(' ', unites != 0);
}

// Any value of 1 or more, followed by one separator: trillions, then
// milliards counted like a number below one milliard, then the rest. Every
// rung of the ladder hands a smaller value down unchanged, so each writes
// the same words for the same value: this writes them all in one pass.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterTrillionsEtSeparateur(Tampon& t, uint64_t valeur,
                                                                TOptionsLettres options) {
    // One test on the size of the value, which skips half the work of most.
    if (valeur >= kMilliard) {
        const auto trillions = static_cast<unsigned>(valeur / kTrillion);
        const uint64_t milliards = valeur % kTrillion / kMilliard;
        t.ajouter(kGroupes<O>[trillions]); // 1 to 9: no regional word
        t.ajouter(kTrillionApres[rang(trillions)]);
        ajouterMillionsEtSeparateur<O, Regional>(t, milliards, masculin(options));
        t.retirer(milliards != 0);
        t.ajouter(kMilliardApres[rang(milliards) +
                                 unsigned{milliards != 0 && milliards % kMillion == 0}]);
    }
    ajouterMillionsEtSeparateur<O, Regional>(t, valeur % kMilliard, options);
}

// The words of any value; nothing for 0.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterTrillions(Tampon& t, uint64_t valeur,
                                                    TOptionsLettres options) {
    if (valeur == 0)
        return;
    ajouterTrillionsEtSeparateur<O, Regional>(t, valeur, options);
    t.retirerDernier();
}

// How the last word of a cardinal turns into an ordinal, by its last letter:
// how many letters it drops, and the ending that replaces them.
struct FinOrdinale {
    char texte[6] = {};
    uint8_t taille = 0;
    uint8_t retrait = 0;
};

constexpr std::array<FinOrdinale, 256> construireFinsOrdinales() {
    std::array<FinOrdinale, 256> fins{};
    const auto fin = [](std::string_view texte, uint8_t retrait) {
        FinOrdinale f;
        for (char c : texte)
            f.texte[f.taille++] = c;
        f.retrait = retrait;
        return f;
    };
    for (auto& f : fins)
        f = fin("i\xE8me"sv, 0);
    fins['e'] = fin("i\xE8me"sv, 1);  // quatre, onze, trente, mille
    fins['s'] = fin("i\xE8me"sv, 1);  // cents, vingts, millions; not trois (below)
    fins['f'] = fin("vi\xE8me"sv, 1); // neuf
    fins['q'] = fin("ui\xE8me"sv, 0); // cinq
    return fins;
}

constexpr auto kFinsOrdinales = construireFinsOrdinales();

// The ordinal of a value of 2 or more: its cardinal, in the masculine, whose
// last word takes "ième". Only the end of the text changes.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterOrdinal(Tampon& t, uint64_t valeur,
                                                  TOptionsLettres options) {
    ajouterTrillions<O, Regional>(t, valeur, masculin(options));
    // A final noun counted by a lone "un" drops it: «millionième», «deux
    // milliards millionième». Its noun is then singular, and nothing follows.
    const uint64_t sousMilliard = valeur % kMilliard;
    if (sousMilliard == kMillion ||
        (sousMilliard == 0 && (valeur % kTrillion == kMilliard || valeur == kTrillion))) {
        const std::string_view nom = sousMilliard == kMillion ? "million"sv
                                     : valeur == kTrillion    ? "trillion"sv
                                                              : "milliard"sv;
        t.retirer(nom.size() + 3);
        t.ajouter(nom);
    }
    const char dernier = t.dernier();
    const FinOrdinale& fin = kFinsOrdinales[static_cast<unsigned char>(dernier)];
    // "trois" keeps its "s".
    t.retirer(fin.retrait & unsigned{!(dernier == 's' && t.avantDernier() == 'i')});
    t.ajouterDebut(fin.texte, fin.taille);
}

uint64_t magnitude(int64_t valeur) {
    return valeur < 0 ? uint64_t{0} - static_cast<uint64_t>(valeur) : static_cast<uint64_t>(valeur);
}

// The writers of whole texts, one for each orthography and build of the
// ladder: each writes from `debut` and returns the end of the text.
template <TOrthographe O, bool Regional> struct Cardinal {
    [[gnu::noinline]] static char* ecrire(char* debut, int64_t valeur,
                                          const TOptionsLettres& options) {
        Tampon t(debut);
        if (valeur < 0)
            t.ajouter("moins "sv);
        if (valeur == 0)
            t.ajouter("z\xE9ro"sv);
        else
            ajouterTrillions<O, Regional>(t, magnitude(valeur), options);
        return t.fin();
    }
};

// A value of 2 or more.
template <TOrthographe O, bool Regional> struct Ordinal {
    [[gnu::noinline]] static char* ecrire(char* debut, int64_t valeur,
                                          const TOptionsLettres& options) {
        Tampon t(debut);
        ajouterOrdinal<O, Regional>(t, static_cast<uint64_t>(valeur), options);
        return t.fin();
    }
};

template <TOrthographe O, bool R> struct Choix {
    template <template <TOrthographe, bool> typename Ecrivain> using Pour = Ecrivain<O, R>;
};

// Calls `ecrire` with the orthography and the build of the ladder as
// compile-time constants, chosen once per text and not once per word.
template <typename Ecrire>
[[gnu::always_inline]] inline void selon(TOrthographe orthographe, const TOptionsLettres& options,
                                         Ecrire ecrire) {
    const bool regional = avecRegional(options);
    if (orthographe == kRectifiee) {
        if (regional)
            ecrire(Choix<kRectifiee, true>{});
        else
            ecrire(Choix<kRectifiee, false>{});
    } else {
        if (regional)
            ecrire(Choix<kTraditionnelle, true>{});
        else
            ecrire(Choix<kTraditionnelle, false>{});
    }
}

// Appends what `ecrire` writes from the pointer it is given. When `sortie`
// has room for the longest text, the words are written straight into it:
// copying them from another buffer would cost as much as writing them.
// Otherwise they go through a buffer on the stack, and `sortie` grows once,
// to the exact size.
template <typename Ecrire>
[[gnu::always_inline]] inline void ajouterDans(std::string& sortie, Ecrire ecrire) {
    const std::size_t avant = sortie.size();
#if defined(__cpp_lib_string_resize_and_overwrite)
    if (sortie.capacity() - avant >= kCapaciteNombre) {
        sortie.resize_and_overwrite(avant + kCapaciteNombre, [&](char* debut, std::size_t) {
            return static_cast<std::size_t>(ecrire(debut + avant) - debut);
        });
        return;
    }
#endif
    char tampon[kCapaciteNombre];
    const char* const fin = ecrire(tampon);
    sortie.append(tampon, static_cast<std::size_t>(fin - tampon));
}

bool initialeElidee(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 0xE0:
    case 0xE2:
    case 0xE4:
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
    case 0xEE:
    case 0xEF:
    case 0xF4:
    case 0xF6:
    case 0xF9:
    case 0xFB:
    case 0xFC:
    case 0xFF:
        return true;
    default:
        return false;
    }
}

// "de " or "d'" in front of a unit name after a whole number of millions.
std::string_view articleUnite(std::string_view nom, int64_t nombre) {
    if (nom.empty() || nombre == 0 || nombre % static_cast<int64_t>(kMillion) != 0)
        return {};
    return initialeElidee(static_cast<unsigned char>(nom.front())) ? "d'"sv : "de "sv;
}

// Runs a writer over a buffer on the stack and returns what it wrote.
template <typename Ecrire> std::string ecrire(Ecrire ecrireDans) {
    char tampon[kCapaciteNombre];
    Tampon t(tampon);
    ecrireDans(t);
    return std::string(t.texte());
}

// A group writer with a caller's suffix, which may be any text: its buffer is
// sized for it.
template <typename Ecrire>
std::string ecrireAvecSuffixe(std::string_view suffixe, Ecrire ecrireDans) {
    if (suffixe.size() <= 8)
        return ecrire(ecrireDans);
    std::string texte(64 + 2 * suffixe.size() + sizeof(Groupe), '\0');
    Tampon t(texte.data());
    ecrireDans(t);
    texte.resize(t.taille());
    return texte;
}

// An empty view may hold no pointer at all.
void ajouterTexte(std::string& sortie, std::string_view texte) {
    if (!texte.empty())
        sortie.append(texte.data(), texte.size());
}

} // namespace

const TMonnaie MonnaieEuro{"euro", "euros", "centime", "centimes"};
const TMonnaie MonnaieFranc{"franc", "francs", "centime", "centimes"};

std::string ChiffreEnLettres(int64_t valeur, bool feminin) {
    if (valeur < 0 || valeur > 9)
        return {};
    return ecrire([&](Tampon& t) { ajouterMoinsDeVingt(t, unsigned(valeur), feminin); });
}

std::string MoinsDeVingtEnLettres(int64_t valeur, bool feminin) {
    if (valeur < 0 || valeur > 19)
        return {};
    return ecrire([&](Tampon& t) { ajouterMoinsDeVingt(t, unsigned(valeur), feminin); });
}

std::string MoinsDeCentEnLettres(int64_t valeur, std::string_view suffixePluriel,
                                 const TOptionsLettres& options) {
    if (valeur < 0 || valeur > 99)
        return {};
    return ecrireAvecSuffixe(suffixePluriel, [&](Tampon& t) {
        ajouterMoinsDeCent<kTraditionnelle>(t, unsigned(valeur), suffixePluriel, options);
    });
}

std::string CentainesEnLettres(int64_t valeur, std::string_view suffixePluriel,
                               const TOptionsLettres& options) {
    if (valeur < 0 || valeur > 999)
        return {};
    return ecrireAvecSuffixe(suffixePluriel, [&](Tampon& t) {
        ajouterCentaines<kTraditionnelle>(t, unsigned(valeur), suffixePluriel, options);
    });
}

std::string MilliersEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kMillion)
        return {};
    return ecrire(
        [&](Tampon& t) { ajouterTrillions<kTraditionnelle, true>(t, uint64_t(valeur), options); });
}

std::string MillionsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kMilliard)
        return {};
    return ecrire(
        [&](Tampon& t) { ajouterTrillions<kTraditionnelle, true>(t, uint64_t(valeur), options); });
}

std::string MilliardsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kTrillion)
        return {};
    return ecrire(
        [&](Tampon& t) { ajouterTrillions<kTraditionnelle, true>(t, uint64_t(valeur), options); });
}

std::string TrillionsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0)
        return {};
    return ecrire(
        [&](Tampon& t) { ajouterTrillions<kTraditionnelle, true>(t, uint64_t(valeur), options); });
}

void AjouterNombreEnLettres(std::string& sortie, int64_t valeur, TOptionsLettres options,
                            TOrthographe orthographe) {
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<Cardinal>;
        ajouterDans(sortie, [&](char* debut) { return Ecrivain::ecrire(debut, valeur, options); });
    });
}

std::string NombreEnLettres(int64_t valeur, const TOptionsLettres& options) {
    std::string texte;
    AjouterNombreEnLettres(texte, valeur, options);
    return texte;
}

void AjouterOrdinalEnLettres(std::string& sortie, int64_t valeur, TOptionsLettres options,
                             TOrthographe orthographe) {
    if (valeur < 1)
        return;
    if (valeur == 1)
        sortie += options.Feminin ? "premi\xE8re"sv : "premier"sv;
    else
        selon(orthographe, options, [&](auto choix) {
            using Ecrivain = typename decltype(choix)::template Pour<Ordinal>;
            ajouterDans(sortie,
                        [&](char* debut) { return Ecrivain::ecrire(debut, valeur, options); });
        });
}

std::string OrdinalEnLettres(int64_t valeur, TOptionsLettres options, TOrthographe orthographe) {
    std::string texte;
    AjouterOrdinalEnLettres(texte, valeur, options, orthographe);
    return texte;
}

std::string UniteMonetaire(std::string_view nom, int64_t nombre) {
    const std::string_view article = articleUnite(nom, nombre);
    std::string texte;
    texte.reserve(article.size() + nom.size());
    texte += article;
    texte += nom;
    return texte;
}

void AjouterMontantEnLettres(std::string& sortie, int64_t montant, const TMonnaie& monnaie,
                             TOptionsLettres options, TOrthographe orthographe) {
    // Integer division truncates toward zero, exactly as the amount has
    // always been split; the sub-centime digits are dropped.
    const uint64_t absolu = magnitude(montant);
    const uint64_t unites = absolu / 10'000;
    const uint64_t centimes = absolu % 10'000 / 100;
    const bool negatif = montant < 0 && (unites != 0 || centimes != 0);

    const std::string_view nomUnite = unites < 2 ? monnaie.uniteSingulier : monnaie.unitePluriel;
    const std::string_view article = articleUnite(nomUnite, static_cast<int64_t>(unites));
    const std::string_view nomCentime =
        centimes < 2 ? monnaie.centimeSingulier : monnaie.centimePluriel;

    // Both counts go into one buffer; the caller's names are copied once into
    // the result, whatever their length.
    char tampon[kCapaciteNombre + 64];
    char* const debut = negatif ? std::copy_n("moins ", 6, tampon) : tampon;
    char* finUnites = debut;
    char* fin = debut;
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<Cardinal>;
        options.Feminin = monnaie.femininUnites;
        finUnites = Ecrivain::ecrire(debut, static_cast<int64_t>(unites), options);
        options.Feminin = monnaie.femininCentimes;
        fin = Ecrivain::ecrire(finUnites, static_cast<int64_t>(centimes), options);
    });
    const std::string_view mots(tampon, static_cast<std::size_t>(fin - tampon));
    const auto tailleUnites = static_cast<std::size_t>(finUnites - tampon);
    const std::string_view texteUnites = mots.substr(0, tailleUnites);
    const std::string_view texteCentimes = mots.substr(tailleUnites);

    // One growth at most, to the exact size.
    sortie.reserve(sortie.size() + texteUnites.size() + 1 + article.size() + nomUnite.size() + 4 +
                   texteCentimes.size() + 1 + nomCentime.size());
    ajouterTexte(sortie, texteUnites);
    sortie += ' ';
    ajouterTexte(sortie, article);
    ajouterTexte(sortie, nomUnite);
    sortie += " et "sv;
    ajouterTexte(sortie, texteCentimes);
    sortie += ' ';
    ajouterTexte(sortie, nomCentime);
}

std::string MontantEnLettres(int64_t montant, bool femininUnites, bool femininCentimes, bool v70,
                             bool v80, bool v80S, bool v90, std::string_view uniteSingulier,
                             std::string_view unitePluriel, std::string_view centimeSingulier,
                             std::string_view centimePluriel) {
    const TMonnaie monnaie{uniteSingulier, unitePluriel,  centimeSingulier,
                           centimePluriel, femininUnites, femininCentimes};
    std::string texte;
    AjouterMontantEnLettres(texte, montant, monnaie, {false, v70, v80, v80S, v90});
    return texte;
}
