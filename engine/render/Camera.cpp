/*
 * Converts between world units and screen pixels with one scale for both axes, and picks the
 * camera to view through. The scale depends on the screen's height alone, so a wider screen shows
 * more of the world at the sides. Position and scale are worked out anew on each call, so moving
 * or resizing the camera takes effect at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

void Camera::reflect(TypeBuilder<Camera>& b) {
    b.field("orthographicSize", &Camera::orthographicSize_)
        .field("backgroundColor", &Camera::backgroundColor_);
}

float Camera::pixelsPerUnit(const Screen& screen) const {
    // Loading writes orthographicSize_ directly, past the setter's clamp, so the minimum is
    // applied here too and the divisor stays above zero. Size 6 on a screen 960 pixels high gives
    // 960 / 12 = 80 pixels per unit.
    const float size = orthographicSize_ > kMinSize ? orthographicSize_ : kMinSize;
    return static_cast<float>(screen.height()) / (2.0f * size);
}

Vec2 Camera::worldToScreenPoint(Vec3 world, const Screen& screen) const {
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit(screen);
    // With the camera at x 0, 80 pixels per unit and a width of 540, world x 1 lands on pixel 80 +
    // 270 = 350.
    return {(world.x - c.x) * ppu + screen.width() * 0.5f, (world.y - c.y) * ppu + screen.height() * 0.5f};
}

Vec3 Camera::screenToWorldPoint(Vec2 point, const Screen& screen) const {
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit(screen);
    // Inverse of worldToScreenPoint on x and y; depth is lost, so z is 0.
    return {(point.x - screen.width() * 0.5f) / ppu + c.x, (point.y - screen.height() * 0.5f) / ppu + c.y, 0};
}

Bounds Camera::viewBounds(const Screen& screen) const {
    const Vec3 c = transform().position();
    const float ppu = pixelsPerUnit(screen);
    // The box has no depth, so compare it with intersects2D, which ignores z.
    return {{c.x, c.y, 0}, {screen.width() * 0.5f / ppu, screen.height() * 0.5f / ppu, 0}};
}

Vec2 Camera::worldToScreenPoint(Vec3 world) const {
    return worldToScreenPoint(world, engine().screen());
}
Vec3 Camera::screenToWorldPoint(Vec2 point) const {
    return screenToWorldPoint(point, engine().screen());
}

Camera* Camera::main(const World& world) {
    if (GameObject* tagged = world.findWithTag("MainCamera"))
        if (auto* cam = tagged->getComponent<Camera>(); cam && cam->enabled()) return cam;
    for (GameObject* o : world.allObjects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        // Looks at each component, so a disabled camera does not hide an enabled one on the same
        // object.
        for (const auto& c : o->components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled() && !cam->isDestroyed())
                return cam;
    }
    return nullptr;
}

} // namespace engine
