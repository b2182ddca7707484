#include "OutilsNombresEnLettres.h"

#include <array>

namespace {

using namespace std::string_view_literals;

constexpr uint64_t kMille = 1'000;
constexpr uint64_t kMillion = 1'000'000;
constexpr uint64_t kMilliard = 1'000'000'000;
constexpr uint64_t kTrillion = 1'000'000'000'000'000'000;

// Every text is built by appending into one buffer; the named functions only
// wrap these appenders.

constexpr std::array<std::string_view, 10> kChiffres = {
    ""sv, "un"sv, "deux"sv, "trois"sv, "quatre"sv, "cinq"sv, "six"sv, "sept"sv, "huit"sv, "neuf"sv,
};

constexpr std::array<std::string_view, 7> kDixASeize = {
    "dix"sv, "onze"sv, "douze"sv, "treize"sv, "quatorze"sv, "quinze"sv, "seize"sv,
};

void ajouterChiffre(std::string& texte, unsigned valeur, bool feminin) {
    if (valeur == 1 && feminin)
        texte += "une"sv;
    else
        texte += kChiffres[valeur];
}

void ajouterMoinsDeVingt(std::string& texte, unsigned valeur, bool feminin) {
    if (valeur < 10) {
        ajouterChiffre(texte, valeur, feminin);
    } else if (valeur < 17) {
        texte += kDixASeize[valeur - 10];
    } else {
        texte += "dix-"sv;
        ajouterChiffre(texte, valeur - 10, feminin);
    }
}

void ajouterMoinsDeCent(std::string& texte, unsigned valeur, std::string_view suffixe,
                        const TOptionsLettres& options) {
    if (valeur < 20) {
        ajouterMoinsDeVingt(texte, valeur, options.Feminin);
        return;
    }
    const unsigned dizaines = valeur / 10;
    const unsigned unites = valeur % 10;

    // Seventy and ninety without their regional word count on from sixty and
    // eighty: the rest is then "dix" to "dix-neuf".
    bool resteDeDix = false;
    // Eighty without a regional word joins "un" with a hyphen, not " et ".
    bool unAvecTrait = false;

    switch (dizaines) {
    case 2: texte += "vingt"sv; break;
    case 3: texte += "trente"sv; break;
    case 4: texte += "quarante"sv; break;
    case 5: texte += "cinquante"sv; break;
    case 6: texte += "soixante"sv; break;
    case 7:
        if (options.V70) {
            texte += "septante"sv;
        } else {
            texte += "soixante"sv;
            resteDeDix = true;
        }
        break;
    case 8:
        if (options.V80) {
            texte += "octante"sv;
        } else if (options.V80S) {
            texte += "huitante"sv;
        } else {
            texte += "quatre-vingt"sv;
            unAvecTrait = true;
            if (unites == 0)
                texte += suffixe;
        }
        break;
    default: // 9
        if (options.V90) {
            texte += "nonante"sv;
        } else {
            texte += "quatre-vingt"sv;
            resteDeDix = true;
        }
        break;
    }

    if (resteDeDix) {
        // 71 alone keeps " et " («soixante et onze»); 91 does not.
        texte += (unites == 1 && dizaines == 7) ? " et "sv : "-"sv;
        ajouterMoinsDeVingt(texte, 10 + unites, options.Feminin);
        return;
    }
    if (unites == 0)
        return;
    texte += (unites == 1 && !unAvecTrait) ? " et "sv : "-"sv;
    ajouterChiffre(texte, unites, options.Feminin);
}

void ajouterCentaines(std::string& texte, unsigned valeur, std::string_view suffixe,
                      const TOptionsLettres& options) {
    if (valeur < 100) {
        ajouterMoinsDeCent(texte, valeur, suffixe, options);
        return;
    }
    const unsigned nombre = valeur / 100;
    const unsigned reste = valeur % 100;
    if (nombre >= 2) {
        // The digit in front of "cent" is always masculine.
        texte += kChiffres[nombre];
        texte += ' ';
    }
    texte += "cent"sv;
    if (reste != 0) {
        texte += ' ';
        ajouterMoinsDeCent(texte, reste, suffixe, options);
    } else if (nombre >= 2) {
        texte += suffixe;
    }
}

TOptionsLettres masculin(TOptionsLettres options) {
    options.Feminin = false;
    return options;
}

void ajouterMilliers(std::string& texte, uint64_t valeur, const TOptionsLettres& options) {
    if (valeur < kMille) {
        ajouterCentaines(texte, static_cast<unsigned>(valeur), "s"sv, options);
        return;
    }
    const auto nombre = static_cast<unsigned>(valeur / kMille);
    const auto reste = static_cast<unsigned>(valeur % kMille);
    if (nombre >= 2) {
        // "cent" and "quatre-vingt" stay bare in front of "mille".
        ajouterCentaines(texte, nombre, ""sv, masculin(options));
        texte += ' ';
    }
    texte += "mille"sv;
    if (reste != 0) {
        texte += ' ';
        ajouterCentaines(texte, reste, "s"sv, options);
    }
}

// One rung of the ladder above "mille": the count, its scale word and the
// remainder, each written by the rung below.
template <void (*Inferieur)(std::string&, uint64_t, const TOptionsLettres&)>
void ajouterEchelle(std::string& texte, uint64_t valeur, uint64_t echelle, std::string_view mot,
                    bool deDevantMilliards, const TOptionsLettres& options) {
    if (valeur < echelle) {
        Inferieur(texte, valeur, options);
        return;
    }
    const uint64_t nombre = valeur / echelle;
    const uint64_t reste = valeur % echelle;
    Inferieur(texte, nombre, masculin(options));
    texte += ' ';
    if (deDevantMilliards && nombre % kMillion == 0)
        texte += "de "sv;
    texte += mot;
    if (nombre >= 2)
        texte += 's';
    if (reste != 0) {
        texte += ' ';
        Inferieur(texte, reste, options);
    }
}

void ajouterMillions(std::string& texte, uint64_t valeur, const TOptionsLettres& options) {
    ajouterEchelle<ajouterMilliers>(texte, valeur, kMillion, "million"sv, false, options);
}

void ajouterMilliards(std::string& texte, uint64_t valeur, const TOptionsLettres& options) {
    ajouterEchelle<ajouterMillions>(texte, valeur, kMilliard, "milliard"sv, true, options);
}

void ajouterTrillions(std::string& texte, uint64_t valeur, const TOptionsLettres& options) {
    ajouterEchelle<ajouterMilliards>(texte, valeur, kTrillion, "trillion"sv, false, options);
}

// Room for the longest number's words, so that a conversion allocates once.
constexpr std::size_t kCapaciteNombre = 256;

uint64_t magnitude(int64_t valeur) {
    return valeur < 0 ? uint64_t{0} - static_cast<uint64_t>(valeur) : static_cast<uint64_t>(valeur);
}

void ajouterNombre(std::string& texte, uint64_t valeur, const TOptionsLettres& options) {
    if (valeur == 0)
        texte += "z\xE9ro"sv;
    else
        ajouterTrillions(texte, valeur, options);
}

bool initialeElidee(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    switch (c) {
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
    case 0xE0: case 0xE2: case 0xE4: case 0xE8: case 0xE9: case 0xEA: case 0xEB:
    case 0xEE: case 0xEF: case 0xF4: case 0xF6: case 0xF9: case 0xFB: case 0xFC: case 0xFF:
        return true;
    default:
        return false;
    }
}

void ajouterUnite(std::string& texte, std::string_view nom, int64_t nombre) {
    if (!nom.empty() && nombre != 0 && nombre % static_cast<int64_t>(kMillion) == 0)
        texte += initialeElidee(static_cast<unsigned char>(nom.front())) ? "d'"sv : "de "sv;
    texte += nom;
}

template <typename Ajouter>
std::string construire(std::size_t capacite, Ajouter ajouter) {
    std::string texte;
    texte.reserve(capacite);
    ajouter(texte);
    return texte;
}

} // namespace

std::string ChiffreEnLettres(int64_t valeur, bool feminin) {
    if (valeur < 0 || valeur > 9)
        return {};
    return construire(0, [&](std::string& t) { ajouterChiffre(t, unsigned(valeur), feminin); });
}

std::string MoinsDeVingtEnLettres(int64_t valeur, bool feminin) {
    if (valeur < 0 || valeur > 19)
        return {};
    return construire(0, [&](std::string& t) { ajouterMoinsDeVingt(t, unsigned(valeur), feminin); });
}

std::string MoinsDeCentEnLettres(int64_t valeur, std::string_view suffixePluriel,
                                 const TOptionsLettres& options) {
    if (valeur < 0 || valeur > 99)
        return {};
    return construire(0, [&](std::string& t) {
        ajouterMoinsDeCent(t, unsigned(valeur), suffixePluriel, options);
    });
}

std::string CentainesEnLettres(int64_t valeur, std::string_view suffixePluriel,
                               const TOptionsLettres& options) {
    if (valeur < 0 || valeur > 999)
        return {};
    return construire(64, [&](std::string& t) {
        ajouterCentaines(t, unsigned(valeur), suffixePluriel, options);
    });
}

std::string MilliersEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kMillion)
        return {};
    return construire(kCapaciteNombre,
                      [&](std::string& t) { ajouterMilliers(t, uint64_t(valeur), options); });
}

std::string MillionsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kMilliard)
        return {};
    return construire(kCapaciteNombre,
                      [&](std::string& t) { ajouterMillions(t, uint64_t(valeur), options); });
}

std::string MilliardsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0 || uint64_t(valeur) >= kTrillion)
        return {};
    return construire(kCapaciteNombre,
                      [&](std::string& t) { ajouterMilliards(t, uint64_t(valeur), options); });
}

std::string TrillionsEnLettres(int64_t valeur, const TOptionsLettres& options) {
    if (valeur < 0)
        return {};
    return construire(kCapaciteNombre,
                      [&](std::string& t) { ajouterTrillions(t, uint64_t(valeur), options); });
}

std::string NombreEnLettres(int64_t valeur, const TOptionsLettres& options) {
    return construire(kCapaciteNombre, [&](std::string& t) {
        if (valeur < 0)
            t += "moins "sv;
        ajouterNombre(t, magnitude(valeur), options);
    });
}

std::string UniteMonetaire(std::string_view nom, int64_t nombre) {
    return construire(nom.size() + 3, [&](std::string& t) { ajouterUnite(t, nom, nombre); });
}

std::string MontantEnLettres(int64_t montant, bool femininUnites, bool femininCentimes, bool v70,
                             bool v80, bool v80S, bool v90, std::string_view uniteSingulier,
                             std::string_view unitePluriel, std::string_view centimeSingulier,
                             std::string_view centimePluriel) {
    // Integer division truncates toward zero, exactly as the amount has
    // always been split; the sub-centime digits are dropped.
    const uint64_t absolu = magnitude(montant);
    const uint64_t unites = absolu / 10'000;
    const uint64_t centimes = absolu % 10'000 / 100;
    const bool negatif = montant < 0 && (unites != 0 || centimes != 0);

    const TOptionsLettres optionsUnites{femininUnites, v70, v80, v80S, v90};
    const TOptionsLettres optionsCentimes{femininCentimes, v70, v80, v80S, v90};
    const std::string_view nomUnite = unites < 2 ? uniteSingulier : unitePluriel;
    const std::string_view nomCentime = centimes < 2 ? centimeSingulier : centimePluriel;

    return construire(kCapaciteNombre + nomUnite.size() + nomCentime.size(), [&](std::string& t) {
        if (negatif)
            t += "moins "sv;
        ajouterNombre(t, unites, optionsUnites);
        t += ' ';
        ajouterUnite(t, nomUnite, static_cast<int64_t>(unites));
        t += " et "sv;
        ajouterNombre(t, centimes, optionsCentimes);
        t += ' ';
        t += nomCentime;
    });
}
