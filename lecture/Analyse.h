// The grammar of one number in words, over the tokens of Mots.h: which kind
// of number the text is and its value. Lenient where the form of a word is
// concerned (the canonical words and the corrections come afterwards), strict
// about the order of the words: a text that is not one number is refused at
// the first word that cannot stand where it does.
#pragma once

#include "Lecture.h"
#include "Mots.h"
#include "NomsDesDevises.h"

#include <string_view>
#include <vector>

namespace lettrane::detail {

// Throws ReadingError. The result's canonical words and corrections are left
// empty.
// `folded` holds the tokens' folded forms.
void analyse(std::string_view text, std::string_view folded, const std::vector<Token>& tokens,
             Reading& reading);

} // namespace lettrane::detail
