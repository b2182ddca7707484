/*
 * Checks documents one after another and turns the results into an exit code. For each name, a
 * first piece is read to recognise the format; plain text is then fed to the checker piece by
 * piece, office documents paragraph by paragraph. Findings come back through a callback and, when
 * correcting, the text through a second one. One TSortie serves the whole run and must be emptied
 * at the end.
 */
#include "Verification.h"

#include "Bureautique.h"
#include "ErreurDocument.h"
#include "Rapport.h"
#include "Sortie.h"
#include "Verificateur.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace lettrane {

namespace {

constexpr int kSortieTrouve = 3;
constexpr int kSortieIllisible = 2;
constexpr std::size_t kMorceau = 64 * 1024;

void message(const std::string& texte) {
    const std::string ligne = "lettrane-cli: " + texte + "\n";
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
}

std::string cite(std::string_view s) {
    return "\xC2\xAB " + std::string(s) + " \xC2\xBB";
}

class TVerification {
public:
    TVerification(const TLigneCommande& ligneCommande, TSortie& sortie)
        : json_(ligneCommande.json), corriger_(ligneCommande.requete.corriger), sortie_(sortie) {}

    // False when the file could not be read.
    bool verifier(const std::string& nom) {
        const bool entree = nom == "-";
        const std::string affiche = entree ? "<stdin>" : nom;
        const int fd = entree ? STDIN_FILENO : ::open(nom.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            message(cite(nom) + " : " + std::strerror(errno));
            return false;
        }
        // Closes the descriptor on each way out, exceptions included, but leaves standard input
        // open because it was not opened here.
        struct Fermeture {
            int fd;
            bool fermer;
            ~Fermeture() {
                if (fermer)
                    ::close(fd);
            }
        } fermeture{fd, !entree};

        std::string morceau(kMorceau, '\0');
        ssize_t lu = lire(fd, morceau);
        if (lu < 0) {
            message(cite(nom) + " : " + std::strerror(errno));
            return false;
        }
        DocumentFormat format;
        try {
            // Standard input has no name to go by, so an empty one is passed and the first bytes
            // are what remains to judge from.
            format = formatOf(entree ? std::string_view() : nom,
                              std::string_view(morceau.data(), static_cast<std::size_t>(lu)));
            // Refused before the checker exists, so nothing of the document has been written yet.
            if (format != DocumentFormat::Text && corriger_)
                throw DocumentError(cite(nom) +
                                    " : --corriger ne réécrit que du texte ou du Markdown");
        } catch (const DocumentError& e) {
            message(e.what());
            return false;
        }

        // When correcting, standard output carries the document itself, so findings go to standard
        // error to keep them out of the text.
        const auto signaler = [&](const Finding& f) {
            trouve_ = true;
            const std::string ligne =
                json_ ? formatFindingJson(affiche, f) : formatFinding(affiche, f);
            if (corriger_)
                std::fwrite(ligne.data(), 1, ligne.size(), stderr);
            else
                sortie_.ajouterTelQuel(ligne);
        };
        DocumentChecker::CopySink copie;
        // Left empty when not correcting, so no copy is written.
        if (corriger_)
            copie = [&](std::string_view octets) { sortie_.ajouterTelQuel(octets); };
        CheckerOptions options;
        options.wrappedLines = format == DocumentFormat::Text;
        DocumentChecker verificateur(signaler, copie, options);
        try {
            if (format != DocumentFormat::Text) {
                readOfficeParagraphs(nom, format, [&](std::string_view paragraphe) {
                    verificateur.feed(paragraphe);
                });
            } else {
                // Starts with the piece already read for the format, which cannot be read again
                // from a pipe. An empty input skips the loop and still reaches finish.
                while (lu > 0) {
                    verificateur.feed(
                        std::string_view(morceau.data(), static_cast<std::size_t>(lu)));
                    // Overwrites the same buffer, so a view given to feed is valid only until this
                    // read.
                    lu = lire(fd, morceau);
                }
                if (lu < 0) {
                    message(cite(nom) + " : " + std::strerror(errno));
                    verificateur.finish();
                    return false;
                }
            }
        } catch (const DocumentError& e) {
            message(e.what());
            return false;
        }
        verificateur.finish();
        return true;
    }

    bool trouve() const { return trouve_; }

private:
    // Retries when a signal interrupts the read. Otherwise returns the byte count, 0 at the end of
    // input, or a negative value with errno set for the caller's message.
    static ssize_t lire(int fd, std::string& morceau) {
        for (;;) {
            const ssize_t n = ::read(fd, morceau.data(), morceau.size());
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }

    bool json_, corriger_;
    TSortie& sortie_;
    bool trouve_ = false;
};

} // namespace

int verifierDocuments(const TLigneCommande& ligneCommande) {
    TSortie sortie;
    TVerification verification(ligneCommande, sortie);
    bool illisible = false;
    if (ligneCommande.valeurs.empty())
        illisible = !verification.verifier("-");
    // The call stands first in the expression so that it runs even after an earlier file failed;
    // the other way round, || would skip the remaining files.
    for (const std::string& nom : ligneCommande.valeurs)
        illisible = !verification.verifier(nom) || illisible;
    sortie.vider();
    // An unreadable file outweighs findings: with one of each, the code is 2, not 3.
    return illisible ? kSortieIllisible : verification.trouve() ? kSortieTrouve : 0;
}

} // namespace lettrane
