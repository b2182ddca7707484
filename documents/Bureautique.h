// The text of word-processor documents, paragraph by paragraph: .odt
// (content.xml) and .docx (word/document.xml), opened with libzip and read
// as an XML stream with expat, so that no whole document tree is ever held.
// Which reader a file needs, from its name and its first bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lettrane {

enum class DocumentFormat { Text, Odt, Docx };

// The format of the file `name` whose first bytes are `head`. Throws
// DocumentError, naming the file, for a PDF, another archive or a binary.
DocumentFormat formatOf(std::string_view name, std::string_view head);

// Each paragraph of the body, empty ones included, then "\n", to `sink`.
// Throws DocumentError.
void readOfficeParagraphs(const std::string& path, DocumentFormat format,
                          const std::function<void(std::string_view)>& sink);

} // namespace lettrane
