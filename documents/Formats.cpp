/*
 * Chooses a reader by checking the file name's ending against the first bytes. A word-processor
 * format needs both its ending and the zip signature; what is neither that nor a PDF must pass as
 * UTF-8 to be read as text, whatever its name. An empty head therefore gives Text, unless the name
 * ends in .pdf.
 */
#include "Bureautique.h"

#include "ErreurDocument.h"

namespace lettrane {

namespace {

using namespace std::string_view_literals;

std::string quoted(std::string_view s) {
    return "\xC2\xAB " + std::string(s) + " \xC2\xBB";
}

// Ignores ASCII case in `name` only, so `ending` must be in lower case: "ACTE.DOCX" matches
// ".docx".
bool endsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = name[name.size() - ending.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i])
            return false;
    }
    return true;
}

// Valid UTF-8 as far as it goes; a sequence cut by the end of `head` is
// taken as whole.
bool looksLikeUtf8(std::string_view head) {
    std::size_t i = 0;
    while (i < head.size()) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == 0)
            return false;
        // The lead byte gives the sequence's length: 0xC3 gives 2. Continuation bytes, 0xC0, 0xC1
        // and 0xF5 and above cannot start a character and give 0.
        std::size_t n = c < 0x80                ? 1
                        : c >= 0xC2 && c < 0xE0 ? 2
                        : c >= 0xE0 && c < 0xF0 ? 3
                        : c >= 0xF0 && c < 0xF5 ? 4
                                                : 0;
        if (n == 0)
            return false;
        for (std::size_t k = 1; k < n; ++k) {
            if (i + k >= head.size())
                return true;
            if ((static_cast<unsigned char>(head[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

} // namespace

DocumentFormat formatOf(std::string_view name, std::string_view head) {
    const bool zip = head.starts_with("PK\x03\x04"sv);
    if (endsWith(name, ".odt") && zip)
        return DocumentFormat::Odt;
    if (endsWith(name, ".docx") && zip)
        return DocumentFormat::Docx;
    // Tested before the UTF-8 check, since the start of a PDF may be plain ASCII and would pass as
    // text.
    if (head.starts_with("%PDF-") || endsWith(name, ".pdf"))
        throw DocumentError(quoted(name) + " est un PDF : lisez-en le texte avec pdftotext "
                                           "(pdftotext fichier.pdf - | lettrane-cli --verifier)");
    if (zip || !looksLikeUtf8(head))
        throw DocumentError(quoted(name) +
                            " n'est ni un texte UTF-8, ni un document .odt ou .docx");
    return DocumentFormat::Text;
}

} // namespace lettrane
