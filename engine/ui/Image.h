#pragma once
// A user-interface picture filling its RectTransform. Without a sprite it is a
// solid rectangle of its colour. raycastTarget makes it take pointer hits (also
// when fully transparent).
#include "engine/assets/AssetRefs.h"
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/IAnimatedVisual.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Image : public Component, public IAnimatedVisual {
public:
    // Animation clips drive the colour and the sprite.
    Color animatedColor() const override { return color_; }
    void setAnimatedColor(Color c) override { color_ = c; }
    void setAnimatedSprite(const std::string& spriteId) override { sprite_.id = spriteId; }

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Keeps the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // The sprite file's size in pixels; (0, 0) without a readable sprite.
    Vec2 spritePixelSize() const;

    static void reflect(TypeBuilder<Image>& b);

private:
    SpriteRef sprite_;
    Color color_{};
    bool raycastTarget_ = true;
    bool preserveAspect_ = false;
    mutable std::string sizedId_;
    mutable Vec2 size_{};
};

} // namespace engine
