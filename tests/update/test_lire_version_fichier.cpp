/*
 * Checks what LireVersionFichier returns or throws for real programs, damaged copies of one of
 * them and small ELF images assembled byte by byte. Byte vectors go through lireOctets, which
 * writes a temporary file, has lire read it and deletes it. Since lire turns both a version and an
 * EErreurVersion into a string, one equality test covers success and failure alike. ElfBuilder
 * gathers notes first and lays out the file in build; patch then spoils single header fields of a
 * valid result.
 */
#include "Constantes.h"

#include "../common/Latin1.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

using namespace lettrane;

namespace {

using Octets = std::vector<unsigned char>;

// "1.2.3.4", or the failure's message.
std::string lire(const std::string& chemin) {
    // Only EErreurVersion becomes text. Any other exception leaves lire and fails the running
    // test, so an unexpected kind of failure can't pass for a refusal.
    try {
        const auto v = LireVersionFichier(chemin);
        return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) +
               "." + std::to_string(v[3]);
    } catch (const EErreurVersion& e) {
        return e.what();
    }
}

// The texts are compared byte for byte with what(), so the expected ones go through latin1 too.
const std::string kIllisible = latin1("Lecture du fichier impossible");
const std::string kPasElf = latin1("Le fichier n'est pas un exécutable ELF");
const std::string kCorrompu = latin1("Fichier ELF tronqué ou corrompu");
const std::string kSansVersion = latin1("Le fichier ne porte aucune version");
const std::string kInvalide = latin1("Information de version invalide");

Octets contenu(const std::string& chemin) {
    // A file that can't be opened gives an empty vector, not an error; callers have to check the
    // size.
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

std::string ecrire(const std::string& nom, const Octets& octets) {
    const std::string chemin = testing::TempDir() + "lettrane_" + nom;
    // The stream is a temporary, destroyed at the end of this statement. The bytes are therefore
    // flushed and the file closed before the path is handed to a reader.
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()),
               static_cast<std::streamsize>(octets.size()));
    return chemin;
}

std::string lireOctets(const std::string& nom, const Octets& octets) {
    const std::string chemin = ecrire(nom, octets);
    const std::string resultat = lire(chemin);
    std::filesystem::remove(chemin);
    return resultat;
}

TEST(LireVersionFichier, StampedPrograms) {
    struct Ligne {
        const char* chemin;
        std::string attendu;
    };
    const Ligne lignes[] = {
        {"/proc/self/exe", "1.0.0.7"},
        {FIXTURE_VERSION_255, "255.255.255.255"},
        {FIXTURE_VERSION_0, "0.0.0.0"}, // and not its product version 9.9.9.9
        {FIXTURE_VERSION_256, latin1("Erreur version supérieure à 255")},
        {FIXTURE_VERSION_ABSENTE, kSansVersion},
    };
    for (const auto& ligne : lignes)
        EXPECT_EQ(lire(ligne.chemin), ligne.attendu) << ligne.chemin;
}

TEST(LireVersionFichier, FilesThatHoldNoVersion) {
    EXPECT_EQ(lire(testing::TempDir() + "lettrane_absent"), kIllisible);
    // A directory exists but can't be read as a file, so it counts as unreadable, not as a file of
    // the wrong format.
    EXPECT_EQ(lire(testing::TempDir()), kIllisible);
    EXPECT_EQ(lireOctets("vide", {}), kPasElf);
    EXPECT_EQ(lireOctets("texte", {'1', '.', '0', '.', '0', '.', '7', '\n'}), kPasElf);

    const Octets programme = contenu(FIXTURE_VERSION_255);
    // Guards the cuts below: with a missing fixture the vector would be empty, and size() - 1
    // would wrap round to a huge value.
    ASSERT_GT(programme.size(), 1000u);
    // Even the 10-byte cut keeps the four magic bytes, so the expected answer is a damaged ELF
    // file, not a foreign one. The second cut stops one byte short of a full 64-bit header.
    for (const std::size_t taille :
         {std::size_t{10}, sizeof(Elf64_Ehdr) - 1, programme.size() / 2, programme.size() - 1}) {
        const Octets tronque(programme.begin(),
                             programme.begin() + static_cast<std::ptrdiff_t>(taille));
        EXPECT_EQ(lireOctets("tronque", tronque), kCorrompu) << "cut at " << taille;
    }
}

// Writes a small ELF file, in either class and byte order, with one note
// section: just enough for the reader to walk.
class ElfBuilder {
public:
    ElfBuilder(bool is64, bool bigEndian, uint64_t alignment = 4)
        : is64_(is64), bigEndian_(bigEndian), alignment_(alignment) {}

    ElfBuilder& note(std::string_view name, uint32_t type, const std::vector<uint32_t>& desc) {
        return note(name, type, desc, static_cast<uint32_t>(desc.size() * 4));
    }

    // declaredDescSize goes into the note's header only; the bytes written still come from desc. A
    // test can thus announce a description longer than the one present.
    ElfBuilder& note(std::string_view name, uint32_t type, const std::vector<uint32_t>& desc,
                     uint32_t declaredDescSize) {
        words({static_cast<uint32_t>(name.size()), declaredDescSize, type});
        notes_.insert(notes_.end(), name.begin(), name.end());
        // Padding counts from the start of the section. For a 4-byte name and a one-word
        // description, the note ends at 20 bytes with alignment 4, but at 24 with alignment 8,
        // which moves the next note.
        pad(notes_, alignment_);
        words(desc);
        pad(notes_, alignment_);
        return *this;
    }

    // Bare words, for notes no toolchain would write.
    ElfBuilder& words(const std::vector<uint32_t>& values) {
        for (const uint32_t value : values)
            put(notes_, value, 4);
        return *this;
    }

    // Layout: file header, notes, zero padding, then a table of two section headers. Fields are
    // appended without offsets, so the order and widths of the put calls must follow the ELF
    // structures exactly.
    Octets build() const {
        // Addresses, offsets and sizes take 8 bytes in the 64-bit class and 4 in the 32-bit one;
        // the fixed-width fields don't change.
        const int w = is64_ ? 8 : 4;
        const uint64_t headerSize = is64_ ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
        const uint64_t entrySize = is64_ ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
        Octets file = {ELFMAG0,
                       ELFMAG1,
                       ELFMAG2,
                       ELFMAG3,
                       static_cast<unsigned char>(is64_ ? ELFCLASS64 : ELFCLASS32),
                       static_cast<unsigned char>(bigEndian_ ? ELFDATA2MSB : ELFDATA2LSB),
                       EV_CURRENT};
        file.resize(EI_NIDENT);
        Octets table;
        table.resize(entrySize); // the null section
        put(table, 0, 4);        // name
        put(table, SHT_NOTE, 4);
        put(table, SHF_ALLOC, w);
        put(table, 0, w); // address
        put(table, headerSize, w);
        put(table, notes_.size(), w);
        put(table, 0, 4); // link
        put(table, 0, 4); // info
        put(table, alignment_, w);
        put(table, 0, w); // entry size

        // Rounds up to a multiple of 8. One note with a 9-byte name and an 8-word record takes 12
        // + 12 + 32 = 56 bytes: the table starts at 64 + 56 = 120 in 64-bit, and at 112 instead of
        // 108 in 32-bit.
        const uint64_t tableOffset = (headerSize + notes_.size() + 7) / 8 * 8;
        put(file, ET_EXEC, 2);
        put(file, EM_NONE, 2);
        put(file, EV_CURRENT, 4);
        put(file, 0, w); // entry
        put(file, 0, w); // program headers
        put(file, tableOffset, w);
        put(file, 0, 4); // flags
        put(file, headerSize, 2);
        put(file, 0, 2); // program header size
        put(file, 0, 2); // program header count
        put(file, entrySize, 2);
        put(file, 2, 2); // section count
        put(file, 0, 2); // no section names
        file.insert(file.end(), notes_.begin(), notes_.end());
        file.resize(tableOffset);
        file.insert(file.end(), table.begin(), table.end());
        return file;
    }

private:
    void put(Octets& out, uint64_t value, int width) const {
        // Writes 0x0102 on two bytes as 02 01 in little-endian and 01 02 in big-endian.
        for (int i = 0; i < width; ++i) {
            const int shift = bigEndian_ ? 8 * (width - 1 - i) : 8 * i;
            out.push_back(static_cast<unsigned char>(value >> shift));
        }
    }

    static void pad(Octets& out, uint64_t alignment) {
        while (out.size() % alignment != 0)
            out.push_back(0);
    }

    bool is64_;
    bool bigEndian_;
    uint64_t alignment_;
    Octets notes_;
};

// The explicit length keeps the final NUL in the view; built from the literal alone, it would stop
// after 8 characters.
constexpr std::string_view kNom{"Lettrane\0", 9};

std::vector<uint32_t> record(uint32_t major, uint32_t minor, uint32_t release, uint32_t build) {
    // Two 16-bit parts share each word: 1, 2, 3, 4 gives 0x00010002 and 0x00030004. The pair is
    // written twice in the record.
    const uint32_t high = major << 16 | minor, low = release << 16 | build;
    return {0xFEEF04BD, 0x00010000, high, low, high, low, 0x3F, 0};
}

// Overwrites a little-endian field of a built 64-bit file.
Octets patch(Octets file, std::size_t offset, uint64_t value, std::size_t width) {
    // at() throws when an offset falls outside the file, so a wrong offset fails the test instead
    // of corrupting memory.
    for (std::size_t i = 0; i < width; ++i)
        file.at(offset + i) = static_cast<unsigned char>(value >> (8 * i));
    return file;
}

TEST(LireVersionFichier, HandBuiltFiles) {
    const Octets valide = ElfBuilder(true, false).note(kNom, 1, record(1, 2, 3, 4)).build();
    // The table's two headers end the file, so its start is found by counting back from the end;
    // the note section is the second entry, after the null one.
    const std::size_t tableOffset = valide.size() - 2 * sizeof(Elf64_Shdr);
    const std::size_t noteSection = tableOffset + sizeof(Elf64_Shdr);
    auto withoutSignature = record(1, 2, 3, 4);
    withoutSignature[0] = 0xFEEF04BE;

    struct Ligne {
        const char* nom;
        Octets fichier;
        std::string attendu;
    };
    // Several values sit where careless arithmetic would wrap. A table offset of
    // 0xFFFFFFFFFFFFFFF0 plus two 64-byte headers gives 112 in 64 bits, which lies inside the
    // 248-byte file. A name size of 0xFFFFFFFF rounded up to 4 gives 0 in 32 bits. The short
    // record keeps the right signature, so its length alone is at fault.
    const Ligne lignes[] = {
        {"64-bit little-endian", valide, "1.2.3.4"},
        {"32-bit big-endian", ElfBuilder(false, true).note(kNom, 1, record(1, 2, 3, 4)).build(),
         "1.2.3.4"},
        {"after another owner's note",
         ElfBuilder(true, false)
             .note({"GNU\0", 4}, 3, {1, 2, 3, 4, 5})
             .note(kNom, 1, record(5, 6, 7, 8))
             .build(),
         "5.6.7.8"},
        {"section aligned on 8 bytes",
         ElfBuilder(true, false, 8)
             .note({"GNU\0", 4}, 5, {1})
             .note(kNom, 1, record(5, 6, 7, 8))
             .build(),
         "5.6.7.8"},
        {"name without its NUL",
         ElfBuilder(true, false).note("Lettrane", 1, record(1, 2, 3, 4)).build(), kSansVersion},
        {"another type", ElfBuilder(true, false).note(kNom, 2, record(1, 2, 3, 4)).build(),
         kSansVersion},
        {"no section table", patch(valide, offsetof(Elf64_Ehdr, e_shoff), 0, 8), kSansVersion},
        {"wrong signature", ElfBuilder(true, false).note(kNom, 1, withoutSignature).build(),
         kInvalide},
        {"record too short",
         ElfBuilder(true, false).note(kNom, 1, {0xFEEF04BD, 0, 0x10002}).build(), kInvalide},
        {"description past its section",
         ElfBuilder(true, false).note(kNom, 1, record(1, 2, 3, 4), 0xFFFFFFF0).build(), kCorrompu},
        {"name past its section", ElfBuilder(true, false).words({0xFFFFFFFF, 0, 1}).build(),
         kCorrompu},
        {"section past the end of the file",
         patch(valide, noteSection + offsetof(Elf64_Shdr, sh_size), 0x10000, 8), kCorrompu},
        {"section table past the end of the file",
         patch(valide, offsetof(Elf64_Ehdr, e_shoff), 0xFFFFFFFFFFFFFFF0, 8), kCorrompu},
        {"section headers too small", patch(valide, offsetof(Elf64_Ehdr, e_shentsize), 8, 2),
         kCorrompu},
        {"more sections than the file holds",
         patch(valide, offsetof(Elf64_Ehdr, e_shnum), 0xFEFF, 2), kCorrompu},
        {"unknown byte order", patch(valide, EI_DATA, 3, 1), kCorrompu},
    };
    // Each row reuses the same file name, which works because lireOctets removes the file before
    // the next row is written.
    for (const auto& ligne : lignes)
        EXPECT_EQ(lireOctets("construit", ligne.fichier), ligne.attendu) << ligne.nom;
}

} // namespace
