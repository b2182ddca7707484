#include "MotsDeNombres.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace lettrane {

namespace {

struct Form {
    std::string text;
    int word;             // forms of one word share it
    uint32_t letters = 0; // which of a to z it holds
};

uint32_t lettersOf(std::string_view word) {
    uint32_t mask = 0;
    for (char c : word)
        if (c >= 'a' && c <= 'z')
            mask |= 1u << (c - 'a');
    return mask;
}

std::vector<Form> makeForms() {
    std::vector<Form> forms;
    for (std::size_t i = 0; i < kCardinalWords.size(); ++i) {
        const std::string_view w = kCardinalWords[i];
        const int id = static_cast<int>(i);
        forms.push_back({std::string(w), id});
        if (takesPlural(w))
            forms.push_back({std::string(w) + 's', id});
        if (i != 0) {
            const std::string stem(ordinalStem(w));
            forms.push_back({stem + "ieme", id});
            forms.push_back({stem + "iemes", id});
        }
    }
    forms.push_back({"une", 1});
    const int premier = static_cast<int>(kCardinalWords.size());
    for (const char* w : {"premier", "premiere", "premiers", "premieres"})
        forms.push_back({w, premier});
    forms.push_back({"virgule", premier + 1});
    for (Form& f : forms)
        f.letters = lettersOf(f.text);
    return forms;
}

// The distance of two words in insertions, deletions, substitutions and
// swaps of two neighbours, or more than `most` when it is.
int distance(std::string_view a, std::string_view b, int most) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    if (std::abs(n - m) > most || n > 24 || m > 24)
        return most + 1;
    int rows[3][25];
    int *before = rows[0], *previous = rows[1], *row = rows[2];
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        int best = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            row[j] = d;
            best = std::min(best, d);
        }
        if (best > most)
            return most + 1;
        std::swap(before, previous);
        std::swap(previous, row);
    }
    return previous[m];
}

// Whether a set of letters holds more than `most` (1 or 2) of them.
constexpr bool moreLettersThan(uint32_t letters, int most) {
    letters &= letters - 1;
    if (most > 1)
        letters &= letters - 1;
    return letters != 0;
}

} // namespace

std::optional<std::string_view> nearNumberWord(std::string_view folded) {
    if (folded.size() < 4 || folded.size() > 16)
        return std::nullopt;
    static const std::vector<Form> forms = makeForms();
    const int most = folded.size() >= 8 ? 2 : 1;
    // Each typing error brings at most one letter in and takes one out: most
    // words of prose are told apart by their letters alone.
    const uint32_t letters = lettersOf(folded);
    // The nearest form; a tie between two words leaves the typo unread.
    const Form* nearest = nullptr;
    int nearestDistance = most + 1;
    bool tie = false;
    for (const Form& f : forms) {
        if (moreLettersThan(letters & ~f.letters, most) ||
            moreLettersThan(f.letters & ~letters, most))
            continue;
        const int d = distance(folded, f.text, most);
        if (d > nearestDistance ||
            (d == nearestDistance && nearest != nullptr && nearest->word == f.word))
            continue;
        tie = d == nearestDistance;
        if (!tie) {
            nearest = &f;
            nearestDistance = d;
        }
    }
    if (nearest == nullptr || tie || nearestDistance == 0)
        return std::nullopt;
    return nearest->text;
}

} // namespace lettrane
