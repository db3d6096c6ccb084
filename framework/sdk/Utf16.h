#pragma once

#include <string>
#include <string_view>

namespace PkTools {

// UTF-8 <-> UTF-16 for Java strings. JNI's own "modified UTF-8" differs for NUL and for characters
// outside the BMP (emoji), so strings cross as UTF-16. Malformed input becomes U+FFFD.
class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view text);
    static std::string toUtf8(std::u16string_view text);

private:
    static void appendUtf8(std::string& out, char32_t codePoint);
    static void appendUtf16(std::u16string& out, char32_t codePoint);
    // Decodes one code point at `at` and moves past it; U+FFFD for a malformed sequence.
    static char32_t decodeUtf8(std::string_view text, std::size_t& at);
};

} // namespace PkTools
