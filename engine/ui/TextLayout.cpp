/*
 * Decodes UTF-8 into code points and splits code points into lines in one greedy forward pass.
 * breakLines tracks the current line's width; on overflow it steps back to a break point and
 * re-measures what moves down. Advances are indexed by code point, so they must match the decoded
 * text, not its bytes. Both public methods clear their output and keep no state between calls.
 */
#include "engine/ui/TextLayout.h"

namespace engine {

float TextLayout::width(const std::vector<float>& advances, std::size_t begin, std::size_t end) {
    float w = 0;
    for (std::size_t i = begin; i < end; ++i)
        w += advances[i];
    return w;
}

void TextLayout::breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth,
                            std::vector<Line>& out) {
    out.clear();
    // The shorter length wins, so neither sequence is read past its end.
    const std::size_t n = text.size() < advances.size() ? text.size() : advances.size();
    std::size_t start = 0;
    float w = 0;
    std::size_t i = 0;
    while (i < n) {
        const char32_t c = text[i];
        // The newline belongs to neither line. "a\n" gives {0,1} and an empty {2,2}; empty text
        // still gives one empty line.
        if (c == U'\n') {
            out.push_back({start, i, w});
            start = ++i;
            w = 0;
            continue;
        }
        // Spaces may hang past the edge. Requiring i > start lets a code point wider than maxWidth
        // through, so the loop always advances.
        if (maxWidth > 0 && i > start && w + advances[i] > maxWidth && c != U' ') {
            std::size_t space = i;
            while (space > start && text[space - 1] != U' ')
                --space;
            // With "ab cd", advances of 1 and maxWidth 4, 'd' overflows: the line is {0,2} and the
            // next starts at 3.
            std::size_t end = space > start ? space - 1 : i;
            std::size_t next = space > start ? space : i;
            while (end > start && text[end - 1] == U' ')
                --end;
            out.push_back({start, end, width(advances, start, end)});
            start = next;
            w = width(advances, start, i);
            continue; // c is measured again on the new line
        }
        w += advances[i];
        ++i;
    }
    out.push_back({start, n, w});
}

void TextLayout::decodeUtf8(std::string_view in, std::u32string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of input is replaced byte by byte.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= n)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes.
        char32_t cp = extra == 0 ? b : static_cast<char32_t>(b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cb = s[i + static_cast<std::size_t>(k)];
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cb & 0x3F);
        }
        const bool overlong =
            (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding resumes at the next possible lead byte; C0 80
            // yields two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

} // namespace engine
