/*
 * Lays out one text item at a time and copies its glyphs to the renderer. Code points, advances
 * and lines live in members that are refilled by each draw and read by drawLine, so their memory
 * is reused and drawLine depends on the draw that calls it.
 */
#include "platform/sdl/SdlTextDrawer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void SdlTextDrawer::draw(const engine::DrawItem& item, int viewHeight) {
    if (!item.text || item.text->empty() || !glyphs_.ok()) return;
    const int pixels = static_cast<int>(std::lround(item.fontPixels));
    engine::TextLayout::decodeUtf8(*item.text, codePoints_);
    const SDL_Color tint{channel(item.color.r), channel(item.color.g), channel(item.color.b),
                         channel(item.color.a)};
    advances_.resize(codePoints_.size());
    for (std::size_t i = 0; i < codePoints_.size(); ++i)
        advances_[i] = static_cast<float>(glyphs_.glyph(pixels, codePoints_[i], tint).advance);
    engine::TextLayout::breakLines(codePoints_, advances_, item.size.x, lines_);

    const SdlGlyphCache::Metrics m = glyphs_.metrics(pixels);
    const float step = static_cast<float>(m.lineSkip) * item.lineSpacing;
    // Three lines have two steps between them plus the height of one glyph box.
    const float blockHeight = step * static_cast<float>(lines_.size() - 1) + static_cast<float>(m.height);
    const float left = item.center.x - item.size.x * 0.5f;
    const float top = static_cast<float>(viewHeight) - (item.center.y + item.size.y * 0.5f);
    // Alignment 1 is the top and 0 the bottom: a block 40 high in a box of 100 starts 0 or 60
    // below the top, and 30 at 0.5.
    float y = top + (item.size.y - blockHeight) * (1.0f - item.alignment.y);
    for (const auto& line : lines_) {
        // Each line is aligned by its own width, with 0 at the left and 1 at the right.
        const float x = left + (item.size.x - line.width) * item.alignment.x;
        drawLine(line, pixels, std::round(x), std::round(y), tint);
        y += step;
    }
}

void SdlTextDrawer::drawLine(const engine::TextLayout::Line& line, int pixels, float x, float y,
                             SDL_Color tint) {
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const SdlGlyphCache::Glyph& g = glyphs_.glyph(pixels, codePoints_[i], tint);
        if (g.texture) {
            const SDL_Rect dst{static_cast<int>(x), static_cast<int>(y), g.width, g.height};
            SDL_RenderCopy(renderer_, g.texture, nullptr, &dst);
        }
        // x starts rounded and advances are whole numbers, so the casts above lose nothing. Blanks
        // move x too.
        x += advances_[i];
    }
}

} // namespace platform
