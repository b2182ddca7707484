// The in-memory copy of an INI file: sections in file order, each with its
// lines in file order. Parsing and printing only; the file itself is read and
// replaced by SettingsFile. Texts are bytes, looked up without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane::detail {

class IniStore {
public:
    IniStore() = default;
    // Comments, blank lines and lines before the first header are dropped.
    explicit IniStore(std::string_view texte);

    // The value after the first "=" of the last line with that key in the
    // last section of that name.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // Replaces that line, key spelt as given, or appends one to that section,
    // or appends the section at the end of the store.
    void setValue(std::string_view section, std::string_view key, std::string_view valeur);

    // Every line ends with CR LF, and every section with an empty line.
    std::string text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t findSection(std::string_view name) const;
    static std::size_t findLine(const Section& s, std::string_view key);

    std::vector<Section> sections_;
};

// The integer in an INI value, or the default when the text is not one.
int32_t readInteger(std::optional<std::string_view> texte, int32_t defaut);

} // namespace lettrane::detail
