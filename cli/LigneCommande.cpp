#include "LigneCommande.h"

#include "Citation.h"
#include "ErreurUsage.h"

#include <getopt.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace lettrane {

namespace {

enum Option : int {
    optEuro = 256,
    optFranc,
    optDevise,
    optSansZero,
    optDecimal,
    optFeminin,
    optSeptante,
    optOctante,
    optHuitante,
    optNonante,
    optBelgique,
    optSuisse,
    optRectifiee,
    optOrdinal,
    optAbrege,
    optPluriel,
    optLire,
    optCorriger,
    optInvalid,
    optHelp,
    optVersion,
    optAnnee,
    optCentaines,
    optMil,
    optDate,
    optActe,
    optPourcent,
    optFraction,
};

constexpr std::array<option, 29> kOptions = {{
    {"euro", no_argument, nullptr, optEuro},
    {"franc", no_argument, nullptr, optFranc},
    {"devise", required_argument, nullptr, optDevise},
    {"sans-zero", no_argument, nullptr, optSansZero},
    {"decimal", no_argument, nullptr, optDecimal},
    {"feminin", no_argument, nullptr, optFeminin},
    {"septante", no_argument, nullptr, optSeptante},
    {"octante", no_argument, nullptr, optOctante},
    {"huitante", no_argument, nullptr, optHuitante},
    {"nonante", no_argument, nullptr, optNonante},
    {"belgique", no_argument, nullptr, optBelgique},
    {"suisse", no_argument, nullptr, optSuisse},
    {"rectifiee", no_argument, nullptr, optRectifiee},
    {"ordinal", no_argument, nullptr, optOrdinal},
    {"abrege", no_argument, nullptr, optAbrege},
    {"pluriel", no_argument, nullptr, optPluriel},
    {"lire", no_argument, nullptr, optLire},
    {"corriger", no_argument, nullptr, optCorriger},
    {"invalid", required_argument, nullptr, optInvalid},
    {"help", no_argument, nullptr, optHelp},
    {"version", no_argument, nullptr, optVersion},
    {"annee", no_argument, nullptr, optAnnee},
    {"centaines", no_argument, nullptr, optCentaines},
    {"mil", no_argument, nullptr, optMil},
    {"date", no_argument, nullptr, optDate},
    {"acte", no_argument, nullptr, optActe},
    {"pourcent", no_argument, nullptr, optPourcent},
    {"fraction", no_argument, nullptr, optFraction},
    {nullptr, 0, nullptr, 0},
}};

const option* optionDe(int val) {
    for (const option& o : kOptions)
        if (o.name != nullptr && o.val == val)
            return &o;
    return nullptr;
}

std::string nomOption(int val) {
    const option* o = optionDe(val);
    return o != nullptr ? std::string("--") + o->name : std::string();
}

// The currency of --devise's code, in any case.
const lettrane::TDevise& lireDevise(std::string_view code) {
    if (const lettrane::TDevise* devise = lettrane::findCurrency(code))
        return *devise;
    std::string codes;
    for (const lettrane::TDevise& devise : lettrane::kDevises)
        codes += (codes.empty() ? "" : ", ") + std::string(devise.code);
    throw EErreurUsage("devise inconnue pour --devise : " + cite(code) + " (" + codes + ")");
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
    if (const option* o = optopt >= optEuro ? optionDe(optopt) : nullptr) {
        const std::string nom = nomOption(optopt);
        if (o->has_arg == required_argument)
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
    // The currency chosen, and the option that chose it, for the messages.
    const lettrane::TDevise* devise = nullptr;
    std::string optionDevise;
    const auto choisirDevise = [&](const lettrane::TDevise& choisie, std::string option) {
        if (devise != nullptr && devise != &choisie)
            throw EErreurUsage(optionDevise + " et " + option + " s'excluent");
        devise = &choisie;
        optionDevise = std::move(option);
    };
    bool decimal = false;
    // Years, dates, rates and fractions: the option that chose the kind.
    std::optional<lettrane::Kind> autreSorte;
    std::string optionSorte;
    const auto choisirSorte = [&](lettrane::Kind sorte, std::string option) {
        if (autreSorte && *autreSorte != sorte)
            throw EErreurUsage(optionSorte + " et " + option + " s'excluent");
        autreSorte = sorte;
        optionSorte = std::move(option);
    };
    opterr = 0;
    optind = 0; // a fresh scan, also for a second call
    for (;;) {
        const int o = getopt_long(argc, argv, "", kOptions.data(), nullptr);
        if (o == -1)
            break;
        switch (o) {
        case optEuro:
            choisirDevise(*lettrane::findCurrency("EUR"), "--euro");
            break;
        case optFranc:
            choisirDevise(*lettrane::findCurrency("FRF"), "--franc");
            break;
        case optDevise:
            choisirDevise(lireDevise(optarg), "--devise=" + std::string(optarg));
            break;
        case optSansZero:
            ligne.requete.sansZero = true;
            break;
        case optDecimal:
            decimal = true;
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
        case optAbrege:
            ligne.requete.abrege = true;
            break;
        case optPluriel:
            ligne.requete.pluriel = true;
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
        case optAnnee:
            choisirSorte(lettrane::Kind::Year, "--annee");
            break;
        case optDate:
            choisirSorte(lettrane::Kind::Date, "--date");
            break;
        case optPourcent:
            choisirSorte(lettrane::Kind::Percentage, "--pourcent");
            break;
        case optFraction:
            choisirSorte(lettrane::Kind::Fraction, "--fraction");
            break;
        case optCentaines:
            ligne.requete.annee.centaines = true;
            break;
        case optMil:
            ligne.requete.annee.mil = true;
            break;
        case optActe:
            ligne.requete.acte = true;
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
    lettrane::Request& requete = ligne.requete;
    const lettrane::TOptionsLettres& l = requete.options;
    if (ligne.lire &&
        (devise != nullptr || decimal || requete.sansZero || requete.ordinal || requete.abrege ||
         requete.pluriel || l.Feminin || l.V70 || l.V80 || l.V80S || l.V90 || autreSorte ||
         requete.annee.centaines || requete.annee.mil || requete.acte))
        throw EErreurUsage("--lire garde les mots du texte lu : il ne se combine qu'avec "
                           "--corriger, --rectifiee et --invalid");
    if (l.V80 && l.V80S)
        throw EErreurUsage("--octante et --huitante s'excluent (--suisse comprend --huitante)");
    if (decimal && devise != nullptr)
        throw EErreurUsage("--decimal et " + optionDevise + " s'excluent");
    if (autreSorte && (decimal || devise != nullptr))
        throw EErreurUsage(optionSorte + " et " + (decimal ? "--decimal" : optionDevise) +
                           " s'excluent");
    requete.kind = ligne.lire          ? lettrane::Kind::Lecture
                   : autreSorte        ? *autreSorte
                   : decimal           ? lettrane::Kind::Decimal
                   : devise != nullptr ? lettrane::Kind::Amount
                                       : lettrane::Kind::WholeNumber;
    const bool avecAnnee =
        requete.kind == lettrane::Kind::Year || requete.kind == lettrane::Kind::Date;
    if (requete.annee.centaines && !avecAnnee)
        throw EErreurUsage("--centaines ne vaut qu'avec --annee ou --date");
    if (requete.annee.mil && !avecAnnee)
        throw EErreurUsage("--mil ne vaut qu'avec --annee ou --date");
    if (requete.acte && requete.kind != lettrane::Kind::Date)
        throw EErreurUsage("--acte ne vaut qu'avec --date");
    if (devise != nullptr)
        requete.devise = devise;
    const bool entier =
        requete.kind == lettrane::Kind::WholeNumber || requete.kind == lettrane::Kind::Lecture;
    if (requete.options.Feminin && !entier && requete.kind != lettrane::Kind::Fraction)
        throw EErreurUsage("--feminin ne vaut que pour les nombres entiers et les fractions");
    if (requete.ordinal && !entier)
        throw EErreurUsage("--ordinal ne vaut que pour les nombres entiers");
    if (requete.abrege && !requete.ordinal)
        throw EErreurUsage("--abrege ne vaut qu'avec --ordinal");
    if (requete.pluriel && !requete.ordinal)
        throw EErreurUsage("--pluriel ne vaut qu'avec --ordinal");
    if (requete.sansZero && requete.kind != lettrane::Kind::Amount)
        throw EErreurUsage("--sans-zero ne vaut que pour les montants");
    return ligne;
}

} // namespace lettrane
