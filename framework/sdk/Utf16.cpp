/*
 * Converts text one code point at a time, with char32_t as the common form between the two
 * encodings. Going to UTF-16, decodeUtf8 takes a code point off the input and appendUtf16 writes
 * it; going back, toUtf8 joins surrogate pairs itself and appendUtf8 writes the bytes. Bad input
 * never stops a conversion: it is replaced and reading goes on behind it.
 */
#include "framework/sdk/Utf16.h"

namespace PkTools {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    // Continuation bytes look like 10xxxxxx, so only the top two bits are compared.
    return (byte & 0xC0U) == 0x80U;
}
bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Utf16::fromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for the whole result: one to three bytes give one unit, and four bytes give two.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        appendUtf16(out, decodeUtf8(text, at));
    return out;
}

std::string Utf16::toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t unit = text[at];
        if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            // The low half is used up here; without this step it would be read again as a lone
            // surrogate.
            ++at;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

void Utf16::appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void Utf16::appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    // The reverse of the pairing in toUtf8: U+1F600 leaves 0xF600, whose upper ten bits 0x3D give
    // D83D and lower ten bits 0x200 give DE00.
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

char32_t Utf16::decodeUtf8(std::string_view text, std::size_t& at) {
    // Needs `at` inside the text. The lead byte is consumed before any check, so the loop in
    // fromUtf8 moves on even over bad bytes.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t length = 0;
    char32_t codePoint = 0;
    // `length` counts the continuation bytes still to come, and `smallest` is the lowest code
    // point that needs a sequence this long. C0 80 decodes to 0, which is below 0x80, and is
    // therefore replaced.
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 1, codePoint = lead & 0x1FU, smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 2, codePoint = lead & 0x0FU, smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 3, codePoint = lead & 0x07U, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it starts the next one: C3 41 gives
        // U+FFFD and then "A".
        if (at >= text.size() || !isContinuation(static_cast<unsigned char>(text[at]))) return kReplacement;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return kReplacement;
    return codePoint;
}

} // namespace PkTools
