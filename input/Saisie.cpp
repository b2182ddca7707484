#include "Saisie.h"

#include "SignedInteger.h"
#include "Trim.h"
#include "Windows1252.h"

#include <array>
#include <limits>

namespace lettrane {

using namespace windows1252::literals;

const char* const MessageEntierIncorrect = "Ceci n'est pas un nombre entier correct...";
const char* const MessageMonetaireIncorrect =
    "Ceci n'est pas une valeur monétaire correcte..."_w1252;
const char* const MessageDecimalIncorrect = "Ceci n'est pas un nombre décimal correct..."_w1252;

namespace {

// The input box holds a cleaned text: no space may come before the sign.
constexpr IntegerRule kRegleEntier{64, false, HexDigits::Significant};

constexpr uint64_t kPlusGrandPositif = std::numeric_limits<int64_t>::max();
constexpr uint64_t kPlusGrandNegatif = kPlusGrandPositif + 1;

// 10^19 is the largest power of ten below 2^64.
constexpr int kPuissanceMax = 19;

constexpr std::array<uint64_t, kPuissanceMax + 1> kPuissancesDeDix = [] {
    std::array<uint64_t, kPuissanceMax + 1> puissances{};
    uint64_t p = 1;
    for (uint64_t& puissance : puissances) {
        puissance = p;
        p *= 10;
    }
    return puissances;
}();

// Reads the text from left to right.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : texte_(texte) {}

    bool fini() const { return pos_ == texte_.size(); }
    bool prendre(char c) {
        if (fini() || texte_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool prendreChiffre(unsigned& chiffre) {
        if (fini() || texte_[pos_] < '0' || texte_[pos_] > '9')
            return false;
        chiffre = static_cast<unsigned>(texte_[pos_] - '0');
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

private:
    std::string_view texte_;
    std::size_t pos_ = 0;
};

// The exponent stops growing once it reaches 500: a digit after that point
// makes the whole text invalid (nothing), and no digits at all mean 0.
std::optional<int> lireExposant(Lecteur& lecteur) {
    const bool negatif = lecteur.prendreSigne();
    int exposant = 0;
    unsigned chiffre = 0;
    while (exposant < 500 && lecteur.prendreChiffre(chiffre))
        exposant = exposant * 10 + static_cast<int>(chiffre);
    if (lecteur.prendreChiffre(chiffre))
        return std::nullopt;
    return negatif ? -exposant : exposant;
}

// entier × 10^echelle, rounded once to the nearest integer, halves to even,
// or nothing when that is above the maximum.
bool arrondirALEchelle(uint64_t entier, int64_t echelle, uint64_t maximum, uint64_t& resultat) {
    if (echelle >= 0) {
        // Even 1 × 10^20 is beyond 2^64.
        if (echelle > kPuissanceMax)
            return false;
        const uint64_t puissance = kPuissancesDeDix[static_cast<std::size_t>(echelle)];
        if (entier > maximum / puissance)
            return false;
        resultat = entier * puissance;
        return true;
    }
    // An integer below 2^64 < 5 × 10^19 divided by 10^20 or more is under one half.
    if (echelle < -kPuissanceMax) {
        resultat = 0;
        return true;
    }
    const uint64_t diviseur = kPuissancesDeDix[static_cast<std::size_t>(-echelle)];
    uint64_t quotient = entier / diviseur;
    const uint64_t reste = entier % diviseur;
    const uint64_t complement = diviseur - reste;
    if (reste > complement || (reste == complement && quotient % 2 == 1))
        ++quotient;
    resultat = quotient;
    return quotient <= maximum;
}

} // namespace

std::optional<std::string_view> typedTextFromUtf8(std::string_view utf8, std::string& tampon) {
    if (windows1252::firstHighByte(utf8) == std::string_view::npos)
        return utf8;
    tampon.clear();
    while (!utf8.empty()) {
        const std::optional<char32_t> caractere = windows1252::readUtf8(utf8);
        if (!caractere)
            return std::nullopt;
        if (*caractere == U'\u202F' || *caractere == U'\u2009') {
            tampon += ' ';
        } else if (*caractere == U'\u2212') {
            tampon += '-';
        } else if (const std::optional<char> octet = windows1252::byteOf(*caractere)) {
            tampon += *octet;
        } else {
            return std::nullopt;
        }
    }
    return tampon;
}

std::string_view NettoyerSaisie(std::string_view texte, std::string& tampon) {
    // A no-break space counts as a space, at the ends as inside.
    const auto espace = [](char c) { return c == ' ' || c == '\xA0'; };
    texte = trimmed(texte, [&](char c) { return isTrimmedByte(c) || espace(c); });
    // Most texts have no space inside: they are returned as they are.
    std::size_t i = 0;
    while (i < texte.size() && !espace(texte[i]))
        ++i;
    if (i == texte.size())
        return texte;
    tampon.assign(texte.substr(0, i));
    for (; i < texte.size(); ++i)
        if (!espace(texte[i]))
            tampon += texte[i];
    return tampon;
}

std::string NettoyerSaisie(std::string_view texte) {
    std::string tampon;
    return std::string(NettoyerSaisie(texte, tampon));
}

std::optional<int64_t> LireEntier(std::string_view texte) {
    return parseSignedInteger(texte, kRegleEntier);
}

std::optional<int64_t> LireMontant(std::string_view texte, char separateurDecimal) {
    Lecteur lecteur(texte);
    const bool negatif = lecteur.prendreSigne();

    // The digits on both sides of the separator make one integer; leading
    // zeros add nothing to it, and one beyond 2^64 - 1 fails.
    uint64_t entier = 0;
    int64_t decimales = 0;
    bool chiffreOuSeparateur = false;
    bool apresSeparateur = false;
    for (;;) {
        unsigned chiffre = 0;
        if (lecteur.prendreChiffre(chiffre)) {
            if (entier > (std::numeric_limits<uint64_t>::max() - chiffre) / 10)
                return std::nullopt;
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
        return std::nullopt;
    std::optional<int> exposant = 0;
    if (lecteur.prendre('E') || lecteur.prendre('e'))
        exposant = lireExposant(lecteur);
    if (!exposant || !lecteur.fini())
        return std::nullopt;

    if (entier == 0)
        return 0;
    // Counted in ten-thousandths, the amount is entier × 10^(exposant - decimales + 4).
    uint64_t magnitude = 0;
    if (!arrondirALEchelle(entier, *exposant - decimales + 4,
                           negatif ? kPlusGrandNegatif : kPlusGrandPositif, magnitude))
        return std::nullopt;
    // Negating in unsigned arithmetic keeps 2^63 as the smallest value.
    return static_cast<int64_t>(negatif ? uint64_t{0} - magnitude : magnitude);
}

std::optional<TDecimal> LireDecimal(std::string_view texte, char separateurDecimal) {
    TDecimal nombre;
    if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) {
        nombre.negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    bool unChiffre = false;
    std::size_t i = 0;
    for (; i < texte.size() && chiffre(texte[i]); ++i) {
        const auto c = static_cast<uint64_t>(texte[i] - '0');
        if (nombre.entier > (kPlusGrandNegatif - c) / 10)
            return std::nullopt;
        nombre.entier = nombre.entier * 10 + c;
        unChiffre = true;
    }
    if (nombre.entier > (nombre.negatif ? kPlusGrandNegatif : kPlusGrandPositif))
        return std::nullopt;
    if (i < texte.size() && texte[i] == separateurDecimal) {
        for (++i; i < texte.size() && chiffre(texte[i]); ++i) {
            if (++nombre.chiffresDecimaux > kMaxChiffresDecimaux)
                return std::nullopt;
            nombre.decimales = nombre.decimales * 10 + static_cast<uint64_t>(texte[i] - '0');
            unChiffre = true;
        }
    }
    if (!unChiffre || i != texte.size())
        return std::nullopt;
    return nombre;
}

} // namespace lettrane
