#pragma once
// Tweens move an object's position or scale over time with easing:
//
//   engine.system<TweenSystem>()->moveTo(icon, target, 0.6f, Ease::InBack)
//       .onComplete([] { ... });
//   tweens->kill(icon);   // stops every tween of that object without completing it
//
// They advance in the frame's sequence phase, in game time unless made unscaled, and
// end quietly when their object is destroyed.
#include "engine/core/Handle.h"
#include "engine/core/ISystem.h"
#include "engine/core/Vec.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;

class TweenSystem : public ISystem {
    struct Tween;

public:
    class Builder {
    public:
        Builder& onComplete(std::function<void()> fn);
        Builder& unscaled(bool on = true);
        Builder& delay(float seconds);
        Builder& local(bool on = true);

    private:
        friend class TweenSystem;
        Builder(TweenSystem& s, std::size_t i) : system_(s), index_(i) {}
        Tween& tween();
        TweenSystem& system_;
        std::size_t index_;
    };

    Builder moveTo(GameObject& object, Vec3 target, float seconds, Ease ease = Ease::Linear);
    Builder scaleTo(GameObject& object, Vec3 target, float seconds, Ease ease = Ease::Linear);
    // Stops the object's tweens where they are; completion callbacks do not run.
    int kill(GameObject& object);
    bool isTweening(const GameObject& object) const;
    std::size_t activeCount() const { return tweens_.size(); }

    void afterSequences(Engine& engine) override;
    void shutdown(Engine&) override { tweens_.clear(); }

private:
    enum class Property { Position, LocalPosition, Scale };
    struct Tween {
        ObjectId object;
        Property property;
        Vec3 from, to;
        bool started = false;
        float duration, elapsed = 0, delay = 0;
        Ease ease;
        bool unscaled = false;
        bool dead = false;
        std::function<void()> complete;
    };
    Builder add(GameObject& object, Property p, Vec3 target, float seconds, Ease ease);
    static Vec3 read(GameObject& o, Property p);
    static void write(GameObject& o, Property p, Vec3 v);
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;
    bool running_ = false;
};

} // namespace engine
