/*
 * Turns a composed draw list into SDL calls, once per frame. The output is cleared to black, the
 * viewport is narrowed to the game view, and the background and items are drawn in list order so
 * later ones cover earlier ones. Item positions have y up and SDL has y down, so each draw method
 * flips them with the view height. Sprites come from the texture cache, which may hand back a
 * picture already turned or tinted; the draw methods must then not apply that again. A requested
 * screenshot is read before presenting, and the texture cache's frame ends last.
 */
#include "platform/sdl/SdlRenderer.h"

#include "engine/render/Letterbox.h"
#include "platform/sdl/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Values outside 0..1 are clamped first, so the cast cannot wrap; 0.5 gives 127.5, which rounds to
// 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect toSdl(const engine::Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

} // namespace

// text_ keeps a reference to glyphs_, so glyphs_ is declared before it and outlives it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const engine::AssetDatabase& assets,
                         std::optional<FontFace> font, bool present)
    : renderer_(renderer), textures_(renderer, assets), glyphs_(renderer, std::move(font)),
      text_(renderer, glyphs_), present_(present) {}

// Asks for the output size on each call, so a resized window is picked up by the next frame.
engine::Rect SdlRenderer::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return engine::Letterbox::fit(w, h);
}

void SdlRenderer::render(engine::Engine& engine) {
    composer_.compose(engine, list_);
    const engine::Rect view = viewport();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // A view without area, as when the output has no size, skips the drawing; the steps after it
    // still run.
    if (view.width > 0 && view.height > 0) {
        const SDL_Rect vp = toSdl(view);
        SDL_RenderSetViewport(renderer_, &vp);
        const engine::Color bg = list_.background();
        SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
        // A null rectangle fills the current viewport, so the bars outside it stay black.
        SDL_RenderFillRect(renderer_, nullptr);
        for (const engine::DrawItem& item : list_.items())
            draw(item, vp.h);
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    // This comes before presenting, because SDL does not keep the back buffer's contents
    // afterwards. The request is cleared even on failure, so each one is tried once.
    if (screenshot_) {
        screenshotTaken_ = Screenshot::save(renderer_, *screenshot_);
        screenshotFailed_ = !screenshotTaken_;
        screenshot_.reset();
    }
    if (present_) SDL_RenderPresent(renderer_);
    // Comes after all drawing, since it may free textures and moves the cache on to its next
    // frame.
    textures_.endFrame();
}

void SdlRenderer::draw(const engine::DrawItem& item, int viewHeight) {
    switch (item.kind) {
    case engine::DrawKind::Sprite:
        drawSprite(item, viewHeight);
        break;
    case engine::DrawKind::Rect:
        drawRect(item, viewHeight);
        break;
    case engine::DrawKind::Text:
        text_.draw(item, viewHeight);
        break;
    }
}

void SdlRenderer::drawSprite(const engine::DrawItem& item, int viewHeight) {
    const int w = static_cast<int>(std::lround(item.size.x));
    const int h = static_cast<int>(std::lround(item.size.y));
    // Sizes are rounded first, so a sprite 0.4 pixels wide counts as 0 and is skipped.
    if (w < 1 || h < 1 || !item.sprite) return;
    const SDL_Color tint{channel(item.color.r), channel(item.color.g), channel(item.color.b),
                         channel(item.color.a)};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    // Null means no ready-made turned texture: the renderer is not a software one, nothing is to
    // be turned or mirrored, or it could not be made. The general path below handles all three.
    if (const auto* t =
            textures_.turned(*item.sprite, w, h, tint, item.angle, static_cast<SDL_RendererFlip>(flip))) {
        drawPrepared(*t, item.center, viewHeight);
        return;
    }
    const SdlTextureCache::Texture* tex = textures_.get(*item.sprite, w, h, tint);
    if (!tex) return;
    // A texture made for this size is copied 1:1 (the fast path of software drawing).
    const bool native = std::abs(tex->width - w) <= 1 && std::abs(tex->height - h) <= 1;
    // With one pixel of tolerance, a 65 x 64 texture for a 64 x 64 sprite is drawn at 65 x 64
    // rather than scaled.
    const int dw = native ? tex->width : w;
    const int dh = native ? tex->height : h;
    // The centre is flipped and half the height taken off to get the top edge: in a view 1280
    // high, a sprite 100 high centred at y 1000 starts at 1280 - 1000 - 50 = 230.
    const SDL_Rect dst{static_cast<int>(std::lround(item.center.x - dw * 0.5f)),
                       static_cast<int>(std::lround(viewHeight - item.center.y - dh * 0.5f)), dw, dh};
    // A tinted texture has the colour in its pixels, so modulating it too would tint twice. The
    // modulation is set on each draw because it stays on the texture, which other items share.
    const SDL_Color mod = tex->tinted ? SdlTextureCache::kWhite : tint;
    SDL_SetTextureColorMod(tex->texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex->texture, mod.a);
    // Blending can be skipped when neither the pixels nor the tint let anything show through. For
    // a tinted texture, opaque already includes the tint's alpha.
    const bool opaque = tex->opaque && (tex->tinted || tint.a == 255);
    SDL_SetTextureBlendMode(tex->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(item.angle) < 0.01f && flip == 0)
        SDL_RenderCopy(renderer_, tex->texture, nullptr, &dst);
    else // SDL turns clockwise with y down
        SDL_RenderCopyEx(renderer_, tex->texture, nullptr, &dst, -item.angle, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::drawPrepared(const SdlTextureCache::Texture& tex, engine::Vec2 center, int viewHeight) {
    const SDL_Rect dst{static_cast<int>(std::lround(center.x - tex.width * 0.5f)),
                       static_cast<int>(std::lround(viewHeight - center.y - tex.height * 0.5f)), tex.width,
                       tex.height};
    // The colour is in the pixels, so modulation goes back to neutral.
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    SDL_SetTextureBlendMode(tex.texture, tex.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, tex.texture, nullptr, &dst);
}

void SdlRenderer::drawRect(const engine::DrawItem& item, int viewHeight) {
    const SDL_Color c{channel(item.color.r), channel(item.color.g), channel(item.color.b),
                      channel(item.color.a)};
    const float cx = item.center.x, cy = static_cast<float>(viewHeight) - item.center.y;
    const float hw = item.size.x * 0.5f, hh = item.size.y * 0.5f;
    // Unturned rectangles keep fractional edges through the float call; turned ones go through
    // triangles below.
    if (std::fabs(item.angle) < 0.01f) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect r{cx - hw, cy - hh, item.size.x, item.size.y};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // The sign is flipped because y points down here. At 90 degrees ca is 0 and sa is -1, so the
    // point (hw, 0) moves to (0, -hw): the right side turns up, counter-clockwise on screen.
    const float a = -item.angle * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
    SDL_Vertex v[4];
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1];
        v[i].position = {cx + x * ca - y * sa, cy + x * sa + y * ca};
        v[i].color = c;
        v[i].tex_coord = {0, 0};
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

} // namespace platform
