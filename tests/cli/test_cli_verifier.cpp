// lettrane-cli --verifier: findings in the compilers' form or as JSON lines,
// the exit codes, standard input, the corrected copy, and a PDF through
// pdftotext.
#include "Lancement.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Findings repeat the path as it was given on the command line, so the expected texts are built
// from this same string. Their line and column numbers depend on the documents in that directory:
// an edit there can shift them.
const std::string kDossier = DOCUMENTS_DIR;

// Binary mode keeps CRLF and a BOM as they are on disk. A file that can't be opened gives an empty
// string, not an error.
std::string lireFichier(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LettraneCliVerifier, FindingsInTheCompilersForm) {
    const std::string facture = kDossier + "/facture.md";
    const Resultat r = lancer({"--verifier", facture});
    // With --verifier alone the findings are the normal output and go to standard output, in the
    // order of the text. A spelling is "attention", a disagreement between digits and words
    // "erreur".
    EXPECT_EQ(r.sortie, facture +
                            ":10:43: attention: orthographe : \u00ab six cents \u00bb \u2192 "
                            "\u00ab six cent \u00bb (accord de cent)\n" +
                            facture +
                            ":11:17: erreur: d\u00e9saccord : les chiffres valent 500,00 EUR, "
                            "les lettres \u00ab cinq cent cinquante euros \u00bb valent 550,00 "
                            "EUR\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.code, 3);
}

TEST(LettraneCliVerifier, JsonLinesFromStandardInput) {
    const std::string texte = "Soit quatre vingt euros.\nUne somme de cent cent euros.\n"
                              "cent cinquante euros (105 \u20ac)\n";
    // The raw strings need the delimiter j because the JSON itself contains a parenthesis followed
    // by a quote, which would end a plain raw string. The newlines are ordinary literals, since a
    // raw string would keep the backslash.
    const std::string attendu =
        R"j({"fichier": "<stdin>", "ligne": 1, "colonne": 6, "sorte": "orthographe", )j"
        R"j("chiffres": null, "lettres": "quatre vingt euros", "valeur": "80,00 EUR", )j"
        R"j("correction": "quatre-vingts euros", "raison": "« quatre vingt » → « quatre-vingts » )j"
        R"j((accord de vingt, trait d'union)"})j"
        "\n"
        R"j({"fichier": "<stdin>", "ligne": 2, "colonne": 14, "sorte": "illisible", )j"
        R"j("chiffres": null, "lettres": "cent cent euros", "valeur": null, "correction": null, )j"
        R"j("raison": "« cent » inattendu (position 6)"})j"
        "\n"
        R"j({"fichier": "<stdin>", "ligne": 3, "colonne": 1, "sorte": "desaccord", )j"
        R"j("chiffres": "105,00 EUR", "lettres": "cent cinquante euros", "valeur": "150,00 EUR", )j"
        R"j("correction": null, "raison": ""})j"
        "\n";
    // No file name and "-" both mean standard input, reported as <stdin>, and the order of the
    // options doesn't matter.
    for (const auto& arguments : {std::vector<std::string>{"--verifier", "--format=json"},
                                  std::vector<std::string>{"--format=json", "--verifier", "-"}}) {
        const Resultat r = lancer(arguments, texte);
        EXPECT_EQ(r.sortie, attendu);
        EXPECT_EQ(r.code, 3);
    }
}

TEST(LettraneCliVerifier, ExitCodes) {
    // The process id keeps test processes running at the same time from sharing a file.
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("lettrane-" + std::to_string(getpid()) + "-contrat.pdf"))
                                .string();
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the program opens it. The header line alone is enough for it to be taken as a
    // PDF.
    std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n";
    const struct {
        const char* nom;
        std::vector<std::string> arguments;
        std::string entree;
        int code;
        std::string erreurs; // the start of standard error
    } cas[] = {
        {"nothing found", {"--verifier"}, "la somme de 20 \u20ac (vingt euros)\n", 0, ""},
        {"a finding", {"--verifier"}, "20 \u20ac (vingt et un euros)\n", 3, ""},
        {"a file missing, the others checked",
         {"--verifier", "/nonexistent/contrat.txt", kDossier + "/contrat.txt"},
         "",
         2,
         "lettrane-cli: \u00ab /nonexistent/contrat.txt \u00bb : No such file"},
        {"a PDF",
         {"--verifier", pdf},
         "",
         2,
         "lettrane-cli: \u00ab " + pdf + " \u00bb est un PDF : lisez-en le texte avec pdftotext"},
        {"--format without --verifier",
         {"--format=json", "vingt"},
         "",
         1,
         "lettrane-cli: --format ne vaut qu'avec --verifier"},
        {"an unknown format",
         {"--verifier", "--format=xml"},
         "",
         1,
         "lettrane-cli: format inconnu pour --format"},
        {"--verifier with --lire",
         {"--verifier", "--lire"},
         "",
         1,
         "lettrane-cli: --verifier ne se combine qu'avec --corriger et --format"},
    };
    for (const auto& c : cas) {
        const Resultat r = lancer(c.arguments, c.entree);
        EXPECT_EQ(r.code, c.code) << c.nom;
        // `rfind` from index 0 can match at the start only, which makes this a prefix test. An
        // empty prefix matches any text, so those rows check the exit code alone.
        EXPECT_EQ(r.erreurs.rfind(c.erreurs, 0), 0u) << c.nom << ": " << r.erreurs;
    }
    std::filesystem::remove(pdf);
    // The findings of the file that could be read still come.
    const Resultat r =
        lancer({"--verifier", "/nonexistent/contrat.txt", kDossier + "/contrat.txt"});
    // This document has a finding, yet the same arguments ended in 2 above: an unreadable file
    // outranks the 3 for findings.
    EXPECT_NE(r.sortie.find("contrat.txt:15:38: erreur: d\u00e9saccord"), std::string::npos);
}

// The text comes back byte for byte, BOM and CRLF kept, with only the
// misspelled words replaced; a disagreement is left as it is.
TEST(LettraneCliVerifier, CorrectedCopy) {
    const std::string acte = lireFichier(kDossier + "/acte.txt");
    std::string attendu = acte;
    // The trailing " (" ties the search to the words standing before a parenthesis, and the
    // replacement adds a single "s". Every other byte of the expected copy comes from the file
    // itself.
    const std::string faute = "sept-mille-huit-cent (";
    attendu.replace(attendu.find(faute), faute.size(), "sept-mille-huit-cents (");
    const Resultat r = lancer({"--verifier", "--corriger", kDossier + "/acte.txt"});
    EXPECT_EQ(r.sortie, attendu);
    // With --corriger standard output holds the corrected copy, so the findings move to standard
    // error.
    EXPECT_EQ(r.erreurs, kDossier + "/acte.txt:5:17: attention: orthographe : \u00ab huit-cent "
                                    "\u00bb \u2192 \u00ab huit-cents \u00bb (accord de cent)\n");
    EXPECT_EQ(r.code, 3);

    const std::string texte = "Pay\u00e9 : 105 \u20ac (cent cinquante euros).\r\n";
    const Resultat desaccord = lancer({"--verifier", "--corriger"}, texte);
    // Nothing tells whether 105 or 150 is the right amount, so the copy equals the input, CRLF
    // included, and the code is still 3.
    EXPECT_EQ(desaccord.sortie, texte);
    EXPECT_EQ(desaccord.code, 3);

    EXPECT_EQ(lancer({"--verifier", "--corriger", "a.txt", "b.txt"}).code, 1);
}

// A PDF of two lines, made here: its text through pdftotext.
std::string pdfDe(const std::vector<std::string>& lignes) {
    // TL sets the line height that each T* moves down by. The lines go unescaped into PDF strings,
    // which allows balanced parentheses such as those of the amounts; a lone parenthesis or a
    // backslash would break the string.
    std::string contenu = "BT /F1 11 Tf 14 TL 40 700 Td";
    for (const std::string& ligne : lignes)
        contenu += " (" + ligne + ") Tj T*";
    contenu += " ET";
    // An object's number is its index plus one, and references such as "4 0 R" rely on it, so the
    // order can't change without them.
    const std::vector<std::string> objets = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(contenu.size()) + " >>\nstream\n" + contenu + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < objets.size(); ++i) {
        // The offset is taken before the object is appended, because the cross-reference table
        // must point at its first byte.
        positions.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objets[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t p : positions) {
        char entree[24];
        // A table entry must be exactly 20 bytes: 10 digits, a space, 5 digits, a space, "n", then
        // a space and a newline. The buffer leaves room for the terminating null.
        std::snprintf(entree, sizeof entree, "%010zu 00000 n \n", p);
        pdf += entree;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objets.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

TEST(LettraneCliVerifier, PdfThroughPdftotext) {
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("lettrane-" + std::to_string(getpid()) + ".pdf");
    std::ofstream(pdf, std::ios::binary)
        << pdfDe({"Le loyer est de 850 EUR (huit cent cinquante euros).",
                  "Le depot est de 1 700 EUR (mille sept cent euros)."});
    // Adjacent literals are joined without a space, so a launcher that isn't empty must bring its
    // own at the end.
    const std::string commande =
        "pdftotext -q " + pdf.string() + " - | " LETTRANE_TEST_LAUNCHER LETTRANE_CLI " --verifier";
    FILE* tube = popen(commande.c_str(), "r");
    ASSERT_NE(tube, nullptr);
    std::string sortie;
    char morceau[4096];
    for (std::size_t n; (n = std::fread(morceau, 1, sizeof morceau, tube)) > 0;)
        sortie.append(morceau, n);
    // The status of a shell pipeline is that of its last command, here the checker and not
    // pdftotext.
    const int etat = pclose(tube);
    std::filesystem::remove(pdf);
    // The first line agrees and is spelled correctly, so it gives nothing. In the second, "1 700"
    // is read as 1700 and matches the words, which leaves the spelling; column 28 is where "mille"
    // starts, though the message quotes "sept cent".
    EXPECT_EQ(sortie, "<stdin>:2:28: attention: orthographe : \u00ab sept cent \u00bb \u2192 "
                      "\u00ab sept cents \u00bb (accord de cent)\n");
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 3) << etat;
}

} // namespace
