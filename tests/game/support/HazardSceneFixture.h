#pragma once
// A bare scene on the game's own assets for the shooter and pattern hazard tests: a chicken the
// test moves, and the scene objects those hazards look up ("Warnings", "Camera", "GameStates",
// "PetalPopperSFX", the "fireSecure" point), made from the game's fixture templates.
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testsupport {

class HazardSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetRunState();
        e->random().seed(3);
        for (const char* id : {"templates/screens/Warnings", "templates/fixtures/Camera",
                               "templates/fixtures/PetalPopperSFX", "templates/fixtures/FireSecure"})
            make(id);
        make("templates/fixtures/Point").setName("GameStates");
        make("templates/fixtures/Point").setName("SoundManager"); // one-shot sounds move there
        named("FireSecure").transform().setPosition({3, 2, 0});
        engine::GameObject& chicken = e->world().createObject("Chicken");
        chicken.setTag("Player");
        chicken.transform().setPosition({0, -30, 0});
        chicken.addComponent<engine::Rigidbody2D>().setKinematic(true);
        chicken.addComponent<engine::BoxCollider2D>().size = {0.76f, 0.95f};
        runFrames(*e, 1);
    }
    void TearDown() override {
        e->shutdown();
        resetRunState();
    }

    engine::GameObject& make(const char* id, engine::Vec3 at = {}, engine::Vec3 rotation = {}) {
        const engine::Template* t = e->assets().findTemplate(id);
        engine::GameObject* o = t ? e->instantiate(*t, at, rotation) : nullptr;
        if (!o) throw std::runtime_error(std::string("cannot make ") + id);
        return *o;
    }
    engine::GameObject& named(const char* name) const { return namedObject(*e, name); }
    engine::GameObject& chicken() const { return named("Chicken"); }
    engine::Collider2D& chickenCollider() const { return *chicken().getComponent<engine::Collider2D>(); }
    // An object with a collider and a tag, to touch things with.
    engine::Collider2D& thing(const char* tag, const char* name = "Thing") {
        engine::GameObject& o = e->world().createObject(name);
        if (*tag) o.setTag(tag);
        return o.addComponent<engine::BoxCollider2D>();
    }
    // Takes away every hazard made so far and every test thing, keeping the scene.
    void clearHazards() {
        for (engine::GameObject* o : e->world().allObjects())
            if (o->templateId().rfind("templates/hazards/", 0) == 0 || o->name() == "Thing")
                e->world().destroy(*o);
        runFrames(*e, 1);
    }
    void play(float seconds) { runFrames(*e, static_cast<int>(std::lround(seconds / kFrame))); }
    std::vector<engine::GameObject*> tagged(const char* tag) {
        std::vector<engine::GameObject*> out;
        e->world().findAllWithTag(tag, out);
        return out;
    }
    // Live objects made from a template (destroyed ones linger until the end of their frame).
    int countOf(const std::string& templateId) {
        int n = 0;
        for (engine::GameObject* o : e->world().allObjects())
            if (o->templateId() == templateId && !o->isDestroyed()) ++n;
        return n;
    }
    static std::string stateOf(const engine::GameObject& o) {
        const auto* a = o.getComponent<engine::Animator>();
        return a ? std::string(a->currentState().name) : std::string("(no animator)");
    }

    std::unique_ptr<engine::Engine> e = makeGameEngine();
};

} // namespace game::testsupport
