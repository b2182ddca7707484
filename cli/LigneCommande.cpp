/*
 * Turns the program's arguments into one TLigneCommande in two stages. A getopt_long loop first
 * records what was given: some options go straight into the result, while the currency, the kind
 * and the table's flags wait in local variables. After the loop, combinations that make no sense
 * are refused, then the request's kind is settled, and the flags are checked against that kind
 * before they are applied. A refusal is an EErreurUsage with a French message that quotes the
 * option or value concerned. The scan relies on getopt's global variables (optind, optopt, optarg,
 * opterr), so two threads must not run it at once.
 */
#include "LigneCommande.h"

#include "Citation.h"
#include "ErreurUsage.h"
#include "OptionTable.h"

#include <getopt.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lettrane {

namespace {

// Values start at 256, above any single character, so that optopt tells a long option of this
// table from a refused short letter. Table rows get 512 plus their index: 514 is row 2, and the
// parsing loop subtracts optTable to find the row again. New fixed options must stay below 512.
enum Option : int {
    optEuro = 256,
    optFranc,
    optDevise,
    optDecimal,
    optOrdinal,
    optLire,
    optInvalid,
    optVerifier,
    optFormat,
    optHelp,
    optVersion,
    optAnnee,
    optDate,
    optPourcent,
    optFraction,
    // The rows of the option table, from here in its order.
    optTable = 512,
};

// The options that choose the kind, the currency and the run, then one per
// row of the option table, which shape the words.
const std::vector<option>& lesOptions() {
    // Built once and never changed afterwards, so the pointers that optionDe hands out stay valid.
    static const std::vector<option> options = [] {
        std::vector<option> liste = {
            {"euro", no_argument, nullptr, optEuro},
            {"franc", no_argument, nullptr, optFranc},
            {"devise", required_argument, nullptr, optDevise},
            {"decimal", no_argument, nullptr, optDecimal},
            {"ordinal", no_argument, nullptr, optOrdinal},
            {"lire", no_argument, nullptr, optLire},
            {"invalid", required_argument, nullptr, optInvalid},
            {"verifier", no_argument, nullptr, optVerifier},
            {"format", required_argument, nullptr, optFormat},
            {"help", no_argument, nullptr, optHelp},
            {"version", no_argument, nullptr, optVersion},
            {"annee", no_argument, nullptr, optAnnee},
            {"date", no_argument, nullptr, optDate},
            {"pourcent", no_argument, nullptr, optPourcent},
            {"fraction", no_argument, nullptr, optFraction},
        };
        // getopt_long reads names as C strings, so each row's name must be followed by a null
        // character in memory; a string_view alone does not promise that.
        for (std::size_t i = 0; i < lettrane::kOptionRows.size(); ++i)
            liste.push_back({lettrane::kOptionRows[i].name.data(), no_argument, nullptr,
                             optTable + static_cast<int>(i)});
        // getopt_long finds the end of the list by this row of zeros. optionDe skips it by its
        // null name.
        liste.push_back({nullptr, 0, nullptr, 0});
        return liste;
    }();
    return options;
}

// Finds the entry by the value that getopt left in optopt; null when no option has that value.
const option* optionDe(int val) {
    for (const option& o : lesOptions())
        if (o.name != nullptr && o.val == val)
            return &o;
    return nullptr;
}

// The full name with its dashes, even if the user typed an abbreviation; empty for an unknown
// value.
std::string nomOption(int val) {
    const option* o = optionDe(val);
    return o != nullptr ? std::string("--") + o->name : std::string();
}

// The currency of --devise's code, in any case.
const lettrane::TDevise& lireDevise(std::string_view code) {
    if (const lettrane::TDevise* devise = lettrane::findCurrency(code))
        return *devise;
    throw EErreurUsage("devise inconnue pour --devise : " + cite(code) + " (" +
                       lettrane::currencyCodes() + ")");
}

ModeInvalide lireModeInvalide(std::string_view texte) {
    // Compared exactly, so "Warn" or an empty text is refused, unlike a currency code, whose case
    // does not matter.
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
    // Before reading argv[optind - 1], make sure that optind points just past an existing
    // argument.
    if (optind > 0 && optind <= argc) {
        const std::string_view precedent = argv[optind - 1];
        // Zero means an unknown or ambiguous long option, and 256 or more a known one misused;
        // both lie just before optind. For a short letter, the previous argument must start with a
        // dash and contain that letter: "-5" alone has been passed, but with "-52" getopt stops at
        // the 5 and optind still points at "-52".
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
    // A known long option is refused for one of two reasons, and has_arg tells which: "--devise"
    // at the end lacks its argument, while "--euro=3" has one too many.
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
    // Compares addresses, not codes: "--euro --devise=EUR" passes as long as findCurrency returns
    // the same object for the same currency. The latest option's name is kept for later messages.
    const auto choisirDevise = [&](const lettrane::TDevise& choisie, std::string option) {
        if (devise != nullptr && devise != &choisie)
            throw EErreurUsage(optionDevise + " et " + option + " s'excluent");
        devise = &choisie;
        optionDevise = std::move(option);
    };
    bool decimal = false;
    // The table's options given, and their bits.
    std::vector<const lettrane::OptionRow*> lignes;
    // The rows are kept beside their combined bits because the checks at the end need both:
    // refuseForKind takes one row at a time, refuseTogether the whole set.
    unsigned drapeaux = 0;
    bool formatDonne = false;
    // Years, dates, rates and fractions: the option that chose the kind.
    std::optional<lettrane::Kind> autreSorte;
    std::string optionSorte;
    // Repeating a kind is harmless, but "--annee --date" is refused as soon as the second option
    // is read.
    const auto choisirSorte = [&](lettrane::Kind sorte, std::string option) {
        if (autreSorte && *autreSorte != sorte)
            throw EErreurUsage(optionSorte + " et " + option + " s'excluent");
        autreSorte = sorte;
        optionSorte = std::move(option);
    };
    // Silences getopt's own messages, which would otherwise appear beside those of refuser.
    opterr = 0;
    optind = 0; // a fresh scan, also for a second call
    for (;;) {
        const int o = getopt_long(argc, argv, "", lesOptions().data(), nullptr);
        if (o == -1)
            break;
        switch (o) {
        case optEuro:
            // The currency table must contain EUR, and FRF for the next case, since the result is
            // dereferenced without a test.
            choisirDevise(*lettrane::findCurrency("EUR"), "--euro");
            break;
        case optFranc:
            choisirDevise(*lettrane::findCurrency("FRF"), "--franc");
            break;
        case optDevise:
            choisirDevise(lireDevise(optarg), "--devise=" + std::string(optarg));
            break;
        case optDecimal:
            decimal = true;
            break;
        case optOrdinal:
            ligne.requete.ordinal = true;
            break;
        case optLire:
            ligne.lire = true;
            break;
        case optInvalid:
            // When the option is repeated, the last mode wins.
            ligne.invalide = lireModeInvalide(optarg);
            break;
        case optVerifier:
            ligne.verifier = true;
            break;
        case optFormat:
            // Refused here, while optarg still points at this option's argument; whether --format
            // may be used at all depends on --verifier, which can come later, so that waits until
            // the loop ends.
            if (std::string_view(optarg) != "json" && std::string_view(optarg) != "texte")
                throw EErreurUsage("format inconnu pour --format : " + cite(optarg) +
                                   " (texte ou json)");
            ligne.json = std::string_view(optarg) == "json";
            formatDonne = true;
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
        default:
            // getopt's '?' is below optTable and lands here too, so refuser handles both its
            // errors and any value outside the table's rows. Past this test the index is in range.
            if (o < optTable || o >= optTable + static_cast<int>(lettrane::kOptionRows.size()))
                refuser(argc, argv);
            lignes.push_back(&lettrane::kOptionRows[static_cast<std::size_t>(o - optTable)]);
            drapeaux |= lignes.back()->flags;
        }
    }
    // getopt_long has by now moved the values behind the options, so what remains from optind on
    // is the list of values, in the order given.
    for (int i = optind; i < argc; ++i)
        ligne.valeurs.emplace_back(argv[i]);
    // Help and version skip the checks below, so "--help --euro --decimal" still works. Errors
    // found inside the loop, such as "--euro --franc", have already been thrown.
    if (ligne.aide || ligne.version)
        return ligne;

    lettrane::Request& requete = ligne.requete;
    using lettrane::flag::Acte, lettrane::flag::Centaines, lettrane::flag::Mil;
    // These three flags shape how words are written, which means nothing when words are read, so
    // --lire refuses them below.
    const bool styleAnnee = (drapeaux & (Centaines | Mil | Acte)) != 0;
    if (formatDonne && !ligne.verifier)
        throw EErreurUsage("--format ne vaut qu'avec --verifier");
    if (ligne.verifier) {
        // Masking out Corriger leaves the other table options, any of which is refused here.
        if (ligne.lire || devise != nullptr || decimal || requete.ordinal || autreSorte ||
            (drapeaux & ~lettrane::flag::Corriger) != 0)
            throw EErreurUsage("--verifier ne se combine qu'avec --corriger et --format");
        requete.corriger = (drapeaux & lettrane::flag::Corriger) != 0;
        // The corrected text goes to standard output as one stream, so two files would run
        // together. No value at all is accepted and means standard input.
        if (requete.corriger && ligne.valeurs.size() > 1)
            throw EErreurUsage("--verifier --corriger réécrit un seul fichier");
        // Returns before a kind is chosen: a document check does not use requete.kind.
        return ligne;
    }
    // Must come before the kind is chosen: --lire stands first in that choice and would otherwise
    // silently override the others.
    if (ligne.lire && (devise != nullptr || decimal || requete.ordinal || autreSorte || styleAnnee))
        throw EErreurUsage("--lire garde les mots du texte lu : il ne se combine qu'avec "
                           "--corriger, --rectifiee et --invalid");
    if (decimal && devise != nullptr)
        throw EErreurUsage("--decimal et " + optionDevise + " s'excluent");
    if (requete.ordinal && (decimal || devise != nullptr || autreSorte))
        throw EErreurUsage("--ordinal ne vaut que pour les nombres entiers");
    if (autreSorte && (decimal || devise != nullptr))
        throw EErreurUsage(optionSorte + " et " + (decimal ? "--decimal" : optionDevise) +
                           " s'excluent");
    // The refusals above leave at most one of these conditions true, so their order does not
    // decide between options. Ordinals stay WholeNumber and are marked by their own field.
    requete.kind = ligne.lire          ? lettrane::Kind::Lecture
                   : autreSorte        ? *autreSorte
                   : decimal           ? lettrane::Kind::Decimal
                   : devise != nullptr ? lettrane::Kind::Amount
                                       : lettrane::Kind::WholeNumber;
    // Without a currency option, the request keeps its default one.
    if (devise != nullptr)
        requete.devise = devise;
    // The table's options, as every front-end takes them.
    using lettrane::NameStyle;
    // Needs the kind, the currency and the ordinal mark to be set already, because kindOf derives
    // from the request what each row is checked against.
    for (const lettrane::OptionRow* l : lignes)
        if (auto refus =
                lettrane::refuseForKind(*l, lettrane::kindOf(requete), NameStyle::CommandLine))
            throw EErreurUsage(*refus);
    if (auto refus = lettrane::refuseTogether(drapeaux, NameStyle::CommandLine))
        throw EErreurUsage(*refus);
    // Applied after both refusals, so a rejected set of flags never reaches the request.
    lettrane::applyFlags(requete, drapeaux);
    // Digits below a currency's subunit are written without, and named
    // under --invalid=warn and fail unless --tronquer asks for nothing.
    requete.refuseDropped = false;
    ligne.tronquer = (drapeaux & lettrane::flag::Tronquer) != 0;
    return ligne;
}

} // namespace lettrane
