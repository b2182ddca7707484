// lettrane-cli: numbers and amounts in French words, from the command line or
// standard input, through the same conversion as the window.
#include "Aide.h"
#include "BatchConversion.h"
#include "Citation.h"
#include "Constantes.h"
#include "ErreurUsage.h"
#include "LecteurLignes.h"
#include "LecteurParti.h"
#include "LigneCommande.h"
#include "ReadingConversion.h"
#include "Sortie.h"
#include "Verification.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

namespace lettrane {
namespace {

constexpr int kSortieUsage = 1;
constexpr int kSortieInvalide = 2;
// How much of a line over the limit its message quotes.
constexpr std::size_t kDebutCite = 40;
static_assert(lettrane::kLongueurLigneMax == 1024 * 1024, "the message below says 1 Mio");
constexpr const char* kTropLongue = "dépasse la longueur maximale d'une ligne (1 Mio)";

void message(const std::string& texte) {
    const std::string ligne = "lettrane-cli: " + texte + "\n";
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
}

// Each text in turn, with --invalid's rule for those that do not read.
class TTraitement {
public:
    TTraitement(const TLigneCommande& ligneCommande, TSortie& sortie)
        : requete_(ligneCommande.requete), sortie_(sortie), mode_(ligneCommande.invalide),
          tronquer_(ligneCommande.tronquer) {}

    // --lire --corriger under --invalid=warn or fail: each correction on
    // standard error; under fail, a text that needed one ends in exit code 2.
    void signalerCorrections(const char* origine, long numero) {
        const lettrane::Reading* lu = conversion_.reading();
        if (!requete_.corriger || lu == nullptr || lu->corrections.empty() ||
            (mode_ != ModeInvalide::Warn && mode_ != ModeInvalide::Fail))
            return;
        invalide_ = invalide_ || mode_ == ModeInvalide::Fail;
        using lettrane::windows1252::toUtf8;
        for (const lettrane::Correction& c : lu->corrections)
            message(std::string(origine) + ' ' + std::to_string(numero) + " : " +
                    cite(toUtf8(c.written)) + " → " + cite(toUtf8(c.right)) + " (" +
                    toUtf8(c.rule) + ")");
    }

    // An amount under --invalid=warn or fail that had digits below its
    // currency's subunit, which its words leave out, on standard error; under
    // fail, the run ends in exit code 2.
    void signalerPerte(std::string_view texte, const char* origine, long numero) {
        const std::string_view perdu = conversion_.dropped();
        if (requete_.kind != lettrane::Kind::Amount || perdu.empty() || tronquer_ ||
            (mode_ != ModeInvalide::Warn && mode_ != ModeInvalide::Fail))
            return;
        invalide_ = invalide_ || mode_ == ModeInvalide::Fail;
        // The smallest unit: the subunit, or the unit of a currency without one.
        const lettrane::TMonnaie& m = requete_.devise->monnaie;
        const bool sousUnite = m.chiffres > 0;
        const std::string_view nom = sousUnite ? m.centimeSingulier : m.uniteSingulier;
        const bool feminin = sousUnite ? m.femininCentimes : m.femininUnites;
        const char* const article =
            std::string_view("aeiouy").find(nom.front()) != std::string_view::npos ? "l'"
            : feminin                                                              ? "la "
                                                                                   : "le ";
        message(std::string(origine) + ' ' + std::to_string(numero) + " : " + cite(texte) +
                " perd " + std::string(perdu) + " : rien ne s'\xC3\xA9" + "crit sous " + article +
                lettrane::windows1252::toUtf8(std::string(nom)));
    }

    // False when the run must stop here. `ligne`: the text lies in the line
    // reader's buffer, which may be read past its end. Inline, with the rare
    // cases apart: a batch pays each call on every line.
    [[gnu::always_inline]] bool traiter(std::string_view texte, const char* origine, long numero,
                                        bool ligne = false) {
        static_assert(lettrane::kMargeLecture >= lettrane::kPaddedBytes);
        std::string& tampon = sortie_.tampon();
        const lettrane::Failure echec =
            ligne ? lettrane::appendLine(conversion_, requete_, texte, tampon)
                  : conversion_.append(requete_, texte, tampon);
        if (echec != lettrane::Failure::None || requete_.corriger ||
            requete_.kind == lettrane::Kind::Amount)
            return apresConversion(echec, texte, origine, numero);
        sortie_.finLigne();
        return true;
    }

    // What follows a text that did not read, or one that may have been
    // corrected or may have lost digits.
    [[gnu::noinline]] bool apresConversion(lettrane::Failure echec, std::string_view texte,
                                           const char* origine, long numero) {
        if (echec != lettrane::Failure::None) {
            invalide_ = true;
            if (mode_ != ModeInvalide::Ignore)
                message(std::string(origine) + ' ' + std::to_string(numero) + " : " + cite(texte) +
                        ' ' + lettrane::failureReason(echec) + refus());
            if (mode_ == ModeInvalide::Abort)
                return false;
            sortie_.ajouterTelQuel(texte);
        } else {
            signalerCorrections(origine, numero);
            signalerPerte(texte, origine, numero);
        }
        sortie_.finLigne();
        return true;
    }

    // The word that stopped a reading in words, quoted as any text, and where.
    std::string refus() const {
        const lettrane::ReadingError* e = conversion_.refusal();
        if (e == nullptr)
            return {};
        using lettrane::windows1252::toUtf8;
        const lettrane::RefusalWording w = lettrane::refusalWording(e->reason());
        if (e->reason() == lettrane::RefusalReason::Empty)
            return " : " + toUtf8(w.before);
        return " : " + toUtf8(w.before) + cite(toUtf8(e->word())) + toUtf8(w.after) +
               " (position " + std::to_string(e->position()) + ")";
    }

    // A line over the limit is invalid input without being read. False when
    // the run must stop here; otherwise the line is given back through
    // `rendre` as it comes.
    bool tropLongue(std::string_view debut, long numero) {
        invalide_ = true;
        if (mode_ != ModeInvalide::Ignore)
            message("ligne " + std::to_string(numero) + " : " + citeDebut(debut, kDebutCite) + ' ' +
                    kTropLongue);
        return mode_ != ModeInvalide::Abort;
    }

    // A piece of the line over the limit, exactly as it came; `fin`: its last.
    void rendre(std::string_view morceau, bool fin) {
        sortie_.ajouterTelQuel(morceau);
        if (fin)
            sortie_.finLigne();
    }

    int codeDeSortie() const {
        const bool echec = mode_ == ModeInvalide::Abort || mode_ == ModeInvalide::Fail;
        return invalide_ && echec ? kSortieInvalide : 0;
    }

private:
    const lettrane::Request requete_;
    lettrane::ReadingConverter conversion_;
    TSortie& sortie_;
    ModeInvalide mode_;
    bool tronquer_;
    bool invalide_ = false;
};

void lireArguments(const TLigneCommande& ligneCommande, TTraitement& traitement) {
    long numero = 0;
    for (const std::string& valeur : ligneCommande.valeurs)
        if (!traitement.traiter(valeur, "argument", ++numero))
            return;
}

// Each line as soon as it is complete, so that lines go through one by one
// when they come one by one.
void lireEntreeStandard(TTraitement& traitement) {
    lettrane::LecteurLignes lecteur(STDIN_FILENO);
    lettrane::LecteurLignes::Morceau morceau;
    long numero = 0;
    while (lecteur.suivant(morceau)) {
        switch (morceau.genre) {
        case lettrane::LecteurLignes::Genre::Ligne:
            if (!traitement.traiter(morceau.octets, "ligne", ++numero, true))
                return;
            break;
        case lettrane::LecteurLignes::Genre::TropLongue:
            if (!traitement.tropLongue(morceau.octets, ++numero))
                return;
            traitement.rendre(morceau.octets, morceau.fin);
            break;
        case lettrane::LecteurLignes::Genre::SuiteLongue:
            traitement.rendre(morceau.octets, morceau.fin);
            break;
        }
    }
}

int executer(const TLigneCommande& ligneCommande) {
    TSortie sortie;
    if (ligneCommande.aide || ligneCommande.version) {
        // Already UTF-8.
        sortie.ajouterTelQuel(ligneCommande.aide ? std::string(TexteAide)
                                                 : "lettrane-cli (Lettrane) " +
                                                       lettrane::VersionNumerique() + "\n");
        sortie.vider();
        return 0;
    }
    if (ligneCommande.verifier)
        return verifierDocuments(ligneCommande);
    TTraitement traitement(ligneCommande, sortie);
    if (ligneCommande.valeurs.empty())
        lireEntreeStandard(traitement);
    else
        lireArguments(ligneCommande, traitement);
    sortie.vider();
    return traitement.codeDeSortie();
}

int run(int argc, char** argv) {
    TLigneCommande ligneCommande;
    try {
        ligneCommande = LireLigneCommande(argc, argv);
    } catch (const EErreurUsage& e) {
        message(e.what());
        std::fputs("Saisissez « lettrane-cli --help » pour plus d'informations.\n", stderr);
        return kSortieUsage;
    }
    try {
        return executer(ligneCommande);
    } catch (const ELecteurParti&) {
        // The reader of our output has gone, as with "| head -1": end as
        // quietly as SIGPIPE would have ended us.
        return 128 + SIGPIPE;
    } catch (const std::exception& e) {
        message(e.what());
        return 1;
    }
}

} // namespace
} // namespace lettrane

int main(int argc, char** argv) {
    return lettrane::run(argc, argv);
}
