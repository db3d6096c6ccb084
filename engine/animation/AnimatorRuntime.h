#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerRuntime.h"
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ParameterSet.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::animation {

// One animator's playing state over a shared controller. Holds no scene objects: everything it produces
// goes to the listener passed in.
class AnimatorRuntime {
public:
    // A null or invalid controller is logged and replaced by the empty one.
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller);

    // Enters the default state of every layer; done by the first update if not called before.
    void start(AnimatorListener& listener);
    // Game-time step: a delta of 0 (time scale 0) or less advances nothing and fires nothing.
    void update(float deltaSeconds, AnimatorListener& listener);

    void setTrigger(std::string_view name) { parameters_.setTrigger(name); }
    void resetTrigger(std::string_view name) { parameters_.resetTrigger(name); }
    bool isTriggerSet(std::string_view name) const { return parameters_.isTriggerSet(name); }
    void setBool(std::string_view name, bool value) { parameters_.setBool(name, value); }
    bool getBool(std::string_view name) const { return parameters_.getBool(name); }

    // An unknown layer gives an invalid info (empty name, zero times).
    AnimatorStateInfo currentState(std::size_t layer = 0) const;
    std::size_t layerCount() const { return layers_.size(); }
    bool isStarted() const { return started_; }
    const AnimatorController& controller() const { return *controller_; }

private:
    static std::shared_ptr<const AnimatorController>
    usable(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimatorController> controller_;
    ParameterSet parameters_;
    std::vector<AnimatorLayerRuntime> layers_;
    bool started_ = false;
    bool updating_ = false;
};

} // namespace engine::animation
