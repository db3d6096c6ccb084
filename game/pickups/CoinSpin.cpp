#include "game/pickups/CoinSpin.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/Names.h"

namespace game {

void CoinSpin::reflect(engine::TypeBuilder<CoinSpin>& t) {
    t.field("frames", &CoinSpin::frames).field("frameTime", &CoinSpin::frameTime);
}

// The coins change only when the spin moves on to its next sprite.
void CoinSpin::onUpdate() {
    if (frames.empty() || frameTime <= 0) return;
    timer_ += engine().time().deltaTime();
    if (timer_ < frameTime) return;
    timer_ = 0;
    frame_ = (frame_ + 1) % frames.size();
    world().findAllWithTag(tags::Coins, coins_);
    for (engine::GameObject* coin : coins_)
        if (auto* sprite = coin->getComponent<engine::SpriteRenderer>()) sprite->setSprite(frames[frame_]);
}

} // namespace game
