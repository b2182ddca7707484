// What checking a document finds: plain data, printed by the formatters of
// Rapport.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lettrane {

enum class FindingSort {
    Desaccord,   // the digits and the words of a pair are different values
    Orthographe, // the words read as a number but are not spelled right
    Illisible,   // words that look like a number but do not read as one
};

// Texts are UTF-8.
struct Finding {
    FindingSort sort = FindingSort::Desaccord;
    uint64_t line = 0, column = 0;   // from 1; the column in characters
    uint64_t offset = 0, length = 0; // the words' bytes in the text (the pair's for a disagreement)
    std::optional<std::string> digits;     // the digits' value as the reader writes values
    std::string words;                     // as written
    std::optional<std::string> value;      // the words' value, as the reader writes it
    std::optional<std::string> correction; // the words spelled right
    // Orthographe: each correction, «written → right (rule)», joined by "; ".
    // Illisible: why the words do not read.
    std::string detail;
};

} // namespace lettrane
