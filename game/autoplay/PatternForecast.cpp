/*
 * Turns each track of a pattern model into a row of boxes, one per forecast sample, with a flag
 * for whether the box is dangerous then and one swept box around the dangerous samples. Everything
 * is worked out up front by forecast(); hits() only looks it up, so its answers hold for the model
 * last forecast.
 */
#include "game/autoplay/PatternForecast.h"

#include <cmath>

namespace game::autoplay {

namespace {

constexpr float kStep = HazardForecast::step;

engine::Vec2 towards(engine::Vec2 from, engine::Vec2 to, float by) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float left = std::hypot(dx, dy);
    // Stops on the goal instead of passing it, and keeps a zero distance out of the division
    // below.
    if (left <= by || left == 0) return to;
    return {from.x + dx / left * by, from.y + dy / left * by};
}

// One frame of a wall slider, by its own rule.
void slide(PatternTrack& s, float dt) {
    s.timer += dt;
    if (s.timer < s.reachTimer || s.waypoints.empty()) return;
    const int n = static_cast<int>(s.waypoints.size());
    if (s.current < 0 || s.current >= n) s.current = 0;
    engine::Vec2 goal = s.waypoints[static_cast<std::size_t>(s.current)];
    // On arrival the wait restarts, but this frame still moves towards the next waypoint; the
    // standing still begins with the next one.
    if (std::hypot(goal.x - s.at.x, goal.y - s.at.y) < s.radius) {
        s.timer = 0;
        s.current = (s.current + 1) % n;
        goal = s.waypoints[static_cast<std::size_t>(s.current)];
    }
    s.at = towards(s.at, goal, s.speed * dt);
}

} // namespace

void PatternForecast::forecast(const PatternModel& model) {
    const std::size_t n = model.tracks.size();
    boxes_.resize(n * HazardForecast::samples);
    // Only the flags are cleared: sampleShot() leaves some boxes unwritten, so a box means
    // something only while its flag is set.
    active_.assign(n * HazardForecast::samples, 0);
    // Starts inside out, so the first union yields the sample's own box.
    swept_.assign(n, Box{INFINITY, INFINITY, -INFINITY, -INFINITY});
    for (std::size_t h = 0; h < n; ++h)
        sample(model.tracks[h], h);
}

void PatternForecast::sample(const PatternTrack& track, std::size_t h) {
    PatternTrack s = track; // the slider's and the petal's state as they move
    engine::Vec2 at = track.at;
    for (int k = 0; k < HazardForecast::samples; ++k) {
        const float t = static_cast<float>(k) * kStep;
        switch (track.kind) {
        case PatternTrack::Kind::Ballistic:
            at = {track.at.x + track.velocity.x * t + 0.5f * track.gravity.x * t * t,
                  track.at.y + track.velocity.y * t + 0.5f * track.gravity.y * t * t};
            break;
        case PatternTrack::Kind::Petal:
            if (t <= track.turnIn) {
                at = {track.at.x + track.velocity.x * t + 0.5f * track.gravity.x * t * t,
                      track.at.y + track.velocity.y * t + 0.5f * track.gravity.y * t * t};
            } else if (k > 0) {
                // Goes on from the previous sample's place, so homing starts where the ballistic
                // flight was last sampled.
                at = towards(at, track.target, homingSpeed * kStep);
            }
            break;
        case PatternTrack::Kind::Slider:
            // Sample 0 is the present state. Later ones take four short frames each, so that waits
            // and arrivals between samples are not missed; `s` carries the timer and waypoint
            // along.
            if (k > 0)
                for (int f = 0; f < 4; ++f)
                    slide(s, kStep / 4);
            at = s.at;
            break;
        case PatternTrack::Kind::Window:
            break;
        case PatternTrack::Kind::Shot:
            break;
        }
        if (track.kind == PatternTrack::Kind::Shot) {
            sampleShot(track, h, k, t);
            continue;
        }
        const Box box = track.hitbox.moved({at.x - track.at.x, at.y - track.at.y});
        boxes_[index(h, k)] = box;
        // Harmless samples keep their box but stay out of the sweep.
        if (t < track.from || t > track.until) continue;
        active_[index(h, k)] = 1;
        swept_[h] = swept_[h].united(box);
    }
}

// Everything between the earliest and the latest shot's place: fired between `from` and `until`.
void PatternForecast::sampleShot(const PatternTrack& track, std::size_t h, int k, float t) {
    const float speed = std::hypot(track.velocity.x, track.velocity.y);
    if (t < track.from || speed <= 0) return;
    const float life = track.reach / speed;
    // Flight times of the earliest and latest possible shot. With from 0.45, until 0.75, speed 10
    // and reach 8, life is 0.8; at t = 1 the shot is 2.5 to 5.5 units out.
    const float front = std::min(t - track.from, life), back = std::max(0.0f, t - track.until);
    // Even the latest shot has flown its reach.
    if (back >= life) return;
    const Box a = track.hitbox.moved({track.velocity.x * back, track.velocity.y * back});
    const Box b = track.hitbox.moved({track.velocity.x * front, track.velocity.y * front});
    boxes_[index(h, k)] = a.united(b);
    active_[index(h, k)] = 1;
    swept_[h] = swept_[h].united(boxes_[index(h, k)]);
}

bool PatternForecast::hits(const Box& body, int k) const {
    // Another `k` would index a different track's row or run off the arrays.
    if (k < 0 || k >= HazardForecast::samples) return false;
    for (std::size_t h = 0; h < swept_.size(); ++h)
        if (active_[index(h, k)] && swept_[h].overlaps(body) && boxes_[index(h, k)].overlaps(body))
            return true;
    return false;
}

} // namespace game::autoplay
