/*
 * Picks a font file in falling order of preference: the configured file, the preferred family,
 * another face with Chinese, then whatever was matched. match does a single fontconfig query with
 * its own configuration and reports whether the face has the test character; find decides from
 * that flag which result to accept and what to log.
 */
#include "platform/sdl/FontLocator.h"

#include "engine/log/Log.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform {

std::optional<FontFace> FontLocator::match(const std::string& pattern, bool& coversChinese) {
    coversChinese = false;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFace> face;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat) {
        // FcFontMatch expects both substitutions to have been applied to the pattern.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        if (FcPattern* font = FcFontMatch(config, pat, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file) {
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                // The string belongs to the font pattern, so it is copied before that is
                // destroyed. The index stays 0 if the pattern has none.
                face = FontFace{reinterpret_cast<const char*>(file), index};
                FcCharSet* chars = nullptr;
                // Fontconfig returns the closest font even when it lacks the requested language,
                // so the character set itself is checked.
                if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars)
                    coversChinese = FcCharSetHasChar(chars, 0x4E2D) != 0;
            }
            FcPatternDestroy(font);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return face;
}

std::optional<FontFace> FontLocator::find(const std::filesystem::path& configured) {
    if (!configured.empty()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(configured, ec)) return FontFace{configured, 0};
        engine::log::error("Font file {0} not found, asking fontconfig instead", configured.string());
    }
    bool chinese = false;
    auto face = match(std::string(kPreferredFamily) + ":lang=zh-cn", chinese);
    if (face && chinese) return face;
    // Kept as a fallback: if the wider query finds no Chinese either, the first query's face is
    // preferred to the second's.
    auto any = face;
    face = match(":lang=zh-cn", chinese);
    if (face && chinese) {
        engine::log::info("Font {0} not installed, using {1}", kPreferredFamily, face->file.string());
        return face;
    }
    if (any || face) {
        engine::log::error(
            "No installed font covers Chinese (install fonts-wqy-microhei); Chinese texts show as boxes");
        return any ? any : face;
    }
    engine::log::error("No font found: texts are not drawn");
    return std::nullopt;
}

} // namespace platform
