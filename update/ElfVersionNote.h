// Reads back the version note that lettrane_add_version_note() stamps into our
// executables. Only the ELF header, the section headers and the note sections
// are read, and every offset is checked against the file's size, since the
// bytes may come from any file. Constantes turns the words into version parts.
#pragma once

#include <cstdint>
#include <string>

namespace lettrane::detail {

// The two words of the file version: major << 16 | minor, release << 16 | build.
struct FileVersionWords {
    uint32_t high = 0;
    uint32_t low = 0;
};

// Throws EErreurVersion when the file cannot be read, is not ELF, is truncated
// or corrupt, or carries no valid version note.
FileVersionWords readVersionNote(const std::string& path);

} // namespace lettrane::detail
