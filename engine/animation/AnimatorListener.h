#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/MethodCall.h"
#include "engine/animation/PropertyBinding.h"
#include "engine/animation/PropertyValue.h"

namespace engine::animation {

// Receives what an update produces; the owner of the animator binds it to objects and components.
// Callbacks may set parameters on the runtime but must not update or destroy it.
class AnimatorListener {
public:
    virtual ~AnimatorListener() = default;

    // Called after the layer has switched, so the runtime already reports the new state.
    virtual void onStateEnter(const AnimatorStateInfo& /*state*/) {}
    // Called before the switch, with the normalized time the state reached.
    virtual void onStateExit(const AnimatorStateInfo& /*state*/) {}
    virtual void onEvent(const MethodCall& /*call*/) {}
    // Once per curve per update, layers in order, so a later layer overrides an earlier one.
    virtual void onProperty(const PropertyBinding& /*binding*/, const PropertyValue& /*value*/) {}

protected:
    AnimatorListener() = default;
    AnimatorListener(const AnimatorListener&) = default;
    AnimatorListener& operator=(const AnimatorListener&) = default;
};

} // namespace engine::animation
