/*
 * Runs a response through a state machine that ends in Body or Failed. addLine goes from the
 * status line through the headers to the empty line that opens the body; after a 100 response it
 * waits for another status line instead. addBody accepts bytes only once the body is open. Each
 * broken rule goes through fail(), and no call leaves Failed.
 */
#include "HttpResponse.h"

#include <optional>

namespace lettrane {

namespace {

// Takes off one LF, then one CR before it, so both "\r\n" and a bare "\n" are handled and a line
// without an ending is kept whole.
std::string_view withoutLineEnding(std::string_view ligne) {
    if (ligne.ends_with('\n'))
        ligne.remove_suffix(1);
    if (ligne.ends_with('\r'))
        ligne.remove_suffix(1);
    return ligne;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// «HTTP/1.1 200 OK»: the three digits after the protocol and one space, then
// a space or the end. Anything else has no numeric code.
std::optional<int> statusCode(std::string_view ligne) {
    if (!ligne.starts_with("HTTP/"))
        return std::nullopt;
    const auto espace = ligne.find(' ');
    if (espace == std::string_view::npos)
        return std::nullopt;
    const std::string_view reste = ligne.substr(espace + 1);
    // The size is tested first, so the indexing stays in range: a line that stops at its space
    // leaves an empty rest and has no code.
    if (reste.size() < 3 || !isDigit(reste[0]) || !isDigit(reste[1]) || !isDigit(reste[2]) ||
        (reste.size() > 3 && reste[3] != ' '))
        return std::nullopt;
    return (reste[0] - '0') * 100 + (reste[1] - '0') * 10 + (reste[2] - '0');
}

// ASCII case and blanks before the colon do not count, so "LOCATION :" matches as well.
bool isLocation(std::string_view ligne) {
    constexpr std::string_view kLocation = "location";
    const auto deuxPoints = ligne.find(':');
    if (deuxPoints == std::string_view::npos)
        return false;
    std::string_view nom = ligne.substr(0, deuxPoints);
    while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t'))
        nom.remove_suffix(1);
    if (nom.size() != kLocation.size())
        return false;
    for (std::size_t i = 0; i < kLocation.size(); ++i) {
        const char c = nom[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kLocation[i])
            return false;
    }
    return true;
}

} // namespace

bool HttpResponse::fail() {
    state_ = State::Failed;
    // Bytes gathered before the failure are dropped, so body() never returns part of a failed
    // response.
    body_.clear();
    return false;
}

bool HttpResponse::addLine(std::string_view ligneRecue) {
    const std::string_view ligne = withoutLineEnding(ligneRecue);
    if (ligne.size() > kMaxLineLength)
        return fail();

    switch (state_) {
    case State::StatusLine: {
        const std::optional<int> code = statusCode(ligne);
        // 100 Continue is skipped; every other code but a 2xx fails.
        if (!code || (*code != 100 && (*code < 200 || *code > 299)))
            return fail();
        state_ = *code == 100 ? State::InterimHeaders : State::Headers;
        return true;
    }
    case State::InterimHeaders:
    case State::Headers:
        if (isLocation(ligne))
            return fail();
        if (ligne.empty())
            state_ = state_ == State::InterimHeaders ? State::StatusLine : State::Body;
        return true;
    case State::Body:
        // Trailer lines of a chunked body.
        return !isLocation(ligne) || fail();
    case State::Failed:
        break;
    }
    return fail();
}

bool HttpResponse::addBody(std::string_view octets) {
    // body_ never grows past kMaxBodySize, so the subtraction cannot wrap below zero, whereas a
    // sum of the two sizes could overflow.
    if (state_ != State::Body || octets.size() > kMaxBodySize - body_.size())
        return fail();
    body_.append(octets);
    return true;
}

} // namespace lettrane
