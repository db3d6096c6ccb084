/*
 * Checks the text steps that need no font: decoding UTF-8 to code points, breaking them into lines
 * by given advances, and turning alignment names into fractions. No engine is started; `wrap`
 * supplies made-up character widths, so expected breaks can be counted by hand.
 */
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextAlignment.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Lines of `text` (ASCII, each character one unit wide, CJK two) wrapped at `width`.
std::vector<std::string> wrap(const std::string& utf8, float width) {
    std::u32string cps;
    TextLayout::decodeUtf8(utf8, cps);
    std::vector<float> adv;
    // breakLines takes one advance per code point, not per byte, so the widths are made from the
    // decoded text.
    for (char32_t c : cps)
        adv.push_back(c >= 0x3000 ? 2.0f : 1.0f);
    std::vector<TextLayout::Line> lines;
    TextLayout::breakLines(cps, adv, width, lines);
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string s;
        // A line is a half-open range of indexes into `cps`. Non-ASCII characters become '#', so
        // the tables can count them.
        for (std::size_t i = l.begin; i < l.end; ++i)
            s += cps[i] < 0x80 ? static_cast<char>(cps[i]) : '#';
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(TextLayout, BreaksAtSpacesNewlinesOrAnywhereInSpacelessText) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    // A width of 0 means no wrapping. A line may fill the width exactly: 9 units fit in 9 but
    // break at 8. The whole run of spaces at a break disappears, a final newline opens an empty
    // line, and empty text still gives one line. In the Chinese row three characters take 6 of the
    // 7 units and a fourth would need 8.
    const Case cases[] = {
        {"Egg Climb", 0, {"Egg Climb"}},
        {"Egg Climb", 9, {"Egg Climb"}},
        {"Egg Climb", 8, {"Egg", "Climb"}},
        {"Egg   Climb", 6, {"Egg", "Climb"}},
        {"a\nb\n", 10, {"a", "b", ""}},
        {"Eggs", 2, {"Eg", "gs"}},                     // a word longer than the line
        {"恭喜，您已经超越", 7, {"###", "###", "##"}}, // Chinese breaks between any two characters
        {"W", 0.5f, {"W"}},                            // one character always fits
        {"", 5, {""}},
        {"ab cd ef", 5, {"ab cd", "ef"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, LineWidthsExcludeTheBreakingSpace) {
    std::u32string cps = U"ab cd";
    std::vector<float> adv(cps.size(), 1.0f);
    std::vector<TextLayout::Line> lines;
    TextLayout::breakLines(cps, adv, 3, lines);
    ASSERT_EQ(lines.size(), 2u);
    // The line is "ab", 2 units, although the space would still have fitted in 3.
    EXPECT_FLOAT_EQ(lines[0].width, 2);
    EXPECT_FLOAT_EQ(lines[1].width, 2);
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Malformed input gives one replacement character per byte, not one per broken sequence: the
    // two-byte cut-off yields two, the three-byte surrogate three.
    const Case cases[] = {
        {"A1", U"A1"},
        {"\xc3\xa9", U"\u00e9"},
        {"体力:6", U"体力:6"},
        {"\xf0\x9f\x90\x94", U"\U0001F414"},
        {"\xff", U"\uFFFD"},
        {"\xe4\xbd", U"\uFFFD\uFFFD"},           // cut off
        {"\xc0\xaf", U"\uFFFD\uFFFD"},           // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
    };
    for (const Case& c : cases) {
        std::u32string out;
        TextLayout::decodeUtf8(c.in, out);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(TextAlignment, NamesAndFractions) {
    struct Case {
        const char* name;
        TextAlignment a;
        Vec2 fractions;
    };
    // Fractions run from left to right and from bottom to top, so the upper left is (0, 1). Names
    // match whatever their case, and both spellings of centre are accepted.
    const Case cases[] = {
        {"UpperLeft", TextAlignment::UpperLeft, {0, 1}},
        {"middleCenter", TextAlignment::MiddleCenter, {0.5f, 0.5f}},
        {"MiddleCentre", TextAlignment::MiddleCenter, {0.5f, 0.5f}},
        {"LOWERRIGHT", TextAlignment::LowerRight, {1, 0}},
        {"UpperRight", TextAlignment::UpperRight, {1, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(textAlignmentFromName(c.name), c.a) << c.name;
        EXPECT_EQ(alignmentFractions(c.a), c.fractions) << c.name;
    }
    // Half a name or an empty one gives no alignment instead of a default.
    EXPECT_FALSE(textAlignmentFromName("Middle"));
    EXPECT_FALSE(textAlignmentFromName(""));
}
