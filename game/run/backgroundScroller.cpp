/*
 * Moves the background down as eggs are laid and stacks new pieces on it. Jump calls dropPoint(),
 * which lowers a target point, and the frame step eases this object's height toward that point.
 * Separately, backgroundTriggers calls onSpawn(), which drops the oldest piece and then places a
 * new one at the top edge of those left.
 */
#include "game/run/backgroundScroller.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"

#include <algorithm>

namespace game {

void backgroundScroller::reflect(engine::TypeBuilder<backgroundScroller>& t) {
    t.field("background", &backgroundScroller::background)
        .field("container", &backgroundScroller::container)
        .field("smoothSpd", &backgroundScroller::smoothSpd)
        .field("point", &backgroundScroller::point)
        .method("dropPoint", &backgroundScroller::dropPoint)
        .method("onSpawn", &backgroundScroller::onSpawn);
}

// Only the height follows the point.
void backgroundScroller::onUpdate() {
    if (!point) return;
    // The share of the gap closed per frame; above 1 the object would overshoot the point. With
    // 0.125 and a gap of 1, the first frame moves 0.125 and the next about 0.109.
    const float t = std::clamp(smoothSpd, 0.0f, 1.0f);
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y + (point->position().y - p.y) * t, p.z});
}

void backgroundScroller::dropPoint() {
    // Game sets canFollow half a second after the fifth egg, so the eggs before that do not lower
    // the point.
    if (!Game::canFollow || !point) return;
    const engine::Vec3 p = point->position();
    point->setPosition({p.x, p.y - dropPerEgg, 0});
}

void backgroundScroller::onSpawn() {
    // Must come before the measurement, which skips pieces already marked as destroyed.
    removeOldestPiece();
    const std::optional<float> top = topOfPieces();
    if (!top) {
        engine::log::error("backgroundScroller: no object tagged \"BgSprite\" to place the next piece on");
        return;
    }
    if (background.empty()) {
        engine::log::error("backgroundScroller: no background piece template");
        return;
    }
    const engine::Vec3 at{transform().position().x, *top, 0};
    if (engine::GameObject* piece = engine().instantiate(background.front(), at, {}, container.get()))
        piece->transform().setAsLastSibling();
}

void backgroundScroller::removeOldestPiece() {
    world().findAllWithTag(tags::Backgrounds, backgrounds);
    // A single piece is kept, so there is still something to stack on.
    if (backgrounds.size() >= 2) world().destroy(*backgrounds.front());
}

// The upper edge of the highest piece still standing. Lookups list the oldest first and still
// return the piece removed a moment ago, so "the first one found" would stack onto that one.
std::optional<float> backgroundScroller::topOfPieces() {
    std::vector<engine::GameObject*> sprites;
    world().findAllWithTag(tags::BgSprite, sprites);
    std::optional<float> top;
    for (engine::GameObject* sprite : sprites) {
        if (sprite->isDestroyed()) continue;
        const engine::SpriteRenderer* renderer = sprite->getComponent<engine::SpriteRenderer>();
        if (!renderer) continue;
        const float edge = renderer->bounds().max().y;
        if (!top || edge > *top) top = edge;
    }
    return top;
}

} // namespace game
