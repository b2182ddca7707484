#include "MotsDeNombres.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace lettrane {

namespace {

struct Form {
    std::string text;
    int word; // forms of one word share it
};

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

} // namespace

std::optional<std::string_view> nearNumberWord(std::string_view folded) {
    if (folded.size() < 4)
        return std::nullopt;
    static const std::vector<Form> forms = makeForms();
    const int most = folded.size() >= 8 ? 2 : 1;
    // The nearest form; a tie between two words leaves the typo unread.
    const Form* nearest = nullptr;
    int nearestDistance = most + 1;
    bool tie = false;
    for (const Form& f : forms) {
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
