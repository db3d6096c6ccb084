/*
 * Renders glyphs on first use and keeps them as textures, so later requests for the same size,
 * character and colour are map lookups. Fonts are opened once per pixel size and stay open until
 * destruction. If a font fails to open, the face is dropped and glyphs not yet cached come back
 * blank.
 */
#include "platform/sdl/SdlGlyphCache.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace platform {

SdlGlyphCache::SdlGlyphCache(SDL_Renderer* renderer, std::optional<FontFace> face)
    : renderer_(renderer), face_(std::move(face)) {}

// The fonts are closed here, so the cache must be destroyed before SDL_ttf is shut down; its
// textures likewise need the renderer to be alive.
SdlGlyphCache::~SdlGlyphCache() {
    dropAll();
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

void SdlGlyphCache::dropAll() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

TTF_Font* SdlGlyphCache::font(int pixels) {
    if (!face_) return nullptr;
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(face_->file.string().c_str(), pixels, face_->index);
    if (!f) {
        engine::log::error("Font {0} cannot be opened: {1}; texts are not drawn", face_->file.string(),
                           TTF_GetError());
        // Without a face, font returns null before trying again, for sizes already open too, so
        // the error is logged once and ok turns false.
        face_.reset();
        return nullptr;
    }
    fonts_[pixels] = f;
    return f;
}

SdlGlyphCache::Metrics SdlGlyphCache::metrics(int pixels) {
    TTF_Font* f = font(pixels);
    if (!f) return {};
    return {TTF_FontHeight(f), TTF_FontLineSkip(f)};
}

SdlGlyphCache::Glyph SdlGlyphCache::make(TTF_Font* f, char32_t cp, SDL_Color color) {
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // If the metrics cannot be read, the advance stays 0.
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = advance;
    // Spaces, tabs and control characters carry an advance but no texture.
    if (cp == U' ' || cp == U'\t' || cp < 0x20) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), color);
    if (!s) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0); // see SdlTextureCache
    // If the conversion failed, the texture is made from the surface as rendered.
    g.texture = SDL_CreateTextureFromSurface(renderer_, argb ? argb : s);
    g.width = s->w;
    g.height = s->h;
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    return g;
}

// The reference is good until dropAll runs, which a later call can trigger for a new glyph. Use it
// before asking for the next one.
const SdlGlyphCache::Glyph& SdlGlyphCache::glyph(int pixels, char32_t codePoint, SDL_Color color) {
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    // Size fills the upper half and the code point the lower: 'A' (0x41) at 16 pixels gives
    // 0x1000000041. Clamping first lets all sizes above the maximum share one entry.
    const Key key{(static_cast<std::uint64_t>(pixels) << 32) | static_cast<std::uint32_t>(codePoint),
                  (std::uint32_t(color.r) << 24) | (std::uint32_t(color.g) << 16) |
                      (std::uint32_t(color.b) << 8) | color.a};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    TTF_Font* f = font(pixels);
    if (!f) return blank_;
    // Many sizes of many Chinese glyphs: start over rather than grow without end.
    if (glyphs_.size() >= kMaxGlyphs) dropAll();
    return glyphs_.emplace(key, make(f, codePoint, color)).first->second;
}

} // namespace platform
