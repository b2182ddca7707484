/*
 * Turns a finding into one diagnostic for people or one JSON object for tools, both built by
 * appending to a string. The JSON form carries the fields apart, with null for absent ones, while
 * the diagnostic keeps what its sort needs. Neither prints the byte offset and length.
 */
#include "Rapport.h"

#include <cstdio>

namespace lettrane {

namespace {

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Absent and empty stay distinct: null against "".
void appendJsonOptional(std::string& out, const std::optional<std::string>& s) {
    if (s)
        appendJsonString(out, *s);
    else
        out += "null";
}

std::string quoted(std::string_view s) {
    return "\xC2\xAB " + std::string(s) + " \xC2\xBB";
}

} // namespace

std::string_view sortName(FindingSort sort) {
    switch (sort) {
    case FindingSort::Desaccord:
        return "desaccord";
    case FindingSort::Orthographe:
        return "orthographe";
    case FindingSort::Illisible:
        return "illisible";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string formatFinding(std::string_view file, const Finding& f) {
    std::string out(file);
    out += ':' + std::to_string(f.line) + ':' + std::to_string(f.column) + ": ";
    switch (f.sort) {
    case FindingSort::Desaccord:
        // An absent value prints as nothing here, where value() would throw.
        out += "erreur: d\xC3\xA9saccord : les chiffres valent " + f.digits.value_or("") +
               ", les lettres " + quoted(f.words) + " valent " + f.value.value_or("");
        break;
    case FindingSort::Orthographe:
        // The words are not quoted separately, since the detail already shows each one beside its
        // correction.
        out += "attention: orthographe : " + f.detail;
        break;
    case FindingSort::Illisible:
        out += "erreur: illisible : " + quoted(f.words) + " : " + f.detail;
        break;
    }
    out += '\n';
    return out;
}

std::string formatFindingJson(std::string_view file, const Finding& f) {
    std::string out = "{\"fichier\": ";
    appendJsonString(out, file);
    out += ", \"ligne\": " + std::to_string(f.line);
    out += ", \"colonne\": " + std::to_string(f.column);
    out += ", \"sorte\": ";
    appendJsonString(out, sortName(f.sort));
    out += ", \"chiffres\": ";
    appendJsonOptional(out, f.digits);
    out += ", \"lettres\": ";
    appendJsonString(out, f.words);
    out += ", \"valeur\": ";
    appendJsonOptional(out, f.value);
    out += ", \"correction\": ";
    appendJsonOptional(out, f.correction);
    out += ", \"raison\": ";
    appendJsonString(out, f.detail);
    out += "}\n";
    return out;
}

} // namespace lettrane
