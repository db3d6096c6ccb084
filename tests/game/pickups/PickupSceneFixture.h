#pragma once
// The game scene with its pickup HUD, coin sounds and merchant interface; pickups made from
// the game's templates beside the chicken, and contacts delivered as the physics would.
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/pickups/Collectables.h"
#include "game/pickups/PickupTally.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testsupport {

class PickupSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetRunState();
        e = GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(data.path()).build();
        e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
        ASSERT_TRUE(e->scenes().loadNow(1));
        runFrames(*e, 1);
        showInGameHud();
        Game::started = true;
    }
    void TearDown() override {
        e->shutdown();
        resetRunState();
    }

    // Play puts the menu away and shows the in-game HUD with the pickup read-outs; no level is
    // placed.
    void showInGameHud() {
        if (engine::GameObject* menu = e->world().find("MenuCanvas")) menu->setActive(false);
        engine::GameObject* canvas = e->world().find("Canvas");
        engine::Transform* hud = canvas ? canvas->transform().find("SafeArea/onGame") : nullptr;
        ASSERT_NE(hud, nullptr);
        hud->gameObject().setActive(true);
        runFrames(*e, 1);
    }

    engine::GameObject& named(const char* name) const { return namedObject(*e, name); }
    engine::GameObject& chickenObject() const { return *e->world().findWithTag("Player"); }
    engine::Collider2D& chickenCollider() const {
        return *chickenObject().getComponent<engine::Collider2D>();
    }
    PickupTally& tally() const { return *PickupTally::of(*e); }

    // A template of the game at a world position, started (its first frame has run).
    engine::GameObject& place(const char* id, engine::Vec3 at = {0, 3, 0}) {
        const engine::Template* t = e->assets().findTemplate(id);
        if (!t) throw std::runtime_error(std::string("no template ") + id);
        engine::GameObject* o = e->instantiate(*t, at);
        if (!o) throw std::runtime_error(std::string("not made: ") + id);
        runFrames(*e, 1);
        return *o;
    }
    // Objects written here, e.g. zones wired to each other as a chunk wires them.
    engine::GameObject& placeJson(const std::string& root, engine::Vec3 at = {0, 0, 0}) {
        made.push_back(
            std::make_unique<engine::Template>("test", nlohmann::json::array({nlohmann::json::parse(root)})));
        engine::GameObject* o = e->instantiate(*made.back(), at);
        if (!o) throw std::runtime_error("not made: " + root);
        runFrames(*e, 1);
        return *o;
    }
    engine::GameObject& child(engine::GameObject& o, const char* path) const {
        engine::Transform* t = o.transform().find(path);
        if (!t) throw std::runtime_error(std::string("no child ") + path);
        return t->gameObject();
    }
    Collectables& pickup(const char* id, engine::Vec3 at = {0, 3, 0}) {
        return *place(id, at).getComponent<Collectables>();
    }
    // The chicken's contact with the zone or pickup, as the physics would deliver it.
    void touch(engine::GameObject& o) {
        for (const auto& c : o.components())
            c->onTriggerEnter(chickenCollider());
    }
    void leave(engine::GameObject& o) {
        for (const auto& c : o.components())
            c->onTriggerExit(chickenCollider());
    }
    void seconds(float s) { runFrames(*e, static_cast<int>(std::lround(s * 120))); }
    // Objects alive with this name (pickups and their effects keep their template's name).
    int countNamed(const char* name) const {
        int n = 0;
        for (engine::GameObject* o : e->world().allObjects())
            if (o->name() == name && !o->isDestroyed()) ++n;
        return n;
    }
    engine::AudioSource& sound(const char* name) const {
        return *named(name).getComponent<engine::AudioSource>();
    }

    engine::testsupport::ScratchDirectory data;
    std::unique_ptr<engine::Engine> e;
    std::vector<std::unique_ptr<engine::Template>> made;
};

} // namespace game::testsupport
