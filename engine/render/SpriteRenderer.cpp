/*
 * Works out how large a sprite is in the world, as a size at scale 1 and as a box after its
 * transform. The box is built on the size, which is cached per sprite id.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("sortingLayer", &SpriteRenderer::sortingLayer_)
        .field("sortingOrder", &SpriteRenderer::sortingOrder_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_);
}

Vec2 SpriteRenderer::spriteSize() const {
    if (sprite_.id.empty()) return {};
    // Comparing ids here catches every way the sprite can change, including animation, which
    // writes the id directly. The result is kept until the id differs, even when it is zero.
    if (sizedId_ != sprite_.id) {
        Engine& e = engine();
        const Vec2 px = SpriteCatalog::find(e) ? SpriteCatalog::find(e)->pixelSize(sprite_.id)
                                               : SpriteCatalog::readPixelSize(e.assets(), sprite_.id);
        size_ = {px.x / SpriteCatalog::kPixelsPerUnit, px.y / SpriteCatalog::kPixelsPerUnit};
        sizedId_ = sprite_.id;
    }
    return size_;
}

Bounds SpriteRenderer::bounds() const {
    const Vec2 s = spriteSize();
    const Transform& t = transform();
    const Vec3 c = t.position();
    if (s.x <= 0 || s.y <= 0) return {c, {}};
    Vec3 lo = c, hi = c;
    // All four corners are transformed because rotation can make any of them the extreme one: a 2
    // by 1 sprite turned by 90 degrees gets half extents of 0.5 by 1.
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) {
            const Vec3 p = t.transformPoint({x * s.x, y * s.y, 0});
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace engine
