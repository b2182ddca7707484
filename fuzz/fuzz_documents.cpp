// The document checker on any bytes: fed whole, and fed in pieces whose
// sizes the first byte chooses, it gives the same findings, each inside the
// text, and the corrected copy without corrections is the text itself.
#include "Verificateur.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void verifier(bool condition) {
    if (!condition)
        std::abort();
}

struct Run {
    std::vector<lettrane::Finding> findings;
    std::string copy;
};

Run check(std::string_view text, std::size_t piece) {
    Run run;
    lettrane::DocumentChecker checker(
        [&](const lettrane::Finding& f) { run.findings.push_back(f); },
        [&](std::string_view bytes) { run.copy += bytes; });
    for (std::size_t at = 0; at < text.size(); at += piece)
        checker.feed(text.substr(at, piece));
    checker.finish();
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64 * 97;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Run whole = check(text, text.size() + 1);
    const Run pieces = check(text, piece);
    verifier(whole.findings.size() == pieces.findings.size());
    bool corrected = false;
    for (std::size_t i = 0; i < whole.findings.size(); ++i) {
        const lettrane::Finding& a = whole.findings[i];
        const lettrane::Finding& b = pieces.findings[i];
        verifier(a.offset == b.offset && a.line == b.line && a.column == b.column &&
                 a.words == b.words && a.sort == b.sort);
        verifier(a.offset + a.length <= text.size() && a.line >= 1 && a.column >= 1);
        corrected = corrected || a.correction.has_value();
    }
    verifier(whole.copy == pieces.copy);
    if (!corrected)
        verifier(whole.copy == text);
    return 0;
}
