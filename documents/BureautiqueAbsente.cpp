// A build without libzip or expat (the cross-build) reads no word-processor
// document, and says so.
#include "Bureautique.h"

#include "ErreurDocument.h"

namespace lettrane {

void readOfficeParagraphs(const std::string& path, DocumentFormat,
                          const std::function<void(std::string_view)>&) {
    throw DocumentError("\xC2\xAB " + path +
                        " \xC2\xBB : cette version de Lettrane ne lit pas les .odt ni les .docx");
}

} // namespace lettrane
