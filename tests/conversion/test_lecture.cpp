// Reading through the conversion layer: UTF-8 in, the digits or the
// canonical words out, the corrections and the refusal kept for the caller.
#include "ReadingConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lettrane;

// One converter serves three reads in a row, so each call must replace what the previous one left
// in reading(). The text out is emptied between calls so that each expectation sees one result
// alone.
TEST(ConversionLecture, DigitsOrCanonicalWords) {
    ReadingConverter converter;
    Request request;
    request.kind = Kind::Lecture;
    std::string out;
    // The literal is cut after \x99 because a hex escape takes in every hex digit that follows,
    // and the "e" of "euros" is one.
    EXPECT_EQ(converter.append(request,
                               "Deux millions d\xE2\x80\x99"
                               "euros et cinquante centimes",
                               out),
              Failure::None);
    EXPECT_EQ(out, "2000000,50 EUR");
    ASSERT_NE(converter.reading(), nullptr);

    request.corriger = true;
    request.orthographe = TOrthographe::Rectifiee1990;
    out.clear();
    EXPECT_EQ(converter.append(request, "neuf cent quatre-vingt", out), Failure::None);
    EXPECT_EQ(out, "neuf-cent-quatre-vingts");
    const Reading* reading = converter.reading();
    ASSERT_NE(reading, nullptr);
    // Checked with ASSERT because the next lines index element 0. A single record covers the whole
    // phrase and names both rules broken.
    ASSERT_EQ(reading->corrections.size(), 1u);
    EXPECT_EQ(reading->corrections[0].written, "neuf cent quatre-vingt");
    EXPECT_EQ(reading->corrections[0].rule, "trait d'union, accord de vingt");

    // A blank text is no failure and gives nothing.
    out.clear();
    EXPECT_EQ(converter.append(request, "  \t", out), Failure::None);
    EXPECT_EQ(out, "");
}

TEST(ConversionLecture, RefusalWithTheWordAndItsPosition) {
    ReadingConverter converter;
    Request request;
    request.kind = Kind::Lecture;
    std::string out = "avant";
    // The position counts bytes: "z", two for the accented letter, "r", "o" and the space make 6,
    // the first "cent". Counted in characters it would be 5.
    EXPECT_EQ(converter.append(request, "z\xC3\xA9ro cent cent", out), Failure::NotWords);
    EXPECT_EQ(out, "avant");
    EXPECT_EQ(converter.reading(), nullptr);
    ASSERT_NE(converter.refusal(), nullptr);
    EXPECT_EQ(converter.refusal()->word(), "cent");
    EXPECT_EQ(converter.refusal()->position(), 6u);
    EXPECT_STREQ(failureReason(Failure::NotWords), "n'est pas un nombre en lettres");
    // convert gives the same sentence for NotWords and Unreadable, with the accent as the single
    // byte E9. Only append tells the two failures apart.
    EXPECT_EQ(convert(request, "cent cent"), "Ce texte n'est pas un nombre \xE9"
                                             "crit en lettres...");
    // Not UTF-8 at all.
    EXPECT_EQ(converter.append(request, "\xFF", out), Failure::Unreadable);
    EXPECT_EQ(convert(request, "\xFF"), "Ce texte n'est pas un nombre \xE9"
                                        "crit en lettres...");
}

} // namespace
