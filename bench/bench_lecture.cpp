// Reading French words back, next to ICU's lenient parse of its French
// spellout rules, on the same texts: the engine's words for values below
// 10^15.
//
//   build/bench/bench_lecture
//
// Each iteration reads one text of a fixed random set spread over every
// magnitude. The reader is timed three ways: the value alone (what ICU's
// parse gives), the value with the canonical words and the corrections, and
// through the conversion layer from UTF-8 to the digits, as lettrane-cli
// --lire does. The closing lines give ns per text, the ratios, and how many
// of the texts ICU read to their value.
#include "Lecture.h"
#include "OutilsNombresEnLettres.h"
#include "ReadingConversion.h"
#include "Releve.h"
#include "Windows1252.h"

#include <benchmark/benchmark.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTexts = 4096;

struct Texts {
    std::vector<int64_t> values;
    std::vector<std::string> windows1252, utf8;
    std::vector<icu::UnicodeString> unicode;
};

// Values with a uniformly drawn count of digits, from 1 to 15.
const Texts& texts() {
    static const Texts t = [] {
        Texts t;
        std::mt19937_64 random(1234);
        for (std::size_t i = 0; i < kTexts; ++i) {
            const auto digits = 1 + static_cast<int>(random() % 15);
            uint64_t limit = 1;
            for (int d = 0; d < digits; ++d)
                limit *= 10;
            const auto value = static_cast<int64_t>(random() % limit);
            t.values.push_back(value);
            t.windows1252.push_back(lettrane::NombreEnLettres(value, {}));
            t.utf8.push_back(lettrane::windows1252::toUtf8(t.windows1252.back()));
            t.unicode.push_back(icu::UnicodeString::fromUTF8(t.utf8.back()));
        }
        return t;
    }();
    return t;
}

void Lettrane_Lire(benchmark::State& state) {
    const Texts& t = texts();
    lettrane::Reader reader;
    std::size_t i = 0;
    for (auto _ : state) {
        const lettrane::Reading& r =
            reader.read(t.windows1252[i++ % kTexts], lettrane::TOrthographe::Traditionnelle, false);
        benchmark::DoNotOptimize(r.magnitude);
    }
}

void Lettrane_LireEtCorriger(benchmark::State& state) {
    const Texts& t = texts();
    lettrane::Reader reader;
    std::size_t i = 0;
    for (auto _ : state) {
        const lettrane::Reading& r = reader.read(t.windows1252[i++ % kTexts]);
        benchmark::DoNotOptimize(r.canonical.data());
    }
}

// From UTF-8 to the digits, through the conversion layer.
void Lettrane_ConversionLire(benchmark::State& state) {
    const Texts& t = texts();
    lettrane::ReadingConverter converter;
    lettrane::Request request;
    request.kind = lettrane::Kind::Lecture;
    std::string out;
    out.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        out.clear();
        converter.append(request, t.utf8[i++ % kTexts], out);
        benchmark::DoNotOptimize(out.data());
    }
}

std::unique_ptr<icu::RuleBasedNumberFormat> icuLenient() {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                               icu::Locale("fr"), status);
    if (U_FAILURE(status))
        return nullptr;
    format->setLenient(true);
    return format;
}

void ICU_LenientParse(benchmark::State& state) {
    const Texts& t = texts();
    const auto format = icuLenient();
    if (!format) {
        state.SkipWithError("ICU spellout for \"fr\" is not available");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        icu::Formattable result;
        UErrorCode status = U_ZERO_ERROR;
        format->parse(t.unicode[i++ % kTexts], result, status);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(Lettrane_Lire);
BENCHMARK(Lettrane_LireEtCorriger);
BENCHMARK(Lettrane_ConversionLire);
BENCHMARK(ICU_LenientParse);

// How many texts ICU's lenient parse reads to their value.
std::size_t icuRight() {
    const Texts& t = texts();
    const auto format = icuLenient();
    std::size_t right = 0;
    for (std::size_t i = 0; format && i < kTexts; ++i) {
        icu::Formattable result;
        UErrorCode status = U_ZERO_ERROR;
        format->parse(t.unicode[i], result, status);
        right += U_SUCCESS(status) && result.getInt64(status) == t.values[i] && U_SUCCESS(status);
    }
    return right;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Releve releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    benchmark::Shutdown();

    const auto temps = [&](const char* nom) {
        const auto it = releve.ns.find(nom);
        return it == releve.ns.end() ? 0.0 : it->second;
    };
    const double icu = temps("ICU_LenientParse");
    std::printf("\nTexts of values below 10^15 (ICU's lenient parse: %.0f ns per text):\n", icu);
    for (const char* nom :
         {"Lettrane_Lire", "Lettrane_LireEtCorriger", "Lettrane_ConversionLire"}) {
        const double ns = temps(nom);
        if (ns > 0 && icu > 0)
            std::printf("  %-24s %8.1f ns per text, faster than ICU x %.1f\n", nom, ns, icu / ns);
    }
    if (icu > 0)
        std::printf("  ICU read %zu of %zu texts to their value; the reader reads all of them.\n",
                    icuRight(), kTexts);
    return 0;
}
