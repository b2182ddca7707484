#include "Saisie.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "amounts are computed with a 64-bit significand");

constexpr const char* kEntierIncorrect = "Ceci n'est pas un nombre entier correct...";
constexpr const char* kMontantIncorrect = "Ceci n'est pas une valeur mon\xE9taire correcte...";

// Every power of ten up to 10^27 is exact with a 64-bit significand
// (5^27 < 2^64), so one multiplication or division by it rounds only once.
constexpr int kPuissanceExacteMax = 27;

constexpr std::array<long double, kPuissanceExacteMax + 1> kPuissancesDeDix = [] {
    std::array<long double, kPuissanceExacteMax + 1> puissances{};
    long double p = 1.0L;
    for (long double& puissance : puissances) {
        puissance = p;
        p *= 10.0L;
    }
    return puissances;
}();

// Reads the text from left to right; every reader fails with the message of
// the parse it serves.
class Lecteur {
public:
    Lecteur(std::string_view texte, const char* message) : texte_(texte), message_(message) {}

    bool fini() const { return pos_ == texte_.size(); }
    char courant() const { return fini() ? '\0' : texte_[pos_]; }
    bool prendre(char c) {
        if (fini() || texte_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool prendreChiffre(unsigned& chiffre) {
        const char c = courant();
        if (c < '0' || c > '9')
            return false;
        chiffre = static_cast<unsigned>(c - '0');
        ++pos_;
        return true;
    }
    bool prendreChiffreHexa(unsigned& chiffre) {
        const char c = courant();
        if (c >= '0' && c <= '9')
            chiffre = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            chiffre = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            chiffre = static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
        ++pos_;
        return true;
    }
    // True for "-", false for "+" or no sign.
    bool prendreSigne() {
        if (prendre('-'))
            return true;
        prendre('+');
        return false;
    }
    bool prendrePrefixeHexa() {
        if (prendre('$') || prendre('x') || prendre('X'))
            return true;
        if (courant() == '0' && pos_ + 1 < texte_.size() &&
            (texte_[pos_ + 1] == 'x' || texte_[pos_ + 1] == 'X')) {
            pos_ += 2;
            return true;
        }
        return false;
    }
    [[noreturn]] void echouer() const { throw EErreurSaisie(message_); }
    void exigerFin() const {
        if (!fini())
            echouer();
    }

private:
    std::string_view texte_;
    const char* message_;
    std::size_t pos_ = 0;
};

// The digits are the bits of the value, so a 16th digit may set the sign bit.
uint64_t lireBitsHexa(Lecteur& lecteur) {
    uint64_t bits = 0;
    int significatifs = 0;
    unsigned chiffre = 0;
    bool unChiffre = false;
    while (lecteur.prendreChiffreHexa(chiffre)) {
        unChiffre = true;
        if (bits != 0 || chiffre != 0)
            ++significatifs;
        if (significatifs > 16)
            lecteur.echouer();
        bits = bits << 4 | chiffre;
    }
    if (!unChiffre)
        lecteur.echouer();
    return bits;
}

uint64_t lireMagnitudeDecimale(Lecteur& lecteur, uint64_t maximum) {
    uint64_t valeur = 0;
    unsigned chiffre = 0;
    bool unChiffre = false;
    while (lecteur.prendreChiffre(chiffre)) {
        unChiffre = true;
        if (valeur > (maximum - chiffre) / 10)
            lecteur.echouer();
        valeur = valeur * 10 + chiffre;
    }
    if (!unChiffre)
        lecteur.echouer();
    return valeur;
}

// The exponent stops growing once it reaches 500: a digit after that point
// makes the whole text invalid, and no digits at all mean 0.
int lireExposant(Lecteur& lecteur) {
    const bool negatif = lecteur.prendreSigne();
    int exposant = 0;
    unsigned chiffre = 0;
    while (exposant < 500 && lecteur.prendreChiffre(chiffre))
        exposant = exposant * 10 + static_cast<int>(chiffre);
    if (lecteur.prendreChiffre(chiffre))
        lecteur.echouer();
    return negatif ? -exposant : exposant;
}

// The amount is rounded to nearest, ties to even, whatever mode the caller
// left the floating-point unit in.
class ArrondiAuPlusPres {
public:
    ArrondiAuPlusPres() : ancien_(std::fegetround()) {
        if (ancien_ != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~ArrondiAuPlusPres() {
        if (ancien_ != FE_TONEAREST)
            std::fesetround(ancien_);
    }
    ArrondiAuPlusPres(const ArrondiAuPlusPres&) = delete;
    ArrondiAuPlusPres& operator=(const ArrondiAuPlusPres&) = delete;

private:
    int ancien_;
};

} // namespace

std::string NettoyerSaisie(std::string_view texte) {
    const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    std::string propre;
    propre.reserve(texte.size());
    for (char c : texte)
        if (c != ' ')
            propre += c;
    return propre;
}

int64_t LireEntier(std::string_view texte) {
    Lecteur lecteur(texte, kEntierIncorrect);
    const bool negatif = lecteur.prendreSigne();
    uint64_t magnitude = 0;
    if (lecteur.prendrePrefixeHexa()) {
        magnitude = lireBitsHexa(lecteur);
    } else {
        // The negative side reaches one further than the positive one.
        const uint64_t maximum = negatif ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
        magnitude = lireMagnitudeDecimale(lecteur, maximum);
    }
    lecteur.exigerFin();
    // Negating in unsigned arithmetic wraps, so "-0x8000000000000000" stays
    // the smallest value and a minus on a value with the sign bit set flips it.
    return static_cast<int64_t>(negatif ? uint64_t{0} - magnitude : magnitude);
}

int64_t LireMontant(std::string_view texte, char separateurDecimal) {
    Lecteur lecteur(texte, kMontantIncorrect);
    const bool negatif = lecteur.prendreSigne();

    // The digits on both sides of the separator make one integer; leading
    // zeros add nothing to it, and one beyond 2^64 - 1 could not be held
    // exactly, so it fails.
    uint64_t entier = 0;
    int64_t decimales = 0;
    bool chiffreOuSeparateur = false;
    bool apresSeparateur = false;
    for (;;) {
        unsigned chiffre = 0;
        if (lecteur.prendreChiffre(chiffre)) {
            if (entier > (std::numeric_limits<uint64_t>::max() - chiffre) / 10)
                lecteur.echouer();
            entier = entier * 10 + chiffre;
            if (apresSeparateur)
                ++decimales;
        } else if (!apresSeparateur && lecteur.prendre(separateurDecimal)) {
            apresSeparateur = true;
        } else {
            break;
        }
        chiffreOuSeparateur = true;
    }
    if (!chiffreOuSeparateur)
        lecteur.echouer();
    int exposant = 0;
    if (lecteur.prendre('E') || lecteur.prendre('e'))
        exposant = lireExposant(lecteur);
    lecteur.exigerFin();

    if (entier == 0)
        return 0;
    const int64_t echelle = exposant - decimales;
    // Past 10^27 even the smallest integer, 1, gives an amount beyond 2^63;
    // below 10^-27 even the largest gives less than half a ten-thousandth.
    // What is left stays far inside the extended range: nothing can overflow.
    if (echelle > kPuissanceExacteMax)
        lecteur.echouer();
    if (echelle < -kPuissanceExacteMax)
        return 0;

    const ArrondiAuPlusPres arrondi;
    const long double puissance = kPuissancesDeDix[static_cast<std::size_t>(std::abs(echelle))];
    long double valeur = static_cast<long double>(entier);
    valeur = echelle >= 0 ? valeur * puissance : valeur / puissance;
    if (negatif)
        valeur = -valeur;
    const long double montant = std::nearbyintl(valeur * 10000.0L);
    // Both bounds are powers of two, so the comparison is exact.
    if (!(montant >= -0x1p63L && montant < 0x1p63L))
        lecteur.echouer();
    return static_cast<int64_t>(montant);
}
