/*
 * Moves and scales objects over time, one step per afterSequences() call. Tweens refer to their
 * object by id, so one whose object is gone simply ends. Finished and killed tweens are only
 * marked dead and are erased after the loop. Tweens added during the loop wait in added_, because
 * growing tweens_ would invalidate the references in use.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

// Tweens added while the system runs wait in a list of their own.
TweenSystem::Tween& TweenSystem::Builder::tween() {
    // The list is chosen by the current state and the tween by its index, so a Builder is meant
    // for chaining right after add(), before an update can erase or move entries.
    return (system_.running_ ? system_.added_ : system_.tweens_)[index_];
}

TweenSystem::Builder& TweenSystem::Builder::onComplete(std::function<void()> fn) {
    tween().complete = std::move(fn);
    return *this;
}
TweenSystem::Builder& TweenSystem::Builder::unscaled(bool on) {
    tween().unscaled = on;
    return *this;
}
TweenSystem::Builder& TweenSystem::Builder::delay(float seconds) {
    tween().delay = seconds;
    return *this;
}
TweenSystem::Builder& TweenSystem::Builder::local(bool on) {
    Tween& t = tween();
    // Scale has no world variant here, so it is left as it is.
    if (t.property != Property::Scale) t.property = on ? Property::LocalPosition : Property::Position;
    return *this;
}

TweenSystem::Builder TweenSystem::add(GameObject& object, Property p, Vec3 target, float seconds, Ease ease) {
    Tween t;
    t.object = object.id();
    t.property = p;
    t.to = target;
    // A duration of 0 or less makes the tween reach its target in its first active step.
    t.duration = seconds > 0 ? seconds : 0;
    t.ease = ease;
    auto& list = running_ ? added_ : tweens_;
    list.push_back(std::move(t));
    return Builder(*this, list.size() - 1);
}

TweenSystem::Builder TweenSystem::moveTo(GameObject& object, Vec3 target, float seconds, Ease ease) {
    return add(object, Property::Position, target, seconds, ease);
}

TweenSystem::Builder TweenSystem::scaleTo(GameObject& object, Vec3 target, float seconds, Ease ease) {
    return add(object, Property::Scale, target, seconds, ease);
}

// Killed tweens stay where they are and their completion callback is not run. The result counts
// only tweens that were still alive.
int TweenSystem::kill(GameObject& object) {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (Tween& t : *list)
            if (t.object == object.id() && !t.dead) {
                t.dead = true;
                ++n;
            }
    return n;
}

bool TweenSystem::isTweening(const GameObject& object) const {
    for (const auto* list : {&tweens_, &added_})
        for (const Tween& t : *list)
            if (t.object == object.id() && !t.dead) return true;
    return false;
}

Vec3 TweenSystem::read(GameObject& o, Property p) {
    switch (p) {
    case Property::Position:
        return o.transform().position();
    case Property::LocalPosition:
        return o.transform().localPosition();
    case Property::Scale:
        return o.transform().localScale();
    }
    return {};
}

void TweenSystem::write(GameObject& o, Property p, Vec3 v) {
    switch (p) {
    case Property::Position:
        o.transform().setPosition(v);
        break;
    case Property::LocalPosition:
        o.transform().setLocalPosition(v);
        break;
    case Property::Scale:
        o.transform().setLocalScale(v);
        break;
    }
}

void TweenSystem::afterSequences(Engine& engine) {
    running_ = true;
    World& world = engine.world();
    std::vector<std::function<void()>> completed;
    for (Tween& t : tweens_) {
        if (t.dead) continue;
        GameObject* o = world.object(t.object);
        if (!o) {
            t.dead = true;
            continue;
        }
        const float dt = t.unscaled ? engine.time().unscaledDeltaTime() : engine.time().deltaTime();
        if (t.delay > 0) {
            t.delay -= dt;
            // With a delay of 0.03 and frames of 0.02, the second frame brings the delay to -0.01
            // and the tween starts then, with that frame's full 0.02 as elapsed time.
            if (t.delay > 0) continue;
        }
        if (!t.started) {
            // Read at the first active step rather than in add(), so a delayed tween starts from
            // wherever the object is by then.
            t.from = read(*o, t.property);
            t.started = true;
        }
        t.elapsed += dt;
        // Capping at 1 keeps a long frame from running past the end, and the test avoids dividing
        // by a zero duration.
        const float k = t.duration > 0 ? std::min(t.elapsed / t.duration, 1.0f) : 1.0f;
        write(*o, t.property, Vec3::lerp(t.from, t.to, applyEase(t.ease, k)));
        if (k >= 1.0f) {
            t.dead = true;
            // Moved out because the tween is erased before the callbacks run.
            if (t.complete) completed.push_back(std::move(t.complete));
        }
    }
    // Reset before the callbacks, so that tweens they start go straight into tweens_, which is no
    // longer being walked.
    running_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }),
                  tweens_.end());
    for (Tween& t : added_)
        tweens_.push_back(std::move(t));
    added_.clear();
    // Callbacks run last: they may start new tweens on the same object.
    for (auto& fn : completed)
        fn();
}

} // namespace engine
