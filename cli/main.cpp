// lettrane-cli: numbers and amounts in French words, from the command line or
// standard input, through the same conversion as the window.
#include "Aide.h"
#include "Citation.h"
#include "Constantes.h"
#include "ErreurUsage.h"
#include "LecteurParti.h"
#include "LigneCommande.h"
#include "Sortie.h"
#include "Windows1252.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kSortieUsage = 1;
constexpr int kSortieInvalide = 2;

void message(const std::string& texte) {
    const std::string ligne = "lettrane-cli: " + texte + "\n";
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
}

// Each text in turn, with --invalid's rule for those that do not read.
class TTraitement {
public:
    TTraitement(const TLigneCommande& ligneCommande, TSortie& sortie)
        : requete_(ligneCommande.requete), sortie_(sortie), mode_(ligneCommande.invalide) {}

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
                    cite(toUtf8(c.written)) + " \xE2\x86\x92 " + cite(toUtf8(c.right)) + " (" +
                    toUtf8(c.rule) + ")");
    }

    // False when the run must stop here. `ascii`: the text is known to be
    // plain ASCII.
    bool traiter(std::string_view texte, const char* origine, long numero, bool ascii = false) {
        std::string& tampon = sortie_.tampon();
        const lettrane::Failure echec = conversion_.append(requete_, texte, tampon, ascii);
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
        }
        sortie_.finLigne();
        return true;
    }

    // The word that stopped a reading in words, and where.
    std::string refus() const {
        const lettrane::ReadingError* e = conversion_.refusal();
        return e != nullptr ? " : " + lettrane::windows1252::toUtf8(e->what()) : std::string();
    }

    int codeDeSortie() const {
        const bool echec = mode_ == ModeInvalide::Abort || mode_ == ModeInvalide::Fail;
        return invalide_ && echec ? kSortieInvalide : 0;
    }

private:
    const lettrane::Request requete_;
    lettrane::Converter conversion_;
    TSortie& sortie_;
    ModeInvalide mode_;
    bool invalide_ = false;
};

void lireArguments(const TLigneCommande& ligneCommande, TTraitement& traitement) {
    long numero = 0;
    for (const std::string& valeur : ligneCommande.valeurs)
        if (!traitement.traiter(valeur, "argument", ++numero))
            return;
}

// Reads whatever the pipe holds and handles each complete line at once, so
// that lines go through one by one when they come one by one. Whole stretches
// of the buffer are checked for plain ASCII at once, which costs less than
// checking each line.
void lireEntreeStandard(TTraitement& traitement) {
    std::vector<char> entree(64 * 1024);
    std::size_t rempli = 0;
    long numero = 0;
    for (;;) {
        const std::string_view lu(entree.data(), rempli);
        std::size_t debut = 0;
        std::size_t octetHaut = lettrane::windows1252::firstHighByte(lu);
        while (const void* nl = std::memchr(entree.data() + debut, '\n', rempli - debut)) {
            const std::size_t fin =
                static_cast<std::size_t>(static_cast<const char*>(nl) - entree.data());
            if (octetHaut < debut)
                octetHaut = lettrane::windows1252::firstHighByte(lu, debut);
            if (!traitement.traiter(lu.substr(debut, fin - debut), "ligne", ++numero,
                                    octetHaut > fin))
                return;
            debut = fin + 1;
        }
        // The start of a line still coming moves to the front.
        std::memmove(entree.data(), entree.data() + debut, rempli - debut);
        rempli -= debut;
        if (rempli == entree.size())
            entree.resize(2 * entree.size());

        const ssize_t n = read(STDIN_FILENO, entree.data() + rempli, entree.size() - rempli);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "lecture");
        }
        if (n == 0) {
            // A last line without its newline.
            if (rempli > 0)
                traitement.traiter({entree.data(), rempli}, "ligne", ++numero);
            return;
        }
        rempli += static_cast<std::size_t>(n);
    }
}

int executer(const TLigneCommande& ligneCommande) {
    TSortie sortie;
    if (ligneCommande.aide || ligneCommande.version) {
        // Already UTF-8.
        sortie.ajouterTelQuel(ligneCommande.aide
                                  ? std::string(TexteAide)
                                  : "lettrane-cli (Lettrane) " + VersionNumerique() + "\n");
        sortie.vider();
        return 0;
    }
    TTraitement traitement(ligneCommande, sortie);
    if (ligneCommande.valeurs.empty())
        lireEntreeStandard(traitement);
    else
        lireArguments(ligneCommande, traitement);
    sortie.vider();
    return traitement.codeDeSortie();
}

} // namespace

int main(int argc, char** argv) {
    TLigneCommande ligneCommande;
    try {
        ligneCommande = LireLigneCommande(argc, argv);
    } catch (const EErreurUsage& e) {
        message(e.what());
        std::fputs("Saisissez \xC2\xAB lettrane-cli --help \xC2\xBB pour plus d'informations.\n",
                   stderr);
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
