#pragma once
// Base of every behaviour attached to a GameObject.
//
// The hooks below have empty defaults; override what the behaviour needs. The World
// calls them at fixed moments (see docs/engine.md, "Frame order"):
//  - onCreate:  once, at once when the component is created (or when its object first
//               becomes active, if it was created inactive). Find other objects here.
//  - onEnable / onDisable: when the component or its object is switched on / off.
//  - onStart:   once, before the component's first frame call.
//  - onFixedUpdate: every fixed physics step (game time); none while time scale is 0.
//  - onUpdate:  every frame while the component is enabled and its object active.
//  - onLateUpdate: every frame, after all onUpdate calls, delayed calls, sequences and
//               the animation update.
//  - onTriggerEnter / onTriggerExit: a trigger collider of this object or the other one
//               began or ended overlapping (delivered after the physics step).
//  - onPointerDown / onPointerUp: the pointer went down on this object's control / up.
//  - onApplicationPause(paused), onApplicationQuit: application lifecycle.
//  - onDestroy: at the end of the frame in which the component or object was destroyed.
// Any hook may create or destroy objects; destruction takes effect at the end of the frame.
#include "engine/core/Handle.h"
#include "engine/sequence/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Transform;
class TypeInfo;
class World;

struct PointerEvent {
    float x = 0, y = 0; // screen pixels, origin bottom-left (y up)
    int pointerId = 0;
};

// Bits telling the World which frame hooks a class overrides, so that the frame
// loop only visits components that do something in a phase.
enum HookBits : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookAnimation = 1u << 3,
};

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Engine-internal phase used by animators (after sequences, before late hooks).
    virtual void onAnimationUpdate() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Engine& engine() const;
    ComponentId id() const { return id_; }
    const TypeInfo* typeInfo() const { return type_; }
    bool isDestroyed() const { return destroyed_; }
    // True once onCreate has run.
    bool isCreated() const { return created_; }

    // Timed sequences: the first step runs at once; they end when the object is
    // destroyed or switched off.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopAllSequences();
    // Delayed call of a registered method of this component by name, in game time.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

private:
    friend class World;
    friend class TemplateInstantiator;
    GameObject* object_ = nullptr;
    ComponentId id_{};
    const TypeInfo* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledCalled_ = false;
};

// Computes the HookBits that T overrides (an override has a member pointer type of T's
// own class or of an intermediate base, not of Component).
template <class T> constexpr std::uint32_t overriddenHooks() {
    std::uint32_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::onUpdate), decltype(&Component::onUpdate)>)
        bits |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), decltype(&Component::onLateUpdate)>)
        bits |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), decltype(&Component::onFixedUpdate)>)
        bits |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onAnimationUpdate), decltype(&Component::onAnimationUpdate)>)
        bits |= kHookAnimation;
    return bits;
}

} // namespace engine
