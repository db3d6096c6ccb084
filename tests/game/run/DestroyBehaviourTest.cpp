// Short-lived objects go once the clip of the state carrying Destroy_Behaviour has played.
#include "engine/animation/Animator.h"
#include "engine/files/ScratchDirectory.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A single state with a clip of half a second, which is 60 frames at 120 frames per second.
constexpr const char* kPuffController = R"({
  "layers": [{"name": "Base", "states": [
    {"name": "Puff", "clip": {"length": 0.5}, "behaviours": ["Destroy_Behaviour"]}
  ]}]
})";

TEST(DestroyBehaviourTest, TheObjectGoesAfterOneClipLength) {
    engine::testsupport::ScratchDirectory assets;
    std::filesystem::create_directories(assets / "animations");
    engine::testsupport::ScratchDirectory::write(assets / "animations/Puff.json", kPuffController);
    auto e = testsupport::makeGameEngine({}, assets.path());
    engine::GameObject& puff = e->world().createObject("SmokePuff");
    // The object is inactive while the animator is added, so the controller id is already set when
    // activation starts it.
    puff.setActive(false);
    puff.addComponent<engine::Animator>().controller.id = "animations/Puff";
    puff.setActive(true);
    const engine::ObjectRef ref(&puff);
    // The checks bracket the clip's end at frame 60: the object is still there after 58 frames and
    // gone after 62.
    testsupport::runFrames(*e, 58);
    EXPECT_TRUE(ref);
    testsupport::runFrames(*e, 4);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace game
