#include "LigneCommande.h"

#include "Citation.h"
#include "ErreurUsage.h"

#include <getopt.h>

#include <array>
#include <string_view>
#include <utility>

namespace {

enum Option : int {
    optEuro = 256,
    optFranc,
    optFeminin,
    optSeptante,
    optOctante,
    optHuitante,
    optNonante,
    optBelgique,
    optSuisse,
    optRectifiee,
    optOrdinal,
    optLire,
    optCorriger,
    optInvalid,
    optHelp,
    optVersion,
};

constexpr std::array<option, 17> kOptions = {{
    {"euro", no_argument, nullptr, optEuro},
    {"franc", no_argument, nullptr, optFranc},
    {"feminin", no_argument, nullptr, optFeminin},
    {"septante", no_argument, nullptr, optSeptante},
    {"octante", no_argument, nullptr, optOctante},
    {"huitante", no_argument, nullptr, optHuitante},
    {"nonante", no_argument, nullptr, optNonante},
    {"belgique", no_argument, nullptr, optBelgique},
    {"suisse", no_argument, nullptr, optSuisse},
    {"rectifiee", no_argument, nullptr, optRectifiee},
    {"ordinal", no_argument, nullptr, optOrdinal},
    {"lire", no_argument, nullptr, optLire},
    {"corriger", no_argument, nullptr, optCorriger},
    {"invalid", required_argument, nullptr, optInvalid},
    {"help", no_argument, nullptr, optHelp},
    {"version", no_argument, nullptr, optVersion},
    {nullptr, 0, nullptr, 0},
}};

std::string nomOption(int val) {
    for (const option& o : kOptions)
        if (o.name != nullptr && o.val == val)
            return std::string("--") + o.name;
    return {};
}

ModeInvalide lireModeInvalide(std::string_view texte) {
    constexpr std::array<std::pair<std::string_view, ModeInvalide>, 4> modes = {{
        {"abort", ModeInvalide::Abort},
        {"fail", ModeInvalide::Fail},
        {"warn", ModeInvalide::Warn},
        {"ignore", ModeInvalide::Ignore},
    }};
    for (const auto& [nom, mode] : modes)
        if (texte == nom)
            return mode;
    throw EErreurUsage("mode invalide pour --invalid : " + cite(texte) +
                       " (abort, fail, warn ou ignore)");
}

// The argument that getopt refused: a long option or a short one that ended
// its argument has moved optind past it; a short one followed by more letters
// has not.
std::string_view argumentRefuse(int argc, char** argv) {
    if (optind > 0 && optind <= argc) {
        const std::string_view precedent = argv[optind - 1];
        if (optopt == 0 || optopt >= optEuro ||
            (precedent.starts_with('-') &&
             precedent.find(static_cast<char>(optopt), 1) != std::string_view::npos))
            return precedent;
    }
    return optind < argc ? argv[optind] : "";
}

// What getopt refused, said in French: its own messages are turned off.
[[noreturn]] void refuser(int argc, char** argv) {
    const std::string_view texte = argumentRefuse(argc, argv);
    if (optopt >= optEuro) {
        const std::string nom = nomOption(optopt);
        if (nom == "--invalid")
            throw EErreurUsage("l'option " + cite(nom) + " demande un argument");
        throw EErreurUsage("l'option " + cite(nom) + " ne prend pas d'argument");
    }
    // "-5" is a value that getopt took for an option.
    if (texte.size() > 1 && texte[0] == '-' && texte[1] != '-')
        throw EErreurUsage("option non reconnue " + cite(texte) +
                           " ; pour une valeur négative, écrivez " +
                           cite("-- " + std::string(texte)));
    throw EErreurUsage("option non reconnue ou ambiguë " + cite(texte));
}

} // namespace

TLigneCommande LireLigneCommande(int argc, char** argv) {
    TLigneCommande ligne;
    bool euro = false, franc = false;
    opterr = 0;
    optind = 0; // a fresh scan, also for a second call
    for (;;) {
        const int o = getopt_long(argc, argv, "", kOptions.data(), nullptr);
        if (o == -1)
            break;
        switch (o) {
        case optEuro:
            euro = true;
            break;
        case optFranc:
            franc = true;
            break;
        case optFeminin:
            ligne.requete.options.Feminin = true;
            break;
        case optSeptante:
            ligne.requete.options.V70 = true;
            break;
        case optOctante:
            ligne.requete.options.V80 = true;
            break;
        case optHuitante:
            ligne.requete.options.V80S = true;
            break;
        case optNonante:
            ligne.requete.options.V90 = true;
            break;
        case optBelgique:
            ligne.requete.options.V70 = ligne.requete.options.V90 = true;
            break;
        case optSuisse:
            ligne.requete.options.V70 = ligne.requete.options.V80S = ligne.requete.options.V90 =
                true;
            break;
        case optRectifiee:
            ligne.requete.orthographe = lettrane::TOrthographe::Rectifiee1990;
            break;
        case optOrdinal:
            ligne.requete.ordinal = true;
            break;
        case optLire:
            ligne.lire = true;
            break;
        case optCorriger:
            ligne.requete.corriger = true;
            break;
        case optInvalid:
            ligne.invalide = lireModeInvalide(optarg);
            break;
        case optHelp:
            ligne.aide = true;
            break;
        case optVersion:
            ligne.version = true;
            break;
        default:
            refuser(argc, argv);
        }
    }
    for (int i = optind; i < argc; ++i)
        ligne.valeurs.emplace_back(argv[i]);
    if (ligne.aide || ligne.version)
        return ligne;

    if (ligne.requete.corriger && !ligne.lire)
        throw EErreurUsage("--corriger ne vaut qu'avec --lire");
    const lettrane::TOptionsLettres& l = ligne.requete.options;
    if (ligne.lire &&
        (euro || franc || ligne.requete.ordinal || l.Feminin || l.V70 || l.V80 || l.V80S || l.V90))
        throw EErreurUsage("--lire garde les mots du texte lu : il ne se combine qu'avec "
                           "--corriger, --rectifiee et --invalid");
    if (euro && franc)
        throw EErreurUsage("--euro et --franc s'excluent");
    if (ligne.requete.options.V80 && ligne.requete.options.V80S)
        throw EErreurUsage("--octante et --huitante s'excluent (--suisse comprend --huitante)");
    lettrane::applyMode(ligne.requete, euro    ? lettrane::Mode::Euros
                                       : franc ? lettrane::Mode::Francs
                                               : lettrane::Mode::Entier);
    if (ligne.lire)
        ligne.requete.kind = lettrane::Kind::Lecture;
    const bool entier = ligne.requete.kind != lettrane::Kind::Amount;
    if (ligne.requete.options.Feminin && !entier)
        throw EErreurUsage("--feminin ne vaut que pour les nombres entiers");
    if (ligne.requete.ordinal && !entier)
        throw EErreurUsage("--ordinal ne vaut que pour les nombres entiers");
    return ligne;
}
