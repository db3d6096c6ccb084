#pragma once
// Sprite textures for one SDL renderer. An SVG is rasterised at the pixel size it is
// drawn (SDL_image's sized SVG loader) and kept; a sprite whose size keeps changing
// (a scale animation) gets sizes rounded up to steps of 2^(1/4) instead, drawn a little
// scaled down, so it is not rasterised every frame. PNG files load once at their own
// size. Least recently used textures go when the cache passes its byte budget.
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
    };

    static constexpr int kMaxSide = 4096;

    SdlTextureCache(SDL_Renderer* renderer, const engine::AssetDatabase& assets,
                    std::size_t budgetBytes = std::size_t(256) << 20);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // A texture for drawing the sprite at width x height pixels; null (logged once) when
    // the sprite cannot be loaded.
    const Texture* get(const std::string& id, int width, int height);
    // Ends a frame: drops old textures while over budget.
    void endFrame();
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t textureCount() const;
    // The step size for a wanted scale of the intrinsic size (exposed for tests).
    static float bucketScale(float scale);

private:
    struct Entry {
        Texture tex;
        int wantedWidth = 0; // the size asked for (the loader may round the other side)
        int wantedHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Sprite {
        bool probed = false;
        bool failed = false;
        bool svg = false;
        std::filesystem::path path;
        engine::Vec2 intrinsic;
        std::vector<Entry> entries;
        std::uint64_t recentRasters[3] = {};
    };

    bool probe(const std::string& id, Sprite& s);
    const Texture* getSvg(const std::string& id, Sprite& s, int width, int height);
    const Texture* getPng(const std::string& id, Sprite& s);
    const Texture* rasterise(const std::string& id, Sprite& s, int width, int height);
    const Texture* keep(Sprite& s, SDL_Surface* surface, const std::string& id, int wantedWidth, int wantedHeight);
    bool resizing(const Sprite& s) const;
    void fail(const std::string& id, Sprite& s, const char* what, const char* why);
    void evict();

    SDL_Renderer* renderer_;
    const engine::AssetDatabase& assets_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::string, Sprite> sprites_;
};

} // namespace platform
