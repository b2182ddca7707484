// Checks running French text for numbers written twice, in digits and in
// words, that disagree, and for numbers in words that are misspelled or do
// not read. One pass left to right over UTF-8 text fed in chunks of any
// size: prose is skipped cheaply, only spans that start with a digit or a
// number word are looked at closely, and the words go to the reader
// (lecture/). Memory stays a few kilobytes whatever the length of the text;
// lines and columns are counted only as far as the findings need them.
#pragma once

#include "Constat.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lettrane {

struct CheckerOptions {
    // Plain text wraps sentences over lines: a number in words may go on
    // over one line break. A paragraph per line (.odt, .docx) does not.
    bool wrappedLines = true;
};

class DocumentChecker {
public:
    using Options = CheckerOptions;
    using FindingSink = std::function<void(const Finding&)>;
    // Receives the text back, in order, with the misspelled words replaced.
    using CopySink = std::function<void(std::string_view)>;

    explicit DocumentChecker(FindingSink findings, CopySink copy = {},
                             CheckerOptions options = CheckerOptions());
    ~DocumentChecker();
    DocumentChecker(const DocumentChecker&) = delete;
    DocumentChecker& operator=(const DocumentChecker&) = delete;

    void feed(std::string_view utf8);
    // The end of the text: what was held back is checked.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A whole text at once.
std::vector<Finding> checkText(std::string_view utf8);

} // namespace lettrane
