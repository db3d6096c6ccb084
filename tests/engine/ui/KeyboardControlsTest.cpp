/*
 * Checks that keys act as a pointer: some press and hold a named button, others drag a touch
 * across the screen. Key changes are reported first and take effect in a later step, so the tests
 * step the engine before reading the result. Recorders on the two controls log presses and
 * releases, while a listener counts clicks. A drag by keys must not press what lies under it, and
 * it gives way to a real pointer.
 */
#include "engine/ui/KeyboardControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct KeysFixture : uitest::UiFixture {
    std::vector<std::string> log;
    int clicks = 0;
    KeyboardControls* keys = nullptr;
    KeysFixture() {
        // A hatch button in a corner, and a control over the middle of the screen where
        // the keyboard drag starts.
        scene(
            R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [540, 960]}],
          "children": [
            {"name": "EggButton", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
               "pivot": [1, 0]}, {"type": "Image"}, {"type": "Button"}, {"type": "PointerRecorder"}]},
            {"name": "Middle", "components": [{"type": "RectTransform", "sizeDelta": [540, 300]}, {"type": "Image"},
               {"type": "PointerRecorder"}]}]}]})");
        for (const char* n : {"Canvas/EggButton", "Canvas/Middle"})
            find(n).getComponent<uitest::PointerRecorder>()->log = &log;
        find("Canvas/EggButton").getComponent<Button>()->addListener([this] { ++clicks; });
        auto k = std::make_unique<KeyboardControls>(KeyboardControls::Settings{"EggButton"});
        // Taken before the move: the engine owns the object from then on.
        keys = k.get();
        engine.addSystem(std::move(k));
    }
    void step() { idle(); }
};

} // namespace

TEST_F(KeysFixture, HatchKeysPressAndHoldTheHatchButton) {
    keys->keyDown(Key::Space);
    step();
    keys->keyDown(Key::Up); // a second hatch key while held changes nothing
    step();
    // Up still holds the button, so no release is logged yet.
    keys->keyUp(Key::Space);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"EggButton:down"}));
    keys->keyUp(Key::Up);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"EggButton:down", "EggButton:up"}));
    EXPECT_EQ(clicks, 1);
    keys->keyDown(Key::Enter);
    step();
    keys->keyUp(Key::Enter);
    step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(KeysFixture, ArrowsDragTheFirstTouchWithoutTouchingControls) {
    keys->keyDown(Key::Left);
    step();
    EXPECT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().getTouch(0).phase, TouchPhase::Began);
    step();
    const Touch t = engine.input().getTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // 0.6 screen widths a second are 324 pixels over 120 frames, or 2.7 to the left in one.
    EXPECT_NEAR(t.deltaPosition.x, -0.6f * 540 / 120, 1e-3);
    EXPECT_FLOAT_EQ(t.deltaPosition.y, 0);
    keys->keyUp(Key::Left);
    step();
    // The touch reports its end for one step before it is gone.
    EXPECT_EQ(engine.input().getTouch(0).phase, TouchPhase::Ended);
    step();
    EXPECT_EQ(engine.input().touchCount(), 0);
    EXPECT_TRUE(log.empty()); // the drag started over "Middle" but is not a press on it
}

TEST_F(KeysFixture, BothArrowsCancelAndARealDragWins) {
    keys->keyDown(Key::Left);
    keys->keyDown(Key::Right);
    step();
    EXPECT_EQ(engine.input().touchCount(), 0);
    // Right alone is still down and would steer, were the pointer not held.
    keys->keyUp(Key::Left);
    engine.input().beginFrame();
    engine.input().pointerDown({100, 100}); // the mouse is already held
    frame();
    step();
    EXPECT_FALSE(keys->steering());
    EXPECT_EQ(engine.input().getTouch(0).position, (Vec2{100, 100}));
}

TEST_F(KeysFixture, ReleasingAllKeysEndsTheHold) {
    keys->keyDown(Key::Space);
    step();
    // The button gets its release just as if Space had been let go.
    keys->releaseAll();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"EggButton:down", "EggButton:up"}));
}
