/*
 * Turns a sprite id into a file path, reads the pixel size from that file and remembers it by id.
 */
#include "engine/render/SpriteCatalog.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteFileInfo.h"

namespace engine {

Vec2 SpriteCatalog::pixelSize(std::string_view id) {
    // An empty id means no sprite, so it is neither logged nor cached.
    if (id.empty()) return {};
    if (auto it = sizes_.find(id); it != sizes_.end()) return it->second;
    Vec2 size{};
    const auto path = assets_.spritePath(id);
    if (path.empty()) {
        log::error("Sprite \"{0}\" not found under {1}/art", id, assets_.root().string());
    } else if (auto s = SpriteFileInfo::readSize(path)) {
        size = *s;
    } else {
        log::error("Sprite \"{0}\": cannot read its size from {1}", id, path.string());
    }
    // Failures are stored as (0, 0) too, which is what limits the error to one log line; a file
    // added later is not noticed by this catalog.
    sizes_.emplace(std::string(id), size);
    return size;
}

SpriteCatalog* SpriteCatalog::find(const Engine& engine) {
    return engine.system<SpriteCatalog>();
}

Vec2 SpriteCatalog::readPixelSize(const AssetDatabase& assets, std::string_view id) {
    const auto path = assets.spritePath(id);
    if (path.empty()) return {};
    // Unlike pixelSize this logs nothing, so a missing and an unreadable file look alike.
    return SpriteFileInfo::readSize(path).value_or(Vec2{});
}

} // namespace engine
