/*
 * Finds the version stamped into an ELF file by looking for one particular note in its note
 * sections. readVersionNote takes the byte order and the 32- or 64-bit layout from the
 * identification bytes, then findInSections walks the section table, findInNotes the notes of one
 * section, and decodeRecord extracts the two version words. File refuses ranges outside the file,
 * and multi-byte fields pass through ByteOrder before use. Bad input leaves through fail as an
 * EErreurVersion, so a returned value comes from a matching note with the expected signature.
 */
#include "ElfVersionNote.h"

#include "ErreurVersion.h"
#include "FileDescriptor.h"
#include "Windows1252.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace lettrane::detail {

namespace {

using namespace windows1252::literals;

// These must match cmake/LettraneVersionNote.c.in.
constexpr std::string_view kNoteName{"Lettrane\0", 9};
constexpr uint32_t kNoteType = 1;
constexpr uint32_t kSignature = 0xFEEF04BD;
// A record must hold at least 8 words, 32 bytes, though only words 0, 2 and 3 are read.
constexpr std::size_t kRecordWords = 8;
constexpr std::size_t kSignatureWord = 0;
constexpr std::size_t kFileVersionHighWord = 2;
constexpr std::size_t kFileVersionLowWord = 3;

// Name size, descriptor size and type: 12 bytes in both ELF classes.
constexpr uint64_t kNoteHeaderSize = 3 * sizeof(uint32_t);

const char* const kUnreadable = "Lecture du fichier impossible";
const char* const kNotElf = "Le fichier n'est pas un exécutable ELF"_w1252;
const char* const kCorrupt = "Fichier ELF tronqué ou corrompu"_w1252;
const char* const kNoNote = "Le fichier ne porte aucune version";
const char* const kBadRecord = "Information de version invalide";

// Being noreturn lets findInSections and readVersionNote end on a call to it without returning a
// value.
[[noreturn]] void fail(const char* message) {
    throw EErreurVersion(message);
}

// A regular file read by offset; every read must lie inside the file.
class File {
public:
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat etat {};
        if (!fd_.isOpen() || ::fstat(fd_.get(), &etat) != 0 || !S_ISREG(etat.st_mode))
            fail(kUnreadable);
        size_ = static_cast<uint64_t>(etat.st_size);
    }

    uint64_t size() const { return size_; }

    std::vector<unsigned char> read(uint64_t offset, uint64_t count) const {
        // Compares by subtraction because offset + count could wrap. With a size of 100, offset 90
        // and count 20 fail since 20 > 10; the first test keeps the difference from going below
        // zero.
        if (offset > size_ || count > size_ - offset)
            fail(kCorrupt);
        std::vector<unsigned char> bytes(count);
        std::size_t done = 0;
        // pread may deliver less than asked, so each turn resumes at done. A count of zero skips
        // the loop and gives an empty vector.
        while (done < count) {
            const ssize_t n = ::pread(fd_.get(), bytes.data() + done, count - done,
                                      static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            // Nothing read before the end means the file shrank under us.
            if (n <= 0)
                fail(kUnreadable);
            done += static_cast<std::size_t>(n);
        }
        return bytes;
    }

private:
    lettrane::FileDescriptor fd_;
    uint64_t size_ = 0;
};

// Takes the lowest byte of value and pushes it into swapped, once per byte: 0x1234 gives 0x34,
// then 0x3412.
template <std::unsigned_integral T> T swapBytes(T value) {
    T swapped = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        swapped = static_cast<T>((swapped << 8) | (value & 0xFF));
        value = static_cast<T>(value >> 8);
    }
    return swapped;
}

// Fields of the file are in its own byte order, which need not be ours.
class ByteOrder {
public:
    explicit ByteOrder(bool fileIsBigEndian)
        : swap_(fileIsBigEndian != (std::endian::native == std::endian::big)) {}

    template <std::unsigned_integral T> T operator()(T value) const {
        return swap_ ? swapBytes(value) : value;
    }

    // Copies with memcpy because the offset need not be aligned for a uint32_t. Nothing is checked
    // here: the caller must know that four bytes lie at offset.
    uint32_t wordAt(const std::vector<unsigned char>& bytes, uint64_t offset) const {
        uint32_t word;
        std::memcpy(&word, bytes.data() + offset, sizeof word);
        return (*this)(word);
    }

private:
    bool swap_;
};

template <typename T> T structAt(const std::vector<unsigned char>& bytes, uint64_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The 9-byte name after a 12-byte header ends at 21, and (21 + 3) / 4 * 4 = 24; a value already
// aligned stays put.
uint64_t alignUp(uint64_t value, uint64_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

FileVersionWords decodeRecord(const std::vector<unsigned char>& section, uint64_t offset,
                              uint32_t size, ByteOrder order) {
    // findInNotes has checked that size bytes lie inside the section, so this minimum keeps the
    // word reads below in bounds.
    if (size < kRecordWords * sizeof(uint32_t))
        fail(kBadRecord);
    const auto word = [&](std::size_t index) {
        return order.wordAt(section, offset + index * sizeof(uint32_t));
    };
    if (word(kSignatureWord) != kSignature)
        fail(kBadRecord);
    return {word(kFileVersionHighWord), word(kFileVersionLowWord)};
}

// Walks the notes of one note section; true with `found` filled when ours is there.
bool findInNotes(const std::vector<unsigned char>& section, uint64_t alignment, ByteOrder order,
                 FileVersionWords& found) {
    // Never exceeds section.size(), thanks to the min at the end of the loop, so the subtraction
    // in the condition cannot wrap.
    uint64_t position = 0;
    // Fewer bytes than a note header at the end are padding.
    while (section.size() - position >= kNoteHeaderSize) {
        const uint32_t nameSize = order.wordAt(section, position);
        const uint32_t descSize = order.wordAt(section, position + 4);
        const uint32_t type = order.wordAt(section, position + 8);
        const uint64_t nameAt = position + kNoteHeaderSize;
        // The 32-bit sizes are added in 64 bits, so they cannot wrap. The name ends at or before
        // descAt, so the next check also covers the memcmp.
        const uint64_t descAt = alignUp(nameAt + nameSize, alignment);
        if (descAt > section.size() || descSize > section.size() - descAt)
            fail(kCorrupt);
        if (type == kNoteType && nameSize == kNoteName.size() &&
            std::memcmp(section.data() + nameAt, kNoteName.data(), kNoteName.size()) == 0) {
            // A matching note settles the search: if its record is invalid, this throws instead of
            // trying later notes.
            found = decodeRecord(section, descAt, descSize, order);
            return true;
        }
        // The last note may end without its padding.
        position = std::min<uint64_t>(alignUp(descAt + descSize, alignment), section.size());
    }
    return false;
}

template <typename Ehdr, typename Shdr>
FileVersionWords findInSections(const File& file, ByteOrder order) {
    const auto header = structAt<Ehdr>(file.read(0, sizeof(Ehdr)), 0);
    const uint64_t tableOffset = order(header.e_shoff);
    const uint64_t entrySize = order(header.e_shentsize);
    const uint64_t count = order(header.e_shnum);
    // No section table, or 65280 sections or more (the count then lies
    // elsewhere): ours never have that many, so neither can hold our note.
    if (tableOffset == 0 || count == 0)
        fail(kNoNote);
    if (entrySize < sizeof(Shdr))
        fail(kCorrupt);

    // Both are 16-bit fields, so the size cannot overflow; read() checks it
    // lies inside the file.
    const auto table = file.read(tableOffset, count * entrySize);
    for (uint64_t i = 0; i < count; ++i) {
        // Entries may be longer than Shdr, so the step is entrySize and only the leading fields
        // are copied.
        const auto section = structAt<Shdr>(table, i * entrySize);
        if (order(section.sh_type) != SHT_NOTE)
            continue;
        // Notes are 4-byte aligned, except in sections aligned on 8 bytes.
        const uint64_t alignment = order(section.sh_addralign) == 8 ? 8 : 4;
        const auto notes = file.read(order(section.sh_offset), order(section.sh_size));
        FileVersionWords found;
        if (findInNotes(notes, alignment, order, found))
            return found;
    }
    fail(kNoNote);
}

} // namespace

FileVersionWords readVersionNote(const std::string& path) {
    const File file(path);
    // Capped at the file size, so that a short file gets its own error below: under 4 bytes it is
    // not ELF, and with the right magic but under 16 bytes it is truncated.
    const auto ident = file.read(0, std::min<uint64_t>(file.size(), EI_NIDENT));
    if (ident.size() < SELFMAG || std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0)
        fail(kNotElf);
    if (ident.size() < EI_NIDENT)
        fail(kCorrupt);

    const unsigned char data = ident[EI_DATA];
    if (data != ELFDATA2LSB && data != ELFDATA2MSB)
        fail(kCorrupt);
    const ByteOrder order(data == ELFDATA2MSB);
    switch (ident[EI_CLASS]) {
    case ELFCLASS64:
        return findInSections<Elf64_Ehdr, Elf64_Shdr>(file, order);
    case ELFCLASS32:
        return findInSections<Elf32_Ehdr, Elf32_Shdr>(file, order);
    default:
        fail(kCorrupt);
    }
}

} // namespace lettrane::detail
