#include "IniStore.h"

#include "SignedInteger.h"
#include "Trim.h"

#include <algorithm>

namespace lettrane::detail {

namespace {

// Section and key names are compared upper-cased. ASCII upper-casing is enough:
// the names this program looks up are ASCII, and no other Windows-1252 letter
// upper-cases to an ASCII one.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

// The key of a line is its text before the first "="; a line without one has none.
std::optional<std::string_view> keyOf(std::string_view ligne) {
    const auto egal = ligne.find('=');
    if (egal == std::string_view::npos)
        return std::nullopt;
    return ligne.substr(0, egal);
}

} // namespace

IniStore::IniStore(std::string_view texte) {
    Section* courante = nullptr;
    while (!texte.empty()) {
        // A line ends at CR LF, at a lone CR or at a lone LF.
        const auto fin = texte.find_first_of("\r\n");
        std::string_view ligne = texte.substr(0, fin);
        if (fin == std::string_view::npos) {
            texte = {};
        } else {
            const bool crlf =
                texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n';
            texte.remove_prefix(fin + (crlf ? 2 : 1));
        }

        ligne = trimmed(ligne);
        if (ligne.empty() || ligne.front() == ';')
            continue;
        if (ligne.front() == '[' && ligne.back() == ']') {
            sections_.push_back({std::string(trimmed(ligne.substr(1, ligne.size() - 2))), {}});
            courante = &sections_.back();
            continue;
        }
        if (courante == nullptr)
            continue;
        if (const auto cle = keyOf(ligne)) {
            std::string rangee(trimmed(*cle));
            rangee += '=';
            rangee += trimmed(ligne.substr(cle->size() + 1));
            courante->lines.push_back(std::move(rangee));
        } else {
            courante->lines.emplace_back(ligne);
        }
    }
}

// When a name occurs more than once, the last occurrence is the one that counts.
std::size_t IniStore::findSection(std::string_view name) const {
    for (std::size_t i = sections_.size(); i-- > 0;)
        if (sameName(sections_[i].name, name))
            return i;
    return kNone;
}

std::size_t IniStore::findLine(const Section& s, std::string_view key) {
    for (std::size_t i = s.lines.size(); i-- > 0;) {
        const auto cle = keyOf(s.lines[i]);
        if (cle && sameName(*cle, key))
            return i;
    }
    return kNone;
}

std::optional<std::string_view> IniStore::value(std::string_view section,
                                                std::string_view key) const {
    const std::size_t is = findSection(section);
    if (is == kNone)
        return std::nullopt;
    const Section& s = sections_[is];
    const std::size_t il = findLine(s, key);
    if (il == kNone)
        return std::nullopt;
    return std::string_view(s.lines[il]).substr(key.size() + 1);
}

void IniStore::setValue(std::string_view section, std::string_view key, std::string_view valeur) {
    std::string rangee(key);
    rangee += '=';
    rangee += valeur;

    std::size_t is = findSection(section);
    if (is == kNone) {
        sections_.push_back({std::string(section), {}});
        is = sections_.size() - 1;
    }
    Section& s = sections_[is];
    const std::size_t il = findLine(s, key);
    if (il == kNone)
        s.lines.push_back(std::move(rangee));
    else
        s.lines[il] = std::move(rangee);
}

std::string IniStore::text() const {
    std::string texte;
    for (const auto& s : sections_) {
        texte += '[';
        texte += s.name;
        texte += "]\r\n";
        for (const auto& ligne : s.lines) {
            texte += ligne;
            texte += "\r\n";
        }
        texte += "\r\n";
    }
    return texte;
}

int32_t readInteger(std::optional<std::string_view> texte, int32_t defaut) {
    // Spaces may come first, and eight hexadecimal digits at most fill the 32
    // bits: from 80000000 up they are negative.
    constexpr lettrane::IntegerRule regle{32, true, lettrane::HexDigits::All};
    if (!texte)
        return defaut;
    if (const auto valeur = lettrane::parseSignedInteger(*texte, regle))
        return static_cast<int32_t>(*valeur);
    return defaut;
}

} // namespace lettrane::detail
