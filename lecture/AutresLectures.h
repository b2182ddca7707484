// Years, dates, rates and fractions in words, read back: the text is cut at
// the words that are not numbers («décembre», «pour cent», «tiers»...) and
// each piece of numbers goes to the reader of whole numbers (Analyse.h).
#pragma once

#include "Lecture.h"

#include <string>
#include <string_view>

namespace lettrane::detail {

// Reads `text` as a year in the hundreds style («dix-neuf cent quatre-vingt-
// quatre») or with «mil», a date, a rate or a fraction. False when it is none
// of them: the text is then read as any other number.
bool analyseOtherKind(std::string_view text, Reading& reading);

// A cardinal of 1 000 to 9 999 whose «cent» or «vingt» ends it bare, as a
// year writes it («mille neuf cent quatre-vingt»), becomes a year.
void readBareYear(std::string_view text, Reading& reading);

// The canonical words and the digits of these kinds.
void appendOtherCanonical(std::string& out, const Reading& reading, TOrthographe orthographe);
void appendOtherDigits(std::string& out, const Reading& reading);

} // namespace lettrane::detail
