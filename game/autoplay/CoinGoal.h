#pragma once
// The player's appetite: coins and power-ups above the chicken pull it toward their column when
// climbing there is safe, and the merchant's offers pull it in when it can pay and wants the
// item (a shield while it has none, else the potion), once per merchant; offers it cannot pay
// for push it away, since standing in one only blocks the climb.
#include "game/autoplay/ObstacleModel.h"

#include <optional>

namespace game::autoplay {

class CoinGoal {
public:
    // Called once per decision before the candidates are scored.
    void look(const ObstacleModel& model);
    // While the chicken stands in an offer it wants and can pay for: stay put until it is sold.
    bool holding() const { return holding_; }
    // Added to the score of climbing at `x`, when climbing there is safe; coins count only while
    // no hazard can come near (`calm`), the offers always.
    float bonus(const ObstacleModel& model, float x, bool calm) const;
    // Added to the score of `x` whether or not it is safe: the offers to keep out of.
    float penalty(const ObstacleModel& model, float x) const;

    static constexpr float coinLook = 3.0f;   // how far above the head pickups count
    static constexpr float perValue = 3.0f;   // score per coin's worth, right overhead
    static constexpr float most = 10.0f;      // pickups never outweigh the rest of the score
    static constexpr float offerPull = 45.0f; // an offer worth buying
    static constexpr float offerPush = 25.0f; // an offer the chicken must not stand in
    static constexpr float offerLook = 9.0f;  // the whole view above the head

private:
    bool wanted(const ObstacleModel& model, const Offer& offer) const;
    static bool inColumn(const Box& zone, float x);
    static bool underZone(const Box& zone, float x);

    bool holding_ = false;
    std::optional<float> boughtAt_; // height of the last purchase: one per merchant
};

} // namespace game::autoplay
