/*
 * Finds out whether an SVG draws anything by rasterising it small and looking at the alpha of its
 * pixels. problem() turns down, in this order, an unreadable size, a file that does not open, one
 * the loader refuses and a fully transparent result.
 */
#include "platform/sdl/SvgDrawCheck.h"

#include "engine/render/SpriteFileInfo.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

namespace {
// Big enough that thin strokes cover pixels, small enough to check a whole folder quickly.
constexpr float kCheckSide = 256;
} // namespace

bool SvgDrawCheck::anyVisible(SDL_Surface* surface) {
    const bool converted = surface->format->format != SDL_PIXELFORMAT_ARGB8888;
    // Converting makes a copy that is freed below; a surface already in ARGB8888 is read in place
    // and stays the caller's.
    SDL_Surface* argb = converted ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : surface;
    if (!argb) return true; // cannot tell: do not claim it is empty
    bool visible = false;
    for (int y = 0; y < argb->h && !visible; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        visible = std::any_of(row, row + argb->w, [](Uint32 p) { return (p >> 24) != 0; });
    }
    if (converted) SDL_FreeSurface(argb);
    return visible;
}

std::optional<std::string> SvgDrawCheck::problem(const std::filesystem::path& path) {
    const auto size = engine::SpriteFileInfo::readSize(path);
    if (!size || !(size->x > 0) || !(size->y > 0)) return "its size cannot be read";
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!rw) return std::string("cannot open the file (") + SDL_GetError() + ")";
    const float scale = kCheckSide / std::max(size->x, size->y);
    // Height 0 lets the loader follow the aspect: 100 x 400 gives scale 0.64 and width 64. For 1 x
    // 1000 the width is 0.256, cut to 0, and two zeros would mean the file's own size, hence at
    // least 1.
    const int width = std::max(1, static_cast<int>(size->x * scale));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!surface) return std::string("not a readable SVG (") + IMG_GetError() + ")";
    const bool visible = anyVisible(surface);
    SDL_FreeSurface(surface);
    if (!visible) return "every pixel comes out transparent";
    return std::nullopt;
}

} // namespace platform
