// The desktop stand-in for the publisher's exit dialog, in a real engine with the game's panel.
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/KeyboardControls.h"
#include "engine/ui/UiComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/sdk/desktop/WindowDesktopSdkPresenter.h"

#include <gtest/gtest.h>

namespace {

class ExitDialogTest : public ::testing::Test {
protected:
    // engine is declared before presenter because the presenter is built from it. The raw keys
    // pointer is taken before the move; the engine owns the system afterwards.
    ExitDialogTest() : engine(config()), presenter(engine) {
        engine::registerEngineComponents(engine.types());
        PkTools::registerFrameworkComponents(engine.types());
        engine::installUiServices(engine);
        auto k = std::make_unique<engine::KeyboardControls>();
        keys = k.get();
        engine.addSystem(std::move(k));
    }
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.assetsRoot = EGGCLIMB_SOURCE_ASSETS;
        return c;
    }
    // The press comes after beginFrame so that it belongs to this frame, and the release follows
    // the frame so that the next one starts with the key up. Unknown means a frame without a key.
    void frame(engine::Key pressed = engine::Key::Unknown) {
        engine.input().beginFrame();
        if (pressed != engine::Key::Unknown) engine.input().pressKey(pressed);
        engine.frame(1.0f / 120);
        if (pressed != engine::Key::Unknown) engine.input().releaseKey(pressed);
    }
    bool open() { return engine.world().find("ExitPanel") != nullptr; }

    engine::Engine engine;
    PkTools::WindowDesktopSdkPresenter presenter;
    engine::KeyboardControls* keys = nullptr;
};

TEST_F(ExitDialogTest, PausesTheGameUntilTheBackKeyClosesIt) {
    // A scale other than 1 shows that closing restores the earlier value and not a default: 0.5,
    // then 0, then 0.5.
    engine.time().setTimeScale(0.5f);
    presenter.showExitDialog();
    frame();
    ASSERT_TRUE(open());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // The back key again (the SDK's exit call) closes it and gives back the game's own time scale.
    presenter.showExitDialog();
    frame();
    EXPECT_FALSE(open());
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(ExitDialogTest, EnterQuitsAndTheSteerKeysDoNotReachTheGame) {
    presenter.showExitDialog();
    frame();
    keys->keyDown(engine::Key::Right);
    // Two frames with the key held give steering every chance to start under the open dialog.
    frame();
    frame();
    EXPECT_FALSE(keys->steering());
    EXPECT_FALSE(engine.input().pointerHeld());
    frame(engine::Key::Enter);
    EXPECT_TRUE(engine.quitRequested());
    // The quit request is there after the Enter frame; the panel's removal is checked one frame
    // later.
    frame();
    EXPECT_FALSE(open());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

} // namespace
