#pragma once
// The game scene with its death screens, on an engine whose headless rewarded videos end as
// the test says; a chicken to hit, and taps on the screens' buttons.
#include "engine/animation/Animator.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"
#include "game/death/DeathTally.h"
#include "game/death/chickenDeath.h"
#include "game/death/deathManager.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <string>

namespace game::testsupport {

// Screen positions (game view, 540 x 960, origin bottom-left) of the death screens' buttons.
struct DeathButtons {
    static constexpr engine::Vec2 coinRevive{270, 460};
    static constexpr engine::Vec2 videoRevive{270, 365};
    static constexpr engine::Vec2 secondCoinRevive{270, 412};
    static constexpr engine::Vec2 giveUp{270, 250};
    static constexpr engine::Vec2 doubleAd{270, 405};
    static constexpr engine::Vec2 restart{270, 280};
};

class DeathSceneFixture : public ::testing::Test {
protected:
    void SetUp() override { resetRunState(); }
    void TearDown() override {
        if (e) e->shutdown();
        resetRunState();
    }

    void start(PkTools::RewardedOutcome outcome = PkTools::RewardedOutcome::Completed) {
        e = GameEngineBuilder(EGGCLIMB_SOURCE_ASSETS).dataDir(data.path()).rewardedOutcome(outcome).build();
        e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
        ASSERT_TRUE(e->scenes().loadNow(1));
        runFrames(*e, 1);
        Game::started = true;
        // The run's display is up, as once the menu has sent the run on its way.
        named("Canvas").transform().find("SafeArea/onGame")->gameObject().setActive(true);
    }

    engine::GameObject& named(const char* name) const { return namedObject(*e, name); }
    chickenDeath& chicken() const {
        auto* c = e->world().findWithTag("Player")->getComponent<chickenDeath>();
        if (!c) throw std::runtime_error("no chickenDeath");
        return *c;
    }
    deathManager& manager() const { return *named("Death").getComponent<deathManager>(); }
    DeathTally& tally() const { return *DeathTally::of(*e); }
    std::string stateOf(const char* path) const {
        engine::Transform* t = nullptr;
        const std::string p(path);
        const auto slash = p.find('/');
        engine::GameObject& root = named(p.substr(0, slash).c_str());
        t = slash == std::string::npos ? &root.transform() : root.transform().find(p.substr(slash + 1));
        if (!t) throw std::runtime_error("no object " + p);
        return std::string(t->gameObject().getComponent<engine::Animator>()->currentState().name);
    }
    bool activeAt(const char* path) const {
        engine::Transform* t = named("DeathCanvas").transform().find(path);
        if (!t) throw std::runtime_error(std::string("no object ") + path);
        return t->gameObject().activeSelf();
    }

    // A contact with an object of this tag, as the physics would report it.
    void touch(const char* tag = "Hazard", const char* name = "Spike") {
        engine::GameObject& o = e->world().createObject(name);
        o.setTag(tag);
        auto& box = o.addComponent<engine::BoxCollider2D>();
        chicken().onTriggerEnter(box);
    }
    // A fatal hit, and the frames until the menu or the meter has opened.
    void die() {
        touch();
        seconds(0.9f);
    }
    void seconds(float s) { runFrames(*e, static_cast<int>(std::lround(s * 120))); }
    void tap(engine::Vec2 where) {
        e->input().beginFrame();
        e->input().pointerDown(where);
        e->frame(kFrame);
        e->input().beginFrame();
        e->input().pointerUp(where);
        e->frame(kFrame);
    }

    engine::testsupport::ScratchDirectory data;
    std::unique_ptr<engine::Engine> e;
};

} // namespace game::testsupport
