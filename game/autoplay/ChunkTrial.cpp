/*
 * Tries out a single chunk template: begin resolves it, and update, called repeatedly, gets it
 * into the level and judges the climb. The chunk arrives either through the ChunkManager, whose
 * templates are all replaced by it, or by direct placement when there is no manager. Once the
 * chunk is found in the world, its bound marks the finish. A death or a hazard overlap fails the
 * trial, and climbing past the bound passes it.
 */
#include "game/autoplay/ChunkTrial.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/autoplay/SceneReader.h"
#include "game/death/DeathTally.h"
#include "game/level/ChunkManager.h"
#include "game/run/Game.h"

#include <vector>

namespace game::autoplay {

namespace {

// Searches depth first, starting with the object itself, and returns the first match. If the trial
// chunk has no bound, the result is null and the pass test in update cannot succeed.
engine::GameObject* boundIn(engine::Transform& t) {
    if (t.gameObject().compareTag(tags::ChunkBound)) return &t.gameObject();
    for (engine::Transform* child : t.children())
        if (engine::GameObject* found = boundIn(*child)) return found;
    return nullptr;
}

// The highest bound of the chunks alive: where the next chunk goes.
engine::GameObject* topBound(engine::World& world) {
    engine::GameObject* top = nullptr;
    for (engine::GameObject* b : world.findAllWithTag(tags::ChunkBound))
        if (!top || b->transform().position().y > top->transform().position().y) top = b;
    return top;
}

} // namespace

bool ChunkTrial::begin(engine::Engine& engine, const std::string& templateId, std::string& error) {
    const engine::Template* t = engine.assets().findTemplate(templateId);
    // The roots must be a non-empty array because the first one is read below for its name.
    if (!t || !t->roots().is_array() || t->roots().empty()) {
        error = "no chunk template " + templateId;
        return false;
    }
    chunk_ = engine::TemplateRef(templateId, t);
    rootName_ = t->roots()[0].value("name", std::string());
    // Deaths from before the trial are not held against it: with 3 on the tally here, only a
    // fourth fails it.
    if (const DeathTally* tally = DeathTally::of(engine)) deathsAtStart_ = tally->deaths;
    return true;
}

// Every list and special slot names the trial chunk, so whatever the schedule asks for next is it.
void ChunkTrial::handOver(engine::Engine& engine) {
    ChunkManager* manager = engine.world().findObjectOfType<ChunkManager>();
    if (!manager || patched_.get() == &manager->gameObject()) return;
    for (ChunkData& data : manager->DataFromWorlds)
        for (engine::TemplateRef& ref : data.DifficultyAndWorld)
            ref = chunk_;
    for (ChunkManager::Templates* list :
         {&manager->NoviceForest, &manager->EasyForest, &manager->MediumForest, &manager->HardForest,
          &manager->SawsForest, &manager->BoostsForest, &manager->CityChunks, &manager->SawsCity,
          &manager->BoostsCity, &manager->SkiesChunks})
        for (engine::TemplateRef& ref : *list)
            ref = chunk_;
    for (engine::TemplateRef* special :
         {&manager->MerchantForest, &manager->BossForest, &manager->MerchantForestRemove,
          &manager->MerchantCity, &manager->SemiBossCity, &manager->BossCity, &manager->MerchantCityRemove,
          &manager->MerchantSky})
        *special = chunk_;
    patched_ = engine::ObjectRef(&manager->gameObject());
    // Set although the manager has yet to spawn the chunk, so that update does not place another
    // by hand.
    placed_ = true;
}

void ChunkTrial::placeAlone(engine::Engine& engine) {
    engine::GameObject* bound = topBound(engine.world());
    const engine::Vec3 at = bound ? bound->transform().position() : engine::Vec3{0, groundPlacement, 0};
    engine::Transform* holder = nullptr;
    // The walk goes on to the top, so the outermost Chunk ancestor decides, and the new chunk
    // becomes its sibling rather than its child.
    if (bound)
        for (engine::Transform* t = &bound->transform(); t; t = t->parent())
            if (t->gameObject().compareTag(tags::Chunk)) holder = t->parent();
    engine.instantiate(chunk_, {0, at.y, 0}, {}, holder);
    placed_ = true;
}

engine::GameObject* ChunkTrial::findTrialChunk(engine::Engine& engine) {
    for (engine::GameObject* c : engine.world().findAllWithTag(tags::Chunk)) {
        // Remembers the starter, so that it is not taken for the trial chunk even when both have
        // the same name. This works only before placed_ is set.
        if (!first_ && !placed_) first_ = engine::ObjectRef(c);
        if (c != first_.get() && c->name() == rootName_) return c;
    }
    return nullptr;
}

const engine::GameObject* ChunkTrial::hitBy(engine::Engine& engine) const {
    const engine::GameObject* chicken = engine.world().findWithTag(tags::Player);
    const auto* body = chicken ? chicken->getComponent<engine::Collider2D>() : nullptr;
    // Compares boxes directly instead of waiting for a physics contact. With no chicken, collider
    // or box there is nothing to test, and the result is null.
    const std::optional<Box> mine = body ? SceneReader::boxOf(*body) : std::nullopt;
    if (!mine) return nullptr;
    for (engine::GameObject* h : engine.world().findAllWithTag(tags::Hazard)) {
        const auto* c = h->getComponent<engine::Collider2D>();
        // A hazard whose collider is switched off cannot hit.
        if (!c || !c->enabled()) continue;
        if (const std::optional<Box> box = SceneReader::boxOf(*c); box && box->overlaps(*mine)) return h;
    }
    return nullptr;
}

ChunkTrial::State ChunkTrial::update(engine::Engine& engine) {
    // A verdict is final; later calls only repeat it.
    if (state_ == State::Passed || state_ == State::Failed) return state_;
    ++frames_;
    // A hit that kills stops the run in its own frame: count it even when no overlap was seen.
    if (const DeathTally* tally = DeathTally::of(engine); tally && tally->deaths > deathsAtStart_) {
        state_ = State::Failed;
        reason_ = "hit";
        if (!tally->deathCauses.empty()) reason_ += " by " + tally->deathCauses.back();
        return state_;
    }
    if (!Game::started) return state_;
    // The first chunk (a starter) is there once the run has started.
    if (!placed_) {
        // Called to record the starter, its result unused; it must come before handOver, which
        // sets placed_.
        findTrialChunk(engine);
        handOver(engine);
        // Reached only when no manager was found. The count includes frames from before the run
        // started.
        if (!placed_ && frames_ > 2) placeAlone(engine);
    }
    // The search repeats each frame until the chunk appears. Hits count before that too, so one in
    // the starter also fails the trial.
    if (!trial_)
        if (engine::GameObject* c = findTrialChunk(engine)) {
            trial_ = engine::ObjectRef(c);
            bound_ = engine::ObjectRef(boundIn(c->transform()));
            state_ = State::Climbing;
        }
    // The reason names the hazard, as the death tally does, so a failed try says what struck.
    if (const engine::GameObject* hazard = hitBy(engine); hazard || Game::chickenLife <= 0) {
        state_ = State::Failed;
        reason_ = "hit";
        if (hazard) reason_ += " by " + DeathTally::causeOf(*hazard);
        return state_;
    }
    const engine::GameObject* chicken = engine.world().findWithTag(tags::Player);
    // The chicken's lower edge has to clear the bound: with a bound at y 40, its position must be
    // above 40 plus Chicken::below. A hit in the same frame has already returned as a failure.
    if (trial_ && bound_ && chicken &&
        chicken->transform().position().y - Chicken::below > bound_->transform().position().y) {
        state_ = State::Passed;
    }
    return state_;
}

} // namespace game::autoplay
