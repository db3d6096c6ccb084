#pragma once
// Finds the font for texts: a configured file, else through fontconfig the
// WenQuanYi Micro Hei face (Debian's fonts-wqy-microhei), else any face that covers
// Simplified Chinese, else any face at all.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct FontFace {
    std::filesystem::path file;
    int index = 0; // face inside a collection (.ttc)
};

class FontLocator {
public:
    static constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";

    // None (with an error line) when no usable font exists.
    static std::optional<FontFace> find(const std::filesystem::path& configured = {});
    // The best fontconfig match for a pattern such as "WenQuanYi Micro Hei:lang=zh-cn";
    // `coversChinese` tells whether it has the glyph 中.
    static std::optional<FontFace> match(const std::string& pattern, bool& coversChinese);
};

} // namespace platform
