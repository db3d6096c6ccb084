#pragma once
// An engine-wide system that takes part in the frame at fixed points (physics,
// pointer dispatch, tweens, sound). Game code writes components, not systems.
namespace engine {

class Engine;

class ISystem {
public:
    virtual ~ISystem() = default;
    // After the fixed-step hooks of each fixed step (the physics step goes here).
    virtual void fixedStep(Engine&) {}
    // After the fixed steps, before the per-frame hooks (input dispatch goes here).
    virtual void beforeUpdate(Engine&) {}
    // In the sequence phase, after delayed calls and sequences.
    virtual void afterSequences(Engine&) {}
    // After end-of-frame destruction, before drawing.
    virtual void frameEnd(Engine&) {}
    // Shut-down begins: the scene is still whole (before the quit hooks).
    virtual void beforeShutdown(Engine&) {}
    // The world is going away (shut-down): drop per-object state.
    virtual void shutdown(Engine&) {}
};

} // namespace engine
