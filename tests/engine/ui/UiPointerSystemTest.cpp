/*
 * Checks which control gets a pointer press, its release and the click, by sending touches through
 * the whole engine at fixed screen points. Recorders on the objects write the hooks they get into
 * one shared log, while button listeners count clicks separately, so a test can tell a hook from a
 * click. Controls overlap on purpose: a wrong choice shows up as another name in the log or a
 * count on the other button.
 */
#include "engine/ui/UiPointerSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A canvas at scale 1 (canvas units are view pixels) with two overlapping controls:
// "Back" (older, drawn first) and "Front" over its right half, a label on Front, a
// click-through image and a blocking image.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [540, 960]}], "children": [
    {"name": "Back", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 100]},
      {"type": "Image"}, {"type": "Button"}, {"type": "PointerRecorder"}]},
    {"name": "Front", "components": [
      {"type": "RectTransform", "anchoredPosition": [100, 0], "sizeDelta": [200, 100]},
      {"type": "Image"}, {"type": "Button"}, {"type": "PointerRecorder"}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
                                      {"type": "Text", "text": "OK"}]}]},
    {"name": "Glass", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [540, 100]},
      {"type": "Image", "raycastTarget": false}]},
    {"name": "Under", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "PointerRecorder"}]},
    {"name": "Wall", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [540, 100]}, {"type": "Image"}]},
    {"name": "Hidden", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "PointerRecorder"}]}
  ]}]})";

struct PointerFixture : uitest::UiFixture {
    std::vector<std::string> log;
    int backClicks = 0, frontClicks = 0;
    // Screen points: centre of the view is (270, 480).
    static constexpr Vec2 kBackOnly{200, 480}, kOverlap{300, 480}, kLabel{370, 480}, kNothing{270, 900};
    static constexpr Vec2 kUnderGlass{270, 680}, kWall{270, 280};

    PointerFixture() {
        scene(kScene);
        // Hidden gets a log as well, so a press that reached it would be noticed.
        for (const char* name : {"Canvas/Back", "Canvas/Front", "Canvas/Under", "Canvas/Hidden"})
            find(name).getComponent<uitest::PointerRecorder>()->log = &log;
        button("Back").addListener([this] { ++backClicks; });
        button("Front").addListener([this] { ++frontClicks; });
        // "Hidden" is drawn over "Wall" but is switched off.
        find("Canvas/Hidden").setActive(false);
    }
    Button& button(const std::string& name) { return *find("Canvas/" + name).getComponent<Button>(); }
};

} // namespace

TEST_F(PointerFixture, TheTopmostControlTakesThePressAndTheClick) {
    // Both buttons are under this point; Front comes later in the hierarchy, so it is on top and
    // Back hears nothing.
    tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    log.clear();
    tap(kBackOnly);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up"}));
    EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerFixture, HitsOnPassiveChildrenGoToTheNearestControlAbove) {
    // The label has text but takes no presses itself, so the search goes up to its parent, Front.
    tap(kLabel);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerFixture, TheUpGoesToThePressedControlAndClicksOnlyOverIt) {
    struct Case {
        Vec2 up;
        int clicks;
    };
    // The press is the same each time and only the place of release differs. The up goes to Front
    // even when the finger has left it, but the click needs the release to be over Front.
    // Releasing over Back does not click Back, as the press did not start there.
    for (const Case& c : {Case{kOverlap, 1}, Case{kBackOnly, 0}, Case{kNothing, 0}}) {
        log.clear();
        frontClicks = 0;
        touch(true, kOverlap);
        touch(false, c.up);
        EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"})) << c.up.x << "," << c.up.y;
        EXPECT_EQ(frontClicks, c.clicks) << c.up.x << "," << c.up.y;
        EXPECT_EQ(backClicks, 0);
    }
}

TEST_F(PointerFixture, RaycastTargetsBlockAndOthersLetThrough) {
    tap(kUnderGlass);
    EXPECT_EQ(log, (std::vector<std::string>{"Under:down", "Under:up"}));
    log.clear();
    // Hidden would be hit at this point if it were active, so the empty log covers both objects.
    tap(kWall); // the wall has no handler itself: nobody gets the press
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerFixture, NotInteractableButtonsGetPointerHooksButNoClick) {
    // Switching a button off does not open a hole: it still takes the press, so Back underneath
    // gets no click.
    button("Front").setInteractable(false);
    tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerFixture, DisabledReceiversAndInactiveCanvasesGetNothing) {
    // Each component is judged by its own switch. The recorder goes silent, but the press still
    // belongs to Front, whose button clicks.
    find("Canvas/Front").getComponent<uitest::PointerRecorder>()->setEnabled(false);
    tap(kOverlap);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frontClicks, 1); // the button itself is still on
    find("Canvas").getComponent<Canvas>()->setEnabled(false);
    tap(kBackOnly);
    EXPECT_EQ(backClicks, 0);
    // Switched on again so that the next check rests on the inactive object alone.
    find("Canvas").getComponent<Canvas>()->setEnabled(true);
    find("Canvas").setActive(false);
    tap(kBackOnly);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerFixture, HigherSortingOrderCanvasesAreOnTop) {
    // A second canvas joins the first, with an element over the whole screen. At 10 against 5 the
    // old canvas wins, at 0 against 5 the new one, so a change of order while running counts from
    // the next tap.
    scene(R"({"objects": [{"name": "Top", "components": [{"type": "Canvas", "referenceResolution": [540, 960],
              "sortingOrder": 5}], "children": [{"name": "Cover", "components": [{"type": "RectTransform",
              "sizeDelta": [540, 960]}, {"type": "Image"}, {"type": "PointerRecorder"}]}]}]})");
    find("Top/Cover").getComponent<uitest::PointerRecorder>()->log = &log;
    find("Canvas").getComponent<Canvas>()->setSortingOrder(10);
    tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
    find("Canvas").getComponent<Canvas>()->setSortingOrder(0);
    log.clear();
    tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Cover:down", "Cover:up"}));
}

TEST_F(PointerFixture, CollapsedControlsAreNotHit) {
    // A scale of zero leaves no area to hit, so the press falls to Back, which lies under the same
    // point.
    find("Canvas/Front").transform().setLocalScale({0, 0, 1}); // a tip scaled away
    tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up"}));
}

TEST_F(PointerFixture, AControlDestroyedWhilePressedIsForgotten) {
    touch(true, kOverlap);
    world.destroy(find("Canvas/Front"));
    // A frame passes between the destruction and the release, as it would in play. The release is
    // then over Back, which must get neither an up nor a click, because it was not the one
    // pressed.
    idle();
    touch(false, kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down"}));
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerFixture, PressesOfDifferentPointersAreKeptApart) {
    auto* ui = engine.system<UiPointerSystem>();
    // The keyboard press on Back stays open during a complete tap on Front. Each pointer keeps its
    // own pressed control, so the tap neither ends nor replaces it.
    ui->press(UiPointerSystem::kKeyboardPointer, find("Canvas/Back"), {});
    tap(kOverlap);
    EXPECT_EQ(ui->pressed(UiPointerSystem::kKeyboardPointer), &find("Canvas/Back"));
    // The last argument names the object the release is over; since it is the pressed one, Back
    // gets its click.
    ui->release(UiPointerSystem::kKeyboardPointer, {}, &find("Canvas/Back"));
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Front:down", "Front:up", "Back:up"}));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}
