// What the reader corrected: the written words aligned with the canonical
// ones, word for word, and each difference named by its rule.
#pragma once

#include "Lecture.h"
#include "Mots.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lettrane::detail {

struct Words {
    std::string_view text;
    const std::vector<Token>& tokens;
};

// `traditional`: the canonical words' tokens in the traditional spelling,
// whose hyphens say which words make one compound («quatre-vingts»); a
// correction shows whole compounds. `table` is a buffer kept by the caller.
void listCorrections(const Words& written, const Words& canonical,
                     const std::vector<Token>& traditional, std::vector<uint16_t>& table,
                     std::vector<Correction>& out);

} // namespace lettrane::detail
