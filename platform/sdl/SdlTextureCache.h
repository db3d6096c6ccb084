#pragma once
// Sprite textures for one SDL renderer. Every texture is made at the pixel size it is
// drawn, so drawing copies it 1:1: an SVG is rasterised at that size (SDL_image's sized
// SVG loader), a PNG, or an SVG drawn stretched, is resampled once. A sprite whose size
// keeps changing (a scale animation) gets sizes rounded up to steps of 2^(1/4) instead,
// drawn a little scaled down, so it is not rasterised every frame.
// SDL's software renderer tints, scales, turns and mirrors slowly; with it, tinted,
// turned (in 2 degree steps) and mirrored sprites get prepared copies (unless the tint
// keeps changing), and fully opaque ones are copied unblended.
// Least recently used textures go when the cache passes its byte budget.
#include "engine/core/Vec.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace platform {

class SdlTextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false; // every pixel has alpha 255
        bool tinted = false; // the tint asked for is already in the pixels
    };

    static constexpr int kMaxSide = 4096;
    static constexpr float kTurnStep = 2.0f;
    static constexpr SDL_Color kWhite{255, 255, 255, 255};

    SdlTextureCache(SDL_Renderer* renderer, const engine::AssetDatabase& assets,
                    std::size_t budgetBytes = std::size_t(256) << 20);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // A texture for drawing the sprite at width x height pixels with a tint; null
    // (logged once) when the sprite cannot be loaded. Valid until the next get().
    const Texture* get(const std::string& id, int width, int height, SDL_Color tint = kWhite);
    // Software renderers: the sprite turned by `degrees` (counter-clockwise) and mirrored,
    // in a texture the size of the turned box; tinted. Null when not prepared that way
    // (other renderers, or an unturned, unmirrored sprite): draw get()'s texture then.
    const Texture* turned(const std::string& id, int width, int height, SDL_Color tint, float degrees,
                          SDL_RendererFlip flip);
    // Ends a frame: drops old textures while over budget.
    void endFrame();
    void clear();

    bool software() const { return software_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t textureCount() const;
    // The step size for a wanted scale of the intrinsic size (exposed for tests).
    static float bucketScale(float scale);

private:
    struct Entry {
        Texture tex;
        int wantedWidth = 0; // the size asked for (the loader may round the other side)
        int wantedHeight = 0;
        std::uint32_t tint = 0xFFFFFFFF;
        int turn = 0; // steps of kTurnStep degrees
        int flip = SDL_FLIP_NONE;
        SDL_Surface* pixels = nullptr; // software: untinted pixels, source of tinted copies
        std::uint64_t lastUsed = 0;
    };
    struct Sprite {
        bool probed = false;
        bool failed = false;
        bool svg = false;
        bool checkedVisible = false; // first raster looked at for any visible pixel
        std::filesystem::path path;
        engine::Vec2 intrinsic;
        SDL_Surface* source = nullptr; // PNG: the decoded file
        std::vector<Entry> entries;
        std::uint64_t recentRasters[3] = {};
        std::uint64_t recentTints[3] = {};
    };

    bool probe(const std::string& id, Sprite& s);
    Entry* base(const std::string& id, Sprite& s, int width, int height);
    Entry* find(Sprite& s, int width, int height, std::uint32_t tint, int turn = 0, int flip = SDL_FLIP_NONE);
    Entry* makeTurned(Sprite& s, const Texture& src, SDL_Color tint, int turn, int flip, int wantedWidth,
                      int wantedHeight);
    Entry* make(const std::string& id, Sprite& s, int width, int height);
    SDL_Surface* load(const std::string& id, Sprite& s, int width, int height);
    Entry* tinted(const std::string& id, Sprite& s, Entry& base, SDL_Color tint);
    Entry* keep(const std::string& id, Sprite& s, SDL_Surface* argb, int wantedWidth, int wantedHeight,
                std::uint32_t tint, bool keepPixels);
    static bool recent(const std::uint64_t (&frames)[3], std::uint64_t now);
    static void stamp(std::uint64_t (&frames)[3], std::uint64_t now);
    static std::size_t entryBytes(const Entry& e);
    void fail(const std::string& id, Sprite& s, const char* what, const std::string& why);
    void release(Entry& e);
    void evict();

    SDL_Renderer* renderer_;
    const engine::AssetDatabase& assets_;
    std::size_t budget_;
    bool software_ = false;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::string, Sprite> sprites_;
};

} // namespace platform
