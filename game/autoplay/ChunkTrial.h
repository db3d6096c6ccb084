#pragma once
// One chunk on trial: the level places this template next (every list of the sequencer names
// it), and the trial watches whether the chicken climbs past the chunk's "ChunkBound" marker.
// A scene without a sequencer gets the template on the newest chunk's bound, or on the ground.
#include "engine/assets/AssetRefs.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game::autoplay {

class ChunkTrial {
public:
    enum class State { Waiting, Climbing, Passed, Failed };

    // False (with `error` set) when the template does not exist.
    bool begin(engine::Engine& engine, const std::string& templateId, std::string& error);
    // After each frame: places or hands over the chunk, then judges the climb.
    State update(engine::Engine& engine);
    State state() const { return state_; }
    const std::string& reason() const { return reason_; }

    static constexpr float groundPlacement = -2.5f; // the ground's top, where a lone chunk starts

private:
    void handOver(engine::Engine& engine);
    void placeAlone(engine::Engine& engine);
    engine::GameObject* findTrialChunk(engine::Engine& engine);
    const engine::GameObject* hitBy(engine::Engine& engine) const;

    engine::TemplateRef chunk_;
    std::string rootName_;
    engine::ObjectRef patched_; // the sequencer whose lists name the chunk
    engine::ObjectRef first_;   // the chunk that was there before (the starter)
    engine::ObjectRef trial_;   // the chunk on trial, once placed
    engine::ObjectRef bound_;
    int deathsAtStart_ = 0;
    bool placed_ = false;
    long frames_ = 0;
    State state_ = State::Waiting;
    std::string reason_;
};

} // namespace game::autoplay
