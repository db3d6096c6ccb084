/*
 * Feeds hand-made SDL events to SdlEventPump and checks what reaches engine::Input, the pause and
 * quit result, and the observer. ViewMapping turns window positions into view pixels on the way.
 * Each test builds its own pump, as the last constructor argument decides whether development keys
 * get through. Calls to input.beginFrame() separate the frames, so that presses, phases and
 * movements belong to one frame only.
 */
#include "platform/sdl/SdlEventPump.h"

#include "engine/ui/KeyboardControls.h"
#include "platform/sdl/ViewMapping.h"

#include <gtest/gtest.h>

using namespace platform;
using engine::Key;
using engine::Vec2;

namespace {

// A 1000 x 960 window at twice its points' density, the view letterboxed at x 460.
ViewMapping wideWindow() {
    // There are two pixels to a point, and the 540 pixel view is centred in 1000: (1000 - 540) / 2
    // = 230 pixels on each side, or 115 points.
    ViewMapping m;
    m.windowWidth = 500;
    m.windowHeight = 480;
    m.outputWidth = 1000;
    m.outputHeight = 960;
    m.view = {230, 0, 540, 960};
    return m;
}

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union and motion and button events differ in layout, so the fields must be
    // set through the member that fits the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not points as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The result is kept between calls to send(), so the effects of several events add up as they
// would within one frame. A test that wants each event alone must reset it.
struct PumpFixture : ::testing::Test {
    engine::Input input;
    engine::KeyboardControls keys;
    SdlEventPump::Result result;
    ViewMapping view = wideWindow();
    void send(const SDL_Event& e, SdlEventPump& pump) { pump.handle(e, view, result); }
};

} // namespace

TEST(ViewMapping, WindowPointsBecomeViewPixelsFromTheBottomLeft) {
    const ViewMapping m = wideWindow();
    // 115 points are 230 pixels, less the 230 of the bar gives 0. The y axis is flipped, so the
    // top of the window becomes 960.
    EXPECT_EQ(m.fromWindow(115, 0), (Vec2{0, 960}));
    EXPECT_EQ(m.fromWindow(250, 480), (Vec2{270, 0}));
    // Half of 1000 is 500, less 230 gives 270.
    EXPECT_EQ(m.fromNormalized(0.5f, 0.5f), (Vec2{270, 480}));
    EXPECT_EQ(m.fromWindow(0, 240), (Vec2{-230, 480})); // in the bar: outside the view
}

TEST_F(PumpFixture, TheMouseIsTheOneTouch) {
    SdlEventPump pump(input, &keys, false);
    send(mouse(SDL_MOUSEBUTTONDOWN, 250, 240), pump);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{270, 480}));
    input.beginFrame();
    send(mouse(SDL_MOUSEMOTION, 270, 230), pump);
    // The mouse moved 20 points right and 10 up. Doubled, that is 40 and 20, with y positive
    // because view pixels count upwards.
    EXPECT_EQ(input.getTouch(0).deltaPosition, (Vec2{40, 20}));
    EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Moved);
    input.beginFrame();
    send(mouse(SDL_MOUSEBUTTONUP, 270, 230), pump);
    EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Ended);
    ASSERT_EQ(input.pointerTransitions().size(), 1u);
    EXPECT_FALSE(input.pointerTransitions()[0].down);
    input.beginFrame();
    send(mouse(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_TOUCH_MOUSEID), pump); // SDL's copy of a touch
    // The ended touch went with the new frame, and the copied event must not start another, or one
    // finger would count twice.
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PumpFixture, TheFirstFingerIsTheTouchAndOthersAreIgnored) {
    SdlEventPump pump(input, &keys, false);
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), pump);
    send(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), pump);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{270, 480}));
    input.beginFrame();
    send(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), pump);
    send(finger(SDL_FINGERMOTION, 7, 0.52f, 0.5f), pump);
    // 0.02 of 1000 pixels is 20. The tolerance is for float rounding, and the second finger's
    // motion must add nothing.
    EXPECT_NEAR(input.getTouch(0).deltaPosition.x, 20, 1e-3);
    send(finger(SDL_FINGERUP, 8, 0.2f, 0.2f), pump);
    // Lifting the ignored finger must not end the touch that the first one holds.
    EXPECT_TRUE(input.pointerHeld());
    send(finger(SDL_FINGERUP, 7, 0.52f, 0.5f), pump);
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(PumpFixture, DevelopmentKeysReachTheGameOnlyWithDev) {
    struct Case {
        SDL_Keycode code;
        Key key;
        bool withoutDev;
    };
    // The last column marks keys that work without development mode. The Android back key arrives
    // as Escape.
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Escape, true}, {SDLK_AC_BACK, Key::Escape, true}, {SDLK_LEFT, Key::Left, true},
        {SDLK_RETURN, Key::Enter, true},  {SDLK_SPACE, Key::Space, false},   {SDLK_k, Key::K, false},
        {SDLK_7, Key::Num7, false},
    };
    for (bool dev : {false, true})
        for (const Case& c : cases) {
            // A new Input for each case, so no key pressed earlier can affect the answer.
            engine::Input in;
            SdlEventPump pump(in, &keys, dev);
            pump.handle(key(SDL_KEYDOWN, c.code), view, result);
            EXPECT_EQ(in.getKeyDown(c.key), dev || c.withoutDev) << c.code << " dev " << dev;
            pump.handle(key(SDL_KEYUP, c.code), view, result);
        }
}

TEST_F(PumpFixture, HeldKeysRepeatNothingAndGoToTheKeyboardControls) {
    SdlEventPump pump(input, &keys, false);
    send(key(SDL_KEYDOWN, SDLK_RIGHT), pump);
    // Ends the frame of the first press. A key down seen after this could only come from the
    // repeat event.
    input.beginFrame();
    send(key(SDL_KEYDOWN, SDLK_RIGHT, true), pump);
    EXPECT_FALSE(input.getKeyDown(Key::Right));
    EXPECT_TRUE(input.getKey(Key::Right));
    send(key(SDL_KEYUP, SDLK_RIGHT), pump);
    EXPECT_TRUE(input.getKeyUp(Key::Right));
}

TEST_F(PumpFixture, FocusAndMinimisingPauseOnceAndClosingQuits) {
    SdlEventPump pump(input, &keys, false);
    struct Step {
        Uint8 event;
        std::optional<bool> paused;
    };
    // Lost focus and minimising are separate reasons to pause, and a change is reported only when
    // the first begins or the last ends. After both, regaining focus reports nothing because the
    // window is still minimised; restoring it then reports false.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_MINIMIZED, std::nullopt},
        {SDL_WINDOWEVENT_FOCUS_GAINED, std::nullopt},
        {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const Step& s : steps) {
        // Clears the last step's answer; otherwise an event that reports nothing would seem to
        // repeat it.
        result = {};
        send(window(s.event), pump);
        EXPECT_EQ(result.paused, s.paused) << int(s.event);
        EXPECT_FALSE(result.quit);
    }
    result = {};
    send(window(SDL_WINDOWEVENT_FOCUS_LOST), pump);
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED), pump);
    // The result goes back to unset, not to false, so a brief loss of focus causes neither a pause
    // nor a resume.
    EXPECT_EQ(result.paused, std::nullopt); // both in one frame cancel out
    send(window(SDL_WINDOWEVENT_CLOSE), pump);
    EXPECT_TRUE(result.quit);
}

// What a recorder sees is what the pump delivered, raw keys included (a replay routes them again).
TEST_F(PumpFixture, TheObserverSeesEveryEventAsDelivered) {
    SdlEventPump pump(input, &keys, false);
    std::vector<std::string> seen;
    pump.setObserver(
        [&](const platform::InputEvent& e) { seen.push_back(platform::ScriptedInput::toJsonLine(e)); });
    send(key(SDL_KEYDOWN, SDLK_SPACE), pump);
    send(key(SDL_KEYDOWN, SDLK_SPACE, true), pump);
    send(mouse(SDL_MOUSEBUTTONDOWN, 250, 240), pump);
    send(window(SDL_WINDOWEVENT_FOCUS_LOST), pump);
    // Four events give three lines: the repeated key is dropped. The touch is given in view
    // pixels, and the loss of focus appears as a release of the keys.
    const std::vector<std::string> expected{
        R"({"frame":0,"key":"Space"})",
        R"({"frame":0,"touch":"down","x":270.0,"y":480.0})",
        R"({"frame":0,"releaseKeys":true})",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(input.getKeyDown(Key::Space)); // a development key without dev: not in Input
}
