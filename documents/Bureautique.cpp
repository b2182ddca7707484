/*
 * Streams one XML entry of a zip archive through expat and rebuilds paragraphs from its events.
 * readOfficeParagraphs feeds chunks to the parser, whose handlers get the Paragraphs object as
 * user data: start() and end() track the nesting, characters() gathers text, and end() hands
 * finished text to the sink. Paragraphs go out as they end, so the sink may have received part of
 * a document before a DocumentError is thrown.
 */
#include "Bureautique.h"

#include "ErreurDocument.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace lettrane {

namespace {

std::string quoted(std::string_view s) {
    return "\xC2\xAB " + std::string(s) + " \xC2\xBB";
}

constexpr const char* kOdfText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kWord = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The paragraphs of the body as they end. Names come as "namespace|local".
class Paragraphs {
public:
    // The sink is held by reference, so the function must outlive this object. A format other than
    // Odt is taken as Word.
    Paragraphs(DocumentFormat format, const std::function<void(std::string_view)>& sink)
        : odt_(format == DocumentFormat::Odt), sink_(sink) {}

    void start(std::string_view name, const XML_Char** attributes) {
        const std::string_view local = localName(name);
        if (!inNamespace(name))
            return;
        if (odt_) {
            if (local == "p" || local == "h") {
                // A counter and not a flag, since paragraphs can nest, as in text boxes: at depth
                // 2 the inner end leaves 1 and delivers nothing, and the inner text goes out with
                // the outer paragraph.
                ++depth_;
            } else if (depth_ > 0 && local == "s") {
                std::size_t count = 1;
                for (const XML_Char** a = attributes; *a != nullptr; a += 2)
                    if (localName(a[0]) == "c")
                        count = std::strtoul(a[1], nullptr, 10);
                // ODF writes a run of spaces as one element: c="5" appends 5, no c appends 1. The
                // cap bounds what a huge count can add.
                text_.append(std::min<std::size_t>(count, 1024), ' ');
            } else if (depth_ > 0 && (local == "tab" || local == "line-break")) {
                text_ += local == "tab" ? '\t' : ' ';
            }
            return;
        }
        if (local == "p")
            ++depth_;
        else if (depth_ > 0 && local == "t")
            inText_ = true;
        else if (depth_ > 0 && (local == "tab" || local == "br" || local == "cr"))
            text_ += local == "tab" ? '\t' : ' ';
    }

    void end(std::string_view name) {
        if (!inNamespace(name))
            return;
        const std::string_view local = localName(name);
        if (!odt_ && local == "t") {
            inText_ = false;
            return;
        }
        if ((local == "p" || (odt_ && local == "h")) && depth_ > 0 && --depth_ == 0) {
            text_ += '\n';
            // The sink gets a view of text_, which is cleared right after: it must copy what it
            // keeps.
            sink_(text_);
            text_.clear();
        }
    }

    void characters(std::string_view s) {
        // In Word, only characters inside t count, which leaves out field codes and the whitespace
        // between elements.
        if (depth_ > 0 && (odt_ || inText_))
            text_.append(s);
    }

private:
    static std::string_view localName(std::string_view name) {
        const std::size_t bar = name.rfind('|');
        return bar == std::string_view::npos ? name : name.substr(bar + 1);
    }
    // start() and end() must filter alike, or depth_ loses its balance: a DrawingML p in a .docx
    // neither raises nor lowers it.
    bool inNamespace(std::string_view name) const {
        const std::size_t bar = name.rfind('|');
        return bar != std::string_view::npos && name.substr(0, bar) == (odt_ ? kOdfText : kWord);
    }

    bool odt_;
    const std::function<void(std::string_view)>& sink_;
    int depth_ = 0;
    bool inText_ = false;
    std::string text_;
};

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct ParserFreer {
    void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

} // namespace

void readOfficeParagraphs(const std::string& path, DocumentFormat format,
                          const std::function<void(std::string_view)>& sink) {
    int error = 0;
    const std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive)
        throw DocumentError(quoted(path) + " ne s'ouvre pas comme une archive .odt ou .docx");
    const char* const entryName =
        format == DocumentFormat::Odt ? "content.xml" : "word/document.xml";
    // Declared after the archive, so destroyed before it: the entry is closed while its archive
    // still exists.
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen(archive.get(), entryName, 0));
    if (!entry)
        throw DocumentError(quoted(path) + " n'a pas de " + entryName);

    const std::unique_ptr<XML_ParserStruct, ParserFreer> parser(XML_ParserCreateNS("UTF-8", '|'));
    Paragraphs paragraphs(format, sink);
    XML_SetUserData(parser.get(), &paragraphs);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            static_cast<Paragraphs*>(data)->start(name, attributes);
        },
        [](void* data, const XML_Char* name) { static_cast<Paragraphs*>(data)->end(name); });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* s, int length) {
        static_cast<Paragraphs*>(data)->characters(
            std::string_view(s, static_cast<std::size_t>(length)));
    });
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), chunk, sizeof chunk);
        if (n < 0)
            throw DocumentError(quoted(path) + " : archive illisible (" + entryName + ")");
        // The empty last read is parsed too, as the final piece: only then can expat report a
        // document that stops with elements still open.
        if (XML_Parse(parser.get(), chunk, static_cast<int>(n), n == 0) == XML_STATUS_ERROR)
            throw DocumentError(quoted(path) + " : XML invalide dans " + entryName + " (ligne " +
                                std::to_string(XML_GetCurrentLineNumber(parser.get())) + ")");
        if (n == 0)
            return;
    }
}

} // namespace lettrane
