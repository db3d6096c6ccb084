/*
 * Pins the conversion between UTF-8 and UTF-16 with tables of literal pairs. Well-formed text must
 * convert exactly in both directions, while broken input on either side becomes U+FFFD and the
 * valid characters around it survive.
 */
#include "framework/sdk/Utf16.h"

#include <gtest/gtest.h>

using PkTools::Utf16;

namespace {

struct RoundTrip {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// The last row passes explicit lengths because a plain literal would end at the NUL and leave just
// "a".
const RoundTrip kRoundTrips[] = {
    {"empty", "", u""},
    {"ascii", "exit", u"exit"},
    {"two-byte", "é", u"\u00E9"},
    {"chinese", "客服信息", u"客服信息"},
    {"emoji outside the BMP", "😀", u"\U0001F600"},
    {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
};

TEST(Utf16Test, ConvertsBothWays) {
    for (const RoundTrip& text : kRoundTrips) {
        EXPECT_EQ(Utf16::fromUtf8(text.utf8), text.utf16) << text.name;
        EXPECT_EQ(Utf16::toUtf8(text.utf16), text.utf8) << text.name;
    }
}

// A whole bad sequence gives one U+FFFD: the four bytes F4 90 80 80 become a single character.
// These rows are checked one way, since U+FFFD cannot lead back to the original bytes.
const RoundTrip kMalformedUtf8[] = {
    {"lone continuation byte", "a\x80z", u"a\uFFFDz"},  {"cut short at the end", "a\xE5\xAE", u"a\uFFFD"},
    {"cut short before a letter", "\xE5z", u"\uFFFDz"}, {"overlong slash", "\xC0\xAF", u"\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},   {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
    {"invalid lead byte", "\xFFz", u"\uFFFDz"},
};

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    for (const RoundTrip& text : kMalformedUtf8)
        EXPECT_EQ(Utf16::fromUtf8(text.utf8), text.utf16) << text.name;
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16::toUtf8(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::toUtf8(std::u16string{u'\xDE00', u'x'}), "\xEF\xBF\xBDx");
    // The unit after a lone high surrogate is not its partner, so x must not be swallowed.
    EXPECT_EQ(Utf16::toUtf8(std::u16string{u'\xD83D', u'x'}), "\xEF\xBF\xBDx");
}

} // namespace
