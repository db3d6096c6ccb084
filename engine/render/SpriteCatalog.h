#pragma once
// Intrinsic sizes of the sprites under assets/art, read once per id and shared by
// renderers, bounds and the user interface. A sprite of N pixels is N / 100 world units.
#include "engine/core/ISystem.h"
#include "engine/core/Vec.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase;
class Engine;

class SpriteCatalog : public ISystem {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit SpriteCatalog(const AssetDatabase& assets) : assets_(assets) {}

    // Pixel size of the sprite's file; (0, 0), logged once, when it is missing or unreadable.
    Vec2 pixelSize(std::string_view id);
    Vec2 worldSize(std::string_view id) {
        const Vec2 px = pixelSize(id);
        return {px.x / kPixelsPerUnit, px.y / kPixelsPerUnit};
    }

    // The engine's catalog, or null when none was installed (installRenderServices).
    static SpriteCatalog* find(const Engine& engine);
    // Size without a catalog: reads the file each time.
    static Vec2 readPixelSize(const AssetDatabase& assets, std::string_view id);

private:
    const AssetDatabase& assets_;
    std::map<std::string, Vec2, std::less<>> sizes_;
};

} // namespace engine
