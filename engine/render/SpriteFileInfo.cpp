/*
 * Finds a sprite's size from the start of its file, choosing the parser by extension: 24 header
 * bytes for a PNG, up to 16384 bytes of text for anything else, which is taken as SVG. The SVG
 * path cuts out the root tag, reads its attributes and converts them to pixels, falling back on
 * the viewBox. The helpers return views into the caller's buffer, which must outlive them. Input
 * that yields no usable size ends as nullopt.
 */
#include "engine/render/SpriteFileInfo.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Moves s past the number it parsed, so calls can be chained or the rest read as a unit: "12.5px"
// gives 12.5 and leaves "px". Without a number, s is only trimmed.
std::optional<float> leadingNumber(std::string_view& s) {
    s = trim(s);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{}) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return v;
}

// The root element's opening tag, from "<svg" to its '>' (comments skipped).
std::optional<std::string_view> svgTag(std::string_view text) {
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // A "<svg" inside a comment must not count as the root, and a comment that never closes
        // means there is no root tag.
        if (text.substr(at, 4) == "<!--") {
            at = text.find("-->", at + 4);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        // The name must be followed by a space or '>', so a longer name that merely begins with
        // "svg" is passed over.
        const std::size_t after = at + 4;
        if (text.substr(at, 4) == "<svg" && after < text.size() &&
            (isSpace(text[after]) || text[after] == '>'))
            break;
        ++at;
    }
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    return text.substr(at + 4, close - at - 4);
}

// The caller must make sure that four bytes exist from this offset. The cast to unsigned char
// stops bytes of 0x80 and above from sign-extending over the higher ones; 00 00 01 80 gives 384.
std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

// Walks the name="value" pairs in order instead of searching for the name, so text inside another
// value cannot match, nor can "stroke-width" pass for "width". An unquoted or unclosed value ends
// the walk with nullopt.
std::optional<std::string_view> SpriteFileInfo::attribute(std::string_view tag, std::string_view name) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && !isSpace(tag[i]))
            ++i;
        const std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=') {
            if (attr.empty()) ++i;
            continue;
        }
        ++i;
        while (i < tag.size() && isSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        if (attr == name) return tag.substr(i, end - i);
        i = end + 1;
    }
    return std::nullopt;
}

// What follows the number must equal a listed unit: "72pt" gives 72 * 96 / 72 = 96, while "2em"
// gives nullopt.
std::optional<float> SpriteFileInfo::parseLength(std::string_view value) {
    auto v = leadingNumber(value);
    if (!v || *v <= 0) return std::nullopt;
    const std::string_view unit = trim(value);
    struct Unit {
        std::string_view name;
        float scale;
    };
    static constexpr std::array<Unit, 7> kUnits{{
        {"", 1.0f},
        {"px", 1.0f},
        {"pt", 96.0f / 72.0f},
        {"pc", 16.0f},
        {"mm", 96.0f / 25.4f},
        {"cm", 96.0f / 2.54f},
        {"in", 96.0f},
    }};
    for (const Unit& u : kUnits)
        if (unit == u.name) return *v * u.scale;
    return std::nullopt; // %, em, ex: relative to something we do not know
}

std::optional<Vec2> SpriteFileInfo::parseSvg(std::string_view text) {
    const auto tag = svgTag(text);
    if (!tag) return std::nullopt;
    const auto w = attribute(*tag, "width");
    const auto h = attribute(*tag, "height");
    const float pw = w ? parseLength(*w).value_or(0.0f) : 0.0f; // 0: not given in absolute units
    const float ph = h ? parseLength(*h).value_or(0.0f) : 0.0f;
    if (pw > 0 && ph > 0) return Vec2{pw, ph};
    const auto box = attribute(*tag, "viewBox");
    if (!box) return std::nullopt;
    // Commas and spaces both separate viewBox numbers, so a copy is made in which "0,0,24,24"
    // reads like "0 0 24 24".
    std::string s(*box);
    for (char& c : s)
        if (c == ',') c = ' ';
    std::string_view rest = s;
    float v[4] = {};
    for (float& x : v) {
        auto n = leadingNumber(rest);
        if (!n) return std::nullopt;
        x = *n;
    }
    // The last two numbers are width and height, and both divide below, so zero is refused here.
    // With a given width of 200 and a box of 400 by 100, the height becomes 200 * 100 / 400 = 50.
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    // One given length scales the box, keeping its aspect (as SVG viewers do).
    if (pw > 0) return Vec2{pw, pw * v[3] / v[2]};
    if (ph > 0) return Vec2{ph * v[2] / v[3], ph};
    return Vec2{v[2], v[3]};
}

std::optional<Vec2> SpriteFileInfo::parsePng(std::string_view bytes) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // Width sits at bytes 16 to 19 and height at 20 to 23, so 24 bytes are the least that keep
    // both reads in range.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> SpriteFileInfo::readSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    if (path.extension() == ".png") {
        std::string head(24, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Drops the zero padding after a short read, so parsePng sees the true length.
        head.resize(static_cast<std::size_t>(in.gcount()));
        return parsePng(head);
    }
    // The root tag sits near the start; comments or a long DOCTYPE may push it further.
    std::string head(16384, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return parseSvg(head);
}

} // namespace engine
