#pragma once
// Draws each frame through an SDL renderer (a window's, or a software one on a
// surface): the 9:16 game view letterboxed in the output, black bars around it, the
// camera's background, the world's sprites and the canvases. Presents the frame when
// it draws to a window, after writing a requested screenshot.
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/FrameComposer.h"
#include "platform/sdl/SdlGlyphCache.h"
#include "platform/sdl/SdlTextDrawer.h"
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace engine {
class AssetDatabase;
}

namespace platform {

class SdlRenderer : public engine::IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const engine::AssetDatabase& assets, std::optional<FontFace> font,
                bool present = true);

    void render(engine::Engine& engine) override;

    // The game view inside the current output, in output pixels.
    engine::Rect viewport() const;
    // Written at the end of the next frame; false afterwards if it failed.
    void requestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    bool screenshotFailed() const { return screenshotFailed_; }
    bool screenshotTaken() const { return screenshotTaken_; }

    const engine::DrawList& lastFrame() const { return list_; }
    SdlTextureCache& textures() { return textures_; }
    SdlGlyphCache& glyphs() { return glyphs_; }

private:
    void draw(const engine::DrawItem& item, int viewHeight);
    void drawSprite(const engine::DrawItem& item, int viewHeight);
    void drawRect(const engine::DrawItem& item, int viewHeight);
    // A texture already turned, mirrored and tinted, centred on `center`.
    void drawPrepared(const SdlTextureCache::Texture& tex, engine::Vec2 center, int viewHeight);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlGlyphCache glyphs_;
    SdlTextDrawer text_;
    engine::FrameComposer composer_;
    engine::DrawList list_;
    bool present_;
    std::optional<std::filesystem::path> screenshot_;
    bool screenshotFailed_ = false;
    bool screenshotTaken_ = false;
};

} // namespace platform
