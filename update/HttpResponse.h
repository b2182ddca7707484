// The rules a response must meet to give the version file, applied to what
// libcurl hands over: each status or header line whole, then the body's bytes.
//
// Pure code, so that the tests and the fuzzer can feed it directly. libcurl
// does the transport, the framing of the body and the time bound
// (DataModuleCompareVersion).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lettrane {

class HttpResponse {
public:
    // Longest status or header line, without its line ending.
    static constexpr std::size_t kMaxLineLength = 16384;
    // The version file holds one short line; anything larger is not it.
    static constexpr std::size_t kMaxBodySize = 64 * 1024;

    // One status or header line as received, line ending included. False
    // when the response fails; it then stays failed.
    bool addLine(std::string_view ligne);
    // Body bytes of the final response. False when the response fails.
    bool addBody(std::string_view octets);

    // A final 2xx response without Location, whose header block has ended.
    bool succeeded() const { return state_ == State::Body; }
    const std::string& body() const { return body_; }

private:
    enum class State { StatusLine, InterimHeaders, Headers, Body, Failed };

    bool fail();

    State state_ = State::StatusLine;
    std::string body_;
};

} // namespace lettrane
