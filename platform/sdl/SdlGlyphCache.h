#pragma once
// Glyph textures of one font face, per pixel size, code point and colour (drawn in
// their colour: tinting while copying is slow in software drawing). Texts that change
// every frame only look glyphs up.
#include "platform/sdl/FontLocator.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <unordered_map>

namespace platform {

class SdlGlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr; // null for blanks
        int width = 0;
        int height = 0;
        int advance = 0;
    };
    struct Metrics {
        int height = 0;   // of a glyph box
        int lineSkip = 0; // from one baseline to the next
    };

    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 400;
    static constexpr std::size_t kMaxGlyphs = 8192;

    SdlGlyphCache(SDL_Renderer* renderer, std::optional<FontFace> face);
    ~SdlGlyphCache();
    SdlGlyphCache(const SdlGlyphCache&) = delete;
    SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

    bool ok() const { return face_.has_value(); }
    // Sizes are clamped to kMinPixels..kMaxPixels.
    Metrics metrics(int pixels);
    const Glyph& glyph(int pixels, char32_t codePoint, SDL_Color color = {255, 255, 255, 255});
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    TTF_Font* font(int pixels);
    Glyph make(TTF_Font* font, char32_t codePoint, SDL_Color color);
    void dropAll();

    SDL_Renderer* renderer_;
    std::optional<FontFace> face_;
    std::map<int, TTF_Font*> fonts_;
    struct Key {
        std::uint64_t sizeAndCodePoint;
        std::uint32_t color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.sizeAndCodePoint ^ (std::uint64_t(k.color) << 21));
        }
    };
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    Glyph blank_;
};

} // namespace platform
