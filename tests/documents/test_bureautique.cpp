// The contract as .odt and .docx, made here with libzip: the same findings as
// the text, a paragraph to a line; and the files of other types refused with
// their name.
#include "Bureautique.h"
#include "ErreurDocument.h"
#include "Verificateur.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lettrane;

// Binary mode hands over the bytes as stored. A file that cannot be opened gives an empty string,
// so a wrong DOCUMENTS_DIR shows up later, as a wrong number of findings.
std::string readFile(const std::string& name) {
    std::ifstream in(std::string(DOCUMENTS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Empty lines inside the text are kept, which holds paragraph n on line n of the original. A final
// newline adds no extra line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Covers what element content needs. Quotes are left as they are, so the result is not fit for an
// attribute value.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// Each line a paragraph; the words of each split over two runs or spans,
// and two spaces written the ODF way, so that the reader joins them back.
std::string odtContent(const std::vector<std::string>& lines) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                      R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
                      "<office:automatic-styles/><office:body><office:text>";
    for (const std::string& line : lines) {
        // The first space at or after the middle: in "abc def" the search starts at 3 and finds 3,
        // giving "abc" and " def". An empty line also gives npos, so it has to be tested first; it
        // still becomes a paragraph, or the later line numbers would shift. A line with no space
        // in its second half becomes a heading, which the reader must count as a paragraph too.
        const std::size_t half = line.find(' ', line.size() / 2);
        if (line.empty())
            xml += "<text:p/>";
        else if (half == std::string::npos)
            xml += "<text:h>" + escaped(line) + "</text:h>";
        else
            xml += "<text:p>" + escaped(line.substr(0, half)) + "<text:span> " +
                   escaped(line.substr(half + 1)) + "</text:span></text:p>";
    }
    return xml + "</office:text></office:body></office:document-content>";
}

std::string docxDocument(const std::vector<std::string>& lines) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (const std::string& line : lines) {
        const std::size_t half = line.find(' ', line.size() / 2);
        // The properties put markup without text ahead of the runs, which must add nothing to the
        // paragraph read back.
        xml += "<w:p><w:pPr><w:jc w:val=\"both\"/></w:pPr>";
        // The space between the halves opens the second run, and xml:space="preserve" marks it as
        // text to keep; were it dropped, two words would merge. An empty line takes the first
        // branch and still counts as a paragraph.
        if (half == std::string::npos)
            xml += "<w:r><w:t>" + escaped(line) + "</w:t></w:r>";
        else
            xml += "<w:r><w:t>" + escaped(line.substr(0, half)) +
                   "</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"> " +
                   escaped(line.substr(half + 1)) + "</w:t></w:r>";
        xml += "</w:p>";
    }
    return xml + "<w:sectPr/></w:body></w:document>";
}

// Owns a fresh directory for one test. The destructor removes it with its contents, even when a
// failed ASSERT leaves the test early, so paths built with operator/ are good only while the
// object lives.
class TemporaryDir {
public:
    TemporaryDir() {
        // mkdtemp needs six X at the end and overwrites them in place, hence a local string that
        // can be modified.
        std::string pattern = (std::filesystem::temp_directory_path() / "lettrane-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Returns void because the ASSERT macros leave by a plain return. A failed one ends this function
// only; the calling test goes on.
void writeArchive(const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip does not copy it. The
        // bytes are read when the archive is closed, so entries must outlive zip_close.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    // Closing is what writes the archive to disk, so its result is checked like the others.
    ASSERT_EQ(zip_close(archive), 0);
}

// Feeds the paragraphs one by one to a checker whose first callback fills out; the second is
// empty, as no corrected copy is wanted. Each finding is reduced to line, column and words, the
// form the test also gives to the findings of the plain text.
std::vector<std::string> findingsOf(const std::string& path, DocumentFormat format) {
    std::vector<std::string> out;
    DocumentChecker checker(
        [&](const Finding& f) {
            out.push_back(std::to_string(f.line) + ':' + std::to_string(f.column) + ' ' + f.words);
        },
        {}, CheckerOptions{false});
    readOfficeParagraphs(path, format, [&](std::string_view p) { checker.feed(p); });
    checker.finish();
    return out;
}

TEST(OfficeDocuments, ParagraphsGiveTheTextsFindings) {
    const std::string contract = readFile("contrat.txt");
    const std::vector<std::string> lines = linesOf(contract);
    std::vector<std::string> expected;
    for (const Finding& f : checkText(contract))
        expected.push_back(std::to_string(f.line) + ':' + std::to_string(f.column) + ' ' + f.words);
    // Fixes the count first, so that the comparisons below cannot succeed on lists that are all
    // empty.
    ASSERT_EQ(expected.size(), 3u);

    TemporaryDir dir;
    const std::string odt = dir / "contrat.odt";
    const std::string docx = dir / "contrat.docx";
    writeArchive(odt, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                       {"content.xml", odtContent(lines)}});
    writeArchive(docx,
                 {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", docxDocument(lines)}});
    // Both calls pass the same four bytes, the zip signature, so only the name can tell the two
    // formats apart.
    EXPECT_EQ(formatOf(odt, "PK\x03\x04"), DocumentFormat::Odt);
    EXPECT_EQ(formatOf(docx, "PK\x03\x04"), DocumentFormat::Docx);
    EXPECT_EQ(findingsOf(odt, DocumentFormat::Odt), expected);
    EXPECT_EQ(findingsOf(docx, DocumentFormat::Docx), expected);

    // An archive without its text.
    const std::string empty = dir / "vide.docx";
    // The archive itself opens, but has no word/document.xml. That must raise DocumentError rather
    // than pass for a document with no findings.
    writeArchive(empty, {{"autre.xml", "<a/>"}});
    EXPECT_THROW(findingsOf(empty, DocumentFormat::Docx), DocumentError);
}

TEST(OfficeDocuments, OtherTypesRefusedWithTheirName) {
    // None of these files exists: formatOf judges by the name and first bytes it is given.
    // archive.zip starts like an .odt and is refused all the same. In the last row E9 is followed
    // by a plain letter, which is not valid UTF-8; that letter is written \x63 because a bare "c"
    // would be taken into the escape before it.
    const struct {
        const char* name;
        const char* head;
        const char* message;
    } cases[] = {
        {"contrat.pdf", "%PDF-1.4", "\u00ab contrat.pdf \u00bb est un PDF"},
        {"photo.jpg", "\xFF\xD8\xFF\xE0", "\u00ab photo.jpg \u00bb n'est ni un texte UTF-8"},
        {"archive.zip", "PK\x03\x04", "\u00ab archive.zip \u00bb n'est ni un texte UTF-8"},
        {"latin1.txt", "somme de cent \xE9\x63us", "\u00ab latin1.txt \u00bb n'est ni"},
    };
    for (const auto& c : cases) {
        try {
            formatOf(c.name, c.head);
            ADD_FAILURE() << c.name;
        } catch (const DocumentError& e) {
            // rfind with position 0 can match only at the start, so the message has to begin with
            // the expected words and may go on freely.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // C3 opens a two-byte character whose second byte is absent. A head may be cut anywhere in the
    // text, so an unfinished character at its end does not make the file something else.
    EXPECT_EQ(formatOf("notes.md", "# Titre \xC3"), DocumentFormat::Text);
    EXPECT_EQ(formatOf("", "\xEF\xBB\xBFtexte"), DocumentFormat::Text);
}

} // namespace
