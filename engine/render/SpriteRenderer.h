#pragma once
// Draws a sprite at its object's transform through the main camera. The sprite's centre
// sits at the object's position; N pixels of the file are N / 100 world units at scale 1.
// Shown while the component is enabled and its object active; hidden renderers keep bounds.
// Draw order: sortingLayer, then sortingOrder, then farther (larger z) first, then oldest first.
#include "engine/assets/AssetRefs.h"
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/render/IAnimatedVisual.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class SpriteRenderer : public Component, public IAnimatedVisual {
public:
    // Animation clips drive the colour and the sprite.
    Color animatedColor() const override { return color_; }
    void setAnimatedColor(Color c) override { color_ = c; }
    void setAnimatedSprite(const std::string& spriteId) override { sprite_.id = spriteId; }

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    bool isVisible() const { return isActiveAndEnabled(); }
    void setVisible(bool shown) { setEnabled(shown); }

    // Size of the sprite in world units at scale 1; (0, 0) without a readable sprite.
    Vec2 spriteSize() const;
    // World-space box around the transformed sprite (zero size at the position without one).
    Bounds bounds() const;

    static void reflect(TypeBuilder<SpriteRenderer>& b);

private:
    SpriteRef sprite_;
    Color color_{};
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    // Size of the last sprite asked about, so bounds do not look it up every call.
    mutable std::string sizedId_;
    mutable Vec2 size_{};
};

} // namespace engine
