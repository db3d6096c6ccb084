/*
 * Holds the playing position of one animator layer and moves it between states. The layer data is
 * only pointed to, while its transitions are stored a second time with indexes in place of names,
 * so updates need no name lookups. Call start before the first update, since it loads the default
 * state's clip into the playback.
 */
#pragma once
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorListener.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/ParameterSet.h"

#include <cstddef>
#include <vector>

namespace engine::animation {

// The playing state of one layer. The layer data must outlive it and be valid (see ControllerValidator).
class AnimatorLayerRuntime {
public:
    AnimatorLayerRuntime(const AnimatorLayer& layer, std::size_t layerIndex, const ParameterSet& parameters);

    // Enters the default state.
    void start(AnimatorListener& listener);
    // Advances, fires events, takes at most one transition, then samples the curves.
    void update(double seconds, ParameterSet& parameters, AnimatorListener& listener);
    AnimatorStateInfo info() const;

private:
    struct ResolvedCondition {
        std::size_t parameter = 0;
        ConditionKind kind = ConditionKind::TriggerSet;
    };
    struct ResolvedTransition {
        // Points into the layer's own transition vectors, so those must not change while this
        // object exists.
        const AnimatorTransition* data = nullptr;
        std::size_t target = 0;
        std::vector<ResolvedCondition> conditions;
    };
    using TransitionList = std::vector<ResolvedTransition>;

    TransitionList resolve(const std::vector<AnimatorTransition>& transitions,
                           const ParameterSet& parameters) const;
    // Null when nothing is ready; otherwise points into lists that stay unchanged after
    // construction.
    const ResolvedTransition* findReady(const ParameterSet& parameters) const;
    bool isReady(const ResolvedTransition& transition, bool fromAnyState,
                 const ParameterSet& parameters) const;
    static bool holds(const ResolvedCondition& condition, const ParameterSet& parameters);
    static void consumeTriggers(const ResolvedTransition& transition, ParameterSet& parameters);
    void enter(std::size_t state, AnimatorListener& listener);

    // Declared ahead of anyState_ because members initialize in this order and resolve reads the
    // layer through it.
    const AnimatorLayer* layer_;
    std::size_t layerIndex_;
    TransitionList anyState_;
    std::vector<TransitionList> byState_;
    std::size_t current_ = 0;
    ClipPlayback playback_;
};

} // namespace engine::animation
