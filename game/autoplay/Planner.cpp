#include "game/autoplay/Planner.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

namespace {

constexpr float kHorizon = HazardForecast::step * HazardForecast::samples;
constexpr float kSafety = 0.08f;      // margin around the chicken, units
constexpr float kRouteLook = 4.0f;    // how far above the head a hazard's route starts to matter
constexpr float kHeadroomLook = 6.0f; // how far above the head the stones start to matter
constexpr double kJamSeconds = 3.0;   // hatching this long without rising is a jam
constexpr float kJamStep = 0.7f;      // how far a jammed chicken steps away
constexpr float kJustReleased = 0.3f; // a hazard this fresh still covers its spawn point

// Lifts done by `t` seconds of holding: at the earliest and at the latest, since the button's
// own clock and the hatch clip decide the moment.
int liftsAtMost(float t) {
    return static_cast<int>(std::floor(t / 0.36f)) + 1;
}
int liftsAtLeast(float t) {
    return t < 0.6f ? 0 : static_cast<int>(std::floor((t - 0.6f) / 0.5f)) + 1;
}

} // namespace

Decision Planner::decide(const ObstacleModel& model) {
    Decision d;
    if (model.button) {
        d.press = model.button;
        lastTarget_.reset();
        return d;
    }
    if (!model.runActive || !model.hasChicken) return d;
    if (policy_ == Policy::Naive) {
        d.hatch = true;
        return d;
    }
    return decideHonest(model);
}

bool Planner::blockedAcross(const ObstacleModel& model, float x) const {
    const Chicken& c = model.chicken;
    // The body's middle: a stone the chicken rests against above or below does not stop a sideways move.
    const Box lane{std::min(c.at.x, x) - Chicken::halfWidth, c.at.y - Chicken::below + 0.15f,
                   std::max(c.at.x, x) + Chicken::halfWidth, c.at.y + Chicken::above - 0.15f};
    // A stone the chicken already presses into (a lift under a ledge) lets it slide out sideways.
    const Box body = c.box().grown(-0.02f);
    const auto inTheWay = [&](const Box& s) { return s.overlaps(lane) && !s.overlaps(body); };
    return std::any_of(model.solids.begin(), model.solids.end(), inTheWay) ||
           std::any_of(model.eggsBeside.begin(), model.eggsBeside.end(), inTheWay);
}

float Planner::headroom(const ObstacleModel& model, float x) const {
    const float head = model.chicken.at.y + Chicken::above;
    float room = kHeadroomLook;
    for (const Box& s : model.solids)
        if (s.maxX > x - Chicken::halfWidth - kSafety && s.minX < x + Chicken::halfWidth + kSafety &&
            s.maxY > head)
            room = std::min(room, std::max(0.0f, s.minY - head));
    return room;
}

float Planner::routePressure(const ObstacleModel& model, float x) const {
    const Box column{x - Chicken::halfWidth - kSafety, model.chicken.at.y - Chicken::below,
                     x + Chicken::halfWidth + kSafety, model.chicken.at.y + Chicken::above + kRouteLook};
    float pressure = 0;
    for (std::size_t h = 0; h < forecast_.count(); ++h) {
        if (!forecast_.route(h).overlaps(column)) continue;
        for (const Box& leg : forecast_.legs(h)) {
            if (!leg.overlaps(column)) continue;
            const float gap = std::max(0.0f, leg.minY - (model.chicken.at.y + Chicken::above));
            pressure = std::max(pressure, 1.0f - gap / kRouteLook);
        }
    }
    return pressure;
}

float Planner::landing(const ObstacleModel& model, float x) const {
    const float feet = model.chicken.at.y - Chicken::below;
    float top = -INFINITY;
    for (const Box& s : model.supports)
        if (s.maxX > x - Chicken::halfWidth * 0.8f && s.minX < x + Chicken::halfWidth * 0.8f)
            top = std::max(top, s.maxY);
    return std::min(feet, top);
}

bool Planner::atSpawn(const Box& body, float t) const {
    for (const SpawnBox& s : spawns_)
        if (s.box.overlaps(body) && rhythm_.mayAppear(s.origin, t - kJustReleased, t)) return true;
    return false;
}

// Where the next hazard of each spawn point within reach would appear, once per decision.
void Planner::collectSpawns(const ObstacleModel& model, const Box& reach) {
    spawns_.clear();
    for (const HazardTrack& h : model.hazards) {
        if (!h.origin) continue;
        const Box box = h.hitbox.moved({h.origin->x - h.moverAt.x, h.origin->y - h.moverAt.y});
        if (box.overlaps(reach)) spawns_.push_back({box, *h.origin});
    }
}

Planner::Plan Planner::simulate(const ObstacleModel& model, float x, bool climb, int maxLifts) const {
    const Chicken& c = model.chicken;
    const float dx = x - c.at.x;
    // Stepping off the column drops the chicken until it lands (or lays the next egg).
    const float drop = std::max(0.0f, c.at.y - Chicken::below - landing(model, x));
    // Only the hazards whose sweep meets the whole way there can strike on it.
    const int lifts = climb ? std::min(maxLifts, liftsAtMost(kHorizon)) : 1;
    const Box way = Box{std::min(c.at.x, x) - Chicken::halfWidth, c.at.y - Chicken::below - drop - 0.1f,
                        std::max(c.at.x, x) + Chicken::halfWidth,
                        c.at.y + Chicken::above + lift * static_cast<float>(lifts)}
                        .grown(kSafety);
    onTheWay_.clear();
    for (std::size_t h : near_)
        if (forecast_.swept(h).overlaps(way)) onTheWay_.push_back(h);
    for (int k = 0; k < HazardForecast::samples; ++k) {
        const float t = static_cast<float>(k) * HazardForecast::step;
        const float travelled = std::clamp(dx, -steerSpeed * t, steerSpeed * t);
        // Hatching on, the next egg catches a fall after about one hatch.
        const float fallTime = climb ? std::min(t, 0.45f) : t;
        const float fall = std::abs(travelled) > Chicken::halfWidth
                               ? std::min(drop, 4.9f * fallTime * fallTime + 0.05f)
                               : 0.0f;
        const float lo =
            (climb ? lift * static_cast<float>(std::min(maxLifts, liftsAtLeast(t))) : 0.0f) - fall;
        // A hatch already under way may still lift the chicken once after letting go.
        const float hi =
            climb ? lift * static_cast<float>(std::min(maxLifts, liftsAtMost(t))) : (t < 0.6f ? lift : 0.0f);
        const Box body = Box{c.at.x + travelled - Chicken::halfWidth, c.at.y + lo - Chicken::below,
                             c.at.x + travelled + Chicken::halfWidth, c.at.y + hi + Chicken::above}
                             .grown(kSafety);
        for (std::size_t h : onTheWay_)
            if (forecast_.at(h, k).overlaps(body)) return {t, false};
        if (atSpawn(body, t)) return {t, false};
        if (patternForecast_.hits(body, k)) return {t, false};
    }
    return {kHorizon, blockedAcross(model, x)};
}

// Hatching on without rising: the eggs jam against a column beside the chicken, and a player
// steps away from it.
bool Planner::noteClimb(const ObstacleModel& model) {
    const float y = model.chicken.at.y;
    if (y > risenTo_ + 0.3f || model.time < risenAt_ || !wantedToClimb_) {
        risenTo_ = y;
        risenAt_ = model.time;
    }
    return model.time - risenAt_ > kJamSeconds;
}

Decision Planner::decideHonest(const ObstacleModel& model) {
    coins_.look(model);
    if (coins_.holding()) return {model.chicken.at.x, true, std::nullopt}; // buying: stand still
    forecast_.forecast(model.hazards);
    rhythm_.observe(model.time, model.hazards, {-3.375f, model.viewBottom, 3.375f, model.viewTop});
    // Within the forecast the chicken climbs a few eggs at most, or falls a little off its column.
    const Box reach{-4, model.chicken.at.y - Chicken::below - 2.5f, 4,
                    model.chicken.at.y + Chicken::above + lift * static_cast<float>(liftsAtMost(kHorizon)) +
                        0.5f};
    collectSpawns(model, reach.grown(1.0f));
    near_.clear();
    static const PatternModel none;
    const PatternModel& patterns = patterns_ ? *patterns_ : none;
    patternForecast_.forecast(patterns);
    for (std::size_t h = 0; h < forecast_.count(); ++h)
        if (forecast_.swept(h).overlaps(reach) &&
            !std::count(patterns.ids.begin(), patterns.ids.end(), model.hazards[h].id))
            near_.push_back(h);
    const float x0 = model.chicken.at.x;
    const bool jammed = noteClimb(model);
    // Coins are worth a detour only while no hazard can come near.
    const bool calm = near_.empty() && !model.warning;
    float bestScore = -INFINITY;
    float bestX = x0;
    Plan bestWait{0, false}, bestClimb{0, false}, bestStep{0, false};
    for (float x = -playfield; x <= playfield + 1e-4f; x += candidateStep) {
        const Plan wait = simulate(model, x, false);
        if (wait.blocked) continue;
        // Under a stone there is no climbing: hatching on is standing still.
        const float room = headroom(model, x);
        const bool canClimb = room > lift + 0.05f;
        const Plan climb = canClimb ? simulate(model, x, true) : wait;
        // One egg up and stand: the way into a gap under a band that hatching on would reach.
        const Plan step = canClimb && climb.firstHit < kHorizon ? simulate(model, x, true, 1) : climb;
        const float safety = std::max({wait.firstHit, climb.firstHit, step.firstHit}) / kHorizon;
        const float rat = ratScore(model, x, canClimb && climb.firstHit >= kHorizon);
        const float score = 100 * safety + (canClimb && climb.firstHit >= kHorizon ? 20.0f : 0.0f) +
                            10 * room / kHeadroomLook - 30 * routePressure(model, x) -
                            1.5f * std::abs(x - x0) +
                            (lastTarget_ && std::abs(*lastTarget_ - x) < 0.07f ? 3.0f : 0.0f) -
                            (jammed && std::abs(x - x0) < kJamStep ? 40.0f : 0.0f) +
                            (canClimb && climb.firstHit >= kHorizon ? coins_.bonus(model, x, calm) : 0.0f) -
                            coins_.penalty(model, x) + rat;
        const float aimed = score + (forestBoss_ ? ForestBossReader::bonus(*forestBoss_, model, x) : 0.0f);
        if (aimed > bestScore) {
            bestScore = aimed;
            bestX = x;
            bestWait = wait;
            bestClimb = climb;
            bestStep = step;
        }
    }
    // Wedged between eggs, every step aside is blocked, standing is not: hatch on where it is.
    if (bestScore == -INFINITY) {
        bestWait = simulate(model, x0, false);
        bestClimb = headroom(model, x0) > lift + 0.05f ? simulate(model, x0, true) : bestWait;
        bestStep = bestClimb;
    }
    Decision d;
    d.targetX = bestX;
    lastTarget_ = bestX;
    // Climb when it is safe, or when it gets out of the way sooner than standing would; never
    // into a stone overhead.
    const bool room = headroom(model, x0) > lift + 0.05f;
    d.hatch =
        room &&
        (bestClimb.firstHit >= kHorizon || bestClimb.firstHit > bestWait.firstHit ||
         (bestStep.firstHit >= kHorizon && bestWait.firstHit >= kHorizon && std::abs(bestX - x0) < 0.2f));
    // On a boost the chicken hatches fast by itself; a held button would slow it to the normal rate.
    if (model.boosting) d.hatch = false;
    if (forestBoss_ && ForestBossReader::holdsClimb(*forestBoss_, model)) d.hatch = false;
    wantedToClimb_ = d.hatch;
    return d;
}

float Planner::ratScore(const ObstacleModel& model, float x, bool safeClimb) const {
    if (!rat_ || !rat_->present()) return 0;
    return (safeClimb ? rat_->bonus(x) : 0.0f) - rat_->penalty(model, x);
}

} // namespace game::autoplay
