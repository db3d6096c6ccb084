#include "game/autoplay/SpawnRhythm.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

namespace {

bool samePoint(engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f;
}

} // namespace

SpawnRhythm::Point& SpawnRhythm::pointAt(engine::Vec2 origin) {
    for (Point& p : points_)
        if (samePoint(p.at, origin)) return p;
    Point p;
    p.at = origin;
    points_.push_back(std::move(p));
    return points_.back();
}

const SpawnRhythm::Point* SpawnRhythm::find(engine::Vec2 origin) const {
    for (const Point& p : points_)
        if (samePoint(p.at, origin)) return &p;
    return nullptr;
}

void SpawnRhythm::observe(double now, const std::vector<HazardTrack>& hazards, const Box& view) {
    now_ = now;
    // A point out of sight may have released unseen: its rhythm is only known while watched.
    for (Point& p : points_)
        if (!view.overlaps(Box::around(p.at, 0.01f, 0.01f))) p.watched = false;
    std::vector<std::vector<std::uintptr_t>> nearNow(points_.size());
    for (const HazardTrack& h : hazards) {
        if (!h.origin || h.id == 0) continue;
        const engine::Vec2 o = *h.origin;
        if (std::hypot(h.moverAt.x - o.x, h.moverAt.y - o.y) > nearOrigin) continue;
        Point& p = pointAt(o);
        const auto index = static_cast<std::size_t>(&p - points_.data());
        nearNow.resize(points_.size());
        nearNow[index].push_back(h.id);
        // A hazard at the point that was not there at the last look has just been released.
        if (std::find(p.near.begin(), p.near.end(), h.id) == p.near.end()) {
            if (p.last >= 0 && p.watched && now - p.last > slack) p.interval = now - p.last;
            p.last = now;
            p.watched = true;
        }
    }
    nearNow.resize(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i)
        points_[i].near = std::move(nearNow[i]);
}

bool SpawnRhythm::mayAppear(engine::Vec2 origin, float from, float to) const {
    const Point* p = find(origin);
    if (!p || p->interval <= 0) return true;
    // The next releases after the last one seen, one interval apart.
    const double start = now_ + from - slack, end = now_ + to + slack;
    double next = p->last + p->interval;
    // A release a little overdue may come at any moment; one long overdue means the spawner
    // pauses (acorns between bursts), and a player takes the chance to cross.
    if (next < now_ - slack) return !p->watched || now_ - next < 2 * p->interval;
    for (; next <= end; next += p->interval)
        if (next >= start) return true;
    return false;
}

} // namespace game::autoplay
