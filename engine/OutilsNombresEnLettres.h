// French words for whole numbers, ordinals and amounts of money.
//
// Callers hand the engine a signed 64-bit value (or an amount counted in
// ten-thousandths of a unit) and get back the words as Windows-1252 bytes:
// «zéro» is "z\xE9ro". The engine keeps no state and never fails, so any
// thread may call it. Every larger number is built down a ladder of scale
// words (trillion, milliard, million, mille, cent) to the groups below 100.
// The Ajouter... functions append to a caller's buffer, so that a batch
// reuses one buffer; the functions returning a new text call them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lettrane {

// Spelling of compound numbers: traditional, or the 1990 rectified spelling
// (hyphens between every numeral word).
enum class TOrthographe { Traditionnelle, Rectifiee1990 };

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

// The names and genders of a currency, how many digits of the amount its
// subunit counts: 2 for centimes, 3 for millimes, 0 for a currency without
// subunit (up to 4, the ten-thousandths that amounts hold), and how many
// subunits make a unit when that is not 10^chiffres: the ariary has 5
// iraimbilanja, typed as tenths of a unit (1,4 is one ariary and two
// iraimbilanja).
struct TMonnaie {
    std::string_view uniteSingulier, unitePluriel, centimeSingulier, centimePluriel;
    bool femininUnites = false, femininCentimes = false;
    int chiffres = 2;
    int rapport = 0; // 0: 10^chiffres; otherwise a divisor of 10 000
};
// euro/euros and franc/francs with centime/centimes, all masculine, as the
// window has always written them.
extern const TMonnaie MonnaieEuro;
extern const TMonnaie MonnaieFranc;

// Appending core: appends the words to `sortie` (Windows-1252 bytes), never
// allocates when `sortie` already has the capacity. The named functions call it.
// A batch that keeps a few hundred bytes to spare in its buffer (reserve) has
// the words written straight into it, without a copy.
void AjouterNombreEnLettres(std::string& sortie, int64_t valeur, TOptionsLettres options,
                            TOrthographe orthographe = TOrthographe::Traditionnelle);
// The same words written from `debut`, which has kPlaceNombreEnLettres bytes
// of room, counted with the fixed-size copies that may pass their end; gives
// the end of the words. For a caller that keeps its own buffer.
inline constexpr std::size_t kPlaceNombreEnLettres = 360;
char* EcrireNombreEnLettres(char* debut, int64_t valeur, const TOptionsLettres& options,
                            TOrthographe orthographe = TOrthographe::Traditionnelle);
// The amount as MontantEnLettres writes it, with the currency's names,
// genders and subunit digits; options.Feminin is ignored. The subunits are
// the amount's next digits, the rest dropped; a currency without subunit
// writes no " et ..." part. `sansZero` leaves out a zero part: «mille euros»,
// «cinquante centimes», and «zéro euro» for nothing at all.
void AjouterMontantEnLettres(std::string& sortie, int64_t montant /* ten-thousandths */,
                             const TMonnaie& monnaie, TOptionsLettres options,
                             TOrthographe orthographe = TOrthographe::Traditionnelle,
                             bool sansZero = false);

// Ordinals: valeur >= 1 only; for 0 or a negative value nothing is appended
// (callers check first). options.Feminin turns «premier» into «première»;
// `pluriel` adds the plural "s" («premiers», «vingt et unièmes»).
void AjouterOrdinalEnLettres(std::string& sortie, int64_t valeur, TOptionsLettres options,
                             TOrthographe orthographe = TOrthographe::Traditionnelle,
                             bool pluriel = false);
std::string OrdinalEnLettres(int64_t valeur, TOptionsLettres options,
                             TOrthographe orthographe = TOrthographe::Traditionnelle,
                             bool pluriel = false);

// The abbreviated ordinal, digits without grouping and plain letters: «1er»,
// «1re», «2e», «1ers», «1res», «2es». valeur >= 1 only, as above.
void AjouterOrdinalAbrege(std::string& sortie, int64_t valeur, bool feminin, bool pluriel = false);

// A decimal number as typed: the integer part, then the digits after the
// separator, of which there may be none.
struct TDecimal {
    bool negatif = false;     // a "-" was typed: «moins zéro virgule cinq»
    uint64_t entier = 0;      // the integer part's magnitude, up to 2^63
    uint64_t decimales = 0;   // the digits after the separator, as one number
    int chiffresDecimaux = 0; // how many digits follow the separator, 0 to 18
};

// The integer part as a cardinal, then « virgule », then each leading zero
// after the separator as «zéro» and the remaining digits as one cardinal:
// 0,05 is «zéro virgule zéro cinq», 1,50 «un virgule cinquante». "moins"
// comes first when the sign is "-" and some digit is not zero.
// options.Feminin is ignored.
void AjouterDecimalEnLettres(std::string& sortie, const TDecimal& nombre, TOptionsLettres options,
                             TOrthographe orthographe = TOrthographe::Traditionnelle);
std::string DecimalEnLettres(const TDecimal& nombre, TOptionsLettres options,
                             TOrthographe orthographe = TOrthographe::Traditionnelle);

} // namespace lettrane
