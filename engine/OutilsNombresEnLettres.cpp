#include "OutilsNombresEnLettres.h"

#include "Devises.h"
#include "Ecriture.h"
#include "TablesDesMots.h"
#include "Windows1252Bytes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace lettrane {

namespace {

using namespace std::string_view_literals;
using namespace tables;
using ecriture::ajouterDans;
using ecriture::kCapaciteDecimal;
using namespace windows1252::literals;

constexpr std::string_view kZero = "zéro"_w1252;
constexpr std::string_view kZeroEtEspace = "zéro "_w1252;
constexpr std::string_view kPremiere = "première"_w1252;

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
    // A short text, such as a currency's name, in two fixed-size moves that
    // overlap, instead of a call to memcpy.
    [[gnu::always_inline]] void ajouter(std::string_view texte) {
        const std::size_t n = texte.size();
        const char* const source = texte.data();
        if (n >= 16 && n <= 32)
            deuxCopies<16>(source, n);
        else if (n >= 8 && n < 16)
            deuxCopies<8>(source, n);
        else if (n >= 4 && n < 8)
            deuxCopies<4>(source, n);
        else if (n > 32)
            std::memcpy(fin_, source, n);
        else // an empty view may hold no pointer at all
            for (std::size_t i = 0; i < n; ++i)
                fin_[i] = source[i];
        fin_ += n;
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
    template <std::size_t K> void deuxCopies(const char* source, std::size_t n) {
        std::memcpy(fin_, source, K);
        std::memcpy(fin_ + n - K, source + n - K, K);
    }

    char* debut_;
    char* fin_;
};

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

using ecriture::estRegional;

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

using ecriture::avecRegional;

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
[[gnu::always_inline]] inline void ajouterMillionsEtSeparateur(Tampon& t, uint32_t valeur,
                                                               TOptionsLettres options) {
    // Thirty-two bits suffice below one milliard, and divide faster.
    constexpr uint32_t mille = kMille;
    const uint32_t enMilliers = valeur / mille;
    const unsigned millions = enMilliers / mille;
    const unsigned milliers = enMilliers - millions * mille;
    const unsigned unites = valeur - enMilliers * mille;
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
        ajouterMillionsEtSeparateur<O, Regional>(t, static_cast<uint32_t>(milliards),
                                                 masculin(options));
        t.retirer(milliards != 0);
        t.ajouter(kMilliardApres[rang(milliards) +
                                 unsigned{milliards != 0 && milliards % kMillion == 0}]);
    }
    ajouterMillionsEtSeparateur<O, Regional>(t, static_cast<uint32_t>(valeur % kMilliard), options);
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
            t.ajouter(kZero);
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

// The words of any magnitude, "zéro" for 0. Subunits, decimals and many
// counts are below one thousand: one group, without the ladder.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterCardinal(Tampon& t, uint64_t valeur,
                                                   TOptionsLettres options) {
    if (valeur == 0)
        t.ajouter(kZero);
    else if (valeur < kMille)
        ajouterDernierGroupe<O, Regional>(t, static_cast<unsigned>(valeur), options);
    else
        ajouterTrillions<O, Regional>(t, valeur, options);
}

// The same from a pointer, in one piece: the texts that call it put small
// numbers together, for which a further call would cost as much as the words.
template <TOrthographe O, bool Regional> struct CardinalSeul {
    [[gnu::always_inline]] static char* ecrire(char* debut, uint64_t valeur,
                                               const TOptionsLettres& options) {
        Tampon t(debut);
        ajouterCardinal<O, Regional>(t, valeur, options);
        return t.fin();
    }
};

// A count and the ordinal after it, a fraction's numerator and denominator:
// one call and one choice of spelling for both.
template <TOrthographe O, bool Regional> struct CardinalPuisOrdinal {
    [[gnu::noinline]] static char* ecrire(char* debut, uint64_t cardinal, uint64_t ordinal,
                                          const TOptionsLettres& options) {
        Tampon t(debut);
        ajouterCardinal<O, Regional>(t, cardinal, options);
        t.ajouter(' ');
        ajouterOrdinal<O, Regional>(t, ordinal, options);
        return t.fin();
    }
};

// The digits of a value: none for 0.
int nombreDeChiffres(uint64_t valeur) {
    int chiffres = 0;
    for (; valeur != 0; valeur /= 10)
        ++chiffres;
    return chiffres;
}

template <TOrthographe O, bool Regional> struct Decimal {
    [[gnu::noinline]] static char* ecrire(char* debut, const TDecimal& nombre,
                                          const TOptionsLettres& options) {
        Tampon t(debut);
        if (nombre.negatif && (nombre.entier != 0 || nombre.decimales != 0))
            t.ajouter("moins "sv);
        ajouterCardinal<O, Regional>(t, nombre.entier, options);
        if (nombre.chiffresDecimaux <= 0)
            return t.fin();
        t.ajouter(" virgule "sv);
        // At most 20 zeros, the digits of any 64-bit value.
        const int zeros =
            std::clamp(nombre.chiffresDecimaux - nombreDeChiffres(nombre.decimales), 0, 20);
        for (int i = 0; i < zeros; ++i)
            t.ajouter(kZeroEtEspace);
        if (nombre.decimales != 0)
            ajouterCardinal<O, Regional>(t, nombre.decimales, options);
        else
            t.retirerDernier();
        return t.fin();
    }
};

// A count of subunits, below ten thousand: most are below one hundred, and
// none needs the rungs above the millions.
template <TOrthographe O, bool Regional>
[[gnu::always_inline]] inline void ajouterSousUnites(Tampon& t, uint64_t valeur,
                                                     TOptionsLettres options) {
    if (valeur == 0) {
        t.ajouter(kZero);
    } else if (valeur < kMille) {
        ajouterDernierGroupe<O, Regional>(t, static_cast<unsigned>(valeur), options);
    } else {
        ajouterMillionsEtSeparateur<O, Regional>(t, static_cast<uint32_t>(valeur), options);
        t.retirerDernier();
    }
}

// An amount's parts, worked out once whatever the spelling.
struct PartiesMontant {
    bool negatif, avecUnites, avecSousUnites;
    uint64_t unites, sousUnites;
    std::string_view article, nomUnite, nomSousUnite;
    bool femininUnites, femininSousUnites;
};

// Room for an amount: its two counts, the words between them and its names.
std::size_t capaciteMontant(const PartiesMontant& p) {
    return 2 * kCapaciteNombre + p.article.size() + p.nomUnite.size() + p.nomSousUnite.size() + 8;
}

template <TOrthographe O, bool Regional> struct Montant {
    // Both counts are written inline, so that the buffer stays in registers
    // from the first word to the last.
    [[gnu::noinline]] static char* ecrire(char* debut, const PartiesMontant& p,
                                          TOptionsLettres options) {
        Tampon t(debut);
        if (p.negatif)
            t.ajouter("moins "sv);
        if (p.avecUnites) {
            options.Feminin = p.femininUnites;
            ajouterCardinal<O, Regional>(t, p.unites, options);
            t.ajouter(' ');
            t.ajouter(p.article);
            t.ajouter(p.nomUnite);
            if (p.avecSousUnites)
                t.ajouter(" et "sv);
        }
        if (p.avecSousUnites) {
            options.Feminin = p.femininSousUnites;
            ajouterSousUnites<O, Regional>(t, p.sousUnites, options);
            t.ajouter(' ');
            t.ajouter(p.nomSousUnite);
        }
        return t.fin();
    }
};

using ecriture::Choix;
using ecriture::selon;

// The same for a text whose room is known only at run time: straight into
// `sortie`, through the stack, or through the heap for very long names.
template <typename Ecrire>
void ajouterDans(std::string& sortie, std::size_t capacite, Ecrire ecrire) {
    if (ecrireEnPlace(sortie, capacite, ecrire))
        return;
    char pile[kCapaciteDecimal];
    std::string tas;
    char* tampon = pile;
    if (capacite > sizeof pile) {
        tas.resize(capacite);
        tampon = tas.data();
    }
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

// What divides the ten-thousandths of an amount into subunits, by the
// subunit's count of digits.
constexpr std::array<uint64_t, 5> kDiviseursSousUnite = {10'000, 1'000, 100, 10, 1};

} // namespace

namespace ecriture {

char* cardinal(char* debut, uint64_t valeur, TOptionsLettres options, TOrthographe orthographe) {
    char* fin = debut;
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<CardinalSeul>;
        fin = Ecrivain::ecrire(debut, valeur, options);
    });
    return fin;
}

char* cardinalPuisOrdinal(char* debut, uint64_t cardinal, uint64_t ordinal, TOptionsLettres options,
                          TOrthographe orthographe) {
    char* fin = debut;
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<CardinalPuisOrdinal>;
        fin = Ecrivain::ecrire(debut, cardinal, ordinal, options);
    });
    return fin;
}

char* decimal(char* debut, const TDecimal& nombre, TOptionsLettres options,
              TOrthographe orthographe) {
    options.Feminin = false;
    char* fin = debut;
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<Decimal>;
        fin = Ecrivain::ecrire(debut, nombre, options);
    });
    return fin;
}

} // namespace ecriture

static_assert(kDevises[0].code == "EUR" && kDevises[1].code == "FRF");
const TMonnaie MonnaieEuro = kDevises[0].monnaie;
const TMonnaie MonnaieFranc = kDevises[1].monnaie;

const TDevise* findCurrency(std::string_view code) {
    const auto memeLettre = [](char majuscule, char c) {
        return majuscule == (c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    };
    for (const TDevise& devise : kDevises)
        if (std::equal(devise.code.begin(), devise.code.end(), code.begin(), code.end(),
                       memeLettre))
            return &devise;
    return nullptr;
}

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
    ajouterDans(sortie, [&](char* debut) {
        return EcrireNombreEnLettres(debut, valeur, options, orthographe);
    });
}

char* EcrireNombreEnLettres(char* debut, int64_t valeur, const TOptionsLettres& options,
                            TOrthographe orthographe) {
    char* fin = debut;
    selon(
        orthographe, options, [&](auto choix) __attribute__((always_inline)) {
            using Ecrivain = typename decltype(choix)::template Pour<Cardinal>;
            fin = Ecrivain::ecrire(debut, valeur, options);
        });
    return fin;
}

std::string NombreEnLettres(int64_t valeur, const TOptionsLettres& options) {
    std::string texte;
    AjouterNombreEnLettres(texte, valeur, options);
    return texte;
}

void AjouterOrdinalEnLettres(std::string& sortie, int64_t valeur, TOptionsLettres options,
                             TOrthographe orthographe, bool pluriel) {
    if (valeur < 1)
        return;
    if (valeur == 1)
        sortie += options.Feminin ? kPremiere : "premier"sv;
    else
        selon(orthographe, options, [&](auto choix) {
            using Ecrivain = typename decltype(choix)::template Pour<Ordinal>;
            ajouterDans(sortie,
                        [&](char* debut) { return Ecrivain::ecrire(debut, valeur, options); });
        });
    if (pluriel)
        sortie += 's';
}

std::string OrdinalEnLettres(int64_t valeur, TOptionsLettres options, TOrthographe orthographe,
                             bool pluriel) {
    std::string texte;
    AjouterOrdinalEnLettres(texte, valeur, options, orthographe, pluriel);
    return texte;
}

void AjouterOrdinalAbrege(std::string& sortie, int64_t valeur, bool feminin, bool pluriel) {
    if (valeur < 1)
        return;
    char texte[24];
    char* fin = std::to_chars(texte, texte + 20, valeur).ptr;
    if (valeur == 1) {
        *fin++ = feminin ? 'r' : 'e';
        *fin++ = feminin ? 'e' : 'r';
    } else {
        *fin++ = 'e';
    }
    if (pluriel)
        *fin++ = 's';
    sortie.append(texte, fin);
}

void AjouterDecimalEnLettres(std::string& sortie, const TDecimal& nombre, TOptionsLettres options,
                             TOrthographe orthographe) {
    options.Feminin = false;
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<Decimal>;
        ajouterDans<kCapaciteDecimal>(
            sortie, [&](char* debut) { return Ecrivain::ecrire(debut, nombre, options); });
    });
}

std::string DecimalEnLettres(const TDecimal& nombre, TOptionsLettres options,
                             TOrthographe orthographe) {
    std::string texte;
    AjouterDecimalEnLettres(texte, nombre, options, orthographe);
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
                             TOptionsLettres options, TOrthographe orthographe, bool sansZero) {
    // Integer division truncates toward zero, exactly as the amount has
    // always been split; the digits below the subunit are dropped.
    const uint64_t absolu = magnitude(montant);
    const uint64_t unites = absolu / 10'000;
    const int chiffres = std::clamp(monnaie.chiffres, 0, 4);
    // A subunit that is not a power of ten (the ariary's fifth) is counted
    // from the fraction of a unit, as the decimal ones are.
    const uint64_t sousUnites =
        chiffres == 0 ? 0
        : monnaie.rapport > 0
            ? absolu % 10'000 * static_cast<uint64_t>(monnaie.rapport) / 10'000
            : absolu % 10'000 / kDiviseursSousUnite[static_cast<unsigned>(chiffres)];
    const bool negatif = montant < 0 && (unites != 0 || sousUnites != 0);
    const bool avecUnites = !(sansZero && unites == 0 && sousUnites != 0);
    const bool avecSousUnites = chiffres != 0 && !(sansZero && sousUnites == 0);

    const std::string_view nomUnite = unites < 2 ? monnaie.uniteSingulier : monnaie.unitePluriel;
    const PartiesMontant parties{
        negatif,
        avecUnites,
        avecSousUnites,
        unites,
        sousUnites,
        articleUnite(nomUnite, static_cast<int64_t>(unites)),
        nomUnite,
        sousUnites < 2 ? monnaie.centimeSingulier : monnaie.centimePluriel,
        monnaie.femininUnites,
        monnaie.femininCentimes,
    };
    selon(orthographe, options, [&](auto choix) {
        using Ecrivain = typename decltype(choix)::template Pour<Montant>;
        ajouterDans(sortie, capaciteMontant(parties),
                    [&](char* debut) { return Ecrivain::ecrire(debut, parties, options); });
    });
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

} // namespace lettrane
