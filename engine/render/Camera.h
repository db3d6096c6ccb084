#pragma once
// Orthographic camera: its object's position is the centre of the view and
// orthographicSize the distance in world units from the centre to the top edge
// (size 6 shows 12 units from bottom to top). Rotation is not applied.
// Screen points are pixels of the game view, origin bottom-left, y up.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Screen;

class Camera : public Component {
public:
    static constexpr float kMinSize = 0.01f;

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size > kMinSize ? size : kMinSize; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    // Screen pixels per world unit for a view of `screen`.
    float pixelsPerUnit(const Screen& screen) const;
    Vec2 worldToScreenPoint(Vec3 world, const Screen& screen) const;
    Vec3 screenToWorldPoint(Vec2 point, const Screen& screen) const;
    // The world-space rectangle the view shows.
    Bounds viewBounds(const Screen& screen) const;
    // The same through the engine's screen.
    Vec2 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec2 point) const;

    // The enabled camera of the object tagged "MainCamera", else the oldest enabled one.
    static Camera* main(const World& world);

    static void reflect(TypeBuilder<Camera>& b);

private:
    float orthographicSize_ = 6.0f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

} // namespace engine
