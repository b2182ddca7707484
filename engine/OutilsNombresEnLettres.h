// French words for whole numbers and for amounts of money.
//
// The window hands the engine a signed 64-bit value (or an amount counted in
// ten-thousandths of a unit) and gets back the words as Windows-1252 bytes:
// «zéro» is "z\xE9ro". The engine keeps no state and never fails, so any
// thread may call it. Every larger number is built down a ladder of scale
// words (trillion, milliard, million, mille, cent) to the groups below 100.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The five wording flags, in this order. V80 wins over V80S when both are set.
struct TOptionsLettres {
    bool Feminin = false; // a final "un" is written "une"
    bool V70 = false;     // septante
    bool V80 = false;     // octante
    bool V80S = false;    // huitante
    bool V90 = false;     // nonante
};

// Groups below one hundred. A zero value gives the empty text.
std::string ChiffreEnLettres(int64_t valeur, bool feminin);      // 0 to 9
std::string MoinsDeVingtEnLettres(int64_t valeur, bool feminin); // 0 to 19
std::string MoinsDeCentEnLettres(int64_t valeur, std::string_view suffixePluriel,
                                 const TOptionsLettres& options); // 0 to 99

// The ladder of scale words. A zero value gives the empty text; a value
// outside a function's range gives the empty text too.
std::string CentainesEnLettres(int64_t valeur, std::string_view suffixePluriel,
                               const TOptionsLettres& options);                 // 0 to 999
std::string MilliersEnLettres(int64_t valeur, const TOptionsLettres& options);  // < 10^6
std::string MillionsEnLettres(int64_t valeur, const TOptionsLettres& options);  // < 10^9
std::string MilliardsEnLettres(int64_t valeur, const TOptionsLettres& options); // < 10^18
std::string TrillionsEnLettres(int64_t valeur, const TOptionsLettres& options); // >= 0

// Any whole number: "zéro" for 0, and "moins " before the words of a
// negative value's magnitude.
std::string NombreEnLettres(int64_t valeur, const TOptionsLettres& options);

// The unit name, preceded by "de " or "d'" after a whole number of millions.
std::string UniteMonetaire(std::string_view nom, int64_t nombre);

// An amount in ten-thousandths of a unit: units, unit name, " et ", centimes,
// centime name. What lies below a centime is dropped, never rounded. A
// negative amount of at least one centime is written "moins " followed by the
// words of its magnitude.
std::string MontantEnLettres(int64_t montant, bool femininUnites, bool femininCentimes, bool v70,
                             bool v80, bool v80S, bool v90, std::string_view uniteSingulier,
                             std::string_view unitePluriel, std::string_view centimeSingulier,
                             std::string_view centimePluriel);
