#pragma once
// Draws text items of a draw list: wraps them to their box, aligns the lines and
// copies cached glyphs made in the text's colour. Rotation is not applied.
#include "engine/render/DrawItem.h"
#include "engine/ui/TextLayout.h"
#include "platform/sdl/SdlGlyphCache.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

class SdlTextDrawer {
public:
    SdlTextDrawer(SDL_Renderer* renderer, SdlGlyphCache& glyphs) : renderer_(renderer), glyphs_(glyphs) {}

    // `viewHeight` turns the item's y-up position into SDL's y-down one.
    void draw(const engine::DrawItem& item, int viewHeight);

private:
    void drawLine(const engine::TextLayout::Line& line, int pixels, float x, float y, SDL_Color tint);

    SDL_Renderer* renderer_;
    SdlGlyphCache& glyphs_;
    std::u32string codePoints_;
    std::vector<float> advances_;
    std::vector<engine::TextLayout::Line> lines_;
};

} // namespace platform
