/*
 * Exposes the picture's fields to reflection and looks up its sprite's pixel size on demand,
 * through the catalog if there is one, else from the assets.
 */
#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

void Image::reflect(TypeBuilder<Image>& b) {
    b.field("sprite", &Image::sprite_)
        .field("color", &Image::color_)
        .field("raycastTarget", &Image::raycastTarget_)
        .field("preserveAspect", &Image::preserveAspect_);
}

Vec2 Image::spritePixelSize() const {
    if (sprite_.id.empty()) return {};
    // Comparing ids here covers every way the sprite can change, without the setters having to
    // clear the size.
    if (sizedId_ != sprite_.id) {
        Engine& e = engine();
        SpriteCatalog* catalog = SpriteCatalog::find(e);
        size_ =
            catalog ? catalog->pixelSize(sprite_.id) : SpriteCatalog::readPixelSize(e.assets(), sprite_.id);
        sizedId_ = sprite_.id;
    }
    return size_;
}

} // namespace engine
