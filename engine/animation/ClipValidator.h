#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AssetErrors.h"

namespace engine::animation {

// Checks what playback relies on: sane length, events inside the clip, sorted keys of the right type.
class ClipValidator {
public:
    explicit ClipValidator(AssetErrors& errors) : errors_(errors) {}

    void validate(const AnimationClip& clip);

private:
    void validateEvents(const AnimationClip& clip);
    void validateCurve(const AnimationCurve& curve);
    void validateKey(const Keyframe& key, AnimatedProperty property);

    AssetErrors& errors_;
};

} // namespace engine::animation
