#pragma once
// Line breaking for text labels, independent of any font: the caller gives each code
// point's advance. Lines break at '\n', and where a line would pass maxWidth: at its
// last space (dropped), or before the code point that does not fit when the line has
// no space (Chinese, long words). A line always keeps at least one code point.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct Line {
        std::size_t begin = 0; // code point indices, end exclusive
        std::size_t end = 0;
        float width = 0;
    };

    // maxWidth 0 or less: no wrapping.
    static void breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth,
                           std::vector<Line>& out);
    // UTF-8 to code points; malformed bytes become U+FFFD.
    static void decodeUtf8(std::string_view in, std::u32string& out);

private:
    static float width(const std::vector<float>& advances, std::size_t begin, std::size_t end);
};

} // namespace engine
