// Typed years, dates, rates and fractions (Windows-1252 text as typed, spaces
// and all): each reader gives Failure::None and its value, or the failure
// that says why the text is not one.
#pragma once

#include "AutresSortes.h"
#include "ConversionFailure.h"

#include <cstdint>
#include <string_view>

namespace lettrane {

// «1984»: digits alone, 1 to 9 999.
Failure readYear(std::string_view text, int64_t& year);

// «15/12/2026», «15.12.2026», «2026-12-15» or «15 décembre 2026» («1er» for
// the first day, accents optional), then perhaps a time on the 24-hour
// clock: «14:30» or «14h30», after a space, «à» or the ISO «T».
Failure readDate(std::string_view text, TDate& date);

// «12,5 %», «12,5%», «12,5», «2 ‰»: a decimal number with one of
// `separators`, and perhaps the sign of per cent or per mille.
Failure readPercentage(std::string_view text, std::string_view separators, TDecimal& rate,
                       bool& perMille);

// «3/4», «-3/4», «2 1/2», and the signs «½», «¼», «¾» after a whole part or
// alone.
Failure readFraction(std::string_view text, TFraction& fraction);

} // namespace lettrane
