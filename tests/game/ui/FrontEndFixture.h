#pragma once
// The game scene as a player meets it, with its menu: the preferences a test sets before the
// scene loads, taps on buttons wherever the layout puts them, and the energy of the framework.
#include "engine/animation/Animator.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "game/support/GameTestEngine.h"
#include "platform/headless/ObjectLocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace game::testsupport {

class FrontEndFixture : public ::testing::Test {
protected:
    void SetUp() override { resetRunState(); }
    void TearDown() override {
        if (e) e->shutdown();
        e.reset();
        resetRunState();
    }
    // A new player: a fresh engine on a data folder of its own (for each case of a table).
    void freshPlayer() {
        TearDown();
        data = std::make_unique<engine::testsupport::ScratchDirectory>();
        e = makeGameEngine(data->path());
    }

    // Loads the game scene; preferences set before (`prefs()`) are what the scene finds.
    void load() {
        e->scenes().setBuildList({"scenes/Empty", "scenes/Game"});
        ASSERT_TRUE(e->scenes().loadNow(1));
        runFrames(*e, 1);
    }
    engine::Preferences& prefs() { return e->prefs(); }
    // A returning player: the first-run note is done.
    void returning() { prefs().setInt("tutorial", 1); }

    engine::Transform& at(const std::string& path) const {
        const auto slash = path.find('/');
        engine::GameObject* root = e->world().find(path.substr(0, slash));
        engine::Transform* t = !root                        ? nullptr
                               : slash == std::string::npos ? &root->transform()
                                                            : root->transform().find(path.substr(slash + 1));
        if (!t) throw std::runtime_error("no object " + path);
        return *t;
    }
    engine::GameObject& object(const std::string& path) const { return at(path).gameObject(); }
    template <class T> T& component(const std::string& path) const {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    std::string stateOf(const std::string& path) const {
        return std::string(component<engine::Animator>(path).currentState().name);
    }
    // A finger's tap on the object's centre; false when it is not on screen.
    bool tap(const std::string& path) {
        const auto where = platform::locateObject(*e, path);
        if (!where) return false;
        e->input().beginFrame();
        e->input().pointerDown(*where);
        e->frame(kFrame);
        e->input().beginFrame();
        e->input().pointerUp(*where);
        e->frame(kFrame);
        return true;
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 120))); }
    void frames(int n) { runFrames(*e, n); }

    PkTools::PlayerEnergyMgr& energyMgr() { return *PkTools::PlayerEnergyMgr::Instance(); }
    int energy() { return energyMgr().GetEnergy(); }
    void setEnergy(int units) { energyMgr().AddEnergy(units - energy()); }

    engine::GameObject* chicken() const { return e->world().findWithTag("Player"); }
    int players() const { return static_cast<int>(e->world().findAllWithTag("Player").size()); }
    int chunks() const {
        int n = 0;
        for (engine::Transform* c : e->world().find("Level")->transform().children())
            if (c->gameObject().compareTag("Chunk") && !c->gameObject().isDestroyed()) ++n;
        return n;
    }
    bool inRun() const { return object("Canvas/SafeArea/onGame").activeSelf(); }

    static constexpr const char* play = "MenuCanvas/MainMenu/Safe/PlayButton";
    static constexpr const char* gotcha = "NoteCanvas/Note/Gotcha";
    static constexpr const char* menuPath = "MenuCanvas/MainMenu";

    std::unique_ptr<engine::testsupport::ScratchDirectory> data =
        std::make_unique<engine::testsupport::ScratchDirectory>();
    std::unique_ptr<engine::Engine> e = makeGameEngine(data->path());
};

} // namespace game::testsupport
