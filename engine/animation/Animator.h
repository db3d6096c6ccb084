#pragma once
// Plays an animation controller on its object: state behaviours, clip events calling
// component methods by name, and curves driving local position, scale, colour, sprite
// and the active flag of the object or its children.
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Animator : public Component, private animation::AnimatorListener {
public:
    ControllerRef controller;
    bool unscaledTime = false; // UI animators that play while the game is paused

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    animation::AnimatorStateInfo currentState(std::size_t layer = 0) const;
    bool hasController() const { return runtime_ != nullptr; }

    void onCreate() override;
    void onEnable() override;
    void onAnimationUpdate() override;

    static void reflect(TypeBuilder<Animator>& t);

private:
    void ensureRuntime();
    void onStateEnter(const animation::AnimatorStateInfo& state) override;
    void onStateExit(const animation::AnimatorStateInfo& state) override;
    void onEvent(const animation::MethodCall& call) override;
    void onProperty(const animation::PropertyBinding& binding,
                    const animation::PropertyValue& value) override;
    StateBehaviour* behaviour(std::size_t layer, std::string_view state, const std::string& name);

    std::shared_ptr<const animation::AnimatorController> data_;
    std::unique_ptr<animation::AnimatorRuntime> runtime_;
    std::map<std::string, std::unique_ptr<StateBehaviour>, std::less<>> behaviours_;
};

} // namespace engine
