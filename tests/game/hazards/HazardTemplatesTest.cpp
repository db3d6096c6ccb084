// The game's hazard templates carry what the hazard code and the chicken's hit rule expect.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/AcornHelper.h"
#include "game/hazards/IFalling.h"
#include "game/hazards/MaskHelper.h"
#include "game/hazards/SawHelper.h"
#include "game/hazards/platformPatrol.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Counts the direct children tagged Hazard; deeper descendants are not searched. A child without a
// trigger box is reported as a failure but still counted, so the caller's count check speaks only
// about the number of tagged children.
int hazardHitboxes(engine::GameObject& root) {
    int count = 0;
    for (engine::Transform* child : root.transform().children())
        if (child->gameObject().compareTag("Hazard")) {
            const auto* box = child->gameObject().getComponent<engine::BoxCollider2D>();
            EXPECT_TRUE(box && box->trigger()) << child->gameObject().name();
            ++count;
        }
    return count;
}

TEST(HazardTemplatesTest, SawsAndMasksAreDisarmableFallingHazards) {
    auto e = testsupport::makeGameEngine();
    for (const char* id :
         {"templates/hazards/Saw", "templates/hazards/Mask", "templates/hazards/MaskGreen"}) {
        SCOPED_TRACE(id);
        const engine::Template* t = e->assets().findTemplate(id);
        ASSERT_NE(t, nullptr);
        engine::GameObject* o = e->instantiate(*t, {0, 0, 0});
        ASSERT_NE(o, nullptr);
        // The saw finisher needs both this tag and the IFalling component checked next: it passes
        // over a tagged object that is not a falling hazard.
        EXPECT_EQ(o->tag(), "SawPattern");
        EXPECT_NE(o->getComponent<IFalling>(), nullptr);
        EXPECT_NE(o->getComponent<platformPatrol>(), nullptr);
        ASSERT_NE(o->getComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_EQ(o->getComponent<engine::Rigidbody2D>()->bodyType, "kinematic");
        EXPECT_EQ(hazardHitboxes(*o), 1);
        // One loop serves saws and masks, so these two blocks run only for a template that carries
        // the helper in question.
        if (auto* saw = o->getComponent<SawHelper>()) {
            // The reference has to lead to the mover on this very instance; one that still pointed
            // elsewhere would have the helper steer another object.
            EXPECT_EQ(saw->PlatformController.get(), o->getComponent<platformPatrol>());
            EXPECT_EQ(saw->Hitbox.size(), 1u);
        }
        if (auto* mask = o->getComponent<MaskHelper>()) {
            EXPECT_EQ(mask->PlatformController.get(), o->getComponent<platformPatrol>());
            EXPECT_EQ(mask->Hitbox.size(), 1u);
        }
    }
    e->shutdown();
}

// A line without a wide enough gap could not be passed, so this guards the level's fairness
// whenever a template is edited.
TEST(HazardTemplatesTest, EveryAcornLineLeavesAGapBetweenItsHitboxes) {
    auto e = testsupport::makeGameEngine();
    for (const char* id : {"templates/hazards/AcornLine1", "templates/hazards/AcornLine2",
                           "templates/hazards/AcornLine3", "templates/hazards/AcornLine4"}) {
        SCOPED_TRACE(id);
        const engine::Template* t = e->assets().findTemplate(id);
        ASSERT_NE(t, nullptr);
        engine::GameObject* o = e->instantiate(*t, {0, 0, 0});
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->getComponent<AcornHelper>(), nullptr);
        EXPECT_EQ(o->getComponent<AcornHelper>()->PlatformController.get(),
                  o->getComponent<platformPatrol>());
        EXPECT_NE(o->tag(), "SawPattern"); // acorns are not disarmed by a saw finisher
        // Two stretches of acorns with room for the chicken (0.8 wide) between them.
        ASSERT_EQ(hazardHitboxes(*o), 2);
        const auto* a = o->transform().find("Hit")->gameObject().getComponent<engine::BoxCollider2D>();
        const auto* b = o->transform().find("Hit2")->gameObject().getComponent<engine::BoxCollider2D>();
        // Left edge of Hit2 minus right edge of Hit. With offsets of -3 and 3 and widths of 4, for
        // example, that is (3 - 2) - (-3 + 2) = 2. Hit must be the left one, or the result turns
        // negative. Only the boxes' own offsets and sizes count, so a shift of the child objects
        // would go unseen.
        const float gap = (b->offset.x - b->size.x / 2) - (a->offset.x + a->size.x / 2);
        // Leaves at least 0.4 to spare around a chicken 0.8 wide.
        EXPECT_GT(gap, 1.2f);
    }
    e->shutdown();
}

} // namespace
} // namespace game
