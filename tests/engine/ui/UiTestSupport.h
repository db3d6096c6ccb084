#pragma once
// An engine with the drawing and user-interface components registered, the game's
// assets, a 540 x 960 screen, and scenes built from inline JSON.
#include "engine/assets/Template.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace uitest {

// Records the pointer hooks it gets, as "name:down" / "name:up".
class PointerRecorder : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    void onPointerDown(const engine::PointerEvent&) override { put("down"); }
    void onPointerUp(const engine::PointerEvent&) override { put("up"); }

private:
    void put(const char* what) {
        if (log) log->push_back(gameObject().name() + ":" + what);
    }
};

inline engine::EngineConfig assetsConfig() {
    engine::EngineConfig c;
    c.assetsRoot = EGGCLIMB_SOURCE_ASSETS;
    return c;
}

struct UiFixture : ::testing::Test {
    engine::Engine engine{assetsConfig()};
    engine::World& world = engine.world();

    UiFixture() {
        engine::registerRenderComponents(engine.types());
        engine::registerUiComponents(engine.types());
        engine.types().add<PointerRecorder>("PointerRecorder");
        engine::installRenderServices(engine);
        engine::installUiServices(engine);
        engine.screen().setSize(540, 960);
    }

    // Builds the objects of {"objects": [...]} given as JSON text.
    std::vector<engine::GameObject*> scene(const std::string& json) {
        auto j = nlohmann::json::parse(json);
        templates_.push_back(std::make_unique<engine::Template>("scenes/test", j.at("objects")));
        return engine::TemplateInstantiator(engine).instantiateScene(*templates_.back());
    }
    engine::GameObject& find(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* root = world.find(path.substr(0, slash));
        if (!root) throw std::runtime_error("no object " + path);
        if (slash == std::string::npos) return *root;
        engine::Transform* t = root->transform().find(path.substr(slash + 1));
        if (!t) throw std::runtime_error("no object " + path);
        return t->gameObject();
    }
    void frame() { engine.frame(1.0f / 120); }
    // A frame without new input.
    void idle() {
        engine.input().beginFrame();
        frame();
    }
    // One frame with a press (or release) at a screen point.
    void touch(bool down, engine::Vec2 at) {
        engine.input().beginFrame();
        down ? engine.input().pointerDown(at) : engine.input().pointerUp(at);
        frame();
    }
    void tap(engine::Vec2 at) {
        touch(true, at);
        touch(false, at);
    }

private:
    std::vector<std::unique_ptr<engine::Template>> templates_;
};

} // namespace uitest
