#include "game/autoplay/CoinGoal.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

namespace {
constexpr float kReach = 0.55f;       // a pickup this close across is taken in passing
constexpr float kMerchantSpan = 6.0f; // offers this close to the last purchase belong to its merchant
constexpr float kHeadInset = 0.2f;
} // namespace

bool CoinGoal::inColumn(const Box& zone, float x) {
    return zone.minX < x + Chicken::halfWidth && zone.maxX > x - Chicken::halfWidth;
}

// The chicken's head is narrower than its body: it meets the zone only right under it.
bool CoinGoal::underZone(const Box& zone, float x) {
    return x > zone.minX + kHeadInset && x < zone.maxX - kHeadInset;
}

bool CoinGoal::wanted(const ObstacleModel& model, const Offer& offer) const {
    if (boughtAt_ && std::abs(offer.zone.minY - *boughtAt_) < kMerchantSpan) return false;
    if (model.coins < offer.price && model.coinTotal < offer.price) return false;
    // A shield while it has none; the potion when the shield is already on (or not for sale).
    const bool shieldOnSale = std::any_of(model.offers.begin(), model.offers.end(), [&](const Offer& o) {
        return o.shield && (model.coins >= o.price || model.coinTotal >= o.price);
    });
    return offer.shield ? !model.shielded : model.shielded || !shieldOnSale;
}

void CoinGoal::look(const ObstacleModel& model) {
    const bool was = holding_;
    holding_ = false;
    const Box body = model.chicken.box();
    for (const Offer& offer : model.offers)
        if (offer.zone.overlaps(body) && wanted(model, offer)) holding_ = true;
    // The zone it stood in is gone: bought.
    if (was && !holding_ && model.offers.size() < 2) boughtAt_ = model.chicken.at.y;
}

float CoinGoal::bonus(const ObstacleModel& model, float x, bool calm) const {
    const float head = model.chicken.at.y + Chicken::above;
    float sum = 0;
    if (calm) {
        for (const Pickup& p : model.pickups) {
            const float dy = p.at.y - head;
            if (dy < -0.6f || dy > coinLook || std::abs(p.at.x - x) > kReach) continue;
            sum += p.value * perValue * (1.0f - std::max(0.0f, dy) / (coinLook + 0.5f));
        }
        sum = std::min(sum, most);
    }
    for (const Offer& offer : model.offers) {
        const float dy = offer.zone.minY - head;
        if (dy > -1.0f && dy < offerLook && underZone(offer.zone, x) && wanted(model, offer))
            sum += offerPull;
    }
    return sum;
}

float CoinGoal::penalty(const ObstacleModel& model, float x) const {
    const float head = model.chicken.at.y + Chicken::above;
    float sum = 0;
    for (const Offer& offer : model.offers) {
        const float dy = offer.zone.minY - head;
        if (dy > -1.0f && dy < offerLook && inColumn(offer.zone, x) && !wanted(model, offer))
            sum += offerPush;
    }
    return sum;
}

} // namespace game::autoplay
