#include "engine/render/SpriteDrawCollector.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mirroring.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A turn about the vertical axis, seen from the front: the sprite narrows with the cosine of the
// angle and shows its back (mirrored) past 90 degrees. The width comes in 32 steps, so that a
// spinning sprite reuses a few prepared sizes instead of one per frame.
constexpr float kSpinSteps = 32;

float spinWidth(float yDegrees) {
    const float c = std::cos(yDegrees * std::numbers::pi_v<float> / 180.0f);
    return std::round(std::fabs(c) * kSpinSteps) / kSpinSteps;
}

bool spinShowsBack(float yDegrees) {
    return std::cos(yDegrees * std::numbers::pi_v<float> / 180.0f) < 0;
}

} // namespace

void SpriteDrawCollector::collect(Engine& engine, DrawList& out) {
    const Camera* camera = Camera::main(engine.world());
    if (!camera) {
        out.begin({0, 0, 0, 1});
        if (!warnedNoCamera_) log::info("No camera in the scene: the world is not drawn");
        warnedNoCamera_ = true;
        return;
    }
    warnedNoCamera_ = false;
    out.begin(camera->backgroundColor());
    engine.world().findObjectsOfType(found_);
    sorted_.clear();
    for (SpriteRenderer* r : found_)
        if (r->enabled() && !r->isDestroyed() && !r->sprite().empty() && r->color().a > 0)
            sorted_.push_back({r, r->transform().position().z});
    // The lookup lists oldest first, so a stable sort keeps creation order for ties.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer() != b.renderer->sortingLayer())
            return a.renderer->sortingLayer() < b.renderer->sortingLayer();
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        return a.z > b.z;
    });
    for (const Entry& e : sorted_)
        addItem(*e.renderer, *camera, engine, out);
}

void SpriteDrawCollector::addItem(const SpriteRenderer& r, const Camera& camera, Engine& engine,
                                  DrawList& out) const {
    const Vec2 size = r.spriteSize();
    if (size.x <= 0 || size.y <= 0) return;
    const Screen& screen = engine.screen();
    if (!r.bounds().intersects2D(camera.viewBounds(screen))) return;
    const Transform& t = r.transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = camera.pixelsPerUnit(screen);
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.sprite = &r.sprite().id;
    item.center = camera.worldToScreenPoint(t.position(), screen);
    const Vec3 euler = t.eulerAngles();
    item.size = {std::fabs(scale.x) * size.x * ppu * spinWidth(euler.y), std::fabs(scale.y) * size.y * ppu};
    item.angle = euler.z;
    const Mirroring mirrored = Mirroring::of(t);
    item.flipX = (r.flipX() != mirrored.x) != spinShowsBack(euler.y);
    item.flipY = r.flipY() != mirrored.y;
    item.color = r.color();
    out.add(item);
}

} // namespace engine
